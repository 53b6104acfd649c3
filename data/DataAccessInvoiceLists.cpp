// DataAccess: the list queries of invoices, stock movements, companies with
// their contacts and accounts, and payments. Dates come in as OLE dates.

#include "data/Connection.h"
#include "data/DataAccess.h"
#include "data/DataAccessRows.h"
#include "data/SqlLiteral.h"
#include "data/SqlText.h"
#include "data/ibase/ibData.h"
#include "data/ibase/ibReader.h"
#include "common/Value.h"

using namespace dataaccess;

namespace {

// Builds a timestamp literal from calendar fields, with the time of day defaulting to midnight, so
// DateLiteral(year, 1, 1) is the first instant of a year and DateLiteral(year, 12, 31, 23, 59, 59)
// its last whole second.
std::wstring DateLiteral(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return TimestampLiteral(platform::CivilTime{year, month, day, hour, minute, second});
}

// SELECT <list> FROM <table> WHERE <column> = <id><tail>, with its line feed.
template <class Record>
void ReadRecordsOf(const std::wstring& head, int id, const wchar_t* tail, std::vector<Record>& records) {
  SqlBuilder text;
  // The id is streamed as an integer, so it needs no quoting; head must therefore end with "= ",
  // and tail supplies either ";" or an ORDER BY clause with its ";".
  text << head << id << tail << std::endl;
  ReadRecords(text.str(), records);
}

// Each column argument carries its own " = ", so the id follows it directly. With paying only and
// id 5 the text is "SELECT ... FROM PAYMENTS  WHERE  COMPANY_PAYING_ID = 5 ORDER BY PAID_ON
// DESC;".
void ReadPayments(const wchar_t* payingColumn, const wchar_t* receivingColumn, int id, bool paying,
                  bool receiving, std::vector<PaymentRecord>& records) {
  SqlBuilder text;
  text << L"SELECT " << DataAccess::PaymentColumns() << L" FROM PAYMENTS ";
  // With neither flag set no WHERE is written, and every row of PAYMENTS is read, whatever the id.
  if (paying || receiving) {
    text << L" WHERE ";
    if (paying) text << payingColumn << id;
    // OR joins the two sides only when both are asked for; with both flags a payment matches if
    // either side is the given id.
    if (paying && receiving) text << L" OR ";
    if (receiving) text << receivingColumn << id;
  }
  // Newest payment first, the reverse of the order LoadPaymentsOfInvoice uses.
  text << L" ORDER BY PAID_ON DESC;" << std::endl;
  ReadRecords(text.str(), records);
}

}  // namespace

void DataAccess::LoadInvoiceYears(std::vector<int>& years) const {
  TranslateDbErrors([&] {
    // Both readers are open at the same time, one for the earliest invoice date and one for the
    // latest.
    ibase::ibReader minReader(GetDatabase());
    minReader.Open(L"select min(invoices.datum) from invoices;");
    ibase::ibReader maxReader(GetDatabase());
    maxReader.Open(L"select max(invoices.datum) from invoices;");
    // An empty table gives NULL for both, read as year 1900: one query, no year.
    std::tm first{};
    std::tm last{};
    if (minReader.Fetch()) first = ibase::ibData(&minReader).GetTimestamp(0);
    if (maxReader.Fetch()) last = ibase::ibData(&maxReader).GetTimestamp(0);
    // Walks from the latest year back to the earliest, so years comes out newest first. Each year
    // costs one probe, and a year without invoices is left out: with invoices in years A and A+2
    // only, the loop probes A+2, A+1 and A and pushes A+2 and A.
    for (int year = last.tm_year + 1900; year >= first.tm_year + 1900; --year) {
      SqlBuilder text;
      // BETWEEN includes both ends, so the range runs from midnight on 1 January to 23:59:59 on 31
      // December of that year.
      text << L"SELECT OBJECT_ID FROM INVOICES WHERE DATUM BETWEEN " << DateLiteral(year, 1, 1) << L" AND "
           << DateLiteral(year, 12, 31, 23, 59, 59) << L";" << std::endl;
      // HasRow stops after the first row it fetches, so the probe reads at most one row however
      // many invoices the year holds.
      if (HasRow(text.str())) years.push_back(year);
    }
  });
}

