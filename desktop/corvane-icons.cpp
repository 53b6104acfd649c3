// corvane-icons FOLDER: writes the program icons for the hicolor icon theme
// into FOLDER/hicolor/<size>x<size>/apps/<name>.png, one PNG a size, drawn
// from the same scalable pictures the programs show in their windows.
#include <wx/image.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "common/ui/ProgramIcons.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: corvane-icons FOLDER\n";
    return 2;
  }
  wxInitAllImageHandlers();
  const std::filesystem::path folder = argv[1];
  for (const ProgramIcon icon : {ProgramIcon::Corvane, ProgramIcon::Designer}) {
    const wxBitmapBundle picture = ProgramIconBitmap(icon, ProgramIconSizes().back());
    for (const int size : ProgramIconSizes()) {
      const std::string square = std::to_string(size) + "x" + std::to_string(size);
      const std::filesystem::path apps = folder / "hicolor" / square / "apps";
      std::error_code error;
      std::filesystem::create_directories(apps, error);
      const std::filesystem::path file = apps / (ProgramIconName(icon) + ".png");
      const wxImage image = picture.GetBitmap(wxSize(size, size)).ConvertToImage();
      if (error || !image.IsOk() || !image.SaveFile(file.string(), wxBITMAP_TYPE_PNG)) {
        std::cerr << "corvane-icons: could not write " << file.string() << "\n";
        return 1;
      }
    }
  }
  return 0;
}
