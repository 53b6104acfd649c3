#pragma once

// The designer's About box: the program's icon, its name and version, one
// line about it, and OK.

#include <wx/dialog.h>

namespace designer {

class CAboutDlg : public wxDialog {
public:
  static constexpr int kDialogId = 100;

  explicit CAboutDlg(wxWindow* parent);
};

}  // namespace designer
