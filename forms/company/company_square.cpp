/*
 * company_square holds a card (m_card) and passes its sizing, drawing, cursor, notification and
 * clicks on to it, with a fallback when there is no card. GetSize steps through its state: 0 calls
 * Prepare, then Measure, and a state of 2 or more returns the cached cx and cy. base_draw_square
 * takes its content rectangle from its owner.
 */
#include "forms/company/company_square.h"

platform::gdi::Rect base_draw_square::GetContentRect() const {
  constexpr int32_t kMargin = 20;
  // The owner's position counts only at state 3, else the rectangle starts at 0,0; for example, an
  // owner at 100,50 of 250x150 gives 120,70 to 330,180.
  const int32_t left = m_owner && m_owner->state == 3 ? m_owner->x : 0;
  const int32_t top = m_owner && m_owner->state == 3 ? m_owner->y : 0;
  const int32_t width = m_owner ? m_owner->cx : 0;
  const int32_t height = m_owner ? m_owner->cy : 0;
  return {left + kMargin, top + kMargin, left + width - kMargin, top + height - kMargin};
}

SquareSize company_square::GetSize(platform::gdi::Canvas& dc) {
  if (state >= 2) return {cx, cy};
  cx = cy = 0;
  if (state == 0) {
    state = Prepare();
    // A Prepare result below 1 gives an empty size; with 0, the next call prepares again.
    if (state < 1) return {};
  }
  SquareSize size;
  state = Measure(dc, size);
  // A Measure result below 2 gives an empty size, leaving cx and cy at 0.
  if (state < 2) return {};
  cx = size.cx;
  cy = size.cy;
  return size;
}

int company_square::Prepare() {
  return m_card ? m_card->Prepare() : 0;
}

int company_square::Measure(platform::gdi::Canvas& dc, SquareSize& size) {
  return m_card ? m_card->Measure(dc, size) : 0;
}

void company_square::Draw(CMappedDC& dc, int32_t atX, int32_t atY, int index) {
  if (m_card) m_card->Draw(dc, atX, atY, index);
}

platform::gdi::Rect company_square::GetContentRect() const {
  return m_card ? m_card->GetContentRect() : platform::gdi::Rect{};
}

const wxCursor& company_square::GetCursor(const wxPoint& point) {
  return m_card ? m_card->GetCursor(point) : square::GetCursor(point);
}

int company_square::Notify(int32_t first, int32_t second, int32_t third, int32_t fourth) {
  return m_card ? m_card->Notify(first, second, third, fourth) : square::Notify(first, second, third, fourth);
}

// False when there is no card.
bool company_square::OnClick(wxWindow* page, const wxPoint& point) {
  return m_card && m_card->OnClick(page, point);
}
