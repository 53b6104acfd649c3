/*
 * Keeps the application transaction and the handed-out object ids in step: both commit together,
 * or both are rolled back on destruction; ReadScope opens a scope only when none is open.
 */
#include "data/TransactionScope.h"

#include "data/Connection.h"
#include "data/ObjectHandleTable.h"

TransactionScope::TransactionScope() {
  BeginDbTransaction();
  m_active = true;
}

TransactionScope::~TransactionScope() {
  if (!m_active) return;
  m_active = false;
  try {
    DropDbTransaction();
  } catch (...) {
  }
  try {
    RevertObjectIds();
  } catch (...) {
  }
}

void TransactionScope::Commit() {
  CommitDbTransaction();
  CommitObjectIds();
  m_active = false;
}

ReadScope::ReadScope() {
  if (!IsDbTransactionOpen()) m_scope.emplace();
}

void ReadScope::Done() {
  if (m_scope) m_scope->Commit();
  m_scope.reset();
}
