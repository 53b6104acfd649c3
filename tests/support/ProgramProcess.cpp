/*
 * Runs a private X display (Xvfb, with openbox when it is installed) and lets tests inspect and
 * drive the windows of a given process through Xlib and XTest. A window belongs to a process when
 * its _NET_WM_PID matches. Each query opens its own Connection and closes it on return, so no Xlib
 * state outlives a call. PrivateDesktop targets its own display by name. When a window manager
 * runs there, it walks the manager's stacking list; otherwise it walks the whole window tree. The
 * free functions at the end use the display that DISPLAY names.
 */
#include "ProgramProcess.h"

#include <fcntl.h>

#include <cstdlib>

// Xlib's macros (None, Status, True...) stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace corvane::test {

namespace {

// The bytes of a window's property (32-bit items as longs, as Xlib gives
// them).
std::string Property(Display* display, Window window, Atom name, Atom type, long length) {
  Atom actual;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  std::string bytes;
  if (name != None &&
      XGetWindowProperty(display, window, name, 0, length, False, type, &actual, &format, &count, &after,
                         &data) == Success &&
      data)
    bytes.assign(reinterpret_cast<char*>(data), format == 32 ? count * sizeof(long) : count * (format / 8));
  if (data) XFree(data);
  return bytes;
}

bool IsOfProcess(Display* display, Window window, pid_t pid) {
  const std::string owner =
      Property(display, window, XInternAtom(display, "_NET_WM_PID", True), XA_CARDINAL, 1);
  // Exactly one item must have come back before it is read as a pid.
  return owner.size() == sizeof(long) &&
         static_cast<pid_t>(*reinterpret_cast<const long*>(owner.data())) == pid;
}

std::string Title(Display* display, Window window) {
  return Property(display, window, XInternAtom(display, "_NET_WM_NAME", True),
                  XInternAtom(display, "UTF8_STRING", True), 1024);
}

// Calls `found` with each viewable window of the process and its title.
void VisitWindows(Display* display, pid_t pid, const std::function<void(Window, const std::string&)>& found) {
  // A depth-first walk from the root, parents before their children, so `found` sees windows in
  // that order.
  std::function<void(Window)> visit = [&](Window window) {
    if (IsOfProcess(display, window, pid)) {
      XWindowAttributes attributes;
      // A window that is unmapped, or that has an unmapped ancestor, is not IsViewable and is
      // skipped.
      if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
        found(window, Title(display, window));
    }
    Window root, parent, *children = nullptr;
    unsigned int childCount = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &childCount))
      for (unsigned int i = 0; i < childCount; ++i) visit(children[i]);
    if (children) XFree(children);
  };
  visit(DefaultRootWindow(display));
}

// The process's first viewable window of that title; None when there is none.
Window FindWindow(Display* display, pid_t pid, const std::string& title) {
  Window target = None;
  VisitWindows(display, pid, [&](Window window, const std::string& name) {
    // The check on None keeps the first match in visiting order.
    if (name == title && target == None) target = window;
  });
  return target;
}

// Raises the window and gives it the focus; false when there is none.
bool RaiseAndFocus(Display* display, Window window) {
  if (window == None) return false;
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  // Sync, so the raise and the focus reach the server before the connection closes.
  XSync(display, False);
  return true;
}

// A connection to a display, closed when it goes.
struct Connection {
  explicit Connection(const std::string& name)
      : display(XOpenDisplay(name.empty() ? nullptr : name.c_str())) {}
  ~Connection() {
    if (display) XCloseDisplay(display);
  }
  Display* display;
};

// The program's path on PATH; empty when there is none.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "/usr/bin:/bin";
  // Going up to size() covers the last folder. The test end > start skips empty entries: "/a::/b"
  // tries only "/a" and "/b".
  for (size_t start = 0; start <= folders.size();) {
    const size_t end = std::min(folders.find(':', start), folders.size());
    const std::string candidate = folders.substr(start, end - start) + "/" + name;
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return {};
}

void EndProcess(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  // SIGTERM, up to 5 s for the process to exit, then SIGKILL and a blocking wait. The zero then
  // makes a second call do nothing.
  if (!PollUntil([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, std::chrono::seconds(5))) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  pid = 0;
}

}  // namespace

