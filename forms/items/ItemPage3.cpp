/*
 * Builds the details page of an item form: name, group, code, pieces in package, base unit and
 * three choice lists, laid out in dialog units. The data lives in m_fields. LoadData fills it from
 * the frame's edited object and rebuilds the choice lists, and TransferDataToWindow copies it into
 * the edits. TransferDataFromWindow copies the edits back before SaveData stores and saves the
 * object. Each choice list asks the page's group whether it decides the value, and choosing
 * another group reruns that look-up; a static override can stand in for the group dialog.
 */
#include "forms/items/ItemPage3.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/TextLength.h"
#include "common/ui/ChosenTextBox.h"
#include "data/DbException.h"
#include "data/objects/ItemGroup.h"
#include "data/objects/Measurement.h"
#include "data/objects/Tax.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/items/ItemFrame.h"
#include "forms/items/ItemGroupsDlg.h"
#include "platform/MessageBox.h"
#include "common/ui/AmountFormat.h"
#include "common/ui/CBaseEdit.h"

namespace {

// A function-local static, built on first use, holds the override; while it is an empty
// std::function the real group dialog is shown.
ItemPage3::GroupChooser& ChooserOverride() {
  static ItemPage3::GroupChooser chooser;
  return chooser;
}

}  // namespace

// Passing an empty function clears the override, since OnChooseGroup tests it as a bool.
void ItemPage3::SetGroupChooserOverride(GroupChooser chooser) {
  ChooserOverride() = std::move(chooser);
}

ItemPage3::ItemPage3(wxWindow* parent) : ItemPage(kTemplateId, parent) {
  SetTemplateSize(237, 161);
  // The coordinates below are dialog units: each row sits 14 units below the one above, labels
  // start at x 3 and fields at x 88.
  DialogUnits du(this);
  int y = 10;
  // Labels are created with empty text; SetupControls gives them their captions by id.
  auto label = [&](int id) { new wxStaticText(this, id, wxEmptyString, du.Point(3, y + 2), du.Size(82, 8)); };
  label(kNameLabel);
  auto* name = new CBaseEdit(this, kName, kInputText, kCheckNone, du.Point(88, y), du.Size(140, 12));
  // ITEMS.NAME; the lists and the invoices know the item by it.
  name->SetLimits(FieldLimits::RequiredText(L"Item", 100));
  m_name = name;
  y += 14;
  label(kGroupLabel);
  m_groupName = new wxTextCtrl(this, kGroupName, wxEmptyString, du.Point(88, y), du.Size(118, 12), wxTE_READONLY);
  // The group name is read-only and shares its row with the "..." button, so it changes only
  // through OnChooseGroup.
  MakeChosenTextBox(m_groupName, new wxButton(this, kChooseGroup, L"...", du.Point(209, y - 1), du.Size(19, 14)),
                    L"Choose the group with \"...\"");
  y += 14;
  label(kCodeLabel);
  m_code = new wxTextCtrl(this, kCode, wxEmptyString, du.Point(88, y), du.Size(140, 12));
  LimitTextLength(m_code, 50);  // ITEMS.CODE
  y += 14;
  label(kPiecesLabel);
  m_pieces = new CBaseEdit(this, kPieces, kInputInteger, kCheckNone, du.Point(88, y), du.Size(140, 12), wxTE_RIGHT);
  y += 14;
  label(kBaseUnitLabel);
  m_baseUnit =
      new CBaseEdit(this, kBaseUnit, kInputDecimal, kCheckNone, du.Point(88, y), du.Size(140, 12), wxTE_RIGHT);
  y += 14;
  label(kMeasurementLabel);
  m_measurement = new wxChoice(this, kMeasurement, du.Point(88, y), du.Size(140, 14));
  y += 14;
  label(kTaxLabel);
  m_tax = new wxChoice(this, kTax, du.Point(88, y), du.Size(140, 14));
  y += 14;
  label(kIncomeTypeLabel);
  m_incomeType = new wxChoice(this, kIncomeType, du.Point(88, y), du.Size(140, 14));

  SetUpAnchors();
  for (int id : {kNameLabel, kGroupLabel, kCodeLabel, kPiecesLabel, kBaseUnitLabel, kMeasurementLabel, kTaxLabel,
                 kIncomeTypeLabel})
    GetAnchors().AddControl(id, 0, 0, 30, 0);
  for (int id : {kName, kCode, kPieces, kBaseUnit, kMeasurement, kTax, kIncomeType})
    GetAnchors().AddControl(id, 35, 0, 100, 0);
  GetAnchors().AddControl(kGroupName, 35, 0, 90, 0);
  GetAnchors().AddControl(kChooseGroup, 90, 0, 90, 0);

  // The two CBaseEdit fields are cast to wxTextCtrl so that all four edits share one handler.
  for (wxTextCtrl* edit : {m_name, m_code, static_cast<wxTextCtrl*>(m_pieces), static_cast<wxTextCtrl*>(m_baseUnit)})
    edit->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
      // Skip keeps the text event going to any other handler of the edit after this one.
      event.Skip();
      OnEdited();
    });
  for (wxChoice* list : {m_measurement, m_tax, m_incomeType})
    list->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnEdited(); });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseGroup(); }, kChooseGroup);

  // SetupControls needs IsGroup to disable the group-only fields. LoadData must fill m_fields and
  // the lists before TransferDataToWindow copies the fields into the edits.
  SetupControls();
  LoadData();
  TransferDataToWindow();
}

