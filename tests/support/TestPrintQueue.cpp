/*
 * Builds a private CUPS scheduler for a test and reads back what it prints. The constructor lays
 * out a fresh folder under /tmp with two configuration files, a shell backend and links to the
 * system's helper programs. It then points CUPS_SERVER at the folder's socket, has Start fork
 * cupsd and poll lpstat until it answers, and adds the queue through Run and lpadmin. The backend
 * writes each job's document and name into the out folder, and Jobs reads that folder back by the
 * completed .pdf files alone. Stop and the destructor end the scheduler, restore CUPS_SERVER and
 * remove the folder.
 */
#include "TestPrintQueue.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

namespace corvane::test {

namespace fs = std::filesystem;

namespace {

// The constructor checks that the scheduler is executable. It links daemon and notifier from the
// system's server folder, since ServerBin points at the test's own bin folder.
constexpr const char* kScheduler = "/usr/sbin/cupsd";
constexpr const char* kSystemServerBin = "/usr/lib/cups";

// The device of the queue: the job's document and name into the folder of
// its device URI, the document renamed into place last.
constexpr const char* kBackend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'file corvanetest "Unknown" "Corvane test output"'; exit 0; fi
umask 022
dir="${DEVICE_URI#corvanetest:}"
if [ -n "$6" ]; then cat "$6" > "$dir/job-$1.part" || exit 1
else cat > "$dir/job-$1.part" || exit 1; fi
printf '%s' "$3" > "$dir/job-$1.name" || exit 1
mv "$dir/job-$1.part" "$dir/job-$1.pdf"
)";

// Runs the command through the shell and gathers all of its standard output, or returns an empty
// string when popen fails. The unique_ptr hands the stream to pclose when it goes, which waits for
// the shell.
std::string Output(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return output;
  std::array<char, 4096> buffer{};
  size_t got;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) output.append(buffer.data(), got);
  return output;
}

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path) << text;
}

// Single quotes make the shell take the path as one word even when it holds spaces.
std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

}  // namespace

