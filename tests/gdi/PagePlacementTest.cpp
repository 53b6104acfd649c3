// Where a page laid out for one paper lands on the paper chosen in the print
// dialog: at full size where it fits, otherwise scaled down whole.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/gdi/PrintDialog.h"

namespace {

using platform::gdi::PagePlacement;
using platform::gdi::PageSizePoints;
using platform::gdi::PaperMarginsPoints;
using platform::gdi::PlacePageOnPaper;

constexpr PageSizePoints kA4{595.44, 841.68};  // the layout's A4: 8.27 x 11.69 inches
constexpr PageSizePoints kA4Paper{595.28, 841.89};
constexpr PageSizePoints kA4Landscape{841.89, 595.28};
constexpr PageSizePoints kLetter{612.0, 792.0};
constexpr PaperMarginsPoints kMargins{18.0, 12.0, 18.0, 24.0};

TEST(PagePlacement, FitsWholeOnEveryPaperChosen) {
  struct Case {
    const char* paper;
    PageSizePoints size;
    bool fullSize;
  };
  for (const Case& c : {Case{"A4 portrait (a hair narrower than the layout)", kA4Paper, true},
                        Case{"a larger paper", PageSizePoints{842.0, 1191.0}, true},
                        Case{"A4 landscape", kA4Landscape, false}, Case{"Letter", kLetter, false}}) {
    SCOPED_TRACE(c.paper);
    const PagePlacement placed = PlacePageOnPaper(kA4, c.size, kMargins);
    if (c.fullSize) {
      EXPECT_EQ(placed, PagePlacement{});  // at the paper's corner, as the PDF road places it
      continue;
    }
    EXPECT_LT(placed.scale, 1.0);
    // Inside the printable area, proportions kept, centred.
    const double width = kA4.width * placed.scale;
    const double height = kA4.height * placed.scale;
    EXPECT_GE(placed.left, kMargins.left - 1e-9);
    EXPECT_GE(placed.top, kMargins.top - 1e-9);
    EXPECT_LE(placed.left + width, c.size.width - kMargins.right + 1e-9);
    EXPECT_LE(placed.top + height, c.size.height - kMargins.bottom + 1e-9);
    EXPECT_NEAR(placed.left - kMargins.left, c.size.width - kMargins.right - (placed.left + width), 1e-9);
    EXPECT_NEAR(placed.top - kMargins.top, c.size.height - kMargins.bottom - (placed.top + height), 1e-9);
    // One side fills the area.
    EXPECT_TRUE(std::abs(width - (c.size.width - kMargins.left - kMargins.right)) < 1e-9 ||
                std::abs(height - (c.size.height - kMargins.top - kMargins.bottom)) < 1e-9);
  }
}

TEST(PagePlacement, APageOfNoSizeIsLeftAlone) {
  EXPECT_EQ(PlacePageOnPaper(PageSizePoints{0, 0}, kLetter, kMargins), PagePlacement{});
}

}  // namespace
