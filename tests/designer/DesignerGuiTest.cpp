// The designer under Xvfb: start-up with and without a file, save and
// reopen, the close question, the placement kept between runs, the rulers
// following the canvas's messages, "Page Setup ..." and printing to PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/print.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "DesignerTestSupport.h"
#include "GuiEvents.h"
#include "NamedPipe.h"
#include "TestEnvironment.h"
#include "common/TemplateFile.h"
#include "common/WindowPlacement.h"
#include "common/ui/CBaseEdit.h"
#include "designer/CMainFrame.h"
#include "designer/COptionsDlg.h"
#include "designer/CPlandelApp.h"
#include "designer/CPlandelView.h"
#include "designer/DesignerCommands.h"
#include "designer/DesignerDocument.h"
#include "designer/DesignerMessages.h"
#include "designer/DesignerPrinting.h"
#include "designer/bars/CDiagramPropertyBar.h"
#include "designer/bars/CDrawBar.h"
#include "designer/bars/CRuler.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"
#include "platform/WindowMessages.h"
#include "template/CReportEntityBox.h"
#include "template/CReportEntityLabel.h"
#include "template/CReportInvoiceField.h"
#include "template/ui/CReportEditor.h"
#include "tests/preview/PreviewFixtures.h"

using namespace designer;
using corvane::test::TempDir;
using designer::test::CloseAndWait;
using designer::test::Pump;
using designer::test::Command;
using designer::test::ReadBytes;

namespace {

// Sets the entity's rectangle in pixels and hands it to the document's container. The raw pointer
// is taken before the move, because after `std::move` the `entity` pointer no longer owns
// anything. Entities are appended in call order, so the first Place gets index 0, the next index
// 1, and so on.
template <typename Entity>
Entity* Place(CPlandelApp& app, int32_t left, int32_t top, int32_t right, int32_t bottom,
              std::unique_ptr<Entity> entity) {
  entity->SetRectPixels(left, top, right, bottom);
  Entity* placed = entity.get();
  app.GetDocument()->GetDoc().AddObject(std::move(entity));
  return placed;
}

// Asks the frame's update-UI handlers about a command, the same way a menu would. If no handler
// called Enable, GetSetEnabled() is false and the command counts as enabled, which is how
// wxWidgets leaves an item nobody touched.
bool Enabled(CMainFrame* frame, int id) {
  wxUpdateUIEvent event(id);
  event.SetEventObject(frame);
  frame->GetEventHandler()->ProcessEvent(event);
  return event.GetSetEnabled() ? event.GetEnabled() : true;
}

// "Page Setup ..." confirmed with a paper width and height typed in.
void ApplyPageSetup(CPlandelApp& app, const wchar_t* width, const wchar_t* height) {
  // The dialog is built over the view as its page-setup target and is never shown modally. The
  // texts are set with ChangeValue, which sends no change event, and then OnOK is called directly.
  // The return code tells whether the values were taken.
  COptionsDlg dialog(*app.GetView(), app.GetMainFrame());
  auto* page = dynamic_cast<COptionsPage1*>(dialog.GetCreatedPage(COptionsPage1::IDD));
  ASSERT_TRUE(page);
  page->GetWidthEdit()->ChangeValue(width);
  page->GetHeightEdit()->ChangeValue(height);
  dialog.OnOK();
  EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
}

// Every test gets a recorder for the message boxes shown during it, read through Shown() and
// answered from QueueAnswer. Every test also gets a fresh temporary folder.
class DesignerGuiTest : public ::testing::Test {
protected:
  platform::MessageBoxRecorder m_boxes;
  TempDir m_dir;
};

// Started with an empty file name, the designer makes an untitled template.
TEST_F(DesignerGuiTest, StartsWithANewTemplateFramedByRulers) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  CMainFrame* frame = app.GetMainFrame();
  ASSERT_TRUE(frame);
  Pump();
  EXPECT_TRUE(frame->IsShown());
  EXPECT_EQ(frame->GetTitle(), L"Untitled - Corvan Designer");
  EXPECT_EQ(frame->GetFrameName(), L"DesignerFrameWnd");
  ASSERT_TRUE(frame->GetToolBoxBar());
  EXPECT_EQ(frame->GetToolBoxBar()->GetId(), kToolboxBarId);
  EXPECT_EQ(frame->GetPropertyBar()->GetId(), kPropertyBarId);

  CPlandelView* view = app.GetView();
  ASSERT_TRUE(view);
  EXPECT_EQ(frame->GetActiveView(), view);
  const wxSize client = view->GetClientSize();
  // There is a 24-pixel corner box, with the rulers along the top and left. The canvas takes the
  // rest: a client of 800 x 600 gives a canvas of 776 x 576 at (24, 24).
  EXPECT_EQ(view->GetCornerBox()->GetRect(), wxRect(0, 0, 24, 24));
  EXPECT_EQ(view->GetHorzRuler()->GetRect(), wxRect(24, 0, client.x, 24));
  EXPECT_EQ(view->GetVertRuler()->GetRect(), wxRect(0, 24, 24, client.y));
  EXPECT_EQ(view->GetCanvas()->GetRect(), wxRect(24, 24, client.x - 24, client.y - 24));
  // A measurement of 0 is the pixel unit, and it is what a profile without stored settings gives.
  EXPECT_EQ(view->GetHorzRuler()->GetMeasurement(), 0) << "an empty profile counts pixels";
  EXPECT_GT(view->GetPaperSize().x, 0);
  // The default paper is portrait, taller than it is wide.
  EXPECT_GT(view->GetPaperSize().y, view->GetPaperSize().x);
  // The key indicators have room for their texts.
  wxStatusBar* status = frame->GetStatusBar();
  ASSERT_TRUE(status);
  // Pane 0 is skipped. Each pane from 1 on must be more than 8 pixels wider than its own text.
  for (int pane = 1; pane < status->GetFieldsCount(); ++pane) {
    wxRect field;
    ASSERT_TRUE(status->GetFieldRect(pane, field));
    EXPECT_GT(field.width, status->GetTextExtent(status->GetStatusText(pane)).x + 8)
        << platform::ToUtf8(status->GetStatusText(pane).ToStdWstring());
  }

