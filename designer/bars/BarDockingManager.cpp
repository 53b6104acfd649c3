/*
 * Extends wxAuiManager so that floating bars dock however their frame is dragged.
 * FollowFloatingFrame gives each floating frame move, size and idle handlers. A move with the left
 * button down starts or continues a wxAUI floating move, which shows the hint. Other moves and
 * every size change store the frame's position only when FloatingPlacement accepts it. The first
 * idle event after the release finishes the move, which docks the bar or keeps its frame on
 * screen. m_moving names the one bar being dragged, and m_hint mirrors the hint wxAUI shows.
 */
#include "designer/bars/BarDockingManager.h"

#include <algorithm>
#include <memory>

#include <wx/display.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include "designer/bars/FloatingPlacement.h"
#include "platform/WindowMapping.h"

namespace designer {
namespace {

class BarFloatingFrame : public wxAuiFloatingFrame {
public:
  BarFloatingFrame(wxWindow* parent, wxAuiManager* manager, const wxAuiPaneInfo& pane)
      : wxAuiFloatingFrame(parent, manager, pane) {}

  // While the owner is not mapped, Show(true) returns false and registers one callback per wait;
  // the frame shows itself once the owner maps, unless a Hide in between cleared m_waiting.
  bool Show(bool show = true) override {
    wxWindow* owner = GetParent();
    if (!show) {
      m_waiting = false;
    } else if (owner && !platform::IsMapped(owner)) {
      if (!m_waiting) {
        m_waiting = true;
        // The weak reference makes the callback do nothing if the frame was destroyed before the
        // owner mapped.
        wxWeakRef<BarFloatingFrame> self(this);
        platform::CallOnceMapped(owner, [self] {
          if (self && self->m_waiting) self->Show(true);
        });
      }
      return false;
    }
    return wxAuiFloatingFrame::Show(show);
  }

private:
  bool m_waiting = false;  // shows once the main frame is mapped
};

}  // namespace

wxAuiFloatingFrame* BarDockingManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
  auto* frame = new BarFloatingFrame(parent, this, pane);
  // From its first move on: GTK reports the frame's first positions as it
  // goes to the screen.
  FollowFloatingFrame(pane.window, frame);
  return frame;
}

void BarDockingManager::ShowHint(const wxRect& rect) {
  wxAuiManager::ShowHint(rect);
  m_hint = rect;
}

void BarDockingManager::HideHint() {
  wxAuiManager::HideHint();
  m_hint = wxRect();
}

void BarDockingManager::FollowFloatingFrame(wxWindow* pane, wxAuiFloatingFrame* frame) {
  wxWeakRef<wxWindow> bar(pane);
  auto placement = std::make_shared<FloatingPlacement>();
  // The frame's own following of its moves and sizes is replaced, not
  // doubled.
  frame->Bind(wxEVT_MOVE, [this, bar, placement](wxMoveEvent&) {
    if (bar) OnFrameMoved(bar.get(), *placement);
  });
  frame->Bind(wxEVT_SIZE, [this, bar, placement](wxSizeEvent&) {
    if (!bar) return;
    wxAuiPaneInfo& info = GetPane(bar.get());
    // A size counts as the floating size only while the pane still floats in a frame.
    if (!info.IsOk() || !info.IsFloating() || !info.frame) return;
    info.floating_size = info.frame->GetSize();
    KeepFloatingPosition(info, *placement);
  });
  frame->Bind(wxEVT_IDLE, [this, bar](wxIdleEvent& event) {
    event.Skip();
    // Only the bar being dragged finishes a move; while the button is still down, more idle events
    // are requested so the release is noticed without waiting for other input.
    if (!bar || m_moving != bar.get()) return;
    if (wxGetMouseState().LeftIsDown()) {
      event.RequestMore();
      return;
    }
    // Docking destroys the floating frame: not from its own handler.
    wxWeakRef<wxWindow> moved(bar);
    // Cleared before the deferred call, so a later idle event cannot schedule FinishMove a second
    // time.
    m_moving = nullptr;
    GetManagedWindow()->CallAfter([this, moved] {
      if (moved) FinishMove(moved.get());
    });
  });
}

