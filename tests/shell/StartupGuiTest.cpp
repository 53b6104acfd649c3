// Start-up of the main program: the version check with its questions and
// messages, the upgrade of an older database, and the main window on a new
// database.
#include <gtest/gtest.h>

#include <cwchar>
#include <fstream>
#include <vector>

#include "common/RegistryHelpers.h"
#include "data/Settings.h"
#include "platform/FileDialogs.h"
#include "platform/TextCodec.h"
#include "shell/CQuennetView.h"
#include "shell/FormArguments.h"
#include "shell/ui/BaseTabFrame.h"
#include "tests/shell/ShellFixtures.h"

namespace {

using corvane::test::ShellTest;
using Result = CQuennetApp::StartupResult;

std::wstring StoredVersion() {
  TransactionScope scope;
  Invoice::Settings version(kDatabaseVersionKey, L"0");
  return version.GetValue();
}

// Writes the version text and commits it, so that the next start-up reads it as the database's
// version.
void StoreVersion(const std::wstring& text) {
  TransactionScope scope;
  Invoice::Settings version(kDatabaseVersionKey, L"0");
  version.SetValue(text);
  version.Save();
  scope.Commit();
}

class StartupGuiTest : public ShellTest {};

// A new database starts without any question or message and opens the main window with the tree
// and the start view in its splitter.
TEST_F(StartupGuiTest, NewDatabaseOpensTheMainWindowWithTheNavigationTree) {
  UseNewDatabase();
  ASSERT_EQ(Start(), Result::Started);
  EXPECT_TRUE(m_messages.Shown().empty());

  CMainFrame* frame = MainFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(frame->GetTitle(), L"Corvane");
  EXPECT_EQ(frame->GetFrameName(), L"MainFrameWnd");
  ASSERT_NE(frame->GetSplitter(), nullptr);
  EXPECT_NE(dynamic_cast<CQuennetView*>(frame->GetRightView()), nullptr);
  // The application's one document carries two views at this point.
  EXPECT_EQ(m_app->GetDocument()->GetViews().size(), 2u);

  CLeftView* tree = Tree();
  std::vector<std::wstring> roots;
  std::vector<int32_t> integers;
  wxTreeItemIdValue cookie;
  for (wxTreeItemId node = tree->GetFirstChild(tree->GetRootItem(), cookie); node.IsOk();
       node = tree->GetNextChild(tree->GetRootItem(), cookie)) {
    roots.push_back(tree->GetItemText(node).ToStdWstring());
    integers.push_back(tree->GetNodeInteger(node));
  }
  EXPECT_EQ(roots, (std::vector<std::wstring>{L"Inventory", L"Invoices", L"Clients", L"Price Lists",
                                              L"Finance Info"}));
  // Each root node carries its own negative integer, from -1 for the first down to -5 for the
  // last, in the order shown.
  EXPECT_EQ(integers, (std::vector<int32_t>{-1, -2, -3, -4, -5}));

  // All six templates are there; the forms of later work open nothing yet.
  for (unsigned id : {kMainFrameTemplate, kItemFormTemplate, kItemInputTemplate, kInvoiceFormTemplate,
                      kCompanyFormTemplate, kPriceListFormTemplate})
    EXPECT_NE(m_app->GetDocTemplate(id), nullptr) << id;
  // With no form registered for the invoice template, opening an invoice form gives nullptr;
  // ARegisteredFormOpensWithItsValues registers one to get a frame.
  EXPECT_EQ(m_app->OpenInvoiceForm(0, 0, false), nullptr);
}

// Rows written by another tool with ids above the generator: start-up (and
// the upgrade of an older file) moves the generator past them, so that the
// next object takes the id after the largest.
TEST_F(StartupGuiTest, IdsAboveTheGeneratorAreNeverHandedOutAgain) {
  // Two rounds: the empty version picks a new database, and "1.205" an older file whose upgrade
  // question is answered Yes.
  for (const wchar_t* version : {L"", L"1.205"}) {
    SCOPED_TRACE(platform::ToUtf8(version));
    if (*version == 0) {
      UseNewDatabase();
    } else {
      UseLegacyDatabase(version);
      m_messages.QueueAnswer(platform::IDYES);
    }
    {
      TransactionScope scope;
      // The row takes id 7000 directly, without the generator, before the program starts.
      ExecuteSql(L"INSERT INTO OBJECTS (OBJECT_ID) VALUES (7000)");
      scope.Commit();
    }
    ASSERT_EQ(Start(), Result::Started);
    // The generator was moved to 7000 during start-up, so the next objects get 7001 and then 7002.
    EXPECT_EQ(corvane::test::AddCompany(L"After the import"), 7001);
    EXPECT_EQ(corvane::test::AddCompany(L"And another"), 7002);
    // TearDown is called by hand so the second round starts on a fresh file; gtest calls it again
    // after the test, so it must bear a second call.
    TearDown();
    std::filesystem::remove(m_path);
  }
}

TEST_F(StartupGuiTest, OlderDatabaseIsUpgradedAfterYes) {
  UseLegacyDatabase(L"1.205");
  m_messages.QueueAnswer(platform::IDYES);
  ASSERT_EQ(Start(), Result::Started);

  // The upgrade question comes first and the done message second; the stored version then reads
  // 1.206.
  ASSERT_EQ(m_messages.Shown().size(), 2u);
  EXPECT_EQ(m_messages.Shown()[0].text, kUpgradeQuestion);
  EXPECT_EQ(m_messages.Shown()[0].caption, L"Corvane");
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_YESNO | platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(m_messages.Shown()[1].text, kUpgradeDone);
  EXPECT_EQ(m_messages.Shown()[1].style, platform::MB_ICONINFORMATION);
  EXPECT_EQ(StoredVersion(), L"1.206");
  EXPECT_NE(MainFrame(), nullptr);
}

// The constraint the upgrade replaces is gone from the file (another tool
// dropped it): the upgrade goes on, and its message says so.
TEST_F(StartupGuiTest, TheUpgradeMessageNamesAConstraintToReplaceThatWasNotFound) {
  UseLegacyDatabase(L"1.205");
  {
    TransactionScope scope;
    // The constraint is dropped before start-up, so the upgrade finds nothing to replace.
    ExecuteSql(L"ALTER TABLE INVOICES DROP CONSTRAINT INTEG_71");
    scope.Commit();
  }
  m_messages.QueueAnswer(platform::IDYES);
  ASSERT_EQ(Start(), Result::Started);
  ASSERT_EQ(m_messages.Shown().size(), 2u);
  const std::wstring& done = m_messages.Shown()[1].text;
  // rfind with position 0 matches only at the start: the message begins with kUpgradeDone and a
  // blank line, and the constraint's and table's names follow.
  EXPECT_EQ(done.rfind(std::wstring(kUpgradeDone) + L"\n\n", 0), 0u) << platform::ToUtf8(done);
  EXPECT_NE(done.find(L"INTEG_71"), std::wstring::npos) << platform::ToUtf8(done);
  EXPECT_NE(done.find(L"INVOICES"), std::wstring::npos) << platform::ToUtf8(done);
  EXPECT_EQ(StoredVersion(), L"1.206");
}

TEST_F(StartupGuiTest, AnsweringNoLeavesTheOlderDatabaseAndEnds) {
  UseLegacyDatabase(L"1.205");
  // Only the question is shown; the file keeps its version and no window opens.
  m_messages.QueueAnswer(platform::IDNO);
  EXPECT_EQ(Start(), Result::UpgradeDeclined);
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(StoredVersion(), L"1.205");
  EXPECT_EQ(MainFrame(), nullptr);
}

TEST_F(StartupGuiTest, NewerOrMissingVersionEndsWithTheMessage) {
  UseNewDatabase();
  // Both texts end start-up with DatabaseNewer; messages pile up over the rounds, so only the last
  // one is checked.
  for (const wchar_t* version : {L"1.3", L"0"}) {
    SCOPED_TRACE(testing::Message() << platform::ToUtf8(version));
    StoreVersion(version);
    EXPECT_EQ(Start(), Result::DatabaseNewer);
    ASSERT_FALSE(m_messages.Shown().empty());
    EXPECT_EQ(m_messages.Shown().back().text, kProgramOlder);
    EXPECT_EQ(m_messages.Shown().back().style, platform::MB_ICONERROR);
    EXPECT_EQ(MainFrame(), nullptr);
  }
}

TEST_F(StartupGuiTest, DatabaseThatCannotBeOpenedShowsTheFailureAndEnds) {
  DisconnectDatabase();
  const std::wstring missing = (m_dir / "missing.fdb").wstring();
  RegWriteString(kSettingsKey, L"DatabaseFile", missing);
  // No answer is queued here, and start-up ends with DatabaseFailed.
  EXPECT_EQ(Start(), Result::DatabaseFailed);  // No to choosing another
  ASSERT_EQ(m_messages.Shown().size(), 2u);
  // Why, in words that name the file once, then the offer; declined, why again.
  const std::wstring why = L"The database file " + missing + L" does not exist";
  const std::wstring& offer = m_messages.Shown()[0].text;
  EXPECT_EQ(offer.find(why), 0u) << offer;
  // Searching on from the end of the reason finds the file name no second time: it is named just
  // once.
  EXPECT_EQ(offer.find(missing, why.size()), std::wstring::npos) << offer;
  // The offer ends with the text that asks to choose another file.
  EXPECT_EQ(offer.substr(offer.size() - std::wcslen(kChooseAnotherDatabase)), kChooseAnotherDatabase);
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_YESNO | platform::MB_ICONEXCLAMATION);
  EXPECT_EQ(m_messages.Shown()[1].style, platform::MB_ICONERROR);
  EXPECT_EQ(m_messages.Shown()[1].text.find(why), 0u) << m_messages.Shown()[1].text;
  EXPECT_EQ(MainFrame(), nullptr);
  // The setting is removed so the missing path does not stay behind for the tests that follow.
  platform::RegistryStore::User().DeleteValue(kSettingsKey, L"DatabaseFile");
}

