// Users with forms open on the same object of one server database, each a
// program of its own (corvane_form_user): a form saved after another user
// saved the same object is refused, stores nothing, and once it has read
// what is stored the change made again is stored on top of the other one.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FirebirdServer.h"
#include "ServerQuery.h"
#include "TestEnvironment.h"
#include "data/Connection.h"
#include "data/objects/Invoice.h"
#include "platform/TextCodec.h"

namespace {

using corvane::test::FirebirdServer;

class StaleForm : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", (m_dir / "config").c_str(), 1);
    m_server = std::make_unique<FirebirdServer>(m_dir / "server");
    m_path = m_server->DatabasePath("office.fdb");
    std::string output;
    ASSERT_EQ(m_server->Run({CORVANE_NEWDB, m_path}, &output), 0) << output;
    ASSERT_EQ(m_server->Run({CORVANE_FORM_USER, "seed", m_path}, &output), 0) << output;
    std::istringstream seeded(output);
    std::string word;
    seeded >> word >> m_client >> word >> m_invoice >> word >> m_flour >> m_seeds;
    ASSERT_GT(m_invoice, 0) << output;
  }
  void TearDown() override {
    m_server.reset();
    unsetenv("ISC_USER");
    unsetenv("ISC_PASSWORD");
  }

  // A user's form program, started; it has read its object when this returns.
  // Held in its unit of work, it stops again once that has begun, before it
  // writes anything (Begin), until it is let go on (Save).
  struct User {
    pid_t pid = -1;
    std::filesystem::path output;
    std::filesystem::path gate;
    std::filesystem::path unitGate;
  };
  enum class Hold { No, InUnit };
  User Open(const std::string& name, std::vector<std::string> arguments, Hold hold = Hold::No) {
    User user{-1, m_dir / (name + ".out"), m_dir / (name + ".gate"), {}};
    arguments.push_back(user.gate.string());
    if (hold == Hold::InUnit) {
      user.unitGate = m_dir / (name + ".unit");
      arguments.push_back(user.unitGate.string());
    }
    user.pid = m_server->Start(arguments, user.output);
    WaitForOutput(user, "READ");
    return user;
  }
  void WaitForOutput(const User& user, const std::string& line) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (FirebirdServer::ReadFile(user.output).find(line) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Lets a user held in its unit of work save up to the point where the unit
  // has begun (it sees the database as it is now), and holds it there.
  void Begin(const User& user) {
    std::ofstream(user.gate) << "";
    WaitForOutput(user, "BEGUN");
  }
  // Lets the user save; what the program printed, and its exit code.
  std::string Save(const User& user, int* code = nullptr) {
    std::ofstream(user.unitGate.empty() ? user.gate : user.unitGate) << "";
    const int exit = FirebirdServer::Wait(user.pid);
    if (code) *code = exit;
    return FirebirdServer::ReadFile(user.output);
  }
  // Accept Payment with the dialog open; "owed" confirms what it offers.
  std::vector<std::string> Pay(const std::string& amount) {
    return {CORVANE_FORM_USER, "pay", m_path, std::to_string(m_invoice), amount};
  }
  std::vector<std::string> DeleteInvoice() {
    return {CORVANE_FORM_USER, "delete-invoice", m_path, std::to_string(m_invoice)};
  }
  std::wstring Payments(const std::wstring& column) {
    return Query(L"SELECT " + column + L" FROM PAYMENTS WHERE REFERENCE_OBJECT_ID = " +
                 std::to_wstring(m_invoice));
  }
  // discount "-" leaves the invoice discount as the form read it.
  std::vector<std::string> EditInvoice(int itemId, double quantity, const std::string& discount) {
    return {CORVANE_FORM_USER,      "edit-invoice",           m_path,  std::to_string(m_invoice),
            std::to_string(itemId), std::to_string(quantity), discount};
  }
  std::vector<std::string> EditClient(const std::string& field, const std::string& value) {
    return {CORVANE_FORM_USER, "edit-client", m_path, std::to_string(m_client), field, value};
  }

  // One value of a query, through a connection of this process.
  std::wstring Query(const std::wstring& sql) { return corvane::test::QueryServer(m_path, sql); }
  double Number(const std::wstring& sql) { return std::stod(platform::ToUtf8(Query(sql))); }
  std::wstring InvoiceColumn(const std::wstring& column) {
    return Query(L"SELECT " + column + L" FROM INVOICES WHERE OBJECT_ID = " + std::to_wstring(m_invoice));
  }
  // What the stored lines come to, less the stored invoice discount.
  double LinesLessDiscount() {
    const double lines =
        Number(L"SELECT SUM(QUANTITY * BASE_PRICE) FROM ITEM_OUTPUT WHERE INVOICE_OBJECT_ID = " +
               std::to_wstring(m_invoice));
    return lines - lines * Number(L"SELECT DISCOUNT_PERCENT FROM INVOICES") / 100.0;
  }

  const std::string m_refusedThenSaved =
      "READ\nREFUSED " + platform::ToUtf8(kConcurrentChangeText) + "\nSAVED\n";
  const std::string m_refused = "REFUSED " + platform::ToUtf8(kConcurrentChangeText) + "\n";
  corvane::test::TempDir m_dir;
  std::unique_ptr<FirebirdServer> m_server;
  std::string m_path;
  int m_client = 0;
  int m_invoice = 0;
  int m_flour = 0;
  int m_seeds = 0;
};

