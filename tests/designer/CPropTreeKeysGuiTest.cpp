// The property tree on screen, driven with the real pointer and keys from
// the X server (XTest under Xvfb): what a click does on a label, a value, an
// expand box, a check box and the splitter; double clicks; the keys; the
// owner's answers that cancel; and the description pane.
#include <gtest/gtest.h>

#include <map>

#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "GuiEvents.h"
#include "designer/proptree/CPropTreeWnd.h"
#include "designer/proptree/PropTreeItems.h"
#include "platform/WindowMessages.h"

using namespace designer;
using corvane::test::PumpFor;
using corvane::test::WaitFor;

namespace {

// "General" (expanded) with the edit "Name", the read-only "Locked", the
// check box item "Flag" and "Group" (collapsed) holding "Inner"; then a
// second top-level item "More" (collapsed) holding "Last".
class CPropTreeKeysGuiTest : public ::testing::Test {
protected:
  // Builds the tree described above, shows it and waits for the list. The listener records every
  // notification with its item in seen, then returns the value stored for that code in answers, or
  // 0 when none is stored. The tests store 1 where they want the tree's owner to cancel.
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(40, 40), wxSize(360, 420));
    window = new CPropTreeWnd(frame, tree);
    tree.SetListener([this](int32_t code, CPropTreeItem* item) -> int64_t {
      seen.emplace_back(code, item);
      const auto answer = answers.find(code);
      return answer == answers.end() ? 0 : answer->second;
    });
    general = Add<CPropTreeItem>(L"General", nullptr);
    general->Expand();
    name = Add<CPropTreeItemEdit>(L"Name", general);
    name->SetText(L"old");
    name->SetInfoText(L"The name of the thing");
    locked = Add<CPropTreeItemEdit>(L"Locked", general);
    locked->SetReadOnly();
    flag = Add<CPropTreeItem>(L"Flag", general);
    flag->SetCheckBox();
    group = Add<CPropTreeItem>(L"Group", general);
    inner = Add<CPropTreeItemEdit>(L"Inner", group);
    more = Add<CPropTreeItem>(L"More", nullptr);
    last = Add<CPropTreeItemEdit>(L"Last", more);
    // Rebuild is called once, after every item has been inserted and before the frame is shown.
    window->Rebuild();
    frame->Show();
    frame->Raise();
    list = window->GetList();
    // Waits until the list is on screen and wider than 300 pixels: value clicks land at column +
    // 40 (140 with the default column of 100), and the splitter test drags relative to the width.
    // A fatal failure here in SetUp skips the test body.
    ASSERT_TRUE(WaitFor([&] { return list->IsShownOnScreen() && list->GetClientSize().x > 300; }));
    PumpFor(200);
    // Clears the notifications caused by insertion and showing, so that each test's Count only
    // sees its own input.
    seen.clear();
  }
  void TearDown() override {
    // Resets the listener first: a test may have replaced it with a lambda that captures the
    // test's local variables, and those no longer exist during teardown.
    tree.SetListener({});
    // wxWidgets deletes a destroyed top-level window later, at idle time, so the event loop is
    // pumped to let that happen before the next test.
    frame->Destroy();
    PumpFor(50);
  }

  // Creates an item of the given type, labels it and inserts it under parent, or at the top level
  // when parent is null. Insert returns the typed pointer; the tree keeps ownership.
  template <class Item>
  Item* Add(const wchar_t* label, CPropTreeItem* parent) {
    auto item = std::make_unique<Item>();
    item->SetLabelText(label);
    return tree.Insert(std::move(item), parent);
  }

  // A point of the item's row: x in the list's client area, the row's
  // middle.
  wxPoint At(CPropTreeItem* item, int x) {
    // PlaceOf is empty for a row that is not shown, such as one under a collapsed parent. The
    // expectation then fails and (0, 0) is returned. Otherwise y is the row's middle, for example
    // 21 + 20 / 2 = 31 for a row at y 21 with height 20.
    const auto place = tree.PlaceOf(item);
    EXPECT_TRUE(place.has_value());
    return place ? wxPoint(x, place->y + place->height / 2) : wxPoint();
  }
  // x 60 lies left of the default column at 100, so it hits the label; Value clicks 40 pixels
  // right of the splitter, in the attribute.
  wxPoint Label(CPropTreeItem* item) { return At(item, 60); }
  wxPoint Value(CPropTreeItem* item) { return At(item, tree.GetColumn() + 40); }

  // The pause after the move lets the list see the pointer at its new place before the button goes
  // down. The longer pump after the click lets the handlers run before the caller checks anything.
  void Click(wxPoint point) {
    input.MouseMove(list->ClientToScreen(point));
    PumpFor(50);
    input.MouseClick();
    PumpFor(100);
  }
  void DoubleClick(wxPoint point) {
    // Past twice the double-click time, so that the clicks before do not
    // make a triple click of this one.
    PumpFor(2 * wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC) + 100);
    input.MouseMove(list->ClientToScreen(point));
    PumpFor(50);
    input.MouseDblClick();
    PumpFor(150);
  }
  // The simulated key goes to whichever window has the focus, so callers first wait for the list
  // or the editor to have it.
  void Key(int key) {
    input.Char(key);
    PumpFor(60);
  }
  // Counts how many times code occurs in seen since it was last cleared.
  int Count(int32_t code) const {
    int n = 0;
    for (const auto& each : seen) n += each.first == code;
    return n;
  }

  CPropTree tree;
  wxFrame* frame = nullptr;
  CPropTreeWnd* window = nullptr;
  wxWindow* list = nullptr;
  CPropTreeItem* general = nullptr;
  CPropTreeItemEdit* name = nullptr;
  CPropTreeItemEdit* locked = nullptr;
  CPropTreeItem* flag = nullptr;
  CPropTreeItem* group = nullptr;
  CPropTreeItemEdit* inner = nullptr;
  CPropTreeItem* more = nullptr;
  CPropTreeItemEdit* last = nullptr;
  // Each notification code with its item, in the order received.
  std::vector<std::pair<int32_t, CPropTreeItem*>> seen;
  // A code's answer to the listener; a code without an entry answers 0.
  std::map<int32_t, int64_t> answers;
  wxUIActionSimulator input;
};

