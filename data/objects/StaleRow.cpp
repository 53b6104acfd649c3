/*
 * Builds the stale-row refusal, with its text chosen by whether this program made the newer
 * change. Keeps a per-process count of this program's writes for each object id.
 */
#include "data/objects/StaleRow.h"

#include <map>
#include <utility>

namespace Invoice {

StaleRowException::StaleRowException(std::wstring what, bool byThisProgram)
    : StaleRowException(std::move(what), byThisProgram,
                        byThisProgram ? kChangedInAnotherWindowText : kConcurrentChangeText) {}

StaleRowException::StaleRowException(std::wstring what, bool byThisProgram, const std::wstring& text)
    : DbException(text), m_what(std::move(what)), m_byThisProgram(byThisProgram) {}

namespace written_here {

namespace {

struct Register {
  uint64_t count = 0;
  std::map<int, uint64_t> lastWrite;  // object id -> count of its last write here
};

Register& TheRegister() {
  static Register instance;
  return instance;
}

}  // namespace

uint64_t Now() {
  return TheRegister().count;
}

uint64_t Note(int objectId) {
  Register& r = TheRegister();
  // Each write takes the next count: for a copy read at count 4, a write noted as 5 makes
  // Since(id, 4) true, while one noted at 4 or earlier leaves it false.
  r.lastWrite[objectId] = ++r.count;
  return r.count;
}

bool Since(int objectId, uint64_t count) {
  const Register& r = TheRegister();
  const auto it = r.lastWrite.find(objectId);
  return it != r.lastWrite.end() && it->second > count;
}

}  // namespace written_here

}  // namespace Invoice
