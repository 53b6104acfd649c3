/*
 * Deletes a days condition unless it is in use, and lists all of them by name.
 */
#include "data/objects/DaysCondition.h"

#include "data/objects/ObjectLists.h"

namespace Invoice {

void DaysCondition::Delete() {
  // The check is keyed by the number of days, not by the object id.
  DeleteUnlessUsed(&DataAccess::CheckDaysConditionDeletable, m_record.days);
}

void GetAllDaysConditions(std::vector<DaysCondition>& daysConditions) {
  lists::AppendAllByIdByName(&DataAccess::LoadDaysConditionIds, daysConditions);
}

}  // namespace Invoice
