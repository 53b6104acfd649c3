#include "platform/gdi/PrintDialog.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/dcgraph.h>
#include <wx/generic/prntdlgg.h>
#include <wx/graphics.h>
#include <wx/print.h>
#include <wx/sizer.h>

#include "platform/ModalDialogs.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "platform/gdi/DeviceContext.h"

namespace platform::gdi {

namespace {

DialogPrinter& CurrentDialogPrinter() {
  static DialogPrinter printer;
  return printer;
}

// The resolution the pages are drawn at on the system's printers; cairo
// scales it to the printer's own.
constexpr int32_t kSystemPrintPixelsPerInch = 600;
constexpr double kPointsPerInch = 72.0;
// How often the print operation's loop wakes while it waits for the printer.
constexpr guint kRetryMilliseconds = 100;

// A GObject reference, released when it goes.
template <class Object>
struct GObjectRef {
  Object* object = nullptr;
  explicit GObjectRef(Object* made) : object(made) {}
  ~GObjectRef() {
    if (object) g_object_unref(object);
  }
  GObjectRef(const GObjectRef&) = delete;
  GObjectRef& operator=(const GObjectRef&) = delete;
};

// The printer the user chose last, offered again by the next dialog; page
// ranges and paper start afresh with each job.
GtkPrintSettings*& LastPrinterSettings() {
  static GtkPrintSettings* settings = nullptr;
  return settings;
}

void KeepPrinterChoice(GtkPrintOperation* operation) {
  GtkPrintSettings* used = gtk_print_operation_get_print_settings(operation);
  const char* printer = used ? gtk_print_settings_get_printer(used) : nullptr;
  if (!printer) return;
  GtkPrintSettings*& kept = LastPrinterSettings();
  if (!kept) kept = gtk_print_settings_new();
  gtk_print_settings_set_printer(kept, printer);
}

// The paper the pages are laid out for, portrait: the system's A4 when they
// are laid out for A4, else a paper of their own size.
GtkPageSetup* PageSetupFor(const PrintJob& job) {
  GtkPageSetup* setup = gtk_page_setup_new();
  constexpr double kA4Width = 210.0 / 25.4;
  constexpr double kA4Height = 297.0 / 25.4;
  constexpr double kSameInches = 0.01;
  GtkPaperSize* paper = nullptr;
  if (std::abs(job.paperWidthInches - kA4Width) < kSameInches &&
      std::abs(job.paperHeightInches - kA4Height) < kSameInches) {
    paper = gtk_paper_size_new(GTK_PAPER_NAME_A4);
  } else {
    paper = gtk_paper_size_new_custom("corvane-page", "Page of the document", job.paperWidthInches,
                                      job.paperHeightInches, GTK_UNIT_INCH);
  }
  gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
  gtk_paper_size_free(paper);
  gtk_page_setup_set_orientation(setup, GTK_PAGE_ORIENTATION_PORTRAIT);
  return setup;
}

// The printable area of the page setup in the page's orientation.
PaperMarginsPoints MarginsOf(GtkPageSetup* setup) {
  const double left = gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS);
  const double top = gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS);
  const double right = gtk_page_setup_get_right_margin(setup, GTK_UNIT_POINTS);
  const double bottom = gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_POINTS);
  switch (gtk_page_setup_get_orientation(setup)) {
    case GTK_PAGE_ORIENTATION_LANDSCAPE:
      return {top, right, bottom, left};
    case GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE:
      return {bottom, left, top, right};
    case GTK_PAGE_ORIENTATION_REVERSE_PORTRAIT:
      return {right, bottom, left, top};
    default:
      return {left, top, right, bottom};
  }
}