TEST_F(CPropTreeKeysGuiTest, TheDescriptionPaneAsksForAnItemUntilOneIsFocused) {
  EXPECT_EQ(window->GetInfo()->GetTitle(), "No Item Selected");
  EXPECT_EQ(window->GetInfo()->GetText(), "Select an item to see its description");
  // The pane holds its title and two lines of text, whatever the font.
  EXPECT_GE(window->GetInfo()->GetClientSize().y, 8 + 3 * window->GetInfo()->GetCharHeight());
  // The pane is also at least the window's fixed description height.
  EXPECT_GE(window->GetInfo()->GetClientSize().y, CPropTreeWnd::kDescriptionHeight);
  Click(Label(name));
  EXPECT_EQ(tree.GetFocusedItem(), name);
  EXPECT_EQ(window->GetInfo()->GetTitle(), "Name");
  EXPECT_EQ(window->GetInfo()->GetText(), "The name of the thing");
  // A click below the items drops the focus.
  Click(wxPoint(60, list->GetClientSize().y - 10));
  EXPECT_EQ(tree.GetFocusedItem(), nullptr);
  EXPECT_EQ(window->GetInfo()->GetTitle(), "No Item Selected");
}

// A label click focuses and selects "Name" without an editor, with one kClick and one kSelChanged.
// A value click then opens an editor holding the current text. Return stores the typed text and
// hides the editor.
TEST_F(CPropTreeKeysGuiTest, ALabelClickSelectsAndAValueClickEditsOnce) {
  Click(Label(name));
  EXPECT_EQ(tree.GetFocusedItem(), name);
  EXPECT_TRUE(name->IsSelected());
  EXPECT_EQ(window->GetActiveItem(), nullptr) << "a label click opens no editor";
  EXPECT_EQ(Count(CPropTree::kClick), 1);
  EXPECT_EQ(Count(CPropTree::kSelChanged), 1);

  seen.clear();
  Click(Value(name));
  EXPECT_EQ(Count(CPropTree::kPropClick), 1);
  ASSERT_EQ(window->GetActiveItem(), name);
  wxTextCtrl* edit = window->GetEditControl();
  ASSERT_TRUE(edit && edit->IsShown());
  EXPECT_EQ(edit->GetValue(), "old");
  ASSERT_TRUE(WaitFor([&] { return edit->HasFocus(); }));
  input.Text("new");
  ASSERT_TRUE(WaitFor([&] { return edit->GetValue() == "new"; }));
  Key(WXK_RETURN);
  EXPECT_EQ(name->GetText(), L"new");
  EXPECT_FALSE(edit->IsShown());
  // The click elsewhere afterwards commits nothing more.
  Click(Label(flag));
  // seen was last cleared before the value click, so this count covers both the Return and the
  // following click on "Flag".
  EXPECT_EQ(Count(CPropTree::kItemChanged), 1);
}

