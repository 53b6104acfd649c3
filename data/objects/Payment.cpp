#include "data/objects/Payment.h"

#include <set>

#include "data/Connection.h"
#include "data/objects/Invoice.h"

namespace Invoice {

namespace {

// The invoice the stored row of the payment refers to; 0 for none, or for a
// payment not stored.
int StoredReference(int paymentId) {
  if (paymentId <= 0) return 0;
  PaymentRecord stored;
  DataAccess::Instance().LoadPayment(paymentId, stored);
  return stored.id.GetId() == paymentId ? stored.referenceObjectId : 0;
}

// Holds the rows of the invoices whose paid state the save decides, the
// lower id first, before anything is written. Each transaction sees only the
// payments committed when it began and its own: without a row that all of
// them write, two payments of one invoice at once (or a payment and a save
// of the invoice's total) would each decide the paid state without the
// other and both land. Holding the row, the second of them waits for the
// first and is refused as a concurrent change. An invoice that the payment
// is to name now and that is gone refuses the save in words.
void HoldInvoices(int before, int now) {
  std::set<int> ids;  // in order: the lower id first
  for (int id : {before, now})
    if (id > 0) ids.insert(id);
  for (int id : ids)
    if (!DataAccess::Instance().LockInvoiceRow(id) && id == now) throw DbException(kPaidInvoiceDeletedText);
}

}  // namespace

void Payment::Save() {
  if (!m_modified) return;
  const int before = StoredReference(GetId());
  HoldInvoices(before, GetReferenceObjectId());
  RecordObject::Save();
  UpdatePaidState(before);
  if (GetReferenceObjectId() != before) UpdatePaidState(GetReferenceObjectId());
}

void Payment::Delete() {
  const int before = StoredReference(GetId());
  HoldInvoices(before, 0);
  RecordObject::Delete();
  UpdatePaidState(before);
}

double PaymentBalance(const std::vector<PaymentRecord>& payments, int id, int32_t PaymentRecord::*payingField,
                      int32_t PaymentRecord::*receivingField) {
  double balance = 0.0;
  for (const PaymentRecord& payment : payments) {
    if (payment.*payingField == id) balance -= payment.amount;
    if (payment.*receivingField == id) balance += payment.amount;
  }
  return balance;
}

}  // namespace Invoice