// Draws one page of the job on the page the print operation gives, placed
// on the chosen paper as PlacePageOnPaper says.
void DrawSystemPage(GtkPrintOperation*, GtkPrintContext* context, gint pageIndex, gpointer data) {
  const PrintJob& job = *static_cast<const PrintJob*>(data);
  const int32_t page = pageIndex + 1;
  if (!job.drawPage || page > job.pageCount) return;  // the blank sheet of a job without pages
  const PageSizePoints laidOut{job.paperWidthInches * kPointsPerInch, job.paperHeightInches * kPointsPerInch};
  const PageSizePoints paper{gtk_print_context_get_width(context), gtk_print_context_get_height(context)};
  const PagePlacement placement =
      PlacePageOnPaper(laidOut, paper, MarginsOf(gtk_print_context_get_page_setup(context)));

  cairo_t* cairo = gtk_print_context_get_cairo_context(context);
  cairo_save(cairo);
  cairo_translate(cairo, placement.left, placement.top);
  const double unit = placement.scale * kPointsPerInch / kSystemPrintPixelsPerInch;
  cairo_scale(cairo, unit, unit);
  DeviceMetrics device;
  device.pixelsPerInchX = device.pixelsPerInchY = kSystemPrintPixelsPerInch;
  device.width = static_cast<int32_t>(std::lround(job.paperWidthInches * kSystemPrintPixelsPerInch));
  device.height = static_cast<int32_t>(std::lround(job.paperHeightInches * kSystemPrintPixelsPerInch));
  {
    // The DC owns the graphics context made on cairo's context; both go
    // (and flush) before the page's state is restored.
    wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
    DeviceContext canvas(dc, device);
    job.drawPage(canvas, page);
  }
  cairo_restore(cairo);
}

// Confirmed with a page range that names none of the document's pages,
// GTK's print operation sends nothing and says nothing: the range is read
// as printing begins, and such a print is stopped there.
struct RangeCheck {
  int32_t pageCount = 0;
  bool noPageChosen = false;
};

void CheckPageRange(GtkPrintOperation* operation, GtkPrintContext*, gpointer data) {
  RangeCheck& check = *static_cast<RangeCheck*>(data);
  GtkPrintSettings* settings = gtk_print_operation_get_print_settings(operation);
  if (!settings || gtk_print_settings_get_print_pages(settings) != GTK_PRINT_PAGES_RANGES) return;
  gint count = 0;
  GtkPageRange* ranges = gtk_print_settings_get_page_ranges(settings, &count);
  std::vector<PageRange> chosen;
  for (gint i = 0; i < count; ++i) {
    // GTK counts from 0, and ends an open range with -1.
    chosen.push_back({std::max(ranges[i].start, 0) + 1, ranges[i].end >= 0 ? ranges[i].end + 1 : 0});
  }
  g_free(ranges);
  if (RangesNameAPage(chosen, check.pageCount)) return;
  check.noPageChosen = true;
  gtk_print_operation_cancel(operation);
}

GtkWindow* ToplevelOf(wxWindow* window) {
  if (!window) return nullptr;
  GtkWidget* widget = window->GetHandle();
  GtkWidget* toplevel = widget ? gtk_widget_get_toplevel(widget) : nullptr;
  return toplevel && GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr;
}

