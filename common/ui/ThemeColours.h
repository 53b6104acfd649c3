#pragma once

// Colours our own code gives to text, held against the desktop theme's:
// text and its background always come as a pair, so that a dark theme never
// meets a colour chosen for a light one.

#include <wx/colour.h>

// The contrast ratio of two colours (1 for equal ones, 21 for black on
// white), from their relative luminance.
double ContrastRatio(const wxColour& first, const wxColour& second);

// The wanted colour where it reads on the background (a contrast of at
// least leastContrast); otherwise the theme's own text colour for that
// background.
inline constexpr double kLeastReadableContrast = 2.5;
// What body text asks for.
inline constexpr double kLeastTextContrast = 4.5;
wxColour ReadableOn(const wxColour& wanted, const wxColour& background, const wxColour& themeText,
                    double leastContrast = kLeastReadableContrast);

// A background closer to black than to white, as a dark theme's are.
bool IsDarkBackground(const wxColour& background);
