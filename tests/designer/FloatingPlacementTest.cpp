#include "designer/bars/FloatingPlacement.h"

#include <gtest/gtest.h>

using designer::FloatingPlacement;
using platform::gdi::Point;

namespace {

struct Case {
  const char* what;
  FloatingPlacement::Report report;
  bool remembered;
  bool placedAfter;
};

}  // namespace

TEST(FloatingPlacementTest, APositionIsRememberedOnlyWhereTheFrameShows) {
  const Case cases[] = {
      {"shown at its place", {{900, 300}, true, false}, true, true},
      {"not yet mapped", {{900, 300}, false, false}, false, false},
      {"unmapped at the origin", {{0, 0}, false, false}, false, false},
      {"mapped but not yet placed by the window manager", {{0, 0}, true, false}, false, false},
      {"being destroyed", {{900, 300}, true, true}, false, false},
      {"at a negative position on a second screen", {{-1200, 40}, true, false}, true, true},
      {"on the top edge", {{0, 300}, true, false}, true, true},
  };
  for (const Case& c : cases) {
    FloatingPlacement placement;
    EXPECT_EQ(placement.Remember(c.report), c.remembered) << c.what;
    EXPECT_EQ(placement.IsPlaced(), c.placedAfter) << c.what;
  }
}

TEST(FloatingPlacementTest, TheOriginCountsOnceTheFrameHasShownElsewhere) {
  FloatingPlacement placement;
  EXPECT_FALSE(placement.Remember({{0, 0}, true, false})) << "before the window manager placed it";
  EXPECT_TRUE(placement.Remember({{900, 300}, true, false}));
  EXPECT_TRUE(placement.Remember({{0, 0}, true, false})) << "moved to the screen's corner";
}

TEST(FloatingPlacementTest, MovesAfterTheFrameIsUnmappedOrClosingAreNotRemembered) {
  FloatingPlacement placement;
  ASSERT_TRUE(placement.Remember({{900, 300}, true, false}));
  EXPECT_FALSE(placement.Remember({{0, 0}, false, false})) << "unmapped while the program ends";
  EXPECT_FALSE(placement.Remember({{0, 0}, true, true})) << "the main window is being destroyed";
  EXPECT_FALSE(placement.Remember({{350, 120}, false, false}));
  EXPECT_TRUE(placement.Remember({{910, 310}, true, false})) << "shown again";
}
