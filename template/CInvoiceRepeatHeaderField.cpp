/*
 * The header row of a repeat field. While an owner is set, it gives its placement and editing over
 * to that owner: a move re-lays out the owner's children, and a new rectangle is pinned to the
 * owner's top edge and width. The property bar and the maximum size also follow the owner. Without
 * an owner, each override falls back to the base invoice field. The owner and the header point at
 * each other, and the destructor clears the owner's side.
 */
#include "template/CInvoiceRepeatHeaderField.h"

#include <algorithm>

#include "template/CInvoiceRepeatField.h"

using namespace platform::gdi;

CInvoiceRepeatHeaderField::CInvoiceRepeatHeaderField(int32_t field)
    : CReportInvoiceField(L"inv_repeat_hdr_fld", field) {}

CInvoiceRepeatHeaderField::~CInvoiceRepeatHeaderField() {
  // The owner keeps a pointer back to this header, so it is nulled here and the owner never
  // reaches a destroyed header.
  if (m_owner) m_owner->m_header = nullptr;
}

std::unique_ptr<CDiagramEntity> CInvoiceRepeatHeaderField::Clone() const {
  auto clone = std::make_unique<CInvoiceRepeatHeaderField>();
  clone->Copy(*this);
  return clone;
}

void CInvoiceRepeatHeaderField::MoveRect(double dx, double dy) {
  // With an owner, dx and dy are dropped and PlaceChildren alone decides where the header goes.
  if (m_owner)
    m_owner->PlaceChildren();
  else
    CReportInvoiceField::MoveRect(dx, dy);
}

CDiagramEntity* CInvoiceRepeatHeaderField::GetEditedEntity() {
  return m_owner ? static_cast<CDiagramEntity*>(m_owner) : this;
}

void CInvoiceRepeatHeaderField::SetRect(double left, double top, double right, double bottom) {
  if (m_owner) {
    // Example: the owner is 0,0,200,80 and the request is top 30, bottom 130. The height 100 is
    // cut to 80, giving 0,0,200,80. A request 20 high gives 0,0,200,20.
    const double height = std::min(bottom - top, m_owner->GetBottom() - m_owner->GetTop());
    left = m_owner->GetLeft();
    top = m_owner->GetTop();
    right = m_owner->GetRight();
    bottom = top + height;
  }
  CReportInvoiceField::SetRect(left, top, right, bottom);
}

Size CInvoiceRepeatHeaderField::GetMaximumSize() const {
  if (!m_owner) return CReportInvoiceField::GetMaximumSize();
  const Rect field = m_owner->GetRect();
  // Example: an owner 50 high allows 40. An owner 15 high allows max(10, 5) = 10.
  return Size{field.Width(), std::max(CInvoiceRepeatField::kMinimumRowHeight,
                                      field.Height() - CInvoiceRepeatField::kMinimumRowHeight)};
}

int CInvoiceRepeatHeaderField::GetHitCodeInRect(Point point, Rect rect) const {
  // The bottom marker is tested before the body, so it wins where the two overlap.
  if (GetSelectionMarkerRect(kHitBottom, rect).Contains(point)) return kHitBottom;
  return rect.Contains(point) ? kHitHeaderBody : kHitNone;
}

void CInvoiceRepeatHeaderField::DrawSelectionMarkers(Canvas& dc, Rect rect) {
  // The old brush is put back after the markers, so later drawing keeps its brush.
  const Brush old = dc.SelectBrush(Brush::Solid(RGB(0, 0, 0)));
  dc.Ellipse(GetSelectionMarkerRect(kHitBottomLeft, rect));
  dc.Ellipse(GetSelectionMarkerRect(kHitBottomRight, rect));
  dc.Rectangle(GetSelectionMarkerRect(kHitBottom, rect));
  dc.SelectBrush(old);
}
