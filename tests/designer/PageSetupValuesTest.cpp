/*
 * Tests PageSetupValues, which holds the page width and height in pixels at a given resolution and
 * shows them as two-decimal text in inches or centimetres. Read parses typed texts back into
 * pixels. ChangeUnit first reads the texts in the old unit and only then switches the unit.
 */
#include "designer/PageSetupValues.h"

#include <gtest/gtest.h>

#include "designer/bars/RulerScale.h"

using designer::kUnitCentimetres;
using designer::kUnitInches;
using designer::PageSetupValues;

TEST(PageSetupValuesTest, LetterAt96DpiShowsInInchesAndCentimetres) {
  // Arguments are horizontal and vertical dots per inch, width and height in pixels, and unit. 816
  // / 96 = 8.50 inches, and 8.5 × 2.54 = 21.59 cm.
  PageSetupValues inches(96, 96, 816, 1056, kUnitInches);
  EXPECT_EQ(inches.WidthText(), L"8.50");
  EXPECT_EQ(inches.HeightText(), L"11.00");
  PageSetupValues cm(96, 96, 816, 1056, kUnitCentimetres);
  EXPECT_EQ(cm.WidthText(), L"21.59");
  EXPECT_EQ(cm.HeightText(), L"27.94");
}

// An unedited text equal to what was shown keeps its pixels. Five round trips therefore leave 816
// × 1056 exact, instead of re-parsing rounded text each time.
TEST(PageSetupValuesTest, TogglingTheUnitWithoutEditingDoesNotDrift) {
  PageSetupValues values(96, 96, 816, 1056, kUnitInches);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(values.ChangeUnit(kUnitCentimetres, values.WidthText(), values.HeightText()));
    EXPECT_EQ(values.WidthText(), L"21.59");
    ASSERT_TRUE(values.ChangeUnit(kUnitInches, values.WidthText(), values.HeightText()));
    EXPECT_EQ(values.WidthText(), L"8.50");
  }
  EXPECT_DOUBLE_EQ(values.GetWidth(), 816);
  EXPECT_DOUBLE_EQ(values.GetHeight(), 1056);
}

TEST(PageSetupValuesTest, AChangeOfUnitFirstReadsWhatWasTypedInTheOldUnit) {
  PageSetupValues values(96, 96, 816, 1056, kUnitInches);
  // "10" is read as inches before the switch: 10 × 96 = 960 pixels, shown as 25.40 cm.
  ASSERT_TRUE(values.ChangeUnit(kUnitCentimetres, L"10", values.HeightText()));
  EXPECT_DOUBLE_EQ(values.GetWidth(), 960);
  EXPECT_EQ(values.WidthText(), L"25.40");
  EXPECT_DOUBLE_EQ(values.GetHeight(), 1056);
  ASSERT_TRUE(values.Read(L"2.54", L"27.94"));
  EXPECT_NEAR(values.GetWidth(), 96, 1e-9);
  EXPECT_DOUBLE_EQ(values.GetHeight(), 1056) << "an unchanged text keeps its pixels";
}

// A width of 0 sets a paper width of 0, which the canvas fills with its
// window's width; a text that is not a number reads as 0.
TEST(PageSetupValuesTest, ZeroAndTextThatIsNotANumberGiveAPaperSideOf0) {
  // Each of these texts, including "nan", "inf" and "0.001", is accepted and sets that side to 0.
  // The other side keeps its pixels, and ChangeUnit still switches the unit.
  for (const wchar_t* text : {L"0", L"", L"abc", L"3x", L"nan", L"inf", L"0.001", L"-0"}) {
    PageSetupValues values(96, 96, 816, 1056, kUnitInches);
    ASSERT_TRUE(values.Read(text, L"11.00")) << text;
    EXPECT_DOUBLE_EQ(values.GetWidth(), 0) << text;
    EXPECT_DOUBLE_EQ(values.GetHeight(), 1056) << text;
    EXPECT_EQ(values.WidthText(), L"0.00");
    ASSERT_TRUE(values.Read(L"8.50", text)) << text;
    EXPECT_DOUBLE_EQ(values.GetWidth(), 96 * 8.5) << text;
    EXPECT_DOUBLE_EQ(values.GetHeight(), 0) << text;
    ASSERT_TRUE(values.ChangeUnit(kUnitCentimetres, text, L"0")) << text;
    EXPECT_EQ(values.GetUnit(), kUnitCentimetres);
    EXPECT_EQ(values.WidthText(), L"0.00");
  }
}

TEST(PageSetupValuesTest, NegativeAndHugeSizesAreRefused) {
  // Negative values and values above 10000 in the current unit make Read and ChangeUnit return
  // false. A refused ChangeUnit leaves both the unit and the pixels unchanged.
  for (const wchar_t* text : {L"-3", L"-0.5", L"10000.5", L"1e9"}) {
    PageSetupValues values(96, 96, 816, 1056, kUnitInches);
    EXPECT_FALSE(values.Read(text, L"11.00")) << text;
    EXPECT_FALSE(values.Read(L"8.50", text)) << text;
    EXPECT_FALSE(values.ChangeUnit(kUnitCentimetres, text, L"11.00")) << text;
    EXPECT_EQ(values.GetUnit(), kUnitInches) << "a refused change keeps the unit";
    EXPECT_DOUBLE_EQ(values.GetWidth(), 816);
    EXPECT_DOUBLE_EQ(values.GetHeight(), 1056);
  }
  PageSetupValues largest(96, 96, 816, 1056, kUnitInches);
  // 10000 is still accepted: 10000 inches × 96 = 960000 pixels.
  EXPECT_TRUE(largest.Read(L"10000", L"10000"));
  EXPECT_DOUBLE_EQ(largest.GetWidth(), 960000);
}
