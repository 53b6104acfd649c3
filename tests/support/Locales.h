#pragma once

// Runs a test body under each locale a program may be started with: the
// plain C locale and C.UTF-8, both for the C library and as the C++ global
// locale. The locale the test had is restored afterwards.

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <optional>
#include <string>

#include "platform/LocaleFormat.h"

namespace corvane::test {

// Locale settings with the given separators and the rest as in C.
inline platform::LocaleInfo LocaleWith(const wchar_t* decimal, const wchar_t* thousands) {
  platform::LocaleInfo locale;
  locale.decimalSeparator = decimal;
  locale.thousandsSeparator = thousands;
  return locale;
}

// The settings of an installed locale ("de_DE.UTF-8"); a failure of the
// test when the machine lacks it.
inline std::optional<platform::LocaleInfo> InstalledLocale(const std::string& name) {
  std::optional<platform::LocaleInfo> locale = platform::NamedLocale(name);
  if (!locale) ADD_FAILURE() << name << " is not installed (tools/install-deps generates it)";
  return locale;
}

inline void UnderEachLocale(const std::function<void()>& body) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const std::locale global;
  for (const char* name : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(std::string("locale ") + name);
    ASSERT_NE(std::setlocale(LC_ALL, name), nullptr) << name;
    std::locale::global(std::locale(name));
    body();
  }
  std::locale::global(global);
  std::setlocale(LC_ALL, before.c_str());
}

}  // namespace corvane::test
