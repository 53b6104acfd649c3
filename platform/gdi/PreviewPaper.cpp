/*
 * Gives a print preview's paper an id in wx's paper database for any size. A listed paper within
 * half a millimetre, upright or turned, is chosen by its id; otherwise a new portrait paper of
 * that size is added under an id past every listed one.
 */
#include "platform/gdi/PreviewPaper.h"

#include <cmath>
#include <cstdlib>

#include <wx/cmndata.h>
#include <wx/paper.h>

namespace platform::gdi {
namespace {

// Past every id wx gives a paper of its own.
constexpr int kFirstOwnPaperId = 10000;

}  // namespace

void SetPreviewPaper(wxPrintData& data, double widthInches, double heightInches) {
  constexpr double kTenthsMmPerInch = 254.0;
  // Sizes are in tenths of a millimetre, as the database keeps them: 8.5 inches gives
  // lround(2159.0) = 2159.
  const int width = static_cast<int>(std::lround(widthInches * kTenthsMmPerInch));
  const int height = static_cast<int>(std::lround(heightInches * kTenthsMmPerInch));
  const auto near = [](int a, int b) { return std::abs(a - b) <= 5; };
  int ownId = kFirstOwnPaperId;
  for (size_t index = 0; index < wxThePrintPaperDatabase->GetCount(); ++index) {
    const wxPrintPaperType* paper = wxThePrintPaperDatabase->Item(index);
    const wxSize size = paper->GetSize();  // tenths of a millimetre, portrait
    const bool upright = near(width, size.x) && near(height, size.y);
    if (upright || (near(width, size.y) && near(height, size.x))) {
      data.SetPaperId(paper->GetId());
      data.SetOrientation(upright ? wxPORTRAIT : wxLANDSCAPE);
      return;
    }
    // Ends one past the largest id at or above 10000, so an added paper never takes an id already
    // listed.
    if (paper->GetId() >= ownId) ownId = paper->GetId() + 1;
  }
  const auto id = static_cast<wxPaperSize>(ownId);
  // A later call for the same size finds this paper in the loop above, so each size is added once.
  wxThePrintPaperDatabase->AddPaperType(id, wxString::Format("Corvane %d x %d", width, height), width,
                                        height);
  data.SetPaperId(id);
  data.SetOrientation(wxPORTRAIT);
}

}  // namespace platform::gdi
