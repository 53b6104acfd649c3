/*
 * Checks the Value type: the type, byte size and raw buffer each constructor stores, how GetText
 * renders each type under the user's locale, and how copy, move, Clear and FromRaw behave. The
 * fixture sets a per-test locale override through platform::SetUserLocaleOverride in SetUp and
 * removes it in TearDown. The number and date tests rely on that override and switch it mid-test
 * with UseLocale. The Bytes helper copies a value's buffer into a vector so whole byte layouts can
 * be compared in one expectation.
 */
#include "common/Value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/LocaleFormat.h"

namespace {

// Builds a locale with a period for decimals, commas between thousands in groups of three, and two
// decimals; German() starts from it, so both share the grouping and the decimal count.
platform::LocaleInfo EnglishUs() {
  platform::LocaleInfo locale;
  locale.decimalSeparator = L".";
  locale.thousandsSeparator = L",";
  locale.grouping = {3};
  locale.decimals = 2;
  locale.shortDatePattern = L"%m/%d/%Y";
  return locale;
}

// Only the two separators and the date pattern differ from EnglishUs, so differences between the
// cases below come from these alone.
platform::LocaleInfo German() {
  platform::LocaleInfo locale = EnglishUs();
  locale.decimalSeparator = L",";
  locale.thousandsSeparator = L".";
  locale.shortDatePattern = L"%d.%m.%Y";
  return locale;
}

// Sets the user's locale for one test.
class ValueTest : public ::testing::Test {
protected:
  // The override stays until another call replaces it, which lets the number test switch locales
  // case by case.
  void UseLocale(const platform::LocaleInfo& locale) { platform::SetUserLocaleOverride(locale); }
  void SetUp() override { UseLocale(EnglishUs()); }
  // Passing std::nullopt removes the override so one test's locale does not carry into the next
  // test.
  void TearDown() override { platform::SetUserLocaleOverride(std::nullopt); }
};

// Copies GetSize bytes from GetBuffer; for an empty Value the range is zero bytes from nullptr,
// giving an empty vector.
std::vector<uint8_t> Bytes(const Value& value) {
  return std::vector<uint8_t>(value.GetBuffer(), value.GetBuffer() + value.GetSize());
}

}  // namespace

// A default Value has no storage at all, not a zero-length allocation.
TEST_F(ValueTest, DefaultValueIsEmptyWithoutBuffer) {
  const Value value;
  EXPECT_EQ(value.GetType(), VT_EMPTY);
  EXPECT_EQ(value.GetBuffer(), nullptr);
  EXPECT_EQ(value.GetSize(), 0u);
  EXPECT_EQ(value.GetText(), L"");
}

TEST_F(ValueTest, TextIsStoredAsUtf16LeWithTerminator) {
  const Value value(L"A\u0416\U0001F600");
  EXPECT_EQ(value.GetType(), VT_TEXT);
  // Three characters become four UTF-16 units, the emoji as a surrogate pair, each unit low byte
  // first, and the terminator adds two zero bytes: 4 * 2 + 2 = 10 bytes.
  EXPECT_EQ(Bytes(value), (std::vector<uint8_t>{0x41, 0, 0x16, 0x04, 0x3D, 0xD8, 0x00, 0xDE, 0, 0}));
  EXPECT_EQ(value.GetText(), L"A\u0416\U0001F600");
  EXPECT_EQ(value.AsString(), L"A\u0416\U0001F600");

  // Even empty text stores the two-byte terminator, so its size is 2 rather than 0, and a null
  // pointer is stored the same way.
  const Value empty(std::wstring{});
  EXPECT_EQ(empty.GetType(), VT_TEXT);
  EXPECT_EQ(empty.GetSize(), 2u);
  EXPECT_EQ(empty.GetText(), L"");
  EXPECT_EQ(Value(static_cast<const wchar_t*>(nullptr)).GetSize(), 2u);
}

