/*
 * Builds the About box's controls in dialog units in the constructor, then fills them when the
 * init-dialog event arrives. That event reads the program and database version texts into the two
 * string members, pushes them into the read-only fields and sets the bold title font on the
 * product name. The Close button ends a modal run with its own id and hides a modeless one, and
 * Escape and the affirmative id both point to it.
 */
#include "forms/dialogs/CVersionDlg.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "common/ui/DialogUnits.h"
#include "common/ui/ProgramIcons.h"
#include "forms/dialogs/VersionInfo.h"

CVersionDlg::CVersionDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, L"About Corvane"),
      // Height 24 in pixels, bold.
      m_titleFont(wxFontInfo(wxSize(0, 24)).FaceName(L"Tahoma").Bold()) {
  DialogUnits du(this);
  SetClientSize(du.Size(200, 100));
  new wxStaticText(this, kProductName, L"Corvane", du.Point(7, 7), du.Size(160, 20));
  // The program's icon beside the name, and on the box's own title bar.
  const wxBitmapBundle icon = ProgramIconBitmap(ProgramIcon::Corvane, 32);
  // The icon ends where the version fields end: 80 + 113 = 193 dialog units, turned into pixels,
  // less the icon's preferred width at this window's scale.
  const int iconLeft = du.Size(193, 0).GetWidth() - icon.GetPreferredBitmapSizeFor(this).GetWidth();
  new wxStaticBitmap(this, wxID_ANY, icon, wxPoint(iconLeft, du.Point(0, 5).y));
  SetIcons(ProgramIconBundle(ProgramIcon::Corvane));
  new wxStaticText(this, wxID_ANY, L"Program Version:", du.Point(7, 37), du.Size(70, 8));
  new wxTextCtrl(this, kProgramVersion, wxEmptyString, du.Point(80, 35), du.Size(113, 12), wxTE_READONLY);
  new wxStaticText(this, wxID_ANY, L"Database Version:", du.Point(7, 55), du.Size(70, 8));
  new wxTextCtrl(this, kDatabaseVersion, wxEmptyString, du.Point(80, 53), du.Size(113, 12), wxTE_READONLY);
  new wxButton(this, kCloseButton, L"Close", du.Point(143, 79), du.Size(50, 14));
  // With the escape id set to Close, Escape is handled as a click on Close and runs the handler
  // bound below.
  SetEscapeId(kCloseButton);
  SetAffirmativeId(kCloseButton);
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // EndModal is only valid during ShowModal; a modeless show is just hidden, and the dialog
        // stays alive.
        if (IsModal())
          EndModal(kCloseButton);
        else
          Hide();
      },
      kCloseButton);
  // OnInitDialog is not a wx override, so it runs only through this binding to the init-dialog
  // event of a show.
  Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
}

bool CVersionDlg::OnInitDialog() {
  m_databaseVersion = VersionInfo::DatabaseVersionText();
  m_programVersion = VersionInfo::FormatFileVersion(VersionInfo::ProgramFileVersion());
  // The members must be set before this call, which copies them into the fields by id.
  TransferDataToWindow();
  // No pointer to the name label is kept, so it is found by its id; when it is not found, the font
  // stays unchanged.
  if (wxWindow* title = FindWindow(kProductName)) title->SetFont(m_titleFont);
  return true;
}

bool CVersionDlg::TransferDataToWindow() {
  static_cast<wxTextCtrl*>(FindWindow(kProgramVersion))->ChangeValue(m_programVersion);
  static_cast<wxTextCtrl*>(FindWindow(kDatabaseVersion))->ChangeValue(m_databaseVersion);
  return true;
}
