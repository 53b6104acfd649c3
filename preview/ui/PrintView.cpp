#include "preview/ui/PrintView.h"

#include <memory>

#include <wx/infobar.h>
#include <wx/print.h>
#include <wx/sizer.h>

#include "platform/MessageBox.h"
#include "preview/ReportGenerator.h"
#include "preview/ui/PrintDestination.h"
#include "preview/ui/PrintFrame.h"
#include "preview/ui/PrintPreview.h"

namespace {

// wx's preview canvas reads its keys and mouse wheel assuming that its parent
// is a wxPreviewFrame; here it sits in a frame of our own, so it answers
// them itself, through the preview bar (handlers bound to the window run
// before the canvas's own ones, which then never see these events).
class PreviewCanvas : public wxPreviewCanvas {
public:
  PreviewCanvas(wxPrintPreviewBase* preview, wxWindow* parent, PrintView& view, wxPreviewControlBar& bar)
      : wxPreviewCanvas(preview, parent), m_view(view), m_bar(bar) {
    Bind(wxEVT_CHAR, &PreviewCanvas::OnKey, this);
    Bind(wxEVT_MOUSEWHEEL, &PreviewCanvas::OnWheel, this);
  }

private:
  void OnKey(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
      case WXK_RETURN:
      case WXK_NUMPAD_ENTER:
        m_view.OnFilePrint();
        break;
      case WXK_ESCAPE:
        m_view.GetFrame().Close();
        break;
      case WXK_PAGEDOWN:
      case WXK_RIGHT:
        m_bar.OnNext();
        break;
      case WXK_PAGEUP:
      case WXK_LEFT:
        m_bar.OnPrevious();
        break;
      case WXK_HOME:
        m_bar.OnFirst();
        break;
      case WXK_END:
        m_bar.OnLast();
        break;
      case WXK_DOWN:
        ScrollByUnits(1);
        break;
      case WXK_UP:
        ScrollByUnits(-1);
        break;
      case '+':
      case WXK_NUMPAD_ADD:
        m_bar.DoZoomIn();
        break;
      case '-':
      case WXK_NUMPAD_SUBTRACT:
        m_bar.DoZoomOut();
        break;
      case WXK_TAB:
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        break;
      default:
        break;
    }
  }

  void OnWheel(wxMouseEvent& event) {
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    const int steps = event.GetWheelRotation() / delta;
    if (steps == 0) return;
    if (event.ControlDown()) {
      for (int i = 0; i < (steps > 0 ? steps : -steps); ++i) steps > 0 ? m_bar.DoZoomIn() : m_bar.DoZoomOut();
      return;
    }
    ScrollByUnits(-steps * event.GetLinesPerAction());
  }

  void ScrollByUnits(int units) {
    int x = 0;
    int y = 0;
    GetViewStart(&x, &y);
    Scroll(x, y + units);
  }

  PrintView& m_view;
  wxPreviewControlBar& m_bar;
};

}  // namespace

PrintView::PrintView(PrintFrame& frame) : m_frame(frame) {}

PrintView::~PrintView() {
  EndPreview();
}

