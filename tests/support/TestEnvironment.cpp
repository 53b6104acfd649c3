#include "TestEnvironment.h"

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace corvane::test {
namespace {

std::filesystem::path MakeProcessDir() {
  std::filesystem::path base;
  if (const char* root = std::getenv("CORVANE_TEST_TMP"); root && *root)
    base = root;
  else
    base = std::filesystem::temp_directory_path() / "corvane-tests";
  auto dir = base / ("p" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  return dir;
}

struct ProcessDir {
  std::filesystem::path path = MakeProcessDir();
  ~ProcessDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

ProcessDir& Dir() {
  static ProcessDir dir;
  return dir;
}

// Every test process runs in C.UTF-8, whatever locale the machine that runs
// the tests has: texts are UTF-8, and numbers, dates, collation and the
// system's messages are those of C. The environment says so too, for what
// reads it (the user's locale for display, the toolkit, the programs the
// tests start). A test that depends on another locale sets it (Locales.h).
void PinLocale() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY",
                               "LC_MESSAGES", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
                               "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANGUAGE"})
    ::unsetenv(variable);
  ::setenv("LANG", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "");
  // Numbers we store are always written in C.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace

const std::filesystem::path& ProcessTempDir() { return Dir().path; }

void PrepareProcessEnvironment() {
  const auto& dir = ProcessTempDir();
  for (const char* sub : {"config", "fblock", "fbtmp", "data"})
    std::filesystem::create_directories(dir / sub);
  ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
  ::setenv("FIREBIRD_LOCK", (dir / "fblock").c_str(), 1);
  ::setenv("FIREBIRD_TMP", (dir / "fbtmp").c_str(), 1);
  PinLocale();
}

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  m_path = ProcessTempDir() / ("t" + std::to_string(++counter));
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
  std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

}  // namespace corvane::test
