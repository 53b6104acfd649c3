#include "shell/TemplatePathRelocation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "common/RegistryHelpers.h"
#include "data/TransactionScope.h"
#include "data/objects/Template.h"
#include "platform/RegistryStore.h"
#include "platform/TextCodec.h"
#include "shell/ui/InstallSettings.h"
#include "tests/data/TestDatabase.h"

namespace {

// The stored templates' paths, by their NAME.
std::vector<std::wstring> StoredTemplatePaths() {
  std::vector<Invoice::Template> templates;
  Invoice::GetAllTemplates(templates);
  std::vector<std::wstring> paths;
  for (const auto& stored : templates) paths.push_back(stored.GetFileName());
  return paths;
}

constexpr wchar_t kShipped[] = L"F:\\Program Files\\Corvane\\Corvane\\Templates\\A.zlt";

struct PathCase {
  const char* name;
  const wchar_t* stored;
  const wchar_t* folder;
  std::optional<std::wstring> relocated;
};

class RelocatedPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(RelocatedPathTest, OnlyPathsUnderTheBuildTimeFolderMove) {
  const PathCase& c = GetParam();
  EXPECT_EQ(TemplatePathRelocation::RelocatedPath(c.stored, c.folder), c.relocated);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RelocatedPathTest,
    ::testing::Values(
        PathCase{"WindowsFolder", kShipped, L"C:\\Apps\\X", L"C:\\Apps\\X\\Templates\\A.zlt"},
        PathCase{"PosixFolderGetsSlashes", kShipped, L"/opt/corvane", L"/opt/corvane/Templates/A.zlt"},
        PathCase{"OtherCaseAndSeparators", L"f:/program files/CORVANE/corvane/B.zlt", L"/opt/corvane",
                 L"/opt/corvane/B.zlt"},
        PathCase{"ThePrefixItself", L"F:\\Program Files\\Corvane\\Corvane", L"/opt/corvane", L"/opt/corvane"},
        // Kept as they are: the user's own files and look-alike folders.
        PathCase{"UsersOwnFile", L"/home/ann/templates/mine.zlt", L"/opt/corvane", std::nullopt},
        PathCase{"ShorterThanThePrefix", L"C:\\A.zlt", L"/opt/corvane", std::nullopt},
        PathCase{"SiblingFolder", L"F:\\Program Files\\Corvane\\CorvaneOld\\A.zlt", L"/opt/corvane",
                 std::nullopt}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST(TemplatePathRelocationTest, InstallFolderLosesOneTrailingSeparator) {
  EXPECT_EQ(TemplatePathRelocation::InstallFolder(L"C:\\Apps\\X\\"), L"C:\\Apps\\X");
  EXPECT_EQ(TemplatePathRelocation::InstallFolder(L"/opt/corvane/"), L"/opt/corvane");
  EXPECT_EQ(TemplatePathRelocation::InstallFolder(L"/opt/corvane"), L"/opt/corvane");
  EXPECT_EQ(TemplatePathRelocation::InstallFolder(L""), L"");
}

class RelocationRunTest : public corvane::test::SchemaDatabaseTest {
protected:
  void SetUp() override {
    SchemaDatabaseTest::SetUp();
    platform::RegistryStore::User().DeleteValue(kSettingsKey, L"FS");
    platform::RegistryStore::User().DeleteValue(kSettingsKey, L"InstallPath");
    TransactionScope scope;
    for (auto [name, path] : {std::pair{L"Shipped", kShipped}, std::pair{L"Own", L"/home/ann/mine.zlt"}}) {
      Invoice::Template stored;
      stored.SetName(name);
      stored.SetFileName(path);
      stored.Save();
    }
    scope.Commit();
  }
};

TEST_F(RelocationRunTest, WithoutTheFlagNothingIsTouchedAndNoTransactionStarts) {
  corvane::test::CallRecorder calls;
  EXPECT_EQ(RelocateTemplatePaths(), TemplatePathRelocation::Outcome::NotRequested);
  EXPECT_TRUE(calls.Calls().empty());
  RegWriteDword(kSettingsKey, L"FS", 0);
  EXPECT_EQ(RelocateTemplatePaths(), TemplatePathRelocation::Outcome::NotRequested);
  EXPECT_TRUE(calls.Calls().empty());
}

TEST_F(RelocationRunTest, MovesTheShippedTemplatesOnceAndClearsTheFlag) {
  RegWriteDword(kSettingsKey, L"FS", 1);
  RegWriteString(kSettingsKey, L"InstallPath", L"/opt/corvane/");
  EXPECT_EQ(RelocateTemplatePaths(), TemplatePathRelocation::Outcome::Relocated);
  EXPECT_EQ(StoredTemplatePaths(),
            (std::vector<std::wstring>{L"/home/ann/mine.zlt", L"/opt/corvane/Templates/A.zlt"}));
  EXPECT_FALSE(IsFsFlagSet());
  uint32_t flag = 7;
  EXPECT_EQ(RegReadDword(kSettingsKey, L"FS", &flag), kRegSuccess);
  EXPECT_EQ(flag, 0u);
  // A second run has nothing to do.
  EXPECT_EQ(RelocateTemplatePaths(), TemplatePathRelocation::Outcome::NotRequested);
}

TEST_F(RelocationRunTest, WithoutAnInstallFolderNothingMovesAndTheFlagStays) {
  RegWriteDword(kSettingsKey, L"FS", 1);
  EXPECT_EQ(RelocateTemplatePaths(), TemplatePathRelocation::Outcome::NoInstallPath);
  RegWriteString(kSettingsKey, L"InstallPath", L"");
  EXPECT_EQ(RelocateTemplatePaths(), TemplatePathRelocation::Outcome::NoInstallPath);
  EXPECT_EQ(StoredTemplatePaths(), (std::vector<std::wstring>{L"/home/ann/mine.zlt", kShipped}));
  EXPECT_TRUE(IsFsFlagSet());
}

TEST_F(RelocationRunTest, AFailureRollsBackAndKeepsTheFlag) {
  RegWriteDword(kSettingsKey, L"FS", 1);
  RegWriteString(kSettingsKey, L"InstallPath", L"/opt/corvane");
  {
    corvane::test::FailingOperation failing(ibase::ibOperation::Commit);
    EXPECT_THROW(RelocateTemplatePaths(), Invoice::DbException);
  }
  EXPECT_EQ(StoredTemplatePaths(), (std::vector<std::wstring>{L"/home/ann/mine.zlt", kShipped}));
  EXPECT_TRUE(IsFsFlagSet());
}

// A database made from the build names the shipped templates in the build
// folder; once that folder is gone, the installed program moves those paths
// to its own templates, and says so. So it is for a database moved to an
// install's templates once that install is removed: the program that opens
// it next, from the build or from another install, takes its own.
class ShippedTemplateMoveTest : public corvane::test::SchemaDatabaseTest {
protected:
  void SetUp() override {
    SchemaDatabaseTest::SetUp();
    for (const auto* folder : {&m_build, &m_installed}) std::filesystem::create_directories(*folder);
    for (const char* name : {"invoice-a4.zlt", "incoming-invoice-a4.zlt"}) Touch(m_installed / name);
  }

  static void Touch(const std::filesystem::path& file) { std::ofstream(file) << "template"; }

  void Store(const std::wstring& name, const std::filesystem::path& path) {
    TransactionScope scope;
    Invoice::Template stored;
    stored.SetName(name);
    stored.SetFileName(platform::WideFromPath(path));
    stored.Save();
    scope.Commit();
  }

  // The folders of a program installed under m_dir/prefix, and of one run
  // from the build.
  ShippedTemplateFolders Installed() const { return {m_build, kUnderPrefix, m_installed}; }
  ShippedTemplateFolders InTheBuild() const { return {m_build, kUnderPrefix, m_build}; }

  static constexpr char kUnderPrefix[] = "share/corvane/templates";
  std::filesystem::path m_build = m_dir / "build" / "templates";
  std::filesystem::path m_installed = m_dir / "prefix" / "share" / "corvane" / "templates";
};

TEST_F(ShippedTemplateMoveTest, PathsIntoTheGoneBuildFolderFollowTheTemplatesToTheInstall) {
  Store(L"Invoice (A4)", m_build / "invoice-a4.zlt");
  Store(L"Incoming invoice (A4)", m_build / "incoming-invoice-a4.zlt");
  Store(L"Own", m_dir / "mine" / "invoice-a4.zlt");  // the user's own file, gone or not
  Store(L"Other", m_build / "other.zlt");            // nothing installed of that name
  Touch(m_build / "incoming-invoice-a4.zlt");        // still there: read from the build

  const std::vector<MovedTemplate> moved = MoveGoneShippedTemplates(Installed());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].name, L"Invoice (A4)");
  EXPECT_EQ(moved[0].from, platform::WideFromPath(m_build / "invoice-a4.zlt"));
  EXPECT_EQ(moved[0].to, platform::WideFromPath(m_installed / "invoice-a4.zlt"));
  // By NAME: "Incoming invoice (A4)", "Invoice (A4)", "Other", "Own".
  EXPECT_EQ(StoredTemplatePaths(),
            (std::vector<std::wstring>{platform::WideFromPath(m_build / "incoming-invoice-a4.zlt"),
                                       platform::WideFromPath(m_installed / "invoice-a4.zlt"),
                                       platform::WideFromPath(m_build / "other.zlt"),
                                       platform::WideFromPath(m_dir / "mine" / "invoice-a4.zlt")}));
  const std::wstring said = MovedTemplatesText(moved);
  for (const std::wstring& part : {std::wstring(L"\"Invoice (A4)\""), moved[0].from, moved[0].to})
    EXPECT_NE(said.find(part), std::wstring::npos) << platform::ToUtf8(part);

