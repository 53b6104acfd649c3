// A save that would store a second row under a unique key of the schema is
// refused in the program's own words for that key, and stores nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/TransactionScope.h"
#include "data/UniqueKeys.h"
#include "data/ibase/ibData.h"
#include "data/ibase/ibReader.h"
#include "platform/TextCodec.h"

namespace {

using corvane::test::SchemaDatabaseTest;

// Rows of one client and one country that the keys' rows refer to.
const std::vector<std::wstring> kOwners = {
    L"INSERT INTO OBJECTS (OBJECT_ID) VALUES (900)",
    L"INSERT INTO COMPANIES (OBJECT_ID,NAME,SELL_TO_THIS_ONE,BUY_FROM_THIS_ONE) VALUES (900,'Brenner',1,0)",
    L"INSERT INTO OBJECTS (OBJECT_ID) VALUES (901)",
    L"INSERT INTO COUNTRIES (OBJECT_ID,NAME) VALUES (901,'Freedonia')",
};

// A row of the table under the next id: the OBJECTS row, then the row with
// the id in front of the values.
std::vector<std::wstring> Row(int id, const std::wstring& table, const std::wstring& columns,
                              const std::wstring& values) {
  const std::wstring key = std::to_wstring(id);
  return {L"INSERT INTO OBJECTS (OBJECT_ID) VALUES (" + key + L")",
          L"INSERT INTO " + table + L" (OBJECT_ID," + columns + L") VALUES (" + key + L"," + values + L")"};
}

struct KeyCase {
  const wchar_t* constraint;
  const wchar_t* table;
  const wchar_t* columns;
  const wchar_t* stored;   // the values of the row stored first
  const wchar_t* another;  // those of a second row under the same key
  const wchar_t* told;
};

const std::vector<KeyCase> kKeyCases = {
    {L"UQ_ITEM_INVOICES_NUM_TYPE", L"INVOICES", L"INVOICE_NUM,INVOICE_TYPE", L"'0007/06',0", L"'0007/06',0",
     kInvoiceNumberTakenText},
    // Captions count without their trailing blanks, as the key compares them.
    {L"UQ_ADDRESSES_NAME_COMPANY", L"ADDRESSES",
     L"NAME,DISPLAY_BOX,DEFAULT_ADDRESS,COMPANY_OBJECT_ID,DISPLAY_EDIT_ENABLED", L"'Home','Main St 1',1,900,0",
     L"'Home ','Side St 2',0,900,0", kAddressCaptionTakenText},
    {L"UQ_ACCOUNTS_NAME_COMPANY", L"ACCOUNTS", L"NAME,COMPANY_OBJECT_ID,ACCOUNT_TYPE,OPENING_DATE",
     L"'Giro',900,0,CURRENT_TIMESTAMP", L"'Giro',900,1,CURRENT_TIMESTAMP", kAccountNameTakenText},
    {L"UQ_COUNTRIES_NAME", L"COUNTRIES", L"NAME", L"'Sylvania'", L"'Sylvania'", kCountryNameTakenText},
    {L"UQ_COUNTRIES_REF_TRIPLE", L"COUNTRIES_REF", L"NAME,REF_TYPE,COUNTRIES_OBJECT_ID", L"'Ruritown','CITY',901",
     L"'Ruritown','CITY',901", kCityOrStateTakenText},
    {L"UQ_PHONE_CODES_COUNTRY", L"PHONE_CODES", L"COUNTRY,CODE", L"'Freedonia','385'", L"'Freedonia','386'",
     kPhoneCodeCountryTakenText},
    {L"UQ_PHONE_CODES_CODE", L"PHONE_CODES", L"COUNTRY,CODE", L"'Freedonia','385'", L"'Sylvania','385'",
     kPhoneCodeTakenText},
};

class UniqueKeysTest : public SchemaDatabaseTest {
protected:
  void Committed(const std::vector<std::wstring>& statements) {
    TransactionScope scope;
    for (const std::wstring& statement : statements) ExecuteSql(statement);
    scope.Commit();
  }
  std::vector<std::wstring> Column(const std::wstring& sql) {
    ibase::ibReader reader(GetDatabase());
    reader.Open(sql);
    ibase::ibData data(&reader);
    std::vector<std::wstring> values;
    while (reader.Fetch()) {
      std::wstring value = data.GetString(0);
      value.erase(value.find_last_not_of(L' ') + 1);
      values.push_back(value);
    }
    return values;
  }
  // The second row of the case, in a unit of work of its own: the text it
  // is refused with ("stored" when it was not refused).
  std::wstring SaveAnother(const KeyCase& key, int id) {
    try {
      Committed(Row(id, key.table, key.columns, key.another));
      return L"stored";
    } catch (const Invoice::DbException& refused) {
      return refused.GetText();
    }
  }
};

TEST_F(UniqueKeysTest, EveryKeyRefusesASecondRowInItsOwnWordsAndStoresNothing) {
  Committed(kOwners);
  int id = 1000;
  for (const KeyCase& key : kKeyCases) {
    SCOPED_TRACE(platform::ToUtf8(key.constraint));
    Committed(Row(++id, key.table, key.columns, key.stored));
    const std::wstring count = std::wstring(L"SELECT CAST(COUNT(*) AS VARCHAR(9)) FROM ") + key.table;
    const std::vector<std::wstring> before = Column(count);
    EXPECT_EQ(SaveAnother(key, ++id), key.told);
    EXPECT_EQ(Column(count), before);
    EXPECT_TRUE(Column(L"SELECT OBJECT_ID FROM OBJECTS WHERE OBJECT_ID = " + std::to_wstring(id)).empty());
    // The case's rows go again, so that the next case of the table starts afresh.
    Committed({std::wstring(L"DELETE FROM ") + key.table + L" WHERE OBJECT_ID > 901"});
  }
}

// Each refusal says what happened, then, in a sentence of its own, what to
// do: the words do not stop at what was not saved.
TEST(UniqueKeyWords, EveryRefusalEndsWithWhatToDo) {
  for (const KeyCase& key : kKeyCases) {
    const std::wstring told = key.told;
    SCOPED_TRACE(platform::ToUtf8(told));
    const size_t lastSentence = told.rfind(L". ", told.size() - 2);
    ASSERT_NE(lastSentence, std::wstring::npos);
    const std::wstring last = told.substr(lastSentence + 2);
    EXPECT_EQ(last.find(L"not saved"), std::wstring::npos);
    EXPECT_EQ(last.find(L"nothing was saved"), std::wstring::npos);
    EXPECT_EQ(told.back(), L'.');
  }
}

// The cases above are every unique key a new database declares.
TEST_F(UniqueKeysTest, TheCasesCoverEveryUniqueKeyOfTheSchema) {
  const std::vector<std::wstring> declared =
      Column(L"SELECT C.RDB$CONSTRAINT_NAME FROM RDB$RELATION_CONSTRAINTS C JOIN RDB$RELATIONS R "
             L"ON R.RDB$RELATION_NAME = C.RDB$RELATION_NAME "
             L"WHERE C.RDB$CONSTRAINT_TYPE = 'UNIQUE' AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0");
  std::set<std::wstring> covered;
  for (const KeyCase& key : kKeyCases) covered.insert(key.constraint);
  EXPECT_EQ(std::set<std::wstring>(declared.begin(), declared.end()), covered);
  EXPECT_EQ(UniqueKeys().size(), covered.size());
}

// Files from before the keys were named hold the address key under a name
// the engine gave it, as the upgrade that added it left it.
TEST_F(UniqueKeysTest, AKeyTheEngineNamedIsKnownByItsTableAndColumns) {
  Committed({L"ALTER TABLE ADDRESSES DROP CONSTRAINT UQ_ADDRESSES_NAME_COMPANY"});
  Committed({L"ALTER TABLE ADDRESSES ADD UNIQUE (NAME,COMPANY_OBJECT_ID)"});
  Committed(kOwners);
  const KeyCase& address = kKeyCases[1];
  Committed(Row(1001, address.table, address.columns, address.stored));
  EXPECT_EQ(SaveAnother(address, 1002), kAddressCaptionTakenText);
}

// The values a user typed never make another key of the message.
TEST(ViolatedUniqueKey, IsReadFromTheEngineNotFromTheValuesMet) {
  const std::string primary =
      "violation of PRIMARY or UNIQUE KEY constraint \"PR_PHONE_CODES\" on table \"PHONE_CODES\"\n"
      "Problematic key value is (\"OBJECT_ID\" = 7)";
  EXPECT_EQ(ViolatedUniqueKey(primary), nullptr);
  const std::string typed =
      "violation of PRIMARY or UNIQUE KEY constraint \"INTEG_12\" on table \"ADDRESSES\"\n"
      "Problematic key value is (\"OBJECT_ID\" = 'x\nProblematic key value is (\"NAME\" = ')";
  EXPECT_EQ(ViolatedUniqueKey(typed), nullptr);
}

}  // namespace
