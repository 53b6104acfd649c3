// A user who works without pause on a server database while the server is
// killed (as by kill -9) and started again, several times, the kill landing
// inside units of work and inside reads: every action while the server is
// down is refused in words and saves nothing, and once the server is back the
// next action connects again and lands. Nothing is lost or saved twice.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FirebirdServer.h"
#include "ServerDatabaseTest.h"
#include "ServerQuery.h"
#include "TestEnvironment.h"
#include "common/ui/AmountFormat.h"
#include "data/ChangeSet.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/Settings.h"
#include "data/TransactionScope.h"
#include "data/ibase/ibCall.h"
#include "data/objects/Company.h"
#include "data/objects/Item.h"
#include "data/objects/ItemInput.h"
#include "data/objects/ItemOutput.h"
#include "forms/dialogs/PaymentAcceptance.h"
#include "forms/dialogs/PaymentEditor.h"
#include "forms/invoice/InvoiceHeaderFields.h"
#include "forms/invoice/InvoiceLines.h"
#include "forms/invoice/InvoiceSaveSequence.h"
#include "forms/invoice/InvoiceTotals.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"
#include "shell/ui/BaseListRows.h"

namespace {

using corvane::test::FirebirdServer;
using ibase::ibOperation;

const AmountFormat& Format() {
  static const AmountFormat format = AmountFormat::Of(platform::LocaleInfo{});
  return format;
}

// The user's actions, taken in turn.
enum class Action { NewInvoice, ReadInvoice, EditInvoice, Pay };
constexpr Action kActions[] = {Action::NewInvoice, Action::ReadInvoice, Action::EditInvoice, Action::Pay,
                               Action::ReadInvoice};

constexpr double kLinePrice = 2.5;
constexpr double kPayment = 1.0;

// The invoice form as it reads and saves.
struct InvoiceForm {
  InvoiceHeaderFields header;
  ChangeSet lines;
  BaseListRows rows;

