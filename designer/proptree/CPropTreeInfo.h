#pragma once

// The property tree's description pane, below the list in CPropTreeWnd.

#include <wx/window.h>

#include "designer/proptree/CPropTree.h"

namespace designer {

// The description pane: the focused item's label and description.
class CPropTreeInfo : public wxWindow {
public:
  CPropTreeInfo(wxWindow* parent, CPropTree& tree);
  // Only shows: the keys stay with the list.
  bool AcceptsFocus() const override { return false; }
  // What the pane shows: the title on one line and the text below it.
  wxString GetTitle() const;
  wxString GetText() const;

private:
  void OnPaint(wxPaintEvent& event);

  CPropTree& m_tree;
};

}  // namespace designer