PrivateDesktop::PrivateDesktop() {
  const std::string server = FindProgram("Xvfb");
  int ready[2];
  // On any failure m_name stays empty, and every query below checks for that.
  if (server.empty() || ::pipe(ready) != 0) return;
  // Xvfb writes the number of the display it took to the descriptor, once
  // it accepts connections.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  // In the child, descriptor 3 is the pipe's writing end, which -displayfd 3 names; standard error
  // goes to /dev/null.
  posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {server, "-displayfd",   "3",         "-screen",
                                   "0",    "1280x1024x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  if (::posix_spawn(&m_server, server.c_str(), &actions, nullptr, argv.data(), environ) != 0) m_server = 0;
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  std::string number;
  char c;
  while (m_server > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(ready[0]);
  if (number.empty()) {
    EndProcess(m_server);
    return;
  }
  m_name = ":" + number;
  const std::string manager = FindProgram("openbox");
  if (manager.empty()) return;
  m_windowManager = std::make_unique<ProgramProcess>(manager, std::vector<std::string>{},
                                                     std::vector<std::string>{"DISPLAY=" + m_name});
  // Running once it names itself on the root window.
  Connection x(m_name);
  // False creates the atom, so the check has an atom to poll even before the manager sets it.
  const Atom check = x.display ? XInternAtom(x.display, "_NET_SUPPORTING_WM_CHECK", False) : None;
  // The manager counts as running once the root window names its check window; after 30 s without
  // that, m_windowManager is reset.
  if (m_windowManager->Pid() <= 0 || !x.display ||
      !PollUntil(
          [&] { return !Property(x.display, DefaultRootWindow(x.display), check, XA_WINDOW, 1).empty(); },
          std::chrono::seconds(30)))
    m_windowManager.reset();
}

PrivateDesktop::~PrivateDesktop() {
  m_windowManager.reset();
  EndProcess(m_server);
}

void PrivateDesktop::ForEachClient(Display* display, pid_t pid,
                                   const std::function<void(Window, const std::string&)>& found) const {
  if (!HasWindowManager()) {
    VisitWindows(display, pid, found);
    return;
  }
  // Only the manager's top-level clients, bottom to top by the desktop convention, without the
  // viewability filter of the tree walk.
  const std::string list =
      Property(display, DefaultRootWindow(display), XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False),
               XA_WINDOW, 1024);
  // Entries are sizeof(long) bytes apiece; a partial entry at the end is ignored.
  for (size_t at = 0; at + sizeof(long) <= list.size(); at += sizeof(long)) {
    const auto window = static_cast<Window>(*reinterpret_cast<const long*>(list.data() + at));
    if (IsOfProcess(display, window, pid)) found(window, Title(display, window));
  }
}

std::vector<std::string> PrivateDesktop::Stacking(pid_t pid) const {
  std::vector<std::string> titles;
  Connection x(m_name);
  if (!x.display || m_name.empty()) return titles;
  ForEachClient(x.display, pid, [&](Window, const std::string& title) { titles.push_back(title); });
  return titles;
}

std::optional<std::array<int, 4>> PrivateDesktop::WindowRect(pid_t pid, const std::string& title) const {
  Connection x(m_name);
  if (!x.display || m_name.empty()) return std::nullopt;
  const Window window = FindWindow(x.display, pid, title);
  XWindowAttributes attributes;
  int left = 0, top = 0;
  Window child;
  if (window == None || !XGetWindowAttributes(x.display, window, &attributes) ||
      !XTranslateCoordinates(x.display, window, DefaultRootWindow(x.display), 0, 0, &left, &top, &child))
    return std::nullopt;
  return std::array<int, 4>{left, top, attributes.width, attributes.height};
}

bool PrivateDesktop::ClickAt(int x, int y) const {
  Connection connection(m_name);
  Display* display = connection.display;
  if (!display || m_name.empty()) return false;
  const Window root = DefaultRootWindow(display);
  const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
  // Root property changes are selected so that a restack of the stacking list can be seen.
  XSelectInput(display, root, PropertyChangeMask);
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XSync(display, False);
  // The motion's own restacking (none is expected) is not taken for the
  // click's.
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
  // Without a manager nothing restacks, so the click counts as done once it is synced.
  if (!HasWindowManager()) return true;
  // With a manager, up to 10 s for the stacking list to change, as the sign that the click was
  // handled.
  return PollUntil(
      [&] {
        while (XPending(display)) {
          XEvent event;
          XNextEvent(display, &event);
          if (event.type == PropertyNotify && event.xproperty.atom == stacking) return true;
        }
        return false;
      },
      std::chrono::seconds(10));
}

bool PrivateDesktop::Focus(pid_t pid, const std::string& title) const {
  Connection x(m_name);
  if (!x.display || m_name.empty()) return false;
  Window target = None;
  ForEachClient(x.display, pid, [&](Window window, const std::string& name) {
    if (name == title && target == None) target = window;
  });
  return RaiseAndFocus(x.display, target);
}

void PrivateDesktop::PressKey(const std::string& keysym, bool alt) const {
  Connection x(m_name);
  if (!x.display || m_name.empty()) return;
  const KeyCode key = XKeysymToKeycode(x.display, XStringToKeysym(keysym.c_str()));
  const KeyCode altKey = XKeysymToKeycode(x.display, XK_Alt_L);
  // Left Alt is held around the key's press and release when alt is set.
  if (alt) XTestFakeKeyEvent(x.display, altKey, True, CurrentTime);
  XTestFakeKeyEvent(x.display, key, True, CurrentTime);
  XTestFakeKeyEvent(x.display, key, False, CurrentTime);
  // Alt is let go after the key, in the order a hand would do it.
  if (alt) XTestFakeKeyEvent(x.display, altKey, False, CurrentTime);
  XSync(x.display, False);
}

// The free functions use the display of the process environment and always walk the whole window
// tree.
std::vector<std::string> WindowTitles(pid_t pid) {
  std::vector<std::string> titles;
  Connection x("");
  if (!x.display) return titles;
  VisitWindows(x.display, pid, [&](Window, const std::string& title) { titles.push_back(title); });
  return titles;
}

std::string WindowLocale(pid_t pid, const std::string& title) {
  Connection x("");
  if (!x.display) return std::string();
  const Window window = FindWindow(x.display, pid, title);
  if (window == None) return std::string();
  // WM_LOCALE_NAME holds the locale the window's program set; it is empty when there is no window
  // or no such property.
  return Property(x.display, window, XInternAtom(x.display, "WM_LOCALE_NAME", True), XA_STRING, 256);
}

bool FocusWindow(pid_t pid, const std::string& title) {
  Connection x("");
  if (!x.display) return false;
  return RaiseAndFocus(x.display, FindWindow(x.display, pid, title));
}

}  // namespace corvane::test
