/*
 * Converts the page size between screen pixels, which are stored, and texts in inches or
 * centimetres, which are shown and typed. ScaleX and ScaleY give pixels per current unit.
 * WidthText and HeightText divide the pixels by that scale, and Read parses typed texts and
 * multiplies them back. Read keeps the exact pixels for a text left as shown, and ChangeUnit reads
 * in the old unit before it switches.
 */
#include "designer/PageSetupValues.h"

#include <cmath>
#include <cstdio>
#include <cwchar>

#include "designer/bars/RulerScale.h"
#include "platform/LocaleFormat.h"

namespace designer {

// Any unit other than kUnitCentimetres becomes kUnitInches, so m_unit only ever holds those two.
PageSetupValues::PageSetupValues(double pixelsPerInchX, double pixelsPerInchY, double width, double height,
                                 int32_t unit)
    : m_ppiX(pixelsPerInchX), m_ppiY(pixelsPerInchY), m_width(width), m_height(height),
      m_unit(unit == kUnitCentimetres ? kUnitCentimetres : kUnitInches) {}

double PageSetupValues::ScaleX() const {
  // For centimetres, pixels per inch times kInchesPerCentimetre gives pixels per centimetre.
  return m_unit == kUnitInches ? m_ppiX : m_ppiX * kInchesPerCentimetre;
}

double PageSetupValues::ScaleY() const {
  return m_unit == kUnitInches ? m_ppiY : m_ppiY * kInchesPerCentimetre;
}

namespace {
std::wstring Format(double value) {
  wchar_t buffer[64];
  // Two decimals: 960 pixels at 96 pixels per inch shows as "10.00".
  std::swprintf(buffer, 64, L"%.02f", value);
  return buffer;
}
}  // namespace

std::wstring PageSetupValues::WidthText() const {
  return Format(m_width / ScaleX());
}

std::wstring PageSetupValues::HeightText() const {
  return Format(m_height / ScaleY());
}

double PageSetupValues::Parse(const std::wstring& text) {
  // Both the C form and the user's decimal separator are taken.
  std::wstring normal = text;
  const std::wstring separator = platform::DecimalSeparator();
  // With "," as the separator, "2,54" becomes "2.54" before wcstod; a "." separator needs no
  // change.
  if (!separator.empty() && separator != L".") {
    for (size_t at = normal.find(separator); at != std::wstring::npos; at = normal.find(separator, at + 1))
      normal.replace(at, separator.size(), L".");
  }
  const wchar_t* start = normal.c_str();
  while (*start == L' ') ++start;
  wchar_t* end = nullptr;
  const double value = std::wcstod(start, &end);
  // A text with no number at all, as "abc" or an empty text, gives 0.
  if (end == start) return 0;
  while (*end == L' ') ++end;
  // Trailing text other than spaces, as in "12cm", and an infinite or NaN result also give 0.
  if (*end != L'\0' || !std::isfinite(value)) return 0;
  return value;
}

bool PageSetupValues::Read(const std::wstring& widthText, const std::wstring& heightText) {
  // Texts as shown stand for the stored pixels exactly.
  auto read = [](const std::wstring& text, const std::wstring& shown, double pixels, double scale) {
    return text == shown ? pixels : Parse(text) * scale;
  };
  const double width = read(widthText, WidthText(), m_width, ScaleX());
  const double height = read(heightText, HeightText(), m_height, ScaleY());
  // The limit is in inches whatever the unit: at 96 pixels per inch a width above 960000 pixels is
  // refused and both stored sizes stay as they were.
  if (width < 0 || height < 0 || width > kMaxPaperInches * m_ppiX || height > kMaxPaperInches * m_ppiY) return false;
  // A size below one pixel is no size: the window's is taken.
  m_width = width < 1 ? 0 : width;
  m_height = height < 1 ? 0 : height;
  return true;
}

bool PageSetupValues::ChangeUnit(int32_t unit, const std::wstring& widthText, const std::wstring& heightText) {
  if (!Read(widthText, heightText)) return false;
  m_unit = unit == kUnitCentimetres ? kUnitCentimetres : kUnitInches;
  return true;
}

}  // namespace designer
