/*
 * Holds the client form's details rules apart from its controls: which tabs a client has, the
 * window caption, and how the typed name and discount are checked and then written into a Company.
 * Apply checks the name and discount before the first setter, so a refused input leaves the
 * company unchanged.
 */
#include "forms/company/CompanyDetails.h"

#include <cwchar>
#include <cwctype>

#include "data/objects/Company.h"

std::vector<std::pair<uint32_t, std::wstring>> CompanyDetails::Tabs(int32_t companyId) {
  std::vector<std::pair<uint32_t, std::wstring>> tabs{{kCompanyDetailsPage, L"Details"}};
  // A new client (id 0) gets the Details tab only.
  if (companyId != 0) {
    tabs.emplace_back(kCompanyContactsPage, L"Contact Info");
    tabs.emplace_back(kCompanyInvoicesPage, L"Invoices");
    tabs.emplace_back(kCompanyFinancePage, L"Finance Info");
  }
  return tabs;
}

std::wstring CompanyDetails::Caption(const std::wstring& name) {
  // A name of "Acme" gives "Client - Acme"; an empty name gives just "Client".
  return name.empty() ? std::wstring(L"Client") : L"Client - " + name;
}

std::wstring CompanyDetails::TrimName(const std::wstring& name) {
  size_t first = 0;
  size_t last = name.size();
  while (first < last && std::iswspace(name[first])) ++first;
  while (last > first && std::iswspace(name[last - 1])) --last;
  return name.substr(first, last - first);
}

bool CompanyDetails::ParseDiscount(const AmountFormat& format, const std::wstring& text, double& percent) {
  const std::wstring trimmed = TrimName(text);
  if (trimmed.empty()) {
    // A blank discount counts as 0 percent, not as a refusal.
    percent = 0.0;
    return true;
  }
  // The whole text must be the number.
  const std::optional<double> value = ReadNumberText(trimmed, format);
  if (!value) return false;
  percent = *value;
  return true;
}

CompanyDetails::Result CompanyDetails::Apply(const CompanyDetailsInput& input, const AmountFormat& format,
                                             Invoice::Company& company) {
  const std::wstring name = TrimName(input.name);
  if (name.empty()) return Result::NameMissing;
  double discount = 0.0;
  // Text that is not wholly a number, such as "5x", is refused before the range check.
  if (!ParseDiscount(format, input.discountText, discount)) return Result::BadDiscount;
  // A percentage off every price: more than the whole price, or a surcharge
  // passed off as a discount, is a typing mistake.
  if (discount < 0.0 || discount > 100.0) return Result::DiscountOutOfRange;
  // Each setter runs only when the new value differs from the company's current one.
  if (company.GetName() != name) company.SetName(name);
  if (company.GetPriceGroupId() != input.priceListId) company.SetPriceGroupId(input.priceListId);
  if (company.GetDefaultDiscount() != discount) company.SetDefaultDiscount(discount);
  // Every client saved here is flagged as one to sell to and to buy from.
  if (!company.GetSellToThisOne()) company.SetSellToThisOne(true);
  if (!company.GetBuyFromThisOne()) company.SetBuyFromThisOne(true);
  return Result::Saved;
}
