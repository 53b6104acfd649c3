/*
 * Checks the functions that turn doubles, ids, texts, flags, integers and timestamps into SQL
 * literal text. Reals must come out in their shortest exact form whatever the process locale.
 * Values with no literal, or the zero and empty "OrNull" forms, become NULL. Texts double their
 * quotes, and a text with a character beyond U+FFFF gets a _UTF8 mark. TextOfLiteral reads text
 * literals back and rejects anything else.
 */
#include "data/SqlLiteral.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <string>

#include "Locales.h"

namespace {

struct RealCase {
  double value;
  const wchar_t* text;
};

class RealLiteral : public ::testing::TestWithParam<RealCase> {};

// Each case is checked two ways: the exact expected text, and that strtod parses that text back to
// the same double, so no digit was dropped.
TEST_P(RealLiteral, KeepsEveryDigitInShortestForm) {
  EXPECT_EQ(GetParam().text, sql::Real(GetParam().value));
  // The text reads back as the same double.
  std::string narrow(GetParam().text, GetParam().text + wcslen(GetParam().text));
  // Widening each wchar_t to a char works only because every expected text here is plain ASCII.
  EXPECT_EQ(GetParam().value, std::strtod(narrow.c_str(), nullptr));
}

// 1200000 and 20 show that whole values get no decimal point. 0.1 + 0.2 needs all 17 significant
// digits to read back. Very small and very large values use a signed exponent of at least two
// digits.
INSTANTIATE_TEST_SUITE_P(Values, RealLiteral,
                         ::testing::Values(RealCase{0.0, L"0"}, RealCase{0.5, L"0.5"}, RealCase{20.0, L"20"},
                                           RealCase{-3.25, L"-3.25"}, RealCase{1234567.89, L"1234567.89"},
                                           RealCase{1234567.5, L"1234567.5"}, RealCase{1200000.0, L"1200000"},
                                           RealCase{0.1 + 0.2, L"0.30000000000000004"},
                                           RealCase{1e-7, L"1e-07"}, RealCase{1e300, L"1e+300"}));

TEST(SqlLiteral, RealIgnoresTheProcessLocale) {
  // A locale with a decimal comma must not leak into SQL text.
  const char* names[] = {"de_DE.UTF-8", "mk_MK.UTF-8", "fr_FR.UTF-8"};
  for (const char* name : names) {
    const corvane::test::ScopedLocale locale(name);
    // A locale the machine does not have is skipped rather than failing the test.
    if (!locale.IsSet()) continue;
    EXPECT_EQ(L"1234567.89", sql::Real(1234567.89)) << name;
  }
}

TEST(SqlLiteral, NotANumberIsWrittenAsNull) {
  // Neither NaN nor infinity has a numeric SQL literal, so both are expected as NULL.
  EXPECT_EQ(L"NULL", sql::Real(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(L"NULL", sql::Real(std::numeric_limits<double>::infinity()));
}

TEST(SqlLiteral, NullForms) {
  // Only zero counts as "no id"; negative ids and the largest int are written as digits.
  EXPECT_EQ(L"NULL", sql::IdOrNull(0));
  EXPECT_EQ(L"-7", sql::IdOrNull(-7));
  EXPECT_EQ(L"2147483647", sql::IdOrNull(2147483647));
  EXPECT_EQ(L"NULL", sql::RealOrNull(0.0));
  // -0.0 compares equal to 0.0, so it also gives NULL.
  EXPECT_EQ(L"NULL", sql::RealOrNull(-0.0));
  EXPECT_EQ(L"0.25", sql::RealOrNull(0.25));
  // Unlike Text(L""), which gives '', the OrNull form turns an empty text into NULL.
  EXPECT_EQ(L"NULL", sql::TextOrNull(L""));
  EXPECT_EQ(L"'x'", sql::TextOrNull(L"x"));
}

TEST(SqlLiteral, TextDoublesSingleQuotes) {
  EXPECT_EQ(L"''", sql::Text(L""));
  EXPECT_EQ(L"'O''Brien'", sql::Text(L"O'Brien"));
  // Input of two quotes: each is doubled, giving four, plus the enclosing pair, six in all.
  EXPECT_EQ(L"''''''", sql::Text(L"''"));
  // LIKE wildcards and non-ASCII letters pass through unchanged; only quotes are escaped.
  EXPECT_EQ(L"'Škofja Loka – 50%_'", sql::Text(L"Škofja Loka – 50%_"));
}

// A text holding a character beyond U+FFFF is given as UTF-8, and cast to
// the database's character set where it is compared by "="; every text
// literal reads back as the text it stands for, and nothing else reads as one.
TEST(SqlLiteral, TextBeyondThePlaneIsMarkedAsUtf8AndReadsBack) {
  struct Case {
    std::wstring text;
    std::wstring literal;
    std::wstring compared;
  };
  const Case cases[] = {
      {L"", L"''", L"''"},
      {L"O'Brien \u20ac", L"'O''Brien \u20ac'", L"'O''Brien \u20ac'"},
      {L"Emoji \U0001F600 O'Bakery", L"_UTF8 'Emoji \U0001F600 O''Bakery'",
       L"CAST(_UTF8 'Emoji \U0001F600 O''Bakery' AS VARCHAR(17) CHARACTER SET UNICODE_FSS)"},
      {std::wstring(L"half ") + wchar_t(0xD83D), std::wstring(L"'half ") + wchar_t(0xD83D) + L"'",
       std::wstring(L"'half ") + wchar_t(0xD83D) + L"'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sql::Text(c.text), c.literal);
    EXPECT_EQ(sql::ComparedText(c.text), c.compared);
    EXPECT_EQ(sql::TextOfLiteral(c.literal), c.text);
  }
  // Each of these is rejected: NULL, a number, a lone quote, the UTF-8 mark with no text, and a
  // timestamp cast.
  for (const wchar_t* other : {L"NULL", L"5", L"'", L"_UTF8 ", L"CAST ('2006-03-09 14:05:07' AS TIMESTAMP)"})
    EXPECT_FALSE(sql::TextOfLiteral(other).has_value()) << other;
}

TEST(SqlLiteral, FlagsAndIntegers) {
  EXPECT_EQ(L"1", sql::Flag(true));
  EXPECT_EQ(L"0", sql::Flag(false));
  // The smallest int16_t value is written with its sign.
  EXPECT_EQ(L"-32768", sql::Int(int16_t{-32768}));
  EXPECT_EQ(L"0", sql::Int(0));
}

TEST(SqlLiteral, Timestamps) {
  // A zero-filled tm stands for "no time" and gives NULL.
  std::tm never{};
  EXPECT_EQ(L"NULL", sql::TimestampOrNull(never));
  std::tm time{};
  // tm_year counts from 1900 (106 is 2006) and tm_mon from 0 (2 is March).
  time.tm_year = 106;
  time.tm_mon = 2;
  time.tm_mday = 9;
  time.tm_hour = 14;
  time.tm_min = 5;
  time.tm_sec = 7;
  EXPECT_EQ(L"CAST ('2006-03-09 14:05:07' AS TIMESTAMP)", sql::Timestamp(time));
  EXPECT_EQ(L"CAST ('2006-03-09 14:05:07' AS TIMESTAMP)", sql::TimestampOrNull(time));
}

}  // namespace
