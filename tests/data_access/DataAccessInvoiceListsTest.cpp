/*
 * Tests for the list loads of DataAccess: invoice years and monthly counts, filtered invoice
 * lists, the lighter invoice list, stock movements, company contacts, accounts and payments. Each
 * test stores rows through the same Save methods a business object uses. It then checks the loaded
 * records, and often the exact SQL text that a CallRecorder captured. The fixture's transaction
 * and fixed clock hold throughout. Several tests also show that list loads append to the vector
 * they are given rather than clearing it.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "DataAccessFixture.h"
#include "common/Value.h"
#include "data/ObjectHandleTable.h"

namespace {

using corvane::test::CallRecorder;
using corvane::test::ExpectSameTm;

// Adds invoice and company helpers to the fixture, and numbers each new invoice so the tests can
// tell rows apart by invoiceNum.
class DataAccessInvoiceLists : public corvane::test::DataAccessTest {
protected:
  // Stores an invoice with only date, company and paid set. company 0 leaves COMPANY_OBJECT_ID
  // unset. Returns the OBJECTS id that Store created first.
  int NewInvoice(const std::tm& datum, int company = 0, bool paid = false) {
    InvoiceRecord invoice;
    // Pre-increment makes the first invoice of a test "1", the second "2", and so on; the failure
    // test depends on these texts.
    invoice.invoiceNum = std::to_wstring(++m_invoices);
    invoice.datum = datum;
    invoice.companyObjectId = company;
    invoice.paid = paid;
    return Store(invoice, &DataAccess::SaveInvoice);
  }
  int NewCompany(const std::wstring& name) {
    CompanyRecord company;
    company.name = name;
    return Store(company, &DataAccess::SaveCompany);
  }
  // Reduces loaded invoices to their ids so order and membership can be compared in one EXPECT_EQ.
  static std::vector<int> Ids(const std::vector<InvoiceRecord>& records) {
    std::vector<int> ids;
    for (const InvoiceRecord& record : records) ids.push_back(record.id.GetId());
    return ids;
  }
  // Works for any record with a name member, such as companies, addresses, webs, emails, phones
  // and accounts.
  template <class Record>
  static std::vector<std::wstring> Names(const std::vector<Record>& records) {
    std::vector<std::wstring> names;
    for (const Record& record : records) names.push_back(record.name);
    return names;
  }

  // Per-test counter; gtest makes a new fixture object per test, so numbering restarts at 1.
  int m_invoices = 0;
};

// Invoices exist only in 2004 and 2006. The load reads min and max DATUM, then runs one query per
// year from max down to min. That includes 2005, which finds nothing and so is left out of the
// result.
TEST_F(DataAccessInvoiceLists, YearsWithInvoicesLatestFirstOneQueryPerYear) {
  NewInvoice(Tm(2004, 12, 31, 23, 59, 59));
  NewInvoice(Tm(2006, 1, 1, 0, 0, 0));
  CallRecorder recorder;
  std::vector<int> years;
  Data().LoadInvoiceYears(years);
  EXPECT_EQ(years, (std::vector<int>{2006, 2004}));
  // Pins the exact statement texts, trailing ";\n" included. Each year spans 01-01 00:00:00 to
  // 12-31 23:59:59 with BETWEEN, so both ends are inclusive.
  const std::vector<std::wstring> expected = {L"select min(invoices.datum) from invoices;",
                                              L"select max(invoices.datum) from invoices;",
                                              L"SELECT OBJECT_ID FROM INVOICES WHERE DATUM BETWEEN CAST "
                                              L"('2006-01-01 00:00:00' AS TIMESTAMP) AND CAST "
                                              L"('2006-12-31 23:59:59' AS TIMESTAMP);\n",
                                              L"SELECT OBJECT_ID FROM INVOICES WHERE DATUM BETWEEN CAST "
                                              L"('2005-01-01 00:00:00' AS TIMESTAMP) AND CAST "
                                              L"('2005-12-31 23:59:59' AS TIMESTAMP);\n",
                                              L"SELECT OBJECT_ID FROM INVOICES WHERE DATUM BETWEEN CAST "
                                              L"('2004-01-01 00:00:00' AS TIMESTAMP) AND CAST "
                                              L"('2004-12-31 23:59:59' AS TIMESTAMP);\n"};
  EXPECT_EQ(Statements(recorder), expected);
}

// With an empty INVOICES table, min and max give no usable year, and the result stays empty.
TEST_F(DataAccessInvoiceLists, NoInvoicesGiveNoYears) {
  std::vector<int> years;
  Data().LoadInvoiceYears(years);
  EXPECT_TRUE(years.empty());
}

// February gets 3, March gets the 1 invoice at 2006-03-01 00:00:00, and December gets the one at
// 23:59:59. The 2007-01-01 invoice counts nowhere, because each month is [first of month, first of
// next month).
TEST_F(DataAccessInvoiceLists, MonthlyCountsAreReadAndMonthsAreHalfOpen) {
  for (int day : {1, 15, 28}) NewInvoice(Tm(2006, 2, day, 12));
  NewInvoice(Tm(2006, 3, 1, 0, 0, 0));       // March, not February
  NewInvoice(Tm(2006, 12, 31, 23, 59, 59));  // December
  NewInvoice(Tm(2007, 1, 1, 0, 0, 0));       // next year
  // Seeded with one entry to show the twelve months are appended after it, giving 13 entries,
  // rather than replacing the vector.
  std::vector<DataAccess::MonthCount> counts = {{0, 0}};
  CallRecorder recorder;
  Data().LoadInvoiceCountsPerMonth(2006, counts);
  const std::vector<DataAccess::MonthCount> expected = {{0, 0},  {1, 0},  {2, 3}, {3, 1}, {4, 0},
                                                        {5, 0},  {6, 0},  {7, 0}, {8, 0}, {9, 0},
                                                        {10, 0}, {11, 0}, {12, 1}};
  EXPECT_EQ(counts, expected);
  // December's upper bound rolls over to 2007-01-01 with "<", which is why the first instant of
  // next year stays out.
  EXPECT_EQ(Statements(recorder).back(),
            L"SELECT CAST(COUNT(*) AS INTEGER) FROM INVOICES WHERE DATUM >=CAST ('2006-12-01 00:00:00' AS "
            L"TIMESTAMP) AND DATUM < CAST ('2007-01-01 00:00:00' AS TIMESTAMP);\n");
}

// from or to of -1.0 means no bound, company 0 means any company, and paid and unpaid both false
// or both true mean no paid filter. Rows come newest first.
TEST_F(DataAccessInvoiceLists, InvoiceFilters) {
  const int acme = NewCompany(L"Acme");
  const int jan = NewInvoice(Tm(2006, 1, 10), acme, true);
  const int feb = NewInvoice(Tm(2006, 2, 10), acme, false);
  const int mar = NewInvoice(Tm(2006, 3, 10), 0, false);
  const int old = NewInvoice(Tm(2005, 6, 1), 0, true);

  struct Case {
    double from, to;
    int company;
    bool paid, unpaid;
    std::vector<int> expected;
  };
  // Worked cases: from Feb 10 includes feb itself, so the lower bound is inclusive. to Jan 10
  // 00:00 includes jan, stored at midnight, so the upper bound is inclusive too. acme with unpaid
  // only leaves feb. paid only gives jan and old.
  const std::vector<Case> cases = {
      {-1.0, -1.0, 0, false, false, {mar, feb, jan, old}},
      {-1.0, -1.0, 0, true, true, {mar, feb, jan, old}},
      {Ole(2006, 1, 1), Ole(2006, 12, 31, 23, 59, 59), 0, false, false, {mar, feb, jan}},
      {Ole(2006, 2, 10), -1.0, 0, false, false, {mar, feb}},
      {-1.0, Ole(2006, 1, 10), 0, false, false, {jan, old}},
      {-1.0, -1.0, acme, false, true, {feb}},
      {-1.0, -1.0, 0, true, false, {jan, old}},
      {-1.0, -1.0, 0, false, true, {mar, feb}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::vector<InvoiceRecord> records;
    Data().LoadInvoices(records, c.from, c.to, c.company, c.paid, c.unpaid);
    EXPECT_EQ(Ids(records), c.expected) << "case " << i;
  }

  // The two loads share records, so the second appends. That is why the final ids are feb, from
  // the company query, then jan, from the January query.
  CallRecorder recorder;
  std::vector<InvoiceRecord> records;
  Data().LoadInvoices(records, -1.0, -1.0, acme, false, true);
  Data().LoadInvoices(records, Ole(2006, 1, 1), Ole(2006, 1, 31, 23, 59, 59), 0, false, false);
  const std::wstring select = L"SELECT " + DataAccess::InvoiceColumns() + L" FROM INVOICES ";
  // The text is pinned with its double blanks. The company filter and "PAID = 0" (unpaid only) are
  // each parenthesised and joined with AND, and no semicolon ends this statement.
  const std::vector<std::wstring> expected = {select + L" WHERE ( COMPANY_OBJECT_ID = " +
                                                  std::to_wstring(acme) +
                                                  L")  AND ( PAID = 0 )  ORDER BY DATUM DESC ",
                                              select +
                                                  L" WHERE ( DATUM BETWEEN CAST ('2006-01-01 00:00:00' AS "
                                                  L"TIMESTAMP) AND CAST ('2006-01-31 23:59:59' AS "
                                                  L"TIMESTAMP))  ORDER BY DATUM DESC "};
  EXPECT_EQ(Statements(recorder), expected);
  EXPECT_EQ(Ids(records), (std::vector<int>{feb, jan}));
}

// Compares every InvoiceRecord field, dates by their tm parts, so any column that a list load
// drops or misreads shows up by name.
void ExpectSameInvoice(const InvoiceRecord& read, const InvoiceRecord& expected) {
  EXPECT_EQ(read.id.GetId(), expected.id.GetId());
  EXPECT_EQ(read.invoiceNum, expected.invoiceNum);
  EXPECT_EQ(read.companyObjectId, expected.companyObjectId);
  ExpectSameTm(read.datum, expected.datum);
  EXPECT_EQ(read.daysCondition, expected.daysCondition);
  EXPECT_EQ(read.totalAmount, expected.totalAmount);
  EXPECT_EQ(read.taxAmount, expected.taxAmount);
  EXPECT_EQ(read.paid, expected.paid);
  ExpectSameTm(read.paidOn, expected.paidOn);
  EXPECT_EQ(read.lockedForEdit, expected.lockedForEdit);
  EXPECT_EQ(read.templateObjectId, expected.templateObjectId);
  EXPECT_EQ(read.discountPercent, expected.discountPercent);
  EXPECT_EQ(read.discountAmount, expected.discountAmount);
  EXPECT_EQ(read.displayBox, expected.displayBox);
  EXPECT_EQ(read.addressObjectId, expected.addressObjectId);
  EXPECT_EQ(read.companyObjectIdFrom, expected.companyObjectIdFrom);
  EXPECT_EQ(read.displayBoxFrom, expected.displayBoxFrom);
  EXPECT_EQ(read.invoiceType, expected.invoiceType);
  EXPECT_EQ(read.addressObjectIdFrom, expected.addressObjectIdFrom);
}

// Every column of the listed invoices comes back as it was written and as the
// single-invoice load reads it: NULLs as zero and empty, negative amounts,
// dates far apart, text with characters beyond ASCII anywhere in it. Each
// record holds its own id entry, and the list leaves no entry behind.
TEST_F(DataAccessInvoiceLists, ListedInvoicesReadEveryColumnAsWritten) {
  // The issuer company is real so that companyObjectIdFrom holds a stored id. The other id fields
  // hold plain numbers that refer to no row.
  const int issuer = NewCompany(L"Issuer");
  InvoiceRecord full;
  full.invoiceNum = L"N-1";
  full.companyObjectId = 12;
  full.datum = Tm(1850, 7, 4, 12, 0, 0);
  full.daysCondition = 30;
  full.totalAmount = -1180.5;
  full.taxAmount = -180.5;
  full.paid = true;
  full.paidOn = Tm(2099, 12, 31, 23, 59, 59);
  full.lockedForEdit = true;
  full.templateObjectId = 7;
  full.discountPercent = 2.5;
  full.discountAmount = -3.25;
  full.displayBox = L"Acme\nMain street 5";
  full.companyObjectIdFrom = issuer;
  full.displayBoxFrom = L"Werkstatt M\u00fcller, K\u00f6ln";
  full.invoiceType = 1;
  full.addressObjectIdFrom = 44;
  // Only invoiceNum and datum are set. Every other field keeps its default, which is written as
  // NULL and must read back as zero or empty.
  InvoiceRecord nulls;  // every column that may be NULL is written as NULL
  nulls.invoiceNum = L"\u010c-2 \u8acb\u6c42\u66f8";
  nulls.datum = Tm(2006, 1, 1);
  InvoiceRecord other;
  other.invoiceNum = L"\u266b 3";
  other.datum = Tm(2006, 3, 9, 14, 5, 7);
  other.totalAmount = 0.125;
  other.displayBox = L"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u2014 10 \u20ac";
  // Store assigns each record its id, and expected later relies on that id.
  for (InvoiceRecord* record : {&full, &nulls, &other}) Store(*record, &DataAccess::SaveInvoice);

  // Counted after storing, so only entries made by the list load itself are measured below.
  const size_t entries = ObjectHandleTable::Instance().Size();
  {
    std::vector<InvoiceRecord> records;
    Data().LoadInvoices(records, -1.0, -1.0, 0, false, false);
    ASSERT_EQ(records.size(), 3u);
    // DATUM DESC puts other (2006-03-09) before nulls (2006-01-01) before full (1850).
    const InvoiceRecord* expected[] = {&other, &nulls, &full};  // latest first
    for (size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE(i);
      ExpectSameInvoice(records[i], *expected[i]);
      InvoiceRecord single;
      // The single-invoice load must read the same values as the list. Even while single is alive,
      // the list record's entry still has refCount 1.
      Data().LoadInvoice(expected[i]->id.GetId(), single);
      ExpectSameInvoice(records[i], single);
      EXPECT_EQ(ObjectHandleTable::Instance().Find(records[i].id.GetHandle())->refCount, 1);
    }
    // One id entry per listed record while records lives. When records leaves the scope, all three
    // go, and the size returns to entries.
    EXPECT_EQ(ObjectHandleTable::Instance().Size(), entries + 3);
  }
  EXPECT_EQ(ObjectHandleTable::Instance().Size(), entries);
}

// A list whose fetch fails part way appends nothing and leaves no id entry
// behind; the next list reads every row again and nothing of the failed one.
TEST_F(DataAccessInvoiceLists, AListThatFailsPartWayAppendsNothing) {
  // Five invoices make five rows, so failing the 4th fetch stops the load with three rows already
  // read.
  for (int day = 1; day <= 5; ++day) NewInvoice(Tm(2006, 1, day));
  int fetches = 0;
  // The fault injector is called for each client call. It fails only the 4th Fetch, counted across
  // this load.
  ibase::SetFaultInjector([&](const ibase::ibCall& call) {
    return call.operation == ibase::ibOperation::Fetch && ++fetches == 4;
  });
  // Taken before records exists, so the held InvoiceRecord's own entry is the single extra entry
  // expected after the failures.
  const size_t entries = ObjectHandleTable::Instance().Size();
  // Each vector starts with one "held" element to prove a failed load leaves existing contents
  // untouched as well as adding nothing.
  std::vector<InvoiceRecord> records(1);
  records[0].invoiceNum = L"held";
  std::vector<InvoiceListRecord> list(1);
  list[0].invoiceNum = L"held";
  EXPECT_THROW(Data().LoadInvoices(records, -1.0, -1.0, 0, false, false), Invoice::DbException);
  // Reset so the list load's own 4th fetch fails too.
  fetches = 0;
  EXPECT_THROW(Data().LoadInvoiceList(list, -1.0, -1.0, 0, false, false), Invoice::DbException);
  // Cleared before the reloads, or their 4th fetch would never fail again.
  ibase::SetFaultInjector(nullptr);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].invoiceNum, L"held");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].invoiceNum, L"held");
  // Only the held record's entry remains, so the three rows read before the failure left no
  // entries behind.
  EXPECT_EQ(ObjectHandleTable::Instance().Size(), entries + 1);

  Data().LoadInvoices(records, -1.0, -1.0, 0, false, false);
  Data().LoadInvoiceList(list, -1.0, -1.0, 0, false, false);
  // "held" is kept, then the five invoices newest first, each read once. No row of the failed
  // attempt was kept to duplicate them.
  const std::vector<std::wstring> expected = {L"held", L"5", L"4", L"3", L"2", L"1"};
  std::vector<std::wstring> numbers;
  for (const InvoiceRecord& record : records) numbers.push_back(record.invoiceNum);
  EXPECT_EQ(numbers, expected);
  numbers.clear();
  for (const InvoiceListRecord& record : list) numbers.push_back(record.invoiceNum);
  EXPECT_EQ(numbers, expected);
  // Six entries: held plus one per loaded invoice. list's elements add none.
  EXPECT_EQ(ObjectHandleTable::Instance().Size(), entries + 6);
}

// The invoice list reads only the columns it shows, of the same rows in the
// same order as the full query, with every filter.
TEST_F(DataAccessInvoiceLists, InvoiceListHoldsTheShownColumnsOfTheFullRows) {
  // The paid invoice sets daysCondition, totalAmount and paidOn with non-ASCII text, so the list's
  // own columns carry real values.
  const int acme = NewCompany(L"Acme");
  InvoiceRecord paid;
  paid.invoiceNum = L"0001/06 \u00e9t\u00e9";
  paid.companyObjectId = acme;
  paid.datum = Tm(2006, 1, 10, 9, 30);
  paid.daysCondition = 15;
  paid.totalAmount = 1180.25;
  paid.paid = true;
  paid.paidOn = Tm(2006, 2, 1, 14, 5);
  Store(paid, &DataAccess::SaveInvoice);
  NewInvoice(Tm(2006, 2, 10), acme, false);
  NewInvoice(Tm(2005, 6, 1), 0, false);

  struct Case {
    double from, to;
    bool paid, unpaid;
    size_t rows;
  };
  // Cases: all 3 rows; from 2006-01-01 gives 2; unpaid only gives 2; to 2006-01-31 and paid only
  // gives just the January invoice.
  for (const Case& c : {Case{-1.0, -1.0, true, true, 3}, Case{Ole(2006, 1, 1), -1.0, false, false, 2},
                        Case{-1.0, -1.0, false, true, 2}, Case{-1.0, Ole(2006, 1, 31), true, false, 1}}) {
    std::vector<InvoiceRecord> full;
    Data().LoadInvoices(full, c.from, c.to, 0, c.paid, c.unpaid);
    std::vector<InvoiceListRecord> list;
    Data().LoadInvoiceList(list, c.from, c.to, 0, c.paid, c.unpaid);
    ASSERT_EQ(list.size(), c.rows);
    ASSERT_EQ(full.size(), c.rows);
    for (size_t i = 0; i < list.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(list[i].id, full[i].id.GetId());
      EXPECT_EQ(list[i].invoiceNum, full[i].invoiceNum);
      EXPECT_EQ(list[i].companyObjectId, full[i].companyObjectId);
      EXPECT_EQ(list[i].daysCondition, full[i].daysCondition);
      EXPECT_EQ(list[i].totalAmount, full[i].totalAmount);
      EXPECT_EQ(list[i].paid, full[i].paid);
      // The list holds dates as OLE date doubles while InvoiceRecord holds struct tm, so each side
      // is converted before comparing.
      EXPECT_EQ(list[i].datum, TmToOleDate(full[i].datum));
      EXPECT_EQ(list[i].paidOn, TmToOleDate(full[i].paidOn));
    }
  }
  std::vector<InvoiceListRecord> list;
  Data().LoadInvoiceList(list, -1.0, -1.0, 0, true, false);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].invoiceNum, L"0001/06 \u00e9t\u00e9");
  EXPECT_EQ(list[0].datum, Ole(2006, 1, 10, 9, 30));
  EXPECT_EQ(list[0].paidOn, Ole(2006, 2, 1, 14, 5));
  EXPECT_EQ(list[0].totalAmount, 1180.25);
  EXPECT_EQ(list[0].daysCondition, 15);
  // Covers 2005 and unpaid only, which matches just the June 2005 invoice.
  Data().LoadInvoiceList(list, Ole(2005, 1, 1), Ole(2005, 12, 31), 0, false, true);
  ASSERT_EQ(list.size(), 2u);  // appended, as every list query does
  // list[0] is the paid invoice from the earlier call. The appended row was never paid, and its
  // NULL PAID_ON reads as -1.0.
  EXPECT_EQ(list[1].paidOn, -1.0);
}

// Invoices of one date come in the list in the order the full query gives
// them, whatever the filter: the list sorts its rows itself rather than walk
// the date index, and must not reorder a day's invoices by doing so.
TEST_F(DataAccessInvoiceLists, InvoicesOfOneDateKeepTheirOrderInTheList) {
  const int acme = NewCompany(L"Acme");
  std::vector<int> ids;
  // 60 invoices land on only three dates (the 10th of Jan, Feb, Mar), so about twenty share each
  // DATUM. Company alternates, and every 5th is paid.
  for (int i = 0; i < 60; ++i)
    ids.push_back(NewInvoice(Tm(2006, 1 + i % 3, 10), i % 2 ? acme : 0, i % 5 == 0));
  // Deleting every 7th id (0, 7, ..., 56: nine rows) leaves gaps in the id sequence, so an id
  // order and the full query's order are less likely to coincide.
  for (size_t i = 0; i < ids.size(); i += 7)
    ExecuteSql(L"DELETE FROM INVOICES WHERE OBJECT_ID = " + std::to_wstring(ids[i]));
  // Ten more acme unpaid invoices go in after the deletions, with ids larger than any deleted one,
  // on the same three dates.
  for (int i = 0; i < 10; ++i) NewInvoice(Tm(2006, 1 + i % 3, 10), acme, false);

  struct Case {
    double from, to;
    int company;
    bool paid, unpaid;
  };
  for (const Case& c :
       {Case{-1.0, -1.0, 0, false, true}, Case{-1.0, -1.0, 0, true, true},
        Case{Ole(2006, 1, 1), Ole(2006, 2, 28), 0, false, false}, Case{-1.0, -1.0, acme, true, false}}) {
    std::vector<InvoiceRecord> full;
    Data().LoadInvoices(full, c.from, c.to, c.company, c.paid, c.unpaid);
    std::vector<InvoiceListRecord> list;
    Data().LoadInvoiceList(list, c.from, c.to, c.company, c.paid, c.unpaid);
    std::vector<int> listed;
    for (const InvoiceListRecord& record : list) listed.push_back(record.id);
    // Each case must keep enough rows to test ordering. For acme with paid only, i = 5, 15, 25,
    // 45, 55 remain once 35 is deleted, exactly five.
    ASSERT_GE(full.size(), 5u);
    EXPECT_EQ(listed, Ids(full));
  }
}

TEST_F(DataAccessInvoiceLists, StockMovementLists) {
  const int invoice = NewInvoice(Tm(2006, 1, 1));
  std::vector<int> inputIds;
  for (int item : {1, 2, 1}) {
    // Each input gets its own fixed "now": April 1, 2 and 3 at 09:00. This gives the three inputs
    // distinct modification times for the range query below.
    platform::SetNowOverride(platform::CivilTime{2006, 4, static_cast<int>(inputIds.size()) + 1, 9, 0, 0});
    ItemInputRecord input;
    input.itemObjectId = item;
    input.quantity = 10;
    // Only the inputs of item 1 (the first and third) are tied to the invoice.
    input.invoiceObjectId = item == 1 ? invoice : 0;
    inputIds.push_back(Store(input, &DataAccess::SaveItemInput));
  }
  std::vector<int> outputIds;
  // Both outputs hang off the first input and the invoice, and are saved while "now" is still
  // April 3.
  for (int item : {2, 1}) {
    ItemOutputRecord output;
    output.itemObjectId = item;
    output.quantity = 1;
    output.invoiceObjectId = invoice;
    output.itemInputId = inputIds[0];
    outputIds.push_back(Store(output, &DataAccess::SaveItemOutput));
  }

  std::vector<ItemInputRecord> inputs;
  Data().LoadItemInputsOfItem(1, inputs);
  EXPECT_EQ(inputs.size(), 2u);
  inputs.clear();
  Data().LoadItemInputsOfInvoice(invoice, inputs);
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0].id.GetId(), inputIds[0]);
  EXPECT_EQ(inputs[1].id.GetId(), inputIds[2]);
  inputs.clear();
  // Modified 2 and 3 April; newest first, both bounds inclusive.
  Data().LoadItemInputsModifiedBetween(Ole(2006, 4, 2, 9), Ole(2006, 4, 3, 9), inputs);
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0].id.GetId(), inputIds[2]);
  EXPECT_EQ(inputs[1].id.GetId(), inputIds[1]);

  std::vector<ItemOutputRecord> outputs;
  Data().LoadItemOutputsOfInvoice(invoice, outputs);
  ASSERT_EQ(outputs.size(), 2u);
  // Outputs of an invoice come in storing order: the item 2 output first, then item 1.
  EXPECT_EQ(outputs[0].id.GetId(), outputIds[0]);
  EXPECT_EQ(outputs[1].itemObjectId, 1);
  outputs.clear();
  Data().LoadItemOutputsOfItem(2, outputs);
  EXPECT_EQ(outputs.size(), 1u);
  outputs.clear();
  Data().LoadItemOutputsOfInput(inputIds[0], outputs);
  EXPECT_EQ(outputs.size(), 2u);

  CallRecorder recorder;
  // outputs is not cleared. Only the statement text for an input id with no rows is checked here.
  Data().LoadItemOutputsOfInput(5, outputs);
  // Pins the query's text, including its double blank before WHERE and its OBJECT_ID ordering.
  EXPECT_EQ(Statements(recorder).at(0),
            L"SELECT " + DataAccess::ItemOutputColumns() +
                L" FROM ITEM_OUTPUT  WHERE ITEM_INPUT_ID = 5 ORDER BY OBJECT_ID;\n");
}

TEST_F(DataAccessInvoiceLists, CompaniesAndTheirContacts) {
  const int acme = NewCompany(L"Acme d.o.o.");
  NewCompany(L"O'Hara & Sons");
  NewCompany(L"Beta");
  std::vector<CompanyRecord> companies;
  Data().LoadCompanies(companies);
  // Returned sorted by name, not in storing order.
  EXPECT_EQ(Names(companies), (std::vector<std::wstring>{L"Acme d.o.o.", L"Beta", L"O'Hara & Sons"}));
  companies.clear();
  // Lower-case "o'hara" finds "O'Hara & Sons". The match ignores case, and the apostrophe in the
  // search text does not break the query.
  Data().LoadCompaniesContaining(L"o'hara", companies);
  EXPECT_EQ(Names(companies), (std::vector<std::wstring>{L"O'Hara & Sons"}));

  // Work is stored before Home for each contact kind, so the Home-first results below come from
  // sorting by name.
  for (const wchar_t* name : {L"Work", L"Home"}) {
    AddressRecord address;
    address.name = name;
    address.companyObjectId = acme;
    Store(address, &DataAccess::SaveAddress);
    WebRecord web;
    web.name = name;
    web.web = L"w";
    web.companyObjectId = acme;
    Store(web, &DataAccess::SaveWeb);
    EmailRecord email;
    email.name = name;
    email.email = L"e";
    email.companyObjectId = acme;
    Store(email, &DataAccess::SaveEmail);
    PhoneRecord phone;
    phone.name = name;
    phone.number = phone.phoneDisplay = L"1";
    phone.companyObjectId = acme;
    Store(phone, &DataAccess::SavePhone);
  }
  const std::vector<std::wstring> byName = {L"Home", L"Work"};
  std::vector<AddressRecord> addresses;
  Data().LoadAddressesOfCompany(acme, addresses);
  EXPECT_EQ(Names(addresses), byName);
  std::vector<WebRecord> webs;
  Data().LoadWebsOfCompany(acme, webs);
  EXPECT_EQ(Names(webs), byName);
  std::vector<EmailRecord> emails;
  Data().LoadEmailsOfCompany(acme, emails);
  EXPECT_EQ(Names(emails), byName);
  std::vector<PhoneRecord> phones;
  Data().LoadPhonesOfCompany(acme, phones);
  EXPECT_EQ(Names(phones), byName);
  phones.clear();
  // An id with no company behind it gives an empty list, not a failure.
  Data().LoadPhonesOfCompany(acme + 1000, phones);
  EXPECT_TRUE(phones.empty());
}

TEST_F(DataAccessInvoiceLists, AccountsAndPayments) {
  const int acme = NewCompany(L"Acme");
  const int beta = NewCompany(L"Beta");
  auto newAccount = [&](const std::wstring& name, int company) {
    AccountRecord account;
    account.name = name;
    account.companyObjectId = company;
    account.openingDate = Tm(2006, 1, 1);
    return Store(account, &DataAccess::SaveAccount);
  };
  const int giro = newAccount(L"Giro", acme);
  const int cash = newAccount(L"Cash", 0);
  newAccount(L"Savings", beta);

  std::vector<AccountRecord> accounts;
  // Company 0 selects accounts with no company, sent as "IS NULL" as pinned below, and finds only
  // Cash.
  Data().LoadAccountsOfCompany(0, accounts);
  EXPECT_EQ(Names(accounts), (std::vector<std::wstring>{L"Cash"}));
  accounts.clear();
  // "I" matches Giro and Savings but not Cash, so the match ignores case. Results are ordered by
  // name.
  Data().LoadAccountsContaining(L"I", accounts);
  EXPECT_EQ(Names(accounts), (std::vector<std::wstring>{L"Giro", L"Savings"}));

  auto newPayment = [&](int day, int payingCompany, int receivingCompany, int payingAccount,
                        int receivingAccount) {
    PaymentRecord payment;
    // amount and paidOn both come from day, so later days mean later payments.
    payment.amount = day;
    payment.companyPayingId = payingCompany;
    payment.companyRecievingId = receivingCompany;
    payment.accountPayingId = payingAccount;
    payment.accountRecievingId = receivingAccount;
    payment.paidOn = Tm(2006, 5, day);
    return Store(payment, &DataAccess::SavePayment);
  };
  const int pays = newPayment(1, acme, beta, giro, 0);
  const int receives = newPayment(2, beta, acme, 0, cash);
  const int other = newPayment(3, beta, 0, 0, 0);

  auto ids = [](const std::vector<PaymentRecord>& payments) {
    std::vector<int> found;
    for (const PaymentRecord& payment : payments) found.push_back(payment.id.GetId());
    return found;
  };
  struct Case {
    bool paying, receiving;
    std::vector<int> expected;
  };
  // acme pays on day 1 and receives on day 2. PAID_ON DESC puts receives first. With both flags
  // false the company filter is dropped, and other, which does not involve acme, comes back too.
  for (const Case& c : std::vector<Case>{{true, true, {receives, pays}},
                                         {true, false, {pays}},
                                         {false, true, {receives}},
                                         {false, false, {other, receives, pays}}}) {
    std::vector<PaymentRecord> payments;
    Data().LoadPaymentsOfCompany(acme, payments, c.paying, c.receiving);
    EXPECT_EQ(ids(payments), c.expected) << c.paying << c.receiving;
  }
  std::vector<PaymentRecord> payments;
  // Cash is only the receiving account of the day-2 payment, so receives is the one match.
  Data().LoadPaymentsOfAccount(cash, payments, true, true);
  EXPECT_EQ(ids(payments), (std::vector<int>{receives}));

  CallRecorder recorder;
  // payments and accounts already hold rows. Only the statement texts are checked, with the paying
  // and receiving account conditions joined by OR.
  Data().LoadPaymentsOfAccount(7, payments, true, true);
  Data().LoadAccountsOfCompany(0, accounts);
  const std::vector<std::wstring> expected = {
      L"SELECT " + DataAccess::PaymentColumns() +
          L" FROM PAYMENTS  WHERE  ACCOUNT_PAYING_ID = 7 OR  ACCOUNT_RECIEVING_ID = 7 ORDER BY PAID_ON "
          L"DESC;\n",
      L"SELECT " + DataAccess::AccountColumns() +
          L" FROM ACCOUNTS WHERE COMPANY_OBJECT_ID  IS NULL  ORDER BY NAME;"};
  EXPECT_EQ(Statements(recorder), expected);
}

}  // namespace
