/*
 * Maps each program to its theme icon name and its built-in SVG text, and renders that SVG as
 * bitmap bundles and icon bundles.
 */
#include "common/ui/ProgramIcons.h"

#include <wx/icon.h>

std::string ProgramIconName(ProgramIcon icon) {
  return icon == ProgramIcon::Corvane ? "corvane" : "corvane-designer";
}

const char* ProgramIconSvg(ProgramIcon icon) {
  return icon == ProgramIcon::Corvane ? program_icons::kCorvaneSvg : program_icons::kDesignerSvg;
}

wxBitmapBundle ProgramIconBitmap(ProgramIcon icon, int size) {
  return wxBitmapBundle::FromSVG(ProgramIconSvg(icon), wxSize(size, size));
}

wxIconBundle ProgramIconBundle(ProgramIcon icon) {
  // The bundle is made for the largest listed size, 256, and each listed size is asked of it; a
  // size whose icon conversion fails is left out.
  const wxBitmapBundle picture = ProgramIconBitmap(icon, ProgramIconSizes().back());
  wxIconBundle icons;
  for (const int size : ProgramIconSizes()) {
    wxIcon sized;
    sized.CopyFromBitmap(picture.GetBitmap(wxSize(size, size)));
    if (sized.IsOk()) icons.AddIcon(sized);
  }
  return icons;
}

const std::vector<int>& ProgramIconSizes() {
  static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
  return sizes;
}
