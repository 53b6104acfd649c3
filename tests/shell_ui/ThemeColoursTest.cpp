#include "common/ui/ThemeColours.h"

#include <gtest/gtest.h>

#include <wx/gdicmn.h>

TEST(ThemeColoursTest, ContrastRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ContrastRatio(*wxBLACK, *wxBLACK), 1.0);
  EXPECT_NEAR(ContrastRatio(*wxBLACK, *wxWHITE), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ContrastRatio(*wxWHITE, *wxBLACK), ContrastRatio(*wxBLACK, *wxWHITE));
}

// The invoice title's blue and the total's red keep their colour on a light
// theme; on a dark one the blue gives way to the theme's text, the red,
// which still reads there, stays.
TEST(ThemeColoursTest, AFixedColourStaysOnlyWhereItReads) {
  const wxColour blue(0, 0, 180);
  const wxColour red(255, 100, 100);
  const wxColour light(0xF6, 0xF5, 0xF4), lightText(0x2E, 0x34, 0x36);
  const wxColour dark(0x35, 0x35, 0x35), darkText(0xEE, 0xEE, 0xEC);
  EXPECT_EQ(ReadableOn(blue, light, lightText), blue);
  EXPECT_EQ(ReadableOn(red, light, lightText), red);
  EXPECT_EQ(ReadableOn(blue, dark, darkText), darkText);
  EXPECT_EQ(ReadableOn(red, dark, darkText), red);
}

// Held to what body text asks for, the red that reads at 4.2:1 on the dark
// face gives way to the theme's text there.
TEST(ThemeColoursTest, TextHeldToBodyTextContrastTakesTheThemesColourBelowIt) {
  const wxColour red(255, 100, 100);
  const wxColour light(0xF6, 0xF5, 0xF4), dark(0x35, 0x35, 0x35), darkText(0xEE, 0xEE, 0xEC);
  EXPECT_FALSE(IsDarkBackground(light));
  EXPECT_TRUE(IsDarkBackground(dark));
  EXPECT_TRUE(IsDarkBackground(*wxBLACK));
  EXPECT_FALSE(IsDarkBackground(*wxWHITE));
  EXPECT_LT(ContrastRatio(red, dark), kLeastTextContrast);
  EXPECT_EQ(ReadableOn(red, dark, darkText, kLeastTextContrast), darkText);
  EXPECT_EQ(ReadableOn(darkText, dark, red, kLeastTextContrast), darkText);
}
