/*
 * Tests FloatingPlacement and KeptOnScreen. Remember takes a report of a frame's position, a flag
 * for whether the frame is shown and a flag for whether it is being destroyed, and returns whether
 * the position is kept. IsPlaced tells whether any position has been kept so far. KeptOnScreen
 * shifts a frame rectangle into a work area, or cuts it to that area.
 */
#include "designer/bars/FloatingPlacement.h"

#include <gtest/gtest.h>

using designer::FloatingPlacement;
using platform::gdi::Point;

namespace {

// One report given to a fresh placement, with the return expected from Remember and the IsPlaced
// state expected after it.
struct Case {
  const char* what;
  FloatingPlacement::Report report;
  bool remembered;
  bool placedAfter;
};

}  // namespace

TEST(FloatingPlacementTest, APositionIsRememberedOnlyWhereTheFrameShows) {
  // Only the exact origin reads as not yet placed. A zero on one axis, as in (0, 300), and
  // negative coordinates on a second screen are kept.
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

// The origin is refused only while nothing has been kept yet. Once a real position is held, (0, 0)
// is taken as a genuine move to the corner.
TEST(FloatingPlacementTest, TheOriginCountsOnceTheFrameHasShownElsewhere) {
  FloatingPlacement placement;
  EXPECT_FALSE(placement.Remember({{0, 0}, true, false})) << "before the window manager placed it";
  EXPECT_TRUE(placement.Remember({{900, 300}, true, false}));
  EXPECT_TRUE(placement.Remember({{0, 0}, true, false})) << "moved to the screen's corner";
}

// Reports from a hidden or closing frame are dropped even after placement. Without this, the
// position reported as the program ends would overwrite the last real one.
TEST(FloatingPlacementTest, MovesAfterTheFrameIsUnmappedOrClosingAreNotRemembered) {
  FloatingPlacement placement;
  ASSERT_TRUE(placement.Remember({{900, 300}, true, false}));
  EXPECT_FALSE(placement.Remember({{0, 0}, false, false})) << "unmapped while the program ends";
  EXPECT_FALSE(placement.Remember({{0, 0}, true, true})) << "the main window is being destroyed";
  EXPECT_FALSE(placement.Remember({{350, 120}, false, false}));
  EXPECT_TRUE(placement.Remember({{910, 310}, true, false})) << "shown again";
}

// A floating frame goes where the whole of it shows on the screen's work
// area, as near as it can to where it was; one larger than the area is cut
// to it.
TEST(FloatingPlacementTest, AFrameIsKeptOnTheScreen) {
  using platform::gdi::Rect;
  struct Shift {
    const char* what;
    Rect frame;
    Rect screen;
    Rect kept;
  };
  const Rect screen{0, 0, 1280, 1024};
  // Worked case "off the bottom": the frame is 415 high, so its bottom is pulled to 1024 and its
  // top becomes 1024 - 415 = 609. A frame taller than the area is instead cut to 0..1024.
  const Shift cases[] = {
      {"inside", {600, 300, 840, 715}, screen, {600, 300, 840, 715}},
      {"off the bottom", {600, 983, 840, 1398}, screen, {600, 609, 840, 1024}},
      {"off the right side", {1200, 300, 1440, 715}, screen, {1040, 300, 1280, 715}},
      {"off the top and the left", {-50, -20, 190, 395}, screen, {0, 0, 240, 415}},
      {"taller than the screen", {600, 200, 840, 1300}, screen, {600, 0, 840, 1024}},
      {"on a second screen with a panel above", {2000, 1000, 2240, 1415}, {1280, 30, 2560, 1024},
       {2000, 609, 2240, 1024}},
  };
  for (const Shift& c : cases) EXPECT_EQ(designer::KeptOnScreen(c.frame, c.screen), c.kept) << c.what;
}
