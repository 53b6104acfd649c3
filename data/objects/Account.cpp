/*
 * Wraps the account's data access: deletion guarded by a usage check, and its payments as objects
 * or as a balance.
 */
#include "data/objects/Account.h"

#include "data/objects/ObjectLists.h"

namespace Invoice {

void Account::Delete() {
  // Refused by CheckAccountDeletable when the account is still in use.
  DeleteUnlessUsed(&DataAccess::CheckAccountDeletable, GetId());
}

void Account::GetPayments(std::vector<Payment>& payments, bool paying, bool receiving) const {
  lists::AppendQueried(
      [&](auto& records) {
        DataAccess::Instance().LoadPaymentsOfAccount(GetId(), records, paying, receiving);
      },
      payments);
}

double Account::GetBalance() const {
  std::vector<PaymentRecord> payments;
  // Loads both directions, so the balance counts money paid out and money received. PaymentBalance
  // tells them apart by comparing the account id with the paying and receiving fields.
  DataAccess::Instance().LoadPaymentsOfAccount(GetId(), payments, true, true);
  return PaymentBalance(payments, GetId(), &PaymentRecord::accountPayingId,
                        &PaymentRecord::accountRecievingId);
}

void SearchAccounts(const std::wstring& text, std::vector<Account>& accounts) {
  lists::AppendQueriedByName(
      [&](auto& records) { DataAccess::Instance().LoadAccountsContaining(text, records); }, accounts);
}

}  // namespace Invoice
