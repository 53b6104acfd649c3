// The designer's icon: its window and its About box show the picture that
// the designer's menu entry shows (the icon theme's), at every size the
// desktop asks for, and not the main program's.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "DesignerTestSupport.h"
#include "TestEnvironment.h"
#include "ThemeIcons.h"
#include "common/ui/ProgramIcons.h"
#include "designer/CMainFrame.h"
#include "designer/CPlandelApp.h"
#include "designer/DesignerCommands.h"
#include "platform/MessageBox.h"

using namespace designer;
using corvane::test::SamePicture;
using corvane::test::ThemeIcon;
using corvane::test::WindowIcon;
using designer::test::CloseAndWait;
using designer::test::Command;
using designer::test::Pump;

namespace {

// The RGBA pixels of a GTK picture.
wxImage FromPixbuf(GdkPixbuf* pixbuf) {
  const int width = gdk_pixbuf_get_width(pixbuf);
  const int height = gdk_pixbuf_get_height(pixbuf);
  const int channels = gdk_pixbuf_get_n_channels(pixbuf);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  wxImage image(width, height);
  image.InitAlpha();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const guchar* pixel = pixels + y * stride + x * channels;
      image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
      image.SetAlpha(x, y, channels == 4 ? pixel[3] : 255);
    }
  }
  return image;
}

class DesignerIconGuiTest : public ::testing::Test {
protected:
  platform::MessageBoxRecorder m_boxes;
};

TEST_F(DesignerIconGuiTest, TheWindowShowsTheDesignersIconAtEverySize) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  const wxIconBundle& icons = app.GetMainFrame()->GetIcons();
  for (const int size : ProgramIconSizes()) {
    const wxImage shown = WindowIcon(icons, size);
    ASSERT_TRUE(shown.IsOk()) << size;
    EXPECT_TRUE(SamePicture(shown, ThemeIcon("corvane-designer", size))) << size;
    EXPECT_FALSE(SamePicture(shown, ThemeIcon("corvane", size))) << size;
  }
  CloseAndWait(app);
}

TEST_F(DesignerIconGuiTest, TheAboutBoxShowsTheDesignersIcon) {
  CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  Pump();
  Command(app.GetMainFrame(), ID_APP_ABOUT);
  Pump();
  GtkAboutDialog* about = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window; window = window->next)
    if (GTK_IS_ABOUT_DIALOG(window->data) && gtk_widget_get_visible(GTK_WIDGET(window->data)))
      about = GTK_ABOUT_DIALOG(window->data);
  g_list_free(windows);
  ASSERT_TRUE(about);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(about)), "About Corvan Designer");
  // Without a picture of its own GTK shows its broken-image icon.
  GdkPixbuf* logo = gtk_about_dialog_get_logo(about);
  ASSERT_TRUE(logo);
  const wxImage shown = FromPixbuf(logo);
  EXPECT_TRUE(SamePicture(shown, ThemeIcon("corvane-designer", shown.GetWidth()))) << shown.GetWidth();
  gtk_dialog_response(GTK_DIALOG(about), GTK_RESPONSE_CANCEL);
  Pump();
  CloseAndWait(app);
}

}  // namespace