  // The canvas's messages move the rulers.
  platform::SendMessage(view, WM_REPORT_EDITOR_ZOOM, 150);
  // The zoom message carries a percentage: 150 becomes 1.5 on both rulers.
  EXPECT_DOUBLE_EQ(view->GetHorzRuler()->GetZoom(), 1.5);
  EXPECT_DOUBLE_EQ(view->GetVertRuler()->GetZoom(), 1.5);
  wxPoint mouse(40, 70);
  // The point is passed by address in the WPARAM. It must live until the send returns, and a local
  // does.
  platform::SendMessage(view, WM_REPORT_EDITOR_MOUSE, reinterpret_cast<platform::WPARAM>(&mouse));
  EXPECT_EQ(view->GetHorzRuler()->GetMouseMark(), 40);
  EXPECT_EQ(view->GetVertRuler()->GetMouseMark(), 70);
  platform::SendMessage(view, WM_REPORT_EDITOR_HSCROLL, 30);
  EXPECT_EQ(view->GetHorzRuler()->GetScrollPos(), 30);
  // A horizontal scroll clears only the horizontal ruler's mark (-1 means no mark). The vertical
  // mark stays at 70.
  EXPECT_EQ(view->GetHorzRuler()->GetMouseMark(), -1) << "scrolling removes the mark";
  EXPECT_EQ(view->GetVertRuler()->GetMouseMark(), 70);
  // A WPARAM of 0 means the mouse left, which clears the remaining mark.
  platform::SendMessage(view, WM_REPORT_EDITOR_MOUSE, 0);
  EXPECT_EQ(view->GetVertRuler()->GetMouseMark(), -1);
  // The return value is -1 whether or not drawing is armed; tool code 1 later returns -1 too.
  // Arming is therefore checked through GetDrawingObject(), not through this value.
  EXPECT_EQ(platform::SendMessage(view, WM_CORVANE_START_DRAWING, 0), -1) << "tool code 0 starts nothing";

  // Zoom commands through the frame reach the view and keep within the limits.
  Command(frame, ID_ZOOM_400);
  // Zooming in from 400% leaves the zoom at 4.0, the upper limit.
  Command(frame, ID_ZOOM_IN);
  EXPECT_DOUBLE_EQ(view->GetZoom(), 4.0);
  Command(frame, ID_GRID);
  EXPECT_TRUE(view->GetSettings().grid);
  CloseAndWait(app);
  EXPECT_TRUE(m_boxes.Shown().empty());
  // Read back from the stored settings after the close, which shows the zoom and grid were written
  // while closing.
  EXPECT_EQ(DesignerSettings::Load(96).zoomLevel, 400u) << "the settings are kept on closing";
  EXPECT_TRUE(DesignerSettings::Load(96).grid);
}

TEST_F(DesignerGuiTest, OpensTheFileOfTheCommandLineSavesAndReopensIt) {
  const std::filesystem::path original = m_dir / "invoice.zlt";
  // An empty template file serves as the file named on the command line.
  TemplateFile().Save(original);
  {
    CPlandelApp app;
    ASSERT_TRUE(app.InitInstance(original.wstring()));
    Pump();
    EXPECT_EQ(app.GetMainFrame()->GetTitle(), L"invoice.zlt - Corvan Designer");
    // The opened file becomes the first entry of the recent list.
    EXPECT_EQ(app.GetFiles()->RecentFiles().front(), original.wstring());

    const std::filesystem::path copy = m_dir / "copy.zlt";
    // The file dialog is replaced by a handler that checks it was asked for a save and answers
    // with the copy's path. Resetting it right after the command keeps the handler from answering
    // later dialogs.
    platform::SetOpenFileHandler([&](const platform::OpenFileRequest& request) -> std::optional<std::wstring> {
      EXPECT_TRUE(request.save);
      return copy.wstring();
    });
    Command(app.GetMainFrame(), ID_FILE_SAVE_AS);
    platform::SetOpenFileHandler({});
    EXPECT_EQ(app.GetMainFrame()->GetTitle(), L"copy.zlt - Corvan Designer");
    // Saving an unchanged template under a new name writes exactly the bytes that were read.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(original));
    EXPECT_EQ(ReadBytes(copy).size(), 110u);
    // Newest first: the copy, then the file that was opened before it.
    EXPECT_EQ(app.GetFiles()->RecentFiles(), (std::vector<std::wstring>{copy.wstring(), original.wstring()}));
    CloseAndWait(app);
  }
  // A damaged file: the reason is shown and the designer goes on with an empty template.
  const std::filesystem::path broken = m_dir / "broken.zlt";
  // The temporary stream is flushed and closed at the end of this statement, so the file is
  // complete before InitInstance reads it.
  std::ofstream(broken, std::ios::binary) << "not a template";
  CPlandelApp app;
  // A file that fails to load does not fail the start-up. It shows a box and leaves an empty
  // untitled template.
  ASSERT_TRUE(app.InitInstance(broken.wstring()));
  Pump();
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_NE(m_boxes.Shown()[0].text.find(L"Invalid file structure"), std::wstring::npos) << m_boxes.Shown()[0].text;
  EXPECT_EQ(app.GetMainFrame()->GetTitle(), L"Untitled - Corvan Designer");
  EXPECT_EQ(app.GetDocument()->GetDoc().GetContainer().GetSize(), 0);
  // The recent list offers the files that opened.
  EXPECT_TRUE(app.GetFiles()->OpenRecent(0));
  EXPECT_EQ(app.GetMainFrame()->GetTitle(), L"copy.zlt - Corvan Designer");
  CloseAndWait(app);
}