// DeleteAllItems while an edit is open commits the typed text first. The replacement listener
// reads the item's text at the moment kItemChanged arrives, which proves the item still exists and
// already holds "typed" at that point.
TEST_F(CPropTreeKeysGuiTest, WhatIsTypedGoesToTheItemBeforeTheTreeIsEmptied) {
  Click(Value(name));
  wxTextCtrl* edit = window->GetEditControl();
  ASSERT_TRUE(edit && edit->IsShown());
  ASSERT_TRUE(WaitFor([&] { return edit->HasFocus(); }));
  input.Text("typed");
  ASSERT_TRUE(WaitFor([&] { return edit->GetValue() == "typed"; }));
  seen.clear();
  std::wstring committed;
  tree.SetListener([&](int32_t code, CPropTreeItem* item) -> int64_t {
    if (code == CPropTree::kItemChanged && item == name) committed = name->GetText();
    return 0;
  });
  // As the property bar does when another entity is shown.
  tree.DeleteAllItems();
  EXPECT_EQ(committed, L"typed");
  EXPECT_EQ(window->GetActiveItem(), nullptr);
  EXPECT_FALSE(edit->IsShown());
}

// A value click on a top-level item or on a read-only item only moves the focus, and the top-level
// click sends no kPropClick. Answering 1 to kPropClick sends the notification but opens no editor.
TEST_F(CPropTreeKeysGuiTest, TopLevelAndReadOnlyValuesAndACancellingOwnerOnlySelect) {
  Click(Value(general));
  EXPECT_EQ(tree.GetFocusedItem(), general);
  EXPECT_EQ(window->GetActiveItem(), nullptr);
  EXPECT_EQ(Count(CPropTree::kPropClick), 0);
  Click(Value(locked));
  EXPECT_EQ(tree.GetFocusedItem(), locked);
  EXPECT_EQ(window->GetActiveItem(), nullptr);
  answers[CPropTree::kPropClick] = 1;
  Click(Value(name));
  EXPECT_EQ(tree.GetFocusedItem(), name);
  EXPECT_EQ(Count(CPropTree::kPropClick), 1);
  EXPECT_EQ(window->GetActiveItem(), nullptr) << "the owner cancelled the editor";
}

TEST_F(CPropTreeKeysGuiTest, TheExpandBoxAndTheCheckBoxActAndTheOwnerMayCancelTheExpand) {
  // A point 4 pixels inside the top-left corner of the item's expand box.
  const auto box = [&](CPropTreeItem* item) {
    const auto place = tree.PlaceOf(item);
    return wxPoint(place->expandBox.left + 4, place->expandBox.top + 4);
  };
  // Answering 1 to kItemExpanding makes the first click on the box do nothing.
  answers[CPropTree::kItemExpanding] = 1;
  Click(box(group));
  EXPECT_FALSE(group->IsExpanded()) << "cancelled";
  EXPECT_EQ(Count(CPropTree::kItemExpanding), 1);
  answers.clear();
  Click(box(group));
  EXPECT_TRUE(group->IsExpanded());
  // With "Group" expanded, "Inner" now has a place in the list.
  EXPECT_TRUE(tree.PlaceOf(inner));

  // Collapsing "General" while "Inner" has the focus hands it to "General".
  Click(Label(inner));
  ASSERT_EQ(tree.GetFocusedItem(), inner);
  Click(box(general));
  EXPECT_FALSE(general->IsExpanded());
  EXPECT_EQ(tree.GetFocusedItem(), general);
  // Expands "General" again, so that "Flag" has a row for the check box click.
  Click(box(general));

  seen.clear();
  const auto place = tree.PlaceOf(flag);
  // Clicks 5 pixels inside the check box: the item becomes checked, one kCheckClick is sent, and
  // the focus stays on "General", where the collapse left it.
  Click(wxPoint(place->checkBox.left + 5, place->checkBox.top + 5));
  EXPECT_TRUE(flag->IsChecked());
  EXPECT_EQ(Count(CPropTree::kCheckClick), 1);
  EXPECT_EQ(tree.GetFocusedItem(), general) << "the check box leaves the focus";
}

