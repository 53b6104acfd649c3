/*
 * The scrolling area of the property tree: it paints each row of the tree's layout and turns
 * mouse, wheel, scroll-bar and key events into calls on CPropTree. The tree holds the items,
 * focus, splitter column and scroll origin. After any change that can move rows, AfterLayoutChange
 * keeps the focused row shown, syncs the scroll bar, repositions the owner's active editor and
 * repaints the list and the description pane. Splitter dragging is the only state kept here: a
 * press on the splitter captures the mouse, motion moves a preview bar, and release hands the
 * column to the tree.
 */
#include "designer/proptree/CPropTreeList.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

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
using proptree_drawing::ToWx;

}  // namespace

CPropTreeList::CPropTreeList(CPropTreeWnd* owner, CPropTree& tree)
    : wxWindow(owner, kControlId, wxDefaultPosition, wxDefaultSize,
               wxVSCROLL | wxWANTS_CHARS | wxBORDER_NONE),
      m_owner(owner),
      m_tree(tree) {
  // Draw fills every pixel, so wx is told not to erase the background.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CPropTreeList::OnPaint, this);
  Bind(wxEVT_SIZE, &CPropTreeList::OnSize, this);
  Bind(wxEVT_LEFT_DOWN, &CPropTreeList::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CPropTreeList::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CPropTreeList::OnDoubleClick, this);
  Bind(wxEVT_MOTION, &CPropTreeList::OnMotion, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CPropTreeList::OnCaptureLost, this);
  Bind(wxEVT_MOUSEWHEEL, &CPropTreeList::OnWheel, this);
  Bind(wxEVT_KEY_DOWN, &CPropTreeList::OnKeyDown, this);
  Bind(wxEVT_SET_FOCUS, &CPropTreeList::OnSetFocus, this);
  // Every vertical scroll-bar event goes to one handler, which maps its type to a new origin.
  for (const auto type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                          wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                          wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
    Bind(type, &CPropTreeList::OnScroll, this);
  }
}

void CPropTreeList::UpdateScrollRange() {
  // Re-applies the current origin so that any adjustment SetScrollOrigin makes for the present
  // content and height is done before the bar is set.
  m_tree.SetScrollOrigin(m_tree.GetScrollOrigin());
  const int content = m_tree.GetContentHeight();
  const int height = m_tree.GetListHeight();
  // When everything fits, a zero range removes the bar; otherwise the thumb is one list height.
  // For example, content 400 and height 150 allow positions 0 to 250.
  if (content <= height) {
    SetScrollbar(wxVERTICAL, 0, 0, 0);
  } else {
    SetScrollbar(wxVERTICAL, m_tree.GetScrollOrigin(), height, content);
  }
}

bool CPropTreeList::AcceptsInput() const {
  return !m_tree.IsInputDisabled() && IsEnabled();
}

// KeepFocusShown may move the origin, so it runs before the scroll bar is synced; the editor is
// placed only after the items have moved.
void CPropTreeList::AfterLayoutChange() {
  m_tree.KeepFocusShown();
  UpdateScrollRange();
  m_tree.UpdateMoveAllItems();
  m_owner->PlaceEditor();
  Refresh();
  // Checked because size events can reach the list before the owner has created the pane.
  if (m_owner->m_info) m_owner->m_info->Refresh();
}

void CPropTreeList::ToggleExpanded(CPropTreeItem* item) {
  // Relayout happens only when the tree reports that the state actually changed.
  if (m_tree.ToggleExpanded(item)) AfterLayoutChange();
}

void CPropTreeList::ToggleCheck(CPropTreeItem* item) {
  // A check mark moves no rows, so a repaint is enough.
  m_tree.ToggleCheck(item);
  Refresh();
}

void CPropTreeList::FocusItem(CPropTreeItem* item) {
  m_tree.FocusItem(item);
  Refresh();
  // The description pane shows the focused item, so it must repaint too.
  m_owner->m_info->Refresh();
}

void CPropTreeList::OnSetFocus(wxFocusEvent& event) {
  event.Skip();
  // Given by the keys (GTK moves the focus on Tab by itself); a click
  // focuses the row it hits.
  if (m_tree.GetFocusedItem() || !AcceptsInput() || !platform::IsHandlingKeyPress()) return;
  // AfterLayoutChange then scrolls the newly focused first row into view.
  m_tree.FocusFirst();
  AfterLayoutChange();
}

