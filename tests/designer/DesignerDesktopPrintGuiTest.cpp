// The designer's File > Print through the desktop's own print dialog into a
// CUPS queue of the test's own (tests/support/TestPrintQueue.h): the job is
// named after the template file and carries its page.
#include <gtest/gtest.h>

#include <unistd.h>

#include "DesignerTestSupport.h"
#include "DesktopPrintDialog.h"
#include "TestEnvironment.h"
#include "TestPrintQueue.h"
#include "common/TemplateFile.h"
#include "common/TemplateItemBuilders.h"
#include "designer/CMainFrame.h"
#include "designer/CPlandelApp.h"
#include "designer/DesignerCommands.h"
#include "platform/MessageBox.h"

namespace {

using namespace designer;
using namespace designer::test;

using corvane::test::AnswerDesktopPrintDialog;
using corvane::test::PrintDialogUse;
using corvane::test::TestPrintQueue;

// A queue of the test's own and the designer started on a one-label
// template of the given name.
class DesignerDesktopPrint : public ::testing::Test {
protected:
  void Open(const std::wstring& fileName, const std::wstring& label) {
    ASSERT_TRUE(m_queue.Started()) << m_queue.Failure();
    alarm(240);  // no dialog may hold the run up for good
    const std::filesystem::path zlt = m_dir / std::filesystem::path(fileName);
    TemplateFile file;
    file.AddItem(template_items::LabelItem(label, template_items::InchRect{1.0, 1.0, 4.0, 1.4}));
    file.Save(zlt);
    ASSERT_TRUE(m_app.InitInstance(zlt.wstring()));
    Pump();
    m_use.printer = TestPrintQueue::kQueueName;
  }
  void TearDown() override {
    if (m_app.GetMainFrame()) CloseAndWait(m_app);
    alarm(0);
  }
  // Prints through the dialog, answered as `use` says.
  void Print(const PrintDialogUse& use) {
    AnswerDesktopPrintDialog answer(use);
    Command(m_app.GetMainFrame(), ID_FILE_PRINT);
    ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  }

  TestPrintQueue m_queue;
  corvane::test::TempDir m_dir;
  platform::MessageBoxRecorder m_boxes;
  CPlandelApp m_app;
  PrintDialogUse m_use;
};

TEST_F(DesignerDesktopPrint, AJobIsNamedAfterTheTemplateFile) {
  ASSERT_NO_FATAL_FAILURE(Open(L"march-stock.zlt", L"Thank you for your order"));
  ASSERT_NO_FATAL_FAILURE(Print(m_use));
  const auto jobs = m_queue.WaitForJobs(1, std::chrono::seconds(30));
  ASSERT_TRUE(jobs);
  ASSERT_EQ(jobs->size(), 1u);
  EXPECT_EQ(jobs->front().name, "march-stock.zlt");
  EXPECT_EQ(corvane::test::PdfPageCount(jobs->front().document), 1);
  const std::string text = corvane::test::PdfTextOf(jobs->front().document);
  EXPECT_NE(text.find("Thank you for your order"), std::string::npos) << text;
  EXPECT_TRUE(m_boxes.Shown().empty());
}

// "Pages: 2" on the template's one page: the user is told so and nothing
// reaches the queue; printed again with every page, the queue gets that one
// job only.
TEST_F(DesignerDesktopPrint, APageRangeThatNamesNoPageIsToldAndSendsNothing) {
  ASSERT_NO_FATAL_FAILURE(Open(L"one-page.zlt", L"Only page"));
  PrintDialogUse range = m_use;
  range.firstPage = 2;
  range.lastPage = 2;
  ASSERT_NO_FATAL_FAILURE(Print(range));
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text,
            L"The page range names no page of the template, which has 1 page. Nothing was printed.");
  EXPECT_EQ(m_boxes.Shown()[0].caption, L"CorvanDesigner");
  EXPECT_EQ(m_boxes.Shown()[0].style, platform::MB_OK | platform::MB_ICONINFORMATION);
  EXPECT_TRUE(m_queue.Jobs().empty());

  ASSERT_NO_FATAL_FAILURE(Print(m_use));
  const auto jobs = m_queue.WaitForJobs(1, std::chrono::seconds(30));
  ASSERT_TRUE(jobs);
  ASSERT_EQ(jobs->size(), 1u);  // the refused range sent nothing
  EXPECT_NE(corvane::test::PdfTextOf(jobs->front().document).find("Only page"), std::string::npos);
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
}

}  // namespace
