#include "common/ui/ThemeColours.h"

#include <algorithm>
#include <cmath>

namespace {

double Channel(unsigned char value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& colour) {
  return 0.2126 * Channel(colour.Red()) + 0.7152 * Channel(colour.Green()) + 0.0722 * Channel(colour.Blue());
}

// Below this the text is hard to make out, large and bold as it may be.
constexpr double kLeastContrast = 2.5;

}  // namespace

double ContrastRatio(const wxColour& first, const wxColour& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

wxColour ReadableOn(const wxColour& wanted, const wxColour& background, const wxColour& themeText) {
  return ContrastRatio(wanted, background) >= kLeastContrast ? wanted : themeText;
}
