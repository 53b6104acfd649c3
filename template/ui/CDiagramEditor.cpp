/*
 * Wraps a DiagramEditorCore in a wxWidgets window. The bindings made in Create turn toolkit events
 * into the virtual handlers. Each handler calls the core, then AfterMouse or the scroll setters
 * copy the core's viewport positions to the window's bars and repaint. Painting is buffered: the
 * surround is drawn in client coordinates, then the paper on a surface shifted by the scroll
 * positions and clipped to the damaged rectangle. The drawing and hit-test virtuals call the
 * core's base steps by qualified name, so a subclass override sits between the core and its own
 * implementation. Create must run before events arrive, and the destructor unbinds them.
 */
#include "template/ui/CDiagramEditor.h"

#include <algorithm>
#include <chrono>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "common/ui/FocusFrame.h"
#include "platform/ScrollBars.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/WxTextMeasurer.h"

using platform::gdi::COLORREF;
using platform::gdi::Point;
using platform::gdi::Size;

namespace {

// One clock for the whole process, shared by every editor; while it is empty, Now falls back to
// the steady clock.
std::function<int64_t()> gClock;

// Only red, green and blue are carried over; any alpha in the colour is dropped.
COLORREF ToColorRef(const wxColour& colour) {
  return platform::gdi::RGB(colour.Red(), colour.Green(), colour.Blue());
}

Point ToPoint(const wxPoint& point) {
  return Point{point.x, point.y};
}

// Default, and any value not listed, gives wxNullCursor, which hands the pointer back to the
// window's default shape.
wxCursor CursorFor(EditorCursor cursor) {
  switch (cursor) {
    case EditorCursor::Cross: return wxCursor(wxCURSOR_CROSS);
    case EditorCursor::SizeAll: return wxCursor(wxCURSOR_SIZING);
    case EditorCursor::SizeNWSE: return wxCursor(wxCURSOR_SIZENWSE);
    case EditorCursor::SizeNESW: return wxCursor(wxCURSOR_SIZENESW);
    case EditorCursor::SizeNS: return wxCursor(wxCURSOR_SIZENS);
    case EditorCursor::SizeWE: return wxCursor(wxCURSOR_SIZEWE);
    case EditorCursor::Default: break;
  }
  return wxNullCursor;
}

// Both thumb events, tracking and release, fall through to Thumb, so the thumb's position is
// applied while it is dragged and again when it is let go.
DiagramScrollRequest RequestOf(wxEventType type) {
  if (type == wxEVT_SCROLLWIN_TOP) return DiagramScrollRequest::Top;
  if (type == wxEVT_SCROLLWIN_BOTTOM) return DiagramScrollRequest::Bottom;
  if (type == wxEVT_SCROLLWIN_LINEUP) return DiagramScrollRequest::LineUp;
  if (type == wxEVT_SCROLLWIN_LINEDOWN) return DiagramScrollRequest::LineDown;
  if (type == wxEVT_SCROLLWIN_PAGEUP) return DiagramScrollRequest::PageUp;
  if (type == wxEVT_SCROLLWIN_PAGEDOWN) return DiagramScrollRequest::PageDown;
  return DiagramScrollRequest::Thumb;
}

}  // namespace

// The core gets a reference to an editor that is still being built; the system's window and
// button-shadow colours become the paper's background and the surround.
CDiagramEditor::CDiagramEditor() : m_core(*this), m_panTimer(this) {
  m_core.backgroundColor = ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
  m_core.surroundColor = ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
}

