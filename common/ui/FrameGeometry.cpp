/*
 * Computes frame rectangles from sizes and rectangles alone: growing a frame so its inside holds a
 * size, and centring one on the work area.
 */
#include "common/ui/FrameGeometry.h"

#include <algorithm>

std::optional<wxRect> FrameRectToHold(const wxRect& frame, const wxSize& client, const wxSize& needed,
                                      const wxRect& area) {
  if (client.x >= needed.x && client.y >= needed.y) return std::nullopt;
  if (area.IsEmpty()) return std::nullopt;
  // Example: frame (900,50) 100x80, client 80x60, needed 120x60, area (0,0) 1000x700. The size
  // grows to 140x80, and x is pulled back from 900 to 1000-140=860, while y stays 50.
  wxSize size = frame.GetSize() + wxSize(std::max(0, needed.x - client.x), std::max(0, needed.y - client.y));
  size.DecTo(area.GetSize());
  wxPoint at = frame.GetPosition();
  at.x = std::max(area.x, std::min(at.x, area.GetRight() + 1 - size.x));
  at.y = std::max(area.y, std::min(at.y, area.GetBottom() + 1 - size.y));
  return wxRect(at, size);
}

wxRect CentredOnArea(const wxSize& size, const wxRect& area) {
  const wxSize fitted(std::min(size.x, area.width), std::min(size.y, area.height));
  // A 400x300 frame on a (0,0) 1000x700 area lands at (300,200); a frame wider than the area is
  // first cut to its width.
  return wxRect(area.x + (area.width - fitted.x) / 2, area.y + (area.height - fitted.y) / 2, fitted.x, fitted.y);
}