  // As the form reads: the invoice, its lines and their rows as one state of
  // the database.
  void Open(int invoiceId, int clientId) {
    ReadScope reads;
    header.LoadInvoice(invoiceId, clientId, false);
    header.FillChoices();
    header.FillMyCompany();
    if (invoiceId != 0) InvoiceLines::AppendStoredRows(header.invoice, false, lines, rows);
    reads.Done();
  }
  void SetQuantities(double quantity) {
    for (size_t index = 0; index < rows.GetRowCount(); ++index) {
      auto* stored = dynamic_cast<Invoice::ItemOutput*>(lines.Find(rows.GetRow(index).GetObjectId()));
      if (!stored) continue;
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

// Where the server is killed: at the nth client call of an operation made
// within an action, in its unit of work or outside it (counted from 1).
struct KillPoint {
  Action action;
  ibOperation operation;
  int nth;
  bool inUnitOfWork;  // the application transaction open at that call
  int downActions;    // actions the user takes while the server is down;
                      // -1: it is back at the action's next client call
  const char* where;
};

class BusyLostServer : public corvane::test::ServerDatabaseTest {
protected:
  void SetUp() override {
    ServerDatabaseTest::SetUp();
    if (HasFatalFailure()) return;
    Seed();
  }
  void TearDown() override {
    ibase::SetObserver(nullptr);
    ServerDatabaseTest::TearDown();
  }

  void Seed() {
    TransactionScope scope;
    Invoice::Company mine;
    mine.SetName(L"Corvane Trading");
    mine.Save();
    SetMyCompanyId(mine.GetId());
    Invoice::Company client;
    client.SetName(L"Mountain Bakery Ltd");
    client.Save();
    m_clientId = client.GetId();
    Invoice::Item item;
    item.SetName(L"Rye flour 25kg");
    item.SetDefInputSourceType(Invoice::kSourceTrading);
    item.Save();
    m_itemId = item.GetId();
    Invoice::ItemInput receipt;
    receipt.SetItemId(m_itemId);
    receipt.SetQuantity(100000);
    receipt.Save();
    SetNextInvoiceNum(1);
    scope.Commit();
  }

  // Takes one action as the forms take it; the refusal's text, "" when it
  // landed. A read that fails is told in a box and the form goes on: the
  // box's text is the refusal then. What landed is noted in the expected
  // state.
  std::wstring Take(Action action) {
    const size_t boxes = m_boxes.Shown().size();
    std::wstring refused = TakeWithoutBoxes(action);
    if (refused.empty() && m_boxes.Shown().size() > boxes) refused = m_boxes.Shown()[boxes].text;
    return refused;
  }
  std::wstring TakeWithoutBoxes(Action action) {
    try {
      switch (action) {
        case Action::NewInvoice: {
          InvoiceForm form;
          form.Open(0, m_clientId);
          Invoice::ItemOutput line;
          line.SetItemId(m_itemId);
          line.SetQuantity(1);
          line.SetBasePrice(kLinePrice);
          form.lines.Update(line);
          form.Save();
          m_last = form.header.invoice.GetId();
          m_quantities[m_last] = 1;
          break;
        }
        case Action::ReadInvoice: {
          InvoiceForm form;
          form.Open(m_last, 0);
          if (m_last != 0 && form.rows.GetRowCount() != 1) return L"the invoice read has no line";
          break;
        }
        case Action::EditInvoice: {
          if (m_last == 0) break;
          InvoiceForm form;
          form.Open(m_last, 0);
          const double quantity = m_quantities[m_last] + 1;
          form.SetQuantities(quantity);
          form.Save();
          m_quantities[m_last] = quantity;
          break;
        }
        case Action::Pay: {
          if (m_last == 0) break;
          std::wstring refusal;
          const bool paid = PaymentAcceptance::Run(
              m_last,
              [&](double, ChangeSet& changes) {
                if (!refusal.empty()) return false;  // the user does not try again at once
                PaymentEditor dialog(&changes, 0, kPayment, m_last, 0, 0);
                dialog.Load();
                dialog.Save();
                return true;
              },
              [&](const Invoice::DbException& error) { refusal = error.GetText(); });
          if (!paid) return refusal.empty() ? L"the payment was not stored" : refusal;
          ++m_payments;
          break;
        }
      }
    } catch (const Invoice::DbException& error) {
      return error.GetText();
    }
    return L"";
  }

  // What is stored, read through a connection of its own after the run.
  void ExpectStoredAsLanded() {
    ibase::SetObserver(nullptr);
    DisconnectDatabase();
    double quantities = 0;
    for (const auto& [invoice, quantity] : m_quantities) {
      quantities += quantity;
      EXPECT_EQ(Query(L"SELECT CAST(SUM(QUANTITY) AS INTEGER) FROM ITEM_OUTPUT WHERE INVOICE_OBJECT_ID = " +
                      std::to_wstring(invoice)),
                std::to_wstring(static_cast<int>(quantity)))
          << "invoice " << invoice;
    }
    EXPECT_EQ(Query(L"SELECT COUNT(*) FROM INVOICES"), std::to_wstring(m_quantities.size()));
    EXPECT_EQ(Query(L"SELECT COUNT(DISTINCT INVOICE_NUM) FROM INVOICES"),
              std::to_wstring(m_quantities.size()));
    EXPECT_EQ(Query(L"SELECT CAST(SUM(QUANTITY) AS INTEGER) FROM ITEM_OUTPUT"),
              std::to_wstring(static_cast<int>(quantities)));
    EXPECT_EQ(Query(L"SELECT COUNT(*) FROM PAYMENTS"), std::to_wstring(m_payments));
  }
  std::wstring Query(const std::wstring& sql) { return corvane::test::QueryServer(m_path, sql); }

  platform::MessageBoxRecorder m_boxes;
  int m_clientId = 0;
  int m_itemId = 0;
  int m_last = 0;  // the invoice saved last
  std::map<int, double> m_quantities;
  int m_payments = 0;
};

// The kills: inside each kind of action, in its unit of work (a statement, a
// read, the commit) and in reads outside any unit; the user going on for a
// while, or not at all, before the server is back.
const KillPoint kKills[] = {
    {Action::NewInvoice, ibOperation::ExecuteImmediate, 2, true, 3, "a new invoice's statement"},
    {Action::ReadInvoice, ibOperation::Fetch, 3, true, 1, "a read of the invoice form"},
    {Action::EditInvoice, ibOperation::Commit, 2, true, 0, "an edit's commit"},
    {Action::Pay, ibOperation::Fetch, 1, false, 4, "the payment's first read"},
    {Action::Pay, ibOperation::ExecuteImmediate, 1, true, 2, "the payment's unit of work"},
    {Action::NewInvoice, ibOperation::Fetch, 4, true, 5, "a read of a new invoice's form"},
    {Action::Pay, ibOperation::Prepare, 2, false, 1, "the payment's reads"},
    {Action::EditInvoice, ibOperation::Prepare, 2, true, 1, "the edit's reads"},
    {Action::ReadInvoice, ibOperation::Execute, 2, true, 3, "a read's execute"},
    {Action::NewInvoice, ibOperation::ExecuteImmediate, 3, true, -1, "a new invoice, back at once"},
    {Action::Pay, ibOperation::Fetch, 1, false, -1, "the payment's first read, back at once"},
};

TEST_F(BusyLostServer, EveryActionAfterTheServerIsBackConnectsAgain) {
  // The kill in waiting, and the calls of the action under way.
  const KillPoint* pending = nullptr;
  bool killed = false;
  int calls = 0;
  ibase::SetObserver([&](const ibase::ibCall& call) {
    if (pending && killed && pending->downActions < 0) {
      m_server->Start();
      return;
    }
    if (!pending || killed || call.operation != pending->operation) return;
    if (IsDbTransactionOpen() != pending->inUnitOfWork || ++calls != pending->nth) return;
    m_server->Kill();
    killed = true;
  });

  size_t next = 0;
  auto takeNext = [&] { return Take(kActions[next++ % std::size(kActions)]); };
  for (size_t i = 0; i < std::size(kActions); ++i) ASSERT_EQ(takeNext(), L"");
  for (const KillPoint& kill : kKills) {
    SCOPED_TRACE(kill.where);
    // Busy until the action where the kill lands.
    while (kActions[next % std::size(kActions)] != kill.action) ASSERT_EQ(takeNext(), L"");
    pending = &kill;
    killed = false;
    calls = 0;
    const std::wstring met = takeNext();
    pending = nullptr;
    ASSERT_TRUE(killed) << "the kill point was not reached";
    EXPECT_EQ(met, kConnectionLostText);
    for (int i = 0; i < kill.downActions; ++i) EXPECT_EQ(takeNext(), kConnectionLostText);
    m_server->Start();  // does nothing when it is back already
    // Back: the next action, and every one after it, lands.
    for (size_t i = 0; i < std::size(kActions); ++i) ASSERT_EQ(takeNext(), L"") << "action " << i << " after";
  }
  ExpectStoredAsLanded();
}

}  // namespace
