// What a save writes into a text column fits it as declared, whichever
// class saves it: a text longer than the column's characters (which the
// engine, counting bytes, would store whole, leaving a row that clients
// reading with a proper character set can not read), one holding a NUL, or
// one holding what is no character, or one whose characters beyond U+FFFF
// take more bytes than the column keeps, is refused in words before the row
// is written; nothing of the unit stays. Characters beyond U+FFFF are kept
// as the engine keeps them for every client that writes UTF-8.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "data/ibase/ibCall.h"
#include "data/objects/Account.h"
#include "data/objects/Company.h"
#include "data/objects/Country.h"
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

  // The bytes the column holds in the table's one row, in hex, read by the
  // engine itself.
  std::string StoredBytes(const std::wstring& table, const std::wstring& column) {
    std::string hex;
    const int length = std::stoi(Value(L"SELECT OCTET_LENGTH(" + column + L") FROM " + table));
    for (int at = 1; at <= length; ++at) {
      const int byte = std::stoi(Value(L"SELECT ASCII_VAL(CAST(SUBSTRING(CAST(" + column +
                                       L" AS VARCHAR(1200) CHARACTER SET OCTETS) FROM " + std::to_wstring(at) +
                                       L" FOR 1) AS CHAR(1) CHARACTER SET OCTETS)) FROM " + table));
      static const char digits[] = "0123456789ABCDEF";
      hex += digits[byte >> 4];
      hex += digits[byte & 15];
    }
    return hex;
  }

  // Runs the statements in isql-fb, connected with UTF-8 as another client
  // would be, while the program's connection is away (the file serves one
  // process at a time); what isql printed.
  std::string Isql(const std::string& statements) {
    DisconnectDatabase();
    const std::filesystem::path script = m_dir / "isql.sql";
    std::ofstream(script, std::ios::binary) << "CONNECT '" << m_path << "' USER SYSDBA;\n" << statements;
    std::string output;
    if (FILE* pipe = ::popen(("isql-fb -ch UTF8 -q -i '" + script.string() + "' 2>&1").c_str(), "r")) {
      char buffer[4096];
      for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
      EXPECT_EQ(::pclose(pipe), 0) << output;
    }
    EXPECT_EQ(output.find("Statement failed"), std::string::npos) << output;
    ConnectDatabaseFile(m_path);
    return output;
  }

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

// A character beyond U+FFFF is stored as the engine stores it for a client
// writing UTF-8 (its surrogate pair, three bytes a half) and reads back as
// itself; a search finds it. Half of a surrogate pair (no character at all)
// is refused before anything is written, naming the field and its code, and
// a search holding one says so too.
TEST_F(TextColumnsTest, CharactersBeyondThePlaneAreStoredInTheEnginesFormAndHalvesAreRefused) {
  struct CharacterCase {
    const char* what;
    std::wstring text;
    std::string stored;      // the bytes the column keeps, in hex; empty: refused
    std::wstring character;  // the refusal's words for it
  };
  const std::vector<CharacterCase> characters = {
      {"emoji", L"B\u00e4ckerei \U0001F600 S\u00fcd", "42C3A4636B6572656920EDA0BDEDB8802053C3BC64", L""},
      {"musical symbol and a quote", L"\U0001D11E O'Notes", "EDA0B4EDB49E204F274E6F746573", L""},
      {"accented and other scripts", L"\u0141\u00f3d\u017a \u20ac \u4e2d\uffee", "C581C3B364C5BA20E282AC20E4B8ADEFBFAE",
       L""},
      {"lone high surrogate", std::wstring(L"Mill ") + wchar_t(0xD800) + L" \U0001F600", "",
       L"the invalid character U+D800"},
      {"lone low surrogate", std::wstring(L"Mill ") + wchar_t(0xDFFF), "", L"the invalid character U+DFFF"},
  };
  for (const TextCase& c : Cases()) {
    const std::wstring column = c.column;
    for (const CharacterCase& ch : characters) {
      SCOPED_TRACE(std::string(c.what) + ", " + ch.what);
      const int objects = Rows(L"OBJECTS");
      const std::wstring refused = Saved([&] { c.save(ch.text); });
      if (!ch.stored.empty()) {
        EXPECT_EQ(refused, L"");
        EXPECT_EQ(Value(L"SELECT " + column + L" FROM " + c.table), ch.text);
        EXPECT_EQ(StoredBytes(c.table, column), ch.stored);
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
    company.SetName(L"B\u00e4ckerei \U0001F600 S\u00fcd");
    company.Save();
    NewItem(L"Roggenbr\u00f6tchen \U0001F35E");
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
    if (!ch.stored.empty()) continue;
    SCOPED_TRACE(ch.what);
    std::vector<Invoice::Company> companies;
    std::vector<Invoice::Item> items;
    std::vector<Invoice::Account> accounts;
    const std::wstring words = L"The search text holds " + ch.character +
                               L", which the database can not store, so nothing stored can hold it. Remove "
                               L"it and search again.";
    EXPECT_EQ(searched([&] { Invoice::SearchCompanies(ch.text, companies); }), words);
    EXPECT_EQ(searched([&] { Invoice::SearchItems(ch.text, items); }), words);
    EXPECT_EQ(searched([&] { Invoice::SearchAccounts(ch.text, accounts); }), words);
    EXPECT_TRUE(companies.empty());
    EXPECT_TRUE(items.empty());
    EXPECT_TRUE(accounts.empty());
  }
  // What is stored is found, the characters beyond the plane with the rest,
  // whatever the letter case.
  for (const std::wstring& search : {std::wstring(L"\u00e4cker"), std::wstring(L"\U0001F600"),
                                     std::wstring(L"EREI \U0001F600 S\u00dcD")}) {
    std::vector<Invoice::Company> companies;
    Invoice::SearchCompanies(search, companies);
    ASSERT_EQ(companies.size(), 1u) << platform::ToUtf8(search);
    EXPECT_EQ(companies[0].GetName(), L"B\u00e4ckerei \U0001F600 S\u00fcd");
  }
  std::vector<Invoice::Item> items;
  Invoice::SearchItems(L"\U0001F35E", items);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].GetName(), L"Roggenbr\u00f6tchen \U0001F35E");
  std::vector<Invoice::Company> none;
  Invoice::SearchCompanies(L"\U0001F601", none);
  EXPECT_TRUE(none.empty());
}

