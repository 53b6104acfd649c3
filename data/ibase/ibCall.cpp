/*
 * Routes each client-library call through CallClient, which copies the test observer and fault
 * injector out under one mutex, shows the call to the observer, clears the status vector, and then
 * either fakes an isc_random failure or runs the client. The Status helpers then read that vector:
 * StatusHasError checks its first two entries, StatusText asks fb_interpret for one line per
 * entry, and StatusCodes and StatusSystemError walk its kind-and-value arguments. StatementToUtf8
 * refuses a statement holding a NUL before converting it.
 */
#include "data/ibase/ibCall.h"

#include <algorithm>
#include <mutex>

#include "data/ibase/ibException.h"
#include "platform/TextCodec.h"

namespace ibase {
namespace {

// One mutex guards both seams; the static local in GetHooks is initialised once, on first use.
struct Hooks {
  std::mutex mutex;
  ibObserver observer;
  ibFaultInjector injector;
};

Hooks& GetHooks() {
  static Hooks hooks;
  return hooks;
}

const char kInjectedFailure[] = "injected failure";

// Calls visit(kind, first value) for each argument of a status vector, up
// to its end.
template <typename Visit>
void ForEachArgument(const ISC_STATUS* status, Visit visit) {
  // Stops at isc_arg_end or when a kind's value would lie past the vector's last entry.
  for (size_t i = 0; i + 1 < ISC_STATUS_LENGTH && status[i] != isc_arg_end;) {
    visit(status[i], status[i + 1]);
    i += status[i] == isc_arg_cstring ? 3 : 2;  // a counted string has a length and a pointer
  }
}

}  // namespace

const char* GetOperationName(ibOperation operation) {
  switch (operation) {
    case ibOperation::CreateDatabase:
      return "isc_create_database";
    case ibOperation::Attach:
      return "isc_attach_database";
    case ibOperation::Detach:
      return "isc_detach_database";
    case ibOperation::Start:
      return "isc_start_multiple";
    case ibOperation::Commit:
      return "isc_commit_transaction";
    case ibOperation::Rollback:
      return "isc_rollback_transaction";
    case ibOperation::ExecuteImmediate:
      return "isc_dsql_execute_immediate";
    case ibOperation::AllocateStatement:
      return "isc_dsql_allocate_statement";
    case ibOperation::Prepare:
      return "isc_dsql_prepare";
    case ibOperation::Describe:
      return "isc_dsql_describe";
    case ibOperation::Execute:
      return "isc_dsql_execute";
    case ibOperation::Fetch:
      return "isc_dsql_fetch";
    case ibOperation::FreeStatement:
      return "isc_dsql_free_statement";
    case ibOperation::Release:
      return "fb_disconnect_transaction";
  }
  // Reached only by a value outside the enumerators, which gets an empty name.
  return "";
}

void SetObserver(ibObserver observer) {
  auto& hooks = GetHooks();
  std::lock_guard lock(hooks.mutex);
  hooks.observer = std::move(observer);
}

void SetFaultInjector(ibFaultInjector injector) {
  auto& hooks = GetHooks();
  std::lock_guard lock(hooks.mutex);
  hooks.injector = std::move(injector);
}

ISC_STATUS CallClient(ISC_STATUS* status, const ibCall& call,
                      const std::function<ISC_STATUS(ISC_STATUS*)>& client) {
  // Copied under the lock and called outside it, so an observer or injector may itself call
  // SetObserver or SetFaultInjector without deadlock, and a replacement made during a call does
  // not touch that call.
  ibObserver observer;
  ibFaultInjector injector;
  {
    auto& hooks = GetHooks();
    std::lock_guard lock(hooks.mutex);
    observer = hooks.observer;
    injector = hooks.injector;
  }
  if (observer) observer(call);
  // Cleared before either path, so a faked failure and the client both start from an empty vector.
  std::fill(status, status + ISC_STATUS_LENGTH, 0);
  if (injector && injector(call)) {
    status[0] = isc_arg_gds;
    status[1] = isc_random;
    status[2] = isc_arg_string;
    // The text has static storage, so the pointer stays valid for anyone reading the vector later.
    status[3] = reinterpret_cast<ISC_STATUS>(kInjectedFailure);
    status[4] = isc_arg_end;
    // Returns the error code, as a failing client call returns it.
    return status[1];
  }
  return client(status);
}

bool StatusHasError(const ISC_STATUS* status) {
  return status[0] >= 1 && status[1] > 0;
}

std::string StatusText(const ISC_STATUS* status) {
  // fb_interpret is told the buffer's size (isc_interprete is not, and can
  // write past it); each call yields the next entry's line.
  std::string text;
  char line[512];
  const ISC_STATUS* cursor = status;
  bool first = true;
  // fb_interpret moves the cursor past the entry it has put into words and returns 0 when none is
  // left; a longer line is cut to the buffer.
  while (fb_interpret(line, sizeof line, &cursor) > 0) {
    if (!first) text += '\n';
    text += line;
    first = false;
  }
  return text;
}

std::vector<long> StatusCodes(const ISC_STATUS* status) {
  std::vector<long> codes;
  ForEachArgument(status, [&](ISC_STATUS kind, ISC_STATUS value) {
    if (kind == isc_arg_gds) codes.push_back(static_cast<long>(value));
  });
  return codes;
}

int StatusSystemError(const ISC_STATUS* status) {
  int error = 0;
  ForEachArgument(status, [&](ISC_STATUS kind, ISC_STATUS value) {
    // Keeps the first isc_arg_unix value only; later ones are ignored.
    if (kind == isc_arg_unix && error == 0) error = static_cast<int>(value);
  });
  return error;
}

std::string WideToUtf8(std::wstring_view text) {
  return platform::ToUtf8(text);
}

std::string StatementToUtf8(std::wstring_view sql) {
  // Checked on the wide text, so the statement is refused before it is converted or sent.
  if (sql.find(L'\0') != std::wstring_view::npos) throw ibException(kNulInStatementText);
  return WideToUtf8(sql);
}

}  // namespace ibase
