#pragma once

// The one check of the dialogs whose names the database keeps once (phone
// codes by country and by code, a client's accounts and address captions):
// names compare as the database's unique keys compare them, and OK refuses a
// name the list already holds in the same words everywhere, before the
// database would refuse it. What the database still refuses is another
// user's name saved a moment earlier, said in the unique key's own words.

#include <functional>
#include <string>

#include <wx/window.h>

#include "data/DbException.h"
#include "forms/dialogs/DialogMessages.h"
#include "platform/MessageBox.h"

// A name as the database's unique keys compare it: exactly, but trailing
// blanks do not count.
inline std::wstring KeyName(std::wstring name) {
  name.erase(name.find_last_not_of(L' ') + 1);
  return name;
}

// "“Germany” is already in the list of phone codes." The name as the key
// compares it; `list` names the list ("phone codes", "the client's accounts").
inline std::wstring AlreadyInListText(const std::wstring& name, const std::wstring& list) {
  return L"\u201C" + KeyName(name) + L"\u201D is already in the list of " + list + L".";
}

// True when OK must stop: `isTaken` found the name held, and the message is
// shown over the dialog with the field's text selected for typing over; or
// the names could not be read, and the failure is shown. Field is a text
// control or a combo box.
template <class Field>
bool RefuseTakenName(wxWindow* dialog, Field* field, const std::function<bool()>& isTaken,
                     const std::wstring& message) {
  try {
    if (!isTaken()) return false;
    platform::ShowMessageBox(message, L"Corvane", platform::MB_ICONINFORMATION, dialog);
    field->SetFocus();
    field->SelectAll();
  } catch (const Invoice::DbException& error) {
    dialogs::ShowDbError(error, dialog);
  }
  return true;
}