// Texts of every length around what a value holds in itself (24 bytes:
// eleven units and the NUL) keep their units, the NUL and their copies.
TEST_F(ValueTest, TextsOfEveryLengthKeepTheirUnitsAndTerminator) {
  // units counts UTF-16 units without the terminator; 0 to 14 crosses the 11-unit point named
  // above.
  for (size_t units = 0; units <= 14; ++units) {
    for (const bool supplementary : {false, true}) {
      // The pair needs two units, so those cases start at 2; this also keeps units - 2 in the loop
      // bound below from wrapping around in size_t.
      if (supplementary && units < 2) continue;
      SCOPED_TRACE(::testing::Message() << units << " units" << (supplementary ? ", one pair" : ""));
      std::wstring text;
      std::vector<uint8_t> expected;
      // Fills the plain units with 'a', 'b', and so on, each as a low byte and a zero high byte;
      // with the pair, two of the units belong to the emoji.
      for (size_t i = 0; i < units - (supplementary ? 2 : 0); ++i) {
        text += static_cast<wchar_t>(L'a' + i);
        expected.insert(expected.end(), {static_cast<uint8_t>('a' + i), 0});
      }
      if (supplementary) {
        text += L'\U0001F600';
        expected.insert(expected.end(), {0x3D, 0xD8, 0x00, 0xDE});
      }
      expected.insert(expected.end(), {0, 0});
      const Value value(text);
      // Size is units plus one terminator, times two bytes: 11 units give 24, the size held in the
      // value itself, and 14 units give 30.
      EXPECT_EQ(value.GetSize(), (units + 1) * 2);
      EXPECT_EQ(Bytes(value), expected);
      EXPECT_EQ(value.GetText(), text);
      // The copy and the moved value are checked for every length, on both sides of the 24-byte
      // point.
      const Value copy = value;
      EXPECT_EQ(copy, value);
      Value moved = Value(text);
      EXPECT_EQ(moved, value);
    }
  }
}

TEST_F(ValueTest, IntegersAreFourBytesAndShowWithoutGrouping) {
  const Value seven(int32_t{-7});
  EXPECT_EQ(seven.GetType(), VT_INTEGER);
  EXPECT_EQ(seven.GetSize(), 4u);
  EXPECT_EQ(seven.GetText(), L"-7");
  // A long also renders without thousands separators, unlike the doubles below.
  EXPECT_EQ(Value(1000000L).GetText(), L"1000000");
  EXPECT_EQ(Value(INT32_MIN).GetText(), L"-2147483648");
  EXPECT_EQ(Value(INT32_MAX).GetText(), L"2147483647");
  EXPECT_EQ(Value(int32_t{0}).GetText(), L"0");
  // A long is kept in 32 bits, as a 32-bit long was.
  EXPECT_EQ(Value((5L << 32) | 3L).AsInt(), 3);
  // Four bytes are stored whatever the long holds, so in the value above the 5 in the upper half
  // of a 64-bit long is dropped and AsInt gives the lower 3.
  EXPECT_EQ(Value(5L).GetSize(), 4u);
}

TEST_F(ValueTest, DoublesFollowTheUsersNumberFormat) {
  struct Case {
    platform::LocaleInfo locale;
    double number;
    std::wstring text;
  };
  platform::LocaleInfo threeDecimals = EnglishUs();
  threeDecimals.decimals = 3;
  // Each case brings its own locale; the list covers both separators, a value that rounds into a
  // new group, values that round to zero, and a magnitude of 21 digits.
  const Case cases[] = {
      {EnglishUs(), 1234.5, L"1,234.50"},
      {German(), 1234.5, L"1.234,50"},
      {threeDecimals, 1234.5678, L"1,234.570"},  // "%.2f" first: the third decimal is always 0
      {EnglishUs(), -1234567.891, L"-1,234,567.89"},
      {German(), -0.5, L"-0,50"},
      {EnglishUs(), 0.0, L"0.00"},
      {EnglishUs(), -0.0, L"0.00"},
      {German(), -0.004, L"0,00"},  // rounds to zero: no sign
      {EnglishUs(), -0.005, L"-0.01"},
      {EnglishUs(), 999.999, L"1,000.00"},
      {German(), 1e20, L"100.000.000.000.000.000.000,00"},
      {EnglishUs(), 0.125, L"0.12"},  // "%.2f" of the binary value, ties to even
  };
  // The locale is set inside the loop, so after it the override holds the last case's locale; the
  // DBL_MAX check sets English again.
  for (const auto& c : cases) {
    UseLocale(c.locale);
    const Value value(c.number);
    EXPECT_EQ(value.GetType(), VT_DOUBLE);
    EXPECT_EQ(value.GetSize(), 8u);
    EXPECT_EQ(value.GetText(), c.text) << c.number;
  }
  // The largest double: all of its 309 digits, grouped.
  UseLocale(EnglishUs());
  const std::wstring largest = Value(DBL_MAX).GetText();
  // DBL_MAX has 309 integer digits, forming 103 groups of three with 102 separators between them;
  // ".00" adds 3 more, 414 characters in all.
  EXPECT_EQ(largest.size(), 309u + 102u + 3u);
  EXPECT_EQ(largest.substr(0, 12), L"179,769,313,");
  EXPECT_EQ(largest.substr(largest.size() - 7), L",368.00");
  // NaN and infinity both render as empty text.
  EXPECT_EQ(Value(std::nan("")).GetText(), L"");
  EXPECT_EQ(Value(HUGE_VAL).GetText(), L"");
}

