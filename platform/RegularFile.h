#pragma once

// Opening a file that a user or a stored path names, for reading or for
// writing, without ever blocking: a named pipe (FIFO) blocks an open until
// some writer (or reader) comes, for good where none does, and a device may
// give or take bytes without end. Only a regular file (or a link to one) is
// opened; any other path is refused in words before it is opened.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <string>

namespace platform {

// The file as a binary stream that can seek, or null with `why` set to the
// words after "Cannot open the file <path>: " ("No such file or directory",
// "it is a folder, not a file.", "it is a named pipe, not a file.").
std::unique_ptr<std::istream> OpenRegularFile(const std::filesystem::path& path, std::wstring& why);

// The system's words for an errno value ("No space left on device").
std::wstring ErrnoWords(int error);

// The file opened for writing anew, created when it is not there, else
// emptied: its descriptor, which the caller closes, or -1 with `why` set as
// OpenRegularFile sets it (a path that names no regular file is refused
// before it is opened).
int CreateRegularFile(const std::filesystem::path& path, std::wstring& why);

// The same file read straight through its descriptor, with no stream buffer
// between, so that a file of known size comes in one read. Closed when it goes.
class RegularFile {
public:
  RegularFile() = default;
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  // Opens the file as OpenRegularFile does; false with `why` set as it sets it.
  bool Open(const std::filesystem::path& path, std::wstring& why);
  // The size in bytes when the file was opened.
  uint64_t GetSize() const { return m_size; }
  // Reads the next `count` bytes; false when the file cannot be read or ends
  // before them.
  bool Read(uint8_t* bytes, size_t count);

private:
  int m_fd = -1;
  uint64_t m_size = 0;
};

}  // namespace platform
