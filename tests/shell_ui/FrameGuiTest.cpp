// Frames under Xvfb: placement and bars kept across a restart, the minimum
// size, the save question on close, and commands reaching the active view,
// then the frame, then the application.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>
#include <wx/dialog.h>

#include "platform/MessageBox.h"
#include "tests/support/GuiEvents.h"
#include "shell/ui/BaseSaveFrame.h"
#include "shell/ui/FormBars.h"
#include "shell/ui/WindowPlacement.h"
#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "common/ui/View.h"

namespace {

void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxYield();
    wxMilliSleep(10);
  }
}

class TestFrame : public BaseSaveFrame {
public:
  explicit TestFrame(const std::wstring& name, bool saves = true) : m_saves(saves) { m_frameName = name; }
  bool SaveChanges() override {
    ++saveCalls;
    return m_saves && BaseSaveFrame::SaveChanges();
  }
  int saveCalls = 0;

protected:
  int OnCreate() override {
    CreateToolBar();
    CreateStatusBar();
    return 0;
  }

private:
  bool m_saves;
};

class PanelView : public wxPanel, public View {
public:
  explicit PanelView(wxWindow* parent) : wxPanel(parent) {}
  wxWindow* GetViewWindow() override { return this; }
  void OnInitialUpdate() override { ++initialUpdates; }
  void OnUpdate(View*, long hint, void*) override { lastHint = hint; }
  int initialUpdates = 0;
  long lastHint = 0;
};

bool IsGone(wxWindow* window) {
  return !wxTopLevelWindows.Find(window);
}

}  // namespace

TEST(FrameGuiTest, ReopensWhereItWasClosedWithItsBars) {
  auto* frame = new TestFrame(L"PlacementFrameWnd");
  ASSERT_TRUE(frame->LoadFrame(L"Placement"));
  frame->SetSize(120, 80, 500, 400);
  frame->GetToolBar()->Hide();
  frame->Show();
  // A window manager places and frames the window a while after it is shown.
  const wxRect placed(120, 80, 500, 400);
  corvane::test::WaitFor([&] { return frame->GetRect() == placed; });
  wxRect closedAt = frame->GetRect();
  EXPECT_EQ(closedAt, placed);
  ASSERT_TRUE(frame->Close());
  Pump();
  ASSERT_TRUE(IsGone(frame));

  auto* reopened = new TestFrame(L"PlacementFrameWnd");
  ASSERT_TRUE(reopened->LoadFrame(L"Placement"));
  reopened->Show();
  corvane::test::WaitFor([&] { return reopened->GetRect() == closedAt; });
  EXPECT_EQ(reopened->GetRect(), closedAt);
  EXPECT_FALSE(reopened->GetToolBar()->IsShown());
  EXPECT_TRUE(reopened->GetStatusBar()->IsShown());

  auto* other = new TestFrame(L"OtherFrameWnd");  // another name, its own place
  ASSERT_TRUE(other->LoadFrame(L"Other"));
  EXPECT_NE(other->GetRect(), closedAt);
  reopened->Destroy();
  other->Destroy();
  Pump();
}

// A dialog shown from a frame (a window with another border: no resize
// handle) leaves the frame to be closed and reopened at the size it had:
// never a few pixels more each time.
TEST(FrameGuiTest, ReopensAtItsSizeAfterADialog) {
  auto* frame = new TestFrame(L"DialogFrameWnd");
  ASSERT_TRUE(frame->LoadFrame(L"Dialog"));
  frame->SetSize(150, 120, 500, 400);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    frame->ShowFrame();
    Pump();
    const wxRect shown = frame->GetRect();
    auto* dialog = new wxDialog(frame, wxID_ANY, "Modal", wxDefaultPosition, wxSize(200, 100));
    dialog->CallAfter([dialog] { dialog->EndModal(wxID_CANCEL); });
    dialog->ShowModal();
    dialog->Destroy();
    Pump();
    EXPECT_EQ(frame->GetRect(), shown);
    ASSERT_TRUE(frame->Close());
    Pump();
    ASSERT_TRUE(IsGone(frame));

    frame = new TestFrame(L"DialogFrameWnd");
    ASSERT_TRUE(frame->LoadFrame(L"Dialog"));
    frame->ShowFrame();
    ASSERT_TRUE(corvane::test::WaitFor([&] { return frame->IsShownOnScreen(); }));
    Pump();
    EXPECT_EQ(frame->GetRect(), shown);
  }
  frame->Destroy();
  Pump();
}

