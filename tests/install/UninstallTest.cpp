// tools/uninstall after an install into a folder of its own: the installed
// files go, and so do the caches the install refreshed and the folders it
// made, while what others installed beside them stays and is known again.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuildDir = CORVANE_BUILD_DIR;

// Wraps the text in single quotes for the shell and turns each quote inside it into '\'' (close,
// escaped quote, reopen), so a path with spaces or quotes stays one word. Example: a'b becomes
// 'a'\''b'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the command through the shell with stderr joined to stdout into output, which is cleared
// first. Returns the exit code, or -1 when the pipe cannot be opened or the command ended without
// exiting, as on a signal.
int RunCommand(const std::string& command, std::string* output) {
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  output->clear();
  while (size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output->append(buffer.data(), read);
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Lists every entry below folder, at any depth, as a path relative to it, so a file in a subfolder
// reads as share/x. A set compares regardless of listing order. The iterator throws if folder is
// missing.
std::set<std::string> Everything(const fs::path& folder) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    found.insert(fs::relative(entry.path(), folder).string());
  return found;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Installs into `prefix` as the README says, keeping the list of the
// install in `manifest` (the user's own install_manifest.txt is not touched).
void Install(const fs::path& prefix, const fs::path& manifest) {
  std::string output;
  ASSERT_EQ(
      RunCommand("env -u DESTDIR " + Quoted(CORVANE_CMAKE) + " --install " + Quoted(kBuildDir.string()) +
                     " --prefix " + Quoted(prefix.string()) + " --component Unspecified",
                 &output),
      0)
      << output;
  // With a component given, cmake writes its list of installed files as
  // install_manifest_Unspecified.txt in the build folder. Moving it out keeps it as the list the
  // uninstall tool reads and leaves nothing behind in the build folder.
  fs::rename(kBuildDir / "install_manifest_Unspecified.txt", manifest);
  // The install refreshes the desktop's handler cache, so the uninstall's handling of that cache
  // can be checked afterwards.
  ASSERT_TRUE(fs::exists(prefix / "share" / "applications" / "mimeinfo.cache"));
}

// Everything is recursive, so this exact set of three names means those folders are empty: every
// installed file, cache and made folder below them is gone.
TEST(Uninstall, AnInstallAloneInItsPrefixLeavesNothingBehind) {
  corvane::test::TempDir dir;
  const fs::path prefix = dir / "prefix";
  Install(prefix, dir / "manifest.txt");
  std::string output;
  ASSERT_EQ(RunCommand(Quoted(CORVANE_UNINSTALL) + " " + Quoted((dir / "manifest.txt").string()), &output), 0)
      << output;
  // The prefix's own folders stay, as they may be the system's.
  EXPECT_EQ(Everything(prefix), (std::set<std::string>{"bin", "lib", "share"})) << output;
}

// The other program, its entry and its type are in place before the install, so the caches the
// install refreshes carry both. The uninstall must then rebuild those caches, keeping the other's
// lines and dropping Corvane's.
TEST(Uninstall, WhatOthersInstalledBesideItStaysAndTheCachesForgetCorvane) {
  corvane::test::TempDir dir;
  const fs::path prefix = dir / "prefix";
  const fs::path share = prefix / "share";
  fs::create_directories(share / "applications");
  fs::create_directories(share / "mime" / "packages");
  fs::create_directories(prefix / "bin");
  std::ofstream(prefix / "bin" / "other") << "#!/bin/sh\n";
  std::ofstream(share / "applications" / "other.desktop")
      << "[Desktop Entry]\nType=Application\nName=Other\nExec=other %f\nMimeType=text/x-other;\n";
  std::ofstream(share / "mime" / "packages" / "other.xml")
      << "<?xml version=\"1.0\"?>\n<mime-info "
         "xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"text/x-other\"><glob pattern=\"*.other\"/></mime-type>\n</mime-info>\n";
  Install(prefix, dir / "manifest.txt");
  // Proves the refreshed type cache held the template type, so its absence after the uninstall is
  // a real removal.
  EXPECT_NE(ReadText(share / "mime" / "globs2").find("application/x-corvane-template"), std::string::npos);

  std::string output;
  ASSERT_EQ(RunCommand(Quoted(CORVANE_UNINSTALL) + " " + Quoted((dir / "manifest.txt").string()), &output), 0)
      << output;
  for (const fs::path& kept : {prefix / "bin" / "other", share / "applications" / "other.desktop",
                               share / "mime" / "packages" / "other.xml"})
    EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_FALSE(fs::exists(prefix / "bin" / "Corvane"));
  EXPECT_FALSE(fs::exists(share / "corvane"));
  EXPECT_FALSE(fs::exists(share / "icons"));
  const std::string types = ReadText(share / "mime" / "globs2");
  EXPECT_NE(types.find("text/x-other"), std::string::npos) << types;
  EXPECT_EQ(types.find("corvane"), std::string::npos) << types;
  const std::string handlers = ReadText(share / "applications" / "mimeinfo.cache");
  EXPECT_NE(handlers.find("other.desktop"), std::string::npos) << handlers;
  EXPECT_EQ(handlers.find("corvane"), std::string::npos) << handlers;
}

}  // namespace
