// libFuzzer target of the text codec. The input is read three ways:
//   - as bytes from the database or the config store: the lenient UTF-8 and
//     CESU-8 decoders give only characters (never a surrogate or a value
//     beyond U+10FFFF), and what the strict decoder takes writes back to the
//     same bytes;
//   - as UTF-16LE from a template file: only characters come out, and they
//     go back to the same units when the input held no lone surrogate;
//   - as wide text of any values (four bytes each): every encoder and byte
//     count agrees with the decoders, with U+FFFD for what is no character.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/TextCodec.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsCharacter(wchar_t ch) {
  const auto c = static_cast<uint32_t>(ch);
  return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

bool AllCharacters(const std::wstring& text) {
  for (wchar_t ch : text)
    if (!IsCharacter(ch)) return false;
  return true;
}

// What the codec makes of any wide text: U+FFFD for each value that is no character.
std::wstring Sanitised(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& ch : out)
    if (!IsCharacter(ch)) ch = static_cast<wchar_t>(0xFFFD);
  return out;
}

// CESU-8 as the engine stores it: each UTF-16 unit in UTF-8's form of it.
std::string Cesu8(std::wstring_view text) {
  const std::vector<uint8_t> units = platform::ToUtf16Le(text);
  std::string out;
  for (size_t k = 0; k + 1 < units.size(); k += 2) {
    const uint32_t u = units[k] | (units[k + 1] << 8);
    if (u < 0x80) {
      out += static_cast<char>(u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

// Every way out and back for a text of characters.
void RoundTrips(const std::wstring& text) {
  Require(AllCharacters(text));
  const std::string utf8 = platform::ToUtf8(text);
  const std::optional<std::wstring> strict = platform::DecodeUtf8(utf8);
  Require(strict && *strict == text);
  Require(platform::FromUtf8(utf8) == text);
  const std::string cesu8 = Cesu8(text);
  Require(platform::Cesu8Length(text) == cesu8.size());
  Require(platform::FromCesu8(cesu8) == text);
  Require(platform::FromCesu8(utf8) == text);  // the four-byte form reads too
  const std::vector<uint8_t> utf16 = platform::ToUtf16Le(text);
  Require(platform::Utf16Length(text) * 2 == utf16.size());
  Require(platform::FromUtf16Le(utf16.data(), utf16.size(), false) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::wstring lenient = platform::FromUtf8(bytes);
  Require(AllCharacters(lenient));
  Require(lenient.size() <= bytes.size());
  const std::wstring cesu = platform::FromCesu8(bytes);
  Require(AllCharacters(cesu));
  Require(cesu.size() <= bytes.size());
  if (const std::optional<std::wstring> strict = platform::DecodeUtf8(bytes)) {
    Require(*strict == lenient);
    Require(platform::ToUtf8(*strict) == bytes);
    RoundTrips(*strict);
  }
  RoundTrips(lenient);
  RoundTrips(cesu);

  const std::wstring fromUtf16 = platform::FromUtf16Le(data, size, false);
  Require(AllCharacters(fromUtf16));
  Require(fromUtf16.size() <= size / 2);
  RoundTrips(fromUtf16);
  const std::wstring untilNul = platform::FromUtf16Le(data, size, true);
  Require(fromUtf16.compare(0, untilNul.size(), untilNul) == 0);

  std::wstring wide(size / sizeof(uint32_t), L'\0');
  for (size_t k = 0; k < wide.size(); ++k) {
    uint32_t value;
    std::memcpy(&value, data + k * sizeof value, sizeof value);
    wide[k] = static_cast<wchar_t>(value);
  }
  const std::wstring characters = Sanitised(wide);
  Require(platform::ToUtf8(wide) == platform::ToUtf8(characters));
  Require(platform::Cesu8Length(wide) == Cesu8(characters).size());
  Require(platform::Utf16Length(wide) == platform::Utf16Length(characters));
  Require(platform::ToUtf16Le(wide) == platform::ToUtf16Le(characters));
  RoundTrips(characters);
  return 0;
}
