#pragma once

// Opening a file that a user or a stored path names, for reading, without
// ever blocking: a named pipe (FIFO) blocks an open until some writer comes,
// for good where none does, and a device may give bytes without end. Only a
// regular file (or a link to one) is opened; any other path is refused in
// words before it is opened.

#include <filesystem>
#include <istream>
#include <memory>
#include <string>

namespace platform {

// The file as a binary stream that can seek, or null with `why` set to the
// words after "Cannot open the file <path>: " ("No such file or directory",
// "it is a folder, not a file", "it is a named pipe, not a file").
std::unique_ptr<std::istream> OpenRegularFile(const std::filesystem::path& path, std::wstring& why);

}  // namespace platform
