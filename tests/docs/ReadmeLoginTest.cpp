// The README's steps for keeping a server login on a desktop, run as
// written in a throwaway home folder: the password ends up in a file that
// only its owner can read, from which the programs take the login (started
// from the menu, without ISC_USER and ISC_PASSWORD), and which a shell can
// load as well.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "data/Connection.h"

namespace {

// The lines of the README and of the server guide it leads to.
std::vector<std::string> ReadmeLines() {
  std::vector<std::string> lines;
  for (const char* document : {"README.md", "docs/SERVER.md"}) {
    std::ifstream in(std::filesystem::path(CORVANE_SOURCE_DIR) / document);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  return lines;
}

// The shell lines of the README that keep the login: from the line that
// makes the login file's folder up to the one that writes the login.
std::string LoginSteps(const std::vector<std::string>& lines) {
  std::string steps;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.find("~/.config/corvane") != std::string::npos && line.rfind("install", 0) == 0) inside = true;
    if (!inside) continue;
    steps += line + "\n";
    if (line.find("> ~/.config/corvane/login") != std::string::npos) break;
  }
  return steps;
}

TEST(ReadmeLoginTest, ThePasswordIsKeptInAFileOnlyItsOwnerCanRead) {
  const std::vector<std::string> lines = ReadmeLines();
  ASSERT_FALSE(lines.empty());
  for (const std::string& line : lines) {
    if (line.find("ISC_PASSWORD=") != std::string::npos) {
      EXPECT_EQ(line.find(".profile"), std::string::npos) << "a login in a file others may read: " << line;
    }
  }

  const std::string steps = LoginSteps(lines);
  ASSERT_NE(steps.find("> ~/.config/corvane/login"), std::string::npos) << "the README shows no login file";
  corvane::test::TempDir home;
  const std::filesystem::path script = home / "steps.sh";
  const std::filesystem::path result = home / "result.txt";
  std::ofstream(script) << "set -e\nexport HOME='" << home.Path().string()
                        << "'\nunset ISC_USER ISC_PASSWORD\n"
                        << steps << ". ~/.config/corvane/login\n"
                        << "printf '%s %s' \"$ISC_USER\" \"$ISC_PASSWORD\" > '" << result.string() << "'\n";
  ASSERT_EQ(std::system(("bash '" + script.string() + "'").c_str()), 0) << steps;

  struct stat file {};
  ASSERT_EQ(::stat((home / ".config/corvane/login").c_str(), &file), 0);
  EXPECT_EQ(file.st_mode & 0777, 0600u) << "the login file must be readable by its owner alone";
  std::ifstream in(result);
  std::stringstream loaded;
  loaded << in.rdbuf();
  EXPECT_EQ(loaded.str(), "corvane choose-one");

  // What a program started without the variables logs in as.
  setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  unsetenv("ISC_USER");
  unsetenv("ISC_PASSWORD");
  const DatabaseLogin login = LoginFor("office-server:/srv/corvane/invoices.fdb");
  EXPECT_EQ(login.user, "corvane");
  EXPECT_EQ(login.password, "choose-one");
  setenv("XDG_CONFIG_HOME", (corvane::test::ProcessTempDir() / "config").c_str(), 1);
}

}  // namespace
