// The main program's icon: its main window and its About box show the
// picture that its menu entry shows (the icon theme's), at every size the
// desktop asks for, and not the designer's.
#include <gtest/gtest.h>

#include <wx/statbmp.h>

#include "ThemeIcons.h"
#include "common/ui/ProgramIcons.h"
#include "forms/dialogs/CVersionDlg.h"
#include "tests/shell/ShellFixtures.h"

namespace {

using corvane::test::SamePicture;
using corvane::test::ThemeIcon;
using corvane::test::WindowIcon;

class ProgramIconGuiTest : public corvane::test::ShellTest {};

TEST_F(ProgramIconGuiTest, TheMainWindowShowsTheProgramsIconAtEverySize) {
  UseNewDatabase();
  ASSERT_EQ(Start(), CQuennetApp::StartupResult::Started);
  ASSERT_TRUE(MainFrame());
  const wxIconBundle& icons = MainFrame()->GetIcons();
  for (const int size : ProgramIconSizes()) {
    const wxImage shown = WindowIcon(icons, size);
    ASSERT_TRUE(shown.IsOk()) << size;
    EXPECT_TRUE(SamePicture(shown, ThemeIcon("corvane", size))) << size;
    EXPECT_FALSE(SamePicture(shown, ThemeIcon("corvane-designer", size))) << size;
  }
}

TEST_F(ProgramIconGuiTest, TheAboutBoxShowsTheProgramsIconBesideTheName) {
  CVersionDlg dialog(nullptr);
  dialog.InitDialog();
  dialog.Show();
  corvane::test::Pump();
  const wxStaticBitmap* picture = nullptr;
  for (const wxWindow* child : dialog.GetChildren())
    if (const auto* bitmap = dynamic_cast<const wxStaticBitmap*>(child)) picture = bitmap;
  ASSERT_TRUE(picture);
  EXPECT_TRUE(SamePicture(picture->GetBitmap().ConvertToImage(), ThemeIcon("corvane", 32)));
  // Beside the name, inside the box.
  const wxRect name = dialog.FindWindow(CVersionDlg::kProductName)->GetRect();
  const wxRect shown = picture->GetRect();
  EXPECT_GE(shown.GetLeft(), name.GetRight());
  EXPECT_LE(shown.GetRight(), dialog.GetClientSize().GetWidth());
  EXPECT_TRUE(SamePicture(WindowIcon(dialog.GetIcons(), 32), ThemeIcon("corvane", 32)));
  dialog.Hide();
}

}  // namespace