void CPropTreeList::OnLeftDown(wxMouseEvent& event) {
  // The click notification is still sent when the window is disabled, but not while the tree
  // refuses input.
  if (m_tree.IsInputDisabled()) return;
  m_tree.SendNotify(CPropTree::kClick);
  if (!IsEnabled()) return;
  // What is being edited ends before the click does anything else.
  m_owner->CommitActive();
  // Taken after the commit so that later keys come to the list.
  SetFocus();
  CPropTreeItem* item = nullptr;
  const CPropTree::HitCode hit = m_tree.HitTest({event.GetX(), event.GetY()}, &item);
  switch (hit) {
    case CPropTree::kHitSplitter:
      // A nonzero answer from the parent cancels the drag.
      if (m_tree.SendNotify(CPropTree::kColumnClick, item) != 0) return;
      // Capture keeps motion and release coming while the mouse is outside the window; m_dragX
      // places the preview bar.
      m_dragging = true;
      m_dragX = event.GetX();
      CaptureMouse();
      Refresh();
      return;
    case CPropTree::kHitExpand:
      ToggleExpanded(item);
      return;
    case CPropTree::kHitCheckBox:
      ToggleCheck(item);
      return;
    case CPropTree::kHitLabel:
    case CPropTree::kHitAttribute:
      FocusItem(item);
      // An editor opens only for a click on an editable item's value column, and only if the
      // parent answers kPropClick with zero.
      if (hit == CPropTree::kHitAttribute && item->IsEditable() &&
          m_tree.SendNotify(CPropTree::kPropClick, item) == 0) {
        m_owner->ActivateItem(item);
      }
      return;
    case CPropTree::kHitNothing:
      // A click on empty space clears both the selection and the focus.
      m_tree.SelectItems(nullptr, false);
      m_tree.SetFocusedItem(nullptr);
      Refresh();
      m_owner->m_info->Refresh();
      return;
  }
}

void CPropTreeList::OnLeftUp(wxMouseEvent& event) {
  // Releases that end no drag pass on unhandled.
  if (!m_dragging) return event.Skip();
  m_dragging = false;
  // Capture may already have been lost, in which case there is nothing to release.
  if (HasCapture()) ReleaseMouse();
  // The column moves only on release; during motion only the bar is drawn.
  m_tree.SetColumn(event.GetX());
  m_tree.UpdateMoveAllItems();
  m_owner->PlaceEditor();
  Refresh();
}

void CPropTreeList::OnCaptureLost(wxMouseCaptureLostEvent&) {
  // Losing capture abandons the drag and leaves the column where it was.
  m_dragging = false;
  Refresh();
}

void CPropTreeList::OnDoubleClick(wxMouseEvent& event) {
  if (m_tree.IsInputDisabled()) return;
  m_tree.SendNotify(CPropTree::kDblClick);
  if (!IsEnabled()) return;
  CPropTreeItem* item = nullptr;
  const CPropTree::HitCode hit = m_tree.HitTest({event.GetX(), event.GetY()}, &item);
  // Only items with children react to a double click.
  if (!item || !item->HasChildren()) return;
  switch (hit) {
    case CPropTree::kHitSplitter:
      return;
    case CPropTree::kHitAttribute:
      // On the value column only root-level rows expand; child rows keep their value column for
      // editing.
      if (!item->IsRootLevel()) return;
      break;
    case CPropTree::kHitCheckBox:
      ToggleCheck(item);
      return;
    case CPropTree::kHitExpand:
      ToggleExpanded(item);
      return;
    default:
      break;
  }
  // Any other part of the row focuses it and then toggles it.
  FocusItem(item);
  ToggleExpanded(item);
}

void CPropTreeList::OnMotion(wxMouseEvent& event) {
  if (m_dragging) {
    m_dragX = event.GetX();
    Refresh();
    return;
  }
  // The cursor shows what a press would do here.
  const CPropTree::HitCode hit = m_tree.HitTest({event.GetX(), event.GetY()});
  if (hit == CPropTree::kHitSplitter) {
    SetCursor(wxCursor(wxCURSOR_SIZEWE));
  } else if (hit == CPropTree::kHitExpand || hit == CPropTree::kHitCheckBox) {
    SetCursor(wxCursor(wxCURSOR_HAND));
  } else {
    SetCursor(wxCursor(wxCURSOR_ARROW));
  }
}

void CPropTreeList::OnWheel(wxMouseEvent& event) {
  // With nothing to scroll, or no rotation, the wheel is ignored.
  if (m_tree.GetContentHeight() <= m_tree.GetListHeight() || event.GetWheelRotation() == 0) return;
  const int line = CPropTreeItem::kItemHeight;
  // Each wheel event moves one item height whatever its size; a positive rotation scrolls up.
  m_tree.SetScrollOrigin(m_tree.GetScrollOrigin() + (event.GetWheelRotation() > 0 ? -line : line));
  AfterLayoutChange();
}

