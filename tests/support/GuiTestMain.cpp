// Main of the tests that need real windows: one wxApp for the process, run
// under Xvfb by the test command. Tests create windows, pump events with
// wxYield and destroy what they made.
//
// On a desktop with a window manager, one bare frame is shown before the
// tests, as the programs show their main window before any other: the first
// frame of a process is mapped by the window manager before wx knows how
// wide its borders are, and openbox gives it an inside of 2 x 1 pixels for a
// moment, in which GTK cannot lay out a list or a canvas with scroll bars.
//
// A failed wx assertion and every GTK warning or critical message fail the
// running test: the assertion would otherwise open a dialog that nobody
// closes, and GTK's messages tell of controls given sizes GTK cannot lay out.
#include <gtest/gtest.h>

#include <glib.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "GuiEvents.h"
#include "TestEnvironment.h"

// Last: Xlib defines short names (None, True, Status) as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
class GuiTestApp : public wxApp {
public:
  bool OnInit() override { return true; }
};

void FailOnWxAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                    const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "wx assertion in " << function.utf8_str().data() << ": " << condition.utf8_str().data() << " "
      << message.utf8_str().data();
}

bool IsWatchedDomain(const char* domain) {
  for (const char* watched : {"Gtk", "Gdk", "GLib-GObject"})
    if (domain && std::strcmp(domain, watched) == 0) return true;
  return false;
}

// GTK logs both through the classic g_log road and the structured one; the
// classic road ends in the structured writer too, so one writer sees all.
GLogWriterOutput FailOnGtkMessage(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data) {
  if (level & (G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL)) {
    const char* domain = nullptr;
    const char* message = "";
    for (gsize i = 0; i < count; ++i) {
      if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = static_cast<const char*>(fields[i].value);
      if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = static_cast<const char*>(fields[i].value);
    }
    if (IsWatchedDomain(domain))
      ADD_FAILURE() << domain << ((level & G_LOG_LEVEL_CRITICAL) ? "-CRITICAL: " : "-WARNING: ") << message;
  }
  return g_log_writer_default(level, fields, count, data);
}

void FailOnGtkMessages() {
  g_log_set_writer_func(FailOnGtkMessage, nullptr, nullptr);
}

// wx starts GTK, in the order GTK asks for: first it tells GTK to leave the
// process locale as it is, then it starts GTK. In these test programs GTK
// failed to open the Xvfb display about one time in ten although the display
// took connections (the programs themselves start without such failures), so
// a failed start is tried again for two seconds and told on standard error.
bool StartWx(int& argc, char** argv) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    // A failed start deletes the application object.
    wxApp::SetInstance(new GuiTestApp);
    bool started = false;
    {
      // wx's own words for the failure would wait for a window to show them.
      const wxLogNull quiet;
      started = wxEntryStart(argc, argv);
    }
    if (started) {
      if (attempt > 0) std::fprintf(stderr, "GTK started at attempt %d\n", attempt + 1);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const char* name = std::getenv("DISPLAY");
  std::fprintf(stderr, "GTK cannot open the display %s\n", name ? name : "(DISPLAY is not set)");
  return false;
}

// Whether a window manager looks after the display: one that follows the
// desktop conventions names its own window on the root window.
bool WindowManagerRuns() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  bool runs = false;
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check != None) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
      runs = type == XA_WINDOW && count == 1;
      XFree(data);
    }
  }
  XCloseDisplay(display);
  return runs;
}
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv) {
  corvane::test::PrepareProcessEnvironment();
  ::testing::InitGoogleTest(&argc, argv);
  FailOnGtkMessages();
  wxSetAssertHandler(FailOnWxAssert);
  if (!StartWx(argc, argv)) return 1;
  if (!wxTheApp || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "cannot start the GUI test application (OnInit failed)\n");
    return 1;
  }
  if (WindowManagerRuns()) corvane::test::ShowAFrameFirst();
  // Numbers we store are written in C, whatever the start-up did.
  std::setlocale(LC_NUMERIC, "C");
  int rc = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return rc;
}
