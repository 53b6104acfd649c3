#pragma once

// A printing system of the test's own: a CUPS scheduler started by the test
// with its own configuration, socket and spool folder, in a folder of its
// own under /tmp, never the machine's scheduler. It has one queue,
// "CorvaneTest", the default, whose device is a backend of the test: each
// job's document (the PDF the desktop's print operation sends) and its name
// land in the queue's output folder. The scheduler ends with the object (or
// with the test process), and its folder is removed.
//
// The process's CUPS_SERVER names the scheduler's socket while the object
// lives: the desktop's print dialog of this process lists its queue. The
// printing system keeps the server it was first given for the rest of the
// process, so a test program starts one queue and keeps it (Stop and Start
// again reuse the same socket). Link corvane_test_printing to use it.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace corvane::test {

class TestPrintQueue {
public:
  static constexpr const char* kQueueName = "CorvaneTest";

  // Starts the scheduler and adds the queue, whose default paper is given
  // as a PWG media name. Started() tells whether it worked.
  explicit TestPrintQueue(std::string defaultMedia = "iso_a4_210x297mm");
  ~TestPrintQueue();
  TestPrintQueue(const TestPrintQueue&) = delete;
  TestPrintQueue& operator=(const TestPrintQueue&) = delete;

  bool Started() const { return m_pid > 0; }
  // Why it did not start.
  const std::string& Failure() const { return m_failure; }

  // Ends the scheduler: the queue can no longer be reached.
  void Stop();
  // Starts it again on the same socket, with the queue it had.
  bool Start();

  struct Job {
    int id = 0;
    std::string name;               // the job's name, as the queue got it
    std::filesystem::path document;  // what was sent, as the device got it
  };
  // The jobs the device has written out completely, oldest first.
  std::vector<Job> Jobs() const;
  // Waits until at least `count` jobs are out; nullopt after `limit`.
  std::optional<std::vector<Job>> WaitForJobs(size_t count, std::chrono::seconds limit) const;

private:
  bool Run(const std::string& command);

  std::filesystem::path m_root;
  std::string m_media;
  std::string m_oldServer;
  bool m_hadServer = false;
  pid_t m_pid = -1;
  std::string m_failure;
};

// The text of a PDF file (pdftotext -layout), its page count and the size
// of its first page in points; empty or 0 when it cannot be read.
std::string PdfTextOf(const std::filesystem::path& pdf);
int PdfPageCount(const std::filesystem::path& pdf);
struct PdfPageSize {
  double width = 0;
  double height = 0;
};
PdfPageSize PdfFirstPageSize(const std::filesystem::path& pdf);

}  // namespace corvane::test
