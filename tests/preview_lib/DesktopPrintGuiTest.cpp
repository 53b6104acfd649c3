// Printing through the desktop's own print dialog into a real CUPS queue:
// a scheduler of the test's own (tests/support/TestPrintQueue.h) whose
// device keeps each job's document and name. The dialog is GTK's, answered
// from its own loop; what reaches the queue is read back with pdftotext and
// pdfinfo.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include <wx/app.h>

#include "DesktopPrintDialog.h"
#include "PreviewLibFixtures.h"
#include "TestEnvironment.h"
#include "TestPrintQueue.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialogs.h"
#include "platform/TextCodec.h"
#include "platform/gdi/PrintDialog.h"
#include "preview/ReportGenerator.h"
#include "preview/ui/CCorvanPreviewApp.h"
#include "preview/ui/InvoiceFrame.h"
#include "preview/ui/InvoiceView.h"
#include "preview/ui/PreviewExports.h"

namespace {

using corvane::test::AnswerDesktopPrintDialog;
using corvane::test::PrintDialogUse;
using corvane::test::TestPrintQueue;
using corvane::test::InchRect;
using corvane::test::LabelItem;

constexpr std::chrono::seconds kJobLimit(30);

void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxYield();
    wxTheApp->ProcessIdle();
  }
}

