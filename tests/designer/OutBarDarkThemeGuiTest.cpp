// The tool box's outlook bar under a dark desktop theme: the items' names,
// black on a light face, are drawn in the theme's button text where black
// would not stand out on the face.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "GuiEvents.h"
#include "common/ui/ThemeColours.h"
#include "designer/bars/CGfxOutBarCtrl.h"

using namespace designer;
using corvane::test::PumpFor;
using corvane::test::WaitFor;

namespace {

// The theme is read when the toolkit starts: before any test runs.
const bool kDarkTheme = setenv("GTK_THEME", "Adwaita:dark", 1) == 0;

wxColour Pixel(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The best contrast of any pixel in the rectangle with the face.
double MostContrast(const wxImage& image, const wxRect& rect, const wxColour& face) {
  double most = 1;
  for (int y = rect.y; y < rect.GetBottom(); ++y) {
    for (int x = rect.x; x < rect.GetRight(); ++x) most = std::max(most, ContrastRatio(Pixel(image, x, y), face));
  }
  return most;
}

TEST(OutBarDarkThemeGuiTest, ItemNamesAreDrawnInTheThemesButtonTextOnADarkFace) {
  ASSERT_TRUE(kDarkTheme);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  ASSERT_LT(ContrastRatio(face, *wxBLACK), 2.5) << "the dark theme is not in use";
  auto* frame = new wxFrame(nullptr, wxID_ANY, "bar", wxPoint(40, 40), wxSize(220, 360));
  auto* bar = new CGfxOutBarCtrl(frame, wxID_ANY, CGfxOutBarCtrl::kToolBoxFlags);
  const int32_t folder = bar->AppendFolder(L"Invoice Fields", 0);
  bar->InsertFolderItem(folder, -1, L"Invoice Number", 0, 1);
  bar->InsertFolderItem(folder, -1, L"Date", 0, 2);
  bar->AppendFolder(L"Drawing", 1);
  bar->SelectFolder(folder);
  frame->Show();
  ASSERT_TRUE(WaitFor([&] { return bar->IsShownOnScreen() && bar->GetClientSize().y > 200; }));
  PumpFor(50);

  wxBitmap drawn(bar->GetClientSize());
  {
    wxMemoryDC dc(drawn);
    bar->Draw(dc);
  }
  const wxImage image = drawn.ConvertToImage();
  for (int32_t item = 0; item < 2; ++item) {
    const auto rect = bar->GetLayout().GetItemRect(item);
    const wxRect name(rect.left + 4, rect.top + 2, rect.right - rect.left - 8, rect.bottom - rect.top - 4);
    EXPECT_GE(MostContrast(image, name, face), 4.5) << "item " << item << " cannot be read";
  }
  EXPECT_GE(ContrastRatio(CGfxOutBarCtrl::GetItemTextColour(face), face), 4.5);
  // On a light face the items stay black.
  EXPECT_EQ(CGfxOutBarCtrl::GetItemTextColour(wxColour(240, 240, 240)), *wxBLACK);
  frame->Destroy();
  corvane::test::PumpEvents();
}

}  // namespace
