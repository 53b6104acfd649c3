/*
 * The tabbed form of one price list: it binds Save and Edit Price to handlers and enables them
 * through update-UI events, Save only while the frame is modified and Edit Price only while the
 * Details page has selected rows. The one page is made on first use through MakePage. Saving runs
 * SaveAllPages; afterwards a list that was new reloads the frame's edited object, and a successful
 * save sends the price-list refresh message to the thread's windows.
 */
#include "forms/dialogs/PriceListForm.h"

#include "forms/dialogs/PriceListFrame.h"
#include "forms/dialogs/PriceListPage1.h"
#include "platform/WindowMessages.h"
#include "shell/ui/RefreshMessages.h"

PriceListForm::PriceListForm(wxWindow* frame) : BaseTabForm(kTemplateId, frame) {
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { SavePriceList(); }, ID_SAVE);
  Bind(
      wxEVT_UPDATE_UI, &PriceListForm::OnUpdateSave, this, ID_SAVE);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { EditPrice(); }, ID_EDIT_PRICE);
  Bind(
      wxEVT_UPDATE_UI, &PriceListForm::OnUpdateEditPrice, this, ID_EDIT_PRICE);
}

PriceListFrame* PriceListForm::GetPriceListFrame() {
  return dynamic_cast<PriceListFrame*>(GetTabFrame());
}

void PriceListForm::OnInitialUpdate() {
  BaseTabForm::OnInitialUpdate();
  AddTab(kDetailsPage, L"Details");
  SelectPage(kDetailsPage);
}

BaseTabPage* PriceListForm::GetPage(uint32_t pageId) {
  // Only kDetailsPage yields a page; for any other id the factory returns nullptr.
  return MakePage(pageId,
                  [pageId](wxWindow* parent) { return pageId == kDetailsPage ? new PriceListPage1(parent) : nullptr; });
}

PriceListPage1* PriceListForm::GetDetailsPage() {
  return dynamic_cast<PriceListPage1*>(GetPage(kDetailsPage));
}

void PriceListForm::OnUpdateSave(wxUpdateUIEvent& event) {
  event.Enable(CanSave());
}

void PriceListForm::OnUpdateEditPrice(wxUpdateUIEvent& event) {
  event.Enable(CanEditPrice());
}

bool PriceListForm::SavePriceList() {
  PriceListFrame* frame = GetPriceListFrame();
  if (!frame) return false;
  // Id 0 means the list was never stored.
  const int32_t idBefore = frame->GetObjectId();
  if (!SaveAllPages()) {
    // A page's save can set the frame's id before SaveAllPages fails, as PriceListPage1::SaveData
    // does. Putting idBefore back keeps the frame on its former id.
    frame->SetObjectId(idBefore);
    // A new list saved and then rolled back has no row: it is new again.
    if (idBefore == 0) frame->LoadEditedObject();
    return false;
  }
  // A new list reloads its edited object under the id the save has just set.
  if (idBefore == 0) frame->LoadEditedObject();
  // Both message parameters are 0; windows of this thread learn that price lists changed.
  platform::SendToThreadWindows(RefreshMessages::PriceList(), 0, 0);
  return true;
}

bool PriceListForm::CanSave() {
  PriceListFrame* frame = GetPriceListFrame();
  return frame && frame->IsModified();
}

void PriceListForm::EditPrice() {
  // GetDetailsPage makes the page when it does not exist yet.
  if (PriceListPage1* page = GetDetailsPage()) page->EditSelectedPrices();
}

bool PriceListForm::CanEditPrice() {
  // Asked also while the page being made shows a box: a page not made yet
  // has nothing selected.
  auto* page = dynamic_cast<PriceListPage1*>(FindPage(kDetailsPage));
  return page && page->HasSelection();
}
