#pragma once

// The unique keys of the schema, each with the words a save is refused in
// when it would store a second row under it. The windows check a name
// before they record it, so what reaches a key is mostly another user who
// saved the same name a moment earlier: the words say what is taken, that
// another user may have just saved it, and what to do.

#include <string>
#include <vector>

// Another address of the client already has the caption.
inline constexpr wchar_t kAddressCaptionTakenText[] =
    L"Another address of the same client already has this caption (another user may have just saved it), so "
    L"nothing was saved. Give this address another caption (or take it off the client) and save again.";
// Another account of the client already has the name.
inline constexpr wchar_t kAccountNameTakenText[] =
    L"Another account of the same client already has this name (another user may have just saved it), so "
    L"nothing was saved. Give this account another name (or take it off the client) and save again.";
inline constexpr wchar_t kCountryNameTakenText[] =
    L"A country of this name is already stored (another user may have just saved it), so nothing was saved. "
    L"Choose the stored country from the list of countries and save again.";
// A city or state of the same name in the same country.
inline constexpr wchar_t kCityOrStateTakenText[] =
    L"The country already has a city or state of this name (another user may have just saved it), so nothing "
    L"was saved. Choose the stored one from the list and save again.";
inline constexpr wchar_t kPhoneCodeCountryTakenText[] =
    L"The phone codes already hold a code for this country (another user may have just saved it), so nothing "
    L"was saved. Change the stored code in the list of phone codes, or give another country.";
inline constexpr wchar_t kPhoneCodeTakenText[] =
    L"The phone codes already hold this code for another country (another user may have just saved it), so "
    L"nothing was saved. Change the stored code in the list of phone codes, or give another code.";

struct UniqueKey {
  const wchar_t* table;
  // The key's name in a file the program made; a file from before the key
  // was named carries a name the engine gave it.
  const wchar_t* constraint;
  // The key's first column: the engine names the key's columns in order.
  const wchar_t* firstColumn;
  const wchar_t* refusal;
};

// Every unique key of the current schema.
const std::vector<UniqueKey>& UniqueKeys();

// The key that the engine's text of a unique-key violation names, by the
// key's name or else by its table and first column; nullptr for another.
const UniqueKey* ViolatedUniqueKey(const std::string& engineText);