TEST_F(StartupGuiTest, ADatabaseThatCannotBeOpenedCanBeReplacedByAnotherFile) {
  corvane::test::MakeSchemaDatabase(m_path);
  DisconnectDatabase();
  RegWriteString(kSettingsKey, L"DatabaseFile", (m_dir / "missing.fdb").wstring());
  std::vector<platform::OpenFileRequest> asked;
  // The open-file dialog is replaced by a handler that records each request and picks the schema
  // database made above.
  platform::SetOpenFileHandler([&](const platform::OpenFileRequest& request) {
    asked.push_back(request);
    return std::optional<std::wstring>(platform::FromUtf8(m_path));
  });
  m_messages.QueueAnswer(platform::IDYES);
  EXPECT_EQ(Start(), Result::Started);
  // The handler is removed once start-up is done, before anything can fail and leave it in place.
  platform::SetOpenFileHandler(nullptr);
  ASSERT_EQ(asked.size(), 1u);
  // The dialog's filter offers both the .fdb and the .gdb extensions; the chosen file is then
  // stored as the database setting.
  EXPECT_NE(asked[0].filter.find(L"*.fdb"), std::wstring::npos);
  EXPECT_NE(asked[0].filter.find(L"*.gdb"), std::wstring::npos);
  EXPECT_EQ(RegReadString(kSettingsKey, L"DatabaseFile"), platform::FromUtf8(m_path));
  EXPECT_NE(MainFrame(), nullptr);
  platform::RegistryStore::User().DeleteValue(kSettingsKey, L"DatabaseFile");
}

