/*
 * Lays out and runs the address dialog over an AddressEditor, which holds the fields and makes the
 * decisions; the dialog copies control text into the editor and back. m_filling is true while the
 * dialog fills its own controls, so text events raised then neither recompose the block nor refill
 * the city and state lists. A change to a line, the ZIP, the city or the state recomposes the
 * block unless the manual box is ticked. A country change also refills the city and state lists.
 * OK reads the controls, checks the block's length and the caption, records the address, and then
 * stores new reference rows.
 */
#include "forms/company/CAddressDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/AmountFormat.h"
#include "common/ui/TextLength.h"
#include "common/ui/EditInputRules.h"
#include "common/ui/FocusFrame.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/dialogs/NameInList.h"
#include "platform/ComboDropDown.h"
#include "platform/MessageBox.h"

namespace {

// Takes wxTextEntry so that one helper reads both the text controls and the combo boxes.
std::wstring TextOf(const wxTextEntry* control) {
  return control->GetValue().ToStdWstring();
}

}  // namespace

CAddressDlg::CAddressDlg(ChangeSet* changes, int32_t addressId, int32_t companyId, wxWindow* parent)
    : BaseDialog(kTemplateId, parent, L"Address"), m_editor(changes, addressId, companyId) {
  CreateControls();
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
}

void CAddressDlg::CreateControls() {
  SetDialogClientSize(262, 200);
  DialogUnits du(this);
  // A label sits 2 units below its field's top so that its text lines up with the 12-unit-high
  // box; the caption label is at 9 for the field at 7.
  auto label = [&](const wchar_t* text, int y) { new wxStaticText(this, wxID_ANY, text, du.Point(7, y + 2), du.Size(70, 8)); };
  auto combo = [&](int id, int x, int y, int width) {
    auto* box =
        new wxComboBox(this, id, wxEmptyString, du.Point(x, y), du.Size(width, 12), 0, nullptr, wxCB_DROPDOWN);
    platform::SkipDropDownButtonOnTab(box);
    return box;
  };
  label(L"&Caption:", 7);
  m_caption = combo(kCaption, 80, 7, 175);
  const wchar_t* lineLabels[] = {L"Address Line &1:", L"Address Line &2:", L"Address Line &3:"};
  const int lineIds[] = {kLine1, kLine2, kLine3};
  // The three lines are stacked 16 units apart, at 25, 41 and 57, which leaves the ZIP row at 73.
  for (int i = 0; i < 3; ++i) {
    label(lineLabels[i], 25 + 16 * i);
    m_lines[i] = new wxTextCtrl(this, lineIds[i], wxEmptyString, du.Point(80, 25 + 16 * i), du.Size(175, 12));
  }
  label(L"&ZIP / City:", 73);
  m_zip = new wxTextCtrl(this, kZip, wxEmptyString, du.Point(80, 73), du.Size(45, 12));
  m_city = combo(kCity, 130, 73, 125);
  label(L"&State / Province:", 89);
  m_state = combo(kState, 80, 89, 175);
  label(L"Countr&y:", 105);
  m_country = combo(kCountry, 80, 105, 175);
  label(L"&Display:", 123);
  m_display = new wxTextCtrl(this, kDisplay, wxEmptyString, du.Point(80, 123), du.Size(175, 40), wxTE_MULTILINE);
  ShowFocusFrame(m_display);
  m_manual = new wxCheckBox(this, kManualDisplay, L"Let me edit the Address Display", du.Point(80, 166),
                            du.Size(175, 10));
  new wxButton(this, platform::IDOK, L"OK", du.Point(150, 181), du.Size(50, 14));
  new wxButton(this, platform::IDCANCEL, L"Cancel", du.Point(205, 181), du.Size(50, 14));

  // The columns' sizes.
  LimitTextLength(m_caption, 50);
  for (wxTextCtrl* line : m_lines) LimitTextLength(line, 50);
  LimitTextLength(m_zip, 10);
  for (wxComboBox* list : {m_city, m_state, m_country}) LimitTextLength(list, 50);

  // Shared by every field that feeds the block. It does nothing while the dialog fills its own
  // controls.
  auto compose = [this](wxCommandEvent&) {
    if (!m_filling) ComposeDisplay();
  };
  for (wxTextCtrl* line : m_lines) line->Bind(wxEVT_TEXT, compose);
  m_zip->Bind(wxEVT_TEXT, compose);
  m_city->Bind(wxEVT_TEXT, compose);
  m_state->Bind(wxEVT_TEXT, compose);
  // Typed or chosen, a new country text offers that country's cities and states.
  m_country->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    // While filling, a country change does nothing; OnInitDialog fills the city and state lists
    // itself once the address is loaded.
    if (!m_filling) OnCountryChanged();
  });
  m_manual->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateDisplayEnabled(); });
}

bool CAddressDlg::OnInitDialog() {
  // Set for the whole fill, so that no text event raised while the lists and fields are set
  // composes the block or refills a list.
  m_filling = true;
  try {
    FillCaptionCombo();
    FillCountryCombo();
  } catch (const Invoice::DbException& error) {
    // A failure here is shown and the address is still loaded; the lists keep whatever was
    // appended before the failure.
    dialogs::ShowDbError(error, this);
  }
  // The address is loaded before the city and state lists because those lists come from the loaded
  // country text.
  LoadAddress();
  // Reads the box LoadAddress has just set, so the block can be edited only when the stored
  // address has a hand-made block.
  UpdateDisplayEnabled();
  FillCityCombo();
  FillStateCombo();
  m_filling = false;
  return true;
}

