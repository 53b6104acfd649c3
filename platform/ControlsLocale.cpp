#include <clocale>

#include <wx/uilocale.h>

#include "platform/LocaleFormat.h"

namespace platform {

bool UseUserLocaleForControls() {
  const bool used = wxUILocale::UseDefault();
  // Numbers written to the database, templates and settings stay in C.
  std::setlocale(LC_NUMERIC, "C");
  return used;
}

}  // namespace platform
