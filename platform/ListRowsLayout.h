#pragma once

// The keyboard's row of a list (wxDataViewCtrl) set when GTK can place it.
// A list made and filled in a window already shown has no room yet in
// GTK's eyes until its next layout: moving the keyboard's row to a row then
// has GTK scroll the rows by one row and, at its next idle time, back.
// Nothing of that shows but the scroll bar, which GTK then shows and fades
// out again, drawing the list for seconds after it was shown.

#include <functional>

class wxDataViewCtrl;

namespace platform {

// Runs `call` at the list's next idle time, once GTK has given the rows
// their room (at once where it has, after its next layout where it has not;
// never for a list that is never laid out, as in a window never shown).
void WhenListRowsLaidOut(wxDataViewCtrl& list, std::function<void()> call);

}  // namespace platform