void BarDockingManager::KeepFloatingPosition(wxAuiPaneInfo& info, FloatingPlacement& placement) {
  const wxPoint at = info.frame->GetPosition();
  const wxWindow* owner = info.frame->GetParent();
  const bool closing = info.frame->IsBeingDeleted() || (owner && owner->IsBeingDeleted());
  // Remember judges the position together with whether the frame is mapped and whether it or its
  // owner is being deleted; only an accepted position becomes floating_pos.
  if (placement.Remember({{at.x, at.y}, platform::IsMapped(info.frame), closing})) info.floating_pos = at;
}

void BarDockingManager::OnFrameMoved(wxWindow* pane, FloatingPlacement& placement) {
  wxAuiPaneInfo& info = GetPane(pane);
  if (!info.IsOk() || !info.IsFloating() || !info.frame) return;
  // A frame placed by the program or the window manager, not dragged.
  if (!wxGetMouseState().LeftIsDown()) {
    KeepFloatingPosition(info, placement);
    return;
  }
  // The first dragged move starts the wxAUI move once; each later move only updates the hint
  // through OnFloatingPaneMoving.
  if (m_moving != pane) {
    m_moving = pane;
    OnFloatingPaneMoveStart(pane);
  }
  OnFloatingPaneMoving(pane, wxNORTH);
}

void BarDockingManager::FinishMove(wxWindow* pane) {
  wxAuiPaneInfo& info = GetPane(pane);
  // The pane may have docked or gone meanwhile, and the hint is hidden so it does not stay on
  // screen.
  if (!info.IsOk() || !info.IsFloating() || !info.frame) {
    HideHint();
    return;
  }
  OnFloatingPaneMoved(pane, wxNORTH);
  // Not docked: the frame stays where the whole of it shows.
  if (const wxAuiPaneInfo& now = GetPane(pane); now.IsOk() && now.IsFloating() && now.frame) KeepOnScreen(now.frame);
}

void BarDockingManager::KeepOnScreen(wxTopLevelWindow* frame) {
  const wxRect area = wxDisplay(frame).GetClientArea();
  const wxRect now = frame->GetRect();
  // wxRect's right and bottom are inclusive, the gdi Rect's exclusive: a frame at x 10 that is 200
  // wide has GetRight 209 and becomes right 210.
  const platform::gdi::Rect kept =
      KeptOnScreen(platform::gdi::Rect{now.x, now.y, now.GetRight() + 1, now.GetBottom() + 1},
                   platform::gdi::Rect{area.x, area.y, area.GetRight() + 1, area.GetBottom() + 1});
  const wxRect rect(kept.left, kept.top, kept.Width(), kept.Height());
  if (rect != now) frame->SetSize(rect);
}

void BarDockingManager::SetPaneDepth(wxWindow* pane, int depth) {
  for (size_t d = 0; d < m_docks.GetCount(); ++d) {
    wxAuiDockInfo& dock = m_docks.Item(d);
    for (size_t p = 0; p < dock.panes.GetCount(); ++p) {
      if (dock.panes.Item(p)->window != pane) continue;
      const bool horizontal =
          dock.dock_direction == wxAUI_DOCK_TOP || dock.dock_direction == wxAUI_DOCK_BOTTOM;
      const int now = horizontal ? pane->GetSize().y : pane->GetSize().x;
      // A fixed dock is left as it is, and so is a pane already at the asked depth.
      if (now == depth || dock.fixed) return;
      // The dock changes by the difference: a pane 150 wide in a dock of 160, asked for 200, makes
      // the dock 210; the dock never drops below 1.
      dock.size = std::max(dock.size + depth - now, 1);
      Update();
      return;
    }
  }
}

}  // namespace designer
