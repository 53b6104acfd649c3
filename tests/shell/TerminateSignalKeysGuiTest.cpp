// SIGTERM from another process over each kind of modal window that a user
// opens with the real keyboard: the open windows end first, as Cancel, and
// the program ends as File > Exit does. The program runs on a desktop of the
// test's own, so that the keys reach it whichever window of the tests that
// share the test run's display has the focus there.
#include <algorithm>
#include <thread>

#include "tests/shell/TerminateSignalFixture.h"

namespace corvane::test {
namespace {

using std::chrono::seconds;

// A modal window opened with the keyboard, and the windows the program then
// shows.
struct ModalCase {
  const char* name;
  std::vector<std::string> keys;  // X key names, after the menu bar is opened (F10); "alt+n" holds Alt
  std::vector<std::string> titles;
};

void PrintTo(const ModalCase& c, std::ostream* out) {
  *out << c.name;
}

class TerminateSignalOverModalGuiTest : public TerminateSignalGuiTest,
                                        public ::testing::WithParamInterface<ModalCase> {
protected:
  bool HasWindows(pid_t pid, const std::vector<std::string>& titles) {
    std::vector<std::string> shown = m_desktop.Stacking(pid);
    for (const std::string& title : titles) {
      const auto found = std::find(shown.begin(), shown.end(), title);
      if (found == shown.end()) return false;
      shown.erase(found);
    }
    return true;
  }

  void Press(const std::string& key) {
    if (key.rfind("alt+", 0) == 0)
      m_desktop.PressKey(key.substr(4), true);
    else
      m_desktop.PressKey(key);
  }

  // Focuses the main window and types the keys; tries again from the start
  // (Escape closes what a lost key left open) while the windows do not show.
  bool OpenWithKeys(pid_t pid, const ModalCase& c) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      if (!m_desktop.Focus(pid, "Corvane")) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      Press("F10");
      for (const std::string& key : c.keys) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Press(key);
      }
      if (PollUntil([&] { return HasWindows(pid, c.titles); }, seconds(10))) return true;
      for (int i = 0; i < 4; ++i) {
        Press("Escape");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
      }
    }
    return false;
  }

  PrivateDesktop m_desktop;
};

TEST_P(TerminateSignalOverModalGuiTest, TheOpenWindowsEndAndTheProgramEndsAsExitDoes) {
  ASSERT_FALSE(m_desktop.Name().empty()) << "Xvfb did not start";
  const pid_t pid = Launch({"DISPLAY=" + m_desktop.Name()});
  ASSERT_GT(pid, 0);
  ASSERT_TRUE(PollUntil([&] { return HasWindows(pid, {"Corvane"}); }, seconds(60)));
  ASSERT_TRUE(OpenWithKeys(pid, GetParam())) << "shown: " << ::testing::PrintToString(m_desktop.Stacking(pid));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ExpectEndedAsExitDoes();
}

// Tools is the third menu, Help the last; Referential Data > Taxes is the
// second entry of the first submenu, Options the entry after the separator.
INSTANTIATE_TEST_SUITE_P(
    EachKind, TerminateSignalOverModalGuiTest,
    ::testing::Values(
        ModalCase{"Options", {"Right", "Right", "Down", "Down", "Return"}, {"Corvane", "Settings"}},
        ModalCase{"Taxes", {"Right", "Right", "Down", "Right", "Down", "Return"}, {"Corvane", "Taxes"}},
        ModalCase{"TaxesNew",
                  {"Right", "Right", "Down", "Right", "Down", "Return", "alt+n"},
                  {"Corvane", "Taxes", "New Tax"}},
        // Saving a new tax without its shortcut is refused in a message box.
        ModalCase{"MessageBox",
                  {"Right", "Right", "Down", "Right", "Down", "Return", "alt+n", "Return"},
                  {"Corvane", "Taxes", "New Tax", "Corvane"}},
        ModalCase{"About", {"Left", "Down", "Return"}, {"Corvane", "About Corvane"}}),
    [](const ::testing::TestParamInfo<ModalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::test