// Drags clamp the splitter to 16 pixels from each edge: a drag to x 3 stops at 16, a drag past the
// right edge stops at width - 16, and a drag to 120 inside the range lands exactly there.
TEST_F(CPropTreeKeysGuiTest, TheSplitterDragsToSixteenPixelsFromEitherEdge) {
  const int width = list->GetClientSize().x;
  ASSERT_EQ(tree.GetColumn(), 100);
  ASSERT_TRUE(corvane::test::DragWithMouse(list, At(name, 100), At(name, 3)));
  EXPECT_EQ(tree.GetColumn(), 16);
  ASSERT_TRUE(corvane::test::DragWithMouse(list, At(name, 16), At(name, width + 30)));
  EXPECT_EQ(tree.GetColumn(), width - 16);
  ASSERT_TRUE(corvane::test::DragWithMouse(list, At(name, width - 16), At(name, 120)));
  EXPECT_EQ(tree.GetColumn(), 120);
  // One kColumnClick for each of the three drags.
  EXPECT_EQ(Count(CPropTree::kColumnClick), 3);

  // The owner cancels: no drag starts.
  answers[CPropTree::kColumnClick] = 1;
  input.MouseMove(list->ClientToScreen(At(name, 120)));
  PumpFor(50);
  input.MouseDown();
  PumpFor(100);
  // After the cancelled press the list holds no mouse capture, so the following move and release
  // leave the column at 120.
  EXPECT_FALSE(list->HasCapture());
  input.MouseMove(list->ClientToScreen(At(name, 200)));
  PumpFor(50);
  input.MouseUp();
  PumpFor(100);
  EXPECT_EQ(tree.GetColumn(), 120);
}

// Double clicks expand or collapse only items with children, and a cancelled expand still moves
// the focus.
TEST_F(CPropTreeKeysGuiTest, DoubleClicksToggleOnlyItemsWithChildren) {
  DoubleClick(Label(more));
  EXPECT_TRUE(more->IsExpanded());
  EXPECT_EQ(tree.GetFocusedItem(), more);
  EXPECT_EQ(Count(CPropTree::kDblClick), 1);
  DoubleClick(Label(more));
  EXPECT_FALSE(more->IsExpanded());
  answers[CPropTree::kItemExpanding] = 1;
  // "Group" lies inside "General", which is expanded, so its label can be double clicked;
  // answering 1 keeps it collapsed.
  DoubleClick(Label(group));
  EXPECT_FALSE(group->IsExpanded()) << "cancelled";
  EXPECT_EQ(tree.GetFocusedItem(), group);
  answers.clear();
  // A leaf only takes the focus from the first click.
  DoubleClick(Label(flag));
  EXPECT_EQ(tree.GetFocusedItem(), flag);
  EXPECT_FALSE(flag->IsChecked());
  EXPECT_FALSE(flag->IsExpanded());
}

