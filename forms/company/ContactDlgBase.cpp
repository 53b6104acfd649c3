/*
 * Gives the contact dialogs their shared parts: the change set, record id and company id they work
 * on, a caption label with a sorted drop-down box, and a message box for missing input.
 * CreateCaption must run before the other caption methods, which all use the box it makes.
 */
#include "forms/company/ContactDlgBase.h"

#include <wx/combobox.h>
#include <wx/stattext.h>

#include "common/ui/TextLength.h"
#include "platform/ComboDropDown.h"
#include "platform/MessageBox.h"

ContactDlgBase::ContactDlgBase(uint32_t templateId, ChangeSet* changes, int32_t objectId, int32_t companyId,
                               wxWindow* parent, const std::wstring& title)
    : BaseDialog(templateId, parent, title), m_changes(changes), m_objectId(objectId), m_companyId(companyId) {
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
}

// Places the label at x 7 and 2 units lower than the box, and the box at 10 + labelWidth, all in
// dialog units; the caption is limited to 50 characters.
void ContactDlgBase::CreateCaption(int y, int labelWidth, int comboWidth) {
  DialogUnits du(this);
  new wxStaticText(this, kCaptionLabel, L"Caption:", du.Point(7, y + 2), du.Size(labelWidth, 8));
  m_caption = new wxComboBox(this, kCaption, wxEmptyString, du.Point(10 + labelWidth, y), du.Size(comboWidth, 12),
                             0, nullptr, wxCB_DROPDOWN | wxCB_SORT);
  LimitTextLength(m_caption, 50);
  platform::SkipDropDownButtonOnTab(m_caption);
}

// Clear also empties the box's text, so the typed value is kept and put back after the names are
// appended.
void ContactDlgBase::FillCaptions(const std::set<std::wstring>& names) {
  const wxString typed = m_caption->GetValue();
  m_caption->Clear();
  for (const std::wstring& name : names) m_caption->Append(name);
  m_caption->ChangeValue(typed);
}

std::wstring ContactDlgBase::GetCaptionText() const {
  return m_caption->GetValue().ToStdWstring();
}

void ContactDlgBase::SetCaptionText(const std::wstring& text) {
  m_caption->ChangeValue(text);
}

void ContactDlgBase::ShowMissing(const std::wstring& text) {
  platform::ShowMessageBox(text, L"Corvane", platform::MB_ICONINFORMATION, this);
}