// A and B open one invoice of two lines (2 x 30.00 each, 120.00). A sets the
// flour line to 3 and a 10 % discount and saves; B then saves the seeds line
// set to 1. B is refused; read anew, B's change goes on top of A's: the
// stored total is what the stored lines come to, and A's discount is kept.
TEST_F(StaleForm, TwoUsersSavingOneInvoiceKeepTheTotalAndTheDiscount) {
  const User a = Open("a", EditInvoice(m_flour, 3, "10"));
  const User b = Open("b", EditInvoice(m_seeds, 1, "-"));
  int code = -1;
  EXPECT_EQ(Save(a, &code), "READ\nSAVED\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Number(L"SELECT TOTAL_AMOUNT FROM INVOICES"), 135.0);

  EXPECT_EQ(Save(b, &code), m_refusedThenSaved);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Number(L"SELECT TOTAL_AMOUNT FROM INVOICES"), 108.0);
  EXPECT_EQ(Number(L"SELECT TOTAL_AMOUNT FROM INVOICES"), LinesLessDiscount());
  EXPECT_EQ(Number(L"SELECT DISCOUNT_PERCENT FROM INVOICES"), 10.0);
  EXPECT_EQ(Number(L"SELECT SUM(QUANTITY) FROM ITEM_OUTPUT"), 4.0);
  EXPECT_EQ(Number(L"SELECT QUANTITY_ON_STOCK FROM ITEMS WHERE OBJECT_ID = " + std::to_wstring(m_flour)),
            997.0);
  EXPECT_EQ(Number(L"SELECT QUANTITY_ON_STOCK FROM ITEMS WHERE OBJECT_ID = " + std::to_wstring(m_seeds)),
            999.0);
  EXPECT_EQ(Query(L"SELECT COUNT(*) FROM ITEM_OUTPUT"), L"2");
}

// An invoice form is open while another user's Accept Payment pays the
// invoice in full. The form's save would store it unpaid: it is refused, and
// read anew the form saves it paid, with the payment's date.
TEST_F(StaleForm, AnInvoiceFormDoesNotUndoAPaymentSavedMeanwhile) {
  const User form = Open("form", EditInvoice(m_flour, 2, "-"));
  std::string output;
  ASSERT_EQ(m_server->Run({CORVANE_FORM_USER, "accept-payment", m_path, std::to_string(m_invoice)}, &output),
            0)
      << output;
  EXPECT_EQ(InvoiceColumn(L"PAID"), L"1");
  const std::wstring paidOn = InvoiceColumn(L"PAID_ON");
  ASSERT_FALSE(paidOn.empty());

  EXPECT_EQ(Save(form), m_refusedThenSaved);
  EXPECT_EQ(InvoiceColumn(L"PAID"), L"1");
  EXPECT_EQ(InvoiceColumn(L"PAID_ON"), paidOn);
}

