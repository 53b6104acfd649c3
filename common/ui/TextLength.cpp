/*
 * Caps the length of a text entry and handles pastes that would not fit. The control's own limit
 * stops typing, and a paste handler measures the clipboard text against the room left. When only
 * part of it fits, the handler writes that part and tells the user how much was left out.
 */
#include "common/ui/TextLength.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

#include "platform/MessageBox.h"

std::wstring FittingPaste(const std::wstring& pasted, size_t length, size_t selected, size_t maxLength) {
  // Example: length 10 with 3 selected and a limit of 12 keeps 7 and leaves room for 5, so 8
  // pasted characters become their first 5. Both subtractions stop at 0 instead of wrapping.
  const size_t kept = length > selected ? length - selected : 0;
  const size_t room = maxLength > kept ? maxLength - kept : 0;
  return pasted.substr(0, room);
}

std::wstring PasteCutMessage(size_t maxLength, size_t pasted, size_t leftOut) {
  return L"The pasted text is longer than this field takes (at most " + std::to_wstring(maxLength) +
         L" characters): its first " + std::to_wstring(pasted) + L" characters were pasted, the other " +
         std::to_wstring(leftOut) + L" were left out.";
}

namespace {

std::wstring ClipboardText() {
  wxTextDataObject data;
  // Empty when the clipboard cannot be opened or offers no Unicode text; the clipboard is closed
  // before the text is returned.
  if (!wxTheClipboard->Open()) return L"";
  const bool read = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  return read ? data.GetText().ToStdWstring() : L"";
}

}  // namespace

void LimitTextLength(wxWindow* control, wxTextEntry* text, size_t maxLength, const wchar_t* caption) {
  text->SetMaxLength(maxLength);
  control->Bind(wxEVT_TEXT_PASTE, [control, text, maxLength, caption](wxClipboardTextEvent& event) {
    const std::wstring pasted = ClipboardText();
    long from = 0, to = 0;
    text->GetSelection(&from, &to);
    const std::wstring fitting = FittingPaste(pasted, static_cast<size_t>(text->GetLastPosition()),
                                              static_cast<size_t>(to - from), maxLength);
    // An empty clipboard also counts as fitting and is left to the control.
    if (fitting.size() == pasted.size()) {
      event.Skip();  // the control pastes it itself
      return;
    }
    // The event is not skipped, so the control never pastes the whole text itself.
    text->WriteText(fitting);
    platform::ShowMessageBox(PasteCutMessage(maxLength, fitting.size(), pasted.size() - fitting.size()), caption,
                             platform::MB_ICONINFORMATION, wxGetTopLevelParent(control));
  });
}
