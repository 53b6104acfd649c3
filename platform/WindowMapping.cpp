#include "platform/WindowMapping.h"

#include <wx/window.h>
// (after the window, which it tracks)
#include <wx/weakref.h>

#include "platform/GtkTypes.h"

namespace platform {
namespace {

struct Waiting {
  wxWeakRef<wxWindow> window;
  std::function<void()> call;
  gulong handler = 0;
};

int (*GetMapped())(void*) {
  static const auto getMapped = LookUpGtk<int (*)(void*)>("gtk_widget_get_mapped");
  return getMapped;
}

// GTK's "map" of the widget: its X window's map request has been made.
// The call comes through the event loop, out of GTK's own handling.
void OnMapped(void* widget, void* data) {
  auto* waiting = static_cast<Waiting*>(data);
  wxWindow* window = waiting->window.get();
  std::function<void()> call = std::move(waiting->call);
  // Disconnecting frees `waiting`.
  g_signal_handler_disconnect(widget, waiting->handler);
  if (window && call) window->CallAfter(std::move(call));
}

}  // namespace

bool IsMapped(const wxWindow* window) {
  if (!window || !window->GetHandle()) return false;
  // Without GTK's own answer, a shown window counts as mapped.
  if (!GetMapped()) return window->IsShown();
  return GetMapped()(window->GetHandle()) != 0;
}

void CallOnceMapped(wxWindow* window, std::function<void()> call) {
  if (!window || !call) return;
  if (IsMapped(window) || !window->GetHandle()) {
    window->CallAfter(std::move(call));
    return;
  }
  auto* waiting = new Waiting{window, std::move(call)};
  waiting->handler = g_signal_connect_data(
      window->GetHandle(), "map", G_CALLBACK(OnMapped), waiting,
      [](void* data, GClosure*) { delete static_cast<Waiting*>(data); }, G_CONNECT_AFTER);
}

}  // namespace platform