TestPrintQueue::TestPrintQueue(std::string defaultMedia) : m_media(std::move(defaultMedia)) {
  if (access(kScheduler, X_OK) != 0) {
    m_failure = "no CUPS scheduler at /usr/sbin/cupsd (tools/install-deps installs it)";
    return;
  }
  // Short, so that the socket's path fits; unique, so that tests running
  // side by side never meet.
  std::array<char, 32> name{};
  // mkdtemp replaces the six X's in place, so the buffer must hold the pattern and its terminator:
  // 24 characters fit in the 32.
  std::snprintf(name.data(), name.size(), "/tmp/corvane-cups-XXXXXX");
  if (!mkdtemp(name.data())) {
    m_failure = "no folder for the scheduler";
    return;
  }
  m_root = name.data();
  for (const char* folder : {"conf", "conf/ppd", "conf/ssl", "spool", "tmp", "log", "cache", "state", "bin",
                             "bin/backend", "bin/filter", "out"})
    fs::create_directories(m_root / folder);
  // The scheduler may run its device as another user (lp when the test
  // runs as root): it must reach the device and write its output.
  chmod(m_root.c_str(), 0755);
  // The folders a job passes through are writable by all, because the device's user may not own
  // them.
  for (const char* folder : {"spool", "tmp", "out"}) chmod((m_root / folder).c_str(), 0777);
  fs::create_symlink(fs::path(kSystemServerBin) / "daemon", m_root / "bin" / "daemon");
  fs::create_symlink(fs::path(kSystemServerBin) / "notifier", m_root / "bin" / "notifier");
  Write(m_root / "bin" / "backend" / "corvanetest", kBackend);
  chmod((m_root / "bin" / "backend" / "corvanetest").c_str(), 0755);

  const std::string root = m_root.string();
  // The scheduler listens only on the folder's socket, with no browsing and no web interface, and
  // lets every client do everything. It logs into log/, where Start reads error_log when the
  // scheduler dies.
  Write(m_root / "conf" / "cupsd.conf",
        "Listen " + root + "/cups.sock\n"
        "LogLevel warn\n"
        "ErrorLog " + root + "/log/error_log\n"
        "AccessLog " + root + "/log/access_log\n"
        "PageLog " + root + "/log/page_log\n"
        "Browsing No\n"
        "BrowseLocalProtocols none\n"
        "DefaultAuthType None\n"
        "WebInterface No\n"
        "PreserveJobFiles No\n"
        "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
        "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
  // Every folder the server writes lies inside m_root. FileDevice Yes allows the file-like device
  // URI the queue uses.
  Write(m_root / "conf" / "cups-files.conf",
        "User lp\nGroup lp\nSystemGroup root\n"
        "ServerRoot " + root + "/conf\n"
        "ServerBin " + root + "/bin\n"
        "DataDir /usr/share/cups\n"
        "RequestRoot " + root + "/spool\n"
        "TempDir " + root + "/tmp\n"
        "CacheDir " + root + "/cache\n"
        "StateDir " + root + "/state\n"
        "FileDevice Yes\n");

  // Keeps the caller's CUPS_SERVER so the destructor can put it back, or unset it when there was
  // none.
  if (const char* old = std::getenv("CUPS_SERVER")) {
    m_hadServer = true;
    m_oldServer = old;
  }
  setenv("CUPS_SERVER", (root + "/cups.sock").c_str(), 1);
  if (!Start()) return;
  const std::string queue = kQueueName;
  // The scheme corvanetest: selects the backend, which strips the prefix to find the out folder.
  // raw sends documents unfiltered. On failure the scheduler is stopped, so Started() is false and
  // Failure() holds Run's message.
  if (!Run("lpadmin -p " + queue + " -E -v corvanetest:" + Quoted(m_root / "out") + " -m raw -o media-default=" +
           m_media) ||
      !Run("lpadmin -d " + queue)) {
    Stop();
  }
}

TestPrintQueue::~TestPrintQueue() {
  Stop();
  if (m_hadServer)
    setenv("CUPS_SERVER", m_oldServer.c_str(), 1);
  else
    unsetenv("CUPS_SERVER");
  std::error_code ignored;
  if (!m_root.empty()) fs::remove_all(m_root, ignored);
}

bool TestPrintQueue::Run(const std::string& command) {
  // The shell appends "exit <status>" after the merged output, so success is read from the last
  // seven characters. A command that succeeds ends with "exit 0\n"; "exit 1\n" or a missing line
  // stores the command and all it printed in m_failure.
  const std::string output = Output(command + " 2>&1; echo \"exit $?\"");
  if (output.size() >= 7 && output.compare(output.size() - 7, 7, "exit 0\n") == 0) return true;
  m_failure = command + ": " + output;
  return false;
}

bool TestPrintQueue::Start() {
  // Already running: a second Start keeps the same scheduler.
  if (m_pid > 0) return true;
  const std::string conf = (m_root / "conf" / "cupsd.conf").string();
  const std::string files = (m_root / "conf" / "cups-files.conf").string();
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid < 0) {
    m_failure = "cannot start the scheduler";
    return false;
  }
  if (pid == 0) {
    // The scheduler never outlives the test, however the test ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, the death signal will never come, so the child
    // quits instead of running on.
    if (getppid() != parent) _exit(1);
    // -f keeps cupsd in the foreground, so the forked pid is the scheduler itself and waitpid sees
    // it end. -c and -s name the two configuration files.
    execl(kScheduler, kScheduler, "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
    // _exit runs none of the test's atexit handlers or destructors in the child; 127 marks a
    // failed exec.
    _exit(127);
  }
  m_pid = pid;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    // A scheduler that ends during start is reaped here, and its error log becomes the failure
    // text. Setting m_pid to -1 keeps Stop from signalling a pid already reaped.
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
      m_pid = -1;
      m_failure = "the scheduler ended at start: " + Output("cat " + Quoted(m_root / "log" / "error_log"));
      return false;
    }
    // lpstat reads CUPS_SERVER, set before Start, so it asks the private socket. It is polled
    // every 50 ms for up to 20 s.
    if (Output("lpstat -r 2>&1").find("scheduler is running") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  m_failure = "the scheduler did not answer";
  Stop();
  return false;
}

void TestPrintQueue::Stop() {
  // Nothing to stop when the scheduler never started or was already reaped.
  if (m_pid <= 0) return;
  kill(m_pid, SIGTERM);
  int status = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // SIGTERM comes first so cupsd can shut down; after 10 s it gets SIGKILL and a blocking wait.
  // The loop also ends when waitpid returns -1 rather than 0.
  while (waitpid(m_pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  m_pid = -1;
  std::error_code ignored;
  // Removes the socket file from the path that a later Start listens on again.
  fs::remove(m_root / "cups.sock", ignored);
}

std::vector<TestPrintQueue::Job> TestPrintQueue::Jobs() const {
  std::vector<Job> jobs;
  std::error_code error;
  // Only complete documents count: the backend renames job-N.part to job-N.pdf last, so a file
  // still being written never matches.
  static const std::regex kDocument("job-([0-9]+)\\.pdf");
  for (const auto& entry : fs::directory_iterator(m_root / "out", error)) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, match, kDocument)) continue;
    Job job;
    job.id = std::stoi(match[1]);
    job.document = entry.path();
    std::ifstream name(m_root / "out" / ("job-" + match[1].str() + ".name"));
    // Reads up to a NUL the name file does not hold, so the whole name is taken; a missing file
    // leaves the name empty.
    std::getline(name, job.name, '\0');
    jobs.push_back(job);
  }
  // Directory order is unspecified, so the jobs are sorted by numeric id: job 2 comes before job
  // 10, where a text sort would put 10 first.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
  return jobs;
}

std::optional<std::vector<TestPrintQueue::Job>> TestPrintQueue::WaitForJobs(size_t count,
                                                                             std::chrono::seconds limit) const {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::vector<Job> jobs = Jobs();
    // At least count, not exactly: any extra jobs are returned too.
    if (jobs.size() >= count) return jobs;
    if (std::chrono::steady_clock::now() > until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

std::string PdfTextOf(const fs::path& pdf) {
  return Output("pdftotext -layout " + Quoted(pdf) + " - 2>/dev/null");
}

int PdfPageCount(const fs::path& pdf) {
  std::smatch match;
  const std::string info = Output("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  static const std::regex kPages("Pages:\\s+([0-9]+)");
  // 0 when pdfinfo prints no Pages line, for instance for a missing file.
  return std::regex_search(info, match, kPages) ? std::stoi(match[1]) : 0;
}

PdfPageSize PdfFirstPageSize(const fs::path& pdf) {
  std::smatch match;
  const std::string info = Output("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
  // pdfinfo prints a line such as "Page size: 595.276 x 841.89 pts (A4)", whose two numbers become
  // the width and height. With no match the size stays 0 x 0.
  static const std::regex kSize("Page size:\\s+([0-9.]+) x ([0-9.]+) pts");
  if (!std::regex_search(info, match, kSize)) return {};
  return {std::stod(match[1]), std::stod(match[2])};
}

}  // namespace corvane::test
