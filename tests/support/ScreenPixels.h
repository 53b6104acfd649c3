#pragma once

// What the screen shows now, read from the X server. A wxScreenDC read
// more than once in a test can hand back the picture of its first read
// (GTK's surface of the root window keeps it), which is no good to watch a
// window change.

#include <wx/gdicmn.h>
#include <wx/image.h>

namespace corvane::test {

// The pixels of the rectangle, in screen coordinates; an empty image when
// the server gives none.
wxImage ReadScreen(const wxRect& rect);

}  // namespace corvane::test