// The click gives the list the keyboard focus, and the test waits for it so that the simulated
// keys reach the list. End goes to "More", the last shown row while it is collapsed.
TEST_F(CPropTreeKeysGuiTest, KeysMoveTheFocusExpandCollapseAndActivate) {
  Click(Label(general));
  ASSERT_EQ(tree.GetFocusedItem(), general);
  ASSERT_TRUE(WaitFor([&] { return list->HasFocus(); }));
  Key(WXK_END);
  EXPECT_EQ(tree.GetFocusedItem(), more);
  Key(WXK_RIGHT);  // expands "More"
  EXPECT_TRUE(more->IsExpanded());
  EXPECT_EQ(tree.GetFocusedItem(), more);
  Key(WXK_RIGHT);  // expanded: moves down
  EXPECT_EQ(tree.GetFocusedItem(), last);
  Key(WXK_RIGHT);  // the last stays
  EXPECT_EQ(tree.GetFocusedItem(), last);
  Key(WXK_LEFT);  // no children: moves up
  EXPECT_EQ(tree.GetFocusedItem(), more);
  Key(WXK_LEFT);  // collapses
  EXPECT_FALSE(more->IsExpanded());
  EXPECT_EQ(tree.GetFocusedItem(), more);
  Key(WXK_UP);
  EXPECT_EQ(tree.GetFocusedItem(), group);
  answers[CPropTree::kItemExpanding] = 1;
  // Right on the collapsed "Group" asks kItemExpanding, and the answer of 1 keeps it collapsed.
  Key(WXK_RIGHT);
  EXPECT_FALSE(group->IsExpanded()) << "cancelled";
  answers.clear();
  Key(WXK_HOME);
  EXPECT_EQ(tree.GetFocusedItem(), general);
  Key(WXK_RETURN);
  EXPECT_EQ(window->GetActiveItem(), nullptr) << "a top-level item has no editor";
  // Two Downs from "General" pass "Name" and stop on "Locked".
  Key(WXK_DOWN);
  Key(WXK_DOWN);
  EXPECT_EQ(tree.GetFocusedItem(), locked);
  Key(WXK_RETURN);
  EXPECT_EQ(window->GetActiveItem(), nullptr) << "read-only";
  Key(WXK_UP);
  EXPECT_EQ(tree.GetFocusedItem(), name);
  // Return on an editable, writable item opens its editor, as a value click does.
  Key(WXK_RETURN);
  EXPECT_EQ(window->GetActiveItem(), name);
  ASSERT_TRUE(window->GetEditControl() && window->GetEditControl()->IsShown());
}

// DisableInput(true) also disables the frame. The test enables the frame again so that clicks and
// keys do reach the list, which shows that the tree itself ignores them: the focus stays, no
// editor opens, and no notification is sent.
TEST_F(CPropTreeKeysGuiTest, WhileInputIsDisabledNeitherKeysNorClicksDoAnything) {
  Click(Label(name));
  ASSERT_TRUE(WaitFor([&] { return list->HasFocus(); }));
  tree.DisableInput(true);
  EXPECT_FALSE(frame->IsEnabled()) << "the owner is disabled with it";
  frame->Enable();  // so that the clicks reach the list
  seen.clear();
  list->SetFocus();
  PumpFor(50);
  Key(WXK_DOWN);
  Click(Value(name));
  Click(Label(more));
  EXPECT_EQ(tree.GetFocusedItem(), name);
  EXPECT_EQ(window->GetActiveItem(), nullptr);
  EXPECT_TRUE(seen.empty());
  tree.DisableInput(false);
  EXPECT_TRUE(frame->IsEnabled());
  // Once input is enabled again, the frame is enabled too, and Down moves from "Name" to "Locked".
  Key(WXK_DOWN);
  EXPECT_EQ(tree.GetFocusedItem(), locked);
}

// Space on the focused check box row toggles it and sends kCheckClick.
TEST_F(CPropTreeKeysGuiTest, SpaceTogglesACheckBoxRowThatKeepsItsBoxWhenSelected) {
  Click(Label(flag));
  ASSERT_EQ(tree.GetFocusedItem(), flag);
  ASSERT_TRUE(flag->IsSelected());
  Key(WXK_SPACE);
  EXPECT_TRUE(flag->IsChecked());
  EXPECT_EQ(Count(CPropTree::kCheckClick), 1);
  Key(WXK_SPACE);
  EXPECT_FALSE(flag->IsChecked());
  // Space on a row without a box changes nothing.
  Click(Label(name));
  Key(WXK_SPACE);
  EXPECT_FALSE(flag->IsChecked());
  // seen was not cleared, so the count of 2 covers both toggles, and the Space on "Name" added
  // none.
  EXPECT_EQ(Count(CPropTree::kCheckClick), 2);

  // The selected row's box is drawn over its highlight.
  Click(Label(flag));
  // Draws the list, with "Flag" selected, into a bitmap the size of its client area. It then
  // counts the pixels inside the check box rectangle that differ from the highlight colour; more
  // than 10 means the box shows over the highlight.
  wxBitmap drawn(list->GetClientSize());
  {
    wxMemoryDC dc(drawn);
    window->GetList()->Draw(dc);
  }
  const wxImage image = drawn.ConvertToImage();
  const auto place = tree.PlaceOf(flag);
  ASSERT_TRUE(place.has_value());
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  int other = 0;
  for (int y = place->checkBox.top; y < place->checkBox.bottom; ++y) {
    for (int x = place->checkBox.left; x < place->checkBox.right; ++x) {
      other += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) != highlight;
    }
  }
  EXPECT_GT(other, 10) << "the highlight hides the box";
}

