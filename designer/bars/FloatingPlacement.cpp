/*
 * Filters a floating frame's reported positions, and moves and cuts a frame's rectangle so that it
 * fits the screen's work area.
 */
#include "designer/bars/FloatingPlacement.h"

#include <algorithm>

namespace designer {

bool FloatingPlacement::Remember(const Report& report) {
  if (!report.mapped || report.closing) return false;
  // Once any position has been accepted, m_placed stays true, and from then on the origin is
  // accepted like any other position.
  if (report.position == platform::gdi::Point{0, 0} && !m_placed) return false;
  m_placed = true;
  return true;
}

platform::gdi::Rect KeptOnScreen(const platform::gdi::Rect& frame, const platform::gdi::Rect& screen) {
  const int32_t width = std::min(frame.Width(), screen.Width());
  const int32_t height = std::min(frame.Height(), screen.Height());
  const int32_t left = std::clamp(frame.left, screen.left, screen.right - width);
  const int32_t top = std::clamp(frame.top, screen.top, screen.bottom - height);
  return platform::gdi::Rect{left, top, left + width, top + height};
}

}  // namespace designer
