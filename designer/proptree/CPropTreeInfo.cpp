/*
 * Paints the description pane beneath the property list: the focused item's label in the bold
 * font, then its description wrapped to the pane's width in the normal font. Both strings are read
 * from the tree's focused item at paint time. The pane therefore keeps no state of its own and
 * shows fresh text whenever the list or its owner calls Refresh after a focus change. Fixed prompt
 * strings are shown when no item has the focus.
 */
#include "designer/proptree/CPropTreeInfo.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/textwrapper.h>

#include "designer/DesignerMessages.h"
#include "designer/proptree/PropTreeItems.h"
#include "platform/CurrentInput.h"
#include "platform/WindowMessages.h"
#include "designer/proptree/CPropTreeWnd.h"
#include "designer/proptree/PropTreeDrawing.h"

namespace designer {
namespace {

using platform::gdi::Point;
using platform::gdi::Rect;
using proptree_drawing::DrawSunkenEdge;
using proptree_drawing::SysColour;

// The lines of a text broken at blanks to a width.
class LineCollector : public wxTextWrapper {
public:
  // The base class calls OnOutputLine once per wrapped line, so the result is every line in order;
  // a fresh collector is made for each paint because m_lines only grows.
  std::vector<wxString> Wrap(wxWindow* window, const wxString& text, int width) {
    wxTextWrapper::Wrap(window, text, width);
    return m_lines;
  }

protected:
  void OnOutputLine(const wxString& line) override { m_lines.push_back(line); }

private:
  std::vector<wxString> m_lines;
};

}  // namespace

CPropTreeInfo::CPropTreeInfo(wxWindow* parent, CPropTree& tree)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_tree(tree) {
  // With a paint background style wx erases nothing, so OnPaint must fill the whole client area
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CPropTreeInfo::OnPaint, this);
  // Wrapping depends on the width, so a resize repaints the whole pane rather than only the
  // exposed strip; Skip keeps default size handling.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Refresh();
    event.Skip();
  });
}

wxString CPropTreeInfo::GetTitle() const {
  const CPropTreeItem* item = m_tree.GetFocusedItem();
  return item ? wxString(item->GetLabelText()) : wxString("No Item Selected");
}

wxString CPropTreeInfo::GetText() const {
  const CPropTreeItem* item = m_tree.GetFocusedItem();
  return item ? wxString(item->GetInfoText()) : wxString("Select an item to see its description");
}

void CPropTreeInfo::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxRect all(wxPoint(0, 0), GetClientSize());
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(SysColour(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(all);
  DrawSunkenEdge(dc, all);
  // A 4-pixel margin keeps text off the sunken edge; a pane under 8 pixels in either direction
  // gives an empty rect, and only the frame is painted.
  const wxRect inner = wxRect(all).Deflate(4);
  if (inner.IsEmpty()) return;
  wxDCClipper clip(dc, inner);
  // The parent must be a CPropTreeWnd, which supplies the shared fonts.
  const auto* owner = static_cast<const CPropTreeWnd*>(GetParent());
  dc.SetTextForeground(IsEnabled() ? SysColour(wxSYS_COLOUR_BTNTEXT) : SysColour(wxSYS_COLOUR_GRAYTEXT));
  dc.SetFont(owner->GetBoldFont());
  dc.DrawText(GetTitle(), inner.GetTopLeft());
  // Taken while the bold font is set, so the description starts one bold line-height below the
  // title.
  int y = inner.y + dc.GetCharHeight();
  dc.SetFont(owner->GetNormalFont());
  // Lines that run past the bottom are cut off by the clipper.
  for (const wxString& line : LineCollector().Wrap(this, GetText(), inner.width)) {
    dc.DrawText(line, inner.x, y);
    y += dc.GetCharHeight();
  }
}


}  // namespace designer
