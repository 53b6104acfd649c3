// The main window with the real mouse and keys (through the X server): the
// splitter dragged, the tree's first steps, the key lights.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <wx/splitter.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "common/ui/popup_menu.h"
#include "shell/CItemsView.h"
#include "shell/CLeftView.h"
#include "shell/CMainFrame.h"
#include "shell/CQuennetView.h"
#include "shell/InvoicesView.h"
#include "shell/NavigationRules.h"
#include "tests/shell/ShellFixtures.h"
#include "GuiEvents.h"

#include "KeyLights.h"

namespace {

using corvane::test::SetScrollLockLight;
using Result = CQuennetApp::StartupResult;

class MainWindowKeysGuiTest : public corvane::test::ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseNewDatabase();
  }
};

// Dragged against the window's left edge, the sash stops at the least pane
// width and the tree is still laid out (GTK reports nothing).
TEST_F(MainWindowKeysGuiTest, TheSashDraggedToTheLeftEdgeStopsAtTheLeastTreeWidth) {
  ASSERT_EQ(Start(), Result::Started);
  wxSplitterWindow* splitter = MainFrame()->GetSplitter();
  ASSERT_NE(splitter, nullptr);
  MainFrame()->Raise();
  ASSERT_TRUE(corvane::test::WaitFor([&] { return splitter->IsShownOnScreen() && splitter->GetSashPosition() > 0; }));
  const int sash = splitter->GetSashPosition() + splitter->GetSashSize() / 2;
  const int middle = splitter->GetClientSize().y / 2;
  wxUIActionSimulator mouse;
  mouse.MouseMove(splitter->ClientToScreen(wxPoint(sash, middle)));
  corvane::test::PumpFor(50);
  mouse.MouseDown();
  corvane::test::PumpFor(50);
  for (int step = 1; step <= 5; ++step) {
    mouse.MouseMove(splitter->ClientToScreen(wxPoint(sash - (sash + 20) * step / 5, middle)));
    corvane::test::PumpFor(30);
  }
  mouse.MouseUp();
  EXPECT_TRUE(corvane::test::WaitFor(
      [&] { return splitter->GetSashPosition() == navigation::kMinimumPaneWidth && !splitter->HasCapture(); }))
      << "the sash is at " << splitter->GetSashPosition();
  EXPECT_TRUE(Tree()->IsShownOnScreen());
}

// Whether the keyboard focus is in the window or a window inside it.
bool HasFocusIn(wxWindow* window) {
  for (wxWindow* at = wxWindow::FindFocus(); at; at = at->GetParent())
    if (at == window) return true;
  return false;
}

// At start the tree has the keys, its first node selected and drawn so, and
// the right pane shows nothing yet (no list is read): Return shows the
// selected node's list, the arrows move on to the next node's, Tab goes on
// to the list and Shift+Tab back to the tree.
TEST_F(MainWindowKeysGuiTest, TheTreeStartsWithTheKeysOnItsFirstNode) {
  ASSERT_EQ(Start(), Result::Started);
  MainFrame()->Raise();
  ASSERT_TRUE(corvane::test::WaitFor([&] { return MainFrame()->IsActive(); }));
  CLeftView* tree = Tree();
  EXPECT_TRUE(corvane::test::WaitFor([&] { return wxWindow::FindFocus() == tree; }));
  EXPECT_EQ(tree->GetSelection(), tree->GetInventoryNode());
  EXPECT_NE(dynamic_cast<CQuennetView*>(MainFrame()->GetRightView()), nullptr);
  EXPECT_EQ(tree->GetPaneKind(), navigation::kNoKind);

  wxUIActionSimulator keys;
  keys.Char(WXK_RETURN);
  EXPECT_TRUE(corvane::test::WaitFor(
      [&] { return dynamic_cast<CItemsView*>(MainFrame()->GetRightView()) != nullptr; }));
  keys.Char(WXK_DOWN);
  EXPECT_TRUE(corvane::test::WaitFor(
      [&] { return dynamic_cast<InvoicesView*>(MainFrame()->GetRightView()) != nullptr; }));
  EXPECT_EQ(tree->GetSelection(), tree->GetInvoicesNode());

  wxWindow* list = MainFrame()->GetRightView()->GetViewWindow();
  keys.Char(WXK_TAB);
  EXPECT_TRUE(corvane::test::WaitFor([&] { return HasFocusIn(list); }));
  keys.Char(WXK_TAB, wxMOD_SHIFT);
  EXPECT_TRUE(corvane::test::WaitFor([&] { return wxWindow::FindFocus() == tree; }));
}

// A click on the node selected at start shows its list, as a click on any
// other node does.
TEST_F(MainWindowKeysGuiTest, AClickOnTheFirstNodeShowsItsList) {
  ASSERT_EQ(Start(), Result::Started);
  MainFrame()->Raise();
  ASSERT_TRUE(corvane::test::WaitFor([&] { return MainFrame()->IsActive(); }));
  CLeftView* tree = Tree();
  ASSERT_EQ(tree->GetSelection(), tree->GetInventoryNode());
  wxRect label;
  ASSERT_TRUE(tree->GetBoundingRect(tree->GetInventoryNode(), label, true));
  wxUIActionSimulator mouse;
  mouse.MouseMove(tree->ClientToScreen(label.GetPosition() + wxPoint(label.width / 2, label.height / 2)));
  corvane::test::PumpFor(50);
  mouse.MouseClick();
  EXPECT_TRUE(corvane::test::WaitFor(
      [&] { return dynamic_cast<CItemsView*>(MainFrame()->GetRightView()) != nullptr; }));
  EXPECT_EQ(tree->GetPaneKind(), navigation::kInventory);
}

