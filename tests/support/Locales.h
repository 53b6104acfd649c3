#pragma once

// Locales for tests. The test mains start every test process in C.UTF-8,
// whatever the machine's locale (TestEnvironment.cpp); a test that depends on
// a locale sets the one it means with the guards below, which put back what
// was there when the test ends, also when an assertion ends it early.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <locale>
#include <optional>
#include <stdexcept>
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

// Sets a locale of the C library for a scope: every category (and then the
// C++ global locale too) or one category alone. IsSet() is false, and
// nothing changed, when the machine lacks the locale.
class ScopedLocale {
public:
  explicit ScopedLocale(const std::string& name, int category = LC_ALL)
      : m_before(std::setlocale(LC_ALL, nullptr)) {
    if (category == LC_ALL) {
      try {
        std::locale::global(std::locale(name));
      } catch (const std::runtime_error&) {
        return;
      }
    }
    m_set = std::setlocale(category, name.c_str()) != nullptr;
  }
  ~ScopedLocale() {
    // The global C++ locale first: setting a named one sets the C library's too.
    std::locale::global(m_global);
    std::setlocale(LC_ALL, m_before.c_str());
  }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

  bool IsSet() const { return m_set; }

private:
  const std::string m_before;  // every category, as setlocale names them together
  const std::locale m_global;
  bool m_set = false;
};

// The user's locale that display formatting follows, for a scope.
class ScopedUserLocale {
public:
  explicit ScopedUserLocale(platform::LocaleInfo locale) : m_before(platform::UserLocaleOverride()) {
    platform::SetUserLocaleOverride(std::move(locale));
  }
  ~ScopedUserLocale() { platform::SetUserLocaleOverride(m_before); }
  ScopedUserLocale(const ScopedUserLocale&) = delete;
  ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

private:
  const std::optional<platform::LocaleInfo> m_before;
};

// The locale the environment names (LC_ALL), for a scope: for what reads the
// user's locale from the environment itself (a library loaded with its own
// copy of the platform layer, a program a test starts).
class ScopedLocaleEnvironment {
public:
  explicit ScopedLocaleEnvironment(const std::string& name) {
    if (const char* before = std::getenv("LC_ALL")) m_before = before;
    ::setenv("LC_ALL", name.c_str(), 1);
  }
  ~ScopedLocaleEnvironment() {
    if (m_before) ::setenv("LC_ALL", m_before->c_str(), 1);
    else ::unsetenv("LC_ALL");
  }
  ScopedLocaleEnvironment(const ScopedLocaleEnvironment&) = delete;
  ScopedLocaleEnvironment& operator=(const ScopedLocaleEnvironment&) = delete;

private:
  std::optional<std::string> m_before;
};

// Runs a test body under each locale a program may be started with: the
// plain C locale and C.UTF-8, both for the C library and as the C++ global
// locale.
inline void UnderEachLocale(const std::function<void()>& body) {
  for (const char* name : {"C", "C.UTF-8"}) {
    SCOPED_TRACE(std::string("locale ") + name);
    const ScopedLocale locale(name);
    ASSERT_TRUE(locale.IsSet()) << name;
    body();
  }
}

}  // namespace corvane::test
