/*
 * The Details page of a price list shows a name field and a list of item prices. The constructor
 * builds the controls, anchors, context menu and handlers, then loads. LoadData reads the
 * PriceGroup of the frame's id (0 for a new list) for the name and direction, fills the rows
 * through m_details and sets the frame's caption. Price edits go through EditPriceDlgLauncher into
 * m_changes, after which the rows are shown again with those changes kept and the frame is marked
 * modified. SaveData hands the name and direction to m_details.Save, which returns either a
 * refusal text or nothing; on success the frame takes the group's id.
 */
#include "forms/dialogs/PriceListPage1.h"

#include <wx/stattext.h>

#include "common/ui/CBaseEdit.h"
#include "data/DbException.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/dialogs/PriceListFrame.h"
#include "forms/items/EditPriceDlgLauncher.h"
#include "platform/MessageBox.h"
#include "shell/ui/BaseListCtrl.h"
#include "shell/ui/BaseSaveFrame.h"

PriceListPage1::PriceListPage1(wxWindow* parent) : PriceListPage(kTemplateId, parent) {
  SetTemplateSize(300, 200);
  DialogUnits du(this);
  // The resource's "List Name:" is never shown.
  m_label = new wxStaticText(this, kNameLabel, L"&Name:", du.Point(5, 9), du.Size(40, 8));
  m_name = new CBaseEdit(this, kName, kInputText, kCheckNone, du.Point(48, 7), du.Size(245, 12));
  // The name takes at most 50 characters.
  m_name->SetLimits(FieldLimits::Text(L"Name", 50));  // NAME
  m_list = new BaseListCtrl(this, kList, L"PriceListPage1List", du.Point(5, 24), du.Size(288, 170));
  m_list->AddColumn(L"Item", 0, 250);
  m_list->AddColumn(L"Price", 1, 80);
  m_list->LoadColumnState();
  SetUpAnchors();
  GetAnchors().AddControl(kName, 0, 0, 100, 0);
  GetAnchors().AddControl(kList, 0, 0, 100, 100);

  m_menu.Create();
  m_menuProperties = m_menu.AddItem(L"Properties");
  // Typing marks the frame modified, except while LoadData has m_loading set. Skip lets other
  // handlers of the control see the event too.
  m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
    if (!m_loading) MarkFrameModified(this);
    event.Skip();
  });
  m_list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) {
    // Activating a row edits every selected row, not only the activated one.
    if (HasSelection()) EditSelectedPrices();
  });
  m_list->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, [this](wxDataViewEvent&) { ShowContextMenu(); });
  LoadData();
}

int32_t PriceListPage1::PriceGroupId() const {
  const PriceListFrame* frame = GetPriceListFrame();
  return frame ? frame->GetObjectId() : 0;
}

bool PriceListPage1::HasSelection() const {
  return !m_list->GetSelectedRows().empty();
}

bool PriceListPage1::ShowRows(bool keepChanges) {
  m_list->SetItemCount(0);
  m_list->ClearRows();
  bool read = true;
  try {
    // LoadData passes false and RefreshPrices passes true, so the price edits in the change set
    // are kept only when the rows are shown again after editing.
    m_details.Fill(PriceGroupId(), keepChanges);
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
    read = false;
  }
  // What was read before a failure is shown.
  for (const ListRow& row : m_details.GetRows()) m_list->AddRow(row);
  // The list's item count is set only after all rows are added, and it matches however many rows
  // were read.
  m_list->SetItemCount(m_list->GetRowCount());
  return read;
}

void PriceListPage1::LoadData() {
  PriceListFrame* frame = GetPriceListFrame();
  const int32_t id = PriceGroupId();
  std::wstring name;
  try {
    const Invoice::PriceGroup group(id);
    name = group.GetName();
    // An existing list takes its stored direction. A new list takes the frame's preset direction,
    // or 2 when there is no frame.
    m_direction = id != 0 ? group.GetDirection() : (frame ? frame->GetPresetDirection() : 2);
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, this);
    // A failed read returns before the name or the rows are touched.
    return;
  }
  // Filling the name is no edit of the user's.
  m_loading = true;
  m_name->ChangeValue(name);
  m_loading = false;
  // After a failed read the loading stops: the caption stays as it was.
  if (ShowRows(false)) UpdateCaption();
}

void PriceListPage1::UpdateCaption() {
  if (PriceListFrame* frame = GetPriceListFrame())
    frame->SetTitle(PriceListDetails::Caption(m_direction, m_name->GetValue().ToStdWstring()));
}

void PriceListPage1::RefreshPrices() {
  ShowRows(true);
}

void PriceListPage1::EditSelectedPrices() {
  const std::vector<long> selected = m_list->GetSelectedRows();
  if (selected.empty()) return;
  std::vector<Invoice::PriceList> rows = m_details.RowsToEdit(selected);
  // The launcher gets a starting value from the selection and edits the copied rows through the
  // pointer.
  EditPriceDlgLauncher launcher(m_details.StartingValue(selected), &rows);
  // When the launcher returns false, the rows and the frame's modified state stay as they were.
  if (!launcher.Run(m_changes, this)) return;
  RefreshPrices();
  MarkFrameModified(this);
}

void PriceListPage1::ShowContextMenu() {
  if (!HasSelection()) return;
  // Only the Properties item acts; dismissing the menu does nothing.
  if (m_menu.Track(this, true) == static_cast<int>(m_menuProperties)) EditSelectedPrices();
}

bool PriceListPage1::SaveData(bool& reload) {
  PriceListFrame* frame = GetPriceListFrame();
  auto* group = frame ? frame->GetEditedObjectAs<Invoice::PriceGroup>() : nullptr;
  // Without a frame or an edited group the save fails and nothing is shown.
  if (!group) return false;
  const std::optional<std::wstring> refusal =
      m_details.Save(*group, m_name->GetValue().ToStdWstring(), m_direction);
  if (refusal) {
    // The refusal is shown as information, and false makes the form keep the frame's former id.
    platform::ShowMessageBox(*refusal, kAppCaption, platform::MB_ICONINFORMATION, this);
    return false;
  }
  reload = true;
  // A list that was new gets the id its save gave the group; the form restores the old id if a
  // later step fails.
  frame->SetObjectId(group->GetId());
  return true;
}
