// The main program's exit: what the process holds goes in the reverse order
// of its making, the preview library last.
#include <gtest/gtest.h>

#include <vector>

#include "common/RegistryHelpers.h"
#include "data/ibase/ibCall.h"
#include "platform/TextCodec.h"
#include "shell/CorvaneApp.h"
#include "shell/PreviewManager.h"
#include "tests/shell/ShellFixtures.h"

namespace {

using corvane::test::ShellTest;

class ProgramExitGuiTest : public ShellTest {
protected:
  void TearDown() override {
    ibase::SetObserver(nullptr);
    DeletePreviewManager();
    ShellTest::TearDown();
  }
};

// The connection closes while the preview library is still loaded, and after
// the application and its windows are gone; then the library goes.
TEST_F(ProgramExitGuiTest, TheConnectionClosesBeforeThePreviewLibraryIsReleased) {
  UseNewDatabase();
  ASSERT_EQ(Start(), CQuennetApp::StartupResult::Started);
  RegWriteString(kSettingsKey, L"InstallPath", platform::FromUtf8(CORVANE_PREVIEW_DIR));
  ASSERT_TRUE(GetPreviewManager().Load());

  struct AtDetach {
    bool applicationGone;
    bool libraryLoaded;
  };
  std::vector<AtDetach> detaches;
  ibase::SetObserver([&](const ibase::ibCall& call) {
    if (call.operation == ibase::ibOperation::Detach)
      detaches.push_back(
          {GetCurrentApp() == nullptr, PreviewManagerExists() && GetPreviewManager().IsLoaded()});
  });
  ReleaseAtExit(std::move(m_app));
  ibase::SetObserver(nullptr);

  ASSERT_EQ(detaches.size(), 1u) << "the connection was not closed";
  EXPECT_TRUE(detaches[0].applicationGone);
  EXPECT_TRUE(detaches[0].libraryLoaded) << "the preview library went before the connection closed";
  EXPECT_FALSE(PreviewManagerExists()) << "the preview library was not released";
}

}  // namespace
