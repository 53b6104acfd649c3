/*
 * Draws a frame around a control while it holds the keyboard focus, painting on the parent instead
 * of on the control. ShowFocusFrame shares one FrameState among the control's focus, size, move
 * and show handlers and the parent's paint handler. The control's handlers only mark areas of the
 * parent for repainting. PaintFrame, run from the parent's paint event, draws the rings and
 * records where it drew them.
 */
#include "common/ui/FocusFrame.h"

#include <memory>

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "common/ui/ThemeColours.h"

namespace {

// A frame a user tells from its background at a glance: the least contrast
// asked of what shows a control's state.
constexpr double kLeastFrameContrast = 3.0;

// The weak reference turns null once the control is destroyed, and the helpers then return without
// drawing or refreshing.
struct FrameState {
  wxWeakRef<wxWindow> control;
  bool focused = false;
  // Where the parent drew the frame last (empty: nowhere).
  wxRect drawn;
};

// Parent coordinates, widened on each side by the frame width: a 100x20 control at (10,10) gives
// (8,8) 104x24.
wxRect FrameRect(const wxWindow* control) {
  return control->GetRect().Inflate(kFocusFrameWidth);
}

// Invalidates the old frame and, while focused, the new one, so a frame left by a move or a lost
// focus is painted over.
void RefreshFrame(FrameState& state) {
  wxWindow* control = state.control;
  if (!control || !control->GetParent()) return;
  if (!state.drawn.IsEmpty()) control->GetParent()->RefreshRect(state.drawn);
  if (state.focused) control->GetParent()->RefreshRect(FrameRect(control));
}

void PaintFrame(FrameState& state) {
  wxWindow* control = state.control;
  // Cleared first, so an unfocused, hidden or destroyed control records no frame for RefreshFrame
  // to erase.
  state.drawn = wxRect();
  if (!control || !state.focused || !control->IsShown()) return;
  wxWindow* parent = control->GetParent();
  wxPaintDC dc(parent);
  dc.SetPen(wxPen(FocusFrameColour(parent->GetBackgroundColour()), 1));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  const wxRect inside = control->GetRect();
  // Each ring is one pixel wide and one pixel further out: with a width of 2, the rings lie 1 and
  // 2 pixels outside the control.
  for (int ring = 1; ring <= kFocusFrameWidth; ++ring) dc.DrawRectangle(wxRect(inside).Inflate(ring));
  state.drawn = FrameRect(control);
}

}  // namespace

wxColour FocusFrameColour(const wxColour& background) {
  const wxColour selection = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  // The highlight colour is kept at a contrast of 3 or more against the background; below that the
  // button text colour is used.
  if (ContrastRatio(selection, background) >= kLeastFrameContrast) return selection;
  return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
}

void ShowFocusFrame(wxWindow* control) {
  wxWindow* parent = control ? control->GetParent() : nullptr;
  if (!parent) return;
  // One state per call, captured by value in every handler, so it lives as long as the bindings
  // do.
  auto state = std::make_shared<FrameState>();
  state->control = control;
  auto focusChanged = [state](bool focused) {
    return [state, focused](wxFocusEvent& event) {
      event.Skip();
      state->focused = focused;
      RefreshFrame(*state);
    };
  };
  control->Bind(wxEVT_SET_FOCUS, focusChanged(true));
  control->Bind(wxEVT_KILL_FOCUS, focusChanged(false));
  // A control that the layout moves takes its frame along.
  auto moved = [state](auto& event) {
    event.Skip();
    RefreshFrame(*state);
  };
  control->Bind(wxEVT_SIZE, [moved](wxSizeEvent& event) { moved(event); });
  control->Bind(wxEVT_MOVE, [moved](wxMoveEvent& event) { moved(event); });
  control->Bind(wxEVT_SHOW, [moved](wxShowEvent& event) { moved(event); });
  parent->Bind(wxEVT_PAINT, [state](wxPaintEvent& event) {
    // Skip lets the parent's own paint handling run as well.
    event.Skip();
    PaintFrame(*state);
  });
}
