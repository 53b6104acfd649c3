#pragma once

// The property tree's scrolling item area, in CPropTreeWnd: it paints the
// tree's items and handles the mouse and the keys.

#include <wx/window.h>

#include "designer/proptree/CPropTree.h"

namespace designer {

class CPropTreeWnd;

// The scrolling item area.
class CPropTreeList : public wxWindow {
public:
  static constexpr int kControlId = 100;

  CPropTreeList(CPropTreeWnd* owner, CPropTree& tree);

  // Whether the user drags the splitter.
  bool IsDraggingSplitter() const { return m_dragging; }
  // Brings the scroll bar to the tree's content and origin.
  void UpdateScrollRange();
  // Draws the list as it shows.
  void Draw(wxDC& dc);

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  // Tab gives the keys to the list: the first row takes the focus when none
  // has it, so that the arrows and Return act on a row shown as selected.
  void OnSetFocus(wxFocusEvent& event);
  bool AcceptsInput() const;
  // The tree's toggles and focus, then the list shows them.
  void ToggleExpanded(CPropTreeItem* item);
  void ToggleCheck(CPropTreeItem* item);
  void FocusItem(CPropTreeItem* item);
  // The focus and the list follow a change of what is shown.
  void AfterLayoutChange();
  void PaintItem(wxDC& dc, const CPropTree::Place& place);

  CPropTreeWnd* m_owner;
  CPropTree& m_tree;
  bool m_dragging = false;
  int m_dragX = 0;
};

}  // namespace designer
