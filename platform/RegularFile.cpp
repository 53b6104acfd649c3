#include "platform/RegularFile.h"

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// The words for an open of `path` that failed with `error`: what the path
// names when that is no regular file (it may have been made one since it was
// looked at: a named pipe then refuses a writer without a reader), else the
// system's words.
std::wstring OpenFailureWords(const std::filesystem::path& path, int error) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return NotAFileWords(status.st_mode);
  return ErrnoWords(error);
}

}  // namespace

std::wstring ErrnoWords(int error) {
  return FromUtf8(std::generic_category().message(error));
}

int CreateRegularFile(const std::filesystem::path& path, std::wstring& why) {
  struct stat status {};
  if (::stat(path.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      why = NotAFileWords(status.st_mode);
      return -1;
    }
  } else if (errno != ENOENT) {
    why = ErrnoWords(errno);
    return -1;
  }
  // Neither blocking nor emptying, in case the path was made a named pipe or
  // a device since it was looked at: what was opened is looked at once more,
  // and only a regular file is emptied.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = OpenFailureWords(path, errno);
    return -1;
  }
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    why = NotAFileWords(status.st_mode);
    ::close(fd);
    return -1;
  }
  if (::ftruncate(fd, 0) != 0) {
    why = ErrnoWords(errno);
    ::close(fd);
    return -1;
  }
  // Writes into a regular file wait for the disk whatever the flag says.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  why.clear();
  return fd;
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