PrintDialogResult PrintThroughSystem(wxWindow* parent, const PrintDialogChoices& choices, const PrintJob& job,
                                     std::wstring* failure) {
  GObjectRef<GtkPrintOperation> operation(gtk_print_operation_new());
  GtkPrintOperation* op = operation.object;
  if (!job.documentName.empty()) gtk_print_operation_set_job_name(op, ToUtf8(job.documentName).c_str());
  gtk_print_operation_set_n_pages(op, std::max<int32_t>(job.pageCount, 1));
  gtk_print_operation_set_use_full_page(op, TRUE);
  gtk_print_operation_set_unit(op, GTK_UNIT_POINTS);
  gtk_print_operation_set_embed_page_setup(op, TRUE);
  gtk_print_operation_set_support_selection(op, choices.selection ? TRUE : FALSE);
  if (job.startOnLaidOutPaper) {
    GObjectRef<GtkPageSetup> setup(PageSetupFor(job));
    gtk_print_operation_set_default_page_setup(op, setup.object);
  }
  if (GtkPrintSettings* kept = LastPrinterSettings()) {
    GObjectRef<GtkPrintSettings> settings(gtk_print_settings_copy(kept));
    gtk_print_operation_set_print_settings(op, settings.object);
  }
  g_signal_connect(op, "draw-page", G_CALLBACK(DrawSystemPage), const_cast<PrintJob*>(&job));
  RangeCheck range{std::max<int32_t>(job.pageCount, 1)};
  g_signal_connect(op, "begin-print", G_CALLBACK(CheckPageRange), &range);

  GtkPrintOperationResult result = GTK_PRINT_OPERATION_RESULT_ERROR;
  GError* error = nullptr;
  {
    // The dialog and the sending run loops of GTK's own, which wx does not
    // see: a program that must end meanwhile ends them as Cancel.
    // Ending as Cancel answers the dialog when it is shown and stops the
    // rendering or sending that follows it; a dialog still on its way is
    // answered as soon as it shows, by the wake-up below.
    struct Run {
      GtkPrintOperation* op;
      bool cancelled = false;

      void EndAsCancel() {
        if (GtkWidget* dialog = ShownSystemPrintDialog())
          gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
        gtk_print_operation_cancel(op);
      }
    } run{op};
    const ToolkitModalLoop loop([&run] {
      run.cancelled = true;
      run.EndAsCancel();
    });
    // GTK's printing system retries a server it cannot reach each time the
    // loop wakes, and only then gives up; with nothing else going on (no
    // pointer moving) the loop would sleep for good on the first refusal.
    const guint wake = g_timeout_add(
        kRetryMilliseconds,
        [](gpointer state) -> gboolean {
          Run& running = *static_cast<Run*>(state);
          if (running.cancelled) running.EndAsCancel();
          return G_SOURCE_CONTINUE;
        },
        &run);
    result = gtk_print_operation_run(op, GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG, ToplevelOf(parent), &error);
    g_source_remove(wake);
  }
  if (range.noPageChosen) {
    if (error) g_error_free(error);
    return PrintDialogResult::NoPageChosen;
  }
  switch (result) {
    case GTK_PRINT_OPERATION_RESULT_APPLY:
    case GTK_PRINT_OPERATION_RESULT_IN_PROGRESS:
      KeepPrinterChoice(op);
      return PrintDialogResult::Printed;
    case GTK_PRINT_OPERATION_RESULT_CANCEL:
      return PrintDialogResult::Cancelled;
    default:
      break;
  }
  if (failure) *failure = FromUtf8(error && error->message ? error->message : "");
  if (error) g_error_free(error);
  return PrintDialogResult::Failed;
}

PrintDialogResult PrintThroughDialogPrinter(wxWindow* parent, const PrintDialogChoices& choices,
                                            const PrintJob& job, const DialogPrinter& makeTarget) {
  wxPrintDialogData data = PrintDialogDataFor(choices, job.pageCount);
  wxGenericPrintDialog dialog(parent, &data);
  // The dialog only greys its print-to-file box out; a choice it does not
  // offer is not shown at all.
  if (wxWindow* toFile = dialog.FindWindow(wxPRINTID_PRINTTOFILE); toFile && !choices.printToFile) {
    toFile->Hide();
    if (wxSizer* sizer = dialog.GetSizer()) sizer->Fit(&dialog);
  }
  if (dialog.ShowModal() != wxID_OK) return PrintDialogResult::Cancelled;
  const std::unique_ptr<PrintTarget> target = makeTarget(dialog.GetPrintDialogData().GetPrintData());
  if (!target) return PrintDialogResult::Failed;
  return PrintJobInto(*target, job) ? PrintDialogResult::Printed : PrintDialogResult::Failed;
}

}  // namespace

GtkWidget* ShownSystemPrintDialog() {
  GtkWidget* found = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item; item = item->next) {
    auto* window = static_cast<GtkWidget*>(item->data);
    if (GTK_IS_PRINT_UNIX_DIALOG(window) && gtk_widget_get_visible(window)) found = window;
  }
  g_list_free(windows);
  return found;
}