// The engine keeps three bytes for each character a column declares, and
// stores a character beyond U+FFFF in six: a text of few enough characters
// whose bytes do not fit is refused in words, one that fits to the byte is
// stored.
TEST_F(TextColumnsTest, ATextWhoseCharactersBeyondThePlaneTakeMoreBytesThanTheColumnKeepsIsRefused) {
  for (const TextCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const size_t pairs = c.declared / 2 + 1;  // 6 * pairs > 3 * declared
    const std::wstring over(pairs, L'\U0001F600');
    EXPECT_EQ(Saved([&] { c.save(over); }),
              c.refusal.substr(0, c.refusal.size() - 4) + L" takes " + std::to_wstring(6 * pairs) +
                  L" bytes as the database stores it (a character beyond U+FFFF such as '\U0001F600' takes six), "
                  L"but at most " + std::to_wstring(3 * c.declared) +
                  L" fit, so nothing was saved. Shorten it and save again.");
    EXPECT_EQ(Rows(c.table), 0);

    const std::wstring full = std::wstring(c.declared % 2, L'a') + std::wstring(c.declared / 2, L'\U0001F600');
    EXPECT_EQ(Saved([&] { c.save(full); }), L"");
    EXPECT_EQ(Value(L"SELECT " + c.column + L" FROM " + c.table), full);
  }
}

// A text another client stored with a character beyond U+FFFF (here the
// engine's own isql, connected with UTF-8) opens as that character; a save
// that changes another field leaves the stored bytes as they were, and the
// other client reads the text back as it wrote it. A name typed with such a
// character reads back in that client as typed, and is found by "=" where
// the program looks a text up.
TEST_F(TextColumnsTest, TextAnotherClientStoredWithACharacterBeyondThePlaneKeepsItsBytesOnSave) {
  int id = 0;
  Committed([&] {
    Invoice::Company company;
    company.SetName(L"Mill");
    company.Save();
    id = company.GetId();
  });
  const std::string engineBytes = "456D6F6A6920EDA0BDEDB8802042616B657279";  // "Emoji ", the pair, " Bakery"
  Isql("UPDATE COMPANIES SET NAME = 'Emoji \xF0\x9F\x98\x80 Bakery' WHERE OBJECT_ID = " + std::to_string(id) +
       ";\nCOMMIT;\n");
  ASSERT_EQ(StoredBytes(L"COMPANIES", L"NAME"), engineBytes);

  Invoice::Company stored(id);
  EXPECT_EQ(stored.GetName(), L"Emoji \U0001F600 Bakery");
  stored.SetDefaultDiscount(5.0);
  EXPECT_EQ(Saved([&] { stored.Save(); }), L"");
  EXPECT_EQ(StoredBytes(L"COMPANIES", L"NAME"), engineBytes);
  EXPECT_EQ(Invoice::Company(id).GetDefaultDiscount(), 5.0);
  const std::string shown = Isql("SET LIST ON;\nSELECT NAME FROM COMPANIES;\n");
  EXPECT_NE(shown.find("Emoji \xF0\x9F\x98\x80 Bakery"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\xEF\xBF\xBD"), std::string::npos) << shown;

  Committed([&] {
    Invoice::Country country;
    country.SetName(L"Land \U0001F3D4 of O'Hills");
    country.Save();
  });
  EXPECT_EQ(Invoice::FindCountryByName(L"Land \U0001F3D4 of O'Hills").GetName(), L"Land \U0001F3D4 of O'Hills");
  EXPECT_EQ(Invoice::FindCountryByName(L"Land \U0001F3D5 of O'Hills").GetId(), 0);
  const std::string countries = Isql("SET LIST ON;\nSELECT NAME FROM COUNTRIES WHERE NAME CONTAINING 'Hills';\n");
  EXPECT_NE(countries.find("Land \xF0\x9F\x8F\x94 of O'Hills"), std::string::npos) << countries;
}

}  // namespace