// The timer is stopped and any capture released before the window goes away, so no tick or mouse
// state outlives the editor.
CDiagramEditor::~CDiagramEditor() {
  m_panTimer.Stop();
  if (HasCapture()) ReleaseMouse();
  // The window's own destruction may still send focus, size or paint
  // events; they must not reach the handlers of a half-destroyed editor.
  Unbind(wxEVT_PAINT, &CDiagramEditor::OnPaint, this);
  Unbind(wxEVT_SIZE, &CDiagramEditor::OnSizeEvent, this);
  Unbind(wxEVT_KILL_FOCUS, &CDiagramEditor::OnFocusLost, this);
  Unbind(wxEVT_SET_FOCUS, &CDiagramEditor::OnFocusSet, this);
  Unbind(wxEVT_MOUSE_CAPTURE_LOST, &CDiagramEditor::OnCaptureLost, this);
  // The timer's handler was bound under the timer's id, so the same id must be given here for the
  // unbind to match.
  Unbind(wxEVT_TIMER, &CDiagramEditor::OnPanTimer, this, m_panTimer.GetId());
}

// Replaces the clock for every editor at once; passing an empty function brings back the steady
// clock.
void CDiagramEditor::SetClock(std::function<int64_t()> clock) {
  gClock = std::move(clock);
}

// Milliseconds since the steady clock's own epoch, which is arbitrary: only differences between
// two calls mean anything.
int64_t CDiagramEditor::Now() {
  if (gClock) return gClock();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool CDiagramEditor::Create(long style, const wxRect& rect, wxWindow* parent, CDiagramEntityContainer* container) {
  // The container is chosen before the window exists, so the paper-size test after creation reads
  // the right one.
  if (container) m_core.SetDiagramEntityContainer(container);
  else m_core.UseOwnContainer();
  // The canvas paints every pixel itself, from a buffer; it wants every key.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Scroll bars, all keys and a full repaint on resize are always added to the caller's style. On
  // failure no handler has been bound yet.
  if (!wxWindow::Create(parent, wxID_ANY, rect.GetPosition(), rect.GetSize(),
                        style | wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE)) {
    return false;
  }
  // A paper larger than the window shows its scroll bars, not indicators
  // that appear only once the pointer moves.
  platform::KeepScrollBarsShown(this);
  // The core learns the client size before the paper size is defaulted, so the viewport measures
  // its bars against the real window.
  m_core.SetClientSize(Size{GetClientSize().x, GetClientSize().y});
  // A paper of 0 x 0 takes the size of rect, not of the client area: a rect of 400 x 300 gives a
  // 400 x 300 paper.
  if (m_core.GetDiagramEntityContainer()->GetVirtualSize() == Size{}) {
    m_core.SetVirtualSize(Size{rect.width, rect.height});
  }

  Bind(wxEVT_PAINT, &CDiagramEditor::OnPaint, this);
  Bind(wxEVT_SIZE, &CDiagramEditor::OnSizeEvent, this);
  // All eight scroll events share one handler; RequestOf sorts them by type.
  for (wxEventType type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                           wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                           wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
    Bind(wxEventTypeTag<wxScrollWinEvent>(type), &CDiagramEditor::OnScrollEvent, this);
  }
  // Only these six mouse events reach OnMouseEvent; the wheel has a handler of its own.
  for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN,
                           wxEVT_MOTION}) {
    Bind(wxEventTypeTag<wxMouseEvent>(type), &CDiagramEditor::OnMouseEvent, this);
  }
  Bind(wxEVT_MOUSEWHEEL, &CDiagramEditor::OnWheelEvent, this);
  Bind(wxEVT_KEY_DOWN, &CDiagramEditor::OnKeyEvent, this);
  Bind(wxEVT_TIMER, &CDiagramEditor::OnPanTimer, this, m_panTimer.GetId());
  Bind(wxEVT_KILL_FOCUS, &CDiagramEditor::OnFocusLost, this);
  Bind(wxEVT_SET_FOCUS, &CDiagramEditor::OnFocusSet, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CDiagramEditor::OnCaptureLost, this);
  // Moved to a screen of another resolution: fonts are made again.
  Bind(wxEVT_DPI_CHANGED, [this](wxDPIChangedEvent& event) {
    // Dropping the measurer makes the next paint build a new one from the new screen's pixels per
    // inch.
    m_measurer.reset();
    event.Skip();
  });
  // Run last, after the bindings, so that any position the viewport corrects goes through
  // SetHScroll and SetVScroll.
  SetupScrollbars();
  return true;
}

