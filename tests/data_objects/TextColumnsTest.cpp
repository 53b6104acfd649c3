// What a save writes into a text column fits it as declared, whichever
// class saves it: a text longer than the column's characters (which the
// engine, counting bytes, would store whole, leaving a row that clients
// reading with a proper character set can not read) or one holding a NUL
// is refused in words before the row is written; nothing of the unit stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "data/objects/Company.h"
#include "data/objects/Invoice.h"
#include "data/objects/Payment.h"
#include "data/ibase/ibCall.h"
#include "platform/TextCodec.h"

namespace {

struct TextCase {
  const char* what;
  std::function<void(const std::wstring&)> save;  // saves a new object holding the text
  size_t declared;
  std::wstring table;
  std::wstring refusal;  // the words, up to the length
};

class TextColumnsTest : public corvane::test::ObjectsTest {
protected:
  std::wstring Saved(const std::function<void()>& work) {
    try {
      Committed(work);
    } catch (const Invoice::DbException& error) {
      return error.GetText();
    }
    return L"";
  }
  int Rows(const std::wstring& table) { return std::stoi(Value(L"SELECT CAST(COUNT(*) AS INTEGER) FROM " + table)); }

  std::vector<TextCase> Cases() {
    return {
        {"client name",
         [](const std::wstring& text) {
           Invoice::Company company;
           company.SetName(text);
           company.Save();
         },
         100, L"COMPANIES", L"The name of the client is "},
        {"item name",
         [this](const std::wstring& text) { NewItem(text); }, 100, L"ITEMS", L"The name of the item is "},
        {"payment description",
         [](const std::wstring& text) {
           Invoice::Payment payment;
           payment.SetDescription(text);
           payment.SetAmount(1.0);
           payment.SetPaidOn(45000.0);
           payment.Save();
         },
         255, L"PAYMENTS", L"The description of a payment is "},
        {"invoice address block",
         [](const std::wstring& text) {
           Invoice::Invoice invoice;
           invoice.SetInvoiceNum(L"0001/26");
           invoice.SetDate(45000.0);
           invoice.SetDisplayBox(text);
           invoice.Save();
         },
         400, L"INVOICES", L"The address block of the invoice is "},
    };
  }
};

TEST_F(TextColumnsTest, ATextLongerThanItsColumnIsRefusedInWordsAndNothingIsStored) {
  for (const TextCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const int objects = Rows(L"OBJECTS");
    const std::wstring over(c.declared + 20, L'a');
    EXPECT_EQ(Saved([&] { c.save(over); }),
              c.refusal + std::to_wstring(c.declared + 20) + L" characters long, but at most " +
                  std::to_wstring(c.declared) + L" can be stored, so nothing was saved. Shorten it and save again.");
    EXPECT_EQ(Rows(c.table), 0);
    EXPECT_EQ(Rows(L"OBJECTS"), objects);

    // As many characters as declared fit, three-byte ones too, quotes counted once.
    const std::wstring full = L"'" + std::wstring(c.declared - 2, L'\u20ac') + L"'";
    EXPECT_EQ(Saved([&] { c.save(full); }), L"");
    EXPECT_EQ(Value(L"SELECT CHAR_LENGTH(" + std::wstring(c.table == L"PAYMENTS" ? L"DESCRIPTION" :
                                                        c.table == L"INVOICES" ? L"DISPLAY_BOX" : L"NAME") +
                    L") FROM " + c.table),
              std::to_wstring(c.declared));
  }
}

TEST_F(TextColumnsTest, ATextHoldingANulIsRefusedInWords) {
  for (const TextCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::wstring text = std::wstring(L"Mill") + L'\0' + L"Lane";
    const std::wstring refused = Saved([&] { c.save(text); });
    EXPECT_EQ(refused.rfind(c.refusal.substr(0, c.refusal.size() - 4) + L" holds a NUL character", 0), 0u)
        << platform::ToUtf8(refused);
    EXPECT_EQ(Rows(c.table), 0);
  }
  // A search holding one is told in words too.
  std::vector<Invoice::Company> found;
  try {
    Invoice::SearchCompanies(std::wstring(L"Mill") + L'\0' + L"Lane", found);
    ADD_FAILURE() << "the search was sent";
  } catch (const Invoice::DbException& error) {
    EXPECT_EQ(platform::ToUtf8(error.GetText()), ibase::kNulInStatementText);
  }
}

}  // namespace
