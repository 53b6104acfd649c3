#pragma once

// The paper of a print preview. wx's preview on GTK takes the paper's size
// from wx's paper database by the paper's id alone: a paper of a size of its
// own (wxPAPER_NONE) is shown as A4. A paper of any size gets an id here.

class wxPrintData;

namespace platform::gdi {

// Sets the settings' paper to one of that size (portrait, in inches): a
// standard paper by its id where one lies within half a millimetre, turned
// where it lies so turned; otherwise a paper of that size added to wx's
// paper database (once for each size).
void SetPreviewPaper(wxPrintData& data, double widthInches, double heightInches);

}  // namespace platform::gdi
