#include "platform/ListRowsLayout.h"

#include <memory>
#include <utility>

#include <wx/dataview.h>

#include "platform/GtkTypes.h"

namespace platform {
namespace {

// Whether the tree view of the rows has been laid out: its vertical
// adjustment has the height of its view, which GTK sets as it lays it out.
bool HasRoom(void* rows) {
  using GetAdjustment = void* (*)(void*);
  using GetPageSize = double (*)(void*);
  static const auto vertical = LookUpGtk<GetAdjustment>("gtk_scrollable_get_vadjustment");
  static const auto pageSize = LookUpGtk<GetPageSize>("gtk_adjustment_get_page_size");
  if (!vertical || !pageSize) return true;
  void* adjustment = vertical(rows);
  return !adjustment || pageSize(adjustment) > 0.0;
}

struct Waiting {
  wxDataViewCtrl* list;
  std::function<void()> call;
  gulong handler = 0;
};

// After the tree view's own allocation: the call goes to the list's idle
// time, once, outside GTK's layout.
void OnRowsAllocated(GtkWidget* rows, void*, gpointer data) {
  auto* waiting = static_cast<Waiting*>(data);
  if (!HasRoom(rows)) return;
  waiting->list->CallAfter(std::move(waiting->call));
  g_signal_handler_disconnect(rows, waiting->handler);  // frees `waiting`
}

}  // namespace

void WhenListRowsLaidOut(wxDataViewCtrl& list, std::function<void()> call) {
  GtkWidget* rows = list.GtkGetTreeView();
  if (!rows || HasRoom(rows)) {
    list.CallAfter(std::move(call));
    return;
  }
  // Freed with the handler: on its first call with room, or with the rows.
  auto* waiting = new Waiting{&list, std::move(call)};
  waiting->handler = g_signal_connect_data(
      rows, "size-allocate", G_CALLBACK(OnRowsAllocated), waiting,
      [](gpointer data, GClosure*) { delete static_cast<Waiting*>(data); }, G_CONNECT_AFTER);
}

}  // namespace platform
