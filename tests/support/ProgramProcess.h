#pragma once

// Running one of our programs as a process of its own on the test's display,
// and watching it from outside without sending it any input: its windows
// (asked of the X server), its open files and its threads (from /proc).
// Link corvane_test_programs to use it.

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

struct _XDisplay;  // Xlib's Display

namespace corvane::test {

// Polls every millisecond until the condition holds or the time is up.
inline bool PollUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline bool HasFileOpen(pid_t pid, const std::filesystem::path& file) {
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    std::error_code ignored;
    if (std::filesystem::read_symlink(entry.path(), ignored) == file) return true;
  }
  return false;
}

// The state letter of the process's main thread ('S': waiting for something).
inline char MainThreadState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const size_t name = line.rfind(')');
  return name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
}

// Whether the signal is set in the process's signal mask of that name
// ("SigCgt:", "SigIgn:") in /proc.
inline bool InSignalMask(pid_t pid, const std::string& mask, int signal) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(mask, 0) == 0) return (std::stoull(line.substr(mask.size()), nullptr, 16) >> (signal - 1)) & 1;
  return false;
}

// True when the process has installed a handler of its own for the signal.
inline bool CatchesSignal(pid_t pid, int signal) {
  return InSignalMask(pid, "SigCgt:", signal);
}

// True when the process ignores the signal.
inline bool IgnoresSignal(pid_t pid, int signal) {
  return InSignalMask(pid, "SigIgn:", signal);
}

// The UTF-8 titles of the viewable top-level windows of the process (asked
// of the X server on DISPLAY; no input is sent).
std::vector<std::string> WindowTitles(pid_t pid);

// The locale the process's viewable top-level window of that title was made
// under (its WM_LOCALE_NAME, which the toolkit sets from the C library's
// locale); empty when there is no such window.
std::string WindowLocale(pid_t pid, const std::string& title);

// Gives the keyboard focus to the process's viewable top-level window of that
// title and puts it on top, as a click on it would; false when there is none.
bool FocusWindow(pid_t pid, const std::string& title);

// One program started with the test's environment plus the given variables
// ("NAME=value") and without the removed ones ("NAME"); killed when the
// object goes, unless it has ended before.
class ProgramProcess {
public:
  ProgramProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& variables, const std::vector<std::string>& removed = {}) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
      bool replaced = false;
      for (const std::string& own : variables)
        replaced = replaced || std::strncmp(*variable, own.c_str(), own.find('=') + 1) == 0;
      for (const std::string& name : removed)
        replaced = replaced || std::strncmp(*variable, (name + "=").c_str(), name.size() + 1) == 0;
      if (!replaced) environment.push_back(*variable);
    }
    environment.insert(environment.end(), variables.begin(), variables.end());
    std::vector<std::string> args = {program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv, envp;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    if (::posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) m_pid = 0;
  }
  ~ProgramProcess() {
    if (m_pid > 0) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
  }
  ProgramProcess(const ProgramProcess&) = delete;
  ProgramProcess& operator=(const ProgramProcess&) = delete;

  pid_t Pid() const { return m_pid; }

  // The wait status once the program has ended by itself within the limit.
  std::optional<int> WaitForExit(std::chrono::seconds limit) {
    int status = 0;
    if (!PollUntil([&] { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, limit)) return std::nullopt;
    m_pid = 0;
    return status;
  }

private:
  pid_t m_pid = 0;
};

// A display of the test's own (Xvfb), with the openbox window manager on it
// where openbox is installed: for what only a window manager does (the
// stacking after a click), away from the windows of the tests that share
// the test run's display. Ended (both processes) when the object goes.
class PrivateDesktop {
public:
  PrivateDesktop();
  ~PrivateDesktop();
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;

  // The display's name (":N"), empty when Xvfb did not start.
  const std::string& Name() const { return m_name; }
  bool HasWindowManager() const { return m_windowManager != nullptr; }

  // The titles of the process's windows from the bottom of the stack up:
  // the window manager's stacking of its clients where one runs, else the
  // X server's order of the top-level windows.
  std::vector<std::string> Stacking(pid_t pid) const;
  // The place and size on screen of the process's window of that title.
  std::optional<std::array<int, 4>> WindowRect(pid_t pid, const std::string& title) const;
  // Presses and releases the first button at a point of the screen (XTest).
  // Where a window manager runs, returns once it has restacked its windows
  // after the press (false when it did not within the limit).
  bool ClickAt(int x, int y) const;
  // Gives the keyboard focus to the process's window of that title, as a
  // click on it would; false when there is none.
  bool Focus(pid_t pid, const std::string& title) const;
  // Presses and releases a key (an X keysym name: "Return", "h"), with Alt
  // held when asked (XTest).
  void PressKey(const std::string& keysym, bool alt = false) const;

private:
  // The process's windows with their titles, from the bottom of the stack
  // up (as Stacking).
  void ForEachClient(::_XDisplay* display, pid_t pid,
                     const std::function<void(unsigned long, const std::string&)>& found) const;

  std::string m_name;
  pid_t m_server = 0;
  std::unique_ptr<ProgramProcess> m_windowManager;
};

}  // namespace corvane::test