TEST_F(DesignerGuiTest, ClosingWithUnsavedChangesAsksFirst) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  // A paper change marks the template modified, so closing asks first.
  app.GetView()->SetPaperSize(500, 600);  // as "Page Setup ..." does
  // The weak reference turns null when the frame is destroyed. That lets each step check whether
  // Close really destroyed the frame without touching a dangling pointer.
  wxWeakRef<CMainFrame> frame(app.GetMainFrame());

  // The answer is queued before Close, because the question comes during the close.
  m_boxes.QueueAnswer(platform::IDCANCEL);
  frame->Close();
  Pump();
  ASSERT_TRUE(frame) << "Cancel keeps the designer open";
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"Save changes to Untitled?");
  // Masking with 0xF keeps only the low four bits, the button set, so icon flags in the style do
  // not change the comparison.
  EXPECT_EQ(m_boxes.Shown()[0].style & 0xF, platform::MB_YESNOCANCEL);

  // Yes with the save dialog cancelled: nothing saved, still open.
  platform::SetOpenFileHandler([](const platform::OpenFileRequest&) { return std::optional<std::wstring>(); });
  // Yes leads on to the save dialog. The handler above cancels that dialog by returning an empty
  // optional, so nothing is saved and the close stops.
  m_boxes.QueueAnswer(platform::IDYES);
  frame->Close();
  Pump();
  platform::SetOpenFileHandler({});
  ASSERT_TRUE(frame);

  // No drops the changes, and the frame is destroyed during the Pump.
  m_boxes.QueueAnswer(platform::IDNO);
  frame->Close();
  Pump();
  EXPECT_FALSE(frame);
}

TEST_F(DesignerGuiTest, OpensWhereItWasClosed) {
  wxRect closedAt;
  {
    CPlandelApp app;
    ASSERT_TRUE(app.InitInstance(L""));
    // Position 140,90 and size 700 x 520. The rectangle is read back after the Pump, once it has
    // been applied.
    app.GetMainFrame()->SetSize(140, 90, 700, 520);
    // This toggle hides the tool box, which is visible at start-up.
    Command(app.GetMainFrame(), ID_VIEW_TOOLBOX);  // the tool box hidden
    Command(app.GetMainFrame(), ID_ZOOM_200);
    Pump();
    closedAt = app.GetMainFrame()->GetRect();
    EXPECT_FALSE(app.GetMainFrame()->GetToolBoxBar()->IsShown());
    CloseAndWait(app);
  }
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  // The next run restores the same rectangle, the hidden tool box, the still-visible property bar
  // and the 200% zoom.
  EXPECT_EQ(app.GetMainFrame()->GetRect(), closedAt);
  EXPECT_FALSE(app.GetMainFrame()->GetToolBoxBar()->IsShown());
  EXPECT_TRUE(app.GetMainFrame()->GetPropertyBar()->IsShown());
  EXPECT_DOUBLE_EQ(app.GetView()->GetZoom(), 2.0) << "the zoom of the last run";
  EXPECT_DOUBLE_EQ(app.GetView()->GetHorzRuler()->GetZoom(), 2.0);
  // Toggled back on before closing, so the state saved by this close has the tool box shown.
  Command(app.GetMainFrame(), ID_VIEW_TOOLBOX);
  CloseAndWait(app);
}

