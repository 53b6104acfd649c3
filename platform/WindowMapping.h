#pragma once

// When a top-level window is really on its way to the screen. wx defers the
// showing of a new top-level window while it asks the window manager for
// the frame's borders, so Show() returning is no sign that the window has
// been handed to the X server; GTK's map of its widget is.

#include <functional>

class wxWindow;

namespace platform {

// Whether the window's widget has been mapped (asked of the X server to
// show).
bool IsMapped(const wxWindow* window);

// Calls `call` once, later in the event loop, after the window's widget is
// mapped: at once (through the loop) when it is mapped already. A window
// destroyed before that takes the call with it.
void CallOnceMapped(wxWindow* window, std::function<void()> call);

}  // namespace platform
