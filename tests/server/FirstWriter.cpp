// One user of a shared server database who writes something for the first
// time while other users may do the same, as a program of its own.
//
//   corvane_first_writer seed PATH             an item and an outcome price
//                                              list; prints "ITEM <id> GROUP <id>"
//   corvane_first_writer price PATH FORM ITEM GROUP PRICE GATE
//                                              sets the item's price in the
//                                              list on the item's prices page
//                                              (FORM "item") or in the price
//                                              list form (FORM "list"); begins
//                                              the save, prints "READY", waits
//                                              for the file GATE, then writes
//                                              and commits
//   corvane_first_writer settings PATH GATE    begins a unit of work, prints
//                                              "READY", waits for GATE, then
//                                              reads the settings a new
//                                              outgoing invoice reads inside it
//                                              and commits
//   corvane_first_writer open-invoice PATH GATE
//                                              prints "READY", waits for GATE,
//                                              then opens a new outgoing
//                                              invoice as the invoice form does;
//                                              prints "OPENED <number>"
//   corvane_first_writer client PATH           a client; prints "CLIENT <id>"
//   corvane_first_writer address PATH CLIENT CAPTION COUNTRY CITY GATE
//                                              a new address of the client in
//                                              the address dialog: its OK
//                                              writes the country and the
//                                              city, held at "READY" until
//                                              GATE, and prints "REFERENCES"
//                                              (or "REFUSED <message>", and
//                                              the dialog closes as it does);
//                                              then the client's save, held at
//                                              "READY" until GATE.2
//   corvane_first_writer account PATH CLIENT NAME GATE
//                                              a new account of the client in
//                                              the account dialog, and the
//                                              client's save
//
// A save prints "SAVED", or "REFUSED <message>" and then saves once more
// from a fresh unit of work, as the message asks: a client's address or
// account refused for its caption or name is given that with " 2" behind it
// first, in the dialog opened again on the client's unsaved edits. Every
// message box the program would show is printed as "MESSAGE <text>". The
// exit code is 0 when the work was done.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "UserProgram.h"
#include "data/ChangeSet.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/Settings.h"
#include "data/TransactionScope.h"
#include "data/objects/Account.h"
#include "data/objects/Company.h"
#include "data/objects/Item.h"
#include "data/objects/PriceGroup.h"
#include "forms/company/AccountDlg.h"
#include "forms/company/AddressEditor.h"
#include "forms/company/ContactEditing.h"
#include "forms/company/ContactList.h"
#include "forms/dialogs/PriceListDetails.h"
#include "forms/invoice/InvoiceHeaderFields.h"
#include "forms/items/EditPriceLogic.h"
#include "forms/items/PendingPrices.h"
#include "platform/MessageBox.h"
#include "platform/OleDateTime.h"
#include "platform/TextCodec.h"

namespace {

using corvane::test::OneLine;

bool WaitForGate(const char* gate) {
  return corvane::test::SayAndWaitForGate("READY", gate);
}

// Runs write in a unit of work begun before the gate opens; after a refusal
// once more in a fresh one, once the user has answered the message.
int SaveAtGate(const char* gate, const std::function<void()>& write, const std::function<void()>& answer = {}) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      TransactionScope scope;
      if (attempt == 0 && !WaitForGate(gate)) return 1;
      write();
      scope.Commit();
      std::cout << "SAVED" << std::endl;
      return 0;
    } catch (const Invoice::DbException& refused) {
      std::cout << "REFUSED " << OneLine(refused.GetText()) << std::endl;
      if (answer && attempt == 0) answer();
    }
  }
  return 1;
}

int Seed() {
  TransactionScope scope;
  Invoice::Item item;
  item.SetName(L"Rye flour 25kg");
  item.Save();
  Invoice::PriceGroup group;
  group.SetName(L"Retail");
  group.SetDirection(2);
  group.SetForSelling(true);
  group.SetForBuying(true);
  group.Save();
  scope.Commit();
  std::cout << "ITEM " << item.GetId() << " GROUP " << group.GetId() << std::endl;
  return 0;
}

// The change-price dialog's "equal to" on the rows.
void SetPrices(ChangeSet& changes, std::vector<Invoice::PriceList>& rows, double price) {
  EditPriceLogic logic(&changes, price, &rows);
  logic.SetMode(EditPriceLogic::kEqual);
  logic.Apply();
}

// The item's prices page: the item's row in the list, edited, and the
// page's change set applied by the item form's save.
int PriceOnItemPage(int itemId, int groupId, double price, const char* gate) {
  ChangeSet changes;
  PendingPrices prices(changes);
  prices.BeginFill(true);
  const PriceRow row = prices.Show(Invoice::PriceGroup(groupId).GetItemPrice(itemId), itemId, groupId);
  std::vector<Invoice::PriceList> rows = prices.RowsToEdit({row});
  SetPrices(changes, rows, price);
  return SaveAtGate(gate, [&] { changes.Apply(); });
}

// The price list form: the item's row among all items, edited, and the list
// saved with its prices.
int PriceInListForm(int itemId, int groupId, double price, const char* gate) {
  ChangeSet changes;
  PriceListDetails details(changes);
  details.Fill(groupId, false);
  long index = -1;
  for (size_t i = 0; i < details.GetRows().size(); ++i)
    if (details.GetRows()[i].GetProperty(L"item_object_id").AsInt() == itemId) index = static_cast<long>(i);
  if (index < 0) return 1;
  std::vector<Invoice::PriceList> rows = details.RowsToEdit({index});
  SetPrices(changes, rows, price);
  Invoice::PriceGroup group(groupId);
  return SaveAtGate(gate, [&] { details.Save(group, group.GetName(), group.GetDirection()); });
}

