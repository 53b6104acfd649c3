// Whole launches of the main program Corvane itself, as a user waits for
// them: from the start of its process until its window shows the filled list
// of unpaid invoices and the program is idle. Needs a display (xvfb-run);
// the program and its floor see the same display, cores and load.
//
// The database is the one of the data_access benchmark (100,000 invoices of
// 5 lines, ten years, 30,000 of them unpaid): data_access-100k.fdb beside
// this program, made by data_access. Corvane is the one built beside this
// folder (../shell/app/Corvane), registered to that file in a config folder
// of the benchmark's own (launch-work/config, by ../tools/corvane-newdb), so
// it keeps its window place and list layout from launch to launch as a
// user's does.
//
// A launch: the process started; as soon as its main window is on the
// screen, the pointer moved onto it and the Down key pressed, which chooses
// the "Invoices" node below the first one in the navigation tree (as a user
// would with the keys; a click would need the node's place, which depends
// on the fonts). The program is idle from the first moment after which its
// main thread runs less than 10 ms in the next second (its key lights are
// looked at twice a second, some 2 ms each); the launch's time ends there.
// Its peak resident size is read then, and the program is ended (not timed).
// A launch counts only when the main thread ran at least 50 ms after the key
// (the list's query and drawing); else the key did not reach the tree and
// the benchmark stops.
//
// The floor, in turns with the launches after one unmeasured turn: a bare wx
// window's process that shows, paints and ends (startup_window), then
// isql-fb printing the same rows with their clients' names, attach included.
//
// Beside it, launches to the main window alone (no key): the difference of
// the peak resident sizes is the memory of the list's rows.
//
//   launch_to_list [ROUNDS [DATABASE]]      (default 10 rounds)
//
// Environment: COLD=1 drops the database file from the page cache before
// each launch and each isql-fb run (as after a reboot); CORVANE names
// another build of the program to launch (an older one, say).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StartupQueries.h"

// Xlib's macros (Status, None, True...) after every other header.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace fs = std::filesystem;

extern "C" char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A child process with its output dropped, or -1.
pid_t Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

// Wall seconds of one child process from its start to its end, or -1 when it
// could not be run or failed (`mayFail`: its status is not looked at).
double ProcessSeconds(const std::vector<std::string>& args, bool mayFail = false) {
  const Clock::time_point start = Clock::now();
  const pid_t child = Spawn(args);
  if (child < 0) return -1.0;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1.0;
  const double seconds = Since(start);
  if (!mayFail && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) return -1.0;
  return seconds;
}

// A shown top-level window of that title (its own, below a window manager's
// frame where there is one).
std::optional<Window> FindShownWindow(Display* display, Window parent, const char* title, int depth) {
  Window root = 0, up = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(display, children[i], &name) && name) {
      const bool named = std::strcmp(name, title) == 0;
      XFree(name);
      if (named && XGetWindowAttributes(display, children[i], &attributes) &&
          attributes.map_state == IsViewable)
        found = children[i];
    }
    if (!found && depth > 0) found = FindShownWindow(display, children[i], title, depth - 1);
  }
  if (children) XFree(children);
  return found;
}

// The main thread's run time so far, in seconds (the kernel's schedstat).
double RunSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
  long long nanoseconds = -1;
  stat >> nanoseconds;
  return nanoseconds < 0 ? -1.0 : nanoseconds / 1e9;
}

// The peak resident size of the process so far, in kB.
double PeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6);
  return -1.0;
}

struct Launch {
  double toWindow = 0.0;  // seconds until the main window is on the screen
  double toIdle = 0.0;    // ... until the program is idle, the list shown where asked for
  double busyAfterKey = 0.0;  // the main thread's run time from the key to idle
  double peakKb = 0.0;
};

constexpr double kQuietSpan = 1.0;      // seconds
constexpr double kQuietRun = 0.010;     // seconds of run time in kQuietSpan
constexpr double kTimeout = 60.0;       // seconds for a launch

// One launch of the program; with `chooseList`, the Down key chooses the
// node below the first.
Launch LaunchProgram(Display* display, const std::string& program, bool chooseList) {
  Launch launch;
  const Clock::time_point start = Clock::now();
  const pid_t child = Spawn({program});
  if (child < 0) throw std::runtime_error("could not start " + program);
  std::optional<Window> window;
  while (!(window = FindShownWindow(display, DefaultRootWindow(display), "Corvane", 2))) {
    if (Since(start) > kTimeout || waitpid(child, nullptr, WNOHANG) == child)
      throw std::runtime_error("the program showed no main window");
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  launch.toWindow = Since(start);
  double keyAt = launch.toWindow;
  if (chooseList) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display, *window, &attributes);
    Window child_ = 0;
    int x = 0, y = 0;
    XTranslateCoordinates(display, *window, DefaultRootWindow(display), attributes.width / 2,
                          attributes.height / 2, &x, &y, &child_);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    const KeyCode down = XKeysymToKeycode(display, XK_Down);
    XTestFakeKeyEvent(display, down, True, CurrentTime);
    XTestFakeKeyEvent(display, down, False, CurrentTime);
    XFlush(display);
    keyAt = Since(start);
  }
  // Samples of the main thread's run time; idle from the first sample after
  // which it runs less than kQuietRun in kQuietSpan.
  std::vector<std::pair<double, double>> samples;  // seconds since start, run seconds
  size_t candidate = 0, ahead = 0;
  std::optional<size_t> idle;
  while (!idle) {
    if (Since(start) > kTimeout) throw std::runtime_error("the program did not go idle");
    samples.emplace_back(Since(start), RunSeconds(child));
    while (candidate < samples.size()) {
      if (samples[candidate].first < keyAt) {
        ++candidate;
        continue;
      }
      ahead = std::max(ahead, candidate);
      while (ahead + 1 < samples.size() && samples[ahead].first < samples[candidate].first + kQuietSpan) ++ahead;
      if (samples[ahead].first < samples[candidate].first + kQuietSpan) break;  // not far enough yet
      if (samples[ahead].second - samples[candidate].second < kQuietRun) {
        idle = candidate;
        break;
      }
      ++candidate;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  launch.toIdle = samples[*idle].first;
  const auto key = std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return s.first >= keyAt; });
  launch.busyAfterKey = samples[*idle].second - (key != samples.end() ? key->second : samples[*idle].second);
  launch.peakKb = PeakKb(child);
  // Ended as a terminate signal ends it (the window closed, settings kept);
  // the file is free again once the process is gone.
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  return launch;
}