TEST_F(CPropTreeKeysGuiTest, AllTreesShareTwoFontsInTahomaOrElseMsSansSerif) {
  // The expected face is Tahoma when the system knows it, otherwise MS Sans Serif, and the bold
  // font has the same face.
  const wxString face = wxFontEnumerator::IsValidFacename("Tahoma") ? "Tahoma" : "MS Sans Serif";
  EXPECT_EQ(window->GetNormalFont().GetFaceName(), face);
  EXPECT_EQ(window->GetBoldFont().GetFaceName(), face);
  EXPECT_EQ(window->GetBoldFont().GetWeight(), wxFONTWEIGHT_BOLD);
  CPropTree other;
  // A second window on another tree gets fonts equal to the first window's; it is destroyed before
  // the frame.
  auto* second = new CPropTreeWnd(frame, other);
  EXPECT_TRUE(second->GetNormalFont().IsSameAs(window->GetNormalFont())) << "one font for all trees";
  EXPECT_TRUE(second->GetBoldFont().IsSameAs(window->GetBoldFont()));
  second->Destroy();
}

// The tree's window tells its parent, which may answer.
TEST(CPropTreeNotifyGuiTest, NotificationsReachTheParentWhichMayCancel) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(40, 40), wxSize(360, 300));
  CPropTree tree;
  // 144 is the window id; it comes back as the message's WParam and as the record's id.
  auto* window = new CPropTreeWnd(frame, tree, 144);
  std::vector<PropTreeNotification> told;
  // Only kWmNotify messages are handled here; any other message is skipped, so it goes on to
  // normal handling.
  frame->Bind(EVT_CORVANE_MESSAGE, [&](platform::WindowMessageEvent& event) {
    if (event.GetMessage() != kWmNotify) return event.Skip();
    // The LParam carries a pointer to the notification record, which is copied into told so that
    // the test reads the copies after the handler has returned.
    const auto* record = reinterpret_cast<const PropTreeNotification*>(event.GetLParam());
    EXPECT_EQ(event.GetWParam(), 144u);
    told.push_back(*record);
    // The attribute click is cancelled: no editor.
    event.SetResult(record->code == CPropTree::kPropClick ? 1 : 0);
  });
  auto general = std::make_unique<CPropTreeItem>();
  general->SetLabelText(L"General");
  general->Expand();
  CPropTreeItem* root = tree.InsertItem(std::move(general));
  auto edit = std::make_unique<CPropTreeItemEdit>();
  edit->SetLabelText(L"Name");
  CPropTreeItem* name = tree.InsertItem(std::move(edit), root);
  window->Rebuild();
  frame->Show();
  CPropTreeList* list = window->GetList();
  ASSERT_TRUE(WaitFor([&] { return list->IsShownOnScreen() && list->GetClientSize().x > 300; }));
  PumpFor(150);
  // The two InsertItem calls give exactly two notifications; the second names the inserted item,
  // this window and the id 144.
  ASSERT_EQ(told.size(), 2u) << "two insertions";
  EXPECT_EQ(told[0].code, CPropTree::kItemInserted);
  EXPECT_EQ(told[1].item, name);
  EXPECT_EQ(told[1].window, window);
  EXPECT_EQ(told[1].id, 144);
  told.clear();
  const auto place = tree.PlaceOf(name);
  wxUIActionSimulator input;
  input.MouseMove(list->ClientToScreen(wxPoint(tree.GetColumn() + 40, place->y + place->height / 2)));
  PumpFor(50);
  input.MouseClick();
  PumpFor(150);
  std::vector<int32_t> codes;
  for (const auto& each : told) codes.push_back(each.code);
  // A value click on an unfocused item notifies in this order: kClick, then kSelChanged, then
  // kPropClick, whose answer of 1 keeps the editor closed.
  EXPECT_EQ(codes, (std::vector<int32_t>{CPropTree::kClick, CPropTree::kSelChanged, CPropTree::kPropClick}));
  EXPECT_EQ(window->GetActiveItem(), nullptr) << "the parent cancelled the editor";
  frame->Destroy();
  PumpFor(50);
}

}  // namespace
