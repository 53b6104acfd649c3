/*
 * Gives the list panes their shared behaviour: selection by object id, a refill that keeps the
 * selected object, the Delete and Properties commands, the context menu and refresh messages.
 * Derived views supply the rows, GetRowObjectId, GetRefreshMessage and the command handlers.
 * Database work runs through RunInUnitOfWork, which shows any DbException and reports it as false.
 */
#include "shell/PaneListView.h"

#include "data/DbException.h"
#include "shell/ui/BaseSaveFrame.h"

// The unit is committed only when the work returns without throwing. A DbException leaves it
// uncommitted, is shown and gives false; other exceptions pass through.
bool RunInUnitOfWork(const std::function<void()>& work) {
  try {
    std::unique_ptr<UnitOfWork> unit = UnitOfWork::Open();
    work();
    unit->Commit();
    return true;
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
    return false;
  }
}

void ShowDbError(const Invoice::DbException& error) {
  platform::ShowMessageBox(error.GetText(), kAppCaption, platform::MB_ICONERROR);
}

// The message is sent with an lParam of 0. OnMessage then refills every pane whose refresh message
// it is.
void Broadcast(unsigned message, platform::WPARAM wParam) {
  platform::SendToThreadWindows(message, wParam, 0);
}

PaneListView::PaneListView(wxWindow* parent, const std::wstring& listName) : BaseListView(parent, listName) {
  Bind(EVT_CORVANE_MESSAGE, &PaneListView::OnMessage, this);
  Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) { OnDoubleClick(); });
  BindContextMenu([this] { ShowContextMenu(); });
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        if (CanDelete()) OnDelete();
      },
      wxID_DELETE);
  Bind(
      wxEVT_MENU,
      [this](wxCommandEvent&) {
        if (CanShowProperties()) OnProperties();
      },
      wxID_PROPERTIES);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanDelete()); }, wxID_DELETE);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanShowProperties()); },
      wxID_PROPERTIES);
}

void PaneListView::OnUpdate(View* sender, long hint, void* hintObject) {
  if (IsHintFor(hintObject)) Refill();
}

// Rows outside 0 to the row count are skipped, so a selection left over from a larger list yields
// no id. Ids come in ascending row order, because GetSelectedRows sorts.
std::vector<int32_t> PaneListView::SelectedObjectIds() const {
  std::vector<int32_t> ids;
  for (long row : GetSelectedRows())
    if (row >= 0 && static_cast<size_t>(row) < GetRowCount()) ids.push_back(GetRowObjectId(row));
  return ids;
}

int32_t PaneListView::SelectedObjectId() const {
  const std::vector<int32_t> ids = SelectedObjectIds();
  return ids.empty() ? 0 : ids.front();
}

bool PaneListView::SelectObject(int32_t objectId) {
  const long row = FindObjectRow(objectId);
  if (row < 0) return false;
  SelectRow(row);
  return true;
}

void PaneListView::OnDoubleClick() {
  if (SelectedCount() == 1 && CanShowProperties()) OnProperties();
}

void PaneListView::ClearAllRows() {
  SetItemCount(0);
  ClearRows();
}

void PaneListView::ReplaceRows(const std::vector<ListRow>& rows) {
  ReplaceRows([&] {
    for (const ListRow& row : rows) AddRow(row);
  });
}

void PaneListView::ReplaceRows(const std::function<void()>& fill) {
  // The selected id is read before the clear, since the clear drops the rows it comes from. For
  // example, invoice 42 selected at row 5 and refilled at row 2 is selected at row 2. If it is
  // gone, row 0 is selected, and an empty list selects nothing.
  const int32_t remembered = SelectedObjectId();
  ClearAllRows();
  fill();
  SetItemCount(GetRowCount());
  if (GetRowCount() == 0) return;
  const long found = remembered != 0 ? FindObjectRow(remembered) : -1;
  SelectRow(found >= 0 ? found : 0);
}

void PaneListView::AddColumns(std::initializer_list<ColumnSpec> columns) {
  for (const ColumnSpec& column : columns) AddColumn(column.caption, column.alignment, column.width);
  LoadColumnState();
}

// An empty string adds a separator and records id 0 in its place, so the returned ids line up with
// the entries.
std::vector<unsigned> PaneListView::BuildMenu(std::initializer_list<const wchar_t*> entries) {
  m_menu.Create();
  std::vector<unsigned> ids;
  for (const wchar_t* entry : entries) {
    if (*entry == L'\0') {
      m_menu.AddSeparator();
      ids.push_back(0);
    } else {
      ids.push_back(m_menu.AddItem(entry));
    }
  }
  return ids;
}

unsigned PaneListView::TrackContextMenu() {
  return TrackEnabledCommand(m_menu, this);
}

// A dismissed menu (0 or less) or a disabled entry gives 0, which callers treat as no command.
unsigned TrackEnabledCommand(popup_menu& menu, wxWindow* owner) {
  const int chosen = menu.Track(owner, true);
  if (chosen <= 0 || !menu.IsItemEnabled(static_cast<unsigned>(chosen))) return 0;
  return static_cast<unsigned>(chosen);
}

// No is the default button, so Enter alone does not delete.
bool ConfirmDelete() {
  return platform::ShowMessageBox(
             kDeleteQuestion, kAppCaption,
             platform::MB_YESNO | platform::MB_ICONEXCLAMATION | platform::MB_DEFBUTTON2) == platform::IDYES;
}

void PaneListView::OnMessage(platform::WindowMessageEvent& event) {
  const unsigned refresh = GetRefreshMessage();
  // A refresh message of 0 means the pane listens for none. Other messages go on to the next
  // handler.
  if (refresh != 0 && event.GetMessage() == refresh) {
    Refill();
    event.SetResult(0);
    return;
  }
  event.Skip();
}
