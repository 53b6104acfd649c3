// The queries the program runs to look rows up by a column, or to list them
// sorted by one, are answered through an index on a file of the current
// schema, and a file of this version made without those indexes gets them;
// one made with indexes the program no longer keeps loses those.

#include <gtest/gtest.h>

#include <ibase.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "data/Connection.h"
#include "data/DataAccess.h"
#include "data/DbException.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/TransactionScope.h"
#include "data/ibase/ibCall.h"
#include "data/ibase/ibData.h"
#include "data/ibase/ibReader.h"
#include "platform/OleDateTime.h"
#include "platform/TextCodec.h"

namespace {

using corvane::test::CallRecorder;
using corvane::test::SchemaDatabaseTest;

// The engine's plans of SELECT texts, read through an attachment of their
// own to the same file (the program's connection stays as it is).
class PlanReader {
public:
  explicit PlanReader(const std::string& path) {
    std::string dpb;
    dpb += static_cast<char>(isc_dpb_version1);
    const std::string user = "SYSDBA";
    dpb += static_cast<char>(isc_dpb_user_name);
    dpb += static_cast<char>(user.size());
    dpb += user;
    if (isc_attach_database(m_status, 0, path.c_str(), &m_db, static_cast<short>(dpb.size()), dpb.c_str()))
      ADD_FAILURE() << "attach for plans failed";
    static char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    if (m_db && isc_start_transaction(m_status, &m_tr, 1, &m_db, static_cast<unsigned short>(sizeof tpb), tpb))
      ADD_FAILURE() << "transaction for plans failed";
  }
  ~PlanReader() {
    if (m_tr) isc_rollback_transaction(m_status, &m_tr);
    if (m_db) isc_detach_database(m_status, &m_db);
  }
  PlanReader(const PlanReader&) = delete;
  PlanReader& operator=(const PlanReader&) = delete;

