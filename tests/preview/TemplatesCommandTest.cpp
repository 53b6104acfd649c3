// The command line of corvane-templates: options are never taken for the
// folder to write into.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "TestEnvironment.h"
#include "tools/TemplatesCommand.h"

namespace {

// Fixture that runs the command with the test's temporary folder as the current directory and
// captures what it writes to standard output and to standard error.
class TemplatesCommandTest : public ::testing::Test {
protected:
  // Both streams are emptied first, so each call's output is checked on its own; the previous
  // working directory is put back afterwards.
  int Run(const std::vector<std::string>& arguments) {
    m_out.str("");
    m_err.str("");
    // Relative folders land in the test's own folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.Path());
    const int code = RunTemplatesCommand(arguments, m_out, m_err);
    std::filesystem::current_path(before);
    return code;
  }
  bool Wrote(const std::string& folder) const {
    // The presence of invoice-a4.zlt is taken as the sign that the templates were written into
    // that folder.
    return std::filesystem::exists(m_dir.Path() / folder / "invoice-a4.zlt");
  }
  size_t EntriesMade() const {
    // Counts the top-level entries of the temporary folder; zero means that nothing was created,
    // not even an empty folder.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(m_dir.Path()), {}));
  }

  corvane::test::TempDir m_dir;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

TEST_F(TemplatesCommandTest, HelpAndUnknownOptionsWriteNothing) {
  struct Case {
    std::vector<std::string> arguments;
    int code;
  };
  // Help exits with 0; an unknown option, a missing folder or two folders exit with 2.
  const Case cases[] = {
      {{"--help"}, 0}, {{"-h"}, 0}, {{"--force"}, 2}, {{"-x", "out"}, 2}, {{}, 2}, {{"a", "b"}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.arguments), c.code) << (c.arguments.empty() ? "" : c.arguments[0]);
    EXPECT_EQ(EntriesMade(), 0u) << (c.arguments.empty() ? "" : c.arguments[0]);
  }
  Run({"--help"});
  EXPECT_NE(m_out.str().find("Usage: corvane-templates"), std::string::npos);
  Run({"--force"});
  EXPECT_NE(m_err.str().find("corvane-templates: unknown option --force.\n"), std::string::npos);
}

TEST_F(TemplatesCommandTest, AFolderIsWrittenAndDashDashLetsItsNameStartWithADash) {
  EXPECT_EQ(Run({"out"}), 0);
  EXPECT_TRUE(Wrote("out"));
  // "--" ends the options, so "--help" after it is taken as the name of the folder.
  EXPECT_EQ(Run({"--", "--help"}), 0);
  EXPECT_TRUE(Wrote("--help"));
}

}  // namespace