void CDiagramEditor::Redraw() {
  // Before Create there is no native window, and nothing is painted.
  if (!GetHandle()) return;
  // Refresh(false) invalidates without erasing; Update then paints at once instead of waiting for
  // the event loop.
  Refresh(false);
  Update();
}

void CDiagramEditor::SetupScrollbars() {
  if (!GetHandle()) return;
  // Bars set while hidden are marked, and the next paint sets them up again.
  if (!IsShownOnScreen()) m_barsSetUnseen = true;
  const DiagramViewport& view = m_core.View();
  const DiagramScrollBar h = view.GetHorizontalBar();
  const DiagramScrollBar v = view.GetVerticalBar();
  // Positions run 0 .. maximum - page + 1: the range holds maximum + 1 positions.
  if (h.shown) SetScrollbar(wxHORIZONTAL, view.GetHScroll(), h.page, h.maximum + 1);
  else SetScrollbar(wxHORIZONTAL, 0, 0, 0);
  if (v.shown) SetScrollbar(wxVERTICAL, view.GetVScroll(), v.page, v.maximum + 1);
  else SetScrollbar(wxVERTICAL, 0, 0, 0);
  // When the viewport has clamped a position on its own, the new value is passed through the
  // setters, so overrides see it as they see any scroll.
  if (view.GetHScroll() != m_hScrollSet) SetHScroll(view.GetHScroll());
  if (view.GetVScroll() != m_vScrollSet) SetVScroll(view.GetVScroll());
}

void CDiagramEditor::OnPaint(wxPaintEvent&) {
  if (m_barsSetUnseen) {
    // A paper larger than the window showed no scroll bars until the first
    // scroll: the bars are taken away and set up again, which GTK lays out.
    m_barsSetUnseen = false;
    // Deferred until after this paint. The bars are first zeroed so that their need changes, then
    // rebuilt.
    CallAfter([this] {
      SetScrollbar(wxHORIZONTAL, 0, 0, 0);
      SetScrollbar(wxVERTICAL, 0, 0, 0);
      SetupScrollbars();
    });
  }
  wxAutoBufferedPaintDC paintDc(this);
  const wxSize client = GetClientSize();
  const DiagramViewport& view = m_core.View();
  // The surround and the measurer use unshifted client coordinates.
  paintDc.SetDeviceOrigin(0, 0);
  // Built once and kept. For example, a screen reporting 192 pixels per inch at scale 2 gives 192
  // / 2 + 0.5 = 96.5, truncated to 96. A reported value of 0 or less is taken as 96.
  if (!m_measurer) {
    // The window draws in logical pixels; a scaled screen (GDK_SCALE) reports
    // its device pixels per inch, which would size fonts too small.
    const double scale = std::max(1.0, GetContentScaleFactor());
    const int ppi = paintDc.GetPPI().y > 0 ? paintDc.GetPPI().y : 96;
    m_measurer = std::make_unique<platform::gdi::WxTextMeasurer>(paintDc, static_cast<int>(ppi / scale + 0.5));
  }
  platform::gdi::DeviceMetrics metrics;
  // Both axes use the measurer's single value, so layout and text measurement agree.
  metrics.pixelsPerInchX = metrics.pixelsPerInchY = m_measurer->PixelsPerInch();
  metrics.width = client.x;
  metrics.height = client.y;
  platform::gdi::DeviceContext dc(paintDc, metrics, *m_measurer);
  // The surround first, in client coordinates; then the paper and everything
  // on it, on the surface shifted by the scroll positions.
  EraseBackground(dc, platform::gdi::Rect{0, 0, client.x, client.y});
  // With the origin at minus the scroll positions, a surface point (x, y) lands at client (x - h,
  // y - v).
  paintDc.SetDeviceOrigin(-view.GetHScroll(), -view.GetVScroll());
  // Only what the damaged rectangle shows is drawn.
  const wxRect damaged = GetUpdateRegion().GetBox();
  // Worked numbers: a damaged box at 10, 20 of size 30 x 40 has right 39, so the exclusive
  // rectangle is 10, 20, 40, 60. With a horizontal scroll of 100 it becomes 110 .. 140 on the
  // surface. An empty box means the whole client area.
  const platform::gdi::Rect visible =
      damaged.IsEmpty() ? platform::gdi::Rect{0, 0, client.x, client.y}
                        : platform::gdi::Rect{damaged.x, damaged.y, damaged.GetRight() + 1, damaged.GetBottom() + 1};
  const platform::gdi::Rect onSurface{visible.left + view.GetHScroll(), visible.top + view.GetVScroll(),
                                      visible.right + view.GetHScroll(), visible.bottom + view.GetVScroll()};
  // Through the virtual Draw, so a subclass's override decides what is painted.
  Draw(dc, m_core.GetPaperOnSurface(), &onSurface);
  if (HasFocus()) {
    // Where the keys are: a frame along the canvas's edges, over the paper
    // and the surround alike.
    paintDc.SetDeviceOrigin(0, 0);
    const COLORREF surround = m_core.surroundColor;
    paintDc.SetPen(wxPen(FocusFrameColour(wxColour(platform::gdi::GetRValue(surround), platform::gdi::GetGValue(surround),
                                                   platform::gdi::GetBValue(surround))),
                         kFocusFrameWidth));
    paintDc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The pen is centred on the rectangle's outline; inset by half its width, the whole frame
    // stays inside the client area.
    paintDc.DrawRectangle(kFocusFrameWidth / 2, kFocusFrameWidth / 2, client.x - kFocusFrameWidth + 1,
                          client.y - kFocusFrameWidth + 1);
  }
}

