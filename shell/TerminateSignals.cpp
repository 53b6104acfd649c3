#include "shell/TerminateSignals.h"

#include "data/Connection.h"
#include "platform/TerminateSignals.h"
#include "shell/CMainFrame.h"
#include "shell/CQuennetApp.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

// Detaches the database on a thread of its own and waits for it at most
// `limit`; a detach that takes longer is left behind.
void DetachWithin(std::chrono::seconds limit) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> detached = done->get_future();
  std::thread([done] {
    DisconnectDatabase();
    done->set_value();
  }).detach();
  detached.wait_for(limit);
}

}  // namespace

bool CloseMainWindowOnTerminateSignals() {
  // Before any attach, so that the client library chains our handler.
  KeepDatabaseOnTerminateSignals();
  platform::TerminateRoad road;
  road.mainWindow = []() -> wxWindow* {
    CQuennetApp* app = GetCurrentApp();
    return app ? app->GetMainFrame() : nullptr;
  };
  // Before the main window the loop runs only inside a question of the
  // start-up (an upgrade, another database file): nothing is open to save
  // and nothing was written, so the program ends there. It detaches from
  // its database first, but waits for that a few seconds at most: right
  // after a terminate signal the embedded engine was seen to spin in the
  // detach for good, and a program asked to end must end. The exit handlers
  // are not run, for the same engine would be shut down by them.
  road.beforeMainWindow = [] { DetachWithin(std::chrono::seconds(5)); };
  return platform::CloseMainWindowOnTerminateSignals(std::move(road));
}

void RestoreTerminateSignals() {
  platform::RestoreTerminateSignals();
}
