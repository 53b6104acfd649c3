#include "forms/dialogs/PaymentAcceptance.h"

#include <memory>

#include "data/ChangeSet.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/objects/Invoice.h"
#include "data/objects/StaleRow.h"
#include "shell/ui/UnitOfWork.h"

bool PaymentAcceptance::Run(int32_t invoiceId, const Confirm& confirm, const Tell& tell) {
  if (invoiceId == 0) return false;
  for (;;) {
    try {
      const Invoice::Invoice invoice(invoiceId);
      if (!invoice.IsStored()) throw Invoice::DbException(kPaidInvoiceDeletedText);
      // What earlier payments left owing; a part payment keeps the invoice unpaid.
      const double owed = invoice.GetAmountOwed();
      ChangeSet changes;
      if (!confirm(owed, changes)) return false;
      std::unique_ptr<UnitOfWork> unit = UnitOfWork::Open();
      Invoice::RequireAmountOwed(invoiceId, invoice.GetTotalAmount(), owed);
      // The payment's save sets the invoice's paid state by its payments.
      changes.Apply();
      unit->Commit();
      return true;
    } catch (const Invoice::StaleRowException& refused) {
      // Another user's payment or new total since the dialog read the invoice.
      tell(refused);
    } catch (const Invoice::DbException& error) {
      tell(error);
      // Any other failure is not mended by reading anew.
      if (error.GetText() != kConcurrentChangeText) return false;
    }
  }
}
