// The engine fails under the program: the database file meets a full disk
// (for real: the process may grow no file past a size, as a full disk lets
// it grow no further), or a transaction cannot be ended. The user is told
// so in words, nothing is saved, the next action starts clean, and once
// there is room again saving works.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "data/objects/Invoice.h"
#include "data/objects/Item.h"
#include "platform/TerminateSignals.h"

namespace {

// While alive, no file of the process grows past its size at the start
// plus `room` bytes: a write beyond fails as on a full disk (EFBIG instead of
// ENOSPC, the same failed write to the engine).
class FullDisk {
public:
  FullDisk(const std::string& path, uintmax_t room) {
    getrlimit(RLIMIT_FSIZE, &m_before);
    m_signal = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_before;
    limit.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(path) + room);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_before);
    signal(SIGXFSZ, m_signal);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

private:
  rlimit m_before{};
  sighandler_t m_signal = SIG_DFL;
};

class EngineFailureTest : public corvane::test::ObjectsTest {
protected:
  // Saves new items in one unit of work until the count is reached; the
  // text of the failure, "" when all were saved.
  std::wstring SaveItems(int count, const std::wstring& prefix) {
    try {
      TransactionScope scope;
      for (int i = 0; i < count; ++i) NewItem(prefix + std::to_wstring(i) + std::wstring(80, L'x'));
      scope.Commit();
    } catch (const Invoice::DbException& error) {
      return error.GetText();
    }
    return L"";
  }
  int ItemCount() { return std::stoi(Value(L"SELECT CAST(COUNT(*) AS INTEGER) FROM ITEMS")); }
};

TEST_F(EngineFailureTest, ASaveOnAFullDiskSaysSoStoresNothingAndWorksOnceThereIsRoom) {
  {
    FullDisk full(m_path, 0);
    EXPECT_EQ(SaveItems(4000, L"Full "), kDiskFullText);
    // The next actions start clean: a read, and another unit of work.
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_FALSE(IsDbTransactionOpen());
    EXPECT_EQ(SaveItems(1, L"Small "), L"");
  }
  EXPECT_EQ(SaveItems(4000, L"Room "), L"");
  EXPECT_EQ(ItemCount(), 4001);
  EXPECT_EQ(Value(L"SELECT CAST(COUNT(*) AS INTEGER) FROM ITEMS WHERE NAME STARTING WITH 'Full '"), L"0");
}

// Under a file-size limit (a shell's `ulimit -f`) with the programs' own
// signal set-up, a save that would grow the database file past it is refused
// in the disk-full words, and the program lives on: no SIGXFSZ ends it.
TEST_F(EngineFailureTest, ASavePastTheFileSizeLimitIsRefusedInWordsAndTheProgramLivesOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto saveUnderLimit = [this] {
    platform::FailWritesPastFileSizeLimit();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(m_path));
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
    if (SaveItems(4000, L"Full ") != kDiskFullText) std::_Exit(1);
    std::_Exit(ItemCount() == 0 ? 0 : 2);
  };
  EXPECT_EXIT(saveUnderLimit(), ::testing::ExitedWithCode(0), "");
}

// A load whose read transaction cannot be rolled back at its end (as on a
// full disk): the reads and units of work after it start afresh.
TEST_F(EngineFailureTest, ALoadThatCannotEndLeavesTheNextActionsWorking) {
  int id = 0;
  Committed([&] { id = NewItem(L"Rye flour").GetId(); });
  {
    corvane::test::FailingOperation failing(ibase::ibOperation::Rollback);
    EXPECT_EQ(Invoice::Item(id).GetName(), L"Rye flour");
  }
  EXPECT_EQ(ItemCount(), 1);
  EXPECT_EQ(SaveItems(1, L"After "), L"");
  EXPECT_EQ(ItemCount(), 2);
}

}  // namespace
