#include "platform/gdi/DeviceContext.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/MissingGlyphs.h"

namespace platform::gdi {
namespace {

wxColour ToColour(COLORREF color) {
  return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Dash patterns of the pen styles in screen pixels at 96 pixels per inch.
std::vector<int> DashPattern(int style) {
  switch (style) {
    case PS_DASH:
      return {18, 6};
    case PS_DOT:
      return {3, 3};
    case PS_DASHDOT:
      return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

std::vector<wxDash> ScaledDashes(int style, int width, int32_t pixelsPerInch) {
  // wx multiplies user dashes by the pen width; scale them so that a
  // pattern looks the same on a 600 ppi page as on the screen.
  std::vector<wxDash> dashes;
  const double scale = std::max(1.0, pixelsPerInch / 96.0) / width;
  for (int length : DashPattern(style)) {
    dashes.push_back(static_cast<wxDash>(std::clamp<long>(std::lround(length * scale), 1, 127)));
  }
  return dashes;
}

bool Holds(const Rect& reach, const Rect& rect) {
  return rect.left >= reach.left && rect.right <= reach.right && rect.top >= reach.top && rect.bottom <= reach.bottom;
}

bool Meets(const Rect& reach, const Rect& rect) {
  return rect.right >= reach.left && rect.left <= reach.right && rect.bottom >= reach.top && rect.top <= reach.bottom;
}

Rect Within(const Rect& reach, const Rect& rect) {
  return Rect{std::max(rect.left, reach.left), std::max(rect.top, reach.top), std::min(rect.right, reach.right),
              std::min(rect.bottom, reach.bottom)};
}

int32_t ToCoordinate(double value) {
  return static_cast<int32_t>(std::lround(value));
}

// The part of the segment within the rectangle (Liang and Barsky's cut);
// false when none of it is.
bool CutLine(const Rect& reach, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
  const double dx = static_cast<double>(x2) - x1;
  const double dy = static_cast<double>(y2) - y1;
  double from = 0.0;
  double to = 1.0;
  auto cut = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
      if (t > to) return false;
      from = std::max(from, t);
    } else {
      if (t < from) return false;
      to = std::min(to, t);
    }
    return true;
  };
  if (!cut(-dx, static_cast<double>(x1) - reach.left) || !cut(dx, static_cast<double>(reach.right) - x1) ||
      !cut(-dy, static_cast<double>(y1) - reach.top) || !cut(dy, static_cast<double>(reach.bottom) - y1)) {
    return false;
  }
  const double startX = x1, startY = y1;
  x1 = ToCoordinate(startX + from * dx);
  y1 = ToCoordinate(startY + from * dy);
  x2 = ToCoordinate(startX + to * dx);
  y2 = ToCoordinate(startY + to * dy);
  return true;
}

}  // namespace

DeviceMetrics DeviceContext::MetricsOf(const wxDC& dc) {
  DeviceMetrics metrics;
  wxSize ppi = dc.GetPPI();
  metrics.pixelsPerInchX = ppi.x > 0 ? ppi.x : 96;
  metrics.pixelsPerInchY = ppi.y > 0 ? ppi.y : 96;
  wxSize size = dc.GetSize();
  metrics.width = size.x;
  metrics.height = size.y;
  return metrics;
}

DeviceContext::DeviceContext(wxDC& dc) : DeviceContext(dc, MetricsOf(dc)) {}

DeviceContext::DeviceContext(wxDC& dc, const DeviceMetrics& metrics)
    : m_dc(dc), m_metrics(metrics), m_ownMeasurer(std::in_place, dc), m_measurer(&*m_ownMeasurer) {}

DeviceContext::DeviceContext(wxDC& dc, const DeviceMetrics& metrics, WxTextMeasurer& measurer)
    : m_dc(dc), m_metrics(metrics), m_measurer(&measurer) {
  measurer.SetDC(dc);
}

std::optional<Rect> DeviceContext::Reach() const {
  if (m_metrics.width <= 0 || m_metrics.height <= 0) return std::nullopt;
  // The metrics are the device's pixels for some DCs and logical units for
  // others (a scaled page): the area both ways, whichever is larger.
  const int64_t left = std::min<int64_t>(0, m_dc.DeviceToLogicalX(0));
  const int64_t top = std::min<int64_t>(0, m_dc.DeviceToLogicalY(0));
  const int64_t right = std::max<int64_t>(m_metrics.width, m_dc.DeviceToLogicalX(m_metrics.width));
  const int64_t bottom = std::max<int64_t>(m_metrics.height, m_dc.DeviceToLogicalY(m_metrics.height));
  const int64_t extent = std::max(right - left, bottom - top);
  auto clamp = [](int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN / 2, INT32_MAX / 2));
  };
  return Rect{clamp(left - extent), clamp(top - extent), clamp(right + extent), clamp(bottom + extent)};
}

