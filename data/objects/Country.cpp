/*
 * Maps a country's reference kind to its stored REF_TYPE text. Through that text it looks up one
 * named reference or lists all of the country's references.
 */
#include "data/objects/Country.h"

#include "data/objects/ObjectLists.h"

namespace Invoice {

namespace {

// The stored REF_TYPE: "STATE" for kind 1, "CITY" for any other kind.
const wchar_t* RefTypeText(int kind) {
  return kind == 1 ? L"STATE" : L"CITY";
}

}  // namespace

CountryRef Country::FindCountryRef(const std::wstring& name, int kind) const {
  // The country's own id narrows the search to its references.
  return CountryRef(DataAccess::Instance().FindCountryRefId(name, RefTypeText(kind), GetId()));
}

void Country::GetRefs(int kind, std::vector<CountryRef>& refs) const {
  std::vector<int> ids;
  DataAccess::Instance().LoadCountryRefIds(ids, RefTypeText(kind), GetId());
  // Only the entries appended here are sorted. If refs already held two, positions 2 onward are
  // ordered by name and the first two stay as they were.
  const size_t from = refs.size();
  lists::AppendById(ids, refs);
  platform::SortByName(refs, from, lists::ByName{});
}

Country FindCountryByName(const std::wstring& name) {
  return Country(DataAccess::Instance().FindCountryId(name));
}

void GetAllCountries(std::vector<Country>& countries) {
  lists::AppendAllByIdByName(&DataAccess::LoadCountryIds, countries);
}

}  // namespace Invoice