// Two client forms: a rename saved in the first is not undone by a
// discount saved in the second.
TEST_F(StaleForm, TwoClientFormsKeepBothChanges) {
  const User rename = Open("rename", EditClient("NAME", "Valley Bakery Ltd"));
  const User discount = Open("discount", EditClient("DISCOUNT", "4.5"));
  EXPECT_EQ(Save(rename), "READ\nSAVED\n");
  EXPECT_EQ(Save(discount), m_refusedThenSaved);
  const std::wstring where = L" FROM COMPANIES WHERE OBJECT_ID = " + std::to_wstring(m_client);
  EXPECT_EQ(Query(L"SELECT NAME" + where), L"Valley Bakery Ltd");
  EXPECT_EQ(Number(L"SELECT DEFAULT_DISCOUNT" + where), 4.5);
}

// Two users take Accept Payment on the invoice of 120.00 and pay 70.00 each
// at the same moment: both units of work have begun before either writes.
// The first lands; the second is refused in words and stores nothing, and
// its dialog, opened again, offers the 50.00 still owed. Paid that, the
// invoice is paid, by payments that come to its total.
TEST_F(StaleForm, TwoPaymentsOfOneInvoiceAtTheSameMomentDoNotBothLand) {
  const User a = Open("a", Pay("70"), Hold::InUnit);
  const User b = Open("b", Pay("70"), Hold::InUnit);
  Begin(a);
  Begin(b);
  EXPECT_EQ(Save(a), "READ 120.00\nBEGUN\nSAVED\n");
  EXPECT_EQ(InvoiceColumn(L"PAID"), L"0");
  int code = -1;
  EXPECT_EQ(Save(b, &code), "READ 120.00\nBEGUN\n" + m_refused + "OFFERED 50.00\nSAVED\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Payments(L"COUNT(*)"), L"2");
  EXPECT_EQ(Number(L"SELECT SUM(AMOUNT) FROM PAYMENTS"), 120.0);
  EXPECT_EQ(InvoiceColumn(L"PAID"), L"1");
  EXPECT_FALSE(InvoiceColumn(L"PAID_ON").empty());
}

// The dialog offered 120.00 when it opened; another user paid 45.00 before
// it was confirmed. Confirming the 120.00 it offered is refused, saying the
// other payment came since the dialog opened, and opened again it offers the
// 75.00 owed now: the invoice is not paid beyond its total.
TEST_F(StaleForm, APaymentDialogOffersWhatIsOwedNowNotWhatWasOwedWhenItOpened) {
  const User first = Open("first", Pay("45"));
  const User second = Open("second", Pay("owed"));
  EXPECT_EQ(Save(first), "READ 120.00\nSAVED\n");
  EXPECT_EQ(Save(second), "READ 120.00\nREFUSED " + platform::ToUtf8(Invoice::kPaidSincePaymentOpenedText) +
                              "\nOFFERED 75.00\nSAVED\n");
  EXPECT_EQ(Number(L"SELECT SUM(AMOUNT) FROM PAYMENTS"), 120.0);
  EXPECT_EQ(InvoiceColumn(L"PAID"), L"1");
}

// The dialog offered 120.00; another user's invoice form lowered the total
// to 90.00 before it was confirmed: the refusal says the total changed, and
// opened again the dialog offers the 90.00.
TEST_F(StaleForm, APaymentDialogOpenedBeforeANewTotalSaysTheTotalChanged) {
  const User pay = Open("pay", Pay("owed"));
  const User form = Open("form", EditInvoice(m_flour, 1, "-"));
  EXPECT_EQ(Save(form), "READ\nSAVED\n");
  EXPECT_EQ(Save(pay), "READ 120.00\nREFUSED " + platform::ToUtf8(Invoice::kNewTotalSincePaymentOpenedText) +
                           "\nOFFERED 90.00\nSAVED\n");
  EXPECT_EQ(Number(L"SELECT SUM(AMOUNT) FROM PAYMENTS"), 90.0);
  EXPECT_EQ(InvoiceColumn(L"PAID"), L"1");
}

// A payment of 100.00 and another user's invoice form lowering the total
// from 120.00 to 90.00, at the same moment: both units of work have begun
// before either writes. Whichever lands first, the other is refused in words
// and stores nothing: the form, saved again, stores the new total; the
// payment dialog, opened again, offers the 90.00 owed now. Either way the
// invoice is paid, on the payment's date, as its payment and total say.
class PaymentAndNewTotal : public StaleForm, public ::testing::WithParamInterface<bool> {};

TEST_P(PaymentAndNewTotal, AtTheSameMomentLeaveTheRightPaidState) {
  const bool paymentFirst = GetParam();
  const User pay = Open("pay", Pay("100"), Hold::InUnit);
  const User form = Open("form", EditInvoice(m_flour, 1, "-"), Hold::InUnit);
  Begin(pay);
  Begin(form);
  if (paymentFirst) {
    EXPECT_EQ(Save(pay), "READ 120.00\nBEGUN\nSAVED\n");
    EXPECT_EQ(Save(form), "READ\nBEGUN\n" + m_refused + "SAVED\n");
  } else {
    EXPECT_EQ(Save(form), "READ\nBEGUN\nSAVED\n");
    EXPECT_EQ(Save(pay), "READ 120.00\nBEGUN\n" + m_refused + "OFFERED 90.00\nSAVED\n");
  }
  EXPECT_EQ(Number(L"SELECT TOTAL_AMOUNT FROM INVOICES"), 90.0);
  EXPECT_EQ(Number(L"SELECT SUM(AMOUNT) FROM PAYMENTS"), paymentFirst ? 100.0 : 90.0);
  EXPECT_EQ(InvoiceColumn(L"PAID"), L"1");
  EXPECT_EQ(InvoiceColumn(L"PAID_ON"), Payments(L"PAID_ON"));
}

INSTANTIATE_TEST_SUITE_P(EitherLandingFirst, PaymentAndNewTotal, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "PaymentFirst" : "NewTotalFirst");
                         });

