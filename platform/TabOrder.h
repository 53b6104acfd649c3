#pragma once

// Tab's way through a window's controls. GTK moves the focus along a chain
// of the controls that wx hands it when it lays the order out (at idle time,
// after controls were added or moved in the order); two things went wrong
// on that way:
// - a control that was disabled then was left out of the chain, and stayed
//   out once enabled: Tab passed it by for good;
// - GTK draws a list's column headers as buttons and took Shift+Tab from
//   the list's rows onto them, where the keys did nothing a user could see,
//   before the control in front of the list.

class wxDataViewCtrl;
class wxWindow;

namespace platform {

// Enables or disables the control; enabled, it is on Tab's way in its
// place among its siblings.
void EnableOnTabWay(wxWindow* control, bool enable);

// Shift+Tab from the list's rows goes on to the control before the list,
// as Tab goes on to the one after it; a click on a header still sizes and
// moves its column.
void KeepHeadersOutOfTabOrder(wxDataViewCtrl* list);

}  // namespace platform