bool DeviceContext::FitText(int32_t& x, int32_t y, std::wstring_view& text, const Rect*& clip, Rect& clipInReach) {
  const std::optional<Rect> reach = Reach();
  if (!reach) return true;
  if (clip && !Holds(*reach, *clip)) {
    if (!Meets(*reach, *clip)) return false;
    clipInReach = Within(*reach, *clip);
    clip = &clipInReach;
  }
  if (x >= reach->left && x <= reach->right && y >= reach->top && y <= reach->bottom) return true;
  // A line of text is one line high and as wide as its characters.
  if (y > reach->bottom || x > reach->right) return false;
  if (static_cast<int64_t>(y) + Measurer().LineHeight(GetFont()) < reach->top) return false;
  if (x >= reach->left) return true;
  if (static_cast<int64_t>(x) + Measurer().TextWidth(GetFont(), text) < reach->left) return false;
  // A text long enough to come from that far: it starts with its first
  // character that ends within the reach.
  size_t low = 0, high = text.size();
  while (low < high) {
    const size_t middle = (low + high + 1) / 2;
    if (static_cast<int64_t>(x) + Measurer().TextWidth(GetFont(), text.substr(0, middle)) < reach->left) low = middle;
    else high = middle - 1;
  }
  x += Measurer().TextWidth(GetFont(), text.substr(0, low));
  text.remove_prefix(low);
  return true;
}

void DeviceContext::ApplyPen() {
  const Pen& pen = GetPen();
  if (pen.IsNull()) {
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    return;
  }
  const int width = std::max<int32_t>(1, pen.width);
  wxPen made(ToColour(pen.color), width, wxPENSTYLE_SOLID);
  if (!DashPattern(pen.style).empty()) {
    // A wxPen keeps a pointer to its dashes: they live in the cache.
    auto key = std::make_pair(pen.style, width);
    auto found = m_dashes.find(key);
    if (found == m_dashes.end()) {
      found = m_dashes.emplace(key, ScaledDashes(pen.style, width, m_metrics.pixelsPerInchY)).first;
    }
    made.SetStyle(wxPENSTYLE_USER_DASH);
    made.SetDashes(static_cast<int>(found->second.size()), found->second.data());
    made.SetCap(wxCAP_BUTT);
  }
  m_dc.SetPen(made);
}

void DeviceContext::ApplyBrush() {
  const Brush& brush = GetBrush();
  m_dc.SetBrush(brush.hollow ? *wxTRANSPARENT_BRUSH : wxBrush(ToColour(brush.color)));
}

void DeviceContext::DoRectangle(const Rect& given) {
  Rect rect = given;
  if (const std::optional<Rect> reach = Reach(); reach && !Holds(*reach, rect)) {
    // Edges past the reach are out of sight: they are drawn at its edges.
    if (!Meets(*reach, rect)) return;
    rect = Within(*reach, rect);
  }
  ApplyPen();
  ApplyBrush();
  m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

void DeviceContext::DoEllipse(const Rect& rect) {
  if (const std::optional<Rect> reach = Reach(); reach && !Meets(*reach, rect)) return;
  ApplyPen();
  ApplyBrush();
  m_dc.DrawEllipse(rect.left, rect.top, rect.Width(), rect.Height());
}

void DeviceContext::DoLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (GetPen().IsNull()) return;
  if (const std::optional<Rect> reach = Reach();
      reach && !Holds(*reach, Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}) &&
      !CutLine(*reach, x1, y1, x2, y2)) {
    return;
  }
  ApplyPen();
  m_dc.DrawLine(x1, y1, x2, y2);
}