// Without a stored placement a frame first opens in the middle of the
// screen's work area, and no larger than it, even when its form asks for
// more room than the screen has.
TEST(FrameGuiTest, FirstOpensOnTheScreen) {
  const wxRect area = wxDisplay(0u).GetClientArea();
  for (const wxSize wanted : {wxSize(500, 400), wxSize(area.width + 200, area.height + 300)}) {
    auto* frame = new TestFrame(L"FirstPlacementFrameWnd" + std::to_wstring(wanted.x));
    ASSERT_TRUE(frame->LoadFrame(L"First"));
    frame->SetClientSize(wanted);
    frame->ShowFrame();
    Pump();
    const wxRect rect = frame->GetRect();
    EXPECT_TRUE(area.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
    EXPECT_NEAR(rect.x + rect.width / 2, area.x + area.width / 2, 2);
    EXPECT_NEAR(rect.y + rect.height / 2, area.y + area.height / 2, 2);
    frame->Destroy();
    Pump();
  }
}

namespace {

// A view laid out for one size, as the editing forms are.
class FormView : public PanelView {
public:
  FormView(wxWindow* parent, wxSize size) : PanelView(parent), m_size(size) {}
  wxSize GetFormSize() override { return m_size; }

private:
  wxSize m_size;
};

// Shows a frame holding a form, its placement stored before.
TestFrame* ShowWithForm(const std::wstring& name, const wxRect& stored, wxSize formSize) {
  WindowPlacement placement;
  placement.left = stored.x;
  placement.top = stored.y;
  placement.right = stored.GetRight() + 1;
  placement.bottom = stored.GetBottom() + 1;
  placement.Save(kWinPosKey, name);
  auto* frame = new TestFrame(name);
  if (!frame->LoadFrame(L"Form")) return nullptr;
  auto* view = new FormView(frame, formSize);
  frame->AddFrameView(view);
  frame->SetActiveView(view);
  frame->InitialUpdateFrame();
  corvane::test::WaitFor([&] { return frame->IsShownOnScreen(); });
  Pump();
  return frame;
}

}  // namespace

// A form larger than the frame's remembered inside opens whole: the frame
// grows, and moves back onto the screen's work area where it would reach
// past it; never larger than that area.
TEST(FrameGuiTest, GrowsToHoldItsFormWithinTheWorkArea) {
  corvane::test::ShowAFrameFirst();
  const wxRect area = wxDisplay(0u).GetClientArea();
  const wxSize form(700, 520);
  TestFrame* frame =
      ShowWithForm(L"FormFrameWnd", wxRect(area.GetRight() - 500, area.GetBottom() - 400, 400, 350), form);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(corvane::test::WaitFor([&] {
    const wxSize client = frame->GetActiveView()->GetViewWindow()->GetSize();
    return client.x >= form.x && client.y >= form.y;
  })) << frame->GetClientSize().x << "x" << frame->GetClientSize().y;
  EXPECT_TRUE(area.Contains(frame->GetRect()));
  frame->Destroy();
  Pump();

  frame = ShowWithForm(L"HugeFormFrameWnd", wxRect(100, 80, 400, 350), area.GetSize() * 2);
  ASSERT_TRUE(frame);
  EXPECT_TRUE(corvane::test::WaitFor([&] { return frame->GetRect() == area; }))
      << frame->GetRect().x << "," << frame->GetRect().y << " " << frame->GetRect().width << "x"
      << frame->GetRect().height;
  frame->Destroy();
  Pump();
}

// A frame whose place is stored takes its size before its view is made; it
// opens with the view filling it even when the desktop had shown it already
// (raising a hidden window shows it), which brings no size event.
TEST(FrameGuiTest, OpensWithItsViewFillingItWhenShownBeforeItsTime) {
  WindowPlacement placement;
  placement.left = 90;
  placement.top = 70;
  placement.right = 90 + 500;
  placement.bottom = 70 + 400;
  placement.Save(kWinPosKey, L"EarlyFrameWnd");
  auto* frame = new TestFrame(L"EarlyFrameWnd");
  ASSERT_TRUE(frame->LoadFrame(L"Early"));
  auto* view = new PanelView(frame);
  frame->AddFrameView(view);
  frame->SetActiveView(view);
  frame->Raise();
  Pump();
  frame->InitialUpdateFrame();
  EXPECT_TRUE(corvane::test::WaitFor([&] { return view->GetSize() == frame->GetClientSize(); }))
      << "the view is " << view->GetSize().x << "x" << view->GetSize().y << " in " << frame->GetClientSize().x
      << "x" << frame->GetClientSize().y;
  frame->Destroy();
  Pump();
}

TEST(FrameGuiTest, CannotBeMadeSmallerThan320Pixels) {
  auto* frame = new TestFrame(L"SmallFrameWnd");
  ASSERT_TRUE(frame->LoadFrame(L"Small"));
  frame->ShowFrame();
  frame->SetSize(100, 100);
  Pump();
  EXPECT_GE(frame->GetSize().x, 320);
  EXPECT_GE(frame->GetSize().y, 320);
  frame->Destroy();
  Pump();
}

TEST(FrameGuiTest, ClosingAModifiedFrameAsksFirst) {
  platform::MessageBoxRecorder boxes;
  auto* frame = new TestFrame(L"SaveFrameWnd", false);
  ASSERT_TRUE(frame->LoadFrame(L"Save"));
  frame->ShowFrame();
  Pump();

  frame->Close();  // not modified: closes without a question
  Pump();
  EXPECT_TRUE(IsGone(frame));
  EXPECT_TRUE(boxes.Shown().empty());

  frame = new TestFrame(L"SaveFrameWnd", false);
  ASSERT_TRUE(frame->LoadFrame(L"Save"));
  frame->ShowFrame();
  MarkFrameModified(frame->GetStatusBar());  // as a page or control does
  EXPECT_TRUE(frame->IsModified());

  boxes.QueueAnswer(platform::IDCANCEL);
  EXPECT_FALSE(frame->Close());
  boxes.QueueAnswer(platform::IDYES);  // the save fails: stays open
  EXPECT_FALSE(frame->Close());
  Pump();
  EXPECT_FALSE(IsGone(frame));
  EXPECT_EQ(frame->saveCalls, 1);
  EXPECT_TRUE(frame->IsModified());

  boxes.QueueAnswer(platform::IDNO);
  EXPECT_TRUE(frame->Close());
  Pump();
  EXPECT_TRUE(IsGone(frame));
  EXPECT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Would you like to save the changes?");
}

// Leaving the program asks each modified frame in turn; a Cancel at the second
// keeps the program, and the first, answered No, keeps its edits: it asks
// again when it is closed later.
TEST(FrameGuiTest, ACancelledExitKeepsTheEditsOfFramesAnsweredNo) {
  platform::MessageBoxRecorder boxes;
  TestFrame* frames[] = {new TestFrame(L"ExitFrameWnd"), new TestFrame(L"ExitFrameWnd")};
  for (TestFrame* frame : frames) {
    ASSERT_TRUE(frame->LoadFrame(L"Exit"));
    frame->ShowFrame();
    frame->SetModified(true);
  }
  Pump();

  boxes.QueueAnswer(platform::IDNO);
  boxes.QueueAnswer(platform::IDCANCEL);
  EXPECT_FALSE(QueryCloseModifiedFrames(nullptr));
  EXPECT_EQ(boxes.Shown().size(), 2u);
  for (TestFrame* frame : frames) {
    ASSERT_TRUE(frame->IsModified());
    EXPECT_EQ(frame->saveCalls, 0);
  }

  boxes.QueueAnswer(platform::IDCANCEL);  // each asks again on its own close
  EXPECT_FALSE(frames[0]->Close());
  boxes.QueueAnswer(platform::IDCANCEL);
  EXPECT_FALSE(frames[1]->Close());
  EXPECT_EQ(boxes.Shown().size(), 4u);

  boxes.QueueAnswer(platform::IDNO);  // all agree: the edits go, nothing saved
  boxes.QueueAnswer(platform::IDNO);
  EXPECT_TRUE(QueryCloseModifiedFrames(nullptr));
  for (TestFrame* frame : frames) {
    EXPECT_FALSE(frame->IsModified());
    EXPECT_EQ(frame->saveCalls, 0);
    frame->Destroy();
  }
  Pump();
}

TEST(FrameGuiTest, CommandsReachTheActiveViewThenTheFrameThenTheApplication) {
  enum { kViewCommand = 5001, kFrameCommand, kAppCommand, kViewAndFrame };
  std::vector<std::string> heard;
  Document document;
  DocTemplate docTemplate(
      137,
      [](wxWindow* parent) -> BaseFrameWnd* {
        auto* frame = new TestFrame(L"RoutingFrameWnd");
        if (!frame->LoadFrame(L"Routing", wxDEFAULT_FRAME_STYLE, parent)) {
          delete frame;
          return nullptr;
        }
        return frame;
      },
      [](BaseFrameWnd* frame) -> View* { return new PanelView(frame); });
  BaseFrameWnd* frame = docTemplate.CreateNewFrame(document);
  ASSERT_TRUE(frame);
  auto* view = dynamic_cast<PanelView*>(frame->GetActiveView());
  ASSERT_TRUE(view);
  EXPECT_EQ(document.GetViews().size(), 1u);
  EXPECT_EQ(view->GetParentFrame(), frame);
  DocTemplate::InitialUpdateFrame(frame);
  EXPECT_EQ(view->initialUpdates, 1);
  EXPECT_TRUE(frame->IsShown());

  view->Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { heard.push_back("view"); }, kViewCommand);
  view->Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { heard.push_back("view"); }, kViewAndFrame);
  frame->Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { heard.push_back("frame"); }, kFrameCommand);
  frame->Bind(
      wxEVT_MENU, [&](wxCommandEvent&) { heard.push_back("frame"); }, kViewAndFrame);
  auto appHandler = [&](wxCommandEvent&) { heard.push_back("app"); };
  wxTheApp->Bind(wxEVT_MENU, appHandler, kAppCommand);

  for (int id : {kViewCommand, kFrameCommand, kAppCommand, kViewAndFrame}) {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);  // as from the frame's menu or toolbar
    frame->GetEventHandler()->ProcessEvent(command);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"view", "frame", "app", "view"}));

  // A command from a control inside the view goes through the view once.
  heard.clear();
  wxCommandEvent inner(wxEVT_MENU, kViewCommand);
  inner.SetEventObject(view);
  view->GetEventHandler()->ProcessEvent(inner);
  EXPECT_EQ(heard, (std::vector<std::string>{"view"}));

  document.UpdateAllViews(nullptr, 42);
  EXPECT_EQ(view->lastHint, 42);
  document.UpdateAllViews(view, 7);  // the sender is not told
  EXPECT_EQ(view->lastHint, 42);

  wxTheApp->Unbind(wxEVT_MENU, appHandler, kAppCommand);
  frame->Destroy();
  Pump();
  EXPECT_TRUE(document.GetViews().empty());  // views leave with their frame
}