void ItemPage3::SetupControls() {
  static const std::pair<int, const wchar_t*> labels[] = {
      {kNameLabel, L"&Item:"},         {kGroupLabel, L"&Group:"},
      {kCodeLabel, L"&Code:"},         {kPiecesLabel, L"Pieces in Package:"},
      {kBaseUnitLabel, L"Base Unit:"}, {kMeasurementLabel, L"&Measurement:"},
      {kTaxLabel, L"&Tax:"},           {kIncomeTypeLabel, L"Default Income Type:"}};
  for (const auto& [id, text] : labels)
    if (wxWindow* label = FindWindow(id)) label->SetLabel(text);
  // A group has no code, no pieces in package and no base unit.
  if (IsGroup())
    for (wxWindow* edit : std::initializer_list<wxWindow*>{m_code, m_pieces, m_baseUnit}) edit->Disable();
}

void ItemPage3::OnEdited() {
  // TransferDataToWindow sets m_loading while it writes the fields, so the page's own writes do
  // not mark it modified.
  if (!m_loading) MarkModified();
}

void ItemPage3::LoadData() {
  const ItemFrame* frame = GetItemFrame();
  try {
    // Without a frame or edited object, m_fields keeps its defaults and only the lists are filled.
    // The second argument tells Load whether the object already has an id.
    if (frame && frame->GetEditedObject())
      ItemDetails::Load(*frame->GetEditedObject(), frame->GetObjectId() != 0, frame->GetPresetGroupId(), m_fields);
    // A failing tax look-up throws out of FillChoices into the catch below, and the income type
    // list is then not filled.
    FillChoices();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
}

void ItemPage3::FillChoice(wxChoice* list, std::vector<int32_t>& data, const std::vector<ChoiceEntry>& entries,
                           const InheritedChoice& choice) {
  // A list is enabled only when no group above decides its value.
  list->Enable(choice.free);
  list->Clear();
  // data mirrors the list: data[i] is the id behind list item i, and TransferDataFromWindow reads
  // it by selection index.
  data.clear();
  int selection = wxNOT_FOUND;
  for (const ChoiceEntry& entry : entries) {
    // The selection becomes the index of the entry whose data equals the value. For entries {No
    // Tax,0}, {A,5}, {B,7} and value 7, the selection is 2; with no match it stays wxNOT_FOUND.
    if (entry.data == choice.value) selection = static_cast<int>(data.size());
    list->Append(entry.text);
    data.push_back(entry.data);
  }
  list->SetSelection(selection);
}

void ItemPage3::FillChoices() {
  FillMeasurementCombo();
  FillTaxCombo();
  FillIncomeTypeCombo();
}

void ItemPage3::FillMeasurementCombo() {
  // "No Measurement" first, then by name; the one matching the page's (or
  // the inherited) id is selected.
  const InheritedChoice measurement = ResolveMeasurement();
  // Id 0 stands for "No Measurement" and always sits at list index 0.
  std::vector<ChoiceEntry> entries{{L"No Measurement", 0}};
  std::vector<Invoice::Measurement> measurements;
  Invoice::GetAllMeasurements(measurements);
  for (const Invoice::Measurement& each : measurements) entries.push_back({each.GetName(), each.GetId()});
  // An inherited measurement is copied into m_fields, so the page holds the group's value while
  // the disabled list is not read back.
  if (!measurement.free) m_fields.measurementId = measurement.value;
  FillChoice(m_measurement, m_measurementData, entries, measurement);
  // A value found in no entry falls back to index 0, "No Measurement".
  if (m_measurement->GetSelection() == wxNOT_FOUND) m_measurement->SetSelection(0);
}

void ItemPage3::FillTaxCombo() {
  const InheritedChoice tax = ResolveTax();
  // The tax list follows the measurement pattern: "No Tax" with id 0 first, then every tax.
  std::vector<ChoiceEntry> entries{{L"No Tax", 0}};
  std::vector<Invoice::Tax> taxes;
  Invoice::GetAllTaxes(taxes);
  for (const Invoice::Tax& each : taxes) entries.push_back({each.GetName(), each.GetId()});
  if (!tax.free) m_fields.taxId = tax.value;
  FillChoice(m_tax, m_taxData, entries, tax);
  if (m_tax->GetSelection() == wxNOT_FOUND) m_tax->SetSelection(0);
}

void ItemPage3::FillIncomeTypeCombo() {
  const InheritedChoice incomeType = ResolveIncomeType();
  if (!incomeType.free) m_fields.incomeType = incomeType.value;
  // The entries are fixed, with data 3, 1 and 2 in this order. There is no fallback selection, so
  // an enabled list whose value is none of these stays unselected and is stored as 0.
  FillChoice(m_incomeType, m_incomeTypeData, {{L"None (Service)", 3}, {L"Manufacturing", 1}, {L"Trading", 2}},
             incomeType);
}

InheritedChoice ItemPage3::ResolveShown(InheritedChoice (*lookUp)(int32_t, int32_t), int32_t own,
                                        InheritedChoice onFailure) {
  try {
    // lookUp gets the page's group id and the page's own value, and returns whether the value is
    // free and which value to show.
    return lookUp(m_fields.groupId, own);
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
    return onFailure;
  }
}

InheritedChoice ItemPage3::ResolveMeasurement() {
  // On failure the list stays enabled with the page's own measurement.
  return ResolveShown(&ItemDetails::Measurement, m_fields.measurementId, {true, m_fields.measurementId});
}

InheritedChoice ItemPage3::ResolveTax() {
  return ItemDetails::Tax(m_fields.groupId, m_fields.taxId);
}

InheritedChoice ItemPage3::ResolveIncomeType() {
  // On failure the list is disabled with the page's own value, so TransferDataFromWindow leaves
  // that value as it is.
  return ResolveShown(&ItemDetails::IncomeType, m_fields.incomeType, {false, m_fields.incomeType});
}

bool ItemPage3::TransferDataToWindow() {
  m_loading = true;
  m_name->ChangeValue(m_fields.name);
  m_groupName->ChangeValue(m_fields.groupName);
  m_code->ChangeValue(m_fields.code);
  // A field that has focus keeps its text, so what the user is typing there is not replaced by the
  // stored number.
  if (wxWindow::FindFocus() != m_pieces) m_pieces->ChangeValue(std::to_wstring(m_fields.numInPack));
  if (wxWindow::FindFocus() != m_baseUnit) m_baseUnit->ChangeValue(FormatAmount(m_fields.baseUnit));
  m_loading = false;
  return true;
}

bool ItemPage3::TransferDataFromWindow() {
  m_fields.name = m_name->GetValue().ToStdWstring();
  m_fields.code = m_code->GetValue().ToStdWstring();
  // The pieces count is taken from the leading integer of the text.
  m_fields.numInPack = dialogs::ParseLeadingInt(m_pieces->GetValue().ToStdWstring());
  m_fields.baseUnit = ParseAmount(m_baseUnit->GetValue().ToStdWstring());
  // Nothing selected stores 0; a list never filled (its look-up failed)
  // keeps what the object has.
  auto selected = [](wxChoice* list, const std::vector<int32_t>& data, int32_t current) {
    const int index = list->GetSelection();
    if (data.empty()) return current;
    return index >= 0 && index < static_cast<int>(data.size()) ? data[index] : 0;
  };
  // A disabled list, whose value a group decides, is not read back; the inherited value set while
  // filling stays in m_fields.
  if (m_measurement->IsEnabled())
    m_fields.measurementId = selected(m_measurement, m_measurementData, m_fields.measurementId);
  if (m_tax->IsEnabled()) m_fields.taxId = selected(m_tax, m_taxData, m_fields.taxId);
  if (m_incomeType->IsEnabled())
    m_fields.incomeType = selected(m_incomeType, m_incomeTypeData, m_fields.incomeType);
  return true;
}

bool ItemPage3::SaveData(bool& reload) {
  reload = false;
  // Field limits, such as the required item name, are checked first; a failure returns false
  // before anything is read or stored.
  if (!CheckFieldLimits(this)) return false;
  TransferDataFromWindow();
  ItemFrame* frame = GetItemFrame();
  // Without a frame or object nothing is stored, but the page still reports success.
  if (!frame || !frame->GetEditedObject()) return true;
  Invoice::Object& object = *frame->GetEditedObject();
  ItemDetails::Store(m_fields, object);
  object.Save();
  // A new object (id 0) gets its id only from Save; the frame takes that id and reloads its edited
  // object.
  if (frame->GetObjectId() == 0) {
    frame->SetObjectId(object.GetObjectId());
    frame->LoadEditedObject();
  }
  // The edits are rewritten from m_fields; a focused numeric field keeps its text.
  TransferDataToWindow();
  return true;
}

void ItemPage3::OnChooseGroup() {
  // Typed values go into m_fields first, because the TransferDataToWindow call at the end rewrites
  // the edits from m_fields and would otherwise discard them.
  TransferDataFromWindow();
  // A group never goes under itself or one of its sub-groups.
  const int32_t excluded = IsGroup() ? GetObjectId() : 0;
  // -1 means cancel: the value stays -1 unless the dialog ends with OK or the override returns an
  // id.
  int32_t chosen = -1;
  if (ChooserOverride()) {
    chosen = ChooserOverride()(m_fields.groupId);
  } else {
    ItemGroupsDlg chooser(m_fields.groupId, this, excluded);
    if (chooser.DoModal() == platform::IDOK) chosen = chooser.GetGroupId();
  }
  if (chosen < 0) return;
  try {
    m_fields.groupId = chosen;
    // Id 0 means no group and shows an empty name; any other id is looked up, which may throw
    // after groupId has already changed.
    m_fields.groupName = chosen != 0 ? Invoice::ItemGroup(chosen).GetName() : L"";
    MarkModified();
    // Inheritance depends on the group, so the three lists are refilled with the new group's
    // values.
    FillChoices();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
  // This also runs after a shown error, so the edits always reflect m_fields.
  TransferDataToWindow();
}
