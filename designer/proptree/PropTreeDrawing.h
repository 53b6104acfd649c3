#pragma once

// What the property tree's windows share in painting: colours and
// rectangles in wx's types, the system's colours and a sunken edge.

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

#include "platform/gdi/GdiTypes.h"

namespace designer::proptree_drawing {

using platform::gdi::Rect;

inline wxColour ToWx(platform::gdi::COLORREF color) {
  return {static_cast<unsigned char>(platform::gdi::GetRValue(color)),
          static_cast<unsigned char>(platform::gdi::GetGValue(color)),
          static_cast<unsigned char>(platform::gdi::GetBValue(color))};
}

inline wxRect ToWx(const Rect& rect) {
  return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline wxColour SysColour(wxSystemColour which) {
  return wxSystemSettings::GetColour(which);
}

// A sunken edge round the rectangle: shadow top and left, highlight bottom
// and right.
inline void DrawSunkenEdge(wxDC& dc, const wxRect& rect) {
  dc.SetPen(wxPen(SysColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetLeft(), rect.GetTop());
  dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight(), rect.GetTop());
  dc.SetPen(wxPen(SysColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
  dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom());
  dc.DrawLine(rect.GetRight(), rect.GetBottom(), rect.GetLeft() - 1, rect.GetBottom());
}

}  // namespace designer::proptree_drawing
