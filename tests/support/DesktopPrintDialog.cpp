/*
 * Drives the desktop print dialog from a GLib timeout that fires every 50 ms on the loop the
 * dialog runs in, so each Step sees the dialog between its own events. Step finds the shown dialog
 * and waits until the wanted printer is selected and has its details. It then records what the
 * dialog offered, applies the page range, paper and orientation, runs beforeAnswer and sends the
 * response. Returning false from Step ends the polling, and Poll clears m_source so that the
 * destructor removes only a source that is still live.
 */
#include "DesktopPrintDialog.h"

#include "platform/gdi/PrintDialog.h"

#include <gtk/gtk.h>
#include <gtk/gtkunixprint.h>

namespace corvane::test {

namespace {

// Monotonic seconds, so a change to the wall clock cannot stretch or cut the time limits.
double Now() {
  return static_cast<double>(g_get_monotonic_time()) / G_USEC_PER_SEC;
}

}  // namespace

AnswerDesktopPrintDialog::AnswerDesktopPrintDialog(PrintDialogUse use) : m_use(std::move(use)), m_started(Now()) {
  // The raw this goes to GLib, so the object must outlive the source; the destructor removes it
  // when it is still live.
  m_source = g_timeout_add(50, reinterpret_cast<GSourceFunc>(&AnswerDesktopPrintDialog::Poll), this);
}

AnswerDesktopPrintDialog::~AnswerDesktopPrintDialog() {
  if (m_source != 0) g_source_remove(m_source);
}

int AnswerDesktopPrintDialog::Poll(void* self) {
  auto* answer = static_cast<AnswerDesktopPrintDialog*>(self);
  if (answer->Step()) return G_SOURCE_CONTINUE;
  // GLib drops the source itself after G_SOURCE_REMOVE, so a zero keeps the destructor from
  // removing it a second time.
  answer->m_source = 0;
  return G_SOURCE_REMOVE;
}

bool AnswerDesktopPrintDialog::Step() {
  GtkWidget* shown = platform::gdi::ShownSystemPrintDialog();
  if (m_answered) {
    // Left to end by other means: it may not stay open for good.
    if (!shown) return false;
    // For kLeftOpenSeconds (10) after a None answer the dialog may stay open; after that the open
    // dialog counts as a failure.
    if (Now() - m_answeredAt < kLeftOpenSeconds) return true;
    m_seen.failure = "the print dialog stayed open";
    gtk_dialog_response(GTK_DIALOG(shown), GTK_RESPONSE_CANCEL);
    return false;
  }
  // Measured from construction, not from the dialog's appearance: with a limit of 30 and a start
  // at 100.0, a poll at 130.05 is late.
  const bool late = Now() - m_started > m_use.timeLimitSeconds;
  if (!shown) {
    if (!late) return true;
    m_seen.failure = "the print dialog was not shown";
    return false;
  }
  auto* dialog = GTK_PRINT_UNIX_DIALOG(shown);
  GtkPrinter* printer = gtk_print_unix_dialog_get_selected_printer(dialog);
  const bool wanted = printer && m_use.printer == gtk_printer_get_name(printer) && gtk_printer_has_details(printer);
  if (!wanted) {
    // A wrong printer is switched first; its details are only requested once the name matches, on
    // a later poll. Both are repeated on each poll until the printer fits or the time is up.
    if (printer && m_use.printer != gtk_printer_get_name(printer)) {
      // The printer a user would pick from the list.
      GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
      gtk_print_settings_set_printer(settings, m_use.printer.c_str());
      gtk_print_unix_dialog_set_settings(dialog, settings);
      g_object_unref(settings);
    } else if (printer && !gtk_printer_has_details(printer)) {
      gtk_printer_request_details(printer);
    }
    if (!late) return true;
    m_seen.failure = "the print dialog did not offer the printer " + m_use.printer;
    gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    return false;
  }

  m_seen.ready = true;
  GtkPageSetup* offered = gtk_print_unix_dialog_get_page_setup(dialog);
  m_seen.paperName = gtk_paper_size_get_name(gtk_page_setup_get_paper_size(offered));
  m_seen.portrait = gtk_page_setup_get_orientation(offered) == GTK_PAGE_ORIENTATION_PORTRAIT;

  GtkPrintSettings* settings = gtk_print_unix_dialog_get_settings(dialog);
  if (m_use.firstPage) {
    // GTK ranges are 0-based: firstPage 2 alone gives {1,1}, and 2 to 4 gives {1,3}.
    GtkPageRange range{*m_use.firstPage - 1, m_use.lastPage.value_or(*m_use.firstPage) - 1};
    gtk_print_settings_set_print_pages(settings, GTK_PRINT_PAGES_RANGES);
    gtk_print_settings_set_page_ranges(settings, &range, 1);
  }
  gtk_print_unix_dialog_set_settings(dialog, settings);
  g_object_unref(settings);
  if (!m_use.paper.empty() || m_use.landscape) {
    // A copy, so the dialog's own page setup is not changed in place.
    GtkPageSetup* chosen = gtk_page_setup_copy(offered);
    if (!m_use.paper.empty()) {
      GtkPaperSize* paper = gtk_paper_size_new(m_use.paper.c_str());
      gtk_page_setup_set_paper_size_and_default_margins(chosen, paper);
      gtk_paper_size_free(paper);
    }
    // Set whenever paper or landscape was asked for, so asking for paper alone also makes the page
    // portrait.
    gtk_page_setup_set_orientation(chosen, m_use.landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                                           : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_print_unix_dialog_set_page_setup(dialog, chosen);
    g_object_unref(chosen);
  }
  if (m_use.beforeAnswer) m_use.beforeAnswer();
  switch (m_use.answer) {
    case PrintDialogUse::Answer::Print:
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
      break;
    case PrintDialogUse::Answer::Cancel:
      gtk_dialog_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
      break;
    case PrintDialogUse::Answer::None:
      // Polling goes on, so the branch at the top can watch for the dialog being closed by other
      // means.
      m_answered = true;
      m_answeredAt = Now();
      return true;
  }
  // After Print or Cancel the polling ends.
  return false;
}

}  // namespace corvane::test
