/*
 * Connects one InvoiceDoc to the PrintView base, which calls these overrides to build its preview
 * and carry out printing. Each answer comes from the document's report generator: printouts, page
 * count, print job, paper size and PDF output. The preview starts on the initial update.
 */
#include "preview/ui/InvoiceView.h"

#include "platform/gdi/PreviewPaper.h"
#include "preview/InvoiceDoc.h"
#include "preview/ReportRendering.h"
#include "preview/ui/InvoicePrintout.h"
#include "preview/ui/PrintDestination.h"

InvoiceView::InvoiceView(PrintFrame& frame, InvoiceDoc& doc) : PrintView(frame), m_doc(doc) {}

void InvoiceView::OnInitialUpdate() {
  StartPreview();
}

wxPrintout* InvoiceView::CreatePrintout() {
  // StartPreview calls this twice, once for showing and once for printing, so each printout is a
  // separate object over the same generator, titled with the document name.
  return new InvoicePrintout(m_doc.GetGenerator(), m_doc.GetGenerator().GetDocumentName());
}

std::wstring InvoiceView::GetNotice() const {
  return m_doc.HiddenLinesWarning();
}

int32_t InvoiceView::GetPageCount() {
  return m_doc.GetGenerator().GetPageCount();
}

platform::gdi::PrintDialogChoices InvoiceView::GetPrintChoices() const {
  platform::gdi::PrintDialogChoices choices;
  choices.pageNumbers = true;  // pages 1 to the page count
  return choices;
}

platform::gdi::PrintJob InvoiceView::MakePrintJob() {
  return m_doc.GetGenerator().MakePrintJob();
}

wxPrintData InvoiceView::GetPrintData() const {
  // The base data is A4 portrait; only the paper is replaced below, so the orientation stays
  // portrait.
  wxPrintData data = PrintView::GetPrintData();
  const preview::PaperSize paper = preview::ReportPaperSize(m_doc.GetGenerator());
  // A report reaching beyond A4 gets a paper of its own size.
  if (!(paper == preview::PaperSize{}))
    platform::gdi::SetPreviewPaper(data, paper.widthInches, paper.heightInches);
  return data;
}

bool InvoiceView::PrintToFile(const std::filesystem::path& path) {
  return preview::PrintReportToFile(m_doc.GetGenerator(), path);
}
