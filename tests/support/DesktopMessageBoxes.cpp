/*
 * Records each GTK message dialog shown in the process while a DesktopMessageBoxes lives. The
 * constructor adds an emission hook on every widget's "show" signal. OnShow keeps only message
 * dialogs and copies their title, main text and secondary text into the list that Shown returns.
 * The destructor removes the hook.
 */
#include "DesktopMessageBoxes.h"

#include <gtk/gtk.h>

namespace corvane::test {

DesktopMessageBoxes::DesktopMessageBoxes() {
  // Every widget's "show" passes here, before the box runs its loop.
  g_type_class_unref(g_type_class_ref(GTK_TYPE_MESSAGE_DIALOG));
  m_signal = g_signal_lookup("show", GTK_TYPE_WIDGET);
  m_hook = g_signal_add_emission_hook(m_signal, 0, reinterpret_cast<GSignalEmissionHook>(&OnShow), this,
                                      nullptr);
}

DesktopMessageBoxes::~DesktopMessageBoxes() {
  g_signal_remove_emission_hook(m_signal, m_hook);
}

int DesktopMessageBoxes::OnShow(void*, unsigned count, const void* values, void* self) {
  // With no signal values there is no widget to look at; returning TRUE keeps the hook for later
  // shows.
  if (count == 0) return TRUE;
  GObject* shown = G_OBJECT(g_value_get_object(static_cast<const GValue*>(values)));
  if (!GTK_IS_MESSAGE_DIALOG(shown)) return TRUE;
  gchar* text = nullptr;
  gchar* secondary = nullptr;
  g_object_get(shown, "text", &text, "secondary-text", &secondary, nullptr);
  DesktopMessageBox box;
  const gchar* title = gtk_window_get_title(GTK_WINDOW(shown));
  box.caption = title ? title : "";
  box.text = text ? text : "";
  // The secondary text is added after a line break only when it is non-empty, so "Save?" with
  // "Unsaved changes" reads "Save?\nUnsaved changes".
  if (secondary && *secondary) box.text += std::string("\n") + secondary;
  g_free(text);
  g_free(secondary);
  static_cast<DesktopMessageBoxes*>(self)->m_shown.push_back(std::move(box));
  return TRUE;  // stays for the next box
}

}  // namespace corvane::test
