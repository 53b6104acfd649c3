/*
 * Asks GTK, through functions looked up by name, whether the event being dispatched now is a key
 * press. It answers false when a lookup fails or no event is under way.
 */
#include "platform/CurrentInput.h"

#include "platform/GtkTypes.h"

namespace platform {

bool IsHandlingKeyPress() {
  using GetEvent = void* (*)();
  using GetType = int (*)(const void*);
  using FreeEvent = void (*)(void*);
  static const auto getEvent = LookUpGtk<GetEvent>("gtk_get_current_event");
  static const auto getType = LookUpGtk<GetType>("gdk_event_get_event_type");
  static const auto freeEvent = LookUpGtk<FreeEvent>("gdk_event_free");
  if (!getEvent || !getType || !freeEvent) return false;
  void* event = getEvent();
  if (!event) return false;
  constexpr int kKeyPress = 8;  // GDK_KEY_PRESS
  const bool key = getType(event) == kKeyPress;
  // GTK hands back its own copy of the event, so it is freed here.
  freeEvent(event);
  return key;
}

}  // namespace platform
