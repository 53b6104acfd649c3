/*
 * Value keeps one typed datum (text, 32-bit integer, double, OLE date, boolean or empty) as the
 * exact bytes a template file stores: in its inline bytes when they fit kInlineSize, otherwise in
 * an m_heap buffer. Constructors and copies store bytes through Assign, and the getters read them
 * back by type, giving empty text or zero when the type differs or too few bytes are held. GetText
 * turns each kind into display text through the platform's locale formatting, and the free
 * functions convert OLE dates to and from std::tm by way of the platform's civil time.
 */
#include "common/Value.h"

#include "platform/LocaleFormat.h"
#include "platform/TextCodec.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

// The buffer holds exactly the bytes a template file stores, so numbers are
// kept in the byte order of the files (little-endian, which is also ours).
static_assert(std::endian::native == std::endian::little);

namespace {

template <typename T>
T ReadAs(const uint8_t* buffer, uint32_t size) {
  // Zero-initialised so that a null buffer, or one shorter than T, yields 0 instead of a read past
  // its end; memcpy also sidesteps alignment.
  T value{};
  if (buffer && size >= sizeof(T)) std::memcpy(&value, buffer, sizeof(T));
  return value;
}

// The digits and signs of a number text, widened where they lie.
template <size_t N>
std::wstring_view Widen(const char* text, const char* end, wchar_t (&wide)[N]) {
  // to_chars writes ASCII only, so copying char by char widens it exactly; the length is clamped
  // to the wide buffer.
  const size_t length = std::min(static_cast<size_t>(end - text), N);
  std::copy(text, text + length, wide);
  return std::wstring_view(wide, length);
}

std::wstring DoubleText(double number) {
  // "%.2f" with a point whatever the process locale, then the user's format.
  char text[400];
  // 1234.5 becomes "1234.50"; 400 chars hold even the largest double in fixed form (309 digits,
  // sign and ".00").
  const auto [end, error] = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed, 2);
  if (error != std::errc()) return {};
  wchar_t wide[sizeof text];
  return platform::FormatNumber(Widen(text, end, wide)).value_or(L"");
}

// "%ld" of the stored 32 bits.
std::wstring IntegerText(int32_t number) {
  // The longest int32 text, "-2147483648", takes 11 of the 16 chars.
  char text[16];
  const char* const end = std::to_chars(text, text + sizeof text, number).ptr;
  return std::wstring(static_cast<const char*>(text), end);
}

std::wstring DateText(double oleDate) {
  const auto civil = platform::OleDateToCivil(oleDate);
  // An OLE date the platform cannot map to a civil time gives the empty text.
  if (!civil) return {};
  return platform::FormatShortDate(*civil).value_or(L"");
}

}  // namespace

Value::Value() = default;

Value::Value(const wchar_t* text) : Value(std::wstring(text ? text : L"")) {}

Value::Value(const std::wstring& text) {
  const std::vector<uint8_t> units = platform::ToUtf16Le(text);
  // The units and their NUL go straight into the value's own bytes.
  const uint32_t size = static_cast<uint32_t>(units.size() + 2);
  uint8_t* const bytes = size > kInlineSize ? (m_heap = new uint8_t[size]) : m_inline;
  if (!units.empty()) std::memcpy(bytes, units.data(), units.size());
  bytes[size - 2] = 0;
  bytes[size - 1] = 0;
  m_type = VT_TEXT;
  m_size = size;
}

Value::Value(int32_t number) {
  Assign(VT_INTEGER, &number, sizeof number);
}

// Only the low 32 bits of the long are kept.
Value::Value(long number) : Value(static_cast<int32_t>(number)) {}

Value::Value(double number) {
  Assign(VT_DOUBLE, &number, sizeof number);
}

Value::Value(const platform::OleDateTime& date) {
  // A date is stored as the OLE date's double, the same 8-byte layout as VT_DOUBLE but tagged
  // VT_DATE.
  const double oleDate = date.GetDate();
  Assign(VT_DATE, &oleDate, sizeof oleDate);
}

Value::Value(const Value& other) {
  Assign(other.m_type, other.Data(), other.m_size);
}