// COUNT(*) is a 64-bit integer in dialect 3, which the reader does not take as
// a 32-bit column; the cast keeps the count readable.
void DataAccess::LoadInvoiceCountsPerMonth(int year, std::vector<MonthCount>& counts) const {
  TranslateDbErrors([&] {
    // Runs twelve queries, one per month. Each uses the half-open range from the first of the
    // month up to the first of the next month, so a time late on the month's last day still
    // counts. For month 12 the upper bound rolls over to 1 January of year + 1.
    for (int month = 1; month <= 12; ++month) {
      SqlBuilder text;
      text << L"SELECT CAST(COUNT(*) AS INTEGER) FROM INVOICES WHERE DATUM >=" << DateLiteral(year, month, 1)
           << L" AND DATUM < " << (month < 12 ? DateLiteral(year, month + 1, 1) : DateLiteral(year + 1, 1, 1))
           << L";" << std::endl;
      // COUNT always returns exactly one row, so the 0 that ReadFirstId gives for an empty result
      // never occurs here; a 0 means the month had no invoices. Each call appends twelve entries
      // and does not clear counts first.
      counts.push_back({month, ReadFirstId(text.str())});
    }
  });
}

namespace {

// " WHERE (...) AND (...) " of the invoice lists, then their order.
std::wstring InvoiceListTail(double from, double to, int companyId, bool paid, bool unpaid,
                             const wchar_t* order) {
  std::vector<std::wstring> conditions;
  // -1.0 stands for "no bound" on either date. With only from given the tail is " WHERE ( DATUM >=
  // <from>)  ORDER BY DATUM DESC ".
  if (from != -1.0 && to != -1.0)
    conditions.push_back(L" DATUM BETWEEN " + TimestampLiteral(from) + L" AND " + TimestampLiteral(to));
  else if (from != -1.0)
    conditions.push_back(L" DATUM >= " + TimestampLiteral(from));
  else if (to != -1.0)
    conditions.push_back(L" DATUM <= " + TimestampLiteral(to));
  // A companyId of 0 puts no condition on the company.
  if (companyId != 0) conditions.push_back(L" COMPANY_OBJECT_ID = " + sql::Int(companyId));
  // When paid and unpaid are both true, or both false, neither condition is added and every
  // invoice passes.
  if (paid && !unpaid) conditions.push_back(L" PAID <> 0 ");
  if (unpaid && !paid) conditions.push_back(L" PAID = 0 ");

  SqlBuilder text;
  // Each condition is wrapped in parentheses. The first is prefixed with WHERE and the others with
  // AND; with no conditions only the order clause is returned.
  for (size_t i = 0; i < conditions.size(); ++i)
    text << (i == 0 ? L" WHERE (" : L" AND (") << conditions[i] << L") ";
  text << order;
  return text.str();
}

// Used by LoadInvoices; it orders by date alone.
constexpr wchar_t kNewestFirst[] = L" ORDER BY DATUM DESC ";

// Newest first as well, but sorted by the engine after it has read the rows in
// the order of the table's pages: walking the descending date index instead
// fetches the rows one at a time from the newest back, against the file's
// order, and a large list's pages come from a cold cache a read each. Rows of
// the same date keep the order that walk gives them, that of their record
// numbers (the number stands in the key's last four bytes, lowest byte first).
constexpr wchar_t kNewestFirstSorted[] = L" ORDER BY DATUM DESC, REVERSE(RDB$DB_KEY) ";

}  // namespace

void DataAccess::LoadInvoices(std::vector<InvoiceRecord>& records, double from, double to, int companyId,
                              bool paid, bool unpaid) const {
  // Reads the full invoice columns, with the same filters and the date-only order.
  ReadRecords(L"SELECT " + InvoiceColumns() + L" FROM INVOICES " +
                  InvoiceListTail(from, to, companyId, paid, unpaid, kNewestFirst),
              records);
}

