#pragma once

// The program icons as the build draws them for the desktop's icon theme
// (build/icons/hicolor/<size>x<size>/apps/<name>.png, installed as they are),
// so that a window test can tell that a window shows the same picture as the
// program's menu entry. The test target defines CORVANE_ICON_DIR.

#include <wx/bitmap.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstdlib>
#include <string>

namespace corvane::test {

inline wxImage ThemeIcon(const std::string& name, int size) {
  wxInitAllImageHandlers();
  wxImage image;
  image.LoadFile(wxString::Format("%s/hicolor/%dx%d/apps/%s.png", CORVANE_ICON_DIR, size, size, name),
                 wxBITMAP_TYPE_PNG);
  return image;
}

// The same size and, pixel by pixel, the same colour and opacity (within a
// step or two of rounding, more where a pixel is nearly transparent and its
// colour went through premultiplied alpha); a transparent pixel's colour does
// not count.
inline bool SamePicture(const wxImage& shown, const wxImage& expected) {
  if (!shown.IsOk() || !expected.IsOk() || shown.GetSize() != expected.GetSize()) return false;
  auto alpha = [](const wxImage& image, int x, int y) {
    return image.HasAlpha() ? image.GetAlpha(x, y) : 255;
  };
  for (int y = 0; y < shown.GetHeight(); ++y) {
    for (int x = 0; x < shown.GetWidth(); ++x) {
      const int a = alpha(shown, x, y);
      if (std::abs(a - alpha(expected, x, y)) > 2) return false;
      if (a < 16) continue;
      const int tolerance = 2 + 255 / a;
      if (std::abs(shown.GetRed(x, y) - expected.GetRed(x, y)) > tolerance ||
          std::abs(shown.GetGreen(x, y) - expected.GetGreen(x, y)) > tolerance ||
          std::abs(shown.GetBlue(x, y) - expected.GetBlue(x, y)) > tolerance)
        return false;
    }
  }
  return true;
}

// A window's icon of that size, as a picture; not ok when it has none.
inline wxImage WindowIcon(const wxIconBundle& icons, int size) {
  const wxIcon icon = icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
  if (!icon.IsOk()) return wxImage();
  wxBitmap bitmap;
  bitmap.CopyFromIcon(icon);
  return bitmap.ConvertToImage();
}

}  // namespace corvane::test