// Each hands on to the core's own step; the core's calls of its steps come
// back here through EditorCore.
void CDiagramEditor::EraseBackground(platform::gdi::Canvas& dc, const platform::gdi::Rect& client) {
  // EditorCore does not override EraseBackground, so this unqualified call cannot come back here.
  m_core.EraseBackground(dc, client);
}

void CDiagramEditor::Draw(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper,
                          const platform::gdi::Rect* visible) {
  // The qualified name calls the core's own step. An unqualified call would dispatch to
  // EditorCore::Draw, which calls this method again without end. The same holds for each qualified
  // call below.
  m_core.DiagramEditorCore::Draw(dc, paper, visible);
}

void CDiagramEditor::DrawBackground(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) {
  m_core.DiagramEditorCore::DrawBackground(dc, paper);
}

void CDiagramEditor::DrawGrid(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) {
  m_core.DiagramEditorCore::DrawGrid(dc, paper);
}

void CDiagramEditor::DrawMargins(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) {
  m_core.DiagramEditorCore::DrawMargins(dc, paper);
}

void CDiagramEditor::DrawObjects(platform::gdi::Canvas& dc, double zoom, const platform::gdi::Rect* visible) {
  m_core.DiagramEditorCore::DrawObjects(dc, zoom, visible);
}

void CDiagramEditor::DrawSelectionMarkers(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) {
  m_core.DiagramEditorCore::DrawSelectionMarkers(dc, paper);
}

void CDiagramEditor::DrawPanning(platform::gdi::Canvas& dc) {
  m_core.DiagramEditorCore::DrawPanning(dc);
}

void CDiagramEditor::Print(platform::gdi::Canvas& dc, const platform::gdi::Rect& rect, double zoom) {
  // Unqualified, because EditorCore leaves Print alone; the core's printing still reaches the
  // drawing steps through the editor's virtuals.
  m_core.Print(dc, rect, zoom);
}

int CDiagramEditor::GetHitCode(Point point) const {
  return m_core.DiagramEditorCore::GetHitCode(point);
}

platform::gdi::Rect CDiagramEditor::GetSelectionMarkerRect(int hitCode, const platform::gdi::Rect& rect) const {
  return m_core.DiagramEditorCore::GetSelectionMarkerRect(hitCode, rect);
}

EditorCursor CDiagramEditor::GetCursorFromHitCode(int hitCode) const {
  return m_core.DiagramEditorCore::GetCursorFromHitCode(hitCode);
}