TEST_F(StartupGuiTest, ASettingsFileWithABadLineIsReadAndItsCopyNamedOnce) {
  UseNewDatabase();
  RegWriteDword(kSettingsKey, L"SplitterWidth", 180);
  const std::filesystem::path store = platform::RegistryStore::User().Path();
  // The appended line is in the store's tab-separated form, but its value is no number.
  std::ofstream(store, std::ios::app | std::ios::binary) << "dword\tBroken\tnot a number\n";
  EXPECT_EQ(Start(), Result::Started);
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  const std::wstring& text = m_messages.Shown()[0].text;
  // The one message names the store in quotes and a copy whose name holds ".damaged-".
  EXPECT_NE(text.find(L"\"" + store.wstring() + L"\""), std::wstring::npos) << text;
  EXPECT_NE(text.find(L".damaged-"), std::wstring::npos) << text;
  uint32_t width = 0;
  EXPECT_EQ(RegReadDword(kSettingsKey, L"SplitterWidth", &width), kRegSuccess);
  EXPECT_EQ(width, 180u);  // the good lines are kept
  // A second start-up on the same store shows no new message, so the count stays at one.
  m_app.reset();
  corvane::test::Pump();
  EXPECT_EQ(Start(), Result::Started);
  EXPECT_EQ(m_messages.Shown().size(), 1u);  // said once
}

