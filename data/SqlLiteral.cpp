/*
 * Turns values into the text of SQL literals: numbers, flags, timestamps and quoted text, each
 * with an "OrNull" form that writes NULL for a zero, empty or unset value. Text marks a value
 * holding a character above U+FFFF with the _UTF8 introducer, ComparedText casts such a value so
 * "=" can match it, and TextOfLiteral reads a literal of Text back into its value.
 */
#include "data/SqlLiteral.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>

#include "data/SqlText.h"
#include "platform/TextCodec.h"

namespace sql {

std::wstring Int(int64_t value) {
  return std::to_wstring(value);
}

std::wstring IdOrNull(int64_t value) {
  return value == 0 ? L"NULL" : Int(value);
}

std::wstring Real(double value) {
  if (!std::isfinite(value)) return L"NULL";
  // std::to_chars ignores the locale and gives the shortest round-trip form;
  // the stream's default of six significant digits would turn 1234567.89 into
  // 1.23457e+06 on every save.
  char buffer[64];
  // The shortest round-trip form of a double is far shorter than 64 characters, and to_chars
  // writes only ASCII digits, signs, '.' and 'e', so each char widens unchanged into the wstring
  // up to result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::wstring(buffer, result.ptr);
}

std::wstring RealOrNull(double value) {
  return value == 0.0 ? L"NULL" : Real(value);
}

namespace {

constexpr std::wstring_view kUtf8Introducer = L"_UTF8 ";

bool HoldsCharacterBeyondThePlane(const std::wstring& value) {
  return std::any_of(value.begin(), value.end(), [](wchar_t c) {
    // wchar_t holds whole code points here, so this tests the value itself.
    return static_cast<uint32_t>(c) >= 0x10000 && static_cast<uint32_t>(c) <= 0x10FFFF;
  });
}

}  // namespace

std::wstring Text(const std::wstring& value) {
  const std::wstring quoted = L"'" + EscapeSqlQuotes(value) + L"'";
  return HoldsCharacterBeyondThePlane(value) ? std::wstring(kUtf8Introducer) + quoted : quoted;
}

std::wstring ComparedText(const std::wstring& value) {
  if (!HoldsCharacterBeyondThePlane(value)) return Text(value);
  return L"CAST(" + Text(value) + L" AS VARCHAR(" + std::to_wstring(platform::Utf16Length(value)) +
         L") CHARACTER SET UNICODE_FSS)";
}

std::optional<std::wstring> TextOfLiteral(std::wstring_view literal) {
  // Takes off the introducer so that both forms Text writes are read back.
  if (literal.substr(0, kUtf8Introducer.size()) == kUtf8Introducer) literal.remove_prefix(kUtf8Introducer.size());
  if (literal.size() < 2 || literal.front() != L'\'' || literal.back() != L'\'') return std::nullopt;
  std::wstring text;
  // Copies everything between the outer quotes; after a quote the next character, its doubled
  // partner, is skipped, so 'it''s' gives it's.
  for (size_t at = 1; at + 1 < literal.size(); ++at) {
    text += literal[at];
    if (literal[at] == L'\'') ++at;
  }
  return text;
}

std::wstring TextOrNull(const std::wstring& value) {
  return value.empty() ? L"NULL" : Text(value);
}

std::wstring Flag(bool value) {
  return value ? L"1" : L"0";
}

std::wstring Timestamp(const std::tm& value) {
  return TimestampLiteral(value);
}

std::wstring TimestampOrNull(const std::tm& value) {
  // tm_year counts years since 1900, so an all-zero struct tm gives NULL.
  return value.tm_year == 0 ? L"NULL" : Timestamp(value);
}

}  // namespace sql
