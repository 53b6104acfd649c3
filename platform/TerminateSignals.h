#pragma once

// SIGTERM and SIGINT (a logout, `kill`, Ctrl+C in a terminal) end a program
// as its File > Exit does: open dialogs and message boxes end first,
// innermost first, as their Cancel would, and then the main window is
// closed, so that whatever asks about unsaved work asks (its Cancel keeps
// the program running). With nothing to ask the program ends at once.
//
// The signals are watched through GLib's signal sources on the main context,
// so a signal wakes the event loop by itself, also on a window left idle.

#include <functional>

class wxWindow;

namespace platform {

struct TerminateRoad {
  // The main window to close; null while there is none yet.
  std::function<wxWindow*()> mainWindow;
  // What a signal does that reaches the loop before there is a main window
  // (while start-up asks something); by default the program ends at once
  // with status 0.
  std::function<void()> beforeMainWindow;
};

// Routes SIGTERM and SIGINT to closing the main window, on the GUI thread
// from the event loop, and lets writes fail past the file-size limit (below).
// True when both signals are watched.
bool CloseMainWindowOnTerminateSignals(TerminateRoad road);

// A write that would grow a file past the process's file-size limit (a shell's
// `ulimit -f`) fails as on a full disk (EFBIG) instead of ending the program
// by SIGXFSZ, so the program says so in its own words and keeps running.
// Processes the program starts inherit it.
void FailWritesPastFileSizeLimit();
// Stops watching: GLib gives both signals their default action back.
void RestoreTerminateSignals();

}  // namespace platform
