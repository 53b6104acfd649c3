#pragma once

// The print preview of a PrintView: wx's preview of the view's printout,
// whose print command (the preview bar's "Print..." button) runs the view's
// own print command and whose page changes show "Page n of m" in the frame's
// status bar. On a screen of more than one pixel per point (GDK_SCALE=2)
// the page is drawn at the screen's own density, not at one pixel per point
// and stretched.

#include <optional>

#include <wx/bitmap.h>
#include <wx/print.h>

class PrintView;

class PrintPreview : public wxPrintPreview {
public:
  // Takes ownership of both printouts.
  PrintPreview(PrintView& view, wxPrintout* printout, wxPrintout* printoutForPrinting, wxPrintData* data);

  bool Print(bool interactive) override;
  bool SetCurrentPage(int page) override;
  bool PaintPage(wxPreviewCanvas* canvas, wxDC& dc) override;
  bool RenderPage(int page) override;
  bool UpdatePageRendering() override;

  PrintView& GetPrintView() const { return m_view; }
  // False for a printout whose page range is empty (a report that could not
  // be read): the canvas then shows no sheet.
  bool HasPages() const { return GetMaxPage() >= GetMinPage(); }
  // "Page n of m"; empty for a report without pages.
  static wxString PageStatusText(int page, int pageCount);
  // The picture of the page last painted at the screen's density; none while
  // the screen has one pixel per point (wx's own picture is shown then).
  const wxBitmap& GetDensePage() const { return m_densePage; }
  // Draws the page at the screen's density also on a screen of one pixel
  // per point, where it must look exactly as wx's own picture (for tests).
  void SetDenseAtEveryScale(bool dense) { m_denseAtEveryScale = dense; }

private:
  // Draws the current page into m_densePage, sized for the page's place on
  // the canvas at that scale.
  bool RenderDensePage(const wxRect& pageRect, double scale);
  // The page's place on the canvas, where wx's own preview puts it.
  wxRect PageRectOn(wxPreviewCanvas& canvas);

  PrintView& m_view;
  wxBitmap m_densePage;
  int m_densePageNumber = 0;
  bool m_denseAtEveryScale = false;
  // Where wx's blank sheet was found, for that canvas size and zoom.
  struct Sheet {
    wxSize canvasSize;
    int zoom = 0;
    wxPoint place;
  };
  std::optional<Sheet> m_sheet;
};
