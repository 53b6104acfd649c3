/*
 * Gives a company its contact, account and payment lists, each appended sorted by name where the
 * list is a named one. Delete refuses the company that the settings name as the user's own, then
 * applies the database's usage check. SameStoredValues defines which columns count as changed for
 * an as-read save.
 */
#include "data/objects/Company.h"

#include "data/DbException.h"
#include "data/Settings.h"
#include "data/objects/Account.h"
#include "data/objects/Address.h"
#include "data/objects/Email.h"
#include "data/objects/ObjectLists.h"
#include "data/objects/Payment.h"
#include "data/objects/Phone.h"
#include "data/objects/Web.h"

#include <tuple>

namespace Invoice {

bool Company::SameStoredValues(const CompanyRecord& a, const CompanyRecord& b) {
  auto values = [](const CompanyRecord& r) {
    // Only these five columns are compared; other record fields may differ without counting as a
    // change.
    return std::tie(r.name, r.priceGroupObjectId, r.defaultDiscount, r.sellToThisOne, r.buyFromThisOne);
  };
  return values(a) == values(b);
}

void Company::Delete() {
  const int id = GetId();
  // An unsaved company has no row to delete.
  if (id == 0) return;
  // The setting's default of 0 never matches, because id 0 has already returned above.
  if (id == ReadSettingInt(kMyCompanyIdKey, 0))
    throw DbException(L"Client is used as 'My Company' and can not be deleted!");
  // Expected to throw when other rows still use the company; RecordObject::Delete runs only if it
  // returns.
  DataAccess::Instance().CheckCompanyDeletable(id);
  RecordObject::Delete();
}

void Company::GetAddresses(std::vector<Address>& addresses) const {
  lists::AppendQueriedByName(
      [&](auto& records) { DataAccess::Instance().LoadAddressesOfCompany(GetId(), records); }, addresses);
}

void Company::GetPhones(std::vector<Phone>& phones) const {
  lists::AppendQueriedByName(
      [&](auto& records) { DataAccess::Instance().LoadPhonesOfCompany(GetId(), records); }, phones);
}

void Company::GetWebs(std::vector<Web>& webs) const {
  lists::AppendQueriedByName(
      [&](auto& records) { DataAccess::Instance().LoadWebsOfCompany(GetId(), records); }, webs);
}

void Company::GetEmails(std::vector<Email>& emails) const {
  lists::AppendQueriedByName(
      [&](auto& records) { DataAccess::Instance().LoadEmailsOfCompany(GetId(), records); }, emails);
}

void Company::GetAccounts(std::vector<Account>& accounts) const {
  lists::AppendQueriedByName(
      [&](auto& records) { DataAccess::Instance().LoadAccountsOfCompany(GetId(), records); }, accounts);
}

void Company::GetPayments(std::vector<Payment>& payments, bool paying, bool receiving) const {
  lists::AppendQueried(
      [&](auto& records) {
        DataAccess::Instance().LoadPaymentsOfCompany(GetId(), records, paying, receiving);
      },
      payments);
}

// Like Account::GetBalance, except that payments are matched on the company fields.
double Company::GetBalance() const {
  std::vector<PaymentRecord> payments;
  DataAccess::Instance().LoadPaymentsOfCompany(GetId(), payments, true, true);
  return PaymentBalance(payments, GetId(), &PaymentRecord::companyPayingId,
                        &PaymentRecord::companyRecievingId);
}

void GetAllCompanies(std::vector<Company>& companies) {
  lists::AppendQueriedByName([](auto& records) { DataAccess::Instance().LoadCompanies(records); }, companies);
}

void SearchCompanies(const std::wstring& text, std::vector<Company>& companies) {
  lists::AppendQueriedByName(
      [&](auto& records) { DataAccess::Instance().LoadCompaniesContaining(text, records); }, companies);
}

}  // namespace Invoice
