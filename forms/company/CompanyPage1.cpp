/*
 * Runs the "Details" page of a company: its name, price list and default discount. The constructor
 * builds the controls and fills them from the frame's company. Edits mark the form modified,
 * except while m_loading is set by the page's own loads. SaveData checks the input through
 * CompanyDetails::Apply and saves the company. For a new company it then hands the frame the
 * stored id and reloads it, and finally shows the stored values again.
 */
#include "forms/company/CompanyPage1.h"

#include <vector>

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/TextLength.h"
#include "data/DbException.h"
#include "data/objects/Company.h"
#include "data/objects/PriceGroup.h"
#include "forms/company/CompanyDetails.h"
#include "forms/company/CompanyFrame.h"
#include "platform/MessageBox.h"
#include "common/ui/AmountFormat.h"
#include "common/ui/CBaseEdit.h"

CompanyPage1::CompanyPage1(wxWindow* parent) : CompanyPage(kTemplateId, parent) {
  SetTemplateSize(300, 80);
  DialogUnits du(this);
  new wxStaticText(this, kNameLabel, L"&Name:", du.Point(7, 9), du.Size(60, 8));
  m_name = new wxTextCtrl(this, kName, wxEmptyString, du.Point(70, 7), du.Size(220, 12));
  LimitTextLength(m_name, 100);
  new wxStaticText(this, kPriceListLabel, L"&Price List:", du.Point(7, 27), du.Size(60, 8));
  m_priceList = new wxChoice(this, kPriceList, du.Point(70, 25), du.Size(220, 12));
  new wxStaticText(this, kDiscountLabel, L"Default Discount:", du.Point(7, 45), du.Size(60, 8));
  m_discount = new CBaseEdit(this, kDiscount, kInputText, kCheckNone, du.Point(70, 43), du.Size(50, 12), wxTE_RIGHT);
  new wxStaticText(this, wxID_ANY, L"%", du.Point(123, 45), du.Size(10, 8));
  SetUpAnchors();
  GetAnchors().AddControl(kName, 0, 0, 100, 0);
  GetAnchors().AddControl(kPriceList, 0, 0, 100, 0);

  // One handler serves all three controls; the flag keeps values the page sets itself from
  // counting as user edits.
  auto modified = [this](wxCommandEvent&) {
    if (!m_loading) MarkModified();
  };
  m_name->Bind(wxEVT_TEXT, modified);
  m_discount->Bind(wxEVT_TEXT, modified);
  m_priceList->Bind(wxEVT_CHOICE, modified);
  LoadData();
}

void CompanyPage1::ShowDiscount() {
  // A value being typed is not reformatted under the user's hands.
  if (wxWindow::FindFocus() != m_discount) m_discount->ChangeValue(FormatAmount(m_discountValue));
}

void CompanyPage1::LoadData() {
  Invoice::Company* company = GetCompany();
  // Outside a CompanyFrame there is nothing to load, and the controls stay as built.
  if (!company) return;
  m_loading = true;
  m_name->ChangeValue(company->GetName());
  // The discount is kept as a number and formatted by ShowDiscount, so the same value can be shown
  // again after a save.
  m_discountValue = company->GetDefaultDiscount();
  ShowDiscount();
  FillPriceListCombo(company->GetPriceGroupId());
  m_loading = false;
  GetCompanyFrame()->SetTitle(CompanyDetails::Caption(company->GetName()));
}

void CompanyPage1::FillPriceListCombo(int32_t selectedId) {
  m_priceList->Clear();
  // The first entry carries id 0 and stays selected unless a group's id equals selectedId: with
  // selectedId 0 and no group of id 0, the default remains chosen.
  m_priceList->Append(L"Default Price List", reinterpret_cast<void*>(static_cast<intptr_t>(0)));
  m_priceList->SetSelection(0);
  try {
    std::vector<Invoice::PriceGroup> groups;
    Invoice::GetAllPriceGroups(groups);
    for (const Invoice::PriceGroup& group : groups) {
      const int index =
          m_priceList->Append(group.GetName(), reinterpret_cast<void*>(static_cast<intptr_t>(group.GetId())));
      if (group.GetId() == selectedId) m_priceList->SetSelection(index);
    }
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
  }
}

bool CompanyPage1::SaveData(bool& reload) {
  reload = false;
  CompanyFrame* frame = GetCompanyFrame();
  Invoice::Company* company = GetCompany();
  if (!frame || !company) return false;
  CompanyDetailsInput input;
  input.name = m_name->GetValue().ToStdWstring();
  const int selected = m_priceList->GetSelection();
  // With nothing selected the id is 0, the same as the default entry's.
  input.priceListId =
      selected == wxNOT_FOUND ? 0 : static_cast<int32_t>(reinterpret_cast<intptr_t>(m_priceList->GetClientData(selected)));
  input.discountText = m_discount->GetValue().ToStdWstring();
  // Each failure shows its message and returns false before the company is saved; the two discount
  // failures also put the focus on the discount.
  switch (CompanyDetails::Apply(input, AmountFormat::User(), *company)) {
    case CompanyDetails::Result::NameMissing:
      platform::ShowMessageBox(kNameMissingMessage, L"Corvane", platform::MB_ICONINFORMATION);
      return false;
    case CompanyDetails::Result::BadDiscount:
      platform::ShowMessageBox(kBadDiscountMessage, L"Corvane", platform::MB_ICONINFORMATION);
      m_discount->SetFocus();
      return false;
    case CompanyDetails::Result::DiscountOutOfRange:
      platform::ShowMessageBox(kDiscountRangeMessage, L"Corvane", platform::MB_ICONINFORMATION);
      m_discount->SetFocus();
      return false;
    case CompanyDetails::Result::Saved:
      break;
  }
  company->Save();
  // A new company has frame id 0 until this save; giving the frame the stored id and reloading the
  // edited object lets the other pages read the company's id from the frame.
  if (frame->GetObjectId() == 0) {
    frame->SetObjectId(company->GetId());
    frame->LoadEditedObject();
  }
  // Values are read back through GetCompany() after the possible reload, not from the earlier
  // pointer, and shown under m_loading so the refresh does not mark the form modified again.
  m_discountValue = GetCompany()->GetDefaultDiscount();
  m_loading = true;
  m_name->ChangeValue(GetCompany()->GetName());
  ShowDiscount();
  m_loading = false;
  frame->SetTitle(CompanyDetails::Caption(GetCompany()->GetName()));
  return true;
}
