// The main program's manager of the preview library, against the real
// libCorvanPreview.so of this build (CORVANE_PREVIEW_DIR) and against
// folders where it is not.
#include "shell/PreviewManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Locales.h"
#include "TestEnvironment.h"
#include "common/RegistryHelpers.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"
#include "tests/preview_lib/PreviewLibFixtures.h"

namespace {

// Writes the folder under the manager's own settings key and value name, the same place SetUp
// deletes from, so a test has an install folder only when it calls this.
void SetInstallPath(const std::wstring& folder) {
  RegWriteString(PreviewManager::kSettingsKey, PreviewManager::kInstallPathValue, folder);
}

// Before each test the install-folder value is removed from the user's store and a fresh invoice
// template is saved in the test's temporary folder. Message boxes go to the recorder, where the
// tests count and read them. TearDown deletes the manager that GetPreviewManager hands out after
// every test.
class PreviewManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::RegistryStore::User().DeleteValue(PreviewManager::kSettingsKey,
                                                PreviewManager::kInstallPathValue);
    corvane::test::SaveInvoiceTemplate(m_template);
  }
  void TearDown() override { DeletePreviewManager(); }

  corvane::test::TempDir m_dir;
  // m_template is declared after m_dir, so it is initialized after it; the path is built from the
  // temporary folder, and this member order is what has the folder ready first.
  std::filesystem::path m_template = m_dir / "invoice.zlt";
  platform::MessageBoxRecorder m_boxes;
};

// DllPathFor joins the folder and the library file name with a single slash, whether or not the
// folder already ends in one, so "/" gives "/libCorvanPreview.so". A non-ASCII folder comes back
// as its UTF-8 bytes. No folder and an empty folder both give the bare file name.
TEST(PreviewManagerPath, IsTheInstallFolderAndTheLibraryFileName) {
  struct Case {
    std::optional<std::wstring> installPath;
    std::string path;
  };
  const Case cases[] = {
      {L"/opt/corvane", "/opt/corvane/libCorvanPreview.so"},
      {L"/opt/corvane/", "/opt/corvane/libCorvanPreview.so"},
      {L"/", "/libCorvanPreview.so"},
      {L"/home/ana/Програми",
       "/home/ana/\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB3\xD1\x80\xD0\xB0\xD0\xBC\xD0\xB8/libCorvanPreview.so"},
      {std::nullopt, "libCorvanPreview.so"},  // found through the library search path
      {L"", "libCorvanPreview.so"},           // an empty folder counts as none
  };
  for (const Case& test : cases) {
    EXPECT_EQ(PreviewManager::DllPathFor(test.installPath), test.path);
  }
}

// With nothing stored the bare name comes back. After SetInstallPath, a later GetDllPath call
// reports the joined path, with no reset of the manager in between.
TEST_F(PreviewManagerTest, ReadsTheInstallFolderFromTheSettings) {
  EXPECT_EQ(GetPreviewManager().GetDllPath(), "libCorvanPreview.so");
  SetInstallPath(L"/usr/lib/corvane");
  EXPECT_EQ(GetPreviewManager().GetDllPath(), "/usr/lib/corvane/libCorvanPreview.so");
}

// The folder does not exist. Print and preview each return false and each shows its own box naming
// the full path it tried, so two commands give two boxes rather than one remembered failure.
TEST_F(PreviewManagerTest, AMissingLibraryIsReportedOnEveryCommandAndTheProgramGoesOn) {
  const std::filesystem::path folder = m_dir / "not-installed";
  SetInstallPath(folder.wstring());
  const FieldMap data = corvane::test::InvoiceData();
  EXPECT_FALSE(CallPrintInvoice(L"Invoice", m_template.wstring(), data));
  EXPECT_FALSE(CallShowInvoicePreview(L"Invoice", m_template.wstring(), data));
  ASSERT_EQ(m_boxes.Shown().size(), 2u) << "each command that cannot run says why";
  for (const platform::ShownMessage& shown : m_boxes.Shown()) {
    EXPECT_EQ(shown.text, L"Required file " + folder.wstring() + L"/libCorvanPreview.so was not found!");
    EXPECT_EQ(shown.caption, L"");
    EXPECT_EQ(shown.style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  }
  // After the failed loads the manager stays unloaded but keeps a non-empty load error.
  EXPECT_FALSE(GetPreviewManager().IsLoaded());
  EXPECT_FALSE(GetPreviewManager().GetLoadError().empty());

  // The message loop and idle time never load the library nor report it.
  EXPECT_EQ(CallPreviewPreTranslateMsg(nullptr), 0);
  // The box count stays at 2, so neither the message hook nor the idle hook tried the load again
  // or reported it.
  CallPreviewProcessDllIdle();
  EXPECT_EQ(m_boxes.Shown().size(), 2u);
}

// A file with the library's name that is not a shared object gets the same not-found message as a
// missing one. The folder is given with a trailing slash, and the message shows no doubled slash.
TEST_F(PreviewManagerTest, AFileThatIsNoLibraryCountsAsMissing) {
  std::filesystem::create_directories(m_dir / "broken");
  std::ofstream(m_dir / "broken" / "libCorvanPreview.so") << "not a shared object";
  SetInstallPath((m_dir / "broken").wstring() + L"/");
  EXPECT_FALSE(CallPrintInvoice(L"Invoice", m_template.wstring(), corvane::test::InvoiceData()));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text,
            L"Required file " + (m_dir / "broken").wstring() + L"/libCorvanPreview.so was not found!");
}