TEST_F(DesignerGuiTest, PrintsThePaperToAPdfWithoutADialog) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  CPlandelView* view = app.GetView();
  // The paper is given in view pixels at the view's own pixels per inch. 17/2 makes 8.5 inches, so
  // at 96 ppi the paper is 816 x 1056, which is 612 x 792 PDF points at 72 per inch.
  const int ppi = view->GetPaperPixelsPerInch();
  view->SetPaperSize(ppi * 17 / 2, ppi * 11);  // letter
  const std::filesystem::path pdf = m_dir / "template.pdf";
  // The variable sends the print straight to this path with no dialog. It is unset right after
  // each command so later prints go through the normal path.
  setenv("CORVANE_PRINT_TO_FILE", pdf.c_str(), 1);
  Command(app.GetMainFrame(), ID_FILE_PRINT);
  unsetenv("CORVANE_PRINT_TO_FILE");
  const std::string bytes = ReadBytes(pdf);
  // `rfind` from position 0 can only match at the start, so this checks that the file begins with
  // "%PDF".
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  EXPECT_NE(bytes.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos) << "one letter page";
  EXPECT_TRUE(m_boxes.Shown().empty());

  // A folder that does not exist: the reason is shown, nothing is written.
  setenv("CORVANE_PRINT_TO_FILE", (m_dir / "missing" / "x.pdf").c_str(), 1);
  Command(app.GetMainFrame(), ID_FILE_PRINT);
  unsetenv("CORVANE_PRINT_TO_FILE");
  // A folder that does not exist yields exactly one box.
  EXPECT_EQ(m_boxes.Shown().size(), 1u);

  // A named pipe: refused in words without being opened (the open waited for
  // a reader for good, the designer frozen).
  const corvane::test::NamedPipe pipe(m_dir / "pipe.pdf");
  ASSERT_TRUE(pipe.IsMade());
  setenv("CORVANE_PRINT_TO_FILE", pipe.Path().c_str(), 1);
  Command(app.GetMainFrame(), ID_FILE_PRINT);
  unsetenv("CORVANE_PRINT_TO_FILE");
  // The pipe must be recognised as one without being opened. Opening a FIFO for writing blocks
  // until a reader appears.
  EXPECT_FALSE(pipe.WasOpened()) << "the named pipe was opened";
  ASSERT_EQ(m_boxes.Shown().size(), 2u);
  EXPECT_EQ(m_boxes.Shown()[1].text,
            L"Cannot create " + platform::WideFromPath(pipe.Path()) + L": it is a named pipe, not a file.");
  // The paper was changed, so closing asks to save. No discards the change and lets CloseAndWait
  // finish.
  m_boxes.QueueAnswer(platform::IDNO);  // the paper changed
  CloseAndWait(app);
}

// The preview shows the page a print to file writes: the template's paper,
// not the printer's.
TEST_F(DesignerGuiTest, ThePrintPreviewShowsTheTemplatesPaper) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  CPlandelView* view = app.GetView();
  const int ppi = view->GetPaperPixelsPerInch();
  // Sizes are in tenths of an inch with the expected millimetres. 85 tenths is 8.5 in × 25.4 =
  // 215.9 mm, which rounds to 216.
  struct Case {
    int width;  // in tenths of an inch
    int height;
    int widthMm;
    int heightMm;
  };
  const Case cases[] = {
      {85, 110, 216, 279},   // letter
      {110, 85, 279, 216},   // letter turned
      {50, 70, 127, 178},    // no standard paper
      {300, 200, 762, 508},  // wider than tall, no standard paper either
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
    // Multiplying before dividing keeps the fractions. At 96 ppi, 85 tenths gives 96 × 85 / 10 =
    // 816, where 96 × (85 / 10) would give 768.
    view->SetPaperSize(ppi * test.width / 10, ppi * test.height / 10);
    std::unique_ptr<wxPrintPreview> preview(CreateTemplatePreview(*view));
    ASSERT_TRUE(preview->IsOk());
    int width = 0, height = 0;
    preview->GetPrintout()->GetPageSizeMM(&width, &height);
    // A tolerance of 1 mm allows for rounding between pixels and millimetres.
    EXPECT_NEAR(width, test.widthMm, 1);
    EXPECT_NEAR(height, test.heightMm, 1);
  }
  EXPECT_TRUE(m_boxes.Shown().empty());
  m_boxes.QueueAnswer(platform::IDNO);  // the paper changed
  CloseAndWait(app);
}

// A paper larger than a PDF page is refused in words before anything is
// written: the PDF a print to file wrote would open in no reader, and the
// preview could show no such page.
TEST_F(DesignerGuiTest, APaperLargerThanAPdfPageIsRefusedInWordsAndNothingIsWritten) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  CPlandelView* view = app.GetView();
  const int ppi = view->GetPaperPixelsPerInch();
  const std::filesystem::path pdf = m_dir / "template.pdf";
  // Content is written first so the test can show that a refused print leaves an existing file
  // untouched.
  std::ofstream(pdf) << "an earlier print";
  struct Case {
    wxSize paper;
    bool refused;
  };
  // The limit is 200 inches on each side. The cases are far over it, one pixel over in height, one
  // inch over in width, and exactly at it. At the limit, 200 × 72 = 14400 points gives the
  // MediaBox checked below.
  const Case cases[] = {
      {{ppi * 10000, ppi * 10000}, true},
      {{ppi * 8, ppi * 200 + 1}, true},
      {{ppi * 201, ppi * 11}, true},
      {{ppi * 200, ppi * 200}, false},  // the largest page there is
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.paper.x) + " x " + std::to_string(test.paper.y));
    view->SetPaperSize(test.paper.x, test.paper.y);
    // A recorder per case, read instead of the fixture's. Its count of two below then covers only
    // this case's print and preview.
    platform::MessageBoxRecorder boxes;
    setenv("CORVANE_PRINT_TO_FILE", pdf.c_str(), 1);
    Command(app.GetMainFrame(), ID_FILE_PRINT);
    unsetenv("CORVANE_PRINT_TO_FILE");
    if (!test.refused) {
      EXPECT_TRUE(boxes.Shown().empty());
      EXPECT_NE(ReadBytes(pdf).find("/MediaBox [ 0 0 14400 14400 ]"), std::string::npos);
      continue;
    }
    // The preview is tried as well, and must be refused in the same words without opening a frame.
    Command(app.GetMainFrame(), ID_FILE_PRINT_PREVIEW);
    Pump();
    ASSERT_EQ(boxes.Shown().size(), 2u) << "the print and the preview";
    for (const platform::ShownMessage& shown : boxes.Shown()) {
      EXPECT_NE(
          shown.text.find(L"The paper of this template is larger than a PDF page can be (200 x 200 inches), "
                          L"so it cannot be printed to a file or previewed. Make the paper smaller with "
                          L"\"Page Setup ...\"."),
          std::wstring::npos)
          << platform::ToUtf8(shown.text);
      EXPECT_EQ(shown.style, platform::MB_OK | platform::MB_ICONERROR);
    }
    EXPECT_EQ(ReadBytes(pdf), "an earlier print");
    // The folder holds only template.pdf, so exactly one entry means nothing else was written.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing else was written";
    // No wxPreviewFrame may appear among the top-level windows.
    for (wxWindow* window : wxTopLevelWindows)
      EXPECT_FALSE(dynamic_cast<wxPreviewFrame*>(window)) << "a preview opened";
  }
  m_boxes.QueueAnswer(platform::IDNO);  // the paper changed
  CloseAndWait(app);
}

