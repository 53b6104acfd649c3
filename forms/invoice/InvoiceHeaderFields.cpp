/*
 * Holds the header values of one invoice and derives them from the database. LoadInvoice reads a
 * stored invoice or, for id 0, draws the next number of the income or outcome series and puts my
 * company on my side. Both paths then fill the parties' names and the line pricing from the To
 * company. FillChoices builds the address, delay and template lists from the stored ids, so it
 * needs LoadInvoice's company ids first. The Choose methods update a party when the user picks a
 * company or an address.
 */
#include "forms/invoice/InvoiceHeaderFields.h"

#include <cwchar>
#include <vector>

#include "data/Settings.h"
#include "data/objects/Address.h"
#include "data/objects/Company.h"
#include "data/objects/DaysCondition.h"
#include "data/objects/Template.h"
#include "forms/company/AddressDisplay.h"

namespace {

// What Invoice::GetDate and GetPaidOn give for a column that holds no date.
constexpr double kNoStoredDate = -1.0;

}  // namespace

// The number is padded to four digits and the year less 2000 to two: number 42 with a year ending
// in 09 gives "0042/09".
std::wstring FormatInvoiceNumber(int number, int year) {
  wchar_t text[64];
  std::swprintf(text, std::size(text), L"%04ld/%02d", static_cast<long>(number), year - 2000);
  return text;
}

// Type 1 gives an income caption; any other value gives an outcome one.
std::wstring FormatInvoiceCaption(int invoiceType, const std::wstring& numberText) {
  return std::wstring(invoiceType == 1 ? L"Income Invoice" : L"Outcome Invoice") + L" " + numberText;
}

void InvoiceHeaderFields::SetNumber(const std::wstring& number) {
  numberText = number;
  titleText = L"I-ce " + number;
}

// The line price list and discount are reset first, so a To company without its own price group
// keeps the output default.
void InvoiceHeaderFields::LoadInvoice(int32_t id, int32_t companyId, bool income) {
  linePriceListId = GetOutputDefaultPriceGroup();
  lineDiscountPercent = 0.0;

  invoiceId = id;
  to.companyId = companyId;
  invoiceType = income ? 1 : 0;
  // The invoice object is built even for id 0; only a nonzero id reads its fields.
  invoice = Invoice::Invoice(id);

  if (id != 0) {
    SetNumber(invoice.GetInvoiceNum());
    to.companyId = invoice.GetCompanyId();
    from.companyId = invoice.GetCompanyIdFrom();
    invoiceType = invoice.GetInvoiceType();
    to.addressText = invoice.GetDisplayBox();
    from.addressText = invoice.GetDisplayBoxFrom();
    stored.toAddressId = invoice.GetAddressId();
    stored.fromAddressId = invoice.GetAddressIdFrom();
    stored.daysCondition = invoice.GetDaysCondition();
    stored.templateId = invoice.GetTemplateId();
    // A date the database does not hold (NULL) keeps what the form shows.
    if (invoice.GetDate() != kNoStoredDate) date = platform::OleDateTime(invoice.GetDate());
    if (invoice.GetPaidOn() != kNoStoredDate) paidDate = platform::OleDateTime(invoice.GetPaidOn());
    paid = invoice.IsPaid();
    discountPercent = invoice.GetDiscountPercent();
  } else {
    const platform::OleDateTime now = platform::OleDateTime::Now();
    numberYear = now.IsValid() ? now.GetYear() : -1;
    // The number is drawn from the income or the outgoing series. It is kept in drawnNumber next
    // to the year it was formatted with.
    drawnNumber = IsIncome() ? GetNextIncomeInvoiceNum() : GetNextInvoiceNum();
    SetNumber(FormatInvoiceNumber(drawnNumber, numberYear));
    const int32_t myCompanyId = GetMyCompanyId();
    if (IsIncome())
      to.companyId = myCompanyId;
    else
      from.companyId = myCompanyId;
    // With no stored ids, FillChoices selects each list's first entry, or the Default template.
    stored = StoredChoices{};
  }

  // On an income invoice the To side is my company, so its price group and discount set the line
  // pricing. A price group of 0 keeps the default, while the discount is always taken.
  if (to.companyId != 0) {
    const Invoice::Company client(to.companyId);
    to.name = client.GetName();
    if (client.GetPriceGroupId() != 0) linePriceListId = client.GetPriceGroupId();
    lineDiscountPercent = client.GetDefaultDiscount();
  }
  if (from.companyId != 0) from.name = Invoice::Company(from.companyId).GetName();
}

