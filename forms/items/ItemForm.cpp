/*
 * Runs the tabbed form of one item or item group inside its ItemFrame. BuildTabs asks ItemFormTabs
 * which pages the object allows, removes the rest and inserts the allowed ones in order. It runs
 * again after each successful Save, because a save can change which pages apply. Save and Delete
 * work through the frame's edited object and send the item or item-group refresh message to the
 * thread's windows. New, Delete-selected and Properties go to the current page by its concrete
 * type, and their enabling comes from ItemFormTabs and that page's selection count.
 */
#include "forms/items/ItemForm.h"

#include "data/DbException.h"
#include "data/objects/Item.h"
#include "data/objects/ItemGroup.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/items/ItemFormTabs.h"
#include "forms/items/ItemFrame.h"
#include "forms/items/ItemPage1.h"
#include "forms/items/ItemPage3.h"
#include "forms/items/ItemPage4.h"
#include "forms/items/ItemPage5.h"
#include "forms/items/ItemPage6.h"
#include "forms/items/ItemPage7.h"
#include "platform/WindowMessages.h"
#include "shell/ui/RefreshMessages.h"
#include "shell/ui/UnitOfWork.h"

#include <algorithm>

ItemForm::ItemForm(wxWindow* frame) : BaseTabForm(kTemplateId, frame) {
  BindCommands();
}

ItemFrame* ItemForm::GetItemFrame() {
  return dynamic_cast<ItemFrame*>(GetTabFrame());
}

void ItemForm::OnInitialUpdate() {
  // The base setup runs first; BuildTabs then needs the frame's object id and kind.
  BaseTabForm::OnInitialUpdate();
  BuildTabs();
}

BaseTabPage* ItemForm::GetPage(uint32_t pageId) {
  // An id that is not listed makes no page; the factory returns null.
  return MakePage(pageId, [pageId](wxWindow* parent) -> BaseTabPage* {
    switch (pageId) {
      case ItemFormTabs::kStock:
        return new ItemPage1(parent);
      case ItemFormTabs::kDetails:
        return new ItemPage3(parent);
      case ItemFormTabs::kIngredients:
        return new ItemPage4(parent);
      case ItemFormTabs::kPrices:
        return new ItemPage5(parent);
      case ItemFormTabs::kIncome:
        return new ItemPage6(parent);
      case ItemFormTabs::kOutcome:
        return new ItemPage7(parent);
    }
    return nullptr;
  });
}

