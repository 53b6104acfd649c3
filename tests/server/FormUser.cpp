// One user of a shared server database with a form open, as a program of
// its own: reads an invoice or a client as its form does, waits until told
// to save, and saves the way the form does. A save refused because another
// user saved the same object first is followed, as the form offers, by
// reading what is stored now and making the same change again.
//
//   corvane_form_user seed PATH
//       my company, a client, two items with 1000 on stock each, and an
//       outgoing invoice to the client with one line of 2 x 30.00 of each;
//       prints "CLIENT <id> INVOICE <id> ITEMS <id> <id>"
//   corvane_form_user edit-invoice PATH INVOICE ITEM QUANTITY DISCOUNT GATE [UNIT-GATE]
//       the invoice form: sets the quantity of the item's line and the
//       invoice discount percent ("-" leaves it as read)
//   corvane_form_user edit-client PATH CLIENT NAME|DISCOUNT VALUE GATE
//       the client form's details: a new name, or a new default discount
//   corvane_form_user accept-payment PATH INVOICE
//       Accept Payment of what the invoice still owes, at once
//   corvane_form_user pay PATH INVOICE AMOUNT GATE [UNIT-GATE]
//       Accept Payment with the dialog open: prints "READ <owed>" (what the
//       dialog offers), waits for GATE and confirms AMOUNT ("owed": what is
//       offered); a refusal opens the dialog again, which prints
//       "OFFERED <owed>" and is confirmed with what it offers
//   corvane_form_user delete-invoice PATH INVOICE GATE [UNIT-GATE]
//       the invoices list's Delete: prints "READ", waits for GATE, deletes
//       and prints "DELETED"; after a refusal the list is read anew and the
//       invoice deleted again
//
// The editing commands print "READ" once they have read, wait for the file
// GATE to exist, save and print "SAVED", or "REFUSED <message>" and then, read
// anew (or, refused for a change at the same moment, as the message asks,
// saved again), "SAVED" or "FAILED <message>". With UNIT-GATE a command
// prints "BEGUN" once the unit of work of its first save has begun, and waits
// for UNIT-GATE before it writes anything. The exit code is 0 when the edit
// was stored in the end.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

#include "UserProgram.h"
#include "common/ui/AmountFormat.h"
#include "data/ChangeSet.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/Settings.h"
#include "data/TransactionScope.h"
#include "data/objects/Company.h"
#include "data/objects/Invoice.h"
#include "data/objects/Item.h"
#include "data/objects/ItemInput.h"
#include "data/objects/ItemOutput.h"
#include "data/objects/Payment.h"
#include "data/objects/StaleRow.h"
#include "forms/company/CompanyDetails.h"
#include "forms/dialogs/PaymentAcceptance.h"
#include "forms/dialogs/PaymentEditor.h"
#include "forms/invoice/InvoiceHeaderFields.h"
#include "forms/invoice/InvoiceLines.h"
#include "forms/invoice/InvoiceSaveSequence.h"
#include "forms/invoice/InvoiceTotals.h"
#include "platform/OleDateTime.h"
#include "platform/TextCodec.h"
#include "shell/ui/BaseListRows.h"

namespace {

using corvane::test::OneLine;

const AmountFormat& Format() {
  static const AmountFormat format = AmountFormat::Of(platform::LocaleInfo{});
  return format;
}

// An open invoice form: the header and the lines as read, edited in place.
struct InvoiceForm {
  InvoiceHeaderFields header;
  ChangeSet lines;
  BaseListRows rows;

