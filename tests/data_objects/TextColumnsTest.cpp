// What a save writes into a text column fits it as declared, whichever
// class saves it: a text longer than the column's characters (which the
// engine, counting bytes, would store whole, leaving a row that clients
// reading with a proper character set can not read), one holding a NUL, or
// one holding a character the database's character set can not hold whole,
// is refused in words before the row is written; nothing of the unit stays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "data/ibase/ibCall.h"
#include "data/objects/Account.h"
#include "data/objects/Company.h"
#include "data/objects/Email.h"
#include "data/objects/Invoice.h"
#include "data/objects/Payment.h"
#include "data/objects/Phone.h"
#include "platform/TextCodec.h"

namespace {

// The company a contact row belongs to, saved in the same unit.
int NewCompany() {
  Invoice::Company company;
  company.SetName(L"Mill");
  company.Save();
  return company.GetId();
}

struct TextCase {
  const char* what;
  std::function<void(const std::wstring&)> save;  // saves a new object holding the text
  size_t declared;
  std::wstring table;
  std::wstring column;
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
         100, L"COMPANIES", L"NAME", L"The name of the client is "},
        {"item name", [this](const std::wstring& text) { NewItem(text); }, 100, L"ITEMS", L"NAME",
         L"The name of the item is "},
        {"payment description",
         [](const std::wstring& text) {
           Invoice::Payment payment;
           payment.SetDescription(text);
           payment.SetAmount(1.0);
           payment.SetPaidOn(45000.0);
           payment.Save();
         },
         255, L"PAYMENTS", L"DESCRIPTION", L"The description of a payment is "},
        {"invoice address block",
         [](const std::wstring& text) {
           Invoice::Invoice invoice;
           invoice.SetInvoiceNum(L"0001/26");
           invoice.SetDate(45000.0);
           invoice.SetDisplayBox(text);
           invoice.Save();
         },
         400, L"INVOICES", L"DISPLAY_BOX", L"The address block of the invoice is "},
        // A field that is the row itself is named once.
        {"e-mail address",
         [](const std::wstring& text) {
           Invoice::Email email;
           email.SetEmail(text);
           email.SetCompanyId(NewCompany());
           email.Save();
         },
         50, L"EMAILS", L"EMAIL", L"The e-mail address is "},
        {"phone",
         [](const std::wstring& text) {
           Invoice::Phone phone;
           phone.SetNumber(L"1");
           phone.SetPhoneDisplay(text);
           phone.SetCompanyId(NewCompany());
           phone.Save();
         },
         50, L"PHONES", L"PHONE_DISPLAY", L"The phone is "},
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
    EXPECT_EQ(Value(L"SELECT CHAR_LENGTH(" + c.column + L") FROM " + c.table), std::to_wstring(c.declared));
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

// The database's character set (UNICODE_FSS) holds characters up to
// U+FFFF: a text holding one beyond, or a half of a surrogate pair (no
// character at all), is refused before anything is written, naming the field
// and the character, and a search holding one says so too; the texts of the
// rest of Unicode's first plane are stored and found as they are.
TEST_F(TextColumnsTest, CharactersTheDatabaseCanNotHoldAreRefusedInWordsAndTheRestIsStored) {
  struct CharacterCase {
    const char* what;
    std::wstring text;
    std::wstring character;  // the refusal's words for it; empty: stored
  };
  const std::vector<CharacterCase> characters = {
      {"emoji", L"B\u00e4ckerei \U0001F600 S\u00fcd", L"the character '\U0001F600' (U+1F600)"},
      {"musical symbol", L"\U0001D11E Notes", L"the character '\U0001D11E' (U+1D11E)"},
      {"lone high surrogate", std::wstring(L"Mill ") + wchar_t(0xD800) + L" Lane", L"the invalid character U+D800"},
      {"lone low surrogate", std::wstring(L"Mill ") + wchar_t(0xDFFF), L"the invalid character U+DFFF"},
      {"accented and other scripts", L"B\u00e4ckerei S\u00fcd \u0141\u00f3d\u017a \u0391\u03b8\u03ae\u03bd\u03b1 "
                                     L"\u20ac \u4e2d\uffee",
       L""},
  };
  for (const TextCase& c : Cases()) {
    for (const CharacterCase& ch : characters) {
      SCOPED_TRACE(std::string(c.what) + ", " + ch.what);
      const int objects = Rows(L"OBJECTS");
      const std::wstring refused = Saved([&] { c.save(ch.text); });
      if (ch.character.empty()) {
        EXPECT_EQ(refused, L"");
        EXPECT_EQ(Value(L"SELECT " + c.column + L" FROM " + c.table), ch.text);
        Committed([&] { ExecuteSql(L"DELETE FROM " + c.table); });
        continue;
      }
      EXPECT_EQ(refused, c.refusal.substr(0, c.refusal.size() - 4) + L" holds " + ch.character +
                             L", which the database can not store, so nothing was saved. Remove it and save again.");
      EXPECT_EQ(Rows(c.table), 0);
      EXPECT_EQ(Rows(L"OBJECTS"), objects);
    }
  }

  Committed([&] {
    Invoice::Company company;
    company.SetName(L"B\u00e4ckerei S\u00fcd");
    company.Save();
    NewItem(L"Roggenbr\u00f6tchen");
  });
  const auto searched = [](const std::function<void()>& search) {
    try {
      search();
    } catch (const Invoice::DbException& error) {
      return error.GetText();
    }
    return std::wstring();
  };
  for (const CharacterCase& ch : characters) {
    SCOPED_TRACE(ch.what);
    std::vector<Invoice::Company> companies;
    std::vector<Invoice::Item> items;
    std::vector<Invoice::Account> accounts;
    const std::wstring words = ch.character.empty() ? L"" :
                               L"The search text holds " + ch.character +
                                   L", which the database can not store, so nothing stored can hold it. Remove "
                                   L"it and search again.";
    EXPECT_EQ(searched([&] { Invoice::SearchCompanies(ch.text, companies); }), words);
    EXPECT_EQ(searched([&] { Invoice::SearchItems(ch.text, items); }), words);
    EXPECT_EQ(searched([&] { Invoice::SearchAccounts(ch.text, accounts); }), words);
    EXPECT_TRUE(companies.empty());
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(accounts.empty());
  }
  // What the first plane holds is found.
  std::vector<Invoice::Company> companies;
  std::vector<Invoice::Item> items;
  Invoice::SearchCompanies(L"\u00e4cker", companies);
  Invoice::SearchItems(L"br\u00f6t", items);
  ASSERT_EQ(companies.size(), 1u);
  EXPECT_EQ(companies[0].GetName(), L"B\u00e4ckerei S\u00fcd");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].GetName(), L"Roggenbr\u00f6tchen");
}

