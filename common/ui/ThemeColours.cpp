/*
 * Compares colours by their relative luminance, to choose colours that stand out from a
 * background.
 */
#include "common/ui/ThemeColours.h"

#include <algorithm>
#include <cmath>

namespace {

double Channel(unsigned char value) {
  const double c = value / 255.0;
  // One sRGB channel made linear: small values are scaled straight down, the rest follow the 2.4
  // power curve.
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& colour) {
  return 0.2126 * Channel(colour.Red()) + 0.7152 * Channel(colour.Green()) + 0.0722 * Channel(colour.Blue());
}

}  // namespace

double ContrastRatio(const wxColour& first, const wxColour& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  // The lighter colour always goes on top, so argument order does not matter: white against black
  // gives (1+0.05)/(0+0.05) = 21.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Below kLeastReadableContrast text is hard to make out, large and bold as it may be.
wxColour ReadableOn(const wxColour& wanted, const wxColour& background, const wxColour& themeText,
                    double leastContrast) {
  return ContrastRatio(wanted, background) >= leastContrast ? wanted : themeText;
}

bool IsDarkBackground(const wxColour& background) {
  // Dark when the background contrasts more with white than with black.
  return ContrastRatio(background, wxColour(0, 0, 0)) < ContrastRatio(background, wxColour(255, 255, 255));
}
