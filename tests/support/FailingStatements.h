#pragma once

// While alive, every statement whose text holds the given text fails as it
// is prepared, with the status text "injected failure", as on a lost
// connection; the failures are counted.

#include <string>

#include "data/ibase/ibCall.h"

namespace corvane::test {

class FailingStatements {
public:
  explicit FailingStatements(std::wstring text) : m_text(std::move(text)) {
    ibase::SetFaultInjector([this](const ibase::ibCall& call) {
      const bool fails = call.operation == ibase::ibOperation::Prepare &&
                         std::wstring(call.sql).find(m_text) != std::wstring::npos;
      m_failed += fails ? 1 : 0;
      return fails;
    });
  }
  ~FailingStatements() { Stop(); }
  FailingStatements(const FailingStatements&) = delete;
  FailingStatements& operator=(const FailingStatements&) = delete;

  // The statements work again.
  void Stop() { ibase::SetFaultInjector(nullptr); }
  int Failed() const { return m_failed; }

private:
  std::wstring m_text;
  int m_failed = 0;
};

}  // namespace corvane::test
