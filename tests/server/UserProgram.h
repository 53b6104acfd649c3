#pragma once

// What the user programs of the server tests print (one line per event), and
// how they wait until the test lets them go on.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "data/Connection.h"
#include "data/ibase/ibCall.h"
#include "platform/TextCodec.h"

namespace corvane::test {

// A message as one line of UTF-8, its line breaks shown as "|".
inline std::string OneLine(const std::wstring& text) {
  std::string line = platform::ToUtf8(text);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = '|';
  return line;
}

// Prints `said` as a line, then waits for the file `gate` to exist; false
// when it has not appeared within five minutes.
inline bool SayAndWaitForGate(const char* said, const char* gate) {
  std::cout << said << std::endl;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  while (!std::filesystem::exists(gate)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Holds the program inside its next unit of work: at the first statement it
// sends with the application transaction open (the unit has begun, and reads
// the database as it was then), prints `said` and waits for the file
// `gate`. Once; after five minutes without the gate the program goes on.
inline void PauseInNextUnit(const std::string& gate, const std::string& said = "BEGUN") {
  auto paused = std::make_shared<bool>(false);
  ibase::SetObserver([gate, said, paused](const ibase::ibCall& call) {
    const bool statement =
        call.operation == ibase::ibOperation::ExecuteImmediate || call.operation == ibase::ibOperation::Prepare;
    if (*paused || !statement || !IsDbTransactionOpen()) return;
    *paused = true;
    SayAndWaitForGate(said.c_str(), gate.c_str());
  });
}

}  // namespace corvane::test