// The Menu key and Shift+F10 open the tree's context menu at the selected
// node, wherever the pointer rests; the right button opens it at the pointer
// (on the node clicked, selected first).
TEST_F(MainWindowKeysGuiTest, TheTreesMenuOpensAtTheSelectedNodeFromTheKeys) {
  ASSERT_EQ(Start(), Result::Started);
  MainFrame()->Raise();
  ASSERT_TRUE(corvane::test::WaitFor([&] { return MainFrame()->IsActive(); }));
  CLeftView* tree = Tree();
  ASSERT_TRUE(corvane::test::WaitFor([&] { return wxWindow::FindFocus() == tree; }));
  struct Asked {
    wxTreeItemId selected;
    std::optional<wxPoint> place;  // none: at the pointer
  };
  std::vector<Asked> asked;
  popup_menu::SetTrackHandler([&](const popup_menu&, wxWindow*, bool) {
    asked.push_back({tree->GetSelection(), popup_menu::GetKeyboardPlace()});
    return 0;
  });
  struct ResetTrack {
    ~ResetTrack() { popup_menu::SetTrackHandler(nullptr); }
  } reset;
  auto labelOnScreen = [&](const wxTreeItemId& node) {
    wxRect label;
    EXPECT_TRUE(tree->GetBoundingRect(node, label, true));
    return wxRect(tree->ClientToScreen(label.GetPosition()), label.GetSize());
  };

  wxUIActionSimulator input;
  // The pointer rests at the other end of the window.
  input.MouseMove(MainFrame()->GetScreenRect().GetBottomRight() - wxPoint(20, 20));
  const wxTreeItemId clients = tree->FindRoot(navigation::kClients);
  input.Char(WXK_DOWN);
  input.Char(WXK_DOWN);
  ASSERT_TRUE(corvane::test::WaitFor([&] { return tree->GetSelection() == clients; }));
  input.Char(WXK_F10, wxMOD_SHIFT);
  ASSERT_TRUE(corvane::test::WaitFor([&] { return asked.size() == 1; }));
  EXPECT_EQ(asked[0].selected, clients);
  ASSERT_TRUE(asked[0].place);
  EXPECT_TRUE(labelOnScreen(clients).Contains(*asked[0].place))
      << asked[0].place->x << "," << asked[0].place->y;

  const wxTreeItemId finance = tree->FindRoot(navigation::kFinanceInfo);
  input.Char(WXK_DOWN);
  input.Char(WXK_DOWN);
  ASSERT_TRUE(corvane::test::WaitFor([&] { return tree->GetSelection() == finance; }));
  input.Char(WXK_MENU);
  ASSERT_TRUE(corvane::test::WaitFor([&] { return asked.size() == 2; }));
  EXPECT_EQ(asked[1].selected, finance);
  ASSERT_TRUE(asked[1].place);
  EXPECT_TRUE(labelOnScreen(finance).Contains(*asked[1].place))
      << asked[1].place->x << "," << asked[1].place->y;

  const wxTreeItemId invoices = tree->GetInvoicesNode();
  const wxRect label = labelOnScreen(invoices);
  input.MouseMove(label.GetPosition() + wxPoint(label.width / 2, label.height / 2));
  corvane::test::PumpFor(50);
  input.MouseClick(wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(corvane::test::WaitFor([&] { return asked.size() == 3; }));
  EXPECT_EQ(asked[2].selected, invoices);
  EXPECT_FALSE(asked[2].place) << "a right click opens the menu at the pointer";
  EXPECT_FALSE(popup_menu::GetKeyboardPlace());
}

// The key indicators of the status bar: with the keyboard's scroll lock
// light on, the last pane shows "SCRL" (as caps lock shows "CAP" and num
// lock "NUM"), and with it off again nothing. The light is switched through
// the X server, as the key does where the keyboard map binds it (the test
// server's map does not).
TEST_F(MainWindowKeysGuiTest, TheScrollLockPaneShowsTheKeysLight) {
  ASSERT_EQ(Start(), Result::Started);
  wxStatusBar* bar = MainFrame()->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetFieldsCount(), 4);
  ASSERT_TRUE(SetScrollLockLight(false));
  ASSERT_TRUE(corvane::test::WaitFor([&] { return bar->GetStatusText(3).empty(); }));
  ASSERT_TRUE(SetScrollLockLight(true));
  EXPECT_TRUE(corvane::test::WaitFor([&] { return bar->GetStatusText(3) == L"SCRL"; }));
  // Its pane is wide enough for the text.
  wxRect pane;
  ASSERT_TRUE(bar->GetFieldRect(3, pane));
  EXPECT_GT(pane.width, bar->GetTextExtent(L"SCRL").x);
  ASSERT_TRUE(SetScrollLockLight(false));
  EXPECT_TRUE(corvane::test::WaitFor([&] { return bar->GetStatusText(3).empty(); }));
}

}  // namespace
