#include "platform/RegularFile.h"

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cwctype>
#include <random>
#include <system_error>

#include "platform/TextCodec.h"

namespace platform {
namespace {

// A stream over an open descriptor, which it closes when it goes.
class DescriptorStream : public std::istream {
public:
  explicit DescriptorStream(int fd) : std::istream(nullptr), m_buffer(fd, std::ios::in | std::ios::binary) {
    rdbuf(&m_buffer);
  }

private:
  __gnu_cxx::stdio_filebuf<char> m_buffer;
};

// Words for what a path that is no regular file names.
std::wstring NotAFileWords(mode_t mode) {
  if (S_ISDIR(mode)) return L"it is a folder, not a file.";
  if (S_ISFIFO(mode)) return L"it is a named pipe, not a file.";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return L"it is a device, not a file.";
  if (S_ISSOCK(mode)) return L"it is a socket, not a file.";
  return L"it is not a regular file.";
}

// The descriptor of the regular file, -1 with `why` set; `size` is its size.
int OpenRegular(const std::filesystem::path& path, std::wstring& why, uint64_t& size) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    why = ErrnoWords(errno);
    return -1;
  }
  if (!S_ISREG(status.st_mode)) {
    why = NotAFileWords(status.st_mode);
    return -1;
  }
  // Not blocking, in case the path was made a named pipe since it was looked
  // at; what was opened is looked at once more.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = ErrnoWords(errno);
    return -1;
  }
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    why = NotAFileWords(status.st_mode);
    ::close(fd);
    return -1;
  }
  why.clear();
  size = static_cast<uint64_t>(status.st_size);
  return fd;
}

// The file that `path` leads to through any symbolic links at its end (the
// links in its folders are followed by the system): `path` itself when it is
// no link, or names nothing; false, with `why` set, for a loop of links.
bool FileBehindLinks(const std::filesystem::path& path, std::filesystem::path& file, std::wstring& why) {
  file = path;
  for (int links = 0; links < 40; ++links) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(file, error);
    if (error) {
      why = ErrnoWords(error.value());
      return false;
    }
    file = link.is_absolute() ? link : file.parent_path() / link;
  }
  why = ErrnoWords(ELOOP);
  return false;
}

// The longest part of a file's name that the name of the file written beside
// it keeps, so that the new name stays within the system's 255 bytes.
constexpr size_t kLongestKeptName = 200;

}  // namespace

std::wstring ErrnoWords(int error) {
  return FromUtf8(std::generic_category().message(error));
}

std::wstring EndAsSentence(std::wstring text) {
  while (!text.empty() && std::iswspace(text.back())) text.pop_back();
  if (text.empty() || (text.back() != L'.' && text.back() != L'!' && text.back() != L'?')) text += L'.';
  return text;
}

std::wstring ReasonSentence(const std::wstring& what, const std::wstring& why) {
  return EndAsSentence(what + L": " + why);
}

FileReplacement::~FileReplacement() {
  Discard();
}

bool FileReplacement::Create(const std::filesystem::path& path, std::wstring& why) {
  Discard();
  std::filesystem::path target;
  struct stat status {};
  if (!FileBehindLinks(path, target, why)) return false;
  const bool replacing = ::stat(target.c_str(), &status) == 0;
  if (!replacing && errno != ENOENT) {
    why = ErrnoWords(errno);
    return false;
  }
  if (replacing) {
    if (!S_ISREG(status.st_mode)) {
      why = NotAFileWords(status.st_mode);
      return false;
    }
    // A file that may not be written is not replaced either.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      why = ErrnoWords(errno);
      return false;
    }
  }
  // A name of its own, beside the file, that no other file has: created, not
  // opened, so that nothing else (a named pipe put there) is ever opened.
  std::string name = target.filename().string();
  if (name.size() > kLongestKeptName) name.resize(kLongestKeptName);
  std::random_device entropy;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.part", static_cast<unsigned>(entropy()));
    const std::filesystem::path candidate = target.parent_path() / ("." + name + suffix);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      why = ErrnoWords(errno);
      return false;
    }
    if (replacing) ::fchmod(fd, status.st_mode & 0777);
    m_fd = fd;
    m_target = std::move(target);
    m_newFile = candidate;
    why.clear();
    return true;
  }
  why = ErrnoWords(EEXIST);
  return false;
}

int FileReplacement::Close() {
  if (m_fd < 0) return 0;
  const int closed = ::close(m_fd);
  m_fd = -1;
  return closed != 0 ? errno : 0;
}

bool FileReplacement::Commit(std::wstring& why) {
  if (m_newFile.empty()) {
    why = ErrnoWords(EBADF);
    return false;
  }
  if (const int error = Close()) {
    why = ErrnoWords(error);
    Discard();
    return false;
  }
  // What the path names may have changed while the file was written: a
  // folder, a named pipe, a device or a socket put there stays.
  struct stat status {};
  if (::lstat(m_target.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
    why = NotAFileWords(status.st_mode);
    Discard();
    return false;
  }
  if (::rename(m_newFile.c_str(), m_target.c_str()) != 0) {
    why = ErrnoWords(errno);
    Discard();
    return false;
  }
  m_newFile.clear();
  why.clear();
  return true;
}

void FileReplacement::Discard() {
  Close();
  if (m_newFile.empty()) return;
  ::unlink(m_newFile.c_str());
  m_newFile.clear();
}

std::unique_ptr<std::istream> OpenRegularFile(const std::filesystem::path& path, std::wstring& why) {
  uint64_t size = 0;
  const int fd = OpenRegular(path, why, size);
  if (fd < 0) return nullptr;
  return std::make_unique<DescriptorStream>(fd);
}

RegularFile::~RegularFile() {
  if (m_fd >= 0) ::close(m_fd);
}

bool RegularFile::Open(const std::filesystem::path& path, std::wstring& why) {
  if (m_fd >= 0) ::close(m_fd);
  m_size = 0;
  m_fd = OpenRegular(path, why, m_size);
  return m_fd >= 0;
}

bool RegularFile::Read(uint8_t* bytes, size_t count) {
  if (m_fd < 0) return false;
  while (count > 0) {
    const ssize_t got = ::read(m_fd, bytes, count);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;  // a read error, or the end of a file that shrank
    bytes += got;
    count -= static_cast<size_t>(got);
  }
  return true;
}

}  // namespace platform
