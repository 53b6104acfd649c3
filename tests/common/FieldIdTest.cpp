#include "common/FieldId.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(FieldIdTest, FormatsTheKeyFromTheNumbers) {
  EXPECT_EQ(L"FLD_111_000", FieldId(111, 0).GetKey());
  EXPECT_EQ(L"FLD_003_012", FieldId(3, 12).GetKey());
  const FieldId id(7, 345);
  EXPECT_EQ(7, id.GetField());
  EXPECT_EQ(345, id.GetRow());
}

// Numbers of more than three digits, and below zero, come out as "%03d"
// writes them.
TEST(FieldIdTest, FormatsNumbersOfAnyWidthAsThreeDigitsAtLeast) {
  EXPECT_EQ(L"FLD_001_1000", FieldId(1, 1000).GetKey());
  EXPECT_EQ(L"FLD_1234_12345", FieldId(1234, 12345).GetKey());
  EXPECT_EQ(L"FLD_-01_-12", FieldId(-1, -12).GetKey());
  EXPECT_EQ(L"FLD_-123_000", FieldId(-123, 0).GetKey());
  EXPECT_EQ(L"FLD_2147483647_-2147483648", FieldId(2147483647, -2147483647 - 1).GetKey());
}

// The next row's key is formatted from the numbers, whatever form the text
// it was parsed from had.
TEST(FieldIdTest, NextRowFormatsTheKeyOfTheRowAfter) {
  struct Case {
    FieldId id;
    const wchar_t* next;
    int32_t row;
  };
  const Case cases[] = {
      {FieldId(3, 0), L"FLD_003_001", 1},
      {FieldId(1, 998), L"FLD_001_999", 999},
      {FieldId(1, 999), L"FLD_001_1000", 1000},
      {FieldId(7, -1), L"FLD_007_000", 0},
      {FieldId(7, -2), L"FLD_007_-01", -1},
      {FieldId(std::wstring(L"fld_003_009")), L"FLD_003_010", 10},
      {FieldId(std::wstring(L"FLD_001_0021")), L"FLD_001_003", 3},
      {FieldId(std::wstring(L"FLD_005_abc")), L"FLD_005_001", 1},
  };
  for (Case c : cases) {
    c.id.NextRow();
    EXPECT_EQ(c.next, c.id.GetKey());
    EXPECT_EQ(c.row, c.id.GetRow());
  }
  FieldId id(11, 0);
  for (int i = 0; i < 3; ++i) id.NextRow();
  EXPECT_EQ(FieldId(11, 3), id);
}

struct GoodKey {
  const wchar_t* key;
  int32_t field;
  int32_t row;
};

void PrintTo(const GoodKey& c, std::ostream* os) {
  *os << ::testing::PrintToString(std::wstring(c.key));
}

class FieldIdGoodKeyTest : public ::testing::TestWithParam<GoodKey> {};

TEST_P(FieldIdGoodKeyTest, ParsesAndKeepsTheTextUnchanged) {
  const GoodKey& c = GetParam();
  const FieldId id{std::wstring(c.key)};
  EXPECT_EQ(c.field, id.GetField());
  EXPECT_EQ(c.row, id.GetRow());
  EXPECT_EQ(c.key, id.GetKey());
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldIdGoodKeyTest,
                         ::testing::Values(GoodKey{L"FLD_001_000", 1, 0}, GoodKey{L"FLD_011_041", 11, 41},
                                           GoodKey{L"FLD_099_999", 99, 999}, GoodKey{L"FLD_100_000", 100, 0},
                                           GoodKey{L"FLD_112_000", 112, 0},
                                           // the prefix in any case; the text keeps its case
                                           GoodKey{L"fld_002_005", 2, 5}, GoodKey{L"Fld_104_000", 104, 0},
                                           // a row part without digits reads as row 0
                                           GoodKey{L"FLD_005_abc", 5, 0}, GoodKey{L"FLD_005_", 5, 0},
                                           GoodKey{L"FLD_005", 5, 0},
                                           // the character between the numbers is not examined
                                           GoodKey{L"FLD_003x004", 3, 4},
                                           // only three characters of each number count
                                           GoodKey{L"FLD_001_0021", 1, 2}));

class FieldIdBadKeyTest : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(FieldIdBadKeyTest, FailsWithFieldParseError) {
  try {
    FieldId id{std::wstring(GetParam())};
    FAIL() << "accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ("Field parse error", e.what());
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, FieldIdBadKeyTest,
                         ::testing::Values(L"", L"FLD", L"FLD_", L"FLX_001_000", L"XFLD_001_000",
                                           L"FLD_000_000", L"FLD_113_000", L"FLD_abc_000", L"FLD_-01_000",
                                           // fields above 99 have row 0 only
                                           L"FLD_100_001", L"FLD_112_999",
                                           // a negative row
                                           L"FLD_001_-01"));

}  // namespace
