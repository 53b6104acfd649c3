#pragma once

// The embedded engine keeps its lock and temporary files in folders that
// only the firebird user may write (Debian's /tmp/firebird) unless
// FIREBIRD_LOCK and FIREBIRD_TMP name others. A program started from the
// desktop's menu has neither, so before the engine's first use they are set
// to folders of the user's own: $XDG_RUNTIME_DIR/corvane/{lock,tmp}, else
// /tmp/corvane-<user>/{lock,tmp}, made with no access for anyone else.
// Variables already set are kept; a folder that is not the user's own
// (another user made it first) is not used, and the engine then reports what
// it cannot reach.

#include <filesystem>
#include <string>

namespace ibase {

// The folder the two engine folders go in, for these values of
// XDG_RUNTIME_DIR (empty: unset) and the user's name.
std::filesystem::path EngineFolderFor(const std::string& runtimeDir, const std::string& userName);

// Sets the variables that are not set; once a process, later calls do nothing.
void PrepareEngineFolders();

}  // namespace ibase
