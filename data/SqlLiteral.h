#pragma once

// Values written into SQL text. The program binds no parameters: every value
// of a statement is turned into one of these literal forms, always in the C
// locale whatever the user's locale is.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace sql {

// Decimal integer, minus sign when negative.
std::wstring Int(int64_t value);

// "NULL" for 0 (no object), else the decimal integer.
std::wstring IdOrNull(int64_t value);

// The shortest text that reads back as exactly the same double ("0.5",
// "1234567.89", "1.2e+06"). Not-a-number and infinities have no SQL literal
// and are written as NULL.
std::wstring Real(double value);

// "NULL" when the value is exactly 0.0, else as Real.
std::wstring RealOrNull(double value);

// Quoted text with every single quote doubled; an empty text gives ''. A
// text holding a character beyond U+FFFF is marked as UTF-8 (_UTF8 '...'):
// the engine then stores such a character as it does for every client that
// writes UTF-8 (as its surrogate pair, which those clients read back), and a
// CONTAINING search finds it there.
std::wstring Text(const std::wstring& value);

// A text that a stored one is compared with by "=": as Text, but a text
// holding a character beyond U+FFFF is cast to the database's character set,
// in which it equals the stored pairs (its UTF-8 form does not).
std::wstring ComparedText(const std::wstring& value);

// The text that a literal of Text stands for; std::nullopt for any other
// literal.
std::optional<std::wstring> TextOfLiteral(std::wstring_view literal);

// "NULL" for an empty text, else as Text.
std::wstring TextOrNull(const std::wstring& value);

// 1 or 0.
std::wstring Flag(bool value);

// CAST ('yyyy-mm-dd hh:mm:ss' AS TIMESTAMP) of the calendar fields.
std::wstring Timestamp(const std::tm& value);

// "NULL" while the year field is 0 (a date never set), else as Timestamp.
std::wstring TimestampOrNull(const std::tm& value);

}  // namespace sql