Value& Value::operator=(const Value& other) {
  if (this != &other) Assign(other.m_type, other.Data(), other.m_size);
  return *this;
}

Value Value::Boolean(bool flag) {
  Value value;
  const uint8_t byte = flag ? 1 : 0;
  value.Assign(VT_BOOLEAN, &byte, 1);
  return value;
}

// Allocates before letting go of the old buffer, so a failed allocation
// leaves the value as it was.
void Value::AssignOutOfLine(ValueType type, const void* bytes, uint32_t size) {
  if (size <= kInlineSize) {
    // Zero-filled, so the inline bytes past size are left zero.
    uint8_t copy[kInlineSize] = {};
    if (size) std::memcpy(copy, bytes, size);  // the source may lie in this value
    Release();
    std::memcpy(m_inline, copy, kInlineSize);
  } else {
    uint8_t* buffer = new uint8_t[size];
    std::memcpy(buffer, bytes, size);
    Release();
    m_heap = buffer;
  }
  m_type = type;
  m_size = size;
}

std::wstring Value::GetText() const {
  // Handles an empty value and makes bytes[0] below safe for a boolean.
  if (m_size == 0) return {};
  const uint8_t* const bytes = Data();
  switch (m_type) {
    case VT_TEXT:
      return platform::FromUtf16Le(bytes, m_size);
    case VT_INTEGER:
      return m_size >= sizeof(int32_t) ? IntegerText(ReadAs<int32_t>(bytes, m_size)) : std::wstring();
    case VT_DOUBLE:
      return m_size >= sizeof(double) ? DoubleText(ReadAs<double>(bytes, m_size)) : std::wstring();
    case VT_DATE:
      return m_size >= sizeof(double) ? DateText(ReadAs<double>(bytes, m_size)) : std::wstring();
    case VT_BOOLEAN:
      return bytes[0] ? L"1" : L"0";
    default:
      return {};
  }
}

std::wstring Value::AsString() const {
  return m_type == VT_TEXT && m_size ? platform::FromUtf16Le(Data(), m_size) : std::wstring();
}

int32_t Value::AsInt() const {
  return m_type == VT_INTEGER ? ReadAs<int32_t>(Data(), m_size) : 0;
}

double Value::AsDouble() const {
  // For a date this is the raw OLE date number.
  return m_type == VT_DOUBLE || m_type == VT_DATE ? ReadAs<double>(Data(), m_size) : 0.0;
}

bool Value::AsBool() const {
  return m_type == VT_BOOLEAN && m_size && Data()[0] != 0;
}

void Value::Clear() {
  Release();
  m_type = VT_EMPTY;
}

bool Value::operator==(const Value& other) const {
  // Bytes are compared, not numbers: 0.0 and -0.0 hold different bytes and so are unequal.
  return m_type == other.m_type && m_size == other.m_size &&
         (m_size == 0 || std::memcmp(Data(), other.Data(), m_size) == 0);
}

std::tm OleDateToTm(double oleDate) {
  std::tm fields{};
  const auto civil = platform::OleDateToCivil(oleDate);
  if (!civil) return fields;
  // tm counts years from 1900 and months from 0: civil year 1950, month 1 gives tm_year 50, tm_mon
  // 0.
  fields.tm_year = civil->year - 1900;
  fields.tm_mon = civil->month - 1;
  fields.tm_mday = civil->day;
  fields.tm_hour = civil->hour;
  fields.tm_min = civil->minute;
  fields.tm_sec = civil->second;
  return fields;
}

double TmToOleDate(std::tm time) {
  if (time.tm_year < -1900 || time.tm_year > 9999) return -1.0;  // keeps the sums below in range
  platform::CivilTime civil;
  civil.year = time.tm_year + 1900;
  civil.month = time.tm_mon + 1;
  civil.day = time.tm_mday;
  civil.hour = time.tm_hour;
  civil.minute = time.tm_min;
  civil.second = time.tm_sec;
  // A civil time the platform rejects gives -1.0, the same failure value as the range check above.
  return platform::CivilToOleDate(civil).value_or(-1.0);
}