void DataAccess::LoadInvoiceList(std::vector<InvoiceListRecord>& records, double from, double to,
                                 int companyId, bool paid, bool unpaid) const {
  // The select list fixes the column positions 0 to 7 that the lambda below reads. Adding,
  // removing or reordering a column here means changing those indices too.
  const std::wstring sql =
      L"SELECT OBJECT_ID, INVOICE_NUM, COMPANY_OBJECT_ID, DATUM, DAYS_CONDITION, TOTAL_AMOUNT, PAID, PAID_ON"
      L" FROM INVOICES " +
      InvoiceListTail(from, to, companyId, paid, unpaid, kNewestFirstSorted);
  TranslateDbErrors([&] {
    AppendRows(sql, records, [](ibase::ibData& data) {
      InvoiceListRecord record;
      record.id = data.GetLong(0);
      record.invoiceNum = data.GetString(1);
      record.companyObjectId = data.GetLong(2);
      // Timestamps are turned into OLE dates, which is the date form the callers pass in as from
      // and to.
      record.datum = TmToOleDate(data.GetTimestamp(3));
      record.daysCondition = data.GetLong(4);
      record.totalAmount = data.GetDouble(5);
      // PAID is read as a short, and any nonzero value counts as paid. This matches the "PAID <>
      // 0" filter in InvoiceListTail.
      record.paid = data.GetShort(6) != 0;
      record.paidOn = TmToOleDate(data.GetTimestamp(7));
      return record;
    });
  });
}

// Selects receipt lines whose object was modified in the range, newest change first.
void DataAccess::LoadItemInputsModifiedBetween(double from, double to,
                                               std::vector<ItemInputRecord>& records) const {
  SqlBuilder text;
  // The WHERE on OBJECTS.MODIFIED_ON is false for a NULL value, so a receipt line with no OBJECTS
  // row is dropped despite the LEFT JOIN.
  text << L"SELECT " << ItemInputColumns() << L" FROM ITEM_INPUT "
       << L" LEFT JOIN OBJECTS ON ITEM_INPUT.OBJECT_ID = OBJECTS.OBJECT_ID "
       << L" WHERE (OBJECTS.MODIFIED_ON BETWEEN " << TimestampLiteral(from) << L" AND "
       << TimestampLiteral(to) << L")" << L" ORDER BY OBJECTS.MODIFIED_ON DESC;" << std::endl;
  ReadRecords(text.str(), records);
}

// There is no ORDER BY, so rows come in the order the engine returns them. The same holds for
// LoadItemOutputsOfItem.
void DataAccess::LoadItemInputsOfItem(int itemId, std::vector<ItemInputRecord>& records) const {
  ReadRecordsOf(L"SELECT " + ItemInputColumns() + L" FROM ITEM_INPUT  WHERE ITEM_OBJECT_ID = ", itemId, L";",
                records);
}

void DataAccess::LoadItemOutputsOfItem(int itemId, std::vector<ItemOutputRecord>& records) const {
  ReadRecordsOf(L"SELECT " + ItemOutputColumns() + L" FROM ITEM_OUTPUT  WHERE ITEM_OBJECT_ID = ", itemId,
                L";", records);
}

void DataAccess::LoadItemOutputsOfInvoice(int invoiceId, std::vector<ItemOutputRecord>& records) const {
  // Ordered by OBJECT_ID, so the invoice's lines come in the order their ids were assigned.
  ReadRecordsOf(L"SELECT " + ItemOutputColumns() + L" FROM ITEM_OUTPUT  WHERE INVOICE_OBJECT_ID = ",
                invoiceId, L" ORDER BY OBJECT_ID;", records);
}

void DataAccess::LoadItemInputsOfInvoice(int invoiceId, std::vector<ItemInputRecord>& records) const {
  ReadRecordsOf(L"SELECT " + ItemInputColumns() + L" FROM ITEM_INPUT  WHERE INVOICE_OBJECT_ID = ", invoiceId,
                L" ORDER BY OBJECT_ID;", records);
}

void DataAccess::LoadItemOutputsOfInput(int itemInputId, std::vector<ItemOutputRecord>& records) const {
  // Selects the issue lines whose ITEM_INPUT_ID points to the given receipt line.
  ReadRecordsOf(L"SELECT " + ItemOutputColumns() + L" FROM ITEM_OUTPUT  WHERE ITEM_INPUT_ID = ", itemInputId,
                L" ORDER BY OBJECT_ID;", records);
}

void DataAccess::LoadCompanies(std::vector<CompanyRecord>& records) const {
  SqlBuilder text;
  // Returns every company, with no filter, sorted by NAME.
  text << L"SELECT " << CompanyColumns() << L" FROM COMPANIES " << L" ORDER BY NAME;" << std::endl;
  ReadRecords(text.str(), records);
}