TEST_F(ValueTest, DatesShowTheShortDateWithoutTime) {
  UseLocale(German());
  // OLE day 0 is 30 December 1899, shown in the German day.month.year pattern.
  EXPECT_EQ(Value(platform::OleDateTime(0.0)).GetText(), L"30.12.1899");
  const Value afternoon(platform::OleDateTime(2006, 3, 9, 14, 5, 7));
  EXPECT_EQ(afternoon.GetType(), VT_DATE);
  // The time of day, 14:05:07, does not appear: only the short date pattern is applied.
  EXPECT_EQ(afternoon.GetText(), L"09.03.2006");
  UseLocale(EnglishUs());
  // The same Value renders differently once the locale changes, so GetText reads the locale on
  // each call.
  EXPECT_EQ(afternoon.GetText(), L"03/09/2006");
  // Only the double is kept; a date outside the OLE range shows as nothing.
  EXPECT_EQ(Value(platform::OleDateTime(1e9)).GetText(), L"");
}

TEST_F(ValueTest, BooleansShowAsOneOrZero) {
  const uint8_t two = 2;
  // Any nonzero byte reads as true and renders as 1, so the stored 2 is not shown as such.
  EXPECT_EQ(Value::FromRaw(VT_BOOLEAN, &two, 1).GetText(), L"1");
  EXPECT_TRUE(Value::FromRaw(VT_BOOLEAN, &two, 1).AsBool());
  EXPECT_EQ(Value::Boolean(true).GetText(), L"1");
  EXPECT_EQ(Value::Boolean(false).GetText(), L"0");
  // A boolean takes one byte.
  EXPECT_EQ(Value::Boolean(false).GetSize(), 1u);
}

TEST_F(ValueTest, ValuesWithoutEnoughBytesShowAsNothing) {
  const uint8_t two[2] = {1, 2};
  // With no bytes, every type renders as empty text.
  for (ValueType type : {VT_TEXT, VT_INTEGER, VT_DOUBLE, VT_DATE, VT_BOOLEAN, VT_EMPTY}) {
    EXPECT_EQ(Value::FromRaw(type, nullptr, 0).GetText(), L"") << type;
    // Two bytes are too few for the 4-byte integer and the 8-byte double and date; text and
    // boolean are left out of this check because two bytes can be enough for them.
    if (type != VT_TEXT && type != VT_BOOLEAN) {
      EXPECT_EQ(Value::FromRaw(type, two, 2).GetText(), L"") << type;
    }
  }
  // A type value outside the enumerators renders as empty text.
  EXPECT_EQ(Value::FromRaw(static_cast<ValueType>(9), two, 2).GetText(), L"");
}

TEST_F(ValueTest, CopiesOwnTheirBytes) {
  Value original(L"first");
  Value copy(original);
  EXPECT_EQ(copy, original);
  // Different buffer addresses show that the copy allocated its own storage.
  EXPECT_NE(copy.GetBuffer(), original.GetBuffer());
  // Assigning a double to the copy changes its type and size while the original keeps its text.
  copy = Value(3.5);
  EXPECT_EQ(original.GetText(), L"first");
  EXPECT_EQ(copy.GetType(), VT_DOUBLE);
  EXPECT_EQ(copy.GetSize(), 8u);

  const Value empty;
  // Copying an empty Value keeps the null buffer rather than allocating zero bytes.
  const Value emptyCopy(empty);
  EXPECT_EQ(emptyCopy.GetType(), VT_EMPTY);
  EXPECT_EQ(emptyCopy.GetBuffer(), nullptr);
}

