#include "designer/bars/BarDockingManager.h"

#include <algorithm>

#include <wx/utils.h>
#include <wx/weakref.h>

#include "platform/WindowMapping.h"

namespace designer {
namespace {

class BarFloatingFrame : public wxAuiFloatingFrame {
public:
  BarFloatingFrame(wxWindow* parent, wxAuiManager* manager, const wxAuiPaneInfo& pane)
      : wxAuiFloatingFrame(parent, manager, pane) {}

  bool Show(bool show = true) override {
    wxWindow* owner = GetParent();
    if (!show) {
      m_waiting = false;
    } else if (owner && !platform::IsMapped(owner)) {
      if (!m_waiting) {
        m_waiting = true;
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
  return new BarFloatingFrame(parent, this, pane);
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
  // The frame's own following of its moves is replaced, not doubled.
  frame->Bind(wxEVT_MOVE, [this, bar](wxMoveEvent&) {
    if (bar) OnFrameMoved(bar.get());
  });
  frame->Bind(wxEVT_IDLE, [this, bar](wxIdleEvent& event) {
    event.Skip();
    if (!bar || m_moving != bar.get()) return;
    if (wxGetMouseState().LeftIsDown()) {
      event.RequestMore();
      return;
    }
    // Docking destroys the floating frame: not from its own handler.
    wxWeakRef<wxWindow> moved(bar);
    m_moving = nullptr;
    GetManagedWindow()->CallAfter([this, moved] {
      if (moved) FinishMove(moved.get());
    });
  });
}

void BarDockingManager::OnFrameMoved(wxWindow* pane) {
  wxAuiPaneInfo& info = GetPane(pane);
  if (!info.IsOk() || !info.IsFloating() || !info.frame) return;
  // A frame placed by the program, not dragged.
  if (!wxGetMouseState().LeftIsDown()) {
    info.floating_pos = info.frame->GetPosition();
    return;
  }
  if (m_moving != pane) {
    m_moving = pane;
    OnFloatingPaneMoveStart(pane);
  }
  OnFloatingPaneMoving(pane, wxNORTH);
}

void BarDockingManager::FinishMove(wxWindow* pane) {
  wxAuiPaneInfo& info = GetPane(pane);
  if (!info.IsOk() || !info.IsFloating() || !info.frame) {
    HideHint();
    return;
  }
  OnFloatingPaneMoved(pane, wxNORTH);
}

void BarDockingManager::SetPaneDepth(wxWindow* pane, int depth) {
  for (size_t d = 0; d < m_docks.GetCount(); ++d) {
    wxAuiDockInfo& dock = m_docks.Item(d);
    for (size_t p = 0; p < dock.panes.GetCount(); ++p) {
      if (dock.panes.Item(p)->window != pane) continue;
      const bool horizontal =
          dock.dock_direction == wxAUI_DOCK_TOP || dock.dock_direction == wxAUI_DOCK_BOTTOM;
      const int now = horizontal ? pane->GetSize().y : pane->GetSize().x;
      if (now == depth || dock.fixed) return;
      dock.size = std::max(dock.size + depth - now, 1);
      Update();
      return;
    }
  }
}

}  // namespace designer
