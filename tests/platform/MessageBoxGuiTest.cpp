#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <optional>
#include <string>

#include <wx/display.h>

#include "MessageBoxFixture.h"

using namespace platform;
using corvane::test::AnsweringHook;

namespace {

class MessageBoxGuiTest : public corvane::test::MainAndFormTest {};

// A question asked without an owner (a delete question from a form's list,
// say) stands over the form that has the focus, not over the main window,
// and the form keeps the focus afterwards.
TEST_F(MessageBoxGuiTest, ABoxWithoutAnOwnerStandsOverTheWindowThatHasTheFocus) {
  AnsweringHook hook(wxID_NO);
  EXPECT_EQ(ShowMessageBox(L"Are you sure?", L"Corvane", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
  ASSERT_EQ(hook.parents.size(), 1u);
  EXPECT_EQ(hook.parents[0], form) << "the box stood over "
                                   << (hook.parents[0] ? hook.parents[0]->GetLabel() : wxString("nothing"));
  EXPECT_TRUE(corvane::test::WaitFor([&] { return wxWindow::FindFocus() == field; }));
}

// A given owner still wins over the focus.
TEST_F(MessageBoxGuiTest, AGivenOwnerIsKept) {
  AnsweringHook hook(wxID_OK);
  EXPECT_EQ(ShowMessageBox(L"Saved.", L"Corvane", MB_OK, main), IDOK);
  ASSERT_EQ(hook.parents.size(), 1u);
  EXPECT_EQ(hook.parents[0], main);
}

// A box over a window not shown yet (a form whose first read failed while it
// was being made) leaves it hidden: raising it would show it before its
// owner has laid it out.
TEST_F(MessageBoxGuiTest, AHiddenOwnerStaysHiddenThroughTheBox) {
  auto* hidden = new wxFrame(nullptr, wxID_ANY, L"hidden form", wxPoint(50, 50), wxSize(300, 200));
  auto* hiddenField = new wxTextCtrl(hidden, wxID_ANY);
  AnsweringHook hook(wxID_OK);
  EXPECT_EQ(ShowMessageBox(L"The form could not be read.", L"Corvane", MB_OK | MB_ICONERROR, hiddenField),
            IDOK);
  EXPECT_EQ(hook.parents.size(), 1u);
  corvane::test::PumpEvents();
  EXPECT_FALSE(hidden->IsShown());
  EXPECT_FALSE(gtk_widget_get_visible(hidden->GetHandle())) << "the desktop was told to show it";
  EXPECT_FALSE(hidden->IsShownOnScreen());
}

// What a real box looked like on the screen, read while it was up; it is then
// answered with its first button.
struct ShownBox {
  GdkRectangle frame{};   // the box, in screen pixels
  GdkRectangle button{};  // its first button, in screen pixels
};

class BoxReader {
public:
  BoxReader() { m_source = g_timeout_add(20, &BoxReader::Look, this); }
  ~BoxReader() {
    if (m_source) g_source_remove(m_source);
  }
  const std::optional<ShownBox>& Box() const { return m_box; }

private:
  static gboolean Look(gpointer self) {
    auto& reader = *static_cast<BoxReader*>(self);
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) {
      auto* widget = GTK_WIDGET(item->data);
      if (!GTK_IS_MESSAGE_DIALOG(widget) || !gtk_widget_get_mapped(widget)) continue;
      GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(widget), GTK_RESPONSE_YES);
      if (!button) button = gtk_dialog_get_widget_for_response(GTK_DIALOG(widget), GTK_RESPONSE_OK);
      if (!button || !gtk_widget_get_mapped(button)) continue;
      ShownBox box;
      gdk_window_get_frame_extents(gtk_widget_get_window(widget), &box.frame);
      int x = 0, y = 0, left = 0, top = 0;
      gtk_widget_translate_coordinates(button, widget, 0, 0, &x, &y);
      gdk_window_get_origin(gtk_widget_get_window(widget), &left, &top);
      box.button = {left + x, top + y, gtk_widget_get_allocated_width(button),
                    gtk_widget_get_allocated_height(button)};
      reader.m_box = box;
      gtk_dialog_response(GTK_DIALOG(widget), GTK_RESPONSE_YES);
    }
    g_list_free(windows);
    return G_SOURCE_CONTINUE;
  }

  unsigned m_source = 0;
  std::optional<ShownBox> m_box;
};

bool Inside(const GdkRectangle& part, const wxRect& screen) {
  return part.x >= screen.x && part.y >= screen.y && part.x + part.width <= screen.GetRight() + 1 &&
         part.y + part.height <= screen.GetBottom() + 1;
}

// A long unbroken word (the path of a database that could not be opened)
// neither widens a box past its screen nor pushes its buttons off it.
TEST_F(MessageBoxGuiTest, ABoxWithALongPathFitsItsScreenWithItsButtons) {
  const wxRect screen = wxDisplay(0u).GetGeometry();
  for (size_t length : {400u, 5000u}) {
    SCOPED_TRACE(length);
    std::wstring path = L"/home/ana/";
    while (path.size() < length) path += L"invoices-of-the-mountain-bakery";
    path.resize(length);
    BoxReader reader;
    EXPECT_EQ(ShowMessageBox(L"The database " + path + L" could not be opened.\nCreate a new one?",
                             L"Corvane", MB_YESNO | MB_ICONQUESTION),
              IDYES);
    ASSERT_TRUE(reader.Box()) << "the box was not seen";
    const ShownBox& box = *reader.Box();
    EXPECT_LE(box.frame.width, screen.width);
    EXPECT_LE(box.frame.height, screen.height);
    EXPECT_TRUE(Inside(box.frame, screen))
        << box.frame.x << "," << box.frame.y << " " << box.frame.width << "x" << box.frame.height;
    EXPECT_TRUE(Inside(box.button, screen)) << box.button.x << "," << box.button.y;
  }
}

}  // namespace
