/*
 * These tests drive the new-database command through `RunNewDb`, which takes the argument list and
 * two streams and returns the exit code. The cases show three exit codes: 0 when the work is done,
 * 1 when it is refused, and 2 when the arguments are wrong, with the usage text on the error
 * stream. The fixture wipes the stored database path before each test and reads it back through
 * `Stored`. The registry value is therefore the state shared between calls, and each test checks
 * it directly. Files are made in a temporary folder owned by the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TestEnvironment.h"
#include "common/RegistryHelpers.h"
#include "platform/RegistryStore.h"
#include "platform/TextCodec.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "data/objects/Template.h"
#include "tools/NewDbCommand.h"
#include "tools/ShippedTemplates.h"

namespace {

const std::wstring kSettingsKey = L"Software\\Corvane\\Settings";

class NewDbCommandTest : public ::testing::Test {
protected:
  // Deleting the value first lets every test begin with no database stored, whatever an earlier
  // test or run left behind.
  void SetUp() override { platform::RegistryStore::User().DeleteValue(kSettingsKey, L"DatabaseFile"); }

  // Both streams are emptied on each call, so a test that runs the command twice sees only the
  // second run's output.
  int Run(const std::vector<std::string>& arguments) {
    m_out.str("");
    m_err.str("");
    return RunNewDb(arguments, m_out, m_err);
  }

  // Empty when no path is stored; tests compare it with the wide form of the UTF-8 path they
  // passed.
  std::optional<std::wstring> Stored() { return RegReadString(kSettingsKey, L"DatabaseFile"); }

  corvane::test::TempDir m_dir;
  std::ostringstream m_out;
  std::ostringstream m_err;
};

TEST_F(NewDbCommandTest, RefusesToOverwriteAnExistingFile) {
  const std::string path = (m_dir / "mine.fdb").string();
  std::ofstream(path) << "my own data";
  EXPECT_EQ(Run({path}), 1);
  // The refusal names the path, and the file's bytes are checked below to prove nothing was
  // written over them.
  EXPECT_NE(m_err.str().find(path + " already exists"), std::string::npos) << m_err.str();
  std::ifstream in(path);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(content, "my own data");
  // `--register` goes through the same existence check, so a refused creation stores no path
  // either.
  EXPECT_EQ(Run({"--register", path}), 1);
  EXPECT_FALSE(Stored().has_value());
}

TEST_F(NewDbCommandTest, CreatesTheDatabaseAndRegistersItWhenAsked) {
  const std::string path = (m_dir / "new.fdb").string();
  EXPECT_EQ(Run({"--register", path}), 0) << m_err.str();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_NE(m_out.str().find("schema 1.206"), std::string::npos);
  // The stored value is the path as given, turned from UTF-8 into a wide string.
  EXPECT_EQ(Stored(), platform::FromUtf8(path));
  EXPECT_EQ(Run({"--registered"}), 0);
  // `--registered` prints only the stored path and a newline to the output stream.
  EXPECT_EQ(m_out.str(), path + "\n");
}

TEST_F(NewDbCommandTest, ANewDatabaseListsTheShippedTemplatesWithTheOutgoingOneAsDefault) {
  const std::string path = (m_dir / "listed.fdb").string();
  ASSERT_EQ(Run({path}), 0) << m_err.str();
  ConnectDatabaseFile(path);
  std::vector<Invoice::Template> templates;
  Invoice::GetAllTemplates(templates);
  const int defaultId = GetDefaultTemplate();
  DisconnectDatabase();
  // Two templates are listed, and the default is the second by name.
  ASSERT_EQ(templates.size(), 2u);  // by NAME
  EXPECT_EQ(templates[0].GetName(), L"Incoming invoice (A4)");
  EXPECT_EQ(templates[1].GetName(), L"Invoice (A4)");
  EXPECT_EQ(defaultId, templates[1].GetId());
  for (const Invoice::Template& listed : templates) {
    const std::filesystem::path file = listed.GetFileName();
    EXPECT_TRUE(file.is_absolute()) << file;
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    // Each template file is kept as an absolute path inside the folder the templates ship in, and
    // the file must exist there.
    EXPECT_EQ(file.parent_path(), ShippedTemplateFolder());
  }
  EXPECT_NE(m_out.str().find("Listed the template \"Invoice (A4)\""), std::string::npos) << m_out.str();
}

TEST_F(NewDbCommandTest, WithoutRegisterLeavesTheStoredPathAlone) {
  // With nothing stored, `--registered` exits 1 and writes nothing to the output stream.
  EXPECT_EQ(Run({"--registered"}), 1);
  EXPECT_EQ(m_out.str(), "");
  EXPECT_EQ(m_err.str(),
            "corvane-newdb: no database is stored for Corvane yet; "
            "corvane-newdb --register PATH makes one and stores it.\n");
  // Creating without `--register` succeeds but leaves the registry value absent.
  EXPECT_EQ(Run({(m_dir / "plain.fdb").string()}), 0) << m_err.str();
  EXPECT_FALSE(Stored().has_value());
}

TEST_F(NewDbCommandTest, RegistersAnExistingFileOnlyWhenItExists) {
  const std::string path = (m_dir / "old.fdb").string();
  // `--register-existing` refuses a path with no file behind it, then accepts the same path once
  // any file is there.
  EXPECT_EQ(Run({"--register-existing", path}), 1);
  EXPECT_FALSE(Stored().has_value());
  std::ofstream(path) << "x";
  EXPECT_EQ(Run({"--register-existing", path}), 0);
  EXPECT_EQ(Stored(), platform::FromUtf8(path));
}

// Registering over a registered database replaces it, and says which.
TEST_F(NewDbCommandTest, RegisteringAnotherDatabaseNamesTheOneItReplaces) {
  const std::string first = (m_dir / "first.fdb").string();
  const std::string second = (m_dir / "second.fdb").string();
  ASSERT_EQ(Run({"--register", first}), 0) << m_err.str();
  EXPECT_NE(m_out.str().find("Stored " + first + " as the database of Corvane.\n"), std::string::npos)
      << m_out.str();
  ASSERT_EQ(Run({"--register", second}), 0) << m_err.str();
  EXPECT_NE(m_out.str().find("Stored " + second + " as the database of Corvane, in place of " + first +
                             " (that database is left as it is).\n"),
            std::string::npos)
      << m_out.str();
  EXPECT_EQ(Stored(), platform::FromUtf8(second));
  EXPECT_TRUE(std::filesystem::exists(first));
  // Registering the first file again swaps the two in the message; the replaced one is named each
  // time.
  ASSERT_EQ(Run({"--register-existing", first}), 0) << m_err.str();
  EXPECT_EQ(m_out.str(), "Stored " + first + " as the database of Corvane, in place of " + second +
                             " (that database is left as it is).\n");
  // Registering the path that is already stored prints the short message with no "in place of"
  // part.
  ASSERT_EQ(Run({"--register-existing", first}), 0) << m_err.str();
  EXPECT_EQ(m_out.str(), "Stored " + first + " as the database of Corvane.\n");
}

TEST_F(NewDbCommandTest, RelativePathsAreStoredAbsolute) {
  // The working directory is put back right after the call and before any check, so later tests
  // start from the original directory whatever the outcome.
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(m_dir.Path());
  const int code = Run({"--register", "rel.fdb"});
  std::filesystem::current_path(previous);
  EXPECT_EQ(code, 0) << m_err.str();
  // The relative name is stored joined to the working directory that was current at the call.
  EXPECT_EQ(Stored(), platform::FromUtf8((m_dir / "rel.fdb").string()));
}

// What was not understood is named before the usage.
TEST_F(NewDbCommandTest, WrongArgumentsAreNamed) {
  const struct {
    std::vector<std::string> arguments;
    std::string said;
  } cases[] = {
      {{"--bogus", "x.fdb"}, "corvane-newdb: unknown option --bogus.\n"},
      {{"x.fdb", "-r"}, "corvane-newdb: unknown option -r.\n"},
      {{"a.fdb", "b.fdb"}, "corvane-newdb: one PATH only; \"b.fdb\" is one too many.\n"},
      {{"--schema"}, "corvane-newdb: --schema needs a VERSION.\n"},
  };
  for (const auto& c : cases) {
    m_err.str("");
    EXPECT_EQ(Run(c.arguments), 2);
    // `rfind` with position 0 matches only at the start, so the complaint must open the error text
    // and the usage must follow it directly. For example, two paths give "…one too many.\n"
    // followed by "Usage: corvane-newdb".
    EXPECT_EQ(m_err.str().rfind(c.said + "Usage: corvane-newdb", 0), 0u) << m_err.str();
  }
}

TEST_F(NewDbCommandTest, WrongUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"--bogus", "x.fdb"}, {"a.fdb", "b.fdb"}, {"--register"}};
  for (const auto& arguments : cases) {
    EXPECT_EQ(Run(arguments), 2);
    EXPECT_NE(m_err.str().find("Usage: corvane-newdb"), std::string::npos);
  }
}

}  // namespace