bool PrintView::StartPreview() {
  if (m_preview) return true;
  wxPrintData data = GetPrintData();
  auto preview = std::make_unique<PrintPreview>(*this, CreatePrintout(), CreatePrintout(), &data);
  if (!preview->IsOk()) {
    platform::ShowMessageBox(L"Command failed.", CReportGenerator::kMessageCaption,
                             platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
  }
  constexpr long kButtons = wxPREVIEW_PRINT | wxPREVIEW_PREVIOUS | wxPREVIEW_NEXT | wxPREVIEW_ZOOM |
                            wxPREVIEW_FIRST | wxPREVIEW_LAST | wxPREVIEW_GOTO;
  // Without pages (a report that could not be read) there is nothing to
  // print or to page through: the bar keeps its zoom and its close button.
  const bool hasPages = GetPageCount() > 0;
  m_controlBar = new wxPreviewControlBar(preview.get(), hasPages ? kButtons : wxPREVIEW_ZOOM, &m_frame);
  m_controlBar->CreateButtons();
  // The bar would close its parent as a wxPreviewFrame: close ours instead.
  m_controlBar->Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { m_frame.Close(); }, wxID_PREVIEW_CLOSE);
  m_canvas = new PreviewCanvas(preview.get(), &m_frame, *this, *m_controlBar);
  // The preview is deliberately not told about the frame: wx would take it
  // for a wxPreviewFrame. The page count and the status text are ours.
  preview->SetCanvas(m_canvas);
  m_preview = preview.release();

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  if (const std::wstring notice = GetNotice(); !notice.empty()) {
    // Never a modal box: an unattended print must not wait for a click.
    m_noticeBar = new wxInfoBar(&m_frame);
    sizer->Add(m_noticeBar, wxSizerFlags().Expand());
    m_noticeBar->ShowMessage(notice, wxICON_WARNING);
  }
  sizer->Add(m_controlBar, wxSizerFlags().Expand());
  sizer->Add(m_canvas, wxSizerFlags(1).Expand());
  m_frame.SetSizer(sizer);
  // Rendering the first page prepares the printout and so learns the page count.
  m_preview->RenderPage(m_preview->GetCurrentPage());
  if (hasPages) m_controlBar->SetPageInfo(m_preview->GetMinPage(), m_preview->GetMaxPage());
  m_controlBar->SetZoomControl(m_preview->GetZoom());
  m_frame.Layout();
  m_preview->AdjustScrollbars(m_canvas);
  m_canvas->SetFocus();
  UpdatePageStatus();
  return true;
}

void PrintView::EndPreview() {
  if (!m_preview) return;
  m_canvas->SetPreview(nullptr);
  m_preview->SetCanvas(nullptr);
  delete m_preview;
  m_preview = nullptr;
  if (!m_frame.IsBeingDeleted()) m_frame.SetSizer(nullptr);
  // Neither window may outlive the preview they point to.
  m_canvas->Destroy();
  m_controlBar->Destroy();
  if (m_noticeBar) m_noticeBar->Destroy();
  m_canvas = nullptr;
  m_controlBar = nullptr;
  m_noticeBar = nullptr;
  if (!m_frame.IsBeingDeleted() && m_frame.GetStatusBar()) m_frame.SetStatusText(wxString());
}

void PrintView::UpdatePageStatus() {
  if (!m_preview || !m_frame.GetStatusBar()) return;
  m_frame.SetStatusText(PrintPreview::PageStatusText(m_preview->GetCurrentPage(), GetPageCount()));
}

void PrintView::OnFilePrint() {
  if (GetPageCount() <= 0) return;  // nothing to print: how it came about was reported
  if (const std::optional<std::filesystem::path> file = preview::PrintToFileDestination()) {
    PrintToFile(*file);
    return;
  }
  // The boxes are the frame's: it comes to the front first, so that none
  // waits hidden behind another window.
  if (const std::wstring notice = GetNotice(); !notice.empty()) {
    m_frame.Raise();
    if (platform::ShowMessageBox(notice + L"\n\n" + kPrintAnywayQuestion, CReportGenerator::kMessageCaption,
                                 platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2,
                                 &m_frame) != platform::IDYES)
      return;
  }
  std::wstring reason;
  switch (platform::gdi::PrintWithDialog(&m_frame, GetPrintChoices(), MakePrintJob(), &reason)) {
    case platform::gdi::PrintDialogResult::Failed:
      m_frame.Raise();
      platform::ShowMessageBox(PrintFailureText(reason), CReportGenerator::kMessageCaption,
                               platform::MB_OK | platform::MB_ICONERROR, &m_frame);
      break;
    case platform::gdi::PrintDialogResult::NoPageChosen:
      m_frame.Raise();
      platform::ShowMessageBox(CReportGenerator::NoPageChosenText(GetPageCount()),
                               CReportGenerator::kMessageCaption,
                               platform::MB_OK | platform::MB_ICONINFORMATION, &m_frame);
      break;
    default:
      break;
  }
}

platform::gdi::PrintDialogChoices PrintView::GetPrintChoices() const {
  return platform::gdi::PrintDialogChoices{};
}

std::wstring PrintView::PrintFailureText(const std::wstring& reason) const {
  return CReportGenerator::PrintFailureText(reason);
}

wxPrintData PrintView::GetPrintData() const {
  wxPrintData data;
  data.SetPaperId(wxPAPER_A4);
  data.SetOrientation(wxPORTRAIT);
  return data;
}