double MinOf(const std::vector<double>& values) {
  return *std::min_element(values.begin(), values.end());
}

double MedianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// isql-fb as found on the PATH (posix_spawn takes a path).
std::string IsqlPath() {
  for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
    const fs::path path = fs::path(folder) / "isql-fb";
    if (fs::exists(path)) return path.string();
  }
  return "isql-fb";
}

// The file dropped from the page cache, as when it has not been read for a
// while; its pages are read from the disk again.
void DropFromCache(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY);
  if (fd < 0) return;
  posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  close(fd);
}

void PrintLoad(const char* when) {
  double load[3] = {};
  getloadavg(load, 3);
  std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path folder = fs::absolute(fs::path(argv[0])).parent_path();
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const fs::path database = argc > 2 ? fs::absolute(argv[2]) : folder / "data_access-100k.fdb";
  const fs::path program =
      std::getenv("CORVANE") ? fs::absolute(std::getenv("CORVANE")) : folder.parent_path() / "shell" / "app" / "Corvane";
  const bool cold = std::getenv("COLD") && std::string(std::getenv("COLD")) == "1";
  const fs::path newdb = folder.parent_path() / "tools" / "corvane-newdb";
  const fs::path window = folder / "startup_window";
  for (const fs::path& needed : {database, program, newdb, window})
    if (!fs::exists(needed)) {
      std::cerr << "no " << needed << " (build Corvane, corvane-newdb, startup_window; run data_access)\n";
      return 1;
    }
  const fs::path work = folder / "launch-work";
  startup_bench::UseWorkFolder(work);
  if (ProcessSeconds({newdb.string(), "--register-existing", database.string()}) < 0) {
    std::cerr << "could not register " << database << "\n";
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "no display (run under xvfb-run)\n";
    return 1;
  }
  const fs::path script = work / "rows-unpaid.sql";
  std::ofstream(script) << startup_bench::IsqlListQuery(-1.0, -1.0, false, true);
  const std::vector<std::string> isql = {IsqlPath(), "-q", "-user", "SYSDBA", "-i", script.string(),
                                         database.string()};

  int status = 0;
  try {
    std::printf("%s, database file %s\n", program.c_str(), cold ? "dropped from the page cache before each run"
                                                                  : "in the page cache");
    PrintLoad("at the start");
    std::vector<double> toWindow, launches, windows, isqlRuns, floors, peaks, peaksWithout, busy;
    for (int round = 0; round <= rounds; ++round) {
      if (cold) DropFromCache(database);
      const Launch launch = LaunchProgram(display, program.string(), true);
      if (launch.busyAfterKey < 0.050)
        throw std::runtime_error("the key chose no list (the main thread ran " +
                                 std::to_string(launch.busyAfterKey * 1000) + " ms after it)");
      const double bare = ProcessSeconds({window.string()}, true);
      if (cold) DropFromCache(database);
      const double printed = ProcessSeconds(isql);
      if (bare < 0 || printed < 0) throw std::runtime_error("a floor's process failed");
      if (round == 0) continue;
      toWindow.push_back(launch.toWindow);
      launches.push_back(launch.toIdle);
      busy.push_back(launch.busyAfterKey);
      peaks.push_back(launch.peakKb);
      windows.push_back(bare);
      isqlRuns.push_back(printed);
      floors.push_back(bare + printed);
    }
    for (int run = 0; run < 3; ++run) peaksWithout.push_back(LaunchProgram(display, program.string(), false).peakKb);
    PrintLoad("at the end");

    std::printf("\n%d rounds in turns after one unmeasured round; min / median\n", rounds);
    const auto row = [](const char* name, const std::vector<double>& values) {
      std::printf("%-46s %7.3fs %7.3fs\n", name, MinOf(values), MedianOf(values));
    };
    row("Corvane: launch to main window shown", toWindow);
    row("Corvane: launch to unpaid list shown, idle", launches);
    row("  main thread's run time after the key", busy);
    row("floor: bare wx window", windows);
    row("floor: isql-fb printing the 30,000 rows", isqlRuns);
    row("floor: both", floors);
    std::printf("%-46s %7.2fx %7.2fx\n", "ratio", MinOf(launches) / MinOf(floors),
                MedianOf(launches) / MedianOf(floors));
    const double with = MedianOf(peaks), without = MedianOf(peaksWithout);
    std::printf("\npeak resident size (median): %.1f MB with the list, %.1f MB without (3 launches), "
                "%.2f KB a row\n",
                with / 1024.0, without / 1024.0, (with - without) / 30000.0);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    status = 1;
  }
  XCloseDisplay(display);
  return status;
}
