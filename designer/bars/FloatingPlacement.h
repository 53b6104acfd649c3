#pragma once

// Which positions a bar's floating frame reports are where it shows, and so
// the one to keep for the next start. GTK and the window manager report
// positions of a frame that is not on the screen: (0,0) before the window
// manager has placed it, and anything while it is unmapped on its way out
// (the program ending on SIGTERM, say). Kept, such a position brought the
// bar back over the main window's menu.

#include "platform/gdi/GdiTypes.h"

namespace designer {

class FloatingPlacement {
public:
  // What a frame reports with a position.
  struct Report {
    platform::gdi::Point position;
    bool mapped = false;   // the frame's window is on its way to the screen
    bool closing = false;  // the frame or its main window is being destroyed
  };

  // Whether the reported position is where the frame shows. The origin
  // counts only once the frame has shown somewhere else: until then it is
  // the window manager's not yet having placed the frame.
  bool Remember(const Report& report);

  // Whether the frame has shown at a position of its own.
  bool IsPlaced() const { return m_placed; }

private:
  bool m_placed = false;
};

// A floating frame's rectangle moved (and, larger than the screen's work
// area, cut) so that it lies inside that area, as near to where it was as
// it can be.
platform::gdi::Rect KeptOnScreen(const platform::gdi::Rect& frame, const platform::gdi::Rect& screen);

}  // namespace designer