// One user deletes the invoice while another accepts a payment on it: the
// payment lands first, the delete is refused in the program's words and
// deletes nothing; read anew, the invoice is deleted, its payment kept
// without the reference, and the stock of its lines given back.
TEST_F(StaleForm, AnInvoiceDeleteThatMeetsAPaymentIsRefusedInWords) {
  const User remove = Open("remove", DeleteInvoice(), Hold::InUnit);
  Begin(remove);
  std::string output;
  ASSERT_EQ(m_server->Run({CORVANE_FORM_USER, "accept-payment", m_path, std::to_string(m_invoice)}, &output),
            0)
      << output;
  EXPECT_EQ(Save(remove),
            "READ\nBEGUN\nREFUSED " + platform::ToUtf8(kInvoiceChangedWhileDeletingText) + "\nDELETED\n");
  EXPECT_EQ(Query(L"SELECT COUNT(*) FROM INVOICES"), L"0");
  EXPECT_EQ(Query(L"SELECT COUNT(*) FROM PAYMENTS WHERE REFERENCE_OBJECT_ID IS NULL"), L"1");
  EXPECT_EQ(Number(L"SELECT SUM(AMOUNT) FROM PAYMENTS"), 120.0);
  EXPECT_EQ(Number(L"SELECT SUM(QUANTITY_ON_STOCK) FROM ITEMS"), 2000.0);
}

}  // namespace
