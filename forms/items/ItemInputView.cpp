/*
 * Lists item income records dated between the ItemInputFrame's from and to dates, held in m_data.
 * Fill reloads the rows on initial and reload updates and on the items-input refresh message. New
 * and Properties run the item input dialog on m_data's change set and save it through SaveEdit.
 * Delete removes the selected inputs through ItemInputList::DeleteInputs. Before editing or
 * deleting, InvoiceLineGuard may refuse the selected rows. Each saved change sends the item
 * refresh message, and both the frame commands and the context menu use ItemInputList's rules on
 * the selection count.
 */
#include "forms/items/ItemInputView.h"

#include <wx/sizer.h>

#include "data/DbException.h"
#include "data/objects/Item.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/dialogs/ItemInputDlgLauncher.h"
#include "forms/items/InvoiceLineGuard.h"
#include "forms/items/ItemInputFrame.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "shell/ui/BaseListCtrl.h"
#include "shell/ui/BaseSaveFrame.h"
#include "shell/ui/RefreshMessages.h"

namespace {

constexpr wchar_t kDeleteInputsQuestion[] = L"Are you sure you want to delete the selected Item's Income?";

struct Column {
  const wchar_t* caption;
  int alignment;
  int width;
};

constexpr Column kColumns[] = {
    {L"Date", 0, 80},       {L"Name", 0, 250},     {L"Price", 1, 80},      {L"Q-ty", 1, 80},
    {L"Base Unit", 1, 80},  {L"Extension", 1, 80}, {L"Discount %", 1, 80}, {L"Discount", 1, 80},
    {L"Tax %", 1, 80},      {L"Tax", 1, 80},       {L"Total", 1, 80},      {L"Income from...", 0, 80},
};

}  // namespace

ItemInputView::ItemInputView(wxWindow* frame) : wxPanel(frame, wxID_ANY) {
  m_list = new BaseListCtrl(this, kListId, L"ItemInputView", wxDefaultPosition, wxDefaultSize,
                            wxBORDER_THEME | wxDV_MULTIPLE);
  // All columns are added before LoadColumnState, so a stored layout finds every column to apply
  // to.
  for (const Column& column : kColumns) m_list->AddColumn(column.caption, column.alignment, column.width);
  m_list->LoadColumnState();
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_list, 1, wxEXPAND | wxRIGHT, 3);
  SetSizer(sizer);

  m_menu.Create();
  m_menuNew = m_menu.AddItem(L"New Item Input");
  m_menuDelete = m_menu.AddItem(L"Delete");
  m_menuProperties = m_menu.AddItem(L"Properties");

  Bind(EVT_CORVANE_MESSAGE, &ItemInputView::OnMessage, this);
  // Activating a row opens Properties only when something is selected.
  m_list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) {
    if (GetSelectedCount() > 0) Properties();
  });
  m_list->BindContextMenu([this] { ShowContextMenu(); });
  BindCommands();
}

ItemInputFrame* ItemInputView::GetInputFrame() {
  return dynamic_cast<ItemInputFrame*>(GetParentFrame());
}

void ItemInputView::OnUpdate(View*, long hint, void* hintObject) {
  // An update with a hint object is meant for that one view (the navigation
  // tree showing a list in the main window).
  if (hintObject) return;
  // Other hints leave the list as it is.
  if (hint == kHintInitial || hint == kHintReload) Fill();
}

void ItemInputView::OnMessage(platform::WindowMessageEvent& event) {
  // Other messages are skipped so other handlers still get them.
  if (event.GetMessage() != RefreshMessages::ItemsInput()) {
    event.Skip();
    return;
  }
  Fill();
  event.SetResult(0);
}

size_t ItemInputView::GetSelectedCount() const {
  return m_list->GetSelectedRows().size();
}

