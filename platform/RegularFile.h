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

// The text ended as a sentence: a full stop after it unless it ends with one
// (or with "!" or "?") already.
std::wstring EndAsSentence(std::wstring text);
// "<what>: <why>." as one sentence, whether `why` (the system's words, or
// words that end with their own full stop) ends with one or not.
std::wstring ReasonSentence(const std::wstring& what, const std::wstring& why);

// A file written anew in place of the one a path names, or of none: the new
// bytes go into a file of their own beside it, in the same folder, which
// takes the path's place by a rename only once it is whole. Until then, and
// whenever the writing fails, the path keeps the file it had, byte for byte.
// A path that names a symbolic link replaces the file the link leads to, and
// the link stays. The new file gets the permissions of the file it replaces,
// or those of any new file (the process's umask) where there was none.
class FileReplacement {
public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  // Discards a new file that was not committed.
  ~FileReplacement();

  // Creates the new file for writing: false, with nothing made and `why` set
  // as OpenRegularFile sets it, when the path names no regular file (refused
  // before anything is opened, so that a named pipe never holds the program),
  // when the file there may not be written, or when its folder takes no new
  // file.
  bool Create(const std::filesystem::path& path, std::wstring& why);
  // The new file's descriptor while it is open, else -1.
  int Descriptor() const { return m_fd; }
  // Closes the new file: 0, or the errno of the close that failed.
  int Close();
  // Closes the new file and puts it in the path's place. False, with the new
  // file removed and the path's file left as it was, with `why` set, when it
  // cannot.
  bool Commit(std::wstring& why);
  // Closes and removes the new file; the path keeps what it had.
  void Discard();
  // Where the new file is written while it is not committed; empty otherwise.
  const std::filesystem::path& NewFilePath() const { return m_newFile; }

private:
  int m_fd = -1;
  std::filesystem::path m_target;   // the file replaced: the path, or the file its link leads to
  std::filesystem::path m_newFile;  // beside m_target
};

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