void CPropTreeList::OnScroll(wxScrollWinEvent& event) {
  if (event.GetOrientation() != wxVERTICAL) return;
  const int origin = m_tree.GetScrollOrigin();
  const int line = CPropTreeItem::kItemHeight;
  const int page = m_tree.GetListHeight();
  const wxEventType type = event.GetEventType();
  int to = origin;
  if (type == wxEVT_SCROLLWIN_TOP) {
    to = 0;
  } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
    to = m_tree.GetContentHeight();
  } else if (type == wxEVT_SCROLLWIN_LINEUP) {
    to = origin - line;
  } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
    to = origin + line;
  } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
    to = origin - page;
  } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
    // A page is one list height.
    to = origin + page;
  } else {
    // Thumb tracking and release carry the new position themselves.
    to = event.GetPosition();
  }
  m_tree.SetScrollOrigin(to);
  AfterLayoutChange();
}

void CPropTreeList::OnKeyDown(wxKeyEvent& event) {
  if (!AcceptsInput()) return;
  CPropTree::Key key;
  switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      // ActivateItem ignores a null or non-editable item.
      m_owner->ActivateItem(m_tree.GetFocusedItem());
      return;
    case WXK_SPACE:
      if (CPropTreeItem* focused = m_tree.GetFocusedItem();
          focused && (focused->GetFlags() & CPropTreeItem::kCheckBox)) {
        ToggleCheck(focused);
      }
      return;
    case WXK_HOME:
      key = CPropTree::Key::Home;
      break;
    case WXK_END:
      key = CPropTree::Key::End;
      break;
    case WXK_UP:
      key = CPropTree::Key::Up;
      break;
    case WXK_DOWN:
      key = CPropTree::Key::Down;
      break;
    case WXK_LEFT:
      key = CPropTree::Key::Left;
      break;
    case WXK_RIGHT:
      key = CPropTree::Key::Right;
      break;
    default:
      // Other keys pass on to default handling.
      event.Skip();
      return;
  }
  // The tree moves the focus, so the rows may need scrolling afterwards.
  m_tree.MoveByKey(key);
  AfterLayoutChange();
}

void CPropTreeList::OnSize(wxSizeEvent& event) {
  const wxSize client = GetClientSize();
  // The tree needs the new size before the focus and scroll bar are recomputed.
  m_tree.SetListSize(client.x, client.y);
  AfterLayoutChange();
  event.Skip();
}

void CPropTreeList::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  Draw(dc);
}

void CPropTreeList::Draw(wxDC& dc) {
  const wxSize client = GetClientSize();
  const wxRect all(wxPoint(0, 0), client);
  const wxColour face = SysColour(wxSYS_COLOUR_BTNFACE);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(face));
  dc.DrawRectangle(all);
  // The 2-pixel band inside the sunken edge stays face-coloured; the inner area turns
  // face-coloured too when the window is disabled.
  const wxRect inner = wxRect(all).Deflate(2);
  dc.SetBrush(wxBrush(IsEnabled() ? SysColour(wxSYS_COLOUR_WINDOW) : face));
  dc.DrawRectangle(inner);
  dc.SetBrush(wxBrush(face));
  // The left indent strip, where expand boxes sit, is face-coloured.
  dc.DrawRectangle(wxRect(inner.GetLeft(), inner.GetTop(), CPropTree::kIndent, inner.GetHeight()));
  DrawSunkenEdge(dc, all);
  {
    wxDCClipper clip(dc, inner);
    for (const CPropTree::Place& place : m_tree.Layout()) {
      // Rows wholly outside the window are skipped; a row at y -20 with height 20 ends at 0 and is
      // not painted.
      if (place.y + place.height <= 0 || place.y >= client.y) continue;
      PaintItem(dc, place);
    }
    if (m_dragging) {
      // The splitter bar as it follows the mouse.
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(SysColour(wxSYS_COLOUR_BTNSHADOW)));
      // A 5-pixel bar centred on the mouse's x.
      dc.DrawRectangle(m_dragX - 2, 0, 5, client.y);
    }
  }
}

