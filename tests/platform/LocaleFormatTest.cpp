/*
 * Checks the locale formatting. FormatNumber takes a number as plain decimal text plus a
 * LocaleInfo. It gives back grouped text with the locale's separators and its count of decimals,
 * or nullopt when the text is no plain number. Rounding is checked on the text itself, half up,
 * including carries that add a digit and a group. FormatShortDate fills a date pattern and rejects
 * impossible dates. The override test changes the process-wide user locale and clears it again, so
 * later tests see the environment's locale.
 */
#include "platform/LocaleFormat.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// Sets only the number fields; the date pattern and any other field keep LocaleInfo's defaults.
LocaleInfo Locale(std::wstring decimal, std::wstring thousands, std::vector<int> grouping, int decimals) {
  LocaleInfo locale;
  locale.decimalSeparator = std::move(decimal);
  locale.thousandsSeparator = std::move(thousands);
  locale.grouping = std::move(grouping);
  locale.decimals = decimals;
  return locale;
}

struct NumberCase {
  LocaleInfo locale;
  std::wstring input, output;
};

// Each failure is reported with its input, so the failing case can be told apart in the list.
void ExpectFormats(const std::vector<NumberCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.input, c.locale), c.output) << c.input;
}

const LocaleInfo us = Locale(L".", L",", {3}, 2);
const LocaleInfo german = Locale(L",", L".", {3}, 2);

}  // namespace

// Grouping sizes apply from the decimal point leftward and the last size repeats. With {3, 2},
// 123456789 splits as 789, then 56, 34 and 12. An empty separator or an empty grouping leaves the
// digits whole. Leading zeros are dropped, and a missing integer part becomes 0.
TEST(LocaleFormatTest, NumbersTakeSeparatorsGroupingAndDecimals) {
  ExpectFormats({
      {us, L"1234.50", L"1,234.50"},
      {german, L"1234.50", L"1.234,50"},
      {Locale(L".", L",", {3}, 3), L"1234.50", L"1,234.500"},
      {us, L"-1234567.89", L"-1,234,567.89"},
      {german, L"-0.50", L"-0,50"},
      {us, L"999.99", L"999.99"},
      {us, L"0.00", L"0.00"},
      {us, L"-0.00", L"0.00"},                              // no sign on zero
      {Locale(L".", L",", {3}, 1), L"999.95", L"1,000.0"},  // rounding carries into a new group
      {Locale(L".", L",", {3}, 1), L"-0.04", L"0.0"},
      {Locale(L".", L",", {3}, 0), L"1234.50", L"1,235"},
      {Locale(L".", L",", {3, 2}, 2), L"123456789.00", L"12,34,56,789.00"},
      {Locale(L".", L"", {3}, 2), L"1234.5", L"1234.50"},
      {Locale(L".", L",", {}, 2), L"1234.5", L"1234.50"},
      {Locale(L",", L"\u00A0", {3}, 2), L"1234567", L"1\u00A0234\u00A0567,00"},
      {us, L"007.5", L"7.50"},
      {us, L".5", L"0.50"},
  });
}