TEST_F(DesignerGuiTest, ATemplateDrawnOnTheCanvasIsSavedReopenedAndPrintedToPdf) {
  const std::filesystem::path zlt = m_dir / "drawn.zlt";
  {
    CPlandelApp app;
    ASSERT_TRUE(app.InitInstance(L""));
    Pump();
    CPlandelView* view = app.GetView();
    CReportEditor* editor = view->GetEditor();
    ASSERT_TRUE(editor);
    // The view's canvas is the report editor itself, and the editor works directly on the
    // document's entity container.
    EXPECT_EQ(view->GetCanvas(), editor);
    EXPECT_EQ(editor->GetDiagramEntityContainer(), &app.GetDocument()->GetDoc().GetContainer())
        << "the canvas edits the document's entities";

    // A tool code arms the canvas to draw its entity; an unknown code arms nothing.
    EXPECT_EQ(platform::SendMessage(view, WM_CORVANE_START_DRAWING, 63), -1);
    // Tool code 63 arms nothing; code 1 arms a label.
    EXPECT_FALSE(editor->GetDrawingObject());
    EXPECT_EQ(platform::SendMessage(view, WM_CORVANE_START_DRAWING, 1), -1);
    ASSERT_TRUE(editor->GetDrawingObject());
    EXPECT_EQ(editor->GetDrawingObject()->GetType(), L"report_label");
    // The tool-box command replaces the armed label with a box.
    Command(app.GetMainFrame(), ID_ADD_BOX);
    EXPECT_EQ(editor->GetDrawingObject()->GetType(), L"report_box");
    editor->Clear();

    // The order matters: the label is index 0, the invoice field index 1 and the box index 2. The
    // checks below and after reopening rely on those indexes.
    auto* label = Place(app, 96, 96, 400, 130, std::make_unique<CReportEntityLabel>());
    label->SetTitle(L"Thank you for your order");
    Place(app, 96, 200, 400, 230, std::make_unique<CReportInvoiceField>(FieldId::kFirstInvoiceField));
    auto* box = Place(app, 60, 60, 500, 300, std::make_unique<CReportEntityBox>());
    editor->Redraw();
    // With nothing selected, Delete is reported disabled.
    EXPECT_FALSE(Enabled(app.GetMainFrame(), ID_EDIT_DELETE)) << "nothing selected";

    // The frame's menu commands reach the canvas.
    editor->SelectAll();
    EXPECT_TRUE(Enabled(app.GetMainFrame(), ID_ALIGN_LEFT));
    Command(app.GetMainFrame(), ID_ALIGN_LEFT);
    // Left-aligning all three moves the box's left edge from 60 to 96, the label's left.
    EXPECT_EQ(box->GetRect().left, 96) << "aligned with the label";
    EXPECT_TRUE(Enabled(app.GetMainFrame(), ID_EDIT_UNDO));
    Command(app.GetMainFrame(), ID_EDIT_UNDO);
    // After the undo, the entity at index 2 is back at 60.
    EXPECT_EQ(app.GetDocument()->GetDoc().GetContainer().GetAt(2)->GetRect().left, 60);
    editor->UnselectAll();
    // Fetched again from index 2 after the undo and checked by type, rather than trusting the
    // pointer taken before it.
    box = dynamic_cast<CReportEntityBox*>(app.GetDocument()->GetDoc().GetContainer().GetAt(2));
    ASSERT_TRUE(box);
    box->Select(true);
    Command(app.GetMainFrame(), ID_EDIT_DELETE);
    // The delete takes the count from 3 to 2, and the undo brings it back to 3.
    EXPECT_EQ(app.GetDocument()->GetDoc().GetContainer().GetSize(), 2);
    Command(app.GetMainFrame(), ID_EDIT_UNDO);
    ASSERT_EQ(app.GetDocument()->GetDoc().GetContainer().GetSize(), 3);
    editor->UnselectAll();

    // The context menu offers what the selection allows.
    std::map<unsigned, bool> offered;
    // The handler takes the place of showing the popup. It records whether Cut, Paste and Group
    // are enabled, and returning 0 picks no item.
    popup_menu::SetTrackHandler([&](const popup_menu& menu, wxWindow*, bool) {
      for (unsigned id : {ID_EDIT_CUT, ID_EDIT_PASTE, ID_GROUP}) offered[id] = menu.IsItemEnabled(id);
      return 0;
    });
    // With only the label selected and copied, Cut and Paste are offered and Group is not.
    app.GetDocument()->GetDoc().GetContainer().GetAt(0)->Select(true);
    Command(app.GetMainFrame(), ID_EDIT_COPY);
    // Position (-1, -1) is the wxWidgets form of a context menu asked for from the keyboard rather
    // than at a mouse point.
    wxContextMenuEvent menuEvent(wxEVT_CONTEXT_MENU, editor->GetId(), wxPoint(-1, -1));
    menuEvent.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(menuEvent);
    popup_menu::SetTrackHandler({});
    EXPECT_EQ(offered, (std::map<unsigned, bool>{{ID_EDIT_CUT, true}, {ID_EDIT_PASTE, true}, {ID_GROUP, false}}));
    editor->UnselectAll();

    // Saved straight to a path, with no file dialog.
    ASSERT_TRUE(app.GetFiles()->SaveAs(zlt.wstring()));
    CloseAndWait(app);
    // After a save, closing asked nothing, so no box was recorded.
    EXPECT_TRUE(m_boxes.Shown().empty()) << "saved: no question on closing";
  }
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(zlt.wstring()));
  Pump();
  const CDiagramEntityContainer& container = app.GetDocument()->GetDoc().GetContainer();
  ASSERT_EQ(container.GetSize(), 3);
  EXPECT_EQ(container.GetAt(0)->GetTitle(), L"Thank you for your order");
  EXPECT_EQ(container.GetAt(0)->GetRect(), (platform::gdi::Rect{96, 96, 400, 130}));
  EXPECT_EQ(container.GetAt(1)->GetType(), L"invoice_field");
  EXPECT_EQ(container.GetAt(2)->GetType(), L"report_box");
  // A template that has just been opened counts as unmodified.
  EXPECT_FALSE(app.GetDocument()->IsTemplateModified());

  const std::filesystem::path pdf = m_dir / "drawn.pdf";
  setenv("CORVANE_PRINT_TO_FILE", pdf.c_str(), 1);
  Command(app.GetMainFrame(), ID_FILE_PRINT);
  unsetenv("CORVANE_PRINT_TO_FILE");
  // The text extracted from the PDF must contain the label's title, showing the reopened entities
  // were printed.
  const std::string text = corvane::test::PdfText(pdf);
  EXPECT_NE(text.find("Thank you for your order"), std::string::npos) << text;
  EXPECT_TRUE(m_boxes.Shown().empty());
  CloseAndWait(app);
}

