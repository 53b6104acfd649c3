#pragma once

// Single-line text fields that take a limited number of characters. Typing
// stops at the length; a paste of more than fits inserts what fits in place
// of the selection and says that the rest was left out. (The control's own
// limit would insert nothing after the selection was already taken away,
// so the field's old text would be gone without a word.)

#include <cstddef>
#include <string>

#include <wx/combobox.h>
#include <wx/textctrl.h>

// The length, and the handling of pastes, for the field: a text control or
// the edit of a combo box. The note on a cut paste is captioned with the
// program's name.
void LimitTextLength(wxWindow* control, wxTextEntry* entry, size_t maxLength, const wchar_t* caption = L"Corvane");
inline void LimitTextLength(wxTextCtrl* text, size_t maxLength, const wchar_t* caption = L"Corvane") {
  LimitTextLength(text, text, maxLength, caption);
}
inline void LimitTextLength(wxComboBox* combo, size_t maxLength) {
  LimitTextLength(combo, combo, maxLength);
}

// What of a pasted text goes into a field of `length` characters of which
// `selected` are selected (and replaced), holding at most maxLength.
std::wstring FittingPaste(const std::wstring& pasted, size_t length, size_t selected, size_t maxLength);

// The note after a paste that was cut: the field's length, the characters
// pasted and the characters left out.
std::wstring PasteCutMessage(size_t maxLength, size_t pasted, size_t leftOut);
