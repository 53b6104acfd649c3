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

TEST(DesignerDesktopPrint, AJobIsNamedAfterTheTemplateFile) {
  TestPrintQueue queue;
  ASSERT_TRUE(queue.Started()) << queue.Failure();
  alarm(240);  // no dialog may hold the run up for good
  corvane::test::TempDir dir;
  const std::filesystem::path zlt = dir / "march-stock.zlt";
  TemplateFile file;
  file.AddItem(template_items::LabelItem(L"Thank you for your order", template_items::InchRect{1.0, 1.0, 4.0, 1.4}));
  file.Save(zlt);

  platform::MessageBoxRecorder boxes;
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(zlt.wstring()));
  Pump();
  PrintDialogUse use;
  use.printer = TestPrintQueue::kQueueName;
  AnswerDesktopPrintDialog answer(use);
  Command(app.GetMainFrame(), ID_FILE_PRINT);
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  const auto jobs = queue.WaitForJobs(1, std::chrono::seconds(30));
  ASSERT_TRUE(jobs);
  ASSERT_EQ(jobs->size(), 1u);
  EXPECT_EQ(jobs->front().name, "march-stock.zlt");
  EXPECT_EQ(corvane::test::PdfPageCount(jobs->front().document), 1);
  const std::string text = corvane::test::PdfTextOf(jobs->front().document);
  EXPECT_NE(text.find("Thank you for your order"), std::string::npos) << text;
  EXPECT_TRUE(boxes.Shown().empty());
  CloseAndWait(app);
  alarm(0);
}

// "Pages: 2" on the template's one page: the user is told so and nothing
// reaches the queue; printed again with every page, the queue gets that one
// job only.
TEST(DesignerDesktopPrint, APageRangeThatNamesNoPageIsToldAndSendsNothing) {
  TestPrintQueue queue;
  ASSERT_TRUE(queue.Started()) << queue.Failure();
  alarm(240);  // no dialog may hold the run up for good
  corvane::test::TempDir dir;
  const std::filesystem::path zlt = dir / "one-page.zlt";
  TemplateFile file;
  file.AddItem(template_items::LabelItem(L"Only page", template_items::InchRect{1.0, 1.0, 4.0, 1.4}));
  file.Save(zlt);

  platform::MessageBoxRecorder boxes;
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(zlt.wstring()));
  Pump();
  PrintDialogUse use;
  use.printer = TestPrintQueue::kQueueName;
  {
    PrintDialogUse range = use;
    range.firstPage = 2;
    range.lastPage = 2;
    AnswerDesktopPrintDialog answer(range);
    Command(app.GetMainFrame(), ID_FILE_PRINT);
    ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  }
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"The page range names no page of the template, which has 1 page. Nothing was printed.");
  EXPECT_EQ(boxes.Shown()[0].caption, L"CorvanDesigner");
  EXPECT_EQ(boxes.Shown()[0].style, platform::MB_OK | platform::MB_ICONINFORMATION);
  EXPECT_TRUE(queue.Jobs().empty());

  AnswerDesktopPrintDialog answer(use);
  Command(app.GetMainFrame(), ID_FILE_PRINT);
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  const auto jobs = queue.WaitForJobs(1, std::chrono::seconds(30));
  ASSERT_TRUE(jobs);
  ASSERT_EQ(jobs->size(), 1u);  // the refused range sent nothing
  EXPECT_NE(corvane::test::PdfTextOf(jobs->front().document).find("Only page"), std::string::npos);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  CloseAndWait(app);
  alarm(0);
}

}  // namespace