int ReadSettings(const char* gate) {
  return SaveAtGate(gate, [] {
    ReadSettingInt(kNextInvoiceNumKey, 1);
    ReadSettingInt(kMyCompanyIdKey, 0);
    ReadSettingInt(kOutputDefaultPriceGroupKey, 0);
  });
}

int OpenInvoice(const char* gate) {
  if (!WaitForGate(gate)) return 1;
  InvoiceHeaderFields header;
  header.LoadInvoice(0, 0, false);
  header.FillChoices();
  header.FillMyCompany();
  std::cout << "OPENED " << platform::ToUtf8(header.numberText) << std::endl;
  return 0;
}

int Client() {
  TransactionScope scope;
  Invoice::Company client;
  client.SetName(L"Mountain Bakery Ltd");
  client.Save();
  scope.Commit();
  std::cout << "CLIENT " << client.GetId() << std::endl;
  return 0;
}

// The address dialog's OK on the client's contacts: refused while the
// client already has an address of the caption; prints what it says.
bool AddressDialogOk(ChangeSet& contacts, int32_t& addressId, int clientId, const std::wstring& caption) {
  AddressEditor editor(&contacts, addressId, clientId);
  editor.Load();
  editor.caption = caption;
  if (editor.IsCaptionTaken()) {
    std::cout << "MESSAGE " << OneLine(AddressEditor::CaptionTakenMessage(caption)) << std::endl;
    return false;
  }
  addressId = editor.Record();
  return true;
}

int Address(int clientId, const std::wstring& caption, const std::wstring& country, const std::wstring& city,
            const std::string& gate) {
  ChangeSet contacts;
  int32_t addressId = 0;
  AddressEditor editor(&contacts, addressId, clientId);
  editor.caption = caption;
  editor.fields.line1 = L"Mill Lane 4";
  editor.fields.city = city;
  editor.fields.country = country;
  editor.Compose();
  if (editor.IsCaptionTaken()) return 1;
  addressId = editor.Record();
  corvane::test::PauseInNextUnit(gate, "READY");
  try {
    editor.SaveReferences();
    std::cout << "REFERENCES" << std::endl;
  } catch (const Invoice::DbException& refused) {
    std::cout << "REFUSED " << OneLine(refused.GetText()) << std::endl;
  }
  // The client form's save of its contacts page.
  return SaveAtGate(
      (gate + ".2").c_str(),
      [&] {
        ContactList::AssignCompany(contacts, clientId);
        contacts.Apply();
      },
      [&] { AddressDialogOk(contacts, addressId, clientId, caption + L" 2"); });
}

// The account dialog's OK on the client's finance page, as the dialog
// decides it.
void AccountDialogOk(ChangeSet& accounts, int32_t& accountId, int clientId, const std::wstring& name) {
  if (IsNameTakenInCompany<Invoice::Account>(&accounts, accountId, clientId, name,
                                             &DataAccess::LoadAccountsOfCompany)) {
    std::cout << "MESSAGE " << OneLine(AccountDlg::AccountNameTakenMessage(name, clientId)) << std::endl;
    return;
  }
  Invoice::Account account = LoadEditedRecord<Invoice::Account>(&accounts, accountId);
  account.SetCompanyId(clientId);
  account.SetName(name);
  if (accountId == 0) account.SetOpeningDate(platform::OleDateTime::Now().GetDate());
  accountId = RecordEdit(&accounts, account);
}

int Account(int clientId, const std::wstring& name, const char* gate) {
  ChangeSet accounts;
  int32_t accountId = 0;
  AccountDialogOk(accounts, accountId, clientId, name);
  return SaveAtGate(
      gate, [&] { accounts.Apply(); }, [&] { AccountDialogOk(accounts, accountId, clientId, name + L" 2"); });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  const bool known = ((command == "seed" || command == "client") && argc == 3) ||
                     (command == "price" && argc == 8) ||
                     ((command == "settings" || command == "open-invoice") && argc == 4) ||
                     (command == "address" && argc == 8) || (command == "account" && argc == 6);
  if (!known) {
    std::cerr << "usage: corvane_first_writer seed PATH | price PATH item|list ITEM GROUP PRICE GATE"
                 " | settings PATH GATE | open-invoice PATH GATE | client PATH"
                 " | address PATH CLIENT CAPTION COUNTRY CITY GATE | account PATH CLIENT NAME GATE\n";
    return 2;
  }
  platform::MessageBoxRecorder messages;
  int result = 1;
  try {
    ConnectDatabaseFile(argv[2]);
    if (command == "seed") {
      result = Seed();
    } else if (command == "price") {
      const int itemId = std::atoi(argv[4]);
      const int groupId = std::atoi(argv[5]);
      const double price = std::atof(argv[6]);
      result = std::string(argv[3]) == "list" ? PriceInListForm(itemId, groupId, price, argv[7])
                                              : PriceOnItemPage(itemId, groupId, price, argv[7]);
    } else if (command == "client") {
      result = Client();
    } else if (command == "address") {
      result = Address(std::atoi(argv[3]), platform::FromUtf8(argv[4]), platform::FromUtf8(argv[5]),
                       platform::FromUtf8(argv[6]), argv[7]);
    } else if (command == "account") {
      result = Account(std::atoi(argv[3]), platform::FromUtf8(argv[4]), argv[5]);
    } else if (command == "settings") {
      result = ReadSettings(argv[3]);
    } else {
      result = OpenInvoice(argv[3]);
    }
    DisconnectDatabase();
  } catch (const Invoice::DbException& failure) {
    std::cout << "FAILED " << OneLine(failure.GetText()) << std::endl;
    result = 1;
  }
  for (const platform::ShownMessage& shown : messages.Shown())
    std::cout << "MESSAGE " << OneLine(shown.text) << std::endl;
  return result;
}