// A text that another program stored with a character beyond U+FFFF keeps
// opening as it reads; saving the row asks, in words, for the character to
// go, and once it has gone the save lands.
TEST_F(TextColumnsTest, AStoredTextWithACharacterBeyondThePlaneKeepsOpening) {
  int id = 0;
  Committed([&] {
    Invoice::Company company;
    company.SetName(L"Mill");
    company.Save();
    id = company.GetId();
  });
  Committed([&] {
    ExecuteSql(L"UPDATE COMPANIES SET NAME = 'Mill \U0001F600' WHERE OBJECT_ID = " + std::to_wstring(id));
  });
  Invoice::Company stored(id);
  EXPECT_EQ(stored.GetName(), L"Mill \U0001F600");
  stored.SetDefaultDiscount(5.0);
  EXPECT_EQ(Saved([&] { stored.Save(); }),
            L"The name of the client holds the character '\U0001F600' (U+1F600), which the database can not "
            L"store, so nothing was saved. Remove it and save again.");
  stored.SetName(L"Mill");
  EXPECT_EQ(Saved([&] { stored.Save(); }), L"");
  EXPECT_EQ(Invoice::Company(id).GetName(), L"Mill");
  EXPECT_EQ(Invoice::Company(id).GetDefaultDiscount(), 5.0);
}

}  // namespace
