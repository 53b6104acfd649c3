#pragma once

// The icons of the main program and of the designer, drawn from the same
// scalable pictures that an install puts in the desktop's icon theme (the
// names below): the windows, the About boxes and the menu entries show one
// picture.

#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>

#include <string>
#include <vector>

enum class ProgramIcon { Corvane, Designer };

namespace program_icons {
extern const char* const kCorvaneSvg;
extern const char* const kDesignerSvg;
}  // namespace program_icons

// The icon's name in the icon theme ("corvane", "corvane-designer").
std::string ProgramIconName(ProgramIcon icon);
// The scalable picture (SVG text).
const char* ProgramIconSvg(ProgramIcon icon);
// The picture, size x size pixels unless another size is asked of it (a
// window on a screen of twice the density asks for twice the size).
wxBitmapBundle ProgramIconBitmap(ProgramIcon icon, int size);
// The picture at the sizes a window manager and a task bar ask for.
wxIconBundle ProgramIconBundle(ProgramIcon icon);
// The square sizes (in pixels) of the pictures the icon theme gets.
const std::vector<int>& ProgramIconSizes();