void ItemForm::BuildTabs() {
  ItemFrame* frame = GetItemFrame();
  if (!frame) return;
  // On the first build there are no tabs, so 0 is remembered and PageToSelect falls back to Stock,
  // else Details.
  const uint32_t remembered = GetTabCount() > 0 ? GetCurrentPageId() : 0;
  const int32_t id = frame->GetObjectId();
  int32_t sourceType = Invoice::kSourceTrading;
  // If the source type cannot be read, the error is shown and the tabs are built as for a trading
  // item.
  try {
    sourceType = ItemFormTabs::EffectiveSourceType(id, frame->IsGroup());
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
  // Id 0 is a new object, which gets only Details.
  const std::vector<uint32_t> pages = ItemFormTabs::PagesFor(id != 0, frame->IsGroup(), sourceType);
  for (uint32_t pageId : {ItemFormTabs::kStock, ItemFormTabs::kDetails, ItemFormTabs::kIngredients,
                          ItemFormTabs::kPrices, ItemFormTabs::kIncome, ItemFormTabs::kOutcome})
    if (std::find(pages.begin(), pages.end(), pageId) == pages.end()) RemoveTab(pageId);
  // A tab a save adds ("Stock" after the first save, "Ingredients" for an
  // item now made) takes its place among those kept, so the tabs read the
  // same however the form came to them.
  for (size_t index = 0; index < pages.size(); ++index)
    InsertTab(static_cast<int>(index), pages[index], ItemFormTabs::Caption(pages[index]));
  // The selection is chosen among the tabs actually present after the rebuild, not among `pages`.
  std::vector<uint32_t> tabs;
  for (int i = 0; i < GetTabCount(); ++i) tabs.push_back(GetTabPageId(i));
  SelectPage(ItemFormTabs::PageToSelect(remembered, tabs));
}

bool ItemForm::Save() {
  ItemFrame* frame = GetItemFrame();
  if (!frame) return false;
  // The id is kept so a failed save can undo an id the details page gave a new object.
  const int32_t idBefore = frame->GetObjectId();
  if (!SaveAllPages()) {
    // A new object saved by its details page and then rolled back has no
    // row: the frame goes back to editing it as new.
    if (frame->GetObjectId() != idBefore) {
      frame->SetObjectId(idBefore);
      frame->LoadEditedObject();
    }
    return false;
  }
  // After a save the caption shows the stored name in place of "New Item", and the tabs may gain
  // Stock or Ingredients.
  frame->UpdateFrameCaption();
  BuildTabs();
  platform::SendToThreadWindows(frame->IsGroup() ? RefreshMessages::ItemGroups() : RefreshMessages::Item(), 0, 0);
  return true;
}

void ItemForm::Delete() {
  ItemFrame* frame = GetItemFrame();
  // Without a frame, or when the user declines, nothing is deleted.
  if (!frame || !dialogs::ConfirmDelete()) return;
  const bool group = frame->IsGroup();
  try {
    // With no edited object the id used is 0.
    const int32_t id = frame->GetEditedObject() ? frame->GetEditedObject()->GetObjectId() : 0;
    // The unit of work is committed only when Delete returns without throwing; a DbException shows
    // its text and leaves the frame open and still modified.
    std::unique_ptr<UnitOfWork> unit = UnitOfWork::Open();
    if (group)
      Invoice::ItemGroup(id).Delete();
    else
      Invoice::Item(id).Delete();
    unit->Commit();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
    return;
  }
  // Nothing is left to save, and the lists must drop the object.
  frame->SetModified(false);
  platform::SendToThreadWindows(group ? RefreshMessages::ItemGroups() : RefreshMessages::Item(), 0, 0);
  // The modified flag is cleared before closing, so the frame closes as having nothing unsaved.
  frame->Close();
}

size_t ItemForm::SelectedOnCurrentPage() const {
  // Asked by the update-UI handlers, which run also while a page being made
  // shows a box: a page not made yet has nothing selected.
  BaseTabPage* page = FindPage(GetCurrentPageId());
  // Only the Ingredients page, the Prices page and a stock-moves page report a selection; any
  // other page, or none, counts 0.
  if (auto* ingredients = dynamic_cast<ItemPage4*>(page)) return ingredients->GetSelectedCount();
  if (auto* prices = dynamic_cast<ItemPage5*>(page)) return prices->GetSelectedCount();
  if (auto* moves = dynamic_cast<StockMovesPage*>(page)) return moves->GetSelectedCount();
  return 0;
}

bool ItemForm::CanNew() const {
  // Whether New is enabled depends only on the current page id.
  return ItemFormTabs::CanNew(GetCurrentPageId());
}

bool ItemForm::CanDeleteSelected() const {
  return ItemFormTabs::CanDelete(GetCurrentPageId(), SelectedOnCurrentPage());
}

bool ItemForm::CanEditProperties() const {
  return ItemFormTabs::CanEdit(GetCurrentPageId(), SelectedOnCurrentPage());
}

void ItemForm::OnNew() {
  // FindPage gives no page for a tab not made yet, and every cast then fails, so nothing runs; the
  // Prices page takes no New.
  BaseTabPage* page = FindPage(GetCurrentPageId());
  if (auto* ingredients = dynamic_cast<ItemPage4*>(page))
    ingredients->NewDependency();
  else if (auto* income = dynamic_cast<ItemPage6*>(page))
    income->NewIncome();
  else if (auto* outcome = dynamic_cast<ItemPage7*>(page))
    outcome->NewOutcome();
}

void ItemForm::OnDeleteSelected() {
  BaseTabPage* page = FindPage(GetCurrentPageId());
  // Routed like OnNew; the Prices page has no delete here.
  if (auto* ingredients = dynamic_cast<ItemPage4*>(page))
    ingredients->DeleteDependencies();
  else if (auto* income = dynamic_cast<ItemPage6*>(page))
    income->DeleteIncomes();
  else if (auto* outcome = dynamic_cast<ItemPage7*>(page))
    outcome->DeleteOutcomes();
}

void ItemForm::OnProperties() {
  BaseTabPage* page = FindPage(GetCurrentPageId());
  // Unlike New and Delete, Properties also reaches the Prices page.
  if (auto* ingredients = dynamic_cast<ItemPage4*>(page))
    ingredients->EditDependency();
  else if (auto* prices = dynamic_cast<ItemPage5*>(page))
    prices->EditPrices();
  else if (auto* income = dynamic_cast<ItemPage6*>(page))
    income->EditIncome();
  else if (auto* outcome = dynamic_cast<ItemPage7*>(page))
    outcome->EditOutcome();
}

void ItemForm::BindCommands() {
  // Binds a command's menu handler and, when an enabled test is given, its update-UI handler; a
  // null test leaves the command's enabling to others.
  auto on = [this](int id, void (ItemForm::*run)(), bool (ItemForm::*enabled)() const) {
    Bind(
        wxEVT_MENU, [this, run](wxCommandEvent&) { (this->*run)(); }, id);
    if (enabled)
      Bind(
          wxEVT_UPDATE_UI, [this, enabled](wxUpdateUIEvent& event) { event.Enable((this->*enabled)()); }, id);
  };
  on(ID_NEW, &ItemForm::OnNew, &ItemForm::CanNew);
  on(ID_DELETE_SELECTED, &ItemForm::OnDeleteSelected, &ItemForm::CanDeleteSelected);
  on(ID_PROPERTIES, &ItemForm::OnProperties, &ItemForm::CanEditProperties);
  on(ID_DELETE_OBJECT, &ItemForm::Delete, nullptr);
  // Save is bound on its own because it returns bool, which `on`'s void member pointer cannot
  // take.
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Save(); }, ID_SAVE);
  // Save has something to do only once the item or a page was edited.
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& event) {
        ItemFrame* frame = GetItemFrame();
        event.Enable(frame && frame->IsModified());
      },
      ID_SAVE);
}
