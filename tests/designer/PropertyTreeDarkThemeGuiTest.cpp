// The property tree under a dark desktop theme: its names and values are
// drawn in the theme's text colour on the theme's background, so that every
// row can be read, not only the selected one.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include "GuiEvents.h"
#include "designer/proptree/CPropTreeWnd.h"
#include "designer/proptree/PropTreeItems.h"

using namespace designer;
using corvane::test::PumpFor;
using corvane::test::WaitFor;

namespace {

// The theme is read when the toolkit starts: before any test runs.
const bool kDarkTheme = setenv("GTK_THEME", "Adwaita:dark", 1) == 0;

int Luminance(const wxColour& colour) {
  return (299 * colour.Red() + 587 * colour.Green() + 114 * colour.Blue()) / 1000;
}

// The largest difference in luminance between the background at the right
// end of the rectangle and any pixel in it.
int Contrast(const wxImage& image, const wxRect& rect) {
  const wxColour background(image.GetRed(rect.GetRight() - 2, rect.y + rect.height / 2),
                            image.GetGreen(rect.GetRight() - 2, rect.y + rect.height / 2),
                            image.GetBlue(rect.GetRight() - 2, rect.y + rect.height / 2));
  int most = 0;
  for (int y = rect.y; y < rect.GetBottom(); ++y) {
    for (int x = rect.x; x < rect.GetRight(); ++x) {
      const wxColour pixel(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
      most = std::max(most, std::abs(Luminance(pixel) - Luminance(background)));
    }
  }
  return most;
}

TEST(PropertyTreeDarkThemeGuiTest, NamesAndValuesAreDrawnInTheThemesTextColourOnItsBackground) {
  ASSERT_TRUE(kDarkTheme);
  ASSERT_GT(Luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)),
            Luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)))
      << "the dark theme is not in use";
  auto* frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(40, 40), wxSize(360, 300));
  CPropTree tree;
  auto* window = new CPropTreeWnd(frame, tree);
  auto general = std::make_unique<CPropTreeItem>();
  general->SetLabelText(L"General");
  general->Expand();
  CPropTreeItem* root = tree.InsertItem(std::move(general));
  auto edit = std::make_unique<CPropTreeItemEdit>();
  edit->SetLabelText(L"X1");
  edit->SetText(L"8888");
  CPropTreeItem* x1 = tree.InsertItem(std::move(edit), root);
  window->Rebuild();
  frame->Show();
  CPropTreeList* list = window->GetList();
  ASSERT_TRUE(WaitFor([&] { return list->IsShownOnScreen() && list->GetClientSize().x > 300; }));
  PumpFor(100);

  wxBitmap drawn(list->GetClientSize());
  {
    wxMemoryDC dc(drawn);
    list->Draw(dc);
  }
  const wxImage image = drawn.ConvertToImage();
  const auto place = tree.PlaceOf(x1);
  ASSERT_TRUE(place.has_value());
  ASSERT_FALSE(x1->IsSelected());
  const wxRect name(place->labelLeft, place->y + 2, tree.GetColumn() - place->labelLeft - 2, place->height - 4);
  const wxRect value(place->attribute.left, place->y + 2, place->attribute.Width() - 4, place->height - 4);
  EXPECT_GT(Contrast(image, name), 100) << "the name cannot be read";
  EXPECT_GT(Contrast(image, value), 100) << "the value cannot be read";
  tree.SetListener({});
  frame->Destroy();
  PumpFor(50);
}

}  // namespace
