/*
 * Prints the view's template as one page, by three routes. A PDF is written with no dialog when
 * CORVANE_PRINT_TO_FILE names a file; otherwise a PrintJob goes through the platform print dialog,
 * and wx's preview works through TemplatePrintout. Every route ends in DrawPage, which scales from
 * the paper's pixels per inch to the device's, fills the paper white and lets the view draw the
 * template. Page-setup choices are kept in one static wxPrintData, which PrintSetup replaces and
 * the preview's paper starts from.
 */
#include "designer/DesignerPrinting.h"

#include <cstdlib>

#include <wx/dc.h>
#include <wx/printdlg.h>

#include "designer/CPlandelView.h"
#include "designer/TemplateFiles.h"
#include "platform/MessageBox.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PdfWriter.h"
#include "platform/gdi/PreviewPaper.h"
#include "platform/gdi/PrintDialog.h"

namespace designer {
namespace {

wxPrintData& PrintSettings() {
  // Built on the first call and kept until the program exits; PrintSetup replaces its contents
  // only when the dialog is confirmed.
  static wxPrintData data;
  return data;
}

// The page at the device's resolution: white paper and the view's drawing,
// scaled from the paper's pixels.
void DrawPage(CPlandelView& view, platform::gdi::Canvas& canvas, wxDC& dc, int devicePixelsPerInch) {
  // Scale is the ratio of the device's resolution to the paper's. A device with three times the
  // paper's resolution gives scale 3, and a 1000-pixel side becomes 3000. Adding 0.5 rounds to the
  // nearest pixel: 333 × 1.5 = 499.5 becomes 500.
  const double scale = static_cast<double>(devicePixelsPerInch) / view.GetPaperPixelsPerInch();
  const int width = static_cast<int>(view.GetShownPaperSize().x * scale + 0.5);
  const int height = static_cast<int>(view.GetShownPaperSize().y * scale + 0.5);
  dc.SetBrush(*wxWHITE_BRUSH);
  // A white rectangle with no outline covers exactly the scaled paper, under whatever the template
  // draws.
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(0, 0, width, height);
  view.PrintTemplate(canvas, wxRect(0, 0, width, height), scale);
}

}  // namespace

std::optional<std::filesystem::path> PrintToFileDestination() {
  const char* value = std::getenv(kPrintToFileVariable);
  // An empty value counts as unset.
  if (!value || !*value) return std::nullopt;
  return std::filesystem::path(value);
}

namespace {

double PaperWidthInches(const CPlandelView& view) {
  return static_cast<double>(view.GetShownPaperSize().x) / view.GetPaperPixelsPerInch();
}

double PaperHeightInches(const CPlandelView& view) {
  return static_cast<double>(view.GetShownPaperSize().y) / view.GetPaperPixelsPerInch();
}

}  // namespace

bool PaperFitsPdfPage(const CPlandelView& view) {
  // Each side is checked separately, and a side of exactly 200 inches is accepted.
  return PaperWidthInches(view) <= kLargestPdfPageInches && PaperHeightInches(view) <= kLargestPdfPageInches;
}

wxPrintData TemplatePaperPrintData(const CPlandelView& view) {
  // Printer and other choices are copied from the shared settings; only the paper size is replaced
  // with the template's.
  wxPrintData data(PrintSettings());
  platform::gdi::SetPreviewPaper(data, PaperWidthInches(view), PaperHeightInches(view));
  return data;
}

platform::gdi::PrintJob TemplatePrintJob(CPlandelView& view, const std::wstring& documentName) {
  platform::gdi::PrintJob job;
  job.documentName = documentName.empty() ? std::wstring(kAppTitle) : documentName;
  job.pageCount = 1;
  const double ppi = view.GetPaperPixelsPerInch();
  job.paperWidthInches = view.GetShownPaperSize().x / ppi;
  job.paperHeightInches = view.GetShownPaperSize().y / ppi;
  // The canvas's page is the printable part of a paper: it goes on the
  // printer's own paper (scaled down only where it does not fit).
  job.startOnLaidOutPaper = false;
  // The lambda holds the view by reference, so the view must outlive the job. The job's canvas
  // must be a DeviceContext, or the reference dynamic_cast throws std::bad_cast.
  job.drawPage = [&view](platform::gdi::Canvas& canvas, int32_t) {
    auto& device = dynamic_cast<platform::gdi::DeviceContext&>(canvas);
    DrawPage(view, device, device.GetDC(), device.GetMetrics().pixelsPerInchX);
  };
  return job;
}

bool PrintTemplateToPdf(CPlandelView& view, const std::filesystem::path& path, std::wstring* error,
                        const std::wstring& documentName) {
  // Refused before the PdfWriter is constructed.
  if (!PaperFitsPdfPage(view)) {
    if (error) *error = kPaperTooLargeText;
    return false;
  }
  const double ppi = view.GetPaperPixelsPerInch();
  platform::gdi::PdfWriter pdf(path, view.GetShownPaperSize().x / ppi, view.GetShownPaperSize().y / ppi);
  // Copies the writer's error text when the caller asked for it, abandons the document and makes
  // the caller return false.
  auto fail = [&] {
    if (error) *error = pdf.GetErrorText();
    pdf.AbortDoc();
    return false;
  };
  // StartPage runs only after StartDoc succeeds, and a failure in either ends in fail().
  if (!pdf.StartDoc(documentName.empty() ? std::wstring(kAppTitle) : documentName) || !pdf.StartPage())
    return fail();
  auto& canvas = dynamic_cast<platform::gdi::DeviceContext&>(pdf.PageCanvas());
  DrawPage(view, canvas, canvas.GetDC(), pdf.GetMetrics().pixelsPerInchX);
  // EndDoc runs only after EndPage succeeds.
  if (!pdf.EndPage() || !pdf.EndDoc()) return fail();
  return true;
}

TemplatePrintout::TemplatePrintout(CPlandelView& view) : wxPrintout(L"CorvanDesigner"), m_view(view) {}

void TemplatePrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) {
  *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool TemplatePrintout::OnPrintPage(int) {
  wxDC* dc = GetDC();
  // Without a DC the page is not printed; returning false ends wx's print job.
  if (!dc) return false;
  int ppiX = 0, ppiY = 0;
  GetPPIPrinter(&ppiX, &ppiY);
  // The preview draws on a screen DC scaled like the printer page.
  if (IsPreview()) {
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    MapScreenSizeToPage();
    FitThisSizeToPage(wxSize(pageWidth, pageHeight));
  }
  platform::gdi::DeviceContext canvas(*dc);
  // A printer that reports no resolution is drawn at 600.
  DrawPage(m_view, canvas, *dc, ppiX > 0 ? ppiX : 600);
  return true;
}

void PrintTemplate(CPlandelView& view, wxWindow* parent, const std::wstring& documentName) {
  // A file destination takes priority over the dialog; a failure is reported in a message box and
  // nothing goes to a printer.
  if (std::optional<std::filesystem::path> file = PrintToFileDestination()) {
    std::wstring error;
    if (!PrintTemplateToPdf(view, *file, &error, documentName))
      platform::ShowMessageBox(error, kAppTitle, platform::MB_OK | platform::MB_ICONERROR, parent);
    return;
  }
  std::wstring reason;
  const platform::gdi::PrintJob job = TemplatePrintJob(view, documentName);
  // Only a failure and a print with no page chosen are reported; any other result ends silently.
  switch (platform::gdi::PrintWithDialog(parent, platform::gdi::PrintDialogChoices{}, job, &reason)) {
    case platform::gdi::PrintDialogResult::Failed:
      if (parent) parent->Raise();
      platform::ShowMessageBox(L"The template could not be printed.\n" + platform::gdi::PrinterFailureAdvice(reason),
                               kAppTitle, platform::MB_OK | platform::MB_ICONERROR, parent);
      break;
    case platform::gdi::PrintDialogResult::NoPageChosen:
      if (parent) parent->Raise();
      platform::ShowMessageBox(platform::gdi::NoPageChosenText(L"template", job.pageCount), kAppTitle,
                               platform::MB_OK | platform::MB_ICONINFORMATION, parent);
      break;
    default:
      break;
  }
}

wxPrintPreview* CreateTemplatePreview(CPlandelView& view) {
  wxPrintData paper = TemplatePaperPrintData(view);
  wxPrintDialogData data(paper);
  // wxPrintPreview takes ownership of both printouts: the first draws the preview, the second
  // prints from the preview window.
  return new wxPrintPreview(new TemplatePrintout(view), new TemplatePrintout(view), &data);
}

void PreviewTemplate(CPlandelView& view, wxWindow* parent) {
  // Held to the same size limit as the PDF, so the preview shows only a paper that a print to file
  // could write.
  if (!PaperFitsPdfPage(view)) {
    platform::ShowMessageBox(kPaperTooLargeText, kAppTitle, platform::MB_OK | platform::MB_ICONERROR, parent);
    return;
  }
  wxPrintPreview* preview = CreateTemplatePreview(view);
  if (!preview->IsOk()) {
    // Deleting the preview also deletes the printouts it owns.
    delete preview;
    platform::ShowMessageBox(L"The print preview cannot be shown.", kAppTitle,
                             platform::MB_OK | platform::MB_ICONERROR, parent);
    return;
  }
  // The frame takes ownership of the preview and must be initialized before it is shown.
  auto* frame = new wxPreviewFrame(preview, parent, "Print Preview", wxDefaultPosition, wxSize(800, 700));
  frame->Initialize();
  frame->Show();
}

void PrintSetup(wxWindow* parent) {
  wxPageSetupDialogData data(PrintSettings());
  wxPageSetupDialog dialog(parent, &data);
  // On cancel the saved settings stay as they were.
  if (dialog.ShowModal() == wxID_OK) PrintSettings() = dialog.GetPageSetupData().GetPrintData();
}

}  // namespace designer