  std::string Plan(const std::wstring& sql) {
    isc_stmt_handle statement = 0;
    if (isc_dsql_allocate_statement(m_status, &m_db, &statement)) return "(no statement)";
    const std::string text = platform::ToUtf8(sql);
    std::string plan = "(not prepared)";
    if (!isc_dsql_prepare(m_status, &m_tr, &statement, 0, text.c_str(), 3, nullptr)) {
      const char items[] = {isc_info_sql_get_plan};
      char buffer[4096] = {};
      if (!isc_dsql_sql_info(m_status, &statement, sizeof items, items, sizeof buffer, buffer) &&
          buffer[0] == isc_info_sql_get_plan) {
        const auto length = static_cast<size_t>(isc_vax_integer(buffer + 1, 2));
        plan.assign(buffer + 3, length);
      }
    }
    isc_dsql_free_statement(m_status, &statement, DSQL_drop);
    return plan;
  }

private:
  ISC_STATUS_ARRAY m_status{};
  isc_db_handle m_db = 0;
  isc_tr_handle m_tr = 0;
};

double Ole(int year, int month, int day) {
  return *platform::CivilToOleDate({year, month, day, 0, 0, 0});
}

// One road of the program and an index each of its SELECTs on the table
// must name in its plan.
struct LookupCase {
  const char* name;
  std::function<void(DataAccess&)> road;
  std::map<std::wstring, std::vector<std::wstring>> indexesByTable;  // one of them per statement
};

void PrintTo(const LookupCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<LookupCase>& Cases() {
  static const std::vector<LookupCase> cases = {
      {"the lines of an invoice",
       [](DataAccess& data) {
         std::vector<ItemOutputRecord> records;
         data.LoadItemOutputsOfInvoice(7, records);
       },
       {{L"ITEM_OUTPUT", {L"IDX_ITEM_OUTPUT_BY_INVOICE"}}}},
      {"the issues taken from a receipt",
       [](DataAccess& data) {
         std::vector<ItemOutputRecord> records;
         data.LoadItemOutputsOfInput(7, records);
       },
       {{L"ITEM_OUTPUT", {L"IDX_ITEM_OUTPUT_BY_INPUT"}}}},
      {"the receipts of an invoice",
       [](DataAccess& data) {
         std::vector<ItemInputRecord> records;
         data.LoadItemInputsOfInvoice(7, records);
       },
       {{L"ITEM_INPUT", {L"IDX_ITEM_INPUT_BY_INVOICE", L"FR_ITEM_INPUT_INVOICES"}}}},
      {"the receipts of an item",
       [](DataAccess& data) {
         std::vector<ItemInputRecord> records;
         data.LoadItemInputsOfItem(7, records);
       },
       {{L"ITEM_INPUT", {L"IDX_ITEM_INPUT_BY_ITEM"}}}},
      {"the invoices of a month",
       [](DataAccess& data) {
         std::vector<InvoiceListRecord> records;
         data.LoadInvoiceList(records, Ole(2024, 3, 1), Ole(2024, 4, 1) - 1.0 / 86400, 0, true, true);
       },
       {{L"INVOICES", {L"IDX_INVOICES_DATUM"}}}},
      {"the unpaid invoices",
       [](DataAccess& data) {
         std::vector<InvoiceListRecord> records;
         data.LoadInvoiceList(records, -1.0, -1.0, 0, false, true);
       },
       {{L"INVOICES", {L"IDX_INVOICES_PAID"}}}},
      {"the years of the navigation tree",
       [](DataAccess& data) {
         std::vector<int> years;
         data.LoadInvoiceYears(years);
       },
       {{L"INVOICES", {L"IDX_INVOICES_DATUM", L"IDX_INVOICES_DATUM_DESC"}}}},
      {"a client's invoices",
       [](DataAccess& data) {
         std::vector<InvoiceListRecord> records;
         data.LoadInvoiceList(records, -1.0, -1.0, 7, true, true);
       },
       {{L"INVOICES", {L"IDX_INVOICES_COMPANY"}}}},
      {"the prices of an item",
       [](DataAccess& data) {
         std::map<int, int> rows;
         data.LoadPriceListIdsOfItem(7, rows);
       },
       {{L"PRICE_LIST", {L"IDX_PRICE_LIST_ITEM"}}}},
      {"the prices of a price list",
       [](DataAccess& data) {
         std::vector<PriceListRecord> records;
         data.LoadPriceListsOfGroup(7, records);
       },
       {{L"PRICE_LIST", {L"IDX_PRICE_LIST_PRICE_GROUP"}}}},
      {"a setting by its name",
       [](DataAccess& data) { data.FindSettingsId(L"INVOICE_NUM"); },
       {{L"SETTINGS", {L"IDX_SETTINGS_FIELD"}}}},
      {"the clients by name",
       [](DataAccess& data) {
         std::vector<CompanyRecord> records;
         data.LoadCompanies(records);
       },
       {{L"COMPANIES", {L"IDX_COMPANIES_NAME"}}}},
  };
  return cases;
}

// Invoices of 2024 and 2025, so that the years' probes run, each with a
// receipt and an issue line: the engine plans for tables that hold rows.
void AddRows() {
  TransactionScope scope;
  for (const wchar_t* date : {L"2024-03-09 10:00:00", L"2025-01-02 10:00:00"}) {
    const auto newObject = [] { ExecuteSql(L"INSERT INTO OBJECTS (CREATED_ON) VALUES (CURRENT_TIMESTAMP)"); };
    newObject();
    ExecuteSql(std::wstring(L"INSERT INTO INVOICES (OBJECT_ID,INVOICE_NUM,DATUM,PAID,INVOICE_TYPE) "
                            L"SELECT MAX(OBJECT_ID), 'N' || MAX(OBJECT_ID), '") +
               date + L"', 0, 0 FROM OBJECTS");
    newObject();
    ExecuteSql(
        L"INSERT INTO ITEM_INPUT (OBJECT_ID,INVOICE_OBJECT_ID,QUANTITY,INPUT_SOURCE_TYPE) "
        L"SELECT MAX(OBJECT_ID), MAX(OBJECT_ID) - 1, 5, 1 FROM OBJECTS");
    newObject();
    ExecuteSql(
        L"INSERT INTO ITEM_OUTPUT (OBJECT_ID,INVOICE_OBJECT_ID,ITEM_INPUT_ID,QUANTITY,OUTPUT_DEST_TYPE) "
        L"SELECT MAX(OBJECT_ID), MAX(OBJECT_ID) - 2, MAX(OBJECT_ID) - 1, 1, 2 FROM OBJECTS");
  }
  scope.Commit();
}

class LookupIndexTest : public SchemaDatabaseTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupIndexTest, EveryStatementOfTheRoadReadsThroughAnIndex) {
  const LookupCase& c = GetParam();
  AddRows();
  std::vector<std::wstring> statements;
  {
    CallRecorder recorder;
    c.road(DataAccess::Instance());
    for (const auto& call : recorder.Of(ibase::ibOperation::Prepare)) statements.push_back(call.sql);
  }
  DisconnectDatabase();
  PlanReader plans(m_path);
  size_t checked = 0;
  for (const std::wstring& sql : statements) {
    const std::string plan = plans.Plan(sql);
    for (const auto& [table, indexes] : c.indexesByTable) {
      if (sql.find(L" " + table + L" ") == std::wstring::npos) continue;
      ++checked;
      bool named = false;
      for (const std::wstring& index : indexes) {
        const std::string name = platform::ToUtf8(index);
        // "INDEX (NAME)" for a look-up, "ORDER NAME" for a sorted walk.
        named = named || plan.find(name + ")") != std::string::npos ||
                plan.find(name + " ") != std::string::npos || plan.find("ORDER " + name) != std::string::npos;
      }
      EXPECT_TRUE(named) << platform::ToUtf8(sql) << " -> " << plan;
      EXPECT_EQ(plan.find(platform::ToUtf8(table) + " NATURAL"), std::string::npos) << plan;
    }
  }
  EXPECT_GT(checked, 0u) << "no statement on the table";
}

INSTANTIATE_TEST_SUITE_P(Roads, LookupIndexTest, ::testing::ValuesIn(Cases()));

// The invoice lists read their rows in the table's order, through the
// filter's index where there is one, and sort them: walking the descending
// date index would read the table a row at a time against the file's order.
TEST_F(SchemaDatabaseTest, TheInvoiceListsSortTheRowsTheyRead) {
  AddRows();
  const std::vector<std::function<void(DataAccess&)>> roads = {
      [](DataAccess& data) {
        std::vector<InvoiceListRecord> records;
        data.LoadInvoiceList(records, -1.0, -1.0, 0, false, true);
      },
      [](DataAccess& data) {
        std::vector<InvoiceListRecord> records;
        data.LoadInvoiceList(records, Ole(2024, 1, 1), Ole(2025, 1, 1) - 1.0 / 86400, 0, true, true);
      },
      [](DataAccess& data) {
        std::vector<InvoiceListRecord> records;
        data.LoadInvoiceList(records, -1.0, -1.0, 0, true, true);
      },
  };
  std::vector<std::wstring> statements;
  {
    CallRecorder recorder;
    for (const auto& road : roads) road(DataAccess::Instance());
    for (const auto& call : recorder.Of(ibase::ibOperation::Prepare)) statements.push_back(call.sql);
  }
  DisconnectDatabase();
  ASSERT_EQ(statements.size(), roads.size());
  PlanReader plans(m_path);
  for (const std::wstring& sql : statements) {
    const std::string plan = plans.Plan(sql);
    EXPECT_NE(plan.find("PLAN SORT (INVOICES "), std::string::npos) << plan;
    EXPECT_EQ(plan.find("ORDER"), std::string::npos) << plan;
  }
}

std::vector<std::wstring> IndexNames() {
  std::vector<std::wstring> names;
  ibase::ibReader reader(GetDatabase());
  reader.Open(
      L"SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'IDX_' ORDER BY 1");
  ibase::ibData data(&reader);
  while (reader.Fetch()) names.push_back(data.GetString(0));
  return names;
}

std::vector<std::wstring> DeclaredIndexNames() {
  std::vector<std::wstring> names = {L"IDX_PHONES_NUMBER"};
  for (const schema::IndexDeclaration& index : schema::LookupIndexes()) names.push_back(index.name);
  std::sort(names.begin(), names.end());
  return names;
}

void DropLookupIndexes() {
  TransactionScope scope;
  for (const schema::IndexDeclaration& index : schema::LookupIndexes())
    ExecuteSql(std::wstring(L"DROP INDEX ") + index.name);
  scope.Commit();
}

// A file of this version made before the indexes existed gets them all, and
// running it again on a file that has them changes nothing.
TEST_F(SchemaDatabaseTest, AFileWithoutTheLookupIndexesGetsThem) {
  ASSERT_EQ(IndexNames(), DeclaredIndexNames());
  DropLookupIndexes();
  ASSERT_EQ(IndexNames(), std::vector<std::wstring>{L"IDX_PHONES_NUMBER"});
  UpdateLookupIndexes();
  EXPECT_EQ(IndexNames(), DeclaredIndexNames());
  CallRecorder recorder;
  UpdateLookupIndexes();
  EXPECT_TRUE(recorder.Of(ibase::ibOperation::ExecuteImmediate).empty());
}

// An index the engine refuses is left out without a failure; the others
// are made, and the next run makes the one left out.
TEST_F(SchemaDatabaseTest, AnIndexTheEngineRefusesIsLeftForTheNextRun) {
  DropLookupIndexes();
  ibase::SetFaultInjector([](const ibase::ibCall& call) {
    return call.operation == ibase::ibOperation::ExecuteImmediate &&
           call.sql.find(L"INDEX IDX_INVOICES_DATUM ") != std::wstring::npos;
  });
  EXPECT_NO_THROW(UpdateLookupIndexes());
  ibase::SetFaultInjector(nullptr);
  std::vector<std::wstring> withoutOne = DeclaredIndexNames();
  withoutOne.erase(std::find(withoutOne.begin(), withoutOne.end(), L"IDX_INVOICES_DATUM"));
  EXPECT_EQ(IndexNames(), withoutOne);
  EXPECT_FALSE(IsDbTransactionOpen());
  UpdateLookupIndexes();
  EXPECT_EQ(IndexNames(), DeclaredIndexNames());
}

std::vector<std::wstring> DeclaredIndexNamesAnd(const std::wstring& name) {
  std::vector<std::wstring> names = DeclaredIndexNames();
  names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

void RunCommitted(const std::wstring& sql) {
  TransactionScope scope;
  ExecuteSql(sql);
  scope.Commit();
}

// A file made by an earlier build holds the indexes it made then, which cost
// every save of an invoice a written page per line: they go, and running it
// again changes nothing. One the engine refuses to drop is left for the next
// run.
TEST_F(SchemaDatabaseTest, TheIndexesOfEarlierBuildsAreDropped) {
  for (const schema::IndexDeclaration& index : schema::RetiredIndexes())
    RunCommitted(schema::CreateIndexStatement(index));
  ASSERT_EQ(IndexNames().size(), DeclaredIndexNames().size() + schema::RetiredIndexes().size());
  ibase::SetFaultInjector([](const ibase::ibCall& call) {
    return call.operation == ibase::ibOperation::ExecuteImmediate &&
           call.sql == L"DROP INDEX IDX_ITEM_OUTPUT_ITEM";
  });
  EXPECT_NO_THROW(UpdateLookupIndexes());
  ibase::SetFaultInjector(nullptr);
  EXPECT_EQ(IndexNames(), DeclaredIndexNamesAnd(L"IDX_ITEM_OUTPUT_ITEM"));
  EXPECT_FALSE(IsDbTransactionOpen());
  UpdateLookupIndexes();
  EXPECT_EQ(IndexNames(), DeclaredIndexNames());
  CallRecorder recorder;
  UpdateLookupIndexes();
  EXPECT_TRUE(recorder.Of(ibase::ibOperation::ExecuteImmediate).empty());
}

// An index under such a name that was made otherwise is someone else's, and
// stays, while the others go.
TEST_F(SchemaDatabaseTest, OnlyTheIndexesAsEarlierBuildsMadeThemAreDropped) {
  const struct {
    const wchar_t* name;
    const wchar_t* definition;
  } others[] = {
      {L"IDX_ITEM_OUTPUT_ITEM", L"ON ITEM_OUTPUT (QUANTITY)"},
      {L"IDX_ITEM_OUTPUT_ITEM", L"ON ITEM_INPUT (ITEM_OBJECT_ID)"},
      {L"IDX_ITEM_OUTPUT_BY_ITEM", L"ON ITEM_OUTPUT (OBJECT_ID, ITEM_OBJECT_ID)"},
      {L"IDX_ITEM_OUTPUT_BY_ITEM", L"ON ITEM_OUTPUT (ITEM_OBJECT_ID)"},
  };
  for (const auto& other : others)
    for (const wchar_t* kind : {L"INDEX", L"DESCENDING INDEX", L"UNIQUE INDEX"}) {
      const std::wstring create =
          std::wstring(L"CREATE ") + kind + L" " + other.name + L" " + other.definition;
      for (const schema::IndexDeclaration& index : schema::RetiredIndexes())
        RunCommitted(index.name == std::wstring(other.name) ? create : schema::CreateIndexStatement(index));
      UpdateLookupIndexes();
      EXPECT_EQ(IndexNames(), DeclaredIndexNamesAnd(other.name)) << platform::ToUtf8(create);
      RunCommitted(std::wstring(L"DROP INDEX ") + other.name);
    }
}

}  // namespace
