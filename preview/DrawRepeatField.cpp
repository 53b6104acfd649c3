/*
 * Builds a repeat field from a text record or a template item and draws its bound rows as a
 * vertical stack, each row as tall as the field's rectangle. Both factories read the shared field
 * properties first and then set the row limit. ClearText also drops the rows, so binding can start
 * over, and Draw shows ShownRowCount rows.
 */
#include "preview/DrawRepeatField.h"

#include <algorithm>

using namespace platform::gdi;

namespace {
const wchar_t kRepeatMarker[] = L"<inv_repeat_bgn>";
}

CDrawRepeatField::CDrawRepeatField() : CDrawField(kDrawRepeatField) {}

std::unique_ptr<CDrawRepeatField> CDrawRepeatField::FromString(const std::wstring& record) {
  // The search starts at index 1, so a marker at the very start of the record is not found. The
  // row limit is the first comma-separated number after the marker.
  const size_t marker = record.find(kRepeatMarker, 1);
  if (marker == std::wstring::npos) return nullptr;
  auto field = std::make_unique<CDrawRepeatField>();
  if (!field->ReadFieldRecord(record)) return nullptr;
  // "<inv_repeat_bgn>rows,total height;": the designer's total height is not used.
  TextSplitter numbers(record.substr(marker + std::char_traits<wchar_t>::length(kRepeatMarker)), L',');
  field->SetRowLimit(numbers.GetInt(0));
  return field;
}

std::unique_ptr<CDrawObject> CDrawRepeatField::CreateFromTemplateItem(const TemplateItem& item) const {
  if (item.GetType() != static_cast<int32_t>(TemplateItemType::RepeatField)) return nullptr;
  auto field = std::make_unique<CDrawRepeatField>();
  field->ReadFieldItem(item);
  const Value rows = item.GetProperty(template_props::kRepeatRows);
  // A missing or non-integer rows property gives limit 0, which draws no rows.
  field->SetRowLimit(rows.GetType() == VT_INTEGER ? rows.AsInt() : 0);
  return field;
}

void CDrawRepeatField::ClearText() {
  CDrawField::ClearText();
  m_rows.clear();
}

void CDrawRepeatField::Draw(int32_t page, Canvas& dc) const {
  // Row n spans top + n·height to top + (n+1)·height; with top 2.0 and bottom 2.25, row 1 is drawn
  // from 2.25 to 2.5.
  const double rowHeight = GetBottom() - GetTop();
  const size_t count = ShownRowCount();
  for (size_t row = 0; row < count; ++row) {
    DrawRow(page, dc, GetTop() + row * rowHeight, GetTop() + (row + 1) * rowHeight, m_rows[row]);
  }
}