void DeviceContext::DoText(int32_t x, int32_t y, std::wstring_view text, const Rect* clip) {
  Rect clipInReach;
  if (!FitText(x, y, text, clip, clipInReach)) return;
  const wxFont& font = m_measurer->FontFor(GetFont());
  m_dc.SetFont(font);
  m_dc.SetTextForeground(ToColour(GetTextColor()));
  if (GetBkMode() == OPAQUE) {
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    m_dc.SetTextBackground(ToColour(GetBkColor()));
  } else {
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  }
  std::wstring storage;
  const std::wstring_view printable = PrintableText(font, text, storage);
  wxString line(printable.data(), printable.size());
  if (!clip) {
    m_dc.DrawText(line, x, y);
  } else if (wxGraphicsContext* gc = m_dc.GetGraphicsContext()) {
    // Not wxDCClipper: removing a wxGCDC's clipping region clips to the DC's
    // size, and a DC made on a PDF page's cairo context has none.
    gc->PushState();
    gc->Clip(clip->left, clip->top, clip->Width(), clip->Height());
    m_dc.DrawText(line, x, y);
    gc->PopState();
  } else {
    wxDCClipper clipper(m_dc, wxRect(clip->left, clip->top, clip->Width(), clip->Height()));
    m_dc.DrawText(line, x, y);
  }
}

void DeviceContext::DoStretchDib(const Dib& dib, const Rect& given) {
  if (!dib.GetImage().IsOk() || given.Width() <= 0 || given.Height() <= 0) return;
  Rect dest = given;
  wxImage image = dib.GetImage();
  if (const std::optional<Rect> reach = Reach(); reach && !Holds(*reach, dest)) {
    if (!Meets(*reach, dest)) return;
    // The bitmap's pixels that fall within the reach, on their own places;
    // a pixel larger than the reach is cut at its edges.
    const Rect shown = Within(*reach, dest);
    const double perX = static_cast<double>(dest.Width()) / image.GetWidth();
    const double perY = static_cast<double>(dest.Height()) / image.GetHeight();
    const int fromX = std::clamp(static_cast<int>(std::floor((shown.left - dest.left) / perX)), 0, image.GetWidth() - 1);
    const int fromY = std::clamp(static_cast<int>(std::floor((shown.top - dest.top) / perY)), 0, image.GetHeight() - 1);
    const int toX = std::clamp(static_cast<int>(std::ceil((shown.right - dest.left) / perX)), fromX + 1, image.GetWidth());
    const int toY = std::clamp(static_cast<int>(std::ceil((shown.bottom - dest.top) / perY)), fromY + 1, image.GetHeight());
    image = image.GetSubImage(wxRect(fromX, fromY, toX - fromX, toY - fromY));
    dest = Within(*reach, Rect{ToCoordinate(dest.left + fromX * perX), ToCoordinate(dest.top + fromY * perY),
                                ToCoordinate(dest.left + toX * perX), ToCoordinate(dest.top + toY * perY)});
    if (dest.Width() <= 0 || dest.Height() <= 0) return;
  }
  if (wxGraphicsContext* gc = m_dc.GetGraphicsContext()) {
    // Vector surfaces (PDF) keep the bitmap at its own resolution.
    gc->DrawBitmap(gc->CreateBitmapFromImage(image), dest.left, dest.top, dest.Width(), dest.Height());
    return;
  }
  wxBitmap scaled(image.Scale(dest.Width(), dest.Height(), wxIMAGE_QUALITY_HIGH));
  m_dc.DrawBitmap(scaled, dest.left, dest.top);
}

}  // namespace platform::gdi