// A page-setup target without a view. It keeps the paper and unit it is given and counts the
// ApplyUnits calls, so the test can see what OK applied and when.
class FakeTarget : public PageSetupTarget {
public:
  wxSize GetPaperSize() const override { return paper; }
  void SetPaperSize(int width, int height) override { paper = {width, height}; }
  int32_t GetUnit() const override { return unit; }
  void ApplyUnits(int32_t newUnit) override {
    unit = newUnit;
    ++applied;
  }
  // 816 x 1056 is 8.5 x 11 inches at 96 ppi. Unit 1 is the one the dialog shows as "Inches".
  wxSize paper{816, 1056};
  int32_t unit = 1;
  int applied = 0;
};

TEST_F(DesignerGuiTest, PageSetupRefusesANegativePaperAndReadsTheOldUnitFirst) {
  FakeTarget target;
  // There is no parent window. OnOK is called directly below, so the dialog is never shown.
  COptionsDlg dialog(target, nullptr);
  auto* page = dynamic_cast<COptionsPage1*>(dialog.GetCreatedPage(COptionsPage1::IDD));
  ASSERT_TRUE(page);
  // Layout places the buttons, so their positions can be compared with the tabs.
  dialog.Layout();
  wxWindow* ok = dialog.FindWindow(platform::IDOK);
  wxWindow* cancel = dialog.FindWindow(platform::IDCANCEL);
  ASSERT_TRUE(ok && cancel);
  EXPECT_GE(ok->GetPosition().y, dialog.GetTabControl()->GetRect().GetBottom()) << "the buttons lie below the tabs";
  EXPECT_LT(ok->GetPosition().x, cancel->GetPosition().x);
  // With inches chosen, ScaleX is pixels per inch. At 96, the width shows 816 / 96 = "8.50".
  const double ppi = page->GetValues().ScaleX();  // inches first
  EXPECT_EQ(page->GetUnitCombo()->GetStringSelection(), "Inches");
  EXPECT_EQ(page->GetWidthEdit()->GetValue(), wxString::Format("%.02f", 816 / ppi));

  // A negative width is refused. A box is shown, the dialog stays open, ApplyUnits is not called
  // and the paper is unchanged.
  page->GetWidthEdit()->ChangeValue("-1");
  dialog.OnOK();
  EXPECT_NE(dialog.GetReturnCode(), platform::IDOK) << "the dialog stays open";
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, kBadPaperSizeMessage);
  EXPECT_EQ(target.applied, 0);
  EXPECT_EQ(target.paper, wxSize(816, 1056));

  // 5 inches switched to centimetres reads 5 × 2.54 = 12.70. OK then sets the unit to 2 and the
  // width to 5 × ppi (480 at 96); the height stays 1056.
  page->GetWidthEdit()->ChangeValue("5");  // inches, then centimetres chosen
  page->GetUnitCombo()->SetSelection(0);
  page->OnUnitChanged();
  EXPECT_EQ(page->GetWidthEdit()->GetValue(), "12.70");
  dialog.OnOK();
  EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
  EXPECT_EQ(target.unit, 2);
  EXPECT_EQ(target.paper.x, static_cast<int>(5 * ppi));
  EXPECT_EQ(target.paper.y, 1056);
}

