/*
 * Shows every item group as a tree under "/" and lets the user pick one. FillTree loads the
 * entries through ItemGroupChoice::Load, passing the excluded group. It hangs each entry under its
 * parent's tree entry through m_entries, which maps a group id to its entry, and then selects the
 * initial group. OnOK reads the chosen entry's GroupData and text into the id and name the caller
 * reads after IDOK.
 */
#include "forms/items/ItemGroupsDlg.h"

#include <vector>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include "data/DbException.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/items/ItemGroupChoice.h"
#include "platform/MessageBox.h"

namespace {

// The group id an entry carries.
class GroupData : public wxTreeItemData {
public:
  // Each entry gets its own GroupData; the tree control owns and deletes it.
  explicit GroupData(int32_t id) : m_id(id) {}
  int32_t GetId() const { return m_id; }

private:
  int32_t m_id;
};

}  // namespace

ItemGroupsDlg::ItemGroupsDlg(int32_t groupId, wxWindow* parent, int32_t excludedGroupId)
    : BaseDialog(kTemplateId, parent, L"Choose Item Group"),
      m_groupId(groupId),
      m_excludedGroupId(excludedGroupId),
      m_images(16, 16, true, 4) {
  SetDialogClientSize(186, 180);
  DialogUnits du(this);
  new wxStaticText(this, kLabel, L"Item Groups:", du.Point(7, 7), du.Size(172, 8));
  m_tree =
      new wxTreeCtrl(this, kTree, du.Point(7, 18), du.Size(172, 136),
                     wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_THEME);
  new wxButton(this, platform::IDOK, L"Choose", du.Point(74, 160), du.Size(50, 14));
  new wxButton(this, platform::IDCANCEL, L"Cancel", du.Point(129, 160), du.Size(50, 14));
  // The folder image is index 0, used by every group entry; "/" is appended with -1 and has no
  // image.
  m_images.Add(wxArtProvider::GetBitmap(wxART_FOLDER, wxART_OTHER, wxSize(16, 16)));
  m_tree->SetImageList(&m_images);
  // "Choose" is enabled exactly while an entry is selected.
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(GetChosenEntry().IsOk()); },
      platform::IDOK);
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
}

bool ItemGroupsDlg::OnInitDialog() {
  FillTree();
  return true;
}

void ItemGroupsDlg::FillTree() {
  m_tree->DeleteAllItems();
  // The map is cleared along with the tree, so a refill never finds entries that were deleted.
  m_entries.clear();
  // "/" stands under the control's own root, which is never shown: a
  // single-selection tree with nothing selected selects its root when it
  // is next idle, so "nothing chosen" is the hidden root being selected.
  const wxTreeItemId hidden = m_tree->AddRoot(wxEmptyString);
  const wxTreeItemId root = m_tree->AppendItem(hidden, L"/", -1, -1, new GroupData(0));
  // "/" is the entry for id 0, so groups whose parent is 0 hang under it.
  m_entries[0] = root;
  std::vector<GroupEntry> entries;
  try {
    ItemGroupChoice::Load(m_excludedGroupId, entries);
  } catch (const Invoice::DbException& error) {
    // After a load failure the error is shown and the tree keeps only "/".
    dialogs::ShowDbError(error, this);
  }
  for (const GroupEntry& entry : entries) {
    // A parent is found only if its entry was appended earlier in `entries`; otherwise the group
    // goes under "/".
    const auto parent = m_entries.find(entry.parentId);
    const wxTreeItemId under = parent != m_entries.end() ? parent->second : root;
    m_entries[entry.groupId] = m_tree->AppendItem(under, entry.name, 0, 0, new GroupData(entry.groupId));
  }
  m_tree->ExpandAll();
  // The chooser opens on the initial group, or on nothing chosen.
  const wxTreeItemId initial = m_groupId != 0 ? FindEntry(m_groupId) : wxTreeItemId();
  m_tree->SelectItem(initial.IsOk() ? initial : hidden);
}

wxTreeItemId ItemGroupsDlg::GetChosenEntry() const {
  const wxTreeItemId selected = m_tree->GetSelection();
  // The hidden root counts as no choice, while "/" is a real choice with id 0.
  return selected.IsOk() && selected != m_tree->GetRootItem() ? selected : wxTreeItemId();
}

wxTreeItemId ItemGroupsDlg::FindEntry(int32_t groupId) const {
  const auto found = m_entries.find(groupId);
  return found != m_entries.end() ? found->second : wxTreeItemId();
}

void ItemGroupsDlg::OnOK() {
  const wxTreeItemId selected = GetChosenEntry();
  if (selected.IsOk()) {
    // Every appended entry carries GroupData, so the cast holds; choosing "/" gives id 0 and the
    // name "/".
    m_groupId = static_cast<GroupData*>(m_tree->GetItemData(selected))->GetId();
    m_groupName = m_tree->GetItemText(selected).ToStdWstring();
  } else {
    // With nothing chosen, the id becomes 0 and the name empty.
    m_groupId = 0;
    m_groupName.clear();
  }
  EndDialog(platform::IDOK);
}