DeviceMetrics FitPrintoutToPaper(wxPrintout& printout) {
  const wxRect paper = printout.GetPaperRectPixels();
  printout.FitThisSizeToPaper(paper.GetSize());
  int ppiX = 0;
  int ppiY = 0;
  printout.GetPPIPrinter(&ppiX, &ppiY);
  DeviceMetrics device;
  device.pixelsPerInchX = ppiX > 0 ? ppiX : 600;
  device.pixelsPerInchY = ppiY > 0 ? ppiY : 600;
  device.width = paper.width;
  device.height = paper.height;
  return device;
}

wxPrintDialogData PrintDialogDataFor(const PrintDialogChoices& choices, int32_t pageCount) {
  wxPrintDialogData data;
  data.GetPrintData().SetPaperId(wxPAPER_A4);
  data.EnablePageNumbers(choices.pageNumbers);
  data.EnableSelection(choices.selection);
  data.EnablePrintToFile(choices.printToFile);
  data.SetPrintToFile(false);
  data.SetAllPages(true);
  const int pages = pageCount > 0 ? pageCount : 1;
  data.SetMinPage(1);
  data.SetMaxPage(pages);
  data.SetFromPage(1);
  data.SetToPage(pages);
  return data;
}

PrintDialogResult PrintWithDialog(wxWindow* parent, const PrintDialogChoices& choices, const PrintJob& job,
                                  std::wstring* failure) {
  if (!parent && wxTheApp) parent = wxTheApp->GetTopWindow();
  if (const DialogPrinter& printer = CurrentDialogPrinter()) {
    return PrintThroughDialogPrinter(parent, choices, job, printer);
  }
  return PrintThroughSystem(parent, choices, job, failure);
}

std::wstring NoPageChosenText(const std::wstring& document, int32_t pageCount) {
  const std::wstring pages = std::to_wstring(pageCount) + (pageCount == 1 ? L" page" : L" pages");
  return L"The page range names no page of the " + document + L", which has " + pages + L". Nothing was printed.";
}

std::wstring PrinterFailureAdvice(const std::wstring& reason) {
  std::wstring text =
      L"The printer could not be reached. Check that it is switched on and connected, and that the "
      L"printing service (CUPS) is running; then print again.";
  if (!reason.empty()) text += L"\n\n" + ReasonSentence(L"The printing system reported", reason);
  return text;
}

PagePlacement PlacePageOnPaper(const PageSizePoints& laidOut, const PageSizePoints& paper,
                               const PaperMarginsPoints& margins) {
  constexpr double kSpare = 1.0;
  if (!(laidOut.width > 0) || !(laidOut.height > 0)) return {};
  if (laidOut.width <= paper.width + kSpare && laidOut.height <= paper.height + kSpare) return {};
  const double areaWidth = std::max(paper.width - margins.left - margins.right, 1.0);
  const double areaHeight = std::max(paper.height - margins.top - margins.bottom, 1.0);
  PagePlacement placement;
  placement.scale = std::min(areaWidth / laidOut.width, areaHeight / laidOut.height);
  placement.left = margins.left + (areaWidth - laidOut.width * placement.scale) / 2;
  placement.top = margins.top + (areaHeight - laidOut.height * placement.scale) / 2;
  return placement;
}

bool RangesNameAPage(const std::vector<PageRange>& ranges, int32_t pageCount) {
  for (const PageRange& range : ranges) {
    const int32_t first = std::max(range.first, 1);
    const int32_t last = range.last > 0 ? std::min(range.last, pageCount) : pageCount;
    if (first <= last) return true;
  }
  return false;
}

bool PrintJobInto(PrintTarget& target, const PrintJob& job) {
  if (!target.StartDoc(job.documentName)) return false;
  for (int32_t page = 1; page <= job.pageCount; ++page) {
    if (!target.StartPage()) {
      target.AbortDoc();
      return false;
    }
    if (job.drawPage) job.drawPage(target.PageCanvas(), page);
    if (!target.EndPage()) {
      target.AbortDoc();
      return false;
    }
  }
  return target.EndDoc();
}

DialogPrinter SetDialogPrinter(DialogPrinter printer) {
  return std::exchange(CurrentDialogPrinter(), std::move(printer));
}

}  // namespace platform::gdi