EditorCursor CDiagramEditor::GetCursor(Point point) const {
  // Also not overridden by EditorCore, so the plain call reaches the core's GetCursor.
  return m_core.GetCursor(point);
}

void CDiagramEditor::MoveObject(CDiagramEntity& entity, const platform::gdi::Rect& rect) {
  m_core.DiagramEditorCore::MoveObject(entity, rect);
}

void CDiagramEditor::Save(std::vector<std::wstring>& lines) {
  m_core.Save(lines);
}

void CDiagramEditor::SaveObjects(std::vector<std::wstring>& lines) const {
  m_core.DiagramEditorCore::SaveObjects(lines);
}

bool CDiagramEditor::FromString(const std::wstring& record) {
  // The paper size is kept so that a record which changes it also resizes the bars; other records
  // leave them as they are.
  const Size paper = m_core.GetVirtualSize();
  const bool read = m_core.FromString(record);
  if (m_core.GetVirtualSize() != paper) SetupScrollbars();
  return read;
}

void CDiagramEditor::OnSizeEvent(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  OnSize(client.x, client.y);
  // Skipped so that wxWidgets' own size handling still runs.
  event.Skip();
}

void CDiagramEditor::OnSize(int32_t width, int32_t height) {
  m_core.SetClientSize(Size{width, height});
  SetupScrollbars();
  // Only queues a repaint; the full-repaint style has already invalidated the window.
  Refresh(false);
}

void CDiagramEditor::OnScrollEvent(wxScrollWinEvent& event) {
  const DiagramScrollRequest request = RequestOf(event.GetEventType());
  // Any orientation other than horizontal is taken as vertical; the position matters only for the
  // thumb requests.
  if (event.GetOrientation() == wxHORIZONTAL) OnHScroll(request, event.GetPosition());
  else OnVScroll(request, event.GetPosition());
}

void CDiagramEditor::OnHScroll(DiagramScrollRequest request, int32_t position) {
  ApplyScrollRequest(true, request, position);
}

void CDiagramEditor::OnVScroll(DiagramScrollRequest request, int32_t position) {
  ApplyScrollRequest(false, request, position);
}

void CDiagramEditor::ApplyScrollRequest(bool horizontal, DiagramScrollRequest request, int32_t position) {
  const DiagramViewport& view = m_core.View();
  const DiagramScrollBar bar = horizontal ? view.GetHorizontalBar() : view.GetVerticalBar();
  const int32_t now = horizontal ? view.GetHScroll() : view.GetVScroll();
  // The viewport works out the target from the bar's limits and the current position; the setters
  // then store whatever value it accepts.
  const int32_t next = DiagramViewport::ScrollTo(bar, now, request, position);
  if (horizontal) SetHScroll(next);
  else SetVScroll(next);
  Redraw();
}

void CDiagramEditor::SetHScroll(int32_t position) {
  // The value is read back rather than trusted, because the viewport may adjust it; m_hScrollSet
  // holds what was actually stored, which SetupScrollbars compares against.
  m_core.View().SetHScroll(position);
  m_hScrollSet = m_core.View().GetHScroll();
  if (GetHandle()) SetScrollPos(wxHORIZONTAL, m_hScrollSet);
}

void CDiagramEditor::SetVScroll(int32_t position) {
  m_core.View().SetVScroll(position);
  m_vScrollSet = m_core.View().GetVScroll();
  // Without a native window only the viewport and the recorded position change.
  if (GetHandle()) SetScrollPos(wxVERTICAL, m_vScrollSet);
}

void CDiagramEditor::OnMouseEvent(wxMouseEvent& event) {
  const Point point = ToPoint(event.GetPosition());
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_LEFT_DOWN) {
    OnLButtonDown(event.ControlDown(), point);
  } else if (type == wxEVT_LEFT_UP) {
    OnLButtonUp(event.ControlDown(), point);
  } else if (type == wxEVT_LEFT_DCLICK) {
    OnLButtonDblClk(point);
  } else if (type == wxEVT_RIGHT_DOWN) {
    OnRButtonDown(point);
  } else if (type == wxEVT_MIDDLE_DOWN) {
    OnMButtonDown(point);
  } else if (type == wxEVT_MOTION) {
    OnMouseMove(point);
  }
  // The view's context menu follows the right button.
  event.Skip(type == wxEVT_RIGHT_DOWN);
}

