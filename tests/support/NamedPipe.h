#pragma once

// A named pipe (FIFO) in the file system, for what must refuse to open one
// and so never open it at all. The pipe tells whether anything opened it:
// the file system reports every open that succeeds, and this object holds
// both ends of the pipe itself, so that an open elsewhere, for reading or
// for writing, always succeeds at once instead of waiting for the other
// end. Should code under test open it all the same, it does not hang there:
// the pipe then lets go of its own writing end, so that a reader comes to
// the end of the data, and takes in whatever a writer sends. A reader that
// opens it after that, which would wait for a writer for good, is let through
// within a moment by a writing end opened and closed again, and comes to the
// end of the data at once: code that opens the pipe again fails its test
// there and then instead of hanging until the test's time runs out.

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace corvane::test {

class NamedPipe {
public:
  explicit NamedPipe(std::filesystem::path path) : m_path(std::move(path)) {
    if (::mkfifo(m_path.c_str(), 0600) != 0) return;
    // Both ends first, so that the watch sees only the opens of others.
    m_reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    m_writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    m_stop = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    m_made = m_reader >= 0 && m_writer >= 0 && m_watch >= 0 && m_stop >= 0 &&
             ::inotify_add_watch(m_watch, m_path.c_str(), IN_OPEN) >= 0;
    if (m_made) m_serving = std::thread([this] { Serve(); });
  }
  ~NamedPipe() {
    if (m_serving.joinable()) {
      const uint64_t one = 1;
      (void)!::write(m_stop, &one, sizeof one);
      m_serving.join();
    }
    for (int fd : {m_reader, m_writer, m_watch, m_stop})
      if (fd >= 0) ::close(fd);
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
  }
  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  bool IsMade() const { return m_made; }
  // Whether anything but this object opened the pipe, for reading or for
  // writing, up to now (an open that has returned is always seen).
  bool WasOpened() const {
    std::lock_guard lock(m_mutex);
    TakeOpens();
    return m_opened;
  }
  const std::filesystem::path& Path() const { return m_path; }

private:
  // Reads the reported opens; m_mutex is held.
  void TakeOpens() const {
    alignas(inotify_event) std::array<char, 4096> events;
    while (::read(m_watch, events.data(), events.size()) > 0) m_opened = true;
    if (m_opened && m_writer >= 0) {
      ::close(m_writer);
      m_writer = -1;
    }
  }

  // Once the pipe was opened, how often a reader that waits in its open is let through.
  static constexpr int kReleaseMilliseconds = 10;

  // Until the object goes: lets an opener of the pipe go on (above).
  void Serve() {
    std::array<pollfd, 3> waits{{{m_stop, POLLIN, 0}, {m_watch, POLLIN, 0}, {m_reader, POLLIN, 0}}};
    for (;;) {
      bool opened = false;
      {
        std::lock_guard lock(m_mutex);
        opened = m_opened;
      }
      const int ready = ::poll(waits.data(), waits.size(), opened ? kReleaseMilliseconds : -1);
      if (ready < 0) {
        if (errno == EINTR) continue;
        return;
      }
      if (ready == 0) {
        // A blocking open for reading returns as soon as any writing end
        // opens, and then reads the end of the data, no writer being left.
        const int writer = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
        continue;
      }
      if (waits[0].revents) return;
      if (waits[1].revents) {
        std::lock_guard lock(m_mutex);
        TakeOpens();
      }
      if (waits[2].revents) {
        std::array<char, 4096> data;
        if (::read(m_reader, data.data(), data.size()) == 0) {
          // Every writer has gone: a fresh reading end waits for the next.
          ::close(m_reader);
          m_reader = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
          waits[2].fd = m_reader;
        }
      }
    }
  }

  std::filesystem::path m_path;
  bool m_made = false;
  int m_reader = -1;
  mutable int m_writer = -1;  // let go of once the pipe was opened
  int m_watch = -1;
  int m_stop = -1;
  mutable std::mutex m_mutex;
  mutable bool m_opened = false;
  std::thread m_serving;
};

}  // namespace corvane::test
