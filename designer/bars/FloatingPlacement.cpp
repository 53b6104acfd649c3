#include "designer/bars/FloatingPlacement.h"

namespace designer {

bool FloatingPlacement::Remember(const Report& report) {
  if (!report.mapped || report.closing) return false;
  if (report.position == platform::gdi::Point{0, 0} && !m_placed) return false;
  m_placed = true;
  return true;
}

}  // namespace designer
