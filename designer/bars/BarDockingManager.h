#pragma once

// The frame's wxAUI manager with the docking of floating bars made to work
// however the floating frame is moved: by the window manager's title bar or
// by the bar's own caption band (which wxAUI drags itself). wxAUI follows a
// floating frame only through move events a few pixels apart, so a quick
// drag, or one whose moves arrive coarsely, showed no hint and never docked.
// Here every move of a floating frame while the left button is down shows
// the docking hint under the pointer, and the release docks the bar there.
// Of the positions the frame reports otherwise, the layout keeps only those
// where the frame shows (see FloatingPlacement).

#include <wx/aui/framemanager.h>
// (after the manager, which it needs)
#include <wx/aui/floatpane.h>

namespace designer {

class FloatingPlacement;

class BarDockingManager : public wxAuiManager {
public:
  // Sizes the dock holding the docked pane so that the pane's window is as
  // wide (left and right docks) or as high (top and bottom docks) as asked.
  void SetPaneDepth(wxWindow* pane, int depth);

  // The docking hint: where it shows now, empty while none does.
  const wxRect& GetHintRect() const { return m_hint; }
  void ShowHint(const wxRect& rect) override;
  void HideHint() override;

  // A bar's floating frame is transient for the main frame and stays above
  // it; it shows only once the main frame has gone to the screen. A window
  // manager that is given the floating frame before the main window (a bar
  // restored floating at start-up) knows of no main window to keep it
  // above, and a click on the main window then buried the bar.
  wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;

  // Moves a floating frame into the work area of the screen it is on, cut
  // to that area when larger. A drag that ends with a bar's frame partly off
  // the screen ends with it here.
  static void KeepOnScreen(wxTopLevelWindow* frame);

private:
  // Follows the moves and sizes of a bar's floating frame (once per frame).
  void FollowFloatingFrame(wxWindow* pane, wxAuiFloatingFrame* frame);
  void OnFrameMoved(wxWindow* pane, FloatingPlacement& placement);
  // Keeps the floating frame's position for the layout when it is where
  // the frame shows.
  void KeepFloatingPosition(wxAuiPaneInfo& info, FloatingPlacement& placement);
  void FinishMove(wxWindow* pane);

  wxRect m_hint;
  wxWindow* m_moving = nullptr;  // the bar whose frame is being dragged
};

}  // namespace designer