  // The build folder gone altogether: the other one follows; a second run
  // has nothing left to move.
  std::filesystem::remove_all(m_build);
  EXPECT_EQ(MoveGoneShippedTemplates(Installed()).size(), 1u);
  EXPECT_EQ(StoredTemplatePaths()[0], platform::WideFromPath(m_installed / "incoming-invoice-a4.zlt"));
  EXPECT_TRUE(MoveGoneShippedTemplates(Installed()).empty());
}

// The install the database was moved to is removed: the program run from
// the build takes the paths back to the build's templates, and an
// installed one to its own; what is no shipped template of a templates
// folder, or still there, stays.
TEST_F(ShippedTemplateMoveTest, PathsIntoAnUninstalledFolderFollowTheTemplatesOfTheProgramThatOpensTheDatabase) {
  for (const char* name : {"invoice-a4.zlt", "incoming-invoice-a4.zlt"}) Touch(m_build / name);
  const std::filesystem::path gone = m_dir / "home" / ".local" / "share" / "corvane" / "templates";
  const std::filesystem::path kept = m_dir / "kept" / "share" / "corvane" / "templates";
  std::filesystem::create_directories(kept);
  Touch(kept / "invoice-a4.zlt");
  const struct {
    std::filesystem::path stored;
    bool moves;
  } cases[] = {
      {gone / "invoice-a4.zlt", true},
      {gone / "incoming-invoice-a4.zlt", true},
      {gone / "mine.zlt", false},                                               // no template of that name
      {kept / "invoice-a4.zlt", false},                                         // still there
      {m_dir / "home" / "share" / "corvane" / "templates-old" / "invoice-a4.zlt", false},  // another folder
      {"share/corvane/templates/invoice-a4.zlt", false},                        // no folder of its own
  };
  for (const auto& [name, own] : {std::pair{"from the build", InTheBuild()}, std::pair{"installed", Installed()}})
    for (const auto& c : cases) {
      const std::optional<std::filesystem::path> expected =
          c.moves ? std::optional(own.own / c.stored.filename()) : std::nullopt;
      EXPECT_EQ(ShippedTemplateInPlaceOf(platform::WideFromPath(c.stored), own), expected) << name << ": " << c.stored;
    }

  Store(L"Invoice (A4)", gone / "invoice-a4.zlt");
  Store(L"Kept", kept / "invoice-a4.zlt");
  const std::vector<MovedTemplate> moved = MoveGoneShippedTemplates(InTheBuild());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].from, platform::WideFromPath(gone / "invoice-a4.zlt"));
  EXPECT_EQ(moved[0].to, platform::WideFromPath(m_build / "invoice-a4.zlt"));
  EXPECT_EQ(StoredTemplatePaths(), (std::vector<std::wstring>{platform::WideFromPath(m_build / "invoice-a4.zlt"),
                                                              platform::WideFromPath(kept / "invoice-a4.zlt")}));
}

// The program run from the build keeps the paths into the build's folder,
// whose file is gone: it has no other templates to offer.
TEST_F(ShippedTemplateMoveTest, AProgramInTheBuildMovesNothingOfItsOwnFolder) {
  Store(L"Invoice (A4)", m_build / "invoice-a4.zlt");
  EXPECT_TRUE(MoveGoneShippedTemplates(InTheBuild()).empty());
  EXPECT_EQ(StoredTemplatePaths(), (std::vector<std::wstring>{platform::WideFromPath(m_build / "invoice-a4.zlt")}));
}

}  // namespace