size_t Count(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

// One scheduler for the whole program (the printing system keeps the first
// server it is given); its queue's own paper is Letter, so that a dialog
// starting on A4 does so for the invoice, not for the queue.
TestPrintQueue* g_queue = nullptr;

class DesktopPrint : public ::testing::Test {
protected:
  static void SetUpTestSuite() { g_queue = new TestPrintQueue("na_letter_8.5x11in"); }
  static void TearDownTestSuite() {
    delete g_queue;
    g_queue = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(g_queue->Started() || g_queue->Start()) << g_queue->Failure();
    // No dialog may hold the run up for good: the scheduler ends with us.
    alarm(240);
    m_jobsBefore = g_queue->Jobs().size();
  }
  void TearDown() override {
    for (InvoiceFrame* frame : std::vector<InvoiceFrame*>(CCorvanPreviewApp::Get().GetDocTemplate()->GetFrames()))
      frame->Destroy();
    Pump();
    alarm(0);
  }

  static PrintDialogUse Use() {
    PrintDialogUse use;
    use.printer = TestPrintQueue::kQueueName;
    return use;
  }

  // The one job that reached the queue since the test began.
  TestPrintQueue::Job NewJob() {
    const auto jobs = g_queue->WaitForJobs(m_jobsBefore + 1, kJobLimit);
    if (!jobs) {
      ADD_FAILURE() << "no job reached the queue";
      return {};
    }
    EXPECT_EQ(jobs->size(), m_jobsBefore + 1) << "more than one job";
    return jobs->back();
  }

  bool NoNewJob() const { return g_queue->Jobs().size() == m_jobsBefore; }

  InvoiceFrame* Show(const std::u16string& title, size_t lines, int32_t rowLimit) {
    corvane::test::SaveInvoiceTemplate(m_template, rowLimit);
    const FieldMap data = corvane::test::InvoiceData(lines);
    const int32_t id = ShowInvoicePreview(title.c_str(), m_template.u16string().c_str(), &data);
    Pump();
    return id ? dynamic_cast<InvoiceFrame*>(wxWindow::FindWindowById(id)) : nullptr;
  }

  corvane::test::TempDir m_dir;
  std::filesystem::path m_template = m_dir / "invoice.zlt";
  platform::MessageBoxRecorder m_boxes;
  size_t m_jobsBefore = 0;
};

TEST_F(DesktopPrint, EveryPageRangeTheDialogOffersPrintsExactlyThosePages) {
  // A report of two page templates, one printed page each.
  corvane::test::SaveTemplate({LabelItem(L"First sheet text", InchRect{1.0, 1.0, 4.0, 1.4})}, m_dir / "one.zlt");
  corvane::test::SaveTemplate({LabelItem(L"Second sheet text", InchRect{1.0, 1.0, 4.0, 1.4})}, m_dir / "two.zlt");
  CReportGenerator report;
  report.SetDocumentName(L"Stock report March");
  ASSERT_TRUE(report.LoadTemplate(m_dir / "one.zlt"));
  ASSERT_TRUE(report.LoadTemplate(m_dir / "two.zlt"));
  ASSERT_EQ(report.GetPageCount(), 2);

  struct Case {
    std::optional<int> first;
    std::optional<int> last;
    int pages;
    bool firstSheet;
    bool secondSheet;
  };
  for (const Case& c : {Case{2, 2, 1, false, true}, Case{1, 1, 1, true, false}, Case{1, 2, 2, true, true},
                        Case{std::nullopt, std::nullopt, 2, true, true}}) {
    SCOPED_TRACE(c.first ? "pages " + std::to_string(*c.first) + "-" + std::to_string(*c.last) : "all pages");
    m_jobsBefore = g_queue->Jobs().size();
    PrintDialogUse use = Use();
    use.firstPage = c.first;
    use.lastPage = c.last;
    AnswerDesktopPrintDialog answer(use);
    EXPECT_EQ(report.PrintWithDialog(), 0);
    ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
    EXPECT_TRUE(m_boxes.Shown().empty());
    const TestPrintQueue::Job job = NewJob();
    EXPECT_EQ(job.name, "Stock report March");
    EXPECT_EQ(corvane::test::PdfPageCount(job.document), c.pages);
    const std::string text = corvane::test::PdfTextOf(job.document);
    EXPECT_EQ(text.find("First sheet text") != std::string::npos, c.firstSheet) << text;
    EXPECT_EQ(text.find("Second sheet text") != std::string::npos, c.secondSheet) << text;
  }
}

TEST_F(DesktopPrint, AnInvoiceReachesTheQueueOnA4UnderItsTitleWithEveryLine) {
  InvoiceFrame* frame = Show(u"Outcome Invoice 0042/24", 3, 5);
  ASSERT_TRUE(frame);
  AnswerDesktopPrintDialog answer(Use());
  frame->GetActiveView()->OnFilePrint();
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  // The dialog starts on the paper the invoice is laid out for, not on the
  // queue's own Letter.
  EXPECT_EQ(answer.Seen().paperName, "iso_a4");
  EXPECT_TRUE(answer.Seen().portrait);
  EXPECT_TRUE(m_boxes.Shown().empty());

  const TestPrintQueue::Job job = NewJob();
  EXPECT_EQ(job.name, "Outcome Invoice 0042/24");
  EXPECT_EQ(corvane::test::PdfPageCount(job.document), 1);
  const corvane::test::PdfPageSize size = corvane::test::PdfFirstPageSize(job.document);
  EXPECT_NEAR(size.width, 595.3, 1.0);
  EXPECT_NEAR(size.height, 841.9, 1.0);
  const std::string text = corvane::test::PdfTextOf(job.document);
  for (const char* expected : {"INVOICE", "0042/24", "Mountain Bakery Ltd", "Rye flour 25kg", "Sunflower seeds",
                               "Baking paper roll", "142.50", "38.40", "20.93", "Total:", "201.83"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing from\n" << text;
}

// "Pages: 2" on a one-page invoice: the user is told so, over the frame, and
// nothing reaches the queue; printed again with every page, the queue gets
// that one job only.
TEST_F(DesktopPrint, APageRangeThatNamesNoPageOfTheInvoiceIsToldAndSendsNothing) {
  InvoiceFrame* frame = Show(u"Outcome Invoice 0046/24", 3, 5);
  ASSERT_TRUE(frame);
  {
    PrintDialogUse use = Use();
    use.firstPage = 2;
    use.lastPage = 2;
    AnswerDesktopPrintDialog answer(use);
    frame->GetActiveView()->OnFilePrint();
    ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  }
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  const platform::ShownMessage& box = m_boxes.Shown()[0];
  EXPECT_EQ(box.text, L"The page range names no page of the invoice, which has 1 page. Nothing was printed.");
  EXPECT_EQ(box.caption, L"Corvane Preview");
  EXPECT_EQ(box.style, platform::MB_OK | platform::MB_ICONINFORMATION);
  EXPECT_EQ(box.owner, frame);

  AnswerDesktopPrintDialog answer(Use());
  frame->GetActiveView()->OnFilePrint();
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  const TestPrintQueue::Job job = NewJob();  // the queue's only new job
  EXPECT_EQ(corvane::test::PdfPageCount(job.document), 1);
  EXPECT_EQ(m_boxes.Shown().size(), 1u);
}

TEST_F(DesktopPrint, LinesTheTemplateCannotHoldAreToldBeforeAnythingIsSent) {
  // 32 lines on a template with room for 24.
  InvoiceFrame* frame = Show(u"Outcome Invoice 0043/24", 32, 24);
  ASSERT_TRUE(frame);
  const std::wstring notice = frame->GetInvoiceView()->GetNotice();
  ASSERT_EQ(notice, L"8 invoice lines are not shown: the template has room for 24 lines only.");

  {
    // Stopping there sends nothing; the dialog never opens.
    AnswerDesktopPrintDialog answer(Use());
    m_boxes.QueueAnswer(platform::IDNO);
    frame->GetActiveView()->OnFilePrint();
    ASSERT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(m_boxes.Shown()[0].text, notice + L"\n\nPrint anyway?");
    EXPECT_EQ(m_boxes.Shown()[0].style & platform::MB_YESNO, platform::MB_YESNO);
    EXPECT_EQ(m_boxes.Shown()[0].owner, frame);
    EXPECT_FALSE(answer.Seen().ready);
  }
  Pump();
  EXPECT_TRUE(NoNewJob());

  // Printing anyway sends what the preview shows.
  AnswerDesktopPrintDialog answer(Use());
  m_boxes.QueueAnswer(platform::IDYES);
  frame->GetActiveView()->OnFilePrint();
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  const std::string text = corvane::test::PdfTextOf(NewJob().document);
  EXPECT_EQ(Count(text, "Rye flour 25kg") + Count(text, "Sunflower seeds") + Count(text, "Baking paper roll"), 24u)
      << text;
}

TEST_F(DesktopPrint, APaperOrOrientationTheInvoiceDoesNotFitScalesTheWholePageOntoIt) {
  // A footer at the foot of the A4 page: below what a landscape A4 or a
  // Letter page holds at full size.
  corvane::test::SaveTemplate(
      {
          LabelItem(L"INVOICE", InchRect{0.8, 0.6, 3.0, 0.9}),
          LabelItem(L"Right margin note", InchRect{6.0, 5.0, 8.1, 5.3}),
          LabelItem(L"Footer bank account", InchRect{0.8, 11.0, 5.0, 11.3}),
      },
      m_template);
  const FieldMap data = corvane::test::InvoiceData(1);
  struct Case {
    const char* paper;
    bool landscape;
    double width;
    double height;
  };
  for (const Case& c : {Case{"iso_a4", true, 841.9, 595.3}, Case{"na_letter", false, 612.0, 792.0}}) {
    SCOPED_TRACE(std::string(c.paper) + (c.landscape ? " landscape" : " portrait"));
    m_jobsBefore = g_queue->Jobs().size();
    const int32_t id = ShowInvoicePreview(u"Outcome Invoice 0044/24", m_template.u16string().c_str(), &data);
    Pump();
    auto* frame = dynamic_cast<InvoiceFrame*>(wxWindow::FindWindowById(id));
    ASSERT_TRUE(frame);
    PrintDialogUse use = Use();
    use.paper = c.paper;
    use.landscape = c.landscape;
    AnswerDesktopPrintDialog answer(use);
    frame->GetActiveView()->OnFilePrint();
    ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
    const TestPrintQueue::Job job = NewJob();
    // The sheet of the paper chosen (a landscape page may reach the queue as
    // a portrait sheet with its content turned).
    const corvane::test::PdfPageSize size = corvane::test::PdfFirstPageSize(job.document);
    EXPECT_NEAR(std::min(size.width, size.height), std::min(c.width, c.height), 1.0);
    EXPECT_NEAR(std::max(size.width, size.height), std::max(c.width, c.height), 1.0);
    const std::string text = corvane::test::PdfTextOf(job.document);
    for (const char* expected : {"INVOICE", "Right margin note", "Footer bank account"})
      EXPECT_NE(text.find(expected), std::string::npos) << expected << " cut off:\n" << text;
    frame->Destroy();
    Pump();
  }
}

TEST_F(DesktopPrint, AProgramThatMustEndEndsTheDialogAsCancel) {
  platform::WatchModalDialogs();  // as the program does at start-up
  CReportGenerator report;
  report.SetDocumentName(L"Never printed");
  corvane::test::SaveTemplate({LabelItem(L"Some text", InchRect{1.0, 1.0, 4.0, 1.4})}, m_dir / "one.zlt");
  ASSERT_TRUE(report.LoadTemplate(m_dir / "one.zlt"));
  PrintDialogUse use = Use();
  use.answer = PrintDialogUse::Answer::None;
  bool ended = false;
  use.beforeAnswer = [&] { ended = platform::CancelInnermostModalDialog(); };
  AnswerDesktopPrintDialog answer(use);
  EXPECT_EQ(report.PrintWithDialog(), 0);
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  EXPECT_TRUE(ended) << "the print dialog was not among the open dialogs";
  EXPECT_EQ(answer.Seen().failure, "");
  EXPECT_FALSE(platform::CancelInnermostModalDialog()) << "the dialog stayed among the open dialogs";
  EXPECT_TRUE(m_boxes.Shown().empty());
  Pump();
  EXPECT_TRUE(NoNewJob());
}

// Last: the queue goes away and comes back.
TEST_F(DesktopPrint, AQueueGoneAtPrintIsToldInWordsOverTheFramePrintedFrom) {
  InvoiceFrame* frame = Show(u"Outcome Invoice 0045/24", 3, 5);
  ASSERT_TRUE(frame);
  PrintDialogUse use = Use();
  use.beforeAnswer = [] { g_queue->Stop(); };
  AnswerDesktopPrintDialog answer(use);
  frame->GetActiveView()->OnFilePrint();
  ASSERT_TRUE(answer.Seen().ready) << answer.Seen().failure;
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  const platform::ShownMessage& box = m_boxes.Shown()[0];
  EXPECT_EQ(box.owner, frame);
  EXPECT_EQ(box.style & platform::MB_ICONERROR, platform::MB_ICONERROR);
  EXPECT_EQ(box.text.rfind(L"The invoice could not be printed.\nThe printer could not be reached.", 0), 0u)
      << platform::ToUtf8(box.text);
  EXPECT_NE(box.text.find(L"CUPS"), std::wstring::npos);
  EXPECT_TRUE(g_queue->Start()) << g_queue->Failure();
  EXPECT_TRUE(NoNewJob());
}

}  // namespace
