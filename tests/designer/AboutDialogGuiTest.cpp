// The designer's About box: the program's icon, its name and version, a
// line about it, and OK.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "designer/AboutDialog.h"

using namespace designer;

TEST(AboutDialogGuiTest, ShowsTheProgramsIconItsVersionAndOk) {
  CAboutDlg dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "About Corvan Designer");
  EXPECT_EQ(dialog.GetId(), CAboutDlg::kDialogId);
  std::vector<wxString> texts;
  wxStaticBitmap* icon = nullptr;
  wxButton* ok = nullptr;
  for (wxWindow* child : dialog.GetChildren()) {
    if (auto* text = wxDynamicCast(child, wxStaticText)) texts.push_back(text->GetLabel());
    if (auto* bitmap = wxDynamicCast(child, wxStaticBitmap)) icon = bitmap;
    if (auto* button = wxDynamicCast(child, wxButton)) ok = button;
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "Corvan Designer Version 1.0");
  ASSERT_TRUE(icon);
  const wxBitmap shown = icon->GetBitmap();
  ASSERT_TRUE(shown.IsOk());
  EXPECT_EQ(shown.GetWidth(), 32);
  // The program's own picture: some of it is not transparent.
  const wxImage image = shown.ConvertToImage();
  int drawn = 0;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) drawn += !image.HasAlpha() || image.GetAlpha(x, y) > 0;
  }
  EXPECT_GT(drawn, 100);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->GetId(), wxID_OK);
  EXPECT_EQ(ok->GetLabel(), "OK");
  EXPECT_TRUE(dialog.GetIcons().GetIconCount() > 0);
}
