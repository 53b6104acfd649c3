/*
 * Converts between the program's wide strings and byte encodings: UTF-8 strictly (DecodeUtf8 fails
 * on any bad sequence) or leniently (each bad sequence becomes U+FFFD), CESU-8 leniently, and
 * UTF-16LE both ways, with lengths in those encodings and path conversions. Encoders turn any
 * value that is no Unicode scalar (a surrogate, or above U+10FFFF) into U+FFFD. Decoders share
 * NextSequence, which reads one sequence and rejects overlong or out-of-range forms; NextUtf8 and
 * NextCesu8 differ only in how they treat surrogate values. A character beyond U+FFFF is kept in a
 * single wchar_t.
 */
#include "TextCodec.h"

#include <algorithm>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// Worked example: U+00E9 is below 0x800, so it becomes 0xC0|(0xE9>>6) = 0xC3 and 0x80|0x29 = 0xA9.
void AppendCodePoint(std::string& out, char32_t c) {
  if (!IsScalar(c)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decodes one sequence at bytes[i] into its value, the halves of surrogate
// pairs included; advances i. Returns nullopt for an invalid sequence (i then
// moves past its first byte).
std::optional<char32_t> NextSequence(std::string_view bytes, size_t& i) {
  const auto b0 = static_cast<unsigned char>(bytes[i++]);
  if (b0 < 0x80) return b0;
  int extra;
  char32_t c;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, c = b0 & 0x07, min = 0x10000;
  } else {
    return std::nullopt;
  }
  // Each continuation byte adds six bits. A byte that is not 10xxxxxx makes the sequence invalid
  // and is left unread, so it is decoded as the start of the next sequence.
  for (int k = 0; k < extra; ++k) {
    if (i >= bytes.size()) return std::nullopt;
    const auto b = static_cast<unsigned char>(bytes[i]);
    if ((b & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (b & 0x3F);
    ++i;
  }
  // Rejects overlong forms, such as C0 80 decoding to 0, which is below its minimum of 0x80, and
  // values beyond U+10FFFF.
  if (c < min || c > 0x10FFFF) return std::nullopt;
  return c;
}

// One UTF-8 sequence: an encoded surrogate is invalid.
std::optional<char32_t> NextUtf8(std::string_view bytes, size_t& i) {
  const std::optional<char32_t> c = NextSequence(bytes, i);
  if (c && IsSurrogate(*c)) return std::nullopt;
  return c;
}

// One character of CESU-8: a high surrogate followed by a low one stands for
// the character beyond U+FFFF they pair to; a half alone is invalid.
std::optional<char32_t> NextCesu8(std::string_view bytes, size_t& i) {
  const std::optional<char32_t> c = NextSequence(bytes, i);
  if (!c || !IsSurrogate(*c)) return c;
  // Only a high surrogate (D800–DBFF) may open a pair. The low half is read through a copy of the
  // index, so that when it is no low surrogate, i stays just past the high half.
  if (*c >= 0xDC00 || i >= bytes.size()) return std::nullopt;
  size_t next = i;
  const std::optional<char32_t> low = NextSequence(bytes, next);
  if (!low || *low < 0xDC00 || *low > 0xDFFF) return std::nullopt;
  i = next;
  // Worked example: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
  return 0x10000 + ((*c - 0xD800) << 10) + (*low - 0xDC00);
}

// Lenient decoding with one of the sequence readers above.
template <class Next>
std::wstring Lenient(std::string_view bytes, Next next) {
  // ASCII, by far the most common text, widens byte by byte; any other byte
  // sends the whole text through the decoder.
  if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
    return std::wstring(bytes.begin(), bytes.end());
  // Every invalid sequence yields exactly one U+FFFD, and decoding carries on after it.
  std::wstring out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    auto c = next(bytes, i);
    out += static_cast<wchar_t>(c ? *c : kReplacement);
  }
  return out;
}

}  // namespace

void AppendUtf8(std::string& out, std::wstring_view text) {
  // Only a lower bound, since each wide character yields at least one byte.
  out.reserve(out.size() + text.size());
  for (wchar_t ch : text) AppendCodePoint(out, static_cast<char32_t>(ch));
}

std::string ToUtf8(std::wstring_view text) {
  std::string out;
  AppendUtf8(out, text);
  return out;
}

// Unlike FromUtf8, which replaces bad sequences, this gives nullopt at the first invalid sequence.
std::optional<std::wstring> DecodeUtf8(std::string_view bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    auto c = NextUtf8(bytes, i);
    if (!c) return std::nullopt;
    out += static_cast<wchar_t>(*c);
  }
  return out;
}

std::wstring FromUtf8(std::string_view bytes) { return Lenient(bytes, NextUtf8); }

std::wstring FromCesu8(std::string_view bytes) { return Lenient(bytes, NextCesu8); }

size_t Cesu8Length(std::wstring_view text) {
  size_t n = 0;
  for (wchar_t ch : text) {
    const auto c = static_cast<char32_t>(ch);
    // A character beyond U+FFFF counts as two 3-byte surrogates, so 6 bytes. Any non-scalar value
    // counts 3, the size of U+FFFD.
    n += c < 0x80 ? 1 : c < 0x800 ? 2 : c >= 0x10000 && IsScalar(c) ? 6 : 3;
  }
  return n;
}

std::vector<uint8_t> ToUtf16Le(std::wstring_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() * 2);
  auto put = [&out](uint16_t unit) {
    out.push_back(static_cast<uint8_t>(unit & 0xFF));
    out.push_back(static_cast<uint8_t>(unit >> 8));
  };
  for (wchar_t ch : text) {
    char32_t c = static_cast<char32_t>(ch);
    if (!IsScalar(c)) c = kReplacement;
    if (c < 0x10000) {
      put(static_cast<uint16_t>(c));
    } else {
      // Worked example: U+1F600 minus 0x10000 is 0xF600, giving units D83D and DE00.
      c -= 0x10000;
      put(static_cast<uint16_t>(0xD800 | (c >> 10)));
      put(static_cast<uint16_t>(0xDC00 | (c & 0x3FF)));
    }
  }
  return out;
}

std::wstring FromUtf16Le(const uint8_t* bytes, size_t count, bool stopAtNul) {
  std::wstring out;
  // An odd last byte is ignored.
  const size_t units = count / 2;
  out.reserve(units);
  auto unitAt = [bytes](size_t k) { return static_cast<char32_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8)); };
  for (size_t k = 0; k < units; ++k) {
    char32_t u = unitAt(k);
    if (u == 0 && stopAtNul) break;
    // A high surrogate pairs only with a low one right after it; otherwise it fails IsScalar below
    // and becomes U+FFFD.
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < units) {
      char32_t low = unitAt(k + 1);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        ++k;
        continue;
      }
    }
    out += static_cast<wchar_t>(IsScalar(u) ? u : kReplacement);
  }
  return out;
}

size_t Utf16Length(std::wstring_view text) {
  size_t n = 0;
  // A value above U+10FFFF counts one unit, matching the single U+FFFD that ToUtf16Le writes for
  // it.
  for (wchar_t ch : text) n += static_cast<char32_t>(ch) >= 0x10000 && IsScalar(static_cast<char32_t>(ch)) ? 2 : 1;
  return n;
}

std::filesystem::path PathFromWide(std::wstring_view text) { return std::filesystem::path(ToUtf8(text)); }

// The native path bytes are read as UTF-8 leniently, so bytes that are not valid UTF-8 come back
// as U+FFFD.
std::wstring WideFromPath(const std::filesystem::path& path) { return FromUtf8(path.native()); }

}  // namespace platform
