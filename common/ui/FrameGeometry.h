#pragma once

// Where a frame goes on the screen's work area, worked out from sizes and
// rectangles alone (no window), so that tests reach it without a display.

#include <optional>

#include <wx/gdicmn.h>

// The frame's rectangle once its inside holds `needed`: the frame grows by
// what its inside (`client`) lacks, no larger than the work area, and what
// grows past the area's right or bottom edge moves back onto it. nullopt
// when the inside holds `needed` already or there is no area.
std::optional<wxRect> FrameRectToHold(const wxRect& frame, const wxSize& client, const wxSize& needed,
                                      const wxRect& area);

// A frame of that size in the middle of the work area, made no larger than
// the area.
wxRect CentredOnArea(const wxSize& size, const wxRect& area);