  void Open(int invoiceId) {
    header.LoadInvoice(invoiceId, 0, false);
    header.FillChoices();
    header.FillMyCompany();
    InvoiceLines::AppendStoredRows(header.invoice, false, lines, rows);
  }
  void SetLineQuantity(int itemId, double quantity) {
    for (size_t index = 0; index < rows.GetRowCount(); ++index) {
      auto* stored = dynamic_cast<Invoice::ItemOutput*>(lines.Find(rows.GetRow(index).GetObjectId()));
      if (!stored || stored->GetItemId() != itemId) continue;
      Invoice::ItemOutput line = *stored;
      line.SetQuantity(quantity);
      lines.Update(line);
    }
  }
  void Save() {
    BaseListRows shown;
    InvoiceLines::AppendChangeSetRows(lines, false, shown);
    InvoiceSaveSequence::Save(header, InvoiceTotals::Compute(shown, header.discountPercent, Format()), lines);
  }
};

int Seed() {
  int clientId = 0;
  int itemIds[2] = {0, 0};
  {
    TransactionScope scope;
    Invoice::Company mine;
    mine.SetName(L"Corvane Trading");
    mine.Save();
    SetMyCompanyId(mine.GetId());
    Invoice::Company client;
    client.SetName(L"Mountain Bakery Ltd");
    client.Save();
    clientId = client.GetId();
    const wchar_t* names[2] = {L"Rye flour 25kg", L"Sunflower seeds"};
    for (int i = 0; i < 2; ++i) {
      Invoice::Item item;
      item.SetName(names[i]);
      item.SetDefInputSourceType(Invoice::kSourceTrading);
      item.Save();
      itemIds[i] = item.GetId();
      Invoice::ItemInput receipt;
      receipt.SetItemId(itemIds[i]);
      receipt.SetQuantity(1000);
      receipt.Save();
    }
    SetNextInvoiceNum(1);
    scope.Commit();
  }
  InvoiceForm form;
  form.header.LoadInvoice(0, clientId, false);
  form.header.FillChoices();
  form.header.FillMyCompany();
  for (int itemId : itemIds) {
    Invoice::ItemOutput line;
    line.SetItemId(itemId);
    line.SetQuantity(2);
    line.SetBasePrice(30.0);
    form.lines.Update(line);
  }
  form.Save();
  std::cout << "CLIENT " << clientId << " INVOICE " << form.header.invoice.GetId() << " ITEMS " << itemIds[0]
            << " " << itemIds[1] << std::endl;
  return 0;
}

// Opens and edits (open), then saves (save) once the gate is there; after a
// stale refusal, opens and edits again and saves once more; after a refusal
// for a change at the same moment, saves the same edits once more.
template <class Form>
int EditAndSave(const char* gate, const char* unitGate, const std::function<void(Form&)>& open,
                const std::function<void(Form&)>& save) {
  Form form;
  open(form);
  if (!corvane::test::SayAndWaitForGate("READ", gate)) return 1;
  if (unitGate) corvane::test::PauseInNextUnit(unitGate);
  bool stale = false;
  try {
    save(form);
    std::cout << "SAVED" << std::endl;
    return 0;
  } catch (const Invoice::StaleRowException& refused) {
    std::cout << "REFUSED " << OneLine(refused.GetText()) << std::endl;
    stale = true;
  } catch (const Invoice::DbException& refused) {
    if (refused.GetText() != kConcurrentChangeText) throw;
    std::cout << "REFUSED " << OneLine(refused.GetText()) << std::endl;
  }
  try {
    Form again;
    if (stale) open(again);
    save(stale ? again : form);
    std::cout << "SAVED" << std::endl;
    return 0;
  } catch (const Invoice::DbException& failed) {
    std::cout << "FAILED " << OneLine(failed.GetText()) << std::endl;
    return 1;
  }
}

int EditInvoice(int invoiceId, int itemId, double quantity, const std::string& discount, const char* gate,
                const char* unitGate) {
  return EditAndSave<InvoiceForm>(
      gate, unitGate,
      [&](InvoiceForm& form) {
        form.Open(invoiceId);
        form.SetLineQuantity(itemId, quantity);
        if (discount != "-") form.header.discountPercent = std::atof(discount.c_str());
      },
      [](InvoiceForm& form) { form.Save(); });
}

int EditClient(int clientId, const std::string& field, const std::string& value, const char* gate) {
  return EditAndSave<Invoice::Company>(
      gate, nullptr,
      [&](Invoice::Company& company) {
        company = Invoice::Company(clientId);
        CompanyDetailsInput input;
        input.name = company.GetName();
        input.priceListId = company.GetPriceGroupId();
        input.discountText = FormatAmount(Format(), company.GetDefaultDiscount());
        if (field == "NAME")
          input.name = platform::FromUtf8(value);
        else
          input.discountText = platform::FromUtf8(value);
        CompanyDetails::Apply(input, Format(), company);
      },
      [](Invoice::Company& company) {
        TransactionScope scope;
        company.Save();
        scope.Commit();
      });
}

std::string Cents(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", amount);
  return text;
}

// Accept Payment as the invoices list runs it. Without a gate the dialog is
// confirmed at once with what it offers; with one, it prints what it offers
// and waits, and its first confirmation pays `amount` ("owed": the offer).
int AcceptPayment(int invoiceId, const std::string& amount = "owed", const char* gate = nullptr,
                  const char* unitGate = nullptr) {
  int dialogs = 0;
  const bool saved = PaymentAcceptance::Run(
      invoiceId,
      [&](double owed, ChangeSet& changes) {
        const bool first = ++dialogs == 1;
        double paid = owed;
        if (gate && first) {
          if (!corvane::test::SayAndWaitForGate(("READ " + Cents(owed)).c_str(), gate)) return false;
          if (amount != "owed") paid = std::atof(amount.c_str());
          if (unitGate) corvane::test::PauseInNextUnit(unitGate);
        } else if (!first) {
          std::cout << "OFFERED " << Cents(owed) << std::endl;
        }
        // The dialog with the invoice as reference: its client pays its issuer.
        PaymentEditor dialog(&changes, 0, paid, invoiceId, 0, 0);
        dialog.Load();
        dialog.Save();
        return true;
      },
      [](const Invoice::DbException& refused) { std::cout << "REFUSED " << OneLine(refused.GetText()) << std::endl; });
  if (saved) std::cout << "SAVED" << std::endl;
  return saved ? 0 : 1;
}

// The invoices list's Delete of one invoice; refused, the list is filled
// anew and the invoice deleted again from there.
int DeleteInvoice(int invoiceId, const char* gate, const char* unitGate) {
  if (!corvane::test::SayAndWaitForGate("READ", gate)) return 1;
  if (unitGate) corvane::test::PauseInNextUnit(unitGate);
  for (int attempt = 1;; ++attempt) {
    try {
      TransactionScope scope;
      Invoice::Invoice(invoiceId).Delete();
      scope.Commit();
      std::cout << "DELETED" << std::endl;
      return 0;
    } catch (const Invoice::DbException& refused) {
      std::cout << (attempt == 1 ? "REFUSED " : "FAILED ") << OneLine(refused.GetText()) << std::endl;
      if (attempt > 1) return 1;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  const bool valid = (command == "seed" && argc == 3) ||
                     (command == "edit-invoice" && (argc == 8 || argc == 9)) ||
                     (command == "edit-client" && argc == 7) || (command == "accept-payment" && argc == 4) ||
                     (command == "pay" && (argc == 6 || argc == 7)) ||
                     (command == "delete-invoice" && (argc == 5 || argc == 6));
  if (!valid) {
    std::cerr << "usage: corvane_form_user seed PATH"
                 " | edit-invoice PATH INVOICE ITEM QUANTITY DISCOUNT GATE [UNIT-GATE]"
                 " | edit-client PATH CLIENT NAME|DISCOUNT VALUE GATE | accept-payment PATH INVOICE"
                 " | pay PATH INVOICE AMOUNT GATE [UNIT-GATE] | delete-invoice PATH INVOICE GATE [UNIT-GATE]\n";
    return 2;
  }
  try {
    ConnectDatabaseFile(argv[2]);
    int result = 0;
    if (command == "seed")
      result = Seed();
    else if (command == "edit-invoice")
      result = EditInvoice(std::atoi(argv[3]), std::atoi(argv[4]), std::atof(argv[5]), argv[6], argv[7],
                           argc == 9 ? argv[8] : nullptr);
    else if (command == "edit-client")
      result = EditClient(std::atoi(argv[3]), argv[4], argv[5], argv[6]);
    else if (command == "pay")
      result = AcceptPayment(std::atoi(argv[3]), argv[4], argv[5], argc == 7 ? argv[6] : nullptr);
    else if (command == "delete-invoice")
      result = DeleteInvoice(std::atoi(argv[3]), argv[4], argc == 6 ? argv[5] : nullptr);
    else
      result = AcceptPayment(std::atoi(argv[3]));
    DisconnectDatabase();
    return result;
  } catch (const Invoice::DbException& failure) {
    std::cout << "FAILED " << OneLine(failure.GetText()) << std::endl;
    return 1;
  }
}
