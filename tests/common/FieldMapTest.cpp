#include "common/FieldMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FieldMapTest, InsertingAPresentKeyKeepsTheFirstValue) {
  FieldMap map;
  EXPECT_TRUE(map.Insert(FieldId(100, 0), Value(L"INV-1")));
  EXPECT_FALSE(map.Insert(FieldId(100, 0), Value(L"INV-2")));
  ASSERT_NE(nullptr, map.Find(L"FLD_100_000"));
  EXPECT_EQ(L"INV-1", map.Find(L"FLD_100_000")->AsString());
  EXPECT_EQ(1u, map.Size());
}

TEST(FieldMapTest, LooksKeysUpExactlyWithCaseCounting) {
  FieldMap map;
  map.Insert(FieldId(1, 2), Value(2.5));
  EXPECT_TRUE(map.Contains(L"FLD_001_002"));
  EXPECT_FALSE(map.Contains(L"fld_001_002"));
  EXPECT_FALSE(map.Contains(L"FLD_001_002 "));
  EXPECT_EQ(nullptr, map.Find(L"FLD_001_003"));
}

TEST(FieldMapTest, IteratesInKeyOrderAndCopiesWhole) {
  FieldMap map;
  map.Insert(FieldId(109, 0), Value(25.5));
  map.Insert(FieldId(1, 1), Value(L"b"));
  map.Insert(FieldId(1, 0), Value(L"a"));
  std::vector<std::wstring> keys;
  for (const auto& [key, value] : map) keys.push_back(key);
  EXPECT_EQ((std::vector<std::wstring>{L"FLD_001_000", L"FLD_001_001", L"FLD_109_000"}), keys);

  FieldMap copy = map;
  map.Clear();
  EXPECT_TRUE(map.IsEmpty());
  EXPECT_EQ(3u, copy.Size());
  EXPECT_EQ(25.5, copy.Find(L"FLD_109_000")->AsDouble());
}

// A field's rows are looked up one after another, each first right after
// the row before; whatever the entry given, the answer is the key's own.
TEST(FieldMapTest, FindsAnEntryAfterTheOneGivenOrAnywhere) {
  FieldMap map;
  for (int row : {0, 1, 2, 5, 999, 1000}) map.Insert(FieldId(3, row), Value(int32_t(row)));
  map.Insert(FieldId(4, 0), Value(L"next field"));
  auto entry = map.FindEntry(L"FLD_003_000", map.end());
  ASSERT_NE(map.end(), entry);
  EXPECT_EQ(0, entry->second.AsInt());
  entry = map.FindEntry(L"FLD_003_001", entry);
  ASSERT_NE(map.end(), entry);
  EXPECT_EQ(1, entry->second.AsInt());
  // Not the entry that follows: looked for in the whole map.
  EXPECT_EQ(5, map.FindEntry(L"FLD_003_005", entry)->second.AsInt());
  EXPECT_EQ(0, map.FindEntry(L"FLD_003_000", entry)->second.AsInt());
  // Row 1000 sorts between rows 100 and 101, not after row 999.
  entry = map.FindEntry(L"FLD_003_999", map.end());
  EXPECT_EQ(1000, map.FindEntry(L"FLD_003_1000", entry)->second.AsInt());
  EXPECT_EQ(map.end(), map.FindEntry(L"FLD_003_003", map.FindEntry(L"FLD_003_002", map.end())));
  EXPECT_EQ(map.end(), map.FindEntry(L"FLD_004_001", map.FindEntry(L"FLD_004_000", map.end())));
}

TEST(FieldMapTest, OrdersTextsAsUtf16CodeUnits) {
  const Utf16Less less;
  EXPECT_TRUE(less(L"A", L"B"));
  EXPECT_TRUE(less(L"FLD", L"FLD_"));
  EXPECT_FALSE(less(L"a", L"a"));
  // U+10000 is D800 DC00 in UTF-16, so it sorts before U+E000 and after U+D7FF.
  EXPECT_TRUE(less(L"\U00010000", L"\uE000"));
  EXPECT_FALSE(less(L"\uE000", L"\U00010000"));
  EXPECT_TRUE(less(L"\uD7FF", L"\U00010000"));
  EXPECT_TRUE(less(L"\U00010000", L"\U00010001"));
}

// The UTF-16 code units of a text of Unicode scalar values.
std::u16string Utf16Units(std::wstring_view text) {
  std::u16string units;
  for (const wchar_t c : text) {
    const char32_t cp = static_cast<char32_t>(c);
    if (cp < 0x10000) {
      units += static_cast<char16_t>(cp);
    } else {
      units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return units;
}

// Every pair of texts orders as their UTF-16 encodings do: texts that differ
// in one character around the plane and surrogate boundaries, after common
// beginnings of every length up to past two blocks of characters, with and
// without a tail, and texts that begin one another.
TEST(FieldMapTest, OrdersEveryPairAsTheirUtf16Encodings) {
  const char32_t characters[] = {0x0,     0x1,     L'0',    L'9',    L'A',    L'_',     0x7F,
                                 0xFF,    0x100,   0x7FF,   0x800,   0xD7FE,  0xD7FF,   0xE000,
                                 0xE001,  0xF8FF,  0xFFFD,  0xFFFE,  0xFFFF,  0x10000,  0x10001,
                                 0x103FF, 0x10400, 0x1F600, 0x1F601, 0xFFFFF, 0x100000, 0x10FFFF};
  const std::wstring stem = L"FLD_003_012\U0001F600x";
  std::vector<std::wstring> texts;
  for (size_t shared = 0; shared <= 10; ++shared) {
    for (const char32_t c : characters) {
      const std::wstring head = stem.substr(0, shared) + static_cast<wchar_t>(c);
      texts.push_back(head);
      texts.push_back(head + L"Z");
      texts.push_back(head + static_cast<wchar_t>(0x10000));
    }
    texts.push_back(stem.substr(0, shared));
  }
  const Utf16Less less;
  for (const std::wstring& a : texts) {
    for (const std::wstring& b : texts) {
      ASSERT_EQ(less(a, b), Utf16Units(a) < Utf16Units(b))
          << "U+" << std::hex << static_cast<uint32_t>(a.empty() ? 0 : a.back()) << " (" << a.size()
          << ") vs U+" << static_cast<uint32_t>(b.empty() ? 0 : b.back()) << " (" << b.size() << ")";
    }
  }
}

}  // namespace