// Rounding works on the decimal text, half up, and may carry through every
// digit into a new one and a new group; the sign goes with a value that
// rounds to zero. German-like and US-like locales, several decimals.
TEST(LocaleFormatTest, RoundingCarriesThroughTheDigitsAndGroups) {
  // Traced: 999.995 with two decimals drops the third digit, a 5, so it rounds up. The carry turns
  // 999.99 into 1000.00, which now needs a separator. With {2, 0}, the 0 stops grouping after the
  // first pair, so 1234567 becomes 12345,67. Inputs longer than a double can hold still round
  // exactly.
  ExpectFormats({
      {us, L"9.995", L"10.00"},
      {german, L"9.995", L"10,00"},
      {us, L"9.994999", L"9.99"},
      {us, L"99.995", L"100.00"},
      {us, L"999.995", L"1,000.00"},
      {german, L"999999.995", L"1.000.000,00"},
      {us, L"-999999.995", L"-1,000,000.00"},
      {us, L"1099.995", L"1,100.00"},
      {us, L"0.995", L"1.00"},
      {us, L".995", L"1.00"},
      {us, L"0.005", L"0.01"},
      {us, L"-0.005", L"-0.01"},
      {us, L"-0.004999", L"0.00"},
      {german, L"-0.0049", L"0,00"},
      {us, L"-000.000", L"0.00"},
      {us, L"-0", L"0.00"},
      {us, L"0", L"0.00"},
      {us, L"5.", L"5.00"},
      {us, L"-.5", L"-0.50"},
      {us, L"1.2", L"1.20"},
      {Locale(L".", L",", {3}, 0), L".5", L"1"},
      {Locale(L".", L",", {3}, 0), L".4", L"0"},
      {Locale(L".", L",", {3}, 0), L"-.4", L"0"},
      {Locale(L".", L",", {3}, 0), L"-.5", L"-1"},
      {Locale(L".", L",", {3}, 0), L"999.5", L"1,000"},
      {Locale(L".", L",", {3}, 0), L"999.49", L"999"},
      {Locale(L".", L",", {3}, -1), L"1234.5", L"1,235"},  // no decimals below 0
      {Locale(L",", L".", {3}, 3), L"-1234.9995", L"-1.235,000"},
      {Locale(L",", L".", {3}, 4), L"0.5", L"0,5000"},
      {Locale(L".", L",", {3}, 2), L"12345678901234567890123.455", L"12,345,678,901,234,567,890,123.46"},
      {Locale(L".", L",", {3}, 2), L"99999999999999999999.999", L"100,000,000,000,000,000,000.00"},
      {Locale(L".", L",", {3, 2}, 2), L"9999999.995", L"1,00,00,000.00"},
      {Locale(L".", L",", {1}, 2), L"12345", L"1,2,3,4,5.00"},
      {Locale(L".", L",", {2, 0}, 2), L"1234567", L"12345,67.00"},   // a 0 ends the grouping
      {Locale(L".", L",", {2, -1}, 2), L"1234567", L"12345,67.00"},  // so does a size below 0
      {Locale(L".", L",", {0}, 2), L"1234567", L"1234567.00"},
      {Locale(L" dec ", L" k ", {3}, 1), L"1234567.25", L"1 k 234 k 567 dec 3"},
      {Locale(L".", L"\u202F", {3}, 2), L"-1000", L"-1\u202F000.00"},
      {Locale(L",", L"'", {3}, 2), L"100", L"100,00"},
      {Locale(L",", L"'", {3}, 2), L"100000", L"100'000,00"},
  });
}

// Accepted text is an optional leading minus, digits and at most one point, with at least one
// digit somewhere. A lone sign or point, a plus, an exponent, a name, a space or a grouping comma
// each gives nullopt.
TEST(LocaleFormatTest, TextThatIsNoPlainNumberFails) {
  const LocaleInfo us;
  for (const wchar_t* bad :
       {L"", L"-", L".", L"1,234.50", L"1e5", L"nan", L"inf", L" 1", L"1.2.3", L"+1", L"--1"})
    EXPECT_EQ(FormatNumber(bad, us), std::nullopt) << bad;
}

// The time fields of the first date do not show in the pattern's output. February 30 gives nullopt
// rather than rolling over into March.
TEST(LocaleFormatTest, ShortDatesUseThePattern) {
  LocaleInfo locale;
  locale.shortDatePattern = L"%d.%m.%Y";
  EXPECT_EQ(FormatShortDate({2006, 3, 9, 14, 5, 7}, locale), L"09.03.2006");
  locale.shortDatePattern = L"%Y-%m-%d";
  EXPECT_EQ(FormatShortDate({1899, 12, 30}, locale), L"1899-12-30");
  EXPECT_EQ(FormatShortDate({2006, 2, 30}, locale), std::nullopt);
}

// The checks use EXPECT, not ASSERT, so a failed check still reaches the line that clears the
// override, and later tests read the environment's locale.
TEST(LocaleFormatTest, OverrideReplacesTheUsersLocaleUntilCleared) {
  const LocaleInfo environment = UserLocale();
  LocaleInfo german = Locale(L",", L".", {3}, 2);
  SetUserLocaleOverride(german);
  EXPECT_EQ(DecimalSeparator(), L",");
  EXPECT_EQ(ThousandsSeparator(), L".");
  EXPECT_EQ(FormatNumber(L"1234.5"), L"1.234,50");
  SetUserLocaleOverride(std::nullopt);
  EXPECT_EQ(UserLocale(), environment);
}

TEST(LocaleFormatTest, UsersLocaleIsReadFromTheEnvironment) {
  // The test machines run in the C locale: a point, no grouping, and the
  // two-digit year of its date format widened to four.
  const LocaleInfo locale = UserLocale();
  EXPECT_FALSE(locale.decimalSeparator.empty());
  EXPECT_EQ(locale.decimals, 2);
  EXPECT_EQ(locale.shortDatePattern.find(L"%y"), std::wstring::npos);
  // The one-argument form formats with the user's locale, here the one read from the environment.
  EXPECT_TRUE(FormatShortDate({2006, 3, 9}).has_value());
}
