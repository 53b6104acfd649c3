/*
 * Tests the amount format built from a locale's decimal and thousands separators. It formats with
 * two decimals and the locale's grouping, and parses text back, reading unreadable text as 0.
 * Where the locale groups with a narrow no-break space, any space between digits groups.
 * Formatting a value and parsing the result gives the same value back.
 */
#include "common/ui/AmountFormat.h"

#include <gtest/gtest.h>

#include "tests/support/Locales.h"

namespace {
// LocaleWith takes the decimal separator first and the thousands separator second.
const auto Locale = corvane::test::LocaleWith;
}  // namespace

TEST(AmountFormatTest, FormatsTwoDecimalsInTheLocale) {
  EXPECT_EQ(FormatAmount(AmountFormat::Of(Locale(L".", L",")), 1234.5), L"1,234.50");
  EXPECT_EQ(FormatAmount(AmountFormat::Of(Locale(L",", L".")), 1234567.891), L"1.234.567,89");
  EXPECT_EQ(FormatAmount(AmountFormat::Of(Locale(L".", L",")), -0.5), L"-0.50");
  // An infinite value formats as empty text.
  EXPECT_EQ(FormatAmount(AmountFormat::Of(Locale(L".", L",")), 1.0 / 0.0), L"");
}

struct ParseCase {
  const wchar_t* decimal;
  const wchar_t* thousands;
  const wchar_t* text;
  double expected;
};

TEST(AmountFormatTest, ParsesWithTheLocalesSeparators) {
  const ParseCase cases[] = {
      {L".", L",", L"1,234.50", 1234.5},   {L",", L".", L"1.234,50", 1234.5},
      {L",", L".", L"12,5", 12.5},         {L",", L"\u00a0", L"1\u00a0234,5", 1234.5},
      {L".", L",", L"  -7.25 EUR", -7.25}, {L".", L",", L"+3", 3.0},
      {L".", L",", L"abc", 0.0},           {L".", L",", L"", 0.0},
      {L".", L",", L"1e3", 1000.0},        {L".", L",", L"--1", 0.0},
  };
  // Leading spaces and trailing text such as a currency are skipped, and an exponent is read.
  // Unreadable text, empty text and a doubled sign all give 0.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ParseAmount(AmountFormat::Of(Locale(c.decimal, c.thousands)), c.text), c.expected)
        << c.text;
}

// Where the locale groups with a narrow no-break space, people type and
// paste a plain or a no-break space: between digits, each groups too.
TEST(AmountFormatTest, AnySpaceBetweenDigitsGroupsWhereTheLocaleGroupsWithASpace) {
  // In the last case, under a point-grouping locale, parsing stops at the space and reads 1.
  const ParseCase cases[] = {
      {L",", L"\u202f", L"1 234,50", 1234.5},
      {L",", L"\u202f", L"1\u00a0234,50", 1234.5},
      {L",", L"\u202f", L"1\u202f234,50", 1234.5},
      {L",", L"\u202f", L"12 345 678", 12345678.0},
      {L",", L"\u202f", L"  1 234", 1234.0},
      {L",", L"\u202f", L"12 EUR", 12.0},
      {L",", L".", L"1 234,50", 1.0},  // a space is no separator where the locale groups otherwise
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ParseAmount(AmountFormat::Of(Locale(c.decimal, c.thousands)), c.text), c.expected)
        << c.text;
  const AmountFormat french = AmountFormat::Of(Locale(L",", L"\u202f"));
  EXPECT_EQ(ReadNumberText(L"1 234,50", french), 1234.5);
  EXPECT_EQ(ReadNumberText(L"1\u00a0234", french), 1234.0);
  // ReadNumberText refuses text with a letter after the digits, where ParseAmount above read "12
  // EUR" as 12.
  EXPECT_EQ(ReadNumberText(L"1 2x", french), std::nullopt);
}

TEST(AmountFormatTest, WhatIsShownReadsBack) {
  // The third locale groups with a plain space, so the round trip also covers space grouping.
  for (auto locale : {Locale(L".", L","), Locale(L",", L"."), Locale(L",", L" ")}) {
    AmountFormat format = AmountFormat::Of(locale);
    for (double value : {0.0, 12.34, -98765.43, 1000000.0})
      EXPECT_DOUBLE_EQ(ParseAmount(format, FormatAmount(format, value)), value);
  }
}