void CAddressDlg::FillCaptionCombo() {
  m_caption->Clear();
  for (const std::wstring& name : AddressEditor::CaptionNames()) m_caption->Append(name);
}

void CAddressDlg::FillCountryCombo() {
  m_country->Clear();
  for (const NamedId& country : AddressEditor::Countries()) m_country->Append(country.name);
}

void CAddressDlg::LoadAddress() {
  try {
    m_editor.Load();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
  // This also runs after a failed load and shows whatever the editor still holds.
  const AddressFields& fields = m_editor.fields;
  m_caption->ChangeValue(m_editor.caption);
  m_lines[0]->ChangeValue(fields.line1);
  m_lines[1]->ChangeValue(fields.line2);
  m_lines[2]->ChangeValue(fields.line3);
  m_zip->ChangeValue(fields.zip);
  m_city->ChangeValue(fields.city);
  m_state->ChangeValue(fields.state);
  m_country->ChangeValue(fields.country);
  // The block is stored with "\r\n" line breaks and converted for the control.
  m_display->ChangeValue(ToEditLineBreaks(m_editor.display));
  // The check box shows the stored choice, so a hand-made block stays so.
  m_manual->SetValue(m_editor.manualDisplay);
}

void CAddressDlg::FillCityCombo() {
  FillRefCombo(m_city, AddressEditor::kCity);
}

void CAddressDlg::FillStateCombo() {
  FillRefCombo(m_state, AddressEditor::kState);
}

void CAddressDlg::ReadFields() {
  m_editor.caption = TextOf(m_caption);
  m_editor.fields = {TextOf(m_lines[0]), TextOf(m_lines[1]), TextOf(m_lines[2]), TextOf(m_zip),
                     TextOf(m_city),     TextOf(m_state),    TextOf(m_country)};
  m_editor.manualDisplay = m_manual->GetValue();
  // Whole: a block longer than its column takes is refused on OK, never cut.
  m_editor.display = ToStoredLineBreaks(TextOf(m_display));
}

void CAddressDlg::ComposeDisplay() {
  ReadFields();
  // With the box ticked, the editor still takes the fields but the typed block is left alone.
  if (m_editor.manualDisplay) return;
  m_editor.Compose();
  m_display->ChangeValue(ToEditLineBreaks(m_editor.display));
}

void CAddressDlg::FillRefCombo(wxComboBox* combo, int kind) {
  // The caller's state is restored at the end: inside OnInitDialog the flag stays true, and after
  // a country change it is false again.
  const bool filling = m_filling;
  m_filling = true;
  // The text in the combo's own field is saved before the refill and put back after, so a city not
  // in the new country's list is kept as typed.
  const wxString typed = combo->GetValue();
  combo->Clear();
  try {
    for (const NamedId& ref : AddressEditor::RefsOfCountry(TextOf(m_country), kind)) combo->Append(ref.name);
  } catch (const Invoice::DbException& error) {
    // On a failure the list stays empty or partial and the typed text is still put back.
    dialogs::ShowDbError(error, this);
  }
  combo->ChangeValue(typed);
  m_filling = filling;
}

void CAddressDlg::OnCountryChanged() {
  // The country is part of the block, so the block is recomposed before the lists are refilled for
  // the new country.
  ComposeDisplay();
  FillCityCombo();
  FillStateCombo();
}

void CAddressDlg::UpdateDisplayEnabled() {
  m_editor.manualDisplay = m_manual->GetValue();
  // Unticked, the block follows the fields again from their next change.
  m_display->Enable(m_editor.manualDisplay);
}

void CAddressDlg::OnOK() {
  // Read first so that the checks and Record use the current text, including a block typed by
  // hand, which has no text binding of its own.
  ReadFields();
  // The column holds 400 characters (a multi-line control takes no limit):
  // a longer block is refused as the invoice form refuses one, and stays.
  if (const auto refusal = CheckFieldText(FieldLimits::Text(L"Address Display", kDisplayLength), m_editor.display,
                                          AmountFormat::User())) {
    platform::ShowMessageBox(*refusal, L"Corvane", platform::MB_ICONINFORMATION, this);
    // Nothing is recorded; the focus goes back to the block so that it can be shortened.
    m_display->SetFocus();
    return;
  }
  auto taken = [this] { return m_editor.IsCaptionTaken(); };
  if (RefuseTakenName(this, m_caption, taken, AddressEditor::CaptionTakenMessage(m_editor.caption))) return;
  // Runs only once the block length and caption checks have both passed.
  m_editor.Record();
  // A failure is shown there: the address edit stays recorded and the
  // dialog still ends with OK; only the reference lists missed it.
  SaveReferences();
  EndDialog(platform::IDOK);
}

void CAddressDlg::SaveReferences() {
  try {
    // A failure is shown here and not passed on, so OnOK still ends the dialog with OK.
    m_editor.SaveReferences();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
}
