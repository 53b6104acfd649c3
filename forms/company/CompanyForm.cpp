/*
 * The tabbed client form. Its tabs come from CompanyDetails::Tabs with the CompanyFrame's object
 * id, and a page is made on demand from its page id. The Save command is enabled only while the
 * frame reports changes. Saving runs every page's save. On success it clears the company's
 * modified flag, rebuilds the tabs and tells the thread's windows that company and finance data
 * changed. On failure, a new company that was given an id during the save is made new again. Each
 * method checks that the frame is present before using it.
 */
#include "forms/company/CompanyForm.h"

#include "data/objects/Company.h"
#include "forms/company/CompanyDetails.h"
#include "forms/company/CompanyFrame.h"
#include "forms/company/CompanyPage1.h"
#include "forms/company/CompanyPage2.h"
#include "forms/company/CompanyPage3.h"
#include "forms/company/CompanyPage4.h"
#include "platform/WindowMessages.h"
#include "shell/ui/RefreshMessages.h"

CompanyForm::CompanyForm(wxWindow* frame) : BaseTabForm(kTemplateId, frame) {
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { SaveCompany(); }, ID_SAVE_COMPANY);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanSave()); }, ID_SAVE_COMPANY);
}

CompanyFrame* CompanyForm::GetCompanyFrame() {
  return dynamic_cast<CompanyFrame*>(GetTabFrame());
}

void CompanyForm::OnInitialUpdate() {
  BaseTabForm::OnInitialUpdate();
  RebuildTabs();
  CompanyFrame* frame = GetCompanyFrame();
  const uint32_t initial = frame ? frame->GetInitialPage() : 0;
  // The frame's initial page is used only when this client has that tab: Invoices asked for a new
  // client falls back to Details.
  SelectPage(initial != 0 && HasTab(initial) ? initial : kCompanyDetailsPage);
}

void CompanyForm::RebuildTabs() {
  // The current page is remembered before the tabs are added again; the first build selects
  // Details.
  const uint32_t selected = GetTabCount() > 0 ? GetCurrentPageId() : kCompanyDetailsPage;
  CompanyFrame* frame = GetCompanyFrame();
  for (const auto& [pageId, caption] : CompanyDetails::Tabs(frame ? frame->GetObjectId() : 0))
    AddTab(pageId, caption);
  SelectPage(selected);
}

bool CompanyForm::CanSave() {
  CompanyFrame* frame = GetCompanyFrame();
  return frame && frame->IsModified();
}

bool CompanyForm::SaveCompany() {
  CompanyFrame* frame = GetCompanyFrame();
  // Kept to tell afterwards whether this save gave a new company its first id.
  const int32_t idBefore = frame ? frame->GetObjectId() : 0;
  if (!SaveAllPages()) {
    // A new company whose save was rolled back is still new.
    if (frame && idBefore == 0 && frame->GetObjectId() != 0) {
      // The id is reset and the edited object is loaded again, so the form shows the company as
      // still unsaved.
      frame->SetObjectId(0);
      frame->LoadEditedObject();
    }
    return false;
  }
  // Stored now: the next save writes the company only when it changes again.
  if (frame && frame->GetCompany()) frame->GetCompany()->SetModified(false);
  // After a first save the id is non-zero, so a new client gains the Contact Info, Invoices and
  // Finance Info tabs.
  RebuildTabs();
  platform::SendToThreadWindows(RefreshMessages::Company());
  platform::SendToThreadWindows(RefreshMessages::Finance());
  return true;
}

BaseTabPage* CompanyForm::GetPage(uint32_t pageId) {
  // The page classes do not follow the tab order: the contacts tab is CompanyPage3 and the
  // invoices tab is CompanyPage2.
  return MakePage(pageId, [pageId](wxWindow* parent) -> BaseTabPage* {
    switch (pageId) {
      case kCompanyDetailsPage:
        return new CompanyPage1(parent);
      case kCompanyContactsPage:
        return new CompanyPage3(parent);
      case kCompanyInvoicesPage:
        return new CompanyPage2(parent);
      case kCompanyFinancePage:
        return new CompanyPage4(parent);
    }
    // A page id this form does not know gives no page.
    return nullptr;
  });
}
