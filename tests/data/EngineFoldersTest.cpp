// A program started without FIREBIRD_LOCK and FIREBIRD_TMP (from the
// desktop's menu) gives the embedded engine folders of the user's own, where
// the engine's default ones are the firebird user's alone; folders that are
// not private to the user are not taken.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ProgramProcess.h"
#include "TestEnvironment.h"
#include "data/ibase/ibEngineFolders.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

mode_t Mode(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// corvane-newdb with the engine variables left out and the runtime folder
// given; its exit status.
std::optional<int> MakeDatabase(const fs::path& runtime, const fs::path& database) {
  ProgramProcess newdb(CORVANE_NEWDB, {database.string()}, {"XDG_RUNTIME_DIR=" + runtime.string()},
                       {"FIREBIRD_LOCK", "FIREBIRD_TMP"});
  return newdb.WaitForExit(std::chrono::seconds(60));
}

TEST(EngineFoldersTest, TheFoldersLieInTheRuntimeFolderElseInATemporaryFolderOfTheUser) {
  EXPECT_EQ(ibase::EngineFolderFor("/run/user/1000", "anna"), fs::path("/run/user/1000/corvane"));
  EXPECT_EQ(ibase::EngineFolderFor("", "anna"), fs::path("/tmp/corvane-anna"));
}

TEST(EngineFoldersTest, AProgramWithoutTheEngineVariablesMakesPrivateFoldersAndItsDatabase) {
  TempDir runtime;
  const fs::path database = runtime / "new.fdb";
  const std::optional<int> status = MakeDatabase(runtime.Path(), database);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_TRUE(fs::is_regular_file(database));
  for (const char* folder : {"corvane", "corvane/lock", "corvane/tmp"}) {
    EXPECT_TRUE(fs::is_directory(runtime / folder)) << folder;
    EXPECT_EQ(Mode(runtime / folder), 0700u) << folder;
  }
}

TEST(EngineFoldersTest, AFolderOthersMayEnterIsNotTaken) {
  TempDir runtime;
  fs::create_directory(runtime / "corvane");
  fs::permissions(runtime / "corvane", fs::perms(0755));
  MakeDatabase(runtime.Path(), runtime / "new.fdb");
  EXPECT_FALSE(fs::exists(runtime / "corvane" / "lock"));
  EXPECT_FALSE(fs::exists(runtime / "corvane" / "tmp"));
  EXPECT_EQ(Mode(runtime / "corvane"), 0755u);
}

}  // namespace
}  // namespace corvane::test
