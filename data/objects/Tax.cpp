/*
 * Deletes a tax only when the data layer allows it, and lists all taxes by locale name.
 */
#include "data/objects/Tax.h"

#include "data/objects/ObjectLists.h"

namespace Invoice {

void Tax::Delete() {
  DeleteUnlessUsed(&DataAccess::CheckTaxDeletable, GetId());
}

void GetAllTaxes(std::vector<Tax>& taxes) {
  lists::AppendAllByIdByName(&DataAccess::LoadTaxIds, taxes);
}

}  // namespace Invoice