void CDiagramEditor::AfterMouse(const DiagramMouseResult& result) {
  // A scroll made by the core (during a drag, for example) is pushed through the setters, so the
  // bars and any overrides follow it.
  if (result.scrolled) {
    SetHScroll(m_core.View().GetHScroll());
    SetVScroll(m_core.View().GetVScroll());
  }
  if (result.redraw || result.scrolled) Redraw();
  // A scroll on its own repaints but does not report a change to the entities.
  if (result.redraw) OnEntitiesChanged();
}

void CDiagramEditor::OnLButtonDown(bool control, Point point) {
  // A click while panning stops the pan ticks before the core handles the press.
  if (m_core.IsPanning()) m_panTimer.Stop();
  SetFocus();
  // Capture keeps move and release events coming while the drag leaves the window; the time stamp
  // feeds the core's drag delay.
  if (!HasCapture()) CaptureMouse();
  AfterMouse(m_core.OnLButtonDown(point, control, Now()));
  OnSetCursor(point);
}

void CDiagramEditor::OnLButtonUp(bool control, Point point) {
  if (HasCapture()) ReleaseMouse();
  const DiagramMouseResult result = m_core.OnLButtonUp(point, control, Now());
  AfterMouse(result);
  OnSetCursor(point);
}

void CDiagramEditor::OnMouseMove(Point point) {
  AfterMouse(m_core.OnMouseMove(point, Now()));
  OnSetCursor(point);
}

void CDiagramEditor::OnRButtonDown(Point point) {
  if (m_core.IsPanning()) m_panTimer.Stop();
  AfterMouse(m_core.OnRButtonDown(point));
  OnSetCursor(point);
}

void CDiagramEditor::OnLButtonDblClk(Point) {
  // The point is ignored; the core's properties step decides what is shown.
  m_core.ShowProperties();
}

void CDiagramEditor::OnMButtonDown(Point point) {
  const bool wasPanning = m_core.IsPanning();
  // When the core refuses to pan, nothing changes. When panning was already on, the ticks stop;
  // otherwise a 10 ms one-shot timer begins them.
  if (!m_core.StartPanning(point)) return;
  if (wasPanning) m_panTimer.Stop();
  else m_panTimer.Start(10, wxTIMER_ONE_SHOT);
  OnSetCursor(point);
  Redraw();
}

void CDiagramEditor::OnPanTimer(wxTimerEvent&) {
  if (!m_core.IsPanning()) return;
  // The pointer is read from the screen each tick, so panning goes on while the mouse is still.
  const Point mouse = ToPoint(ScreenToClient(wxGetMousePosition()));
  if (m_core.PanTick(mouse)) {
    SetHScroll(m_core.View().GetHScroll());
    SetVScroll(m_core.View().GetVScroll());
  }
  OnSetCursor(mouse);
  Redraw();
  // Restarted as a one-shot only after the tick's work, so ticks never overlap, and they end as
  // soon as panning stops.
  m_panTimer.Start(10, wxTIMER_ONE_SHOT);
}

// The focus frame comes and goes with the keys.
void CDiagramEditor::OnFocusSet(wxFocusEvent& event) {
  Refresh(false);
  event.Skip();
}

void CDiagramEditor::OnFocusLost(wxFocusEvent& event) {
  Refresh(false);
  // Losing focus ends any panning and its ticks.
  if (m_core.IsPanning()) {
    m_core.StopPanning();
    m_panTimer.Stop();
    Redraw();
  }
  event.Skip();
}

