/*
 * Lists every phone code, sorted in the user's locale by its country rather than by GetName.
 */
#include "data/objects/PhoneCode.h"

#include "data/objects/ObjectLists.h"

namespace Invoice {

void GetAllPhoneCodes(std::vector<PhoneCode>& phoneCodes) {
  lists::AppendAllByIdByName(&DataAccess::LoadPhoneCodeIds, phoneCodes,
                             [](const PhoneCode& code) { return code.GetCountry(); });
}

}  // namespace Invoice
