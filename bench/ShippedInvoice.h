#pragma once

// The invoice the benches print most: the template that ships with the
// program, its line rows raised to hold the invoice's lines, and an invoice
// with every field it shows, as the invoice form hands it over.

#include <algorithm>
#include <filesystem>
#include <string>

#include "common/FieldId.h"
#include "common/FieldMap.h"
#include "common/TemplateFile.h"
#include "common/TemplateItem.h"
#include "common/TemplateTextProperties.h"
#include "common/Value.h"
#include "platform/OleDateTime.h"
#include "tools/ShippedTemplates.h"

namespace bench {

// The shipped invoice template, its line rows raised to `lines` where it has
// fewer, and whatever stands below the rows (totals, page number) moved down
// by as many rows.
inline void WriteShippedTemplate(const std::filesystem::path& path, int lines) {
  namespace p = template_props;
  const TemplateFile shipped = BuildShippedTemplate(ShippedTemplates().front());
  double rowsEnd = 0, added = 0;
  for (const TemplateItem& item : shipped.GetItems()) {
    if (item.GetType() != static_cast<int32_t>(TemplateItemType::RepeatField)) continue;
    const int32_t rows = item.GetProperty(p::kRepeatRows).AsInt();
    const double top = item.GetProperty(p::kTop).AsDouble();
    const double height = item.GetProperty(p::kBottom).AsDouble() - top;
    rowsEnd = top + rows * height;
    added = std::max(0, lines - rows) * height;
  }
  TemplateFile file;
  for (TemplateItem item : shipped.GetItems()) {
    if (item.GetType() == static_cast<int32_t>(TemplateItemType::RepeatField)) {
      const int32_t rows = item.GetProperty(p::kRepeatRows).AsInt();
      if (lines > rows) {
        item.SetProperty(p::kRepeatHeight, Value(item.GetProperty(p::kRepeatHeight).AsInt() / rows * lines));
        item.SetProperty(p::kRepeatRows, Value(int32_t{lines}));
      }
    } else if (item.GetProperty(p::kTop).AsDouble() >= rowsEnd) {
      item.SetProperty(p::kTop, Value(item.GetProperty(p::kTop).AsDouble() + added));
      item.SetProperty(p::kBottom, Value(item.GetProperty(p::kBottom).AsDouble() + added));
    }
    file.AddItem(std::move(item));
  }
  file.Save(path);
}

// An invoice of the lines with every field the shipped template shows, as
// the invoice form hands it over; its items are named after the delivery.
inline FieldMap MakeShippedInvoice(int lines, int delivery) {
  FieldMap data;
  data.Insert(FieldId(100, 0), Value(L"0042/24"));
  data.Insert(FieldId(101, 0), Value(platform::OleDateTime(2024, 3, 15)));
  data.Insert(FieldId(108, 0), Value(int32_t{30}));
  data.Insert(FieldId(112, 0), Value(L"Corvane Supplies Ltd"));
  data.Insert(FieldId(110, 0), Value(L"12 Harbour Road\nPortsmouth PO1 2AB\nUnited Kingdom"));
  data.Insert(FieldId(111, 0), Value(L"Mountain Bakery Ltd"));
  data.Insert(FieldId(106, 0), Value(L"3 Mill Lane\nKeswick CA12 5AB\nUnited Kingdom"));
  double withoutTax = 0, tax = 0;
  for (int line = 0; line < lines; ++line) {
    const double price = 10.0 + line % 97 + 0.25;
    const double quantity = 1 + line % 12;
    const double discount = line % 5 == 0 ? 5.0 : 0.0;
    const double net = price * quantity * (1 - discount / 100);
    data.Insert(FieldId(1, line), Value(L"Item number " + std::to_wstring(line + 1) + L" of delivery " +
                                        std::to_wstring(delivery)));
    data.Insert(FieldId(11, line), Value(L"A-" + std::to_wstring(1000 + line % 300)));
    data.Insert(FieldId(2, line), Value(price));
    data.Insert(FieldId(3, line), Value(quantity));
    data.Insert(FieldId(6, line), Value(discount));
    data.Insert(FieldId(8, line), Value(18.0));
    data.Insert(FieldId(10, line), Value(net * 1.18));
    withoutTax += net;
    tax += net * 0.18;
  }
  data.Insert(FieldId(109, 0), Value(withoutTax));
  data.Insert(FieldId(104, 0), Value(0.0));
  data.Insert(FieldId(105, 0), Value(0.0));
  data.Insert(FieldId(102, 0), Value(tax));
  data.Insert(FieldId(103, 0), Value(withoutTax + tax));
  return data;
}

}  // namespace bench