void DataAccess::LoadCompaniesContaining(const std::wstring& search,
                                         std::vector<CompanyRecord>& records) const {
  // Throws before any SQL is built if the text holds a character the database can not store.
  CheckSearchText(search);
  SqlBuilder text;
  // CONTAINING matches the search text anywhere in NAME. The search goes in as a quoted literal
  // from sql::Text.
  text << L"SELECT " << CompanyColumns() << L" FROM COMPANIES " << L" WHERE NAME CONTAINING "
       << sql::Text(search) << L" ORDER BY NAME;" << std::endl;
  ReadRecords(text.str(), records);
}

void DataAccess::LoadAddressesOfCompany(int companyId, std::vector<AddressRecord>& records) const {
  // The contact lists of a company (addresses, phones, webs, e-mails) all use the same form: rows
  // whose COMPANY_OBJECT_ID is the id, sorted by NAME.
  ReadRecordsOf(L"SELECT " + AddressColumns() + L" FROM ADDRESSES WHERE COMPANY_OBJECT_ID = ", companyId,
                L" ORDER BY NAME;", records);
}

void DataAccess::LoadPhonesOfCompany(int companyId, std::vector<PhoneRecord>& records) const {
  ReadRecordsOf(L"SELECT " + PhoneColumns() + L" FROM PHONES WHERE COMPANY_OBJECT_ID = ", companyId,
                L" ORDER BY NAME;", records);
}

void DataAccess::LoadWebsOfCompany(int companyId, std::vector<WebRecord>& records) const {
  ReadRecordsOf(L"SELECT " + WebColumns() + L" FROM WEBS WHERE COMPANY_OBJECT_ID = ", companyId,
                L" ORDER BY NAME;", records);
}

void DataAccess::LoadEmailsOfCompany(int companyId, std::vector<EmailRecord>& records) const {
  ReadRecordsOf(L"SELECT " + EmailColumns() + L" FROM EMAILS WHERE COMPANY_OBJECT_ID = ", companyId,
                L" ORDER BY NAME;", records);
}

void DataAccess::LoadAccountsOfCompany(int companyId, std::vector<AccountRecord>& records) const {
  SqlBuilder text;
  text << L"SELECT " << AccountColumns() << L" FROM ACCOUNTS WHERE COMPANY_OBJECT_ID ";
  // A companyId of 0 selects the accounts whose COMPANY_OBJECT_ID is NULL, that is accounts tied
  // to no company, rather than testing for the value 0.
  if (companyId != 0)
    text << L" = " << companyId;
  else
    text << L" IS NULL ";
  text << L" ORDER BY NAME;";
  ReadRecords(text.str(), records);
}

void DataAccess::LoadAccountsContaining(const std::wstring& search,
                                        std::vector<AccountRecord>& records) const {
  // Refuses unstorable search text before querying, as LoadCompaniesContaining does.
  CheckSearchText(search);
  SqlBuilder text;
  text << L"SELECT " << AccountColumns() << L" FROM ACCOUNTS " << L" WHERE NAME CONTAINING "
       << sql::Text(search) << L" ORDER BY NAME;" << std::endl;
  ReadRecords(text.str(), records);
}

void DataAccess::LoadPaymentsOfCompany(int companyId, std::vector<PaymentRecord>& records, bool paying,
                                       bool receiving) const {
  // With companyId 7 and both flags set, this selects "WHERE  COMPANY_PAYING_ID = 7 OR
  // COMPANY_RECIEVING_ID = 7".
  ReadPayments(L" COMPANY_PAYING_ID = ", L" COMPANY_RECIEVING_ID = ", companyId, paying, receiving, records);
}

void DataAccess::LoadPaymentsOfAccount(int accountId, std::vector<PaymentRecord>& records, bool paying,
                                       bool receiving) const {
  // The same selection as for a company, but on the account columns of each side.
  ReadPayments(L" ACCOUNT_PAYING_ID = ", L" ACCOUNT_RECIEVING_ID = ", accountId, paying, receiving, records);
}

void DataAccess::LoadPaymentsOfInvoice(int invoiceId, std::vector<PaymentRecord>& records) const {
  // Oldest payment first, with OBJECT_ID breaking ties between payments made at the same time.
  ReadRecordsOf(L"SELECT " + PaymentColumns() + L" FROM PAYMENTS WHERE REFERENCE_OBJECT_ID = ", invoiceId,
                L" ORDER BY PAID_ON, OBJECT_ID;", records);
}
