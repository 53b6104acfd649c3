/*
 * Reads a text file into lines, asking for a path through an open-file dialog when none is given.
 * The bytes are decoded by their byte-order mark or by a NUL-byte guess, and the text is split at
 * newlines. Failures leave a message of at most kMaxErrorLength characters in m_error for the
 * caller. GetFilename builds the dialog's filter from the extension given to the constructor.
 */
#include "preview/TextFile.h"

#include <filesystem>
#include <iterator>
#include <memory>

#include "platform/FileDialogs.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"

namespace {

constexpr size_t kMaxErrorLength = 256;

// UTF-16LE when the file says so with its byte-order mark or looks like it
// (NUL bytes in the text), else UTF-8 (with or without its mark).
std::wstring DecodeText(const std::string& bytes) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
    return platform::FromUtf16Le(data + 2, bytes.size() - 2, false);
  }
  if (bytes.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) {
    return platform::FromUtf8(std::string_view(bytes).substr(3));
  }
  // Without a mark, an even size plus any NUL byte is taken as UTF-16LE. An odd-sized file with
  // NULs is still read as UTF-8.
  if (bytes.size() % 2 == 0 && bytes.find('\0') != std::string::npos) {
    return platform::FromUtf16Le(data, bytes.size(), false);
  }
  return platform::FromUtf8(bytes);
}

}  // namespace

CTextFile::CTextFile(std::wstring extension, std::wstring lineSeparator)
    : m_extension(std::move(extension)), m_lineSeparator(std::move(lineSeparator)) {}

bool CTextFile::GetFilename(bool save, std::wstring& path) {
  platform::OpenFileRequest request;
  request.save = save;
  request.hideReadOnly = true;
  if (!m_extension.empty()) {
    // Example: extension "txt" gives "txt-files (*.txt)|*.txt|All Files (*.*)|*.*||".
    request.filter =
        m_extension + L"-files (*." + m_extension + L")|*." + m_extension + L"|All Files (*.*)|*.*||";
    request.defaultExtension = m_extension;
  }
  std::optional<std::wstring> chosen = platform::AskOpenFile(request);
  if (!chosen) return false;
  path = *chosen;
  return true;
}

bool CTextFile::ReadTextFile(std::wstring path, std::vector<std::wstring>& lines) {
  m_error.clear();
  // An empty path opens the dialog. Cancelling returns false with m_error left empty.
  if (path.empty() && !GetFilename(false, path)) return false;

  std::wstring why;
  const std::unique_ptr<std::istream> in = platform::OpenRegularFile(platform::PathFromWide(path), why);
  if (!in) {
    m_error = platform::ReasonSentence(L"The file " + path + L" could not be opened", why);
    if (m_error.size() > kMaxErrorLength) m_error.resize(kMaxErrorLength);
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(*in)), std::istreambuf_iterator<char>());
  if (in->bad()) {
    m_error = L"The file " + path + L" could not be read.";
    if (m_error.size() > kMaxErrorLength) m_error.resize(kMaxErrorLength);
    return false;
  }

  // The caller's vector is cleared only after the bytes were read, so a failed read leaves it as
  // it was.
  lines.clear();
  const std::wstring text = DecodeText(bytes);
  size_t start = 0;
  // Example: "a\r\n\nb\n" gives "a", "", "b". A trailing '\r' is dropped, a final newline adds no
  // empty line, and empty text gives no lines.
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    size_t lineEnd = end;
    if (lineEnd > start && text[lineEnd - 1] == L'\r') --lineEnd;
    lines.push_back(text.substr(start, lineEnd - start));
    start = end + 1;
  }
  return true;
}