// A width of 0 sets a paper width of 0: the canvas takes its window's width
// as the paper's, and keeps doing so when the window is sized; text that is
// not a number reads as 0. The settings keep the 0.
TEST_F(DesignerGuiTest, PageSetupWithAWidthOf0GivesTheCanvasItsWindowsWidth) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  CPlandelView* view = app.GetView();
  ASSERT_TRUE(view);
  // A width of "0" and a height of "abc", which reads as 0.
  ApplyPageSetup(app, L"0", L"abc");
  EXPECT_TRUE(m_boxes.Shown().empty());
  EXPECT_EQ(view->GetPaperSize(), wxSize(0, 0));
  // Without scroll bars once the paper fits.
  EXPECT_TRUE(corvane::test::WaitFor([&] { return view->GetShownPaperSize() == view->GetCanvas()->GetClientSize(); }))
      << view->GetShownPaperSize().x << " x " << view->GetShownPaperSize().y;
  const wxSize canvas = view->GetCanvas()->GetClientSize();
  EXPECT_TRUE(app.GetDocument()->IsTemplateModified());
  // Growing the frame by 60 x 40 must change the canvas's client size, and the shown paper must
  // follow it.
  app.GetMainFrame()->SetSize(app.GetMainFrame()->GetSize() + wxSize(60, 40));
  ASSERT_TRUE(corvane::test::WaitFor([&] { return view->GetCanvas()->GetClientSize() != canvas; }));
  EXPECT_TRUE(corvane::test::WaitFor([&] { return view->GetShownPaperSize() == view->GetCanvas()->GetClientSize(); }))
      << "the paper follows the window";
  {
    // Shown again, the page says 0.
    COptionsDlg dialog(*view, app.GetMainFrame());
    auto* page = dynamic_cast<COptionsPage1*>(dialog.GetCreatedPage(COptionsPage1::IDD));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetWidthEdit()->GetValue(), "0.00");
  }
  EXPECT_EQ(view->GetSettings().width, 0);
  EXPECT_EQ(view->GetSettings().height, 0);
  // The template is marked unmodified so closing asks nothing, since no answer is queued.
  app.GetDocument()->GetDoc().GetContainer().SetModified(false);
  CloseAndWait(app);
}

