// The program's connection to a server database when the server restarts
// under it: the action that meets the lost connection is refused in words,
// and the next one attaches again and works, without restarting the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "FirebirdServer.h"
#include "ServerDatabaseTest.h"
#include "TestEnvironment.h"
#include "data/Connection.h"
#include "data/DbException.h"
#include "data/TransactionScope.h"
#include "data/objects/Item.h"
#include "platform/TextCodec.h"

namespace {

using corvane::test::FirebirdServer;

class LostServer : public corvane::test::ServerDatabaseTest {
protected:
  // Saves a new item in a unit of work; the failure's text, "" when saved.
  static std::wstring SaveItem(const std::wstring& name) {
    try {
      TransactionScope scope;
      Invoice::Item item;
      item.SetName(name);
      item.Save();
      scope.Commit();
    } catch (const Invoice::DbException& error) {
      return error.GetText();
    }
    return L"";
  }
  static std::wstring ItemCount() {
    std::vector<Invoice::Item> items;
    Invoice::GetItemsOfGroups(std::set<int>{}, items);
    return std::to_wstring(items.size());
  }

};

TEST_F(LostServer, TheActionAfterTheLostConnectionAttachesAgain) {
  ASSERT_EQ(SaveItem(L"Before"), L"");
  m_server->Restart();

  EXPECT_EQ(SaveItem(L"Lost"), kConnectionLostText);
  EXPECT_EQ(ItemCount(), L"1");
  EXPECT_EQ(SaveItem(L"After"), L"");
  EXPECT_EQ(ItemCount(), L"2");
}

// A unit of work under way when the server restarts fails as a whole: its
// later statements fail on the lost connection too, none of it is stored,
// and the action after it attaches again.
TEST_F(LostServer, AUnitOfWorkUnderWayFailsWholeAndTheNextOneWorks) {
  std::wstring failure;
  try {
    TransactionScope scope;
    Invoice::Item first;
    first.SetName(L"First of two");
    first.Save();
    m_server->Restart();
    Invoice::Item second;
    second.SetName(L"Second of two");
    // A caller that goes on after a failed statement, and reads, still
    // commits nothing.
    try {
      second.Save();
    } catch (const Invoice::DbException&) {
    }
    try {
      ItemCount();
    } catch (const Invoice::DbException&) {
    }
    scope.Commit();
  } catch (const Invoice::DbException& error) {
    failure = error.GetText();
  }
  EXPECT_EQ(failure, kConnectionLostText);
  EXPECT_EQ(SaveItem(L"After"), L"");
  EXPECT_EQ(ItemCount(), L"1");
}

}  // namespace
