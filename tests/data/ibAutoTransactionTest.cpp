/*
 * These tests check `ibAutoTransaction`, which holds the bare database's single transaction.
 * Constructing the holder starts the transaction, `Commit` ends it and lets go, and destruction
 * rolls back whatever was not committed. The tests prove each step by counting the rows of table
 * T. They also use `FailingOperation` to make one client call fail for a limited scope.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestDatabase.h"
#include "data/ibase/ibAutoTransaction.h"
#include "data/ibase/ibData.h"
#include "data/ibase/ibException.h"
#include "data/ibase/ibReader.h"

namespace {

using corvane::test::FailingOperation;
using ibase::ibAutoTransaction;
using ibase::ibOperation;

class ibAutoTransactionTest : public corvane::test::BareDatabaseTest {
protected:
  void SetUp() override {
    BareDatabaseTest::SetUp();
    // The table is created and committed before each test, so every count starts from zero rows.
    Run({L"CREATE TABLE T (ID INTEGER)"});
  }

  int Count() {
    ibase::ibReader reader(&m_database);
    reader.Open(L"SELECT CAST(COUNT(*) AS INTEGER) FROM T");
    ibase::ibData data(&reader);
    reader.Fetch();
    return data.GetLong(0);
  }

  // The holder and the readers in `Count` share this transaction object owned by the database.
  ibase::ibTransaction* Transaction() { return m_database.GetTransaction(); }
};

TEST_F(ibAutoTransactionTest, CommitKeepsTheWorkAndLetsGo) {
  ibAutoTransaction holder(Transaction());
  EXPECT_TRUE(holder.IsHolding());
  m_database.ExecuteImmediate(L"INSERT INTO T VALUES (1)");
  holder.Commit();
  EXPECT_FALSE(holder.IsHolding());
  // After a commit the database's transaction is idle again, so a later holder can start it.
  EXPECT_FALSE(Transaction()->IsActive());
  holder.Commit();  // an empty holder does nothing
  EXPECT_EQ(Count(), 1);
}

TEST_F(ibAutoTransactionTest, DestructionRollsBack) {
  {
    ibAutoTransaction holder(Transaction());
    m_database.ExecuteImmediate(L"INSERT INTO T VALUES (1)");
  }
  EXPECT_FALSE(Transaction()->IsActive());
  EXPECT_EQ(Count(), 0);
}

TEST_F(ibAutoTransactionTest, NullHolderDoesNothing) {
  ibAutoTransaction holder(nullptr);
  EXPECT_FALSE(holder.IsHolding());
  EXPECT_NO_THROW(holder.Commit());
}

TEST_F(ibAutoTransactionTest, FailedStartThrowsTheClientText) {
  // Starting the transaction here makes the holder's own start fail, so its constructor throws the
  // client's error text.
  ASSERT_TRUE(Transaction()->Start());  // already running: a second start is refused
  try {
    ibAutoTransaction holder(Transaction());
    FAIL() << "a second start succeeded";
  } catch (const ibase::ibException& error) {
    EXPECT_NE(error.GetText().find("transaction handle"), std::string::npos) << error.GetText();
  }
  // This rolls back the transaction started above, so the database ends the test with none active.
  EXPECT_TRUE(Transaction()->Rollback());
}

TEST_F(ibAutoTransactionTest, FailedCommitThrowsAndKeepsHolding) {
  ibAutoTransaction holder(Transaction());
  m_database.ExecuteImmediate(L"INSERT INTO T VALUES (1)");
  {
    // The fault lasts only for this block, so the later `Commit` reaches the engine for real.
    FailingOperation failing(ibOperation::Commit);
    try {
      holder.Commit();
      FAIL();
    } catch (const ibase::ibException& error) {
      EXPECT_EQ(error.GetText(), "injected failure");
    }
  }
  // A failed commit leaves the holder holding and the transaction running, so a retry can still
  // keep the insert.
  EXPECT_TRUE(holder.IsHolding());
  EXPECT_TRUE(Transaction()->IsActive());
  holder.Commit();
  EXPECT_EQ(Count(), 1);
}

// A transaction that cannot be rolled back (a full disk, a lost server) is
// given up: the next transaction starts (rather than failing for good with
// "invalid transaction handle"), and what the given-up one wrote is gone.
TEST_F(ibAutoTransactionTest, DestructorSwallowsAFailedRollbackAndLeavesTheTransactionIdle) {
  // Holding the holder through a `unique_ptr` lets `reset` run its destructor inside the fault's
  // scope.
  auto holder = std::make_unique<ibAutoTransaction>(Transaction());
  m_database.ExecuteImmediate(L"INSERT INTO T VALUES (1)");
  {
    FailingOperation failing(ibOperation::Rollback);
    EXPECT_NO_THROW(holder.reset());
  }
  EXPECT_FALSE(Transaction()->IsActive());
  ibAutoTransaction next(Transaction());
  // Zero rows means the given-up transaction's insert did not survive.
  EXPECT_EQ(Count(), 0);
  m_database.ExecuteImmediate(L"INSERT INTO T VALUES (2)");
  next.Commit();
  EXPECT_EQ(Count(), 1);
}

}  // namespace