void InvoiceHeaderFields::FillChoices() {
  FillAddresses(to, stored.toAddressId);
  FillAddresses(from, stored.fromAddressId);
  FillDaysConditions(stored.daysCondition);
  FillTemplates(stored.templateId);
}

void InvoiceHeaderFields::FillDaysConditions(int32_t daysCondition) {
  days.Clear();
  std::vector<Invoice::DaysCondition> conditions;
  Invoice::GetAllDaysConditions(conditions);
  for (const Invoice::DaysCondition& condition : conditions)
    days.Add(condition.GetName(), condition.GetDays());
  days.Select(days.FindData(daysCondition));
}

// Id 0 selects Default at index 0; otherwise the template whose id matches is selected as it is
// added.
void InvoiceHeaderFields::FillTemplates(int32_t templateId) {
  templates.Clear();
  templates.Add(kDefaultTemplateChoice, 0);
  if (templateId == 0) templates.Select(0);
  std::vector<Invoice::Template> all;
  Invoice::GetAllTemplates(all);
  for (const Invoice::Template& layout : all) {
    const int index = templates.Add(layout.GetName(), layout.GetId());
    if (templateId != 0 && layout.GetId() == templateId) templates.Select(index);
  }
}

// Income invoices put my company on the To side and outcome invoices on From. With no my-company
// id, the list stays empty and the side's company becomes 0.
void InvoiceHeaderFields::FillMyCompany() {
  InvoiceParty& mine = IsIncome() ? to : from;
  mine.myCompany.Clear();
  const int32_t myCompanyId = GetMyCompanyId();
  if (myCompanyId != 0) {
    mine.myCompany.Select(mine.myCompany.Add(Invoice::Company(myCompanyId).GetName(), myCompanyId));
  }
  mine.companyId = myCompanyId;
}

void InvoiceHeaderFields::FillAddresses(InvoiceParty& party, int32_t addressId) {
  party.addresses.Clear();
  // "Enter it myself" (id 0) is added and selected first, so it stays chosen when no stored
  // address matches addressId.
  party.addresses.Select(party.addresses.Add(kEnterAddressMyself, 0));
  if (party.companyId != 0) {
    std::vector<Invoice::Address> addresses;
    Invoice::Company(party.companyId).GetAddresses(addresses);
    for (const Invoice::Address& address : addresses) {
      const int index =
          party.addresses.Add(AddressChoiceText(address.GetName(), address.GetDisplayBox()), address.GetId());
      if (address.GetId() == addressId) party.addresses.Select(index);
    }
  }
  ChooseAddress(party);
}

// A stored address replaces the block text and locks it. Id 0 unlocks the block but keeps its
// current text, such as a display box read from the invoice.
void InvoiceHeaderFields::ChooseAddress(InvoiceParty& party) {
  if (party.addresses.GetSelection() < 0) return;
  const int32_t addressId = party.addresses.GetSelectedData();
  if (addressId != 0) {
    party.addressText = Invoice::Address(addressId).GetDisplayBox();
    party.addressReadOnly = true;
  } else {
    party.addressReadOnly = false;
  }
}

// Uses the client's price group, or the output default when that is 0. Refilling with address 0
// selects "enter it myself" and leaves the block writable.
void InvoiceHeaderFields::ChooseClient(int32_t companyId) {
  const Invoice::Company client(companyId);
  const int32_t priceListId =
      client.GetPriceGroupId() != 0 ? client.GetPriceGroupId() : GetOutputDefaultPriceGroup();
  to.companyId = companyId;
  to.name = client.GetName();
  linePriceListId = priceListId;
  lineDiscountPercent = client.GetDefaultDiscount();
  FillAddresses(to, 0);
}

void InvoiceHeaderFields::ChooseSupplier(int32_t companyId) {
  const Invoice::Company supplier(companyId);
  from.companyId = companyId;
  from.name = supplier.GetName();
  FillAddresses(from, 0);
}

void InvoiceHeaderFields::ChooseMyCompany(InvoiceParty& party) {
  party.companyId = party.myCompany.GetSelectedData();
}

// Index 0 is the Default entry, saved as 0; so is having no selection.
int32_t InvoiceHeaderFields::GetTemplateIdToSave() const {
  return templates.GetSelection() > 0 ? templates.GetSelectedData() : 0;
}

// A saved 0 falls back to the default template setting for printing.
int32_t InvoiceHeaderFields::GetPrintTemplateId() const {
  const int32_t chosen = GetTemplateIdToSave();
  return chosen != 0 ? chosen : GetDefaultTemplate();
}