void CDiagramEditor::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // The button's release went elsewhere: finish what the mouse was doing.
  const Point mouse = ToPoint(ScreenToClient(wxGetMousePosition()));
  // Treated as a left-button release at the pointer's current place, without Control.
  AfterMouse(m_core.OnLButtonUp(mouse, false, Now()));
}

bool CDiagramEditor::OnSetCursor(Point point) {
  const EditorCursor cursor = GetCursor(point);
  SetCursor(CursorFor(cursor));
  // False when the pointer is the default one.
  return cursor != EditorCursor::Default;
}

void CDiagramEditor::OnWheelEvent(wxMouseEvent& event) {
  OnMouseWheel(event.ControlDown(), event.GetWheelRotation(), ToPoint(event.GetPosition()));
}

void CDiagramEditor::OnMouseWheel(bool control, int32_t distance, Point) {
  DiagramViewport& view = m_core.View();
  // Control with the wheel zooms whatever the wheel mode.
  if (m_core.wheelMode == 1 || control) {
    SetZoom(distance < 0 ? view.GetZoom() + view.GetZoomStep() : view.GetZoom() - view.GetZoomStep());
    return;
  }
  // Only a scroll that actually moved leads to the setter and a repaint.
  if (view.WheelScroll(distance)) {
    SetVScroll(view.GetVScroll());
    Redraw();
  }
}

// The designer's keys on the canvas: arrows move the selection by one grid
// step, Control with an arrow aligns it, Delete deletes it.
void CDiagramEditor::OnKeyEvent(wxKeyEvent& event) {
  // Handled keys are not skipped, so they stop here; every other key is passed on.
  const bool control = event.ControlDown();
  switch (event.GetKeyCode()) {
    case WXK_LEFT: control ? LeftAlignSelected() : MoveSelectedLeft(); break;
    case WXK_UP: control ? TopAlignSelected() : MoveSelectedUp(); break;
    case WXK_RIGHT: control ? RightAlignSelected() : MoveSelectedRight(); break;
    case WXK_DOWN: control ? BottomAlignSelected() : MoveSelectedDown(); break;
    case WXK_DELETE: DeleteAllSelected(); break;
    default: event.Skip(); return;
  }
}

void CDiagramEditor::SetBackgroundColor(COLORREF color) {
  m_core.backgroundColor = color;
  Redraw();
}

void CDiagramEditor::ShowGrid(bool visible) {
  m_core.gridVisible = visible;
  Redraw();
}

void CDiagramEditor::SetGridColor(COLORREF color) {
  m_core.gridColor = color;
  Redraw();
}

void CDiagramEditor::SetGridSize(Size size) {
  m_core.View().SetGridSize({size.cx, size.cy});
  Redraw();
}

void CDiagramEditor::SetMarginColor(COLORREF color) {
  m_core.marginColor = color;
  Redraw();
}

void CDiagramEditor::ShowMargin(bool visible) {
  m_core.marginsVisible = visible;
  Redraw();
}

void CDiagramEditor::SetRestraints(int restraint) {
  // Values outside 0 .. 2 fall back to 0: for example, 5 or -1 becomes 0.
  m_core.View().SetRestraint(static_cast<DiagramRestraint>(restraint >= 0 && restraint <= 2 ? restraint : 0));
}

void CDiagramEditor::SetZoom(double zoom) {
  // The bars are rebuilt because the scaled paper's size changes with the zoom.
  m_core.View().SetZoom(zoom);
  SetupScrollbars();
  Redraw();
}

void CDiagramEditor::SetDiagramEntityContainer(CDiagramEntityContainer* container) {
  m_core.SetDiagramEntityContainer(container);
  SetupScrollbars();
  Redraw();
}

void CDiagramEditor::SetVirtualSize(Size size) {
  // Nothing is rebuilt or repainted when the core reports the size unchanged.
  if (m_core.SetVirtualSize(size)) {
    SetupScrollbars();
    Redraw();
  }
}

void CDiagramEditor::SetPaperSize(Size size) {
  SetVirtualSize(size);
  // Marks the diagram modified even when the size was already the same.
  m_core.SetModified(true);
}

