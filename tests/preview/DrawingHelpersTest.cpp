/*
 * Checks the preview drawing helpers used by the draw objects: splitting text into lines, removing
 * style markers, replacing page, date and time macros, and turning inches and tenths of a point
 * into device pixels.
 */
#include "preview/DrawingHelpers.h"

#include <gtest/gtest.h>

#include "Locales.h"
#include "common/UnitConversions.h"
#include "platform/OleDateTime.h"

namespace {

TEST(DrawingHelpers, SplitLinesKeepsOnlyNonEmptyLines) {
  std::vector<std::wstring> lines{L"kept"};
  // SplitLines appends to the vector instead of replacing its contents, and it adds nothing for
  // the blank line between the CR LF pairs, for the trailing break or for empty input.
  preview::SplitLines(L"first\r\n\r\nsecond\r\n", lines);
  EXPECT_EQ(lines, (std::vector<std::wstring>{L"kept", L"first", L"second"}));
  preview::SplitLines(L"", lines);
  EXPECT_EQ(lines.size(), 3u);
}

TEST(DrawingHelpers, RemoveMarkerTellsWhetherThereWasOne) {
  std::wstring text = L"[%bold%]a[%bold%]b";
  // One call removes every occurrence of the marker and reports whether any was found; an empty
  // marker counts as not found.
  EXPECT_TRUE(preview::RemoveMarker(text, L"[%bold%]"));
  EXPECT_EQ(text, L"ab");
  EXPECT_FALSE(preview::RemoveMarker(text, L"[%bold%]"));
  EXPECT_FALSE(preview::RemoveMarker(text, L""));
}

TEST(DrawingHelpers, MacrosAreReplacedEverywhere) {
  // The date and time as the C library writes them in C.
  const corvane::test::ScopedLocale times("C", LC_TIME);
  platform::SetNowOverride(platform::CivilTime{2025, 12, 31, 23, 59, 58});
  EXPECT_EQ(preview::ReplaceMacros(L"[%page%]/[%page%]", 12), L"12/12");
  EXPECT_EQ(preview::ReplaceMacros(L"[%date%]", 1), L"12/31/25");
  EXPECT_EQ(preview::ReplaceMacros(L"at [%time%]", 1), L"at 23:59:58");
  // An unknown macro and an unclosed one are left as written.
  EXPECT_EQ(preview::ReplaceMacros(L"[%unknown%] [%page", 3), L"[%unknown%] [%page");
  platform::SetNowOverride(std::nullopt);
}

TEST(DrawingHelpers, InchesBecomeDevicePixels) {
  // At 600 pixels per inch, half an inch is 300 pixels and 12 points 100 pixels.
  EXPECT_EQ(InchesToPixelsAt(0.5, 600), 300);
  EXPECT_EQ(TenthPointsToPixelsAt(120, 600), 100);
  platform::gdi::DeviceMetrics device;
  device.pixelsPerInchX = 600;
  device.pixelsPerInchY = 300;
  device.physicalOffsetX = 50;
  device.physicalOffsetY = 25;
  // Each axis uses its own resolution less its offset: x is 0.5 * 600 - 50 = 250 and 1.0 * 600 -
  // 50 = 550, y is 0.5 * 300 - 25 = 125 and 2.0 * 300 - 25 = 575.
  EXPECT_EQ(preview::InchesToDeviceRect(0.5, 0.5, 1.0, 2.0, device),
            (platform::gdi::Rect{250, 125, 550, 575}));
}

}  // namespace
