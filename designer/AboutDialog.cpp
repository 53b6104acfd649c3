/*
 * Builds the designer's About box: the icon sits left of two text lines, with OK right-aligned
 * below. The dialog is sized to fit its content and centred over its parent.
 */
#include "designer/AboutDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "common/ui/ProgramIcons.h"

namespace designer {

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, kDialogId, "About Corvan Designer") {
  auto* icon = new wxStaticBitmap(this, wxID_ANY, ProgramIconBitmap(ProgramIcon::Designer, 32));
  auto* texts = new wxBoxSizer(wxVERTICAL);
  texts->Add(new wxStaticText(this, wxID_ANY, "Corvan Designer Version 1.0"), 0, wxBOTTOM, FromDIP(6));
  texts->Add(new wxStaticText(this, wxID_ANY, "Invoice template designer of Corvane."));
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(icon, 0, wxRIGHT, FromDIP(12));
  top->Add(texts, 1);
  auto* ok = new wxButton(this, wxID_OK, "OK");
  // As the default button, OK answers Enter.
  ok->SetDefault();
  auto* all = new wxBoxSizer(wxVERTICAL);
  // The icon-and-text row takes any extra height, and OK keeps its own size at the right.
  all->Add(top, 1, wxALL | wxEXPAND, FromDIP(12));
  all->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
  // Sizes the dialog to what the sizers need, so the fixed texts are not cut.
  SetSizerAndFit(all);
  SetIcons(ProgramIconBundle(ProgramIcon::Designer));
  CentreOnParent();
}

}  // namespace designer
