#include "platform/TerminateSignals.h"

#include <glib-unix.h>
#include <glib.h>
#include <wx/app.h>
#include <wx/window.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/ModalDialogs.h"

namespace platform {
namespace {

guint g_sources[2] = {0, 0};
constexpr int kSignals[2] = {SIGTERM, SIGINT};
// A second signal while the save question of the first is open is not asked again.
bool g_closing = false;
// Set while the window waits for the dialogs that the signal ended.
guint g_closeSource = 0;
TerminateRoad g_road;

wxWindow* MainWindow() {
  return g_road.mainWindow ? g_road.mainWindow() : nullptr;
}

// Closes the main window as File > Exit does, once no modal dialog runs
// any more: the window and its children (the dialogs among them) must not
// go while a dialog's loop still runs over them. A GLib source: it goes on
// while it returns G_SOURCE_CONTINUE.
gboolean CloseOnceNoDialogRuns(gpointer) {
  // Open dialogs end first, innermost first, as their Cancel would; each
  // one's code goes on as after a Cancel and returns to the loop that
  // showed it, and then the one around it ends.
  if (CancelInnermostModalDialog()) return G_SOURCE_CONTINUE;
  wxWindow* window = MainWindow();
  if (window && !window->IsBeingDeleted()) {
    g_closing = true;
    window->Close();
    g_closing = false;
    // The window goes at wx's next idle time; a GLib source is no wx event,
    // so nothing else would bring that about on an idle window.
    wxWakeUpIdle();
  }
  g_closeSource = 0;
  return G_SOURCE_REMOVE;
}

// Dispatched by the main context, not in the signal's context.
gboolean OnTerminateSignal(gpointer) {
  wxWindow* window = MainWindow();
  if (!window) {
    if (g_road.beforeMainWindow) g_road.beforeMainWindow();
    std::fflush(nullptr);
    std::_Exit(0);
  }
  if (g_closing || g_closeSource != 0 || window->IsBeingDeleted()) return G_SOURCE_CONTINUE;
  if (CloseOnceNoDialogRuns(nullptr) == G_SOURCE_CONTINUE)
    g_closeSource = g_timeout_add(20, CloseOnceNoDialogRuns, nullptr);
  return G_SOURCE_CONTINUE;
}

}  // namespace

bool CloseMainWindowOnTerminateSignals(TerminateRoad road) {
  FailWritesPastFileSizeLimit();
  g_road = std::move(road);
  WatchModalDialogs();
  bool watched = true;
  for (size_t i = 0; i < 2; ++i) {
    if (g_sources[i] == 0) g_sources[i] = g_unix_signal_add(kSignals[i], OnTerminateSignal, nullptr);
    watched = watched && g_sources[i] != 0;
  }
  return watched;
}

void RestoreTerminateSignals() {
  for (guint& source : g_sources) {
    if (source != 0) g_source_remove(source);
    source = 0;
  }
  if (g_closeSource != 0) g_source_remove(g_closeSource);
  g_closeSource = 0;
}

void FailWritesPastFileSizeLimit() {
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace platform
