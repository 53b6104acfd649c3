// A terminate signal while the desktop's print dialog is open (the plain
// print of an invoice, through the real preview library): the dialog ends
// as its Cancel would, nothing is printed, and the main window then closes
// as File > Exit closes it. The dialog lists the queue of a CUPS scheduler of
// the test's own (tests/support/TestPrintQueue.h).
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "DesktopPrintDialog.h"
#include "GuiEvents.h"
#include "TestPrintQueue.h"
#include "common/RegistryHelpers.h"
#include "data/objects/Template.h"
#include "shell/InvoicesView.h"
#include "shell/TerminateSignals.h"
#include "tests/preview_lib/PreviewLibFixtures.h"
#include "tests/shell/ShellFixtures.h"

namespace {

using corvane::test::AddCompany;
using corvane::test::AddInvoice;
using corvane::test::AnswerDesktopPrintDialog;
using corvane::test::OleDate;
using corvane::test::PrintDialogUse;
using corvane::test::Pump;
using corvane::test::TestPrintQueue;
using Result = CQuennetApp::StartupResult;

class PrintDialogSignalGuiTest : public corvane::test::ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(m_queue.Started()) << m_queue.Failure();
    UseNewDatabase();
    RegWriteString(kSettingsKey, L"InstallPath", platform::FromUtf8(CORVANE_PREVIEW_DIR));
    const std::filesystem::path templatePath = m_dir / "invoice.zlt";
    corvane::test::SaveInvoiceTemplate(templatePath);
    TransactionScope scope;
    Invoice::Template stored;
    stored.SetName(L"Standard");
    stored.SetFileName(templatePath.wstring());
    stored.Save();
    scope.Commit();
    m_invoice = AddInvoice({L"0017/06", OleDate(2006, 3, 2), AddCompany(L"Mountain Bakery"), false, 30, 250.0,
                            stored.GetId()});
    // No dialog may hold the run up for good: the scheduler ends with us.
    alarm(240);
  }
  void TearDown() override {
    RestoreTerminateSignals();
    ShellTest::TearDown();
    alarm(0);
  }

  bool MainWindowOpen() const { return MainFrame() && !MainFrame()->IsBeingDeleted(); }

  TestPrintQueue m_queue;
  int m_invoice = 0;
};

TEST_F(PrintDialogSignalGuiTest, ASignalEndsThePrintDialogAsCancelAndThenClosesTheMainWindow) {
  ASSERT_EQ(Start(), Result::Started);
  ASSERT_TRUE(CloseMainWindowOnTerminateSignals());
  Tree()->SelectItem(Tree()->GetInvoicesNode());
  Pump(2);
  auto* invoices = dynamic_cast<InvoicesView*>(MainFrame()->GetRightView());
  ASSERT_NE(invoices, nullptr);
  ASSERT_TRUE(invoices->SelectObject(m_invoice));

  PrintDialogUse use;
  use.printer = TestPrintQueue::kQueueName;
  use.answer = PrintDialogUse::Answer::None;
  use.beforeAnswer = [] { std::raise(SIGTERM); };
  AnswerDesktopPrintDialog answer(use);
  invoices->Print();  // back once the dialog has ended
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  EXPECT_EQ(answer.Seen().failure, "");
  EXPECT_TRUE(corvane::test::WaitFor([&] { return !MainWindowOpen(); }));
  EXPECT_TRUE(m_messages.Shown().empty());
  EXPECT_TRUE(m_queue.Jobs().empty());
}

}  // namespace
