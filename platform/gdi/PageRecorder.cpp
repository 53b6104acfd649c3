/*
 * Keeps each drawing call as a self-contained page operation and paints the list back. Each Do
 * override stores the geometry with the pen, brush, font and colours the canvas holds at that
 * moment, so an operation does not depend on the ones before it. Replay visits the operations in
 * recorded order with Painter, which selects that state on the target before each drawing call.
 * Take moves the page out and leaves an empty one with the same metrics.
 */
#include "platform/gdi/PageRecorder.h"

#include <type_traits>
#include <utility>

namespace platform::gdi {

static_assert(std::is_nothrow_move_constructible_v<PageOp>, "a page's operations move as their list grows");

std::vector<const TextOp*> RecordedPage::Texts() const {
  std::vector<const TextOp*> texts;
  for (const PageOp& op : ops) {
    // The pointers point into ops and stay valid only while the page's list is not changed or
    // grown.
    if (const TextOp* text = std::get_if<TextOp>(&op)) texts.push_back(text);
  }
  return texts;
}

namespace {

struct Painter {
  Canvas& target;

  void operator()(const RectangleOp& op) const {
    target.SelectPen(op.pen);
    target.SelectBrush(op.brush);
    target.Rectangle(op.rect);
  }
  void operator()(const EllipseOp& op) const {
    target.SelectPen(op.pen);
    target.SelectBrush(op.brush);
    target.Ellipse(op.rect);
  }
  void operator()(const LineOp& op) const {
    target.SelectPen(op.pen);
    target.MoveTo(op.x1, op.y1);
    target.LineTo(op.x2, op.y2);
  }
  void operator()(const TextOp& op) const {
    // Most texts of a page share their font: it is not copied again.
    if (target.GetFont() != op.font) target.SelectFont(op.font);
    target.SetTextColor(op.color);
    target.SetBkMode(op.bkMode);
    target.SetBkColor(op.bkColor);
    // An absent clip is passed as null.
    target.TextOut(op.x, op.y, op.text, op.clip ? &*op.clip : nullptr);
  }
  void operator()(const ImageOp& op) const { target.StretchDib(op.dib, op.rect); }
};

}  // namespace

void Replay(const RecordedPage& page, Canvas& target) {
  const Painter painter{target};
  for (const PageOp& op : page.ops) std::visit(painter, op);
}

PageRecorder::PageRecorder(const DeviceMetrics& metrics, TextMeasurer& measurer) : m_measurer(measurer) {
  m_page.metrics = metrics;
}

RecordedPage PageRecorder::Take() {
  RecordedPage page = std::move(m_page);
  // The metrics are copied back from the handed-over page, since a moved-from page's members hold
  // no promised value.
  m_page = RecordedPage{page.metrics, {}};
  return page;
}

void PageRecorder::DoRectangle(const Rect& rect) {
  m_page.ops.push_back(RectangleOp{rect, GetPen(), GetBrush()});
}

void PageRecorder::DoEllipse(const Rect& rect) {
  m_page.ops.push_back(EllipseOp{rect, GetPen(), GetBrush()});
}

void PageRecorder::DoLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  m_page.ops.push_back(LineOp{x1, y1, x2, y2, GetPen()});
}

void PageRecorder::DoText(int32_t x, int32_t y, std::wstring_view text, const Rect* clip) {
  TextOp op;
  op.x = x;
  op.y = y;
  op.text = std::wstring(text);
  // The current text state is read now, so that Replay draws the text as it looked when recorded.
  op.font = GetFont();
  op.color = GetTextColor();
  op.bkMode = GetBkMode();
  op.bkColor = GetBkColor();
  if (clip) op.clip = *clip;
  m_page.ops.push_back(std::move(op));
}

void PageRecorder::DoStretchDib(const Dib& dib, const Rect& dest) {
  m_page.ops.push_back(ImageOp{dib, dest});
}

}  // namespace platform::gdi
