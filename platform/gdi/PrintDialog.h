#pragma once

// Printing through the print dialog: the user picks a printer and confirms,
// and the pages of a job go to that printer as one document.
//
// By default this is the desktop's own print dialog and printers: one GTK
// print operation, which hands out each page's drawing context only while
// it runs, so the job is a page-drawing function rather than a loop of its
// own. The operation prints exactly the pages the user asks for (a page
// range, copies, even or odd pages are the dialog's and the printing
// system's business), the job carries the document's name to the queue,
// and the dialog starts on the paper the pages are laid out for. A page
// chosen to go on a paper or in an orientation it does not fit is scaled
// down into the printable area, its proportions kept: nothing is cut.
//
// A dialog printer (SetDialogPrinter) replaces the
// system's: wx's own print dialog is shown, with the same choices, and a
// confirmed job goes to the target the dialog printer makes (a PDF file, a
// recording), which is how tests and headless runs print through the dialog
// without a print job on a real printer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Canvas.h"
#include "platform/gdi/PrintTarget.h"

class wxPrintData;
class wxPrintDialogData;
class wxPrintout;
class wxWindow;
typedef struct _GtkWidget GtkWidget;

namespace platform::gdi {

// What the dialog offers besides the printer and its settings. The number
// of copies is always the printer's own setting: a job prints once.
struct PrintDialogChoices {
  bool pageNumbers = false;  // a page range
  bool selection = false;    // printing the selection only
  bool printToFile = false;  // the print-to-file choice
};

// One print job: pages 1 to pageCount, each drawn by drawPage on the page's
// canvas, in the printer's units, on a page laid out for the paper given.
struct PrintJob {
  std::wstring documentName;  // the job's name in the printer's queue
  int32_t pageCount = 0;
  std::function<void(Canvas& canvas, int32_t page)> drawPage;
  // The paper the pages are laid out for, portrait; A4 by default.
  double paperWidthInches = 210.0 / 25.4;
  double paperHeightInches = 297.0 / 25.4;
  // Whether the dialog starts on that paper; otherwise on the printer's own.
  bool startOnLaidOutPaper = true;
};

// NoPageChosen: the user confirmed a page range that names none of the
// job's pages, and nothing was sent.
enum class PrintDialogResult { Printed, Cancelled, Failed, NoPageChosen };

// Shows the print dialog over the parent (none: no owner) and, when the user
// confirms, prints the job on the chosen printer. A failure's reason, as the
// printing system gives it, goes to `failure` when one is given.
PrintDialogResult PrintWithDialog(wxWindow* parent, const PrintDialogChoices& choices, const PrintJob& job,
                                  std::wstring* failure = nullptr);

// The desktop's print dialog while it is shown in this process; null otherwise.
GtkWidget* ShownSystemPrintDialog();

// What to check when a job could not be printed, ending with the printing
// system's reason when there is one.
std::wstring PrinterFailureAdvice(const std::wstring& reason);

// What the user is told when the page range chosen names none of the pages
// of the document ("invoice", "template"), which has `pageCount` of them.
std::wstring NoPageChosenText(const std::wstring& document, int32_t pageCount);

// Where a page laid out for one paper lands on the paper the user chose
// (sizes in points, the chosen paper as oriented, its printable area inside
// the margins): at the paper's corner and full size when it fits on the
// paper (a point to spare); otherwise scaled down, proportions kept, and
// centred in the printable area.
struct PageSizePoints {
  double width = 0;
  double height = 0;
};
struct PaperMarginsPoints {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};
struct PagePlacement {
  double scale = 1.0;
  double left = 0;  // the laid-out page's corner on the paper, in points
  double top = 0;

  bool operator==(const PagePlacement&) const = default;
};
PagePlacement PlacePageOnPaper(const PageSizePoints& laidOut, const PageSizePoints& paper,
                               const PaperMarginsPoints& margins);

// One range of pages the user asked for, counted from 1; an open end
// (last 0 or less) reaches the last page.
struct PageRange {
  int32_t first = 1;
  int32_t last = 0;
};
// Whether the ranges name at least one page of a document of pageCount pages.
bool RangesNameAPage(const std::vector<PageRange>& ranges, int32_t pageCount);

// Prints the job into the target as one document: StartDoc, each page
// between StartPage and EndPage, EndDoc. False when a step fails; a failed
// page aborts the document.
bool PrintJobInto(PrintTarget& target, const PrintJob& job);

// Makes the target a confirmed dialog prints into, from the print settings
// the user chose; null fails the print.
using DialogPrinter = std::function<std::unique_ptr<PrintTarget>(const wxPrintData& settings)>;

// Replaces the system's dialog and printers (see above); an empty function
// restores them. Returns the one it replaces.
DialogPrinter SetDialogPrinter(DialogPrinter printer);

// Sets a printout's DC up to draw in printer pixels from the paper's corner
// (the preview's bitmap is scaled, a printer's page is not) and gives the
// metrics of a page drawn that way.
DeviceMetrics FitPrintoutToPaper(wxPrintout& printout);

// The dialog's settings for these choices and pages (exposed for tests).
wxPrintDialogData PrintDialogDataFor(const PrintDialogChoices& choices, int32_t pageCount);

}  // namespace platform::gdi