TEST_F(StartupGuiTest, FailedTemplateRelocationIsShownAndStartUpGoesOn) {
  UseNewDatabase();
  // A set FS flag together with an install path asks start-up to move the template paths.
  RegWriteDword(kSettingsKey, L"FS", 1);
  RegWriteString(kSettingsKey, L"InstallPath", L"/opt/corvane");
  {
    // Every commit fails inside this scope; start-up still ends Started with one error message,
    // and the flag stays set so a later start tries again.
    corvane::test::FailingOperation failing(ibase::ibOperation::Commit);
    // Only the relocation commits during this start-up: the version is current.
    EXPECT_EQ(Start(), Result::Started);
  }
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_ICONERROR);
  EXPECT_TRUE(IsFsFlagSet());
  EXPECT_NE(MainFrame(), nullptr);
}

TEST_F(StartupGuiTest, ARegisteredFormOpensWithItsValues) {
  UseNewDatabase();
  struct Opened {
    FormArguments arguments;
    bool updated = false;
  };
  // Static, since the local classes' members below may use a function's static variable but not
  // its automatic ones.
  static Opened opened;
  class TestFrame : public BaseTabFrame, public FormArgumentsReceiver {
  public:
    TestFrame() { m_frameName = L"TestFormFrame"; }
    void LoadEditedObject() override {}
    void SetFormArguments(const FormArguments& arguments) override { opened.arguments = arguments; }
  };
  class TestView : public wxWindow, public View {
  public:
    explicit TestView(wxWindow* parent) : wxWindow(parent, wxID_ANY) {}
    wxWindow* GetViewWindow() override { return this; }
    void OnInitialUpdate() override { opened.updated = true; }
  };
  // The first function makes and loads the form's frame, giving nullptr if loading fails; the
  // second makes the view inside that frame.
  CQuennetApp::RegisterFormTemplate(
      kInvoiceFormTemplate,
      [](wxWindow* parent) -> BaseFrameWnd* {
        auto* frame = new TestFrame;
        if (!frame->LoadFrame(L"Invoice", wxDEFAULT_FRAME_STYLE, parent)) return nullptr;
        return frame;
      },
      [](BaseFrameWnd* frame) -> View* { return new TestView(frame); });
  ASSERT_EQ(Start(), Result::Started);

  // A company id of 12 and income set to true must reach the frame as FormArguments, and the
  // view's initial update must run.
  BaseFrameWnd* frame = m_app->OpenInvoiceForm(0, 12, true);
  // Unregistered at once, so later tests again find no invoice form.
  CQuennetApp::UnregisterFormTemplate(kInvoiceFormTemplate);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsShown());
  EXPECT_TRUE(opened.updated);
  FormArguments expected;
  expected.companyId = 12;
  expected.income = true;
  EXPECT_EQ(opened.arguments, expected);
  // The form's view sits on the one shared document.
  EXPECT_EQ(frame->GetActiveView()->GetDocument(), m_app->GetDocument());
  // The frame is destroyed and events are pumped so that it is gone before the test ends.
  frame->Destroy();
  corvane::test::Pump();
}

}  // namespace
