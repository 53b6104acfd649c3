#include "common/ui/BaseFrameWnd.h"

#include <algorithm>
#include <memory>

#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/iconbndl.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "common/RegistryHelpers.h"
#include "common/ui/FrameGeometry.h"
#include "common/ui/View.h"

BaseFrameWnd::BaseFrameWnd(std::wstring frameName, std::wstring placementKey, std::wstring barStateKey)
    : m_frameName(std::move(frameName)),
      m_placementKey(std::move(placementKey)),
      m_barStateKey(std::move(barStateKey)) {}

BaseFrameWnd::~BaseFrameWnd() {
  // A frame deleted without Destroy still keeps its place.
  SaveState();
  // The view windows are destroyed after this part of the frame.
  for (View* view : m_views) view->m_frame = nullptr;
}

bool BaseFrameWnd::LoadFrame(const std::wstring& title, long style, wxWindow* parent) {
  // Top-level windows are created hidden: the caller shows the frame once
  // it is laid out (ShowFrame).
  if (!Create(parent, wxID_ANY, wxString(title), wxDefaultPosition, wxDefaultSize, style)) return false;
  SetMinSize(wxSize(kMinTrackSize, kMinTrackSize));
  Bind(wxEVT_SIZE, &BaseFrameWnd::OnMoveOrSize, this);
  Bind(wxEVT_MOVE, &BaseFrameWnd::OnMoveOrSize, this);
  if (OnCreate() == -1) {
    m_stateSaved = true;  // nothing of this frame is worth keeping
    wxFrame::Destroy();
    return false;
  }
  m_normalRect = GetRect();
  m_placementRestored = RestorePlacement();
  LoadBarState();
  return true;
}

void BaseFrameWnd::ShowFrame() {
  if (!IsShown()) {
    GrowToHoldForms();
    if (!m_placementRestored) PlaceOnScreen();
  }
  // The views are laid out here, not left to a size event: the frame took
  // its stored size before they were made, and a frame that the desktop had
  // shown already (raising a hidden window shows it) gets no size event from
  // Show, which left the form at the size it was made with.
  Layout();
  if (m_showCmd == common::kShowMaximized) Maximize(true);
  Show(true);
  Raise();
}

