#include "preview/ui/PrintPreview.h"

#include <algorithm>
#include <optional>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "preview/ui/PrintView.h"

PrintPreview::PrintPreview(PrintView& view, wxPrintout* printout, wxPrintout* printoutForPrinting,
                           wxPrintData* data)
    : wxPrintPreview(printout, printoutForPrinting, data), m_view(view) {}

bool PrintPreview::Print(bool /*interactive*/) {
  m_view.OnFilePrint();
  return true;
}

bool PrintPreview::SetCurrentPage(int page) {
  const bool changed = wxPrintPreview::SetCurrentPage(page);
  m_view.UpdatePageStatus();
  return changed;
}

bool PrintPreview::PaintPage(wxPreviewCanvas* canvas, wxDC& dc) {
  // Without pages there is no sheet to show, not even a blank one.
  if (!HasPages()) {
    m_densePage = wxBitmap();
    return true;
  }
  // wx draws the page into a picture of one pixel per point and lets the
  // screen stretch it: soft text beside the sharp bars on a doubled screen.
  const double scale = canvas ? canvas->GetContentScaleFactor() : 1.0;
  if (scale <= 1.0 && !m_denseAtEveryScale) {
    m_densePage = wxBitmap();
    return wxPrintPreview::PaintPage(canvas, dc);
  }
  DrawBlankPage(canvas, dc);
  const wxRect pageRect = PageRectOn(*canvas);
  if (!RenderDensePage(pageRect, scale)) return false;
  dc.DrawBitmap(m_densePage, pageRect.GetPosition());
  return true;
}

// wx draws its picture anew: ours is drawn anew at the next paint.
bool PrintPreview::RenderPage(int page) {
  m_densePage = wxBitmap();
  return wxPrintPreview::RenderPage(page);
}

// Asked at every idle time: true when wx drew its picture anew.
bool PrintPreview::UpdatePageRendering() {
  if (!wxPrintPreview::UpdatePageRendering()) return false;
  m_densePage = wxBitmap();
  return true;
}

namespace {

// The top-left corner of the white in the picture: the leftmost white
// column and the topmost white row; none when nothing is white.
std::optional<wxPoint> FirstWhite(const wxImage& image) {
  wxPoint first(image.GetWidth(), image.GetHeight());
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < std::min(first.x, image.GetWidth()); ++x)
      if (image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255) {
        first.x = std::min(first.x, x);
        first.y = std::min(first.y, y);
        break;
      }
  if (first.x == image.GetWidth()) return std::nullopt;
  return first;
}

}  // namespace

wxRect PrintPreview::PageRectOn(wxPreviewCanvas& canvas) {
  wxPrintout* printout = GetPrintout();
  if (!printout) return {};
  // The page's size at this zoom, as wx's preview scales it: screen pixels
  // per printer pixel.
  int screenX = 0, screenY = 0, printerX = 0, printerY = 0, pageWidth = 0, pageHeight = 0;
  printout->GetPPIScreen(&screenX, &screenY);
  printout->GetPPIPrinter(&printerX, &printerY);
  printout->GetPageSizePixels(&pageWidth, &pageHeight);
  if (printerX <= 0 || printerY <= 0 || pageWidth <= 0 || pageHeight <= 0) return {};
  const float zoom = GetZoom() / 100.0f;
  const float scaleX = zoom * static_cast<float>(screenX) / static_cast<float>(printerX);
  const float scaleY = zoom * static_cast<float>(screenY) / static_cast<float>(printerY);
  const wxRect devicePaper = printout->GetPaperRectPixels();

  // Where the sheet lies is wx's own choice (its margins stay inside it):
  // its blank sheet, drawn aside, is found by its white, once for each
  // canvas size and zoom.
  const wxSize canvasSize = canvas.GetSize();
  if (!m_sheet || m_sheet->canvasSize != canvasSize || m_sheet->zoom != GetZoom()) {
    m_sheet.reset();
    if (canvasSize.x <= 0 || canvasSize.y <= 0) return {};
    wxBitmap aside(canvasSize);
    {
      wxMemoryDC dc(aside);
      dc.SetBackground(wxBrush(wxColour(1, 2, 3)));
      dc.Clear();
      wxPrintPreview::DrawBlankPage(&canvas, dc);
    }
    const std::optional<wxPoint> white = FirstWhite(aside.ConvertToImage());
    if (!white) return {};
    m_sheet = Sheet{canvasSize, GetZoom(), *white};
  }
  return {m_sheet->place.x - static_cast<int>(scaleX * devicePaper.x),
          m_sheet->place.y - static_cast<int>(scaleY * devicePaper.y), static_cast<int>(scaleX * pageWidth),
          static_cast<int>(scaleY * pageHeight)};
}

bool PrintPreview::RenderDensePage(const wxRect& pageRect, double scale) {
  const int page = GetCurrentPage();
  // The picture is kept while the page, its size on the canvas (the zoom)
  // and the screen's density stay.
  if (m_densePage.IsOk() && m_densePageNumber == page && m_densePage.GetScaleFactor() == scale &&
      m_densePage.GetLogicalSize() == pageRect.GetSize())
    return true;
  wxPrintout* printout = GetPrintout();
  if (!printout || pageRect.IsEmpty()) return false;
  wxBitmap picture;
  if (!picture.CreateWithDIPSize(pageRect.GetSize(), scale)) return false;
  wxMemoryDC dc(picture);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // wx's own picture of this page was drawn first: the printout knows its
  // page and paper sizes from it.
  printout->SetDC(&dc);
  int first = 0;
  int last = 0;
  int from = 0;
  int to = 0;
  printout->GetPageInfo(&first, &last, &from, &to);
  printout->OnBeginPrinting();
  const bool drawn = printout->OnBeginDocument(first, last) && printout->OnPrintPage(page);
  printout->OnEndDocument();
  printout->OnEndPrinting();
  printout->SetDC(nullptr);
  dc.SelectObject(wxNullBitmap);
  if (!drawn) return false;
  m_densePage = picture;
  m_densePageNumber = page;
  return true;
}

wxString PrintPreview::PageStatusText(int page, int pageCount) {
  if (pageCount <= 0) return wxString();
  return wxString::Format(L"Page %d of %d", page, pageCount);
}