void ItemInputView::Fill() {
  // The list and m_data are emptied first; after a failed load, whatever rows m_data holds are
  // still shown.
  m_list->SetItemCount(0);
  m_list->ClearRows();
  m_data.Clear();
  ItemInputFrame* frame = GetInputFrame();
  // Without its frame the view has no dates, so the list stays empty.
  if (!frame) return;
  try {
    m_data.Fill(frame->GetFromDate(), frame->GetToDate());
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
  for (const ListRow& row : m_data.GetRows()) m_list->AddRow(row);
  m_list->SetItemCount(m_list->GetRowCount());
}

bool ItemInputView::SaveEdit() {
  try {
    // On failure the error is shown, false is returned and no refresh message is sent.
    m_data.SaveChanges();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
    return false;
  }
  platform::SendToThreadWindows(RefreshMessages::Item(), 0, 0);
  return true;
}

void ItemInputView::New() {
  try {
    // The first argument is the input's id, 0 for a new one.
    ItemInputDlgLauncher launcher(0, 0, Invoice::kSourceTrading);
    // The change set is saved only when Run returns true.
    if (launcher.Run(m_data.GetChanges(), this)) SaveEdit();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
  // Also after a refusal: the unsaved edit leaves the change set.
  Fill();
}

void ItemInputView::Properties() {
  const std::vector<long> selected = m_list->GetSelectedRows();
  if (selected.empty()) return;
  const int32_t id = m_list->GetRow(selected.front()).GetObjectId();
  // Only the first selected row is edited; the guard may refuse it, and then the list is not
  // refilled.
  if (InvoiceLineGuard::Refuse(m_data.GetChanges(), {id}, this)) return;
  try {
    ItemInputDlgLauncher launcher(id, 0, Invoice::kSourceTrading);
    // A dialog that returns false ends here without refilling, unlike New.
    if (!launcher.Run(m_data.GetChanges(), this)) return;
    SaveEdit();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
  }
  Fill();
}

void ItemInputView::Delete(bool fromMenu) {
  const std::vector<long> selected = m_list->GetSelectedRows();
  // From the context menu exactly one row must be selected; otherwise any selection will do.
  // Example: with 3 rows selected the menu's Delete does nothing.
  if (fromMenu ? selected.size() != 1 : selected.empty()) return;
  std::vector<int32_t> ids;
  for (long row : selected) ids.push_back(m_list->GetRow(row).GetObjectId());
  if (InvoiceLineGuard::Refuse(m_data.GetChanges(), ids, this)) return;
  // The question defaults to No (the second button); any answer other than Yes deletes nothing.
  if (platform::ShowMessageBox(kDeleteInputsQuestion, kAppCaption,
                               platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2,
                               this) !=
      platform::IDYES)
    return;
  try {
    // The ids are deleted through ItemInputList directly, not through m_data's change set.
    ItemInputList::DeleteInputs(ids);
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
    return;
  }
  Fill();
  // The list is refilled before other windows are told the items changed.
  platform::SendToThreadWindows(RefreshMessages::Item(), 0, 0);
}

void ItemInputView::ShowContextMenu() {
  const size_t selected = GetSelectedCount();
  // New is always offered; Delete and Properties follow the selection count.
  m_menu.EnableItem(m_menuNew, true);
  m_menu.EnableItem(m_menuDelete, ItemInputList::CanDeleteFromMenu(selected));
  m_menu.EnableItem(m_menuProperties, ItemInputList::CanEdit(selected));
  const int command = m_menu.Track(this, true);
  // A command of 0 or less means the menu was dismissed; a disabled entry is ignored.
  if (command <= 0 || !m_menu.IsItemEnabled(static_cast<unsigned>(command))) return;
  if (static_cast<unsigned>(command) == m_menuNew)
    New();
  else if (static_cast<unsigned>(command) == m_menuDelete)
    Delete(true);
  else if (static_cast<unsigned>(command) == m_menuProperties)
    Properties();
}

void ItemInputView::BindCommands() {
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { New(); }, ItemInputFrame::ID_NEW);
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        // The handler repeats the update-UI test, so it does nothing when the selection does not
        // allow editing.
        if (ItemInputList::CanEdit(GetSelectedCount())) Properties();
      },
      ItemInputFrame::ID_PROPERTIES);
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        // Called without an argument, Delete takes any nonzero selection, unlike the context
        // menu's single row.
        if (ItemInputList::CanDelete(GetSelectedCount())) Delete();
      },
      ItemInputFrame::ID_DELETE);
  // Only Properties and Delete get update-UI handlers here; New has none.
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& event) { event.Enable(ItemInputList::CanEdit(GetSelectedCount())); },
      ItemInputFrame::ID_PROPERTIES);
  Bind(
      wxEVT_UPDATE_UI,
      [this](wxUpdateUIEvent& event) { event.Enable(ItemInputList::CanDelete(GetSelectedCount())); },
      ItemInputFrame::ID_DELETE);
}
