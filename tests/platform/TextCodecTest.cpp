/*
 * Checks conversions between wide strings and byte encodings: strict DecodeUtf8, which gives no
 * value for any invalid input, lenient FromUtf8, which puts U+FFFD in place of what it cannot
 * read, ToUtf8 and AppendUtf8 for encoding, UTF-16LE in both directions, and FromCesu8 with
 * Cesu8Length for the form that writes characters beyond U+FFFF as three-byte surrogate halves.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

using namespace platform;

// The text holds Cyrillic and one character beyond U+FFFF, which must encode as a single four-byte
// sequence and decode back to the same wide string through both decoders.
TEST(TextCodecTest, Utf8RoundTripOfNonAsciiAndAstralText) {
  const std::wstring text = L"Ohrid \u0428\u0442\u0438\u043f O'Brien \U0001F600";
  const std::string utf8 = ToUtf8(text);
  EXPECT_EQ(utf8, "Ohrid \xD0\xA8\xD1\x82\xD0\xB8\xD0\xBF O'Brien \xF0\x9F\x98\x80");
  EXPECT_EQ(DecodeUtf8(utf8), text);
  EXPECT_EQ(FromUtf8(utf8), text);
}

// AppendUtf8 adds after what the buffer already held; a high surrogate with no low half after it
// is written as the three bytes of U+FFFD.
TEST(TextCodecTest, AppendUtf8KeepsWhatTheBufferHeldAndReplacesLoneSurrogates) {
  std::string buffer = "Nr. ";
  AppendUtf8(buffer, L"\u20AC 5");
  EXPECT_EQ(buffer, "Nr. \xE2\x82\xAC 5");
  buffer.clear();
  AppendUtf8(buffer, std::wstring(L"a") + wchar_t(0xD800) + L"b");
  EXPECT_EQ(buffer, "a\xEF\xBF\xBD" "b");
}

TEST(TextCodecTest, LongTextIsNotCutShort) {
  // 5000 characters of two UTF-8 bytes each make 10000 bytes, and the round trip must keep every
  // one of them.
  const std::wstring text(5000, L'\u0436');
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
}

TEST(TextCodecTest, InvalidUtf8IsRejectedStrictlyAndReplacedLeniently) {
  struct Case { std::string bytes; std::wstring lenient; };
  const Case cases[] = {
      {"a\xFF" "b", L"a\uFFFD" L"b"},        // byte that never starts a sequence
      {"\xC3", L"\uFFFD"},                  // truncated sequence
      {"\xC0\xAF", L"\uFFFD"},              // overlong form of '/'
      {"\xED\xA0\x80" "x", L"\uFFFD" L"x"},  // encoded surrogate
  };
  // Each malformed input makes the strict decoder return no value at all, while the lenient one
  // replaces only the bad part and keeps the neighbouring ASCII.
  for (const auto& c : cases) {
    EXPECT_FALSE(DecodeUtf8(c.bytes).has_value()) << c.bytes;
    EXPECT_EQ(FromUtf8(c.bytes), c.lenient);
  }
}

TEST(TextCodecTest, Utf16LeUsesSurrogatePairsAndStopsAtNul) {
  const std::wstring text = L"A\U0001F600";
  // One character beyond U+FFFF becomes a surrogate pair, so two characters count three UTF-16
  // code units and six bytes, low byte first.
  const auto bytes = ToUtf16Le(text);
  const std::vector<uint8_t> expected = {0x41, 0x00, 0x3D, 0xD8, 0x00, 0xDE};
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(Utf16Length(text), 3u);
  EXPECT_EQ(FromUtf16Le(bytes.data(), bytes.size()), text);

  const uint8_t withNul[] = {0x41, 0x00, 0x00, 0x00, 0x42, 0x00};
  // By default decoding stops at the first NUL code unit; passing false keeps the NUL and what
  // follows it.
  EXPECT_EQ(FromUtf16Le(withNul, sizeof withNul), L"A");
  EXPECT_EQ(FromUtf16Le(withNul, sizeof withNul, false), std::wstring(L"A\0B", 3));
}

TEST(TextCodecTest, UnpairedSurrogateAndOddByteAreHandled) {
  const uint8_t lone[] = {0x00, 0xD8, 0x41, 0x00, 0x42};
  // The unpaired high surrogate becomes U+FFFD, and the last odd byte, which makes no full code
  // unit, is dropped.
  EXPECT_EQ(FromUtf16Le(lone, sizeof lone), L"\uFFFDA");
}

// The engine's form of a character beyond U+FFFF is its surrogate pair, each
// half in three bytes; the database's text reads through FromCesu8, which
// takes that form, plain UTF-8 and the four-byte form alike, and keeps
// U+FFFD for what stands for no character. FromUtf8 keeps refusing the pairs.
TEST(TextCodecTest, Cesu8TextReadsAsTheCharactersItsPairsStandFor) {
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring cesu8;
    std::wstring utf8;
  };
  const Case cases[] = {
      {"plain", "Bakery 5", L"Bakery 5", L"Bakery 5"},
      {"first plane", "K\xC3\xB6ln \xE2\x82\xAC \xEF\xBF\xAE", L"K\u00f6ln \u20ac \uffee", L"K\u00f6ln \u20ac \uffee"},
      {"pair", "Emoji \xED\xA0\xBD\xED\xB8\x80 Bakery", L"Emoji \U0001F600 Bakery", L"Emoji \uFFFD\uFFFD Bakery"},
      {"last character", "\xED\xAF\xBF\xED\xBF\xBF", L"\U0010FFFF", L"\uFFFD\uFFFD"},
      {"pairs side by side", "\xED\xA0\xB4\xED\xB4\x9E\xED\xA0\xBD\xED\xB8\x80", L"\U0001D11E\U0001F600",
       L"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"four-byte form", "a\xF0\x9F\x98\x80" "b", L"a\U0001F600" L"b", L"a\U0001F600" L"b"},
      {"high half alone", "a\xED\xA0\xBD" "b", L"a\uFFFD" L"b", L"a\uFFFD" L"b"},
      {"high half at the end", "a\xED\xA0\xBD", L"a\uFFFD", L"a\uFFFD"},
      {"low half alone", "a\xED\xB8\x80" "b", L"a\uFFFD" L"b", L"a\uFFFD" L"b"},
      {"halves in the wrong order", "\xED\xB8\x80\xED\xA0\xBD", L"\uFFFD\uFFFD", L"\uFFFD\uFFFD"},
      {"high half twice, then low", "\xED\xA0\xBD\xED\xA0\xBD\xED\xB8\x80", L"\uFFFD\U0001F600",
       L"\uFFFD\uFFFD\uFFFD"},
      {"high half before a broken sequence", "\xED\xA0\xBD\xED\xB8" "x", L"\uFFFD\uFFFDx", L"\uFFFD\uFFFDx"},
      {"high half before a plain letter", "\xED\xA0\xBDx", L"\uFFFDx", L"\uFFFDx"},
      {"byte that starts nothing", "a\xFF" "b", L"a\uFFFD" L"b", L"a\uFFFD" L"b"},
      {"overlong", "\xC0\xAF", L"\uFFFD", L"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD", L"\uFFFD"},
  };
  // FromCesu8 joins a high half directly followed by a low half into one character; a high half
  // followed by anything else becomes U+FFFD alone and the next bytes are read afresh, so a valid
  // pair right after it still decodes, while FromUtf8 turns every half into its own U+FFFD.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FromCesu8(c.bytes), c.cesu8);
    EXPECT_EQ(FromUtf8(c.bytes), c.utf8);
  }
}

TEST(TextCodecTest, Cesu8LengthCountsSixBytesForACharacterBeyondThePlane) {
  // A character beyond U+FFFF counts six bytes, two three-byte halves: "a" plus one such character
  // is 1 + 6 = 7, and two such characters are 12; a lone surrogate or a value above U+10FFFF
  // counts the 3 bytes of U+FFFD.
  const std::pair<std::wstring, size_t> cases[] = {
      {L"", 0},
      {L"abc", 3},
      {L"\u00f6\u20ac", 5},
      {L"a\U0001F600", 7},
      {L"\U0010FFFF\U00010000", 12},
      {std::wstring(1, wchar_t(0xD800)), 3},    // written as U+FFFD
      {std::wstring(1, wchar_t(0x110000)), 3},  // written as U+FFFD
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(Cesu8Length(text), bytes) << ToUtf8(text);
}
