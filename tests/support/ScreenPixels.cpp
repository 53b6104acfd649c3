#include "ScreenPixels.h"

// Xlib after wx: its macros (None, Status, True...) would clash with wx.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace corvane::test {
namespace {

// The 8-bit value of the channel that the mask selects in the pixel.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<unsigned char>(((pixel >> shift) & top) * 255 / top);
}

}  // namespace

wxImage ReadScreen(const wxRect& rect) {
  if (rect.IsEmpty()) return wxImage();
  Display* display = XOpenDisplay(nullptr);
  if (!display) return wxImage();
  wxImage image;
  XImage* shot =
      XGetImage(display, DefaultRootWindow(display), rect.x, rect.y, static_cast<unsigned>(rect.width),
                static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
  if (shot) {
    image.Create(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y)
      for (int x = 0; x < rect.width; ++x) {
        const unsigned long pixel = XGetPixel(shot, x, y);
        image.SetRGB(x, y, Channel(pixel, shot->red_mask), Channel(pixel, shot->green_mask),
                     Channel(pixel, shot->blue_mask));
      }
    XDestroyImage(shot);
  }
  XCloseDisplay(display);
  return image;
}

}  // namespace corvane::test
