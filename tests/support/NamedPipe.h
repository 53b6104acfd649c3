#pragma once

// A named pipe (FIFO) in the file system, for what must refuse to open one:
// opening it for reading blocks until some writer comes. Should code under
// test block there all the same, the pipe lets it go on after a while (a
// writer comes and goes, so the read ends at once) and remembers that a
// reader came, so that the test fails instead of hanging; nothing waits for
// that while the code does not block.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace corvane::test {

class NamedPipe {
public:
  explicit NamedPipe(std::filesystem::path path) : m_path(std::move(path)) {
    m_made = ::mkfifo(m_path.c_str(), 0600) == 0;
    m_unblocker = std::thread([this] {
      std::unique_lock lock(m_mutex);
      while (!m_done) {
        if (m_wake.wait_for(lock, std::chrono::seconds(30), [this] { return m_done; })) return;
        // Opens without blocking only while a reader holds the pipe open.
        const int writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
          m_readerCame = true;
          ::close(writer);
        }
      }
    });
  }
  ~NamedPipe() {
    {
      std::lock_guard lock(m_mutex);
      m_done = true;
    }
    m_wake.notify_one();
    m_unblocker.join();
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  bool IsMade() const { return m_made; }
  // Whether some reader was found holding the pipe open (and let go on).
  bool ReaderCame() const { return m_readerCame; }
  const std::filesystem::path& Path() const { return m_path; }

private:
  std::filesystem::path m_path;
  bool m_made = false;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_done = false;
  std::atomic<bool> m_readerCame = false;
  std::thread m_unblocker;
};

}  // namespace corvane::test