TEST_F(ValueTest, SelfAssignmentKeepsTheContents) {
  Value value(L"keep");
  Value& alias = value;
  // Self copy-assignment must not free the buffer before reading from it; self move-assignment
  // below must keep the contents too.
  value = alias;
  EXPECT_EQ(value.GetText(), L"keep");
  value = std::move(alias);
  EXPECT_EQ(value.GetText(), L"keep");
}

TEST_F(ValueTest, MovingLeavesTheSourceEmpty) {
  Value source(int32_t{42});
  Value target(std::move(source));
  EXPECT_EQ(target.AsInt(), 42);
  // The moved-from source is left as a default Value: type empty, buffer null.
  EXPECT_EQ(source.GetType(), VT_EMPTY);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(source.GetBuffer(), nullptr);
  Value other(L"x");
  // Move-assigning over text replaces it with the integer and leaves target with size 0.
  other = std::move(target);
  EXPECT_EQ(other.AsInt(), 42);
  EXPECT_EQ(target.GetSize(), 0u);  // NOLINT(bugprone-use-after-move)
}

TEST_F(ValueTest, ClearLeavesAnEmptyValue) {
  Value value(L"text");
  value.Clear();
  EXPECT_EQ(value.GetType(), VT_EMPTY);
  EXPECT_EQ(value.GetBuffer(), nullptr);
  EXPECT_EQ(value.GetSize(), 0u);
  // After Clear the value compares equal to a default-constructed one.
  EXPECT_EQ(value, Value());
}

TEST_F(ValueTest, TypedReadsGiveZeroForOtherTypes) {
  // Typed reads do not convert: the text "12" reads as int 0, an int reads as empty text and as
  // 0.0.
  EXPECT_EQ(Value(L"12").AsInt(), 0);
  EXPECT_EQ(Value(int32_t{12}).AsString(), L"");
  EXPECT_EQ(Value(int32_t{12}).AsDouble(), 0.0);
  // A date is read by AsDouble as its stored OLE double, 2.5 here.
  EXPECT_EQ(Value(platform::OleDateTime(2.5)).AsDouble(), 2.5);
  // AsBool gives false for an integer 1, since the integer type does not count as a boolean.
  EXPECT_FALSE(Value(int32_t{1}).AsBool());
}

TEST_F(ValueTest, RawBytesRoundTrip) {
  const Value text(L"Invoice");
  // FromRaw with the type, buffer and size of an existing value rebuilds an equal value,
  // terminator included.
  const Value copy = Value::FromRaw(text.GetType(), text.GetBuffer(), text.GetSize());
  EXPECT_EQ(copy, text);
  // Equality also compares the type, so integer 1 and double 1.0 differ.
  EXPECT_FALSE(Value(int32_t{1}) == Value(1.0));
}

TEST(ValueDateTest, TmConversionsMatchTheOleDate) {
  std::tm fields{};
  // tm_year counts from 1900 and tm_mon from 0, so these fields are 9 March 2006, 14:05:07.
  fields.tm_year = 106;
  fields.tm_mon = 2;
  fields.tm_mday = 9;
  fields.tm_hour = 14;
  fields.tm_min = 5;
  fields.tm_sec = 7;
  const double ole = TmToOleDate(fields);
  // The whole part is the day count and the fraction is the time: 14 * 3600 + 5 * 60 + 7 = 50707
  // seconds out of 86400, about 0.5869.
  EXPECT_NEAR(ole, 38785.0 + (14 * 3600 + 5 * 60 + 7) / 86400.0, 1e-9);
  const std::tm back = OleDateToTm(ole);
  // Comparing the whole struct means OleDateToTm must also leave the fields not set above, such as
  // tm_wday and tm_yday, at zero.
  EXPECT_EQ(std::memcmp(&back, &fields, sizeof fields), 0);

  // Month 12 is past the 0 to 11 range, so the conversion gives -1.0.
  fields.tm_mon = 12;
  EXPECT_EQ(TmToOleDate(fields), -1.0);
  fields.tm_mon = 1;
  fields.tm_mday = 29;  // 2006 is no leap year
  EXPECT_EQ(TmToOleDate(fields), -1.0);
  // A year this large also gives -1.0.
  fields.tm_year = INT32_MAX;
  EXPECT_EQ(TmToOleDate(fields), -1.0);

  const std::tm zero{};
  // 1e9 days lies outside the OLE range, so the result equals a value-initialised tm.
  const std::tm bad = OleDateToTm(1e9);
  EXPECT_EQ(std::memcmp(&bad, &zero, sizeof zero), 0);
}
