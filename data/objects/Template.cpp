/*
 * Deletes a template only when the data layer allows it, and lists all templates by locale name.
 */
#include "data/objects/Template.h"

#include "data/objects/ObjectLists.h"

namespace Invoice {

void Template::Delete() {
  DeleteUnlessUsed(&DataAccess::CheckTemplateDeletable, GetId());
}

void GetAllTemplates(std::vector<Template>& templates) {
  lists::AppendAllByIdByName(&DataAccess::LoadTemplateIds, templates);
}

}  // namespace Invoice