// A form's frame gets its File menu, ending with Close, and a toolbar with
// the same commands and separators from one table.
TEST(FrameGuiTest, FormBarsShowOneTableInTheMenuAndTheToolbar) {
  enum { kNew = 7001, kSave, kClose, kBars };
  static const FormCommand kCommands[] = {
      {kNew, L"New\tCtrl+N", L"New Line", L"New Line (Ctrl+N)", wxART_NEW},
      {},
      {kSave, L"Save\tCtrl+S", L"Save the Form", L"Save the Form (Ctrl+S)", wxART_FILE_SAVE},
  };
  class FormFrame : public BaseFrameWnd {
  protected:
    int OnCreate() override { return CreateFormBars(*this, kCommands, {kClose, L"Close"}, kBars) ? 0 : -1; }
  };
  auto* frame = new FormFrame;
  ASSERT_TRUE(frame->LoadFrame(L"Form"));
  frame->ShowFrame();
  Pump();

  wxMenu* file = frame->GetMenuBar()->GetMenu(0);
  EXPECT_EQ(frame->GetMenuBar()->GetMenuLabelText(0), L"File");
  std::vector<std::wstring> entries;
  for (const wxMenuItem* entry : file->GetMenuItems())
    entries.push_back(entry->IsSeparator() ? L"-" : (entry->GetItemLabel() + L"|" + entry->GetHelp()).ToStdWstring());
  EXPECT_EQ(entries, (std::vector<std::wstring>{L"New\tCtrl+N|New Line", L"-", L"Save\tCtrl+S|Save the Form", L"-",
                                                L"Close|"}));

  wxToolBar* tools = frame->GetToolBar();
  ASSERT_NE(tools, nullptr);
  EXPECT_EQ(tools->GetId(), kBars);
  ASSERT_EQ(tools->GetToolsCount(), 3u);
  EXPECT_TRUE(tools->GetToolByPos(1)->IsSeparator());
  EXPECT_EQ(tools->GetToolShortHelp(kSave), L"Save the Form (Ctrl+S)");
  EXPECT_EQ(tools->GetToolLongHelp(kSave), L"Save the Form");
  EXPECT_NE(frame->GetStatusBar(), nullptr);

  wxCommandEvent close(wxEVT_MENU, kClose);
  frame->GetEventHandler()->ProcessEvent(close);
  Pump();
  EXPECT_TRUE(IsGone(frame));
}
