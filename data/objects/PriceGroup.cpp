/*
 * Compares, deletes and queries price groups. Deleting removes the group's price lists before its
 * own row. GetItemPrice gives one item's price list in this group, and the full list of groups
 * comes back sorted by locale name.
 */
#include "data/objects/PriceGroup.h"

#include "data/objects/ObjectLists.h"

#include <tuple>

namespace Invoice {

bool PriceGroup::SameStoredValues(const PriceGroupRecord& a, const PriceGroupRecord& b) {
  auto values = [](const PriceGroupRecord& r) {
    return std::tie(r.name, r.direction, r.forSelling, r.forBuying);
  };
  return values(a) == values(b);
}

void PriceGroup::Delete() {
  const int id = GetId();
  // An unstored group (id 0) has nothing to remove.
  if (id == 0) return;
  DataAccess::Instance().CheckPriceGroupDeletable(id);
  std::vector<PriceList> prices;
  GetPriceLists(prices);
  for (PriceList& price : prices) price.Delete();
  RecordObject::Delete();
}

PriceList PriceGroup::GetItemPrice(int itemId) const {
  // Builds the PriceList from whatever id the lookup returns for this item and group.
  return PriceList(DataAccess::Instance().FindPriceListId(itemId, GetId()));
}

void PriceGroup::GetPriceLists(std::vector<PriceList>& prices) const {
  lists::AppendQueried([&](auto& records) { DataAccess::Instance().LoadPriceListsOfGroup(GetId(), records); },
                       prices);
}

void GetAllPriceGroups(std::vector<PriceGroup>& groups) {
  lists::AppendQueriedByName([](auto& records) { DataAccess::Instance().LoadPriceGroups(records); }, groups);
}

}  // namespace Invoice