// The rulers follow the canvas wherever its scroll position moves, also
// when the canvas takes the position back by itself: a narrower paper, a
// larger window, a smaller zoom, a zoom at which the paper fits.
TEST_F(DesignerGuiTest, TheRulersFollowTheCanvasWhenItTakesItsScrollPositionBack) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  CPlandelView* view = app.GetView();
  ASSERT_TRUE(view);
  auto* canvas = dynamic_cast<CReportEditor*>(view->GetCanvas());
  ASSERT_TRUE(canvas);
  CMainFrame* frame = app.GetMainFrame();
  // Sends a scroll event to the canvas as a user's thumb drag would.
  auto scroll = [&](wxEventType type, int position, int orientation) {
    wxScrollWinEvent event(type, position, orientation);
    event.SetEventObject(canvas);
    canvas->GetEventHandler()->ProcessEvent(event);
  };
  // The frame takes a size and the canvas follows.
  auto resize = [&](wxSize size) {
    if (frame->GetSize() == size) return true;
    const wxSize before = canvas->GetClientSize();
    frame->SetSize(size);
    return corvane::test::WaitFor([&] { return canvas->GetClientSize() != before; });
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    // For example, a part of 5 requires the new horizontal position to be below a fifth of the old
    // one.
    int32_t part;  // each position is taken back below this part of where it was
  };
  const Case cases[] = {
      {"a narrower paper", [&] { ApplyPageSetup(app, L"8.5", L"30"); }, 5},
      {"a larger window", [&] { ASSERT_TRUE(resize(wxSize(1200, 950))); }, 1},
      {"a smaller zoom", [&] { canvas->SetZoom(0.05); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the same state: a 700 x 560 frame, zoom 1, and a 100 x 100 inch paper
    // dragged to 1000000 on both axes. The canvas limits the position to its end, which must still
    // exceed 5000.
    ASSERT_TRUE(resize(wxSize(700, 560)));
    canvas->SetZoom(1.0);
    ApplyPageSetup(app, L"100", L"100");
    scroll(wxEVT_SCROLLWIN_THUMBTRACK, 1000000, wxHORIZONTAL);
    scroll(wxEVT_SCROLLWIN_THUMBTRACK, 1000000, wxVERTICAL);
    const int32_t h = canvas->Core().View().GetHScroll();
    const int32_t v = canvas->Core().View().GetVScroll();
    ASSERT_GT(h, 5000);
    ASSERT_GT(v, 5000);
    EXPECT_EQ(view->GetHorzRuler()->GetScrollPos(), h);
    EXPECT_EQ(view->GetVertRuler()->GetScrollPos(), v);

    // The change alone must pull the canvas's position back, and both rulers and the canvas's own
    // scroll bar must report the new position.
    c.change();
    const int32_t hNow = canvas->Core().View().GetHScroll();
    const int32_t vNow = canvas->Core().View().GetVScroll();
    EXPECT_LT(hNow, h / c.part) << "the position is taken back";
    EXPECT_LT(vNow, v) << "the position is taken back";
    EXPECT_EQ(view->GetHorzRuler()->GetScrollPos(), hNow);
    EXPECT_EQ(view->GetVertRuler()->GetScrollPos(), vNow);
    EXPECT_EQ(canvas->GetScrollPos(wxHORIZONTAL), hNow);
  }
  // Zoomed out until the paper fits: both rulers are back at the origin.
  ApplyPageSetup(app, L"8.5", L"30");
  canvas->SetZoom(0.05);
  EXPECT_EQ(canvas->Core().View().GetHScroll(), 0);
  EXPECT_EQ(view->GetHorzRuler()->GetScrollPos(), 0);
  EXPECT_EQ(view->GetVertRuler()->GetScrollPos(), 0);
  // The page setups marked the template modified. Clearing the flag lets the close go through
  // without a question.
  app.GetDocument()->GetDoc().GetContainer().SetModified(false);
  CloseAndWait(app);
}

// Over a main window that starts maximised, "Page Setup ..." opens over
// that window with every box as tall and as wide as its text needs.
TEST_F(DesignerGuiTest, PageSetupOpensOverTheFrameWithEveryBoxTallEnoughForItsText) {
  // Stored maximised over the whole screen: the program's first window.
  common::WindowPlacement maximised;
  maximised.showCmd = common::kShowMaximized;
  const wxRect screen = wxGetClientDisplayRect();
  maximised.left = screen.x;
  maximised.top = screen.y;
  // GetRight and GetBottom are inclusive, so adding 1 gives the exclusive edge: a screen at x 0
  // that is 1920 wide yields right 1920.
  maximised.right = screen.GetRight() + 1;
  maximised.bottom = screen.GetBottom() + 1;
  // Stored under the frame name "DesignerFrameWnd", which the first test checks, before the app
  // starts.
  maximised.Save(common::kDesignerWinPosKey, L"DesignerFrameWnd");
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  CMainFrame* frame = app.GetMainFrame();
  // The maximised frame must be on screen before the dialog opens over it.
  ASSERT_TRUE(corvane::test::WaitFor([&] { return frame->IsShownOnScreen(); }));
  Pump();
  struct Seen {
    wxRect dialog, frame;
    std::vector<std::pair<wxSize, wxSize>> boxes;  // size, best size
    bool insidePage = true;
  };
  std::optional<Seen> seen;
  // Looked at from the dialog's own modal loop once it is on the screen.
  wxTimer look;
  int64_t shownAt = 0;
  look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<COptionsDlg*>(window);
      if (!dialog || !dialog->IsModal() || !dialog->IsShownOnScreen()) continue;
      // The time the dialog was first seen on screen starts the 10-second budget for it to settle.
      if (shownAt == 0) shownAt = wxGetLocalTimeMillis().GetValue();
      auto* page = dynamic_cast<COptionsPage1*>(dialog->GetCreatedPage(COptionsPage1::IDD));
      Seen s{dialog->GetScreenRect(), frame->GetScreenRect(), {}, true};
      bool settled = page != nullptr;
      if (page) {
        for (wxWindow* box : {static_cast<wxWindow*>(page->GetUnitCombo()),
                              static_cast<wxWindow*>(page->GetWidthEdit()),
                              static_cast<wxWindow*>(page->GetHeightEdit())}) {
          s.boxes.emplace_back(box->GetSize(), box->GetBestSize());
          s.insidePage = s.insidePage && page->GetClientRect().Contains(box->GetRect());
          // The dialog counts as settled once each of the three boxes is at least as tall as its
          // best size and the dialog's centre lies within 40 pixels of the frame's centre on both
          // axes.
          settled = settled && box->GetSize().y >= box->GetBestSize().y;
        }
      }
      const wxPoint centre = s.dialog.GetPosition() + s.dialog.GetSize() / 2;
      const wxPoint frameCentre = s.frame.GetPosition() + s.frame.GetSize() / 2;
      settled = settled && std::abs(centre.x - frameCentre.x) <= 40 && std::abs(centre.y - frameCentre.y) <= 40;
      // The window manager places it and GTK lays it out a moment after it
      // shows, later on a busy display (a dialog at the screen's corner, over
      // a maximised frame at -1,-1, is not placed yet): what it looks like
      // once settled, or after a while.
      if (!settled && wxGetLocalTimeMillis().GetValue() - shownAt < 10000) return;
      // The seen state is kept, the timer stopped, and the dialog ended with Cancel, which lets
      // Command return.
      seen = s;
      look.Stop();
      dialog->EndModal(platform::IDCANCEL);
      return;
    }
  });
  look.Start(30);
  Command(frame, ID_PAGE_SETUP);
  // Stopped again in case the dialog ended without the timer ever recording it; `seen` then stays
  // empty and the next check fails.
  look.Stop();
  ASSERT_TRUE(seen.has_value());
  ASSERT_EQ(seen->boxes.size(), 3u);
  for (const auto& [size, best] : seen->boxes) {
    EXPECT_GE(size.y, best.y);
    EXPECT_GE(size.x, best.x);
  }
  EXPECT_TRUE(seen->insidePage);
  const wxPoint centre(seen->dialog.x + seen->dialog.width / 2, seen->dialog.y + seen->dialog.height / 2);
  const wxPoint frameCentre(seen->frame.x + seen->frame.width / 2, seen->frame.y + seen->frame.height / 2);
  EXPECT_LE(std::abs(centre.x - frameCentre.x), 40) << seen->dialog.x << "," << seen->dialog.y << " over "
                                                     << seen->frame.x << "," << seen->frame.y;
  EXPECT_LE(std::abs(centre.y - frameCentre.y), 40);
  CloseAndWait(app);
}

}  // namespace
