/*
 * Deletes a measurement only when the data layer allows it, and lists all measurements sorted by
 * locale name.
 */
#include "data/objects/Measurement.h"

#include "data/objects/ObjectLists.h"

namespace Invoice {

void Measurement::Delete() {
  DeleteUnlessUsed(&DataAccess::CheckMeasurementDeletable, GetId());
}

void GetAllMeasurements(std::vector<Measurement>& measurements) {
  lists::AppendAllByIdByName(&DataAccess::LoadMeasurementIds, measurements);
}

}  // namespace Invoice
