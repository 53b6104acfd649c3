/*
 * Runs invoice commands from the shell: marking an invoice paid or not, accepting a payment
 * through the payment dialog, and handing an invoice to the preview library to print or preview.
 * The two saving commands broadcast refresh messages only when their save succeeded, so open lists
 * redraw. AcceptPayment and HandOver show database errors instead of letting them escape.
 */
#include "shell/InvoiceCommands.h"

#include "data/ChangeSet.h"
#include "data/DbException.h"
#include "data/objects/Invoice.h"
#include "forms/dialogs/PaymentAcceptance.h"
#include "forms/dialogs/PaymentDlgLauncher.h"
#include "platform/OleDateTime.h"
#include "shell/InvoicePrintData.h"
#include "shell/PaneListView.h"
#include "shell/PreviewManager.h"
#include "shell/ui/RefreshMessages.h"

namespace invoice_commands {

bool MarkPaid(int32_t invoiceId, bool paid) {
  // Id 0 returns false without opening the invoice or broadcasting.
  if (invoiceId == 0) return false;
  const bool saved = RunInUnitOfWork([&] {
    Invoice::Invoice invoice(invoiceId);
    invoice.SetPaid(paid);
    // "Not Paid" keeps the date of the last payment.
    if (paid) invoice.SetPaidOn(platform::OleDateTime::Now().GetDate());
    invoice.Save();
  });
  if (saved) Broadcast(RefreshMessages::Invoices());
  return saved;
}

void AcceptPayment(int32_t invoiceId, wxWindow* parent) {
  const bool saved = PaymentAcceptance::Run(
      invoiceId,
      [&](double owed, ChangeSet& changes) {
        PaymentDlgLauncher launcher(owed, invoiceId, 0, 0);
        return launcher.Run(changes, parent);
      },
      [](const Invoice::DbException& error) { ShowDbError(error); });
  if (!saved) return;
  // Finance views are told as well as invoice views, unlike MarkPaid, which refreshes only
  // invoices.
  Broadcast(RefreshMessages::Invoices());
  Broadcast(RefreshMessages::Finance());
}

void HandOver(int32_t invoiceId, const std::wstring& templatePath, bool print) {
  if (invoiceId == 0) return;
  try {
    const Invoice::Invoice invoice(invoiceId);
    // Field map and title are built before the library is asked for, so a database error stops the
    // command before any library load.
    const FieldMap data = BuildFieldMap(invoice);
    const std::wstring title = FormatInvoiceTitle(invoice);
    // A library that cannot be loaded has told the user why; only this command ends.
    GetPreviewManager();
    if (print)
      CallPrintInvoice(title, templatePath, data);
    else
      CallShowInvoicePreview(title, templatePath, data);
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
  }
}

}  // namespace invoice_commands
