#pragma once

// A frame in the theme's selection colour around a control while it holds
// the keyboard focus. GTK shows the focus of a small button by a faint
// dotted line inside it, and that of a multi-line text box only by its
// caret (none at all while the box is read-only): a user moving with Tab
// could not see where the keys went. The frame is drawn by the control's
// parent in the gap around the control, so the control itself works as
// before (mouse, keys, context menu, read-only state).
//
//   m_chooseClient = new wxButton(this, kChooseClient, L"...", ...);
//   ShowFocusFrame(m_chooseClient);

#include <wx/colour.h>

class wxWindow;

// The frame around the control is drawn whenever the control holds the
// focus, from now on. The parent must leave at least kFocusFrameWidth
// pixels around the control unpainted by its own paint handler.
void ShowFocusFrame(wxWindow* control);

// How many pixels the frame takes outside the control.
inline constexpr int kFocusFrameWidth = 2;

// The colour of the frame on that background: the theme's selection
// colour, or its text colour where the selection colour would not stand out.
wxColour FocusFrameColour(const wxColour& background);
