#include "platform/TabOrder.h"

#include <wx/dataview.h>
#include <wx/window.h>

#include "platform/GtkTypes.h"

namespace platform {
namespace {

constexpr int kTabBackward = 1;  // GTK_DIR_TAB_BACKWARD

using HasFocus = int (*)(void*);

// GTK moves the focus by asking each widget on the way ("focus", with the
// direction); a tree view that holds the focus answers Shift+Tab by
// focusing its first header. Here it answers as a widget with nothing more
// to focus inside: no, so the focus moves on.
gboolean LeaveOnShiftTab(GtkWidget* rows, int direction, gpointer) {
  static const auto hasFocus = LookUpGtk<HasFocus>("gtk_widget_has_focus");
  if (direction != kTabBackward || !hasFocus || !hasFocus(rows)) return FALSE;
  g_signal_stop_emission_by_name(rows, "focus");
  return FALSE;
}

// Moved to where it is, the control has its parent lay the order out again
// (at idle time), now that the control takes the focus or no longer does.
void LayOrderOutAround(wxWindow* control) {
  const wxWindowList& siblings = control->GetParent()->GetChildren();
  const auto at = siblings.Find(control);
  if (!at) return;
  if (const auto before = at->GetPrevious())
    control->MoveAfterInTabOrder(before->GetData());
  else if (const auto after = at->GetNext())
    control->MoveBeforeInTabOrder(after->GetData());
}

// The windows inside a control (a date's box and the entry inside that)
// keep the chains laid out while they were disabled, and a window with one
// child has no sibling to move. GTK's own way through them, without a chain,
// takes every child that takes the focus now.
void DropChainsInside(wxWindow* window) {
  using UnsetChain = void (*)(void*);
  static const auto unsetChain = LookUpGtk<UnsetChain>("gtk_container_unset_focus_chain");
  if (unsetChain && IsGtkType(window->GetHandle(), "GtkContainer")) unsetChain(window->GetHandle());
  for (wxWindow* child : window->GetChildren())
    if (!child->IsTopLevel()) DropChainsInside(child);
}

}  // namespace

void EnableOnTabWay(wxWindow* control, bool enable) {
  if (!control || !control->GetParent()) return;
  control->Enable(enable);
  LayOrderOutAround(control);
  DropChainsInside(control);
}

void KeepHeadersOutOfTabOrder(wxDataViewCtrl* list) {
  // wxDataViewCtrl's rows are a GtkTreeView here.
  GtkWidget* rows = list ? list->GtkGetTreeView() : nullptr;
  if (!rows) return;
  g_signal_connect(rows, "focus", G_CALLBACK(LeaveOnShiftTab), nullptr);
}

}  // namespace platform
