/*
 * Shared helpers of the company pages: each one finds the CompanyFrame that is the page's
 * top-level window and reads the company or its id from it, giving null and 0 when the page sits
 * in some other window.
 */
#include "forms/company/CompanyPage.h"

#include "data/objects/Company.h"
#include "forms/company/CompanyFrame.h"
#include "platform/MessageBox.h"
#include "shell/ui/BaseListCtrl.h"
#include "shell/ui/BaseSaveFrame.h"

#include <wx/toplevel.h>

#include <utility>

CompanyFrame* CompanyPage::GetCompanyFrame() const {
  return dynamic_cast<CompanyFrame*>(wxGetTopLevelParent(const_cast<CompanyPage*>(this)));
}

Invoice::Company* CompanyPage::GetCompany() const {
  CompanyFrame* frame = GetCompanyFrame();
  return frame ? frame->GetCompany() : nullptr;
}

int32_t CompanyPage::GetCompanyId() const {
  CompanyFrame* frame = GetCompanyFrame();
  return frame ? frame->GetObjectId() : 0;
}

void CompanyPage::MarkModified() {
  MarkFrameModified(this);
}

void CompanyPage::ShowError(const std::wstring& text) {
  platform::ShowMessageBox(text, L"Corvane", platform::MB_ICONERROR);
}

// The list raises the menu itself; the page only hands it the function to run.
void CompanyPage::BindContextMenu(BaseListCtrl* list, std::function<void()> showMenu) {
  list->BindContextMenu(std::move(showMenu));
}
