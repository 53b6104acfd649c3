#pragma once

// The queries that start-up to a filled invoice list cannot do without, shared
// by the start-up benchmark and its floor program.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/DataAccess.h"
#include "data/objects/Invoice.h"
#include "data/objects/ItemGroup.h"
#include "platform/OleDateTime.h"

namespace startup_bench {

// The program's settings (window places, list layouts, the registered
// database) go to a config folder of the benchmark's own, the engine's lock
// and temporary files to the work folder unless they are set.
inline void UseWorkFolder(const std::filesystem::path& work) {
  std::filesystem::create_directories(work / "config");
  setenv("XDG_CONFIG_HOME", (work / "config").c_str(), 1);
  if (!std::getenv("FIREBIRD_LOCK")) setenv("FIREBIRD_LOCK", (work / "lock").c_str(), 1);
  if (!std::getenv("FIREBIRD_TMP")) setenv("FIREBIRD_TMP", work.c_str(), 1);
  std::filesystem::create_directories(std::getenv("FIREBIRD_LOCK"));
}

inline double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The list's own queries: the invoices of the period (OLE dates, -1 for none)
// and one company name per client, as InvoicesView::Fill asks them.
inline double ListQueries(double start, double lastSecond, bool paid, bool unpaid, size_t& rows) {
  const auto begun = std::chrono::steady_clock::now();
  DataAccess& data = DataAccess::Instance();
  std::vector<InvoiceListRecord> invoices;
  data.LoadInvoiceList(invoices, start, lastSecond, 0, paid, unpaid);
  std::map<int32_t, std::wstring> names;
  for (const InvoiceListRecord& invoice : invoices)
    if (invoice.companyObjectId != 0 && !names.count(invoice.companyObjectId)) {
      CompanyRecord company;
      data.LoadCompany(invoice.companyObjectId, company);
      names[invoice.companyObjectId] = company.name;
    }
  rows = invoices.size();
  return SecondsSince(begun);
}

// The navigation tree's queries when it is built: the top-level item groups
// with their records, and the years that hold invoices.
inline double TreeQueries() {
  const auto begun = std::chrono::steady_clock::now();
  std::vector<int> ids;
  Invoice::GetTopLevelItemGroupIds(ids);
  std::vector<std::wstring> names;
  for (int id : ids)
    if (const Invoice::ItemGroup group(id); group.IsStored()) names.push_back(group.GetName());
  std::vector<int> years;
  Invoice::GetInvoiceYears(years);
  return SecondsSince(begun);
}

// The rows the list shows, with the client's name of each, as one SELECT for
// isql-fb: the same invoices in the same order (OLE dates, -1 for none).
inline std::string IsqlListQuery(double start, double lastSecond, bool paid, bool unpaid) {
  std::string where;
  if (start != -1.0) {
    const platform::CivilTime first = *platform::OleDateToCivil(start);
    const platform::CivilTime last = *platform::OleDateToCivil(lastSecond);
    char range[160];
    std::snprintf(range, sizeof range,
                  "I.DATUM BETWEEN '%04d-%02d-%02d %02d:%02d:%02d' AND '%04d-%02d-%02d %02d:%02d:%02d'",
                  first.year, first.month, first.day, first.hour, first.minute, first.second, last.year,
                  last.month, last.day, last.hour, last.minute, last.second);
    where = range;
  }
  if (!(paid && unpaid)) {
    if (!where.empty()) where += " AND ";
    where += paid ? "I.PAID <> 0" : "I.PAID = 0";
  }
  return "SELECT I.OBJECT_ID, I.INVOICE_NUM, C.NAME, I.DATUM, I.DAYS_CONDITION, I.TOTAL_AMOUNT, I.PAID, "
         "I.PAID_ON FROM INVOICES I LEFT JOIN COMPANIES C ON C.OBJECT_ID = I.COMPANY_OBJECT_ID" +
         (where.empty() ? std::string() : " WHERE " + where) + " ORDER BY I.DATUM DESC;\n";
}

// The year whose invoices the second list shows.
inline constexpr int kYear = 2020;

}  // namespace startup_bench