void CPropTreeList::PaintItem(wxDC& dc, const CPropTree::Place& place) {
  CPropTreeItem* item = place.item;
  const int width = GetClientSize().x;
  const bool topLevel = item->IsRootLevel();
  const bool enabled = IsEnabled();
  const wxColour shadow = SysColour(wxSYS_COLOUR_BTNSHADOW);
  const int bottom = place.y + place.height;
  // Root rows get a face-coloured band across the full width.
  if (topLevel) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(SysColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, place.y, width, place.height);
  }
  // A zero-width box means the row has no expand box.
  if (place.expandBox.Width() > 0) {
    const wxRect box = ToWx(place.expandBox);
    dc.SetPen(wxPen(shadow));
    dc.SetBrush(topLevel ? *wxTRANSPARENT_BRUSH : wxBrush(SysColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(box);
    const int midY = box.y + box.height / 2;
    const int midX = box.x + box.width / 2;
    dc.SetPen(wxPen(SysColour(topLevel ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_WINDOWTEXT)));
    dc.DrawLine(box.x + 2, midY, box.GetRight() - 1, midY);
    // The horizontal stroke is always drawn; the vertical one only while collapsed, turning the
    // minus into a plus.
    if (!item->IsExpanded()) dc.DrawLine(midX, box.y + 2, midX, box.GetBottom() - 1);
  }
  // Root labels run the full width; other labels stop at the splitter.
  const int labelRight = topLevel ? width : m_tree.GetColumn();
  if (item->IsSelected()) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(SysColour(wxSYS_COLOUR_HIGHLIGHT)));
    // One pixel short so that the dotted line stays visible.
    dc.DrawRectangle(CPropTree::kIndent, place.y, labelRight - CPropTree::kIndent, place.height - 1);
  }
  // Over the highlight: a selected row keeps its box.
  if (place.checkBox.Width() > 0) {
    wxRendererNative::Get().DrawCheckBox(
        this, dc, ToWx(place.checkBox),
        (item->IsChecked() ? int{wxCONTROL_CHECKED} : 0) | (enabled ? 0 : int{wxCONTROL_DISABLED}));
  }
  dc.SetFont(topLevel ? m_owner->GetBoldFont() : m_owner->GetNormalFont());
  dc.SetTextForeground(!enabled             ? SysColour(wxSYS_COLOUR_GRAYTEXT)
                       : item->IsSelected() ? SysColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                       : topLevel           ? SysColour(wxSYS_COLOUR_BTNTEXT)
                                            : SysColour(wxSYS_COLOUR_WINDOWTEXT));
  {
    // Clamped to zero when the splitter lies left of where the label starts.
    const wxRect label(place.labelLeft, place.y, std::max(labelRight - place.labelLeft, 0), place.height);
    wxDCClipper clip(dc, label);
    dc.DrawLabel(wxString(item->GetLabelText()), label, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
  }
  // The dotted line under the item.
  dc.SetPen(wxPen(shadow));
  // Every second pixel, which gives the dotted look.
  for (int x = CPropTree::kIndent; x < width; x += 2) dc.DrawPoint(x, bottom - 1);
  // Root rows have no value column or splitter.
  if (topLevel) return;
  const int splitter = m_tree.GetColumn();
  // A shadow line and a highlight line side by side draw the splitter.
  dc.DrawLine(splitter, place.y, splitter, bottom);
  dc.SetPen(wxPen(SysColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
  dc.DrawLine(splitter + 1, place.y, splitter + 1, bottom);
  const wxRect attribute = ToWx(place.attribute);
  if (attribute.IsEmpty()) return;
  wxDCClipper clip(dc, attribute);
  // Editable values are bold, read-only ones normal.
  const bool bold = !item->IsReadOnly();
  dc.SetTextForeground(enabled ? SysColour(wxSYS_COLOUR_WINDOWTEXT) : SysColour(wxSYS_COLOUR_GRAYTEXT));
  wxRect text = attribute;
  if (auto* color = dynamic_cast<CPropTreeItemColor*>(item)) {
    // The swatch is a square two pixels shorter than the cell; with height 16 it is 14 pixels, and
    // the text starts 18 pixels in.
    const int side = attribute.height - 2;
    const wxRect square(attribute.x, attribute.y + 1, side, side);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWx(color->GetItemValue())));
    dc.DrawRectangle(square);
    DrawSunkenEdge(dc, square);
    text.x += side + 4;
    text.width -= side + 4;
  }
  // Browse items always use the normal font.
  const bool plain = dynamic_cast<CPropTreeItemBrowse*>(item) != nullptr;
  dc.SetFont(bold && !plain ? m_owner->GetBoldFont() : m_owner->GetNormalFont());
  dc.DrawLabel(wxString(item->GetDisplayText()), text, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}


}  // namespace designer
