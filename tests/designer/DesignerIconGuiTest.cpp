// The designer's icon: its window and its About box show the picture that
// the designer's menu entry shows (the icon theme's), at every size the
// desktop asks for, and not the main program's.
#include <gtest/gtest.h>
#include <wx/statbmp.h>

#include "DesignerTestSupport.h"
#include "TestEnvironment.h"
#include "ThemeIcons.h"
#include "common/ui/ProgramIcons.h"
#include "designer/AboutDialog.h"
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
  CAboutDlg about(nullptr);
  EXPECT_EQ(about.GetTitle(), "About Corvan Designer");
  wxStaticBitmap* logo = nullptr;
  for (wxWindow* child : about.GetChildren())
    if (auto* bitmap = wxDynamicCast(child, wxStaticBitmap)) logo = bitmap;
  ASSERT_TRUE(logo);
  const wxImage shown = logo->GetBitmap().ConvertToImage();
  EXPECT_TRUE(SamePicture(shown, ThemeIcon("corvane-designer", shown.GetWidth()))) << shown.GetWidth();
}

}  // namespace
