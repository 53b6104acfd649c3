// Where a frame goes on the work area, without a display: grown until its
// inside holds its forms, kept on the area, or put in the area's middle.
#include <gtest/gtest.h>

#include "common/ui/FrameGeometry.h"

namespace {

const wxRect kArea(0, 30, 1280, 994);  // a panel of 30 pixels at the top

TEST(FrameGeometry, AnInsideThatHoldsTheFormKeepsTheFrame) {
  EXPECT_FALSE(FrameRectToHold({100, 100, 500, 400}, {490, 360}, {490, 360}, kArea));
  EXPECT_FALSE(FrameRectToHold({100, 100, 500, 400}, {490, 360}, {300, 200}, kArea));
  EXPECT_FALSE(FrameRectToHold({100, 100, 500, 400}, {490, 360}, {300, 200}, wxRect()));
}

TEST(FrameGeometry, TheFrameGrowsByWhatItsInsideLacks) {
  struct Case {
    wxRect frame;
    wxSize client, needed;
    wxRect expected;
  };
  const Case cases[] = {
      // Wider only, and higher only: the other side stays.
      {{100, 100, 500, 400}, {490, 360}, {600, 300}, {100, 100, 610, 400}},
      {{100, 100, 500, 400}, {490, 360}, {400, 500}, {100, 100, 500, 540}},
      // Past the right and bottom edges: moved back onto the area.
      {{1000, 800, 500, 400}, {490, 360}, {600, 420}, {670, 564, 610, 460}},
      // Larger than the area: the area, at its top-left corner.
      {{100, 100, 500, 400}, {490, 360}, {2000, 1200}, kArea},
  };
  for (const Case& c : cases) {
    const std::optional<wxRect> grown = FrameRectToHold(c.frame, c.client, c.needed, kArea);
    ASSERT_TRUE(grown);
    EXPECT_EQ(*grown, c.expected) << c.needed.x << " x " << c.needed.y;
  }
}

TEST(FrameGeometry, AFrameIsCentredOnTheAreaNoLargerThanIt) {
  EXPECT_EQ(CentredOnArea({400, 300}, kArea), wxRect(440, 377, 400, 300));
  EXPECT_EQ(CentredOnArea({2000, 300}, kArea), wxRect(0, 377, 1280, 300));
  EXPECT_EQ(CentredOnArea({2000, 2000}, kArea), kArea);
}

}  // namespace