wxRect BaseFrameWnd::GetWorkArea() const {
  int index = wxDisplay::GetFromWindow(this);
  if (index == wxNOT_FOUND) index = 0;
  return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

void BaseFrameWnd::GrowToHoldForms() {
  // A size remembered at a smaller text size than today's would cut the
  // form off, and a form does not scroll: the frame grows until its inside
  // holds every form it shows, as far as the work area allows. A size that
  // holds them is kept as it is.
  wxSize needed(0, 0);
  for (View* view : m_views) needed.IncTo(view->GetFormSize());
  const std::optional<wxRect> grown = FrameRectToHold(GetRect(), GetClientSize(), needed, GetWorkArea());
  if (!grown) return;
  SetSize(*grown);
  m_normalRect = GetRect();
}

void BaseFrameWnd::PlaceOnScreen() {
  // Left to the desktop, a frame was seen placed by the size it had when it
  // was made, and then opened from the screen's middle into its bottom-right
  // corner: it opens in the middle of the screen it belongs to, no larger
  // than that screen's work area.
  const wxRect area = GetWorkArea();
  if (area.IsEmpty()) return;
  SetSize(CentredOnArea(GetSize(), area));
  m_normalRect = GetRect();
}

bool BaseFrameWnd::Destroy() {
  SaveState();
  return wxFrame::Destroy();
}

void BaseFrameWnd::SaveState() {
  if (m_stateSaved || !GetHandle()) return;
  m_stateSaved = true;
  SaveBarState();
  SavePlacement();
}

void BaseFrameWnd::AddFrameView(View* view) {
  if (!view || std::find(m_views.begin(), m_views.end(), view) != m_views.end()) return;
  m_views.push_back(view);
  view->m_frame = this;
}

void BaseFrameWnd::RemoveFrameView(View* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
  if (m_activeView == view) m_activeView = nullptr;
  if (view && view->m_frame == this) view->m_frame = nullptr;
}

void BaseFrameWnd::InitialUpdateFrame(bool makeVisible) {
  std::vector<View*> views = m_views;
  for (View* view : views) view->OnInitialUpdate();
  if (makeVisible) ShowFrame();
}

void BaseFrameWnd::OnMoveOrSize(wxEvent& event) {
  event.Skip();
  // Once maximised, GTK reports the maximised rectangle: the placement keeps
  // the last normal one.
  if (IsMaximized() || IsIconized() || IsFullScreen()) return;
  if (event.GetEventType() == wxEVT_MOVE) {
    m_normalRect.SetPosition(GetPosition());
    return;
  }
  const wxSize outer = GetSize();
  const wxSize client = GetClientSize();
  // wx sizes a frame before the desktop has told it how wide its border and
  // title bar are, from what the last window it saw had: after a dialog
  // (whose frame has no resize handle) that guess is short, and once the
  // real border is known the frame keeps its inside and grows outside. Only
  // the border changed when the inside stayed: the frame goes back to its
  // size, so that what was closed is what opens.
  const bool onlyTheBorderChanged =
      IsShown() && client == m_lastClientSize && outer != m_lastOuterSize && !m_normalRect.IsEmpty();
  m_lastClientSize = client;
  m_lastOuterSize = outer;
  if (onlyTheBorderChanged && outer != m_normalRect.GetSize()) {
    // After wx has done with the border: it sets the inside again first.
    const wxSize wanted = m_normalRect.GetSize();
    CallAfter([this, wanted] {
      if (!IsMaximized() && !IsIconized() && !IsFullScreen()) SetSize(wanted);
    });
    return;
  }
  m_normalRect = GetRect();
}

common::WindowPlacement BaseFrameWnd::GetPlacement() const {
  common::WindowPlacement placement;
  const bool maximized = IsMaximized();
  const bool iconized = IsIconized();
  placement.showCmd = maximized  ? common::kShowMaximized
                      : iconized ? common::kShowMinimized
                                 : common::kShowNormal;
  const wxRect normal = (maximized || iconized) && !m_normalRect.IsEmpty() ? m_normalRect : GetRect();
  placement.left = normal.x;
  placement.top = normal.y;
  placement.right = normal.x + normal.width;
  placement.bottom = normal.y + normal.height;
  return placement;
}

void BaseFrameWnd::ApplyPlacement(const common::WindowPlacement& placement) {
  wxRect rect(placement.left, placement.top, std::max(placement.Width(), kMinTrackSize),
              std::max(placement.Height(), kMinTrackSize));
  // A place on a display that is gone keeps the size and lets the frame
  // open where a new one would.
  const wxPoint titleBar(rect.x + rect.width / 2, rect.y + 10);
  if (wxDisplay::GetFromPoint(titleBar) == wxNOT_FOUND) {
    SetSize(rect.GetSize());
  } else {
    SetSize(rect);
  }
  m_normalRect = rect;
  // A frame closed minimised opens normal.
  m_showCmd = placement.showCmd == common::kShowMaximized ? common::kShowMaximized : common::kShowNormal;
}

void BaseFrameWnd::SavePlacement() const {
  GetPlacement().Save(m_placementKey, m_frameName);
}

bool BaseFrameWnd::RestorePlacement() {
  const std::optional<common::WindowPlacement> placement =
      common::WindowPlacement::Load(m_placementKey, m_frameName);
  if (!placement) return false;
  ApplyPlacement(*placement);
  return true;
}

void BaseFrameWnd::SaveBarState() const {
  if (m_barStateKey.empty()) return;
  const std::wstring key = m_barStateKey + L"\\" + m_frameName + L"_Bar";
  if (const wxToolBar* bar = GetToolBar()) RegWriteDword(key, L"ToolBar", bar->IsShown() ? 1 : 0);
  if (const wxStatusBar* bar = GetStatusBar()) RegWriteDword(key, L"StatusBar", bar->IsShown() ? 1 : 0);
}

void BaseFrameWnd::LoadBarState() {
  if (m_barStateKey.empty()) return;
  const std::wstring key = m_barStateKey + L"\\" + m_frameName + L"_Bar";
  bool changed = false;
  uint32_t shown = 1;
  if (wxToolBar* bar = GetToolBar(); bar && RegReadDword(key, L"ToolBar", &shown) == kRegSuccess) {
    bar->Show(shown != 0);
    changed = true;
  }
  if (wxStatusBar* bar = GetStatusBar(); bar && RegReadDword(key, L"StatusBar", &shown) == kRegSuccess) {
    bar->Show(shown != 0);
    changed = true;
  }
  if (changed) SendSizeEvent();
}

namespace {
bool IsCommandEvent(const wxEvent& event) {
  const wxEventType type = event.GetEventType();
  return type == wxEVT_MENU || type == wxEVT_UPDATE_UI || type == wxEVT_TOOL_DROPDOWN;
}

bool IsInside(wxObject* object, wxWindow* ancestor) {
  for (auto* window = wxDynamicCast(object, wxWindow); window; window = window->GetParent())
    if (window == ancestor) return true;
  return false;
}

// GTK hides a tooltip when the pointer moves, not when the button's command
// opens a window: the tooltip would stay up over the new window. The clicked
// button's tooltip text is cleared (which hides it) and put back once the
// pointer has left the button.
void HideToolTipWhenClicked(wxToolBar* bar) {
  struct Hidden {
    int id = wxID_NONE;
    wxString text;
  };
  auto hidden = std::make_shared<Hidden>();
  auto restore = [bar, hidden] {
    if (hidden->id == wxID_NONE) return;
    bar->SetToolShortHelp(hidden->id, hidden->text);
    hidden->id = wxID_NONE;
  };
  bar->Bind(wxEVT_TOOL, [bar, hidden, restore](wxCommandEvent& event) {
    event.Skip();
    restore();
    const wxToolBarToolBase* tool = bar->FindById(event.GetId());
    if (!tool || tool->GetShortHelp().empty()) return;
    hidden->id = event.GetId();
    hidden->text = tool->GetShortHelp();
    bar->SetToolShortHelp(hidden->id, wxString());
  });
  // Entering another button, or leaving one (id wxID_ANY).
  bar->Bind(wxEVT_TOOL_ENTER, [hidden, restore](wxCommandEvent& event) {
    event.Skip();
    if (event.GetSelection() != hidden->id) restore();
  });
}
}  // namespace

wxToolBar* BaseFrameWnd::OnCreateToolBar(long style, wxWindowID id, const wxString& name) {
  wxToolBar* bar = wxFrame::OnCreateToolBar(style, id, name);
  if (bar) HideToolTipWhenClicked(bar);
  return bar;
}

bool BaseFrameWnd::TryBefore(wxEvent& event) {
  if (m_activeView && IsCommandEvent(event)) {
    wxWindow* viewWindow = m_activeView->GetViewWindow();
    // Events that rose from inside the view went through it already.
    if (viewWindow && !IsInside(event.GetEventObject(), viewWindow) &&
        viewWindow->GetEventHandler()->ProcessEventLocally(event))
      return true;
  }
  return wxFrame::TryBefore(event);
}

void BaseFrameWnd::SetArtIcons(const wxString& art) {
  wxIconBundle icons;
  for (const int size : {16, 32}) {
    const wxIcon icon = wxArtProvider::GetIcon(art, wxART_FRAME_ICON, wxSize(size, size));
    if (icon.IsOk()) icons.AddIcon(icon);
  }
  if (!icons.IsEmpty()) SetIcons(icons);
}