// With no install folder stored, the message names only the bare file name.
TEST_F(PreviewManagerTest, WithoutAnInstallFolderTheBareNameIsTried) {
  EXPECT_FALSE(CallPrintInvoice(L"Invoice", m_template.wstring(), corvane::test::InvoiceData()));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Required file libCorvanPreview.so was not found!");
}

// Prints through the library of this build into a PDF captured by PrintToFile. The PDF's text is
// then searched for the invoice's fields and amounts, and its document info for the title passed
// as the first argument.
TEST_F(PreviewManagerTest, PrintsThroughTheRealLibraryIntoAPdf) {
  // The library reads the user's locale from the environment as it loads:
  // amounts as C.UTF-8 writes them ("142.50").
  const corvane::test::ScopedLocaleEnvironment locale("C.UTF-8");
  // CORVANE_PREVIEW_DIR is a narrow UTF-8 string, converted to the wide text the settings hold.
  SetInstallPath(platform::FromUtf8(CORVANE_PREVIEW_DIR));
  const std::filesystem::path pdf = m_dir / "invoice.pdf";
  corvane::test::PrintToFile destination(pdf);
  {
    // The field data lives only inside this block, so it is gone before the PDF is read.
    const FieldMap data = corvane::test::InvoiceData();
    EXPECT_TRUE(CallPrintInvoice(L"Outcome Invoice 0042/24", m_template.wstring(), data));
  }
  // A streamed failure message is built only when the check fails, so at(0) is reached only when
  // at least one box was shown.
  EXPECT_TRUE(m_boxes.Shown().empty()) << platform::ToUtf8(m_boxes.Shown().at(0).text);
  const std::string text = corvane::test::PdfText(pdf);
  // The amounts are written with a point, as the C.UTF-8 locale set above writes them.
  for (const char* expected :
       {"INVOICE", "0042/24", "Mountain Bakery Ltd", "Rye flour 25kg", "Sunflower seeds", "Baking paper roll",
        "12", "142.50", "38.40", "20.93", "201.83"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing in:\n" << text;
  }
  EXPECT_NE(corvane::test::PdfInfo(pdf).find("Outcome Invoice 0042/24"), std::string::npos);

  // Loaded once; the entry points are bound by ordinal through the table.
  PreviewManager& manager = GetPreviewManager();
  // The handle is kept across a second print and compared afterwards: the second command reuses
  // the loaded module instead of loading it again.
  void* module = manager.GetModule();
  ASSERT_TRUE(module);
  EXPECT_TRUE(CallPrintInvoice(L"Again", m_template.wstring(), corvane::test::InvoiceData()));
  EXPECT_EQ(manager.GetModule(), module);
  // Ordinals 1 to 4 resolve and 5 does not. Ordinal 4 gives the same address as the name
  // PrintInvoice, and a name the library does not export gives null.
  for (int32_t ordinal = 1; ordinal <= 4; ++ordinal) EXPECT_TRUE(manager.GetProcAddress(ordinal)) << ordinal;
  EXPECT_FALSE(manager.GetProcAddress(5));
  EXPECT_EQ(reinterpret_cast<void*>(manager.GetProcAddress(4)), manager.GetProcAddress("PrintInvoice"));
  EXPECT_FALSE(manager.GetProcAddress("ReleaseAll_COMObjects"));
  EXPECT_EQ(CallPreviewPreTranslateMsg(nullptr), 0);
  CallPreviewProcessDllIdle();

  // Release unloads the module, after which IsLoaded is false.
  manager.Release();
  EXPECT_FALSE(manager.IsLoaded());
}

// Loads directly, without a command. The four entry points and the ordinal table resolve by name,
// while two mangled symbols from inside the library resolve to nothing.
TEST_F(PreviewManagerTest, TheLibraryExportsItsEntryPointsAndNothingOfItsInsides) {
  SetInstallPath(platform::FromUtf8(CORVANE_PREVIEW_DIR));
  PreviewManager& manager = GetPreviewManager();
  ASSERT_TRUE(manager.Load());
  for (const char* name : {"Preview_PreTranslateMsg", "Preview_ProcessDllIdle", "ShowInvoicePreview",
                           "PrintInvoice", "CorvanPreview_Ordinals"}) {
    EXPECT_TRUE(manager.GetProcAddress(name)) << name;
  }
  // The engine and the platform layer linked into it stay private.
  for (const char* name : {"_ZN16CReportGenerator12LoadTemplateERKNSt10filesystem7__cxx114pathE",
                           "_ZN8platform14ShowMessageBoxERKNSt7__cxx1112basic_stringIwSt11char_"
                           "traitsIwESaIwEEES7_jP8wxWindow"}) {
    EXPECT_FALSE(manager.GetProcAddress(name)) << name;
  }
}

}  // namespace
