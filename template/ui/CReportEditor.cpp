/*
 * Reports a diagram editor's view changes to its owner and keeps a property bar in step with the
 * selection. The zoom, scroll and mouse overrides let the base editor act first. They then read
 * the resulting state back and report it twice: as a registered message sent to the parent window,
 * and through the notifications object when one is set. The button handlers and OnEntitiesChanged
 * decide whether the bar shows another entity, is cleared or is refreshed, and they do nothing
 * while the bar is hidden.
 */
#include "template/ui/CReportEditor.h"

#include "common/UnitConversions.h"
#include "platform/WindowMessages.h"
#include "template/ReportEditorNotifications.h"

using platform::gdi::Point;

namespace {

// The message is sent only when the editor has a parent, and its id comes from registering the
// given name, so the parent must register the same name to recognise it.
void Announce(wxWindow* editor, const wchar_t* message, platform::WPARAM wParam) {
  if (wxWindow* parent = editor->GetParent()) {
    platform::SendMessage(parent, platform::RegisterWindowMessage(message), wParam, 0);
  }
}

}  // namespace

void CReportEditor::SetZoom(double zoom) {
  CDiagramEditor::SetZoom(zoom);
  // The zoom read back after the base call is reported, not the argument, and the fraction of a
  // percent is truncated: 0.754 becomes 75.
  const int32_t percent = TruncateToInt32(GetZoom() * 100);
  if (GetHandle()) Announce(this, L"REPORT_EDITOR_ZOOM", static_cast<platform::WPARAM>(percent));
  if (Notifications()) Notifications()->OnEditorZoom(percent);
}

void CReportEditor::SetHScroll(int32_t position) {
  CDiagramEditor::SetHScroll(position);
  const int32_t now = Core().View().GetHScroll();
  if (GetHandle()) Announce(this, L"REPORT_EDITOR_HSCROLL", static_cast<platform::WPARAM>(now));
  if (Notifications()) Notifications()->OnEditorHScroll(now);
}

void CReportEditor::SetVScroll(int32_t position) {
  CDiagramEditor::SetVScroll(position);
  const int32_t now = Core().View().GetVScroll();
  if (GetHandle()) Announce(this, L"REPORT_EDITOR_VSCROLL", static_cast<platform::WPARAM>(now));
  if (Notifications()) Notifications()->OnEditorVScroll(now);
}

void CReportEditor::OnMouseMove(Point point) {
  CDiagramEditor::OnMouseMove(point);
  // The point is announced by address; it lives until the message returns.
  const bool idle = GetInteractMode() == 0;
  Point announced = point;
  // A WPARAM of 0 means no point while the interact mode is 0; otherwise it carries the copy's
  // address.
  Announce(this, L"REPORT_EDITOR_MOUSE", idle ? 0 : reinterpret_cast<platform::WPARAM>(&announced));
  if (Notifications()) Notifications()->OnEditorMouse(idle ? std::nullopt : std::optional<Point>(point));
}

void CReportEditor::OnLButtonDown(bool control, Point point) {
  if (Notifications()) Notifications()->ClearToolboxHighlight();
  CDiagramEditor::OnLButtonDown(control, point);
  UpdateProperties();
}

void CReportEditor::OnLButtonUp(bool control, Point point) {
  CDiagramEditor::OnLButtonUp(control, point);
  // A newly drawn entity is marked created once its rectangle is drawn (a
  // repeat field sizes its header then).
  if (Core().MarkCreated()) Redraw();
  UpdateProperties();
}

void CReportEditor::UpdateProperties() {
  if (!Notifications() || !Notifications()->IsPropertyBarVisible()) return;
  if (CDiagramEntity* entity = Core().GetSelectedEditedEntity()) entity->ShowProperties(Notifications(), true);
}

void CReportEditor::OnEntitiesChanged() {
  ReportEditorNotifications* notifications = Notifications();
  if (!notifications || !notifications->IsPropertyBarVisible()) return;
  const CDiagramEntity* shown = notifications->GetPropertiesEntity();
  if (CDiagramEntity* edited = Core().GetSelectedEditedEntity()) {
    // A different entity is shown in full; when the edited entity is the one already shown,
    // control falls through to a refresh.
    if (edited != shown) return edited->ShowProperties(notifications, true);
  } else if (shown && !shown->IsSelected()) {
    // The bar never edits an entity that is not among the selected.
    return notifications->ClearProperties();
  }
  if (shown) notifications->RefreshProperties();
}
