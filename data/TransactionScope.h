#pragma once

#include <optional>

// Scope guard around one unit of work on the application transaction: begins
// it when constructed, commits on Commit, and when destroyed without a commit
// rolls it back and takes back every object id handed out inside it.
class TransactionScope {
public:
  // Throws Invoice::DbException when the transaction cannot begin.
  TransactionScope();
  // Never throws.
  ~TransactionScope();
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;

  // Commits and keeps the object ids; on failure throws Invoice::DbException
  // and stays active, so the destructor rolls back.
  void Commit();

  bool IsActive() const { return m_active; }

private:
  bool m_active = false;
};

// Reads that must see one state of the database, such as a form's load that
// reads a list of rows and then each row: without it each read runs in a
// transaction of its own, and a row another user replaced in between is
// gone by the time it is read. When no unit of work is open, one is opened
// for the reads and committed by Done (a read may create a missing setting,
// which is kept); destruction without Done rolls it back. Inside an open unit
// the reads run in that one and nothing else happens.
class ReadScope {
public:
  // Throws Invoice::DbException when the transaction cannot begin.
  ReadScope();
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;

  // Throws Invoice::DbException when the commit fails.
  void Done();

private:
  std::optional<TransactionScope> m_scope;
};
