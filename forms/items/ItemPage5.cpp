/*
 * Lists the edited item's price in each price group, or for a group every shown item's prices,
 * using ItemPageRows::ShownItems and Item::GetPricesPerGroup. PendingPrices decides what each row
 * shows. Each list row has a PriceRow in m_rows at the same index. EditSelectedPrices turns the
 * selected rows into price lists for EditPriceDlgLauncher, which records the edits in m_changes;
 * FillPrices(true) then shows the pending values, and SaveData applies the change set.
 */
#include "forms/items/ItemPage5.h"

#include <wx/dataview.h>

#include "data/DbException.h"
#include "data/objects/PriceGroup.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/items/EditPriceDlgLauncher.h"
#include "forms/items/ItemPageRows.h"
#include "shell/ui/BaseListCtrl.h"

ItemPage5::ItemPage5(wxWindow* parent) : ItemPage(kTemplateId, parent) {
  // Groups and items use different list names because the group list has the extra "Item" column.
  m_list = CreateList(kList, IsGroup() ? L"ItemPage5List_GroupPrices" : L"ItemPage5List_ItemPrices", 186, 95);
  SetupColumnsAndMenu();
  m_list->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, [this](wxDataViewEvent&) { OnContextMenu(); });
  m_list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) { OnDoubleClick(); });
  LoadData();
}

void ItemPage5::SetupColumnsAndMenu() {
  if (IsGroup()) m_list->AddColumn(L"Item", 0, 250);
  m_list->AddColumn(L"Price List", 0, 250);
  m_list->AddColumn(L"Price", 1, 150);
  m_list->LoadColumnState();
  m_menu.Create();
  m_menuProperties = m_menu.AddItem(L"Properties");
}

void ItemPage5::OnDoubleClick() {
  if (GetSelectedCount() > 0) EditSelectedPrices();
}

void ItemPage5::LoadData() {
  FillPrices(false);
}

bool ItemPage5::SaveData(bool& reload) {
  m_changes.Apply();
  reload = true;
  return true;
}

size_t ItemPage5::GetSelectedCount() const {
  return m_list->GetSelectedRows().size();
}

void ItemPage5::FillPrices(bool pending) {
  m_list->SetItemCount(0);
  m_list->ClearRows();
  m_rows.clear();
  const bool group = IsGroup();
  try {
    // The argument is true on a fresh fill from the database and false when redisplaying pending
    // prices.
    m_prices.BeginFill(!pending);
    std::vector<Invoice::Item> items;
    ItemPageRows::ShownItems(GetObjectId(), group, items);
    for (const Invoice::Item& item : items) {
      std::vector<std::pair<Invoice::PriceGroup, Invoice::PriceList>> pairs;
      item.GetPricesPerGroup(pairs);
      for (const auto& [list, price] : pairs) {
        // shown gives the row's object id, whether a price is defined, and the price itself.
        const PriceRow shown = m_prices.Show(price, item.GetId(), list.GetId());
        std::vector<Value> cells;
        if (group) cells.emplace_back(item.GetName());
        cells.emplace_back(list.GetName());
        // An undefined price shows the text "Not defined", while the "price" property still holds
        // shown.price.
        cells.push_back(shown.defined ? Value(shown.price) : Value(L"Not defined"));
        ListRow row(shown.objectId, std::move(cells));
        row.SetProperty(L"item_object_id", Value(static_cast<int32_t>(item.GetId())));
        row.SetProperty(L"price_group_id", Value(static_cast<int32_t>(list.GetId())));
        row.SetProperty(L"price", Value(shown.price));
        m_list->AddRow(row);
        // m_rows stays in step with the list: list row i is m_rows[i], which EditSelectedPrices
        // relies on.
        m_rows.push_back(shown);
      }
    }
    m_list->SetItemCount(m_list->GetRowCount());
  } catch (const Invoice::DbException& error) {
    // On an error the list and m_rows are both emptied, so they stay in step.
    m_list->ClearRows();
    m_rows.clear();
    dialogs::ShowDbError(error, this);
  }
}

void ItemPage5::EditSelectedPrices() {
  std::vector<PriceRow> selected;
  for (long index : m_list->GetSelectedRows())
    if (index >= 0 && index < static_cast<long>(m_rows.size())) selected.push_back(m_rows[index]);
  if (selected.empty()) return;
  std::vector<Invoice::PriceList> rows = m_prices.RowsToEdit(selected);
  EditPriceDlgLauncher launcher(PendingPrices::StartingValue(selected), &rows);
  if (!launcher.Run(m_changes, this)) return;
  // The rows are refilled with the pending prices before the page is marked modified.
  FillPrices(true);
  MarkModified();
}

void ItemPage5::OnContextMenu() {
  // Without a selection no menu is shown.
  if (GetSelectedCount() == 0) return;
  if (m_menu.Track(this, true) == static_cast<int>(m_menuProperties)) EditSelectedPrices();
}