void CDiagramEditor::ZoomToFit() {
  // The zoom goes through the virtual SetZoom so overrides see it, and then the core's chosen
  // scroll positions are pushed to the bars.
  if (!m_core.ZoomToFit()) return;
  SetZoom(m_core.View().GetZoom());
  SetHScroll(m_core.View().GetHScroll());
  SetVScroll(m_core.View().GetVScroll());
  Redraw();
}

void CDiagramEditor::Clear() {
  // The timer stops and the core is cleared even before Create; only the window work needs a
  // handle.
  m_panTimer.Stop();
  m_core.Clear();
  if (!GetHandle()) return;
  SetCursor(wxNullCursor);
  SetupScrollbars();
  SetHScroll(0);
  SetVScroll(0);
  Redraw();
}

void CDiagramEditor::New() {
  Clear();
  // Clear runs first, so New starts from the start state; the bars are rebuilt for the paper New
  // leaves.
  m_core.New();
  SetupScrollbars();
  Redraw();
}

void CDiagramEditor::StartDrawingObject(std::unique_ptr<CDiagramEntity> prototype) {
  m_core.StartDrawingObject(std::move(prototype));
  // A cross only while the core holds a prototype; a null prototype brings back the default
  // pointer.
  if (GetHandle()) SetCursor(m_core.GetDrawingObject() ? wxCursor(wxCURSOR_CROSS) : wxNullCursor);
}

// Every command redraws after the change.
#define CORVANE_EDITOR_COMMAND(name, call) \
  void CDiagramEditor::name() {           \
    m_core.call;                          \
    Redraw();                             \
    OnEntitiesChanged();                  \
  }
// Each command calls the core, repaints, then reports a change, in that order, even when the core
// changed nothing.
CORVANE_EDITOR_COMMAND(SelectAll, SelectAll())
CORVANE_EDITOR_COMMAND(DeleteAllSelected, DeleteAllSelected())
CORVANE_EDITOR_COMMAND(Cut, Cut())
CORVANE_EDITOR_COMMAND(Copy, Copy())
CORVANE_EDITOR_COMMAND(Paste, Paste())
CORVANE_EDITOR_COMMAND(Group, Group())
CORVANE_EDITOR_COMMAND(Ungroup, Ungroup())
CORVANE_EDITOR_COMMAND(BringToFront, BringToFront())
CORVANE_EDITOR_COMMAND(SendToBack, SendToBack())
CORVANE_EDITOR_COMMAND(BringForward, BringForward())
CORVANE_EDITOR_COMMAND(SendBackward, SendBackward())
CORVANE_EDITOR_COMMAND(LeftAlignSelected, AlignSelected(DiagramAlign::Left))
CORVANE_EDITOR_COMMAND(RightAlignSelected, AlignSelected(DiagramAlign::Right))
CORVANE_EDITOR_COMMAND(TopAlignSelected, AlignSelected(DiagramAlign::Top))
CORVANE_EDITOR_COMMAND(BottomAlignSelected, AlignSelected(DiagramAlign::Bottom))
CORVANE_EDITOR_COMMAND(MoveSelectedLeft, MoveSelected(DiagramNudge::Left))
CORVANE_EDITOR_COMMAND(MoveSelectedUp, MoveSelected(DiagramNudge::Up))
CORVANE_EDITOR_COMMAND(MoveSelectedRight, MoveSelected(DiagramNudge::Right))
CORVANE_EDITOR_COMMAND(MoveSelectedDown, MoveSelected(DiagramNudge::Down))
#undef CORVANE_EDITOR_COMMAND

void CDiagramEditor::MakeSameSizeSelected(bool width, bool height) {
  // Same order as the macro's commands: the core, a repaint, then the change report.
  m_core.MakeSameSizeSelected(width, height);
  Redraw();
  OnEntitiesChanged();
}

void CDiagramEditor::Undo() {
  // Unlike the macro's commands, this also rebuilds the bars before repainting.
  m_core.Undo();
  SetupScrollbars();
  Redraw();
  OnEntitiesChanged();
}
