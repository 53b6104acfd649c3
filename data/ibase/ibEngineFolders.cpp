/*
 * Sets FIREBIRD_LOCK and FIREBIRD_TMP, once per process, to lock and tmp folders owned by the
 * current user when either variable is unset. The parent folder comes from EngineFolderFor, under
 * XDG_RUNTIME_DIR when it is usable, else under /tmp. Each folder is made if needed and then
 * checked. A variable is set only if its folder passes that check.
 */
#include "data/ibase/ibEngineFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <tuple>

namespace ibase {

namespace {

// An unset variable and a variable set to empty both come back as "", so callers test emptiness
// only.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Falls back to the numeric uid when there is no passwd entry or its name is empty. For example,
// uid 1000 with no entry gives "1000", so the /tmp folder name still differs per user.
std::string UserName() {
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_name && *user->pw_name)
    return user->pw_name;
  return std::to_string(::getuid());
}

// Makes the folder (mode 700) when missing; true when it is a real folder
// (not a link) of this user that no one else may enter.
bool OwnFolder(const std::filesystem::path& folder) {
  ::mkdir(folder.c_str(), 0700);
  // The mkdir result is ignored; lstat decides. It does not follow links, so a symbolic link
  // someone planted at the path fails S_ISDIR. A folder with any group or other permission bit
  // (mode & 077) is refused too.
  struct stat status {};
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
         (status.st_mode & 077) == 0;
}

// The directory must be writable and searchable by this process; a set but unusable value falls
// back to /tmp like an unset one.
bool UsableRuntimeDir(const std::string& runtimeDir) {
  return !runtimeDir.empty() && ::access(runtimeDir.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::filesystem::path EngineFolderFor(const std::string& runtimeDir, const std::string& userName) {
  if (!runtimeDir.empty()) return std::filesystem::path(runtimeDir) / "corvane";
  return std::filesystem::path("/tmp") / ("corvane-" + userName);
}

void PrepareEngineFolders() {
  static std::once_flag once;
  std::call_once(once, [] {
    const bool lockSet = !Variable("FIREBIRD_LOCK").empty();
    const bool tmpSet = !Variable("FIREBIRD_TMP").empty();
    // Both variables already set: nothing to prepare, and no folder is made.
    if (lockSet && tmpSet) return;
    const std::string runtimeDir = Variable("XDG_RUNTIME_DIR");
    const std::filesystem::path folder =
        EngineFolderFor(UsableRuntimeDir(runtimeDir) ? runtimeDir : std::string(), UserName());
    // If the parent folder is not the user's own, neither variable is set.
    if (!OwnFolder(folder)) return;
    for (const auto& [name, set, sub] :
         {std::tuple{"FIREBIRD_LOCK", lockSet, "lock"}, std::tuple{"FIREBIRD_TMP", tmpSet, "tmp"}}) {
      if (set) continue;
      const std::filesystem::path own = folder / sub;
      // Overwrite flag 0 keeps any value that appeared since the check above.
      if (OwnFolder(own)) ::setenv(name, own.c_str(), 0);
    }
  });
}

}  // namespace ibase
