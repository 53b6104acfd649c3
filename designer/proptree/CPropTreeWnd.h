#pragma once

// The property tree on screen: CPropTreeWnd holds the list of items
// (CPropTreeList, scrolling, two columns split by a splitter the user drags)
// and below it the description pane of the focused item (CPropTreeInfo).
// The list paints the tree's items and handles the mouse and the keys; the
// value of an item is edited in place: a text box for edit items, a
// drop-down list for combos, the 40-colour palette popup for colours, and a
// "..." button for files and fonts (their dialogs). An edit ends in one
// commit of its item.

#include <wx/panel.h>

#include "designer/proptree/CPropTree.h"
#include "designer/proptree/CPropTreeInfo.h"
#include "designer/proptree/CPropTreeList.h"

class wxButton;
class wxOwnerDrawnComboBox;
class wxTextCtrl;

namespace designer {

class CPropTreeItemColor;
class CPropTreeWnd;

// What the tree's window sends its parent for each notification of the
// tree (Notification codes): the message kWmNotify with the window's id and
// the address of this record; the handler's result is the answer.
struct PropTreeNotification {
  wxWindow* window;
  int32_t id;
  int32_t code;
  CPropTreeItem* item;
};
inline constexpr unsigned kWmNotify = 0x004E;

class CPropTreeWnd : public wxPanel, private CPropTree::Observer {
public:
  static constexpr int kControlId = 144;
  static constexpr int kDescriptionHeight = 50;
  // The characters an item's text box takes: as many as GTK's single-line
  // box holds whatever the characters (it holds 65,534 bytes of UTF-8, up
  // to four a character).
  static constexpr size_t kLongestEditText = 65534 / 4;
  // Said instead of opening the text box for a text of more characters than
  // it takes (one written by another program); the text stays as it is.
  static std::wstring TextTooLongMessage(size_t characters);

  // The tree is not owned; it outlives the window. Its style becomes the
  // given one: the property bar's tree notifies its owner.
  CPropTreeWnd(wxWindow* parent, CPropTree& tree, int id = kControlId, uint32_t style = CPropTree::kNotify);
  ~CPropTreeWnd() override;

  // Shows the tree's items again after they were filled.
  void Rebuild();
  // Shows every item's value again.
  void RefreshValues();
  // Commits what is being edited in place and not committed yet, as leaving
  // the editor would.
  void CommitPendingEdit();

  CPropTree& GetTree() { return m_tree; }
  CPropTreeList* GetList() const { return m_list; }
  CPropTreeInfo* GetInfo() const { return m_info; }

  // Starts editing the item in place: Activate, then its editor. Only
  // items below the top level that are not read-only.
  void ActivateItem(CPropTreeItem* item);
  // The item edited in place; null when none.
  CPropTreeItem* GetActiveItem() const { return m_active; }
  // The in-place editors (null until first used).
  wxTextCtrl* GetEditControl() const { return m_edit; }
  wxOwnerDrawnComboBox* GetComboControl() const { return m_combo; }
  wxButton* GetBrowseButton() const { return m_browse; }

  // What the user does in a row, for tests: types text into an edit,
  // chooses a combo entry.
  void EditText(CPropTreeItem* item, const std::wstring& text);
  void ChooseEntry(CPropTreeItem* item, int32_t index);

  // The fonts the tree paints with.
  const wxFont& GetNormalFont() const { return m_normalFont; }
  const wxFont& GetBoldFont() const { return m_boldFont; }

private:
  friend class CPropTreeList;

  void OnTreeItemsDeleting() override;
  void OnTreeItemsChanged() override;
  void OnTreeValuesChanged() override;
  void OnTreeInputDisabled(bool disabled) override;
  void OnSize(wxSizeEvent& event);
  void LayoutChildren();
  // Moves the shown editor over its item's attribute rectangle.
  void PlaceEditor();
  // Hides the editors without a commit.
  void HideEditors();
  // Commits the item edited in place; what its editor holds becomes its
  // value first. Does nothing when the item was committed already.
  void CommitActive();
  // A commit after the editor lost the focus, once the focus has moved.
  void CommitLater();
  // The in-place box of combo items: its list opens on activation, with
  // the mouse on its arrow, with Alt+Down and F4; a choice commits.
  void CreateComboBox();
  void FocusCombo();
  // Commits the combo item; the keys go back to the rows.
  void CommitCombo();
  // The palette of a colour item, below its value's rectangle.
  void RunColourPalette(CPropTreeItemColor* color, const wxRect& value);
  void OnTreeRefusal(const std::wstring& text) override;
  // Escape ends an in-place edit without a commit; the keys that would act
  // on the canvas stay in the tree.
  void OnCharHook(wxKeyEvent& event);
  // Hides the editor of the active item without a commit.
  void CancelActive();
  // Runs a dialog of the active item; while it runs, its taking the focus
  // does not commit the item.
  template <class Run>
  auto RunItemDialog(Run run) {
    m_inDialog = true;
    auto result = run();
    m_inDialog = false;
    return result;
  }

  CPropTree& m_tree;
  CPropTreeList* m_list = nullptr;
  CPropTreeInfo* m_info = nullptr;
  wxTextCtrl* m_edit = nullptr;
  bool m_editIsPassword = false;
  wxString m_editShown;  // what the text box showed of its item's text
  wxOwnerDrawnComboBox* m_combo = nullptr;
  bool m_comboDropped = false;  // the combo's list is open
  wxButton* m_browse = nullptr;
  CPropTreeItem* m_active = nullptr;
  // Counts activations, so that a late commit finds out whether its
  // activation is still the one on.
  unsigned m_activation = 0;
  bool m_inDialog = false;
  wxFont m_normalFont;
  wxFont m_boldFont;
  // The two fonts all trees share, made by the first and deleted by the last.
  static int s_trees;
  static wxFont* s_normalFont;
  static wxFont* s_boldFont;
  int m_infoHeight = kDescriptionHeight;
};

}  // namespace designer
