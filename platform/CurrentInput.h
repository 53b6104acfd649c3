#pragma once

// What the toolkit is handling at the moment: a window that takes the focus
// can tell a focus given from the keyboard (Tab and the other keys that
// move it, which GTK handles itself) from one given by a click or by the
// program.

namespace platform {

// Whether the event under way is a key press.
bool IsHandlingKeyPress();

}  // namespace platform
