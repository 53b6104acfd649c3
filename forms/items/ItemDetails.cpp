/*
 * Works out which measurement, tax and income-type choices an item or item group may make itself
 * and which a group above decides, and moves the details page's fields to and from the object.
 * Measurement and Tax take the value that Invoice::ItemGroup::GetInheritedValue reads for the
 * group, and IncomeType takes the root group's default. Load fills the fields from a stored
 * object, then reads the group's name. Store runs the same three helpers again, so each choice a
 * group decides is written as 0.
 */
#include "forms/items/ItemDetails.h"

#include "data/objects/Item.h"
#include "data/objects/ItemGroup.h"

InheritedChoice ItemDetails::Measurement(int32_t groupId, int32_t own) {
  // A nonzero value from the group walk decides, and the choice is not free. Example: the chain
  // sets measurement 5 and own is 3, so the result is {false, 5}; a chain that sets none gives
  // {true, 3}.
  const int32_t inherited =
      Invoice::ItemGroup::GetInheritedValue(groupId, &ItemGroupRecord::measurementObjectId);
  return inherited != 0 ? InheritedChoice{false, inherited} : InheritedChoice{true, own};
}

InheritedChoice ItemDetails::Tax(int32_t groupId, int32_t own) {
  // Uses the same rule as Measurement, applied to the tax field.
  const int32_t inherited = Invoice::ItemGroup::GetInheritedValue(groupId, &ItemGroupRecord::taxObjectId);
  return inherited != 0 ? InheritedChoice{false, inherited} : InheritedChoice{true, own};
}

InheritedChoice ItemDetails::IncomeType(int32_t groupId, int32_t own) {
  ItemGroupRecord root;
  // With no group, or a root group that cannot be loaded, the choice stays free; otherwise the
  // root's default decides, and a 0 there counts as a value.
  if (groupId == 0 || !Invoice::ItemGroup::LoadRootGroup(groupId, root)) return {true, own};
  return {false, root.defInputSourceType};
}

void ItemDetails::Load(const Invoice::Object& object, bool stored, int32_t presetGroupId, ItemDetailsFields& fields) {
  // Resetting first means a new object, or an object of neither kind, keeps the defaults (income
  // type 2) and only the preset group.
  fields = ItemDetailsFields{};
  fields.groupId = presetGroupId;
  // A stored object's own parent or group replaces the preset group.
  if (stored) {
    if (const auto* group = dynamic_cast<const Invoice::ItemGroup*>(&object)) {
      fields.name = group->GetName();
      fields.groupId = group->GetParentId();
      fields.measurementId = group->GetMeasurementId();
      fields.taxId = group->GetTaxId();
      fields.incomeType = group->GetDefInputSourceType();
    } else if (const auto* item = dynamic_cast<const Invoice::Item*>(&object)) {
      fields.name = item->GetName();
      fields.code = item->GetCode();
      fields.groupId = item->GetGroupId();
      fields.numInPack = item->GetNumInPack();
      fields.baseUnit = item->GetBaseUnit();
      fields.measurementId = item->GetMeasurementId();
      fields.taxId = item->GetTaxId();
      fields.incomeType = item->GetDefInputSourceType();
    }
  }
  // The name is read last, so if it throws, the object's fields are already filled; a top-level
  // object (0) keeps an empty group name.
  if (fields.groupId != 0) fields.groupName = Invoice::ItemGroup(fields.groupId).GetName();
}

void ItemDetails::Store(const ItemDetailsFields& fields, Invoice::Object& object) {
  // A free choice stores the page's selection, and an inherited one stores 0. Example: the group
  // chain sets tax 4 and the page shows 4 greyed, so taxId is stored as 0.
  auto stored = [](const InheritedChoice& choice, int32_t selected) { return choice.free ? selected : 0; };
  // Own is passed as 0 because only `free` is read here; the stored value comes from the fields.
  const int32_t measurementId = stored(Measurement(fields.groupId, 0), fields.measurementId);
  const int32_t taxId = stored(Tax(fields.groupId, 0), fields.taxId);
  const int32_t incomeType = stored(IncomeType(fields.groupId, 0), fields.incomeType);
  // An object that is neither kind is left unchanged.
  if (auto* group = dynamic_cast<Invoice::ItemGroup*>(&object)) {
    group->SetName(fields.name);
    group->SetParentId(fields.groupId);
    group->SetMeasurementId(measurementId);
    group->SetTaxId(taxId);
    group->SetDefInputSourceType(incomeType);
  } else if (auto* item = dynamic_cast<Invoice::Item*>(&object)) {
    item->SetName(fields.name);
    item->SetCode(fields.code);
    item->SetNumInPack(fields.numInPack);
    item->SetBaseUnit(fields.baseUnit);
    item->SetGroupId(fields.groupId);
    item->SetMeasurementId(measurementId);
    item->SetTaxId(taxId);
    item->SetDefInputSourceType(incomeType);
  }
}
