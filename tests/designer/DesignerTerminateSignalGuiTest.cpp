// SIGTERM from another process ends the designer as File > Exit does: on an
// idle window, and over the About box, which ends first as Cancel; the
// designer runs as its own process on a desktop of the test's own (the keys
// go to that desktop alone). A modified template is asked about first, and
// Cancel keeps the designer running.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include <wx/weakref.h>

#include "GuiEvents.h"
#include "ProgramProcess.h"
#include "TestEnvironment.h"
#include "designer/CMainFrame.h"
#include "designer/CPlandelApp.h"
#include "designer/DesignerDocument.h"
#include "platform/MessageBox.h"
#include "platform/TerminateSignals.h"
#include "template/CReportEntityBox.h"

namespace {

using corvane::test::PollUntil;
using std::chrono::seconds;

const std::string kMainTitle = "Untitled - Corvan Designer";

class DesignerTerminateSignalGuiTest : public ::testing::Test {
protected:
  // The designer on the test's desktop with a config store of its own, its
  // main window shown and the signal watched.
  pid_t Launch() {
    EXPECT_FALSE(m_desktop.Name().empty()) << "no display of the test's own";
    m_designer = std::make_unique<corvane::test::ProgramProcess>(
        CORVANE_DESIGNER, std::vector<std::string>{},
        std::vector<std::string>{"DISPLAY=" + m_desktop.Name(),
                                 "XDG_CONFIG_HOME=" + (m_dir / "config").string()});
    const pid_t pid = m_designer->Pid();
    EXPECT_TRUE(PollUntil([&] { return HasWindow(pid, kMainTitle); }, seconds(60)));
    return pid;
  }
  bool HasWindow(pid_t pid, const std::string& title) const {
    for (const std::string& shown : m_desktop.Stacking(pid))
      if (shown == title) return true;
    return false;
  }
  // Ended by itself with exit status 0 (a designer that stays, or dies of
  // the signal, has not ended as File > Exit does).
  void ExpectEndedAsExitDoes() {
    const std::optional<int> status = m_designer->WaitForExit(seconds(60));
    ASSERT_TRUE(status) << "the designer did not end";
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
  }

  corvane::test::TempDir m_dir;
  corvane::test::PrivateDesktop m_desktop;
  std::unique_ptr<corvane::test::ProgramProcess> m_designer;
};

TEST_F(DesignerTerminateSignalGuiTest, OnAnIdleWindowTheSignalEndsTheDesigner) {
  const pid_t pid = Launch();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ExpectEndedAsExitDoes();
}

// A template saved past a file-size limit (a shell's `ulimit -f`) fails in
// the designer's words rather than ending it by SIGXFSZ.
TEST_F(DesignerTerminateSignalGuiTest, TheDesignerIsNotEndedByWritingPastTheFileSizeLimit) {
  const pid_t pid = Launch();
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(corvane::test::IgnoresSignal(pid, SIGXFSZ));
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ExpectEndedAsExitDoes();
}

TEST_F(DesignerTerminateSignalGuiTest, TheAboutBoxEndsAsCancelAndTheDesignerEnds) {
  const pid_t pid = Launch();
  ASSERT_GT(pid, 0);
  // Help > About with the keys, tried again while the box does not show.
  const std::string about = "About Corvan Designer";
  bool shown = false;
  for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
    ASSERT_TRUE(m_desktop.Focus(pid, kMainTitle));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    m_desktop.PressKey("h", true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    m_desktop.PressKey("Return");
    shown = PollUntil([&] { return HasWindow(pid, about); }, seconds(10));
    if (!shown) m_desktop.PressKey("Escape");
  }
  ASSERT_TRUE(shown) << "no About box";
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  ExpectEndedAsExitDoes();
}

// In this process: the signal closes the main window as File > Exit does,
// which asks about the modified template; Cancel keeps the window, No lets
// it go.
TEST(DesignerTerminateSignalInProcessGuiTest, AModifiedTemplateIsAskedAboutAndCancelKeepsTheDesigner) {
  platform::MessageBoxRecorder boxes;
  designer::CPlandelApp app;
  ASSERT_TRUE(app.InitInstance(L""));
  wxWeakRef<designer::CMainFrame> frame(app.GetMainFrame());
  auto box = std::make_unique<CReportEntityBox>();
  box->SetRect(100, 100, 200, 160);
  app.GetDocument()->GetDoc().AddObject(std::move(box));
  ASSERT_TRUE(app.GetDocument()->GetDoc().IsModified());
  platform::TerminateRoad road;
  road.mainWindow = [&app]() -> wxWindow* { return app.GetMainFrame(); };
  // However the test ends, the signals get their default action back.
  struct Watch {
    ~Watch() { platform::RestoreTerminateSignals(); }
  } watch;
  ASSERT_TRUE(platform::CloseMainWindowOnTerminateSignals(std::move(road)));
  boxes.QueueAnswer(platform::IDCANCEL);
  ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
  ASSERT_TRUE(corvane::test::WaitFor([&] { return !boxes.Shown().empty(); })) << "nothing was asked";
  corvane::test::PumpFor(200);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Save changes to Untitled?");
  EXPECT_TRUE(frame) << "Cancel closed the designer";
  boxes.QueueAnswer(platform::IDNO);
  ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
  EXPECT_TRUE(corvane::test::WaitFor([&] { return !frame; })) << "No kept the designer";
  EXPECT_EQ(boxes.Shown().size(), 2u);
}

}  // namespace
