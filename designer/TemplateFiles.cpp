#include "designer/TemplateFiles.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include <wx/string.h>

#include "common/RegistryHelpers.h"
#include "common/TemplateFileError.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"
#include "platform/TextCodec.h"

namespace designer {
namespace {

std::wstring DescribeFailure(const std::exception& error) {
  if (auto* templateError = dynamic_cast<const TemplateFileError*>(&error)) return templateError->GetMessage();
  return wxString::FromUTF8(error.what()).ToStdWstring();
}

// "Cannot open PATH:" and the reason, once: a reason that names the file
// itself ("Cannot open the file PATH: ...") is the whole message.
std::wstring FailureText(const wchar_t* action, const std::wstring& path, const std::wstring& reason) {
  if (!path.empty() && reason.find(path) != std::wstring::npos) return reason;
  return action + path + L":\n" + reason;
}

// The file's whole path, so that a file named from another folder (the
// command line's relative name) is one entry of the recent-file list. A link
// stays as named: the title shows the name the file was opened by, and a
// save writes through the link to the file it names.
std::wstring WholePath(const std::wstring& path) {
  if (path.empty()) return path;
  std::error_code ignored;
  const std::filesystem::path whole = std::filesystem::absolute(platform::PathFromWide(path), ignored);
  return whole.empty() ? path : platform::WideFromPath(whole.lexically_normal());
}

// The file a path names, every link on the way followed: a file opened
// through links (to it or to a folder above it) is one entry of the
// recent-file list, under its own path.
std::wstring RealPath(const std::wstring& path) {
  std::error_code ignored;
  const std::filesystem::path real = std::filesystem::weakly_canonical(platform::PathFromWide(path), ignored);
  return real.empty() ? path : platform::WideFromPath(real);
}

// The entries of the list that name the file at that real path.
void RemoveFile(std::vector<std::wstring>& files, const std::wstring& real) {
  files.erase(std::remove_if(files.begin(), files.end(),
                             [&](const std::wstring& file) { return file == real || RealPath(file) == real; }),
              files.end());
}

}  // namespace

TemplateFiles::TemplateFiles(TemplateStorage& storage, std::wstring profileKey)
    : m_storage(storage), m_profileKey(std::move(profileKey)) {}

void TemplateFiles::Changed() {
  if (m_changed) m_changed();
}

void TemplateFiles::ShowError(const std::wstring& text) const {
  platform::ShowMessageBox(text, kAppTitle, platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

std::wstring TemplateFiles::GetTitle() const {
  if (m_path.empty()) return kUntitled;
  return platform::WideFromPath(platform::PathFromWide(m_path).filename());
}

std::wstring TemplateFiles::GetCaption() const {
  return GetTitle() + (m_storage.IsTemplateModified() ? L"*" : L"") + L" - " + kWindowTitle;
}

bool TemplateFiles::New() {
  m_storage.NewTemplate();
  m_path.clear();
  Changed();
  return true;
}

bool TemplateFiles::Open(const std::wstring& named) {
  const std::wstring path = WholePath(named);
  try {
    m_storage.LoadTemplate(path);
  } catch (const std::exception& error) {
    // What was read before the failure must not pass for the file.
    m_storage.NewTemplate();
    m_path.clear();
    Changed();
    ShowError(FailureText(L"Cannot open ", path, DescribeFailure(error)));
    RemoveRecent(path);
    return false;
  } catch (const std::wstring& text) {
    m_storage.NewTemplate();
    m_path.clear();
    Changed();
    ShowError(FailureText(L"Cannot open ", path, text));
    RemoveRecent(path);
    return false;
  }
  m_path = path;
  AddRecent(path);
  Changed();
  return true;
}

bool TemplateFiles::OpenWithDialog(wxWindow* parent) {
  platform::OpenFileRequest request;
  request.defaultExtension = L"zlt";
  request.filter = kFileFilter;
  request.parent = parent;
  const std::optional<std::wstring> path = platform::AskOpenFile(request);
  if (!path || !SaveModified(parent)) return false;
  return Open(*path);
}

bool TemplateFiles::SaveAs(const std::wstring& named) {
  const std::wstring path = WholePath(named);
  try {
    m_storage.SaveTemplate(path);
  } catch (const std::exception& error) {
    ShowError(FailureText(L"Cannot save ", path, DescribeFailure(error)));
    return false;
  } catch (const std::wstring& text) {
    ShowError(FailureText(L"Cannot save ", path, text));
    return false;
  }
  const bool renamed = path != m_path;
  m_path = path;
  AddRecent(path);
  if (renamed) Changed();
  return true;
}

bool TemplateFiles::SaveAsWithDialog(wxWindow* parent) {
  platform::OpenFileRequest request;
  request.defaultExtension = L"zlt";
  request.filter = kFileFilter;
  request.initialFile = m_path.empty() ? std::wstring(kUntitled) + kFileExtension : m_path;
  request.save = true;
  request.parent = parent;
  const std::optional<std::wstring> path = platform::AskOpenFile(request);
  return path && SaveAs(*path);
}

bool TemplateFiles::Save(wxWindow* parent) {
  return m_path.empty() ? SaveAsWithDialog(parent) : SaveAs(m_path);
}

bool TemplateFiles::SaveModified(wxWindow* parent) {
  if (!m_storage.IsTemplateModified()) return true;
  const int answer = platform::ShowMessageBox(L"Save changes to " + GetTitle() + L"?", kAppTitle,
                                              platform::MB_YESNOCANCEL | platform::MB_ICONEXCLAMATION, parent);
  if (answer == platform::IDYES) return Save(parent);
  return answer == platform::IDNO;
}

std::vector<std::wstring> TemplateFiles::RecentFiles() const {
  std::vector<std::wstring> files;
  const std::wstring key = m_profileKey + L"\\" + kRecentFileSection;
  for (size_t i = 1; i <= kRecentFileCount; ++i) {
    std::optional<std::wstring> file = RegReadString(key, L"File" + std::to_wstring(i));
    if (file && !file->empty()) files.push_back(*file);
  }
  return files;
}

void TemplateFiles::WriteRecent(const std::vector<std::wstring>& files) const {
  const std::wstring key = m_profileKey + L"\\" + kRecentFileSection;
  for (size_t i = 0; i < kRecentFileCount; ++i) {
    const std::wstring name = L"File" + std::to_wstring(i + 1);
    if (i < files.size())
      RegWriteString(key, name, files[i]);
    else
      platform::RegistryStore::User().DeleteValue(key, name);
  }
}

void TemplateFiles::AddRecent(const std::wstring& path) {
  const std::wstring real = RealPath(path);
  std::vector<std::wstring> files = RecentFiles();
  RemoveFile(files, real);
  files.insert(files.begin(), real);
  if (files.size() > kRecentFileCount) files.resize(kRecentFileCount);
  WriteRecent(files);
}

void TemplateFiles::RemoveRecent(const std::wstring& path) {
  std::vector<std::wstring> files = RecentFiles();
  const size_t count = files.size();
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  RemoveFile(files, RealPath(path));
  if (files.size() != count) WriteRecent(files);
}

bool TemplateFiles::OpenRecent(size_t index) {
  const std::vector<std::wstring> files = RecentFiles();
  if (index >= files.size() || !SaveModified(nullptr)) return false;
  return Open(files[index]);
}

}  // namespace designer
