// Editing in the property bar with the real pointer and keys of the X
// server: a refused value left by a click on the paper, keys that belong to
// the tree and not to the canvas, Tab into the tree and out of it, Escape in
// an in-place edit, a combo's list with the mouse and the keys, leaving the
// colour palette, and a font dialog whose loop lets the item go.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/odcombo.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "DesignerInputFixture.h"
#include "GuiEvents.h"
#include "TestEnvironment.h"
#include "common/ui/TextLength.h"
#include "designer/TemplateFiles.h"
#include "designer/DesignerMessages.h"
#include "designer/bars/CDiagramPropertyBar.h"
#include "designer/proptree/CPropTreeWnd.h"
#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessages.h"
#include "template/CReportEntityBox.h"
#include "template/CPlandelDoc.h"
#include "template/CReportEntityLabel.h"

using namespace designer;
using corvane::test::PumpFor;
using corvane::test::WaitFor;

namespace {

// What a real modal box does to the window holding the mouse.
struct CaptureLoss : wxWindow {
  static void Notify() { NotifyCaptureLost(); }
};

class PropertyTreeEditsKeysGuiTest : public designer::test::DesignerInputTest {
protected:
  // Draws a box and waits until the bar shows it.
  CReportEntityBox* DrawBox() {
    platform::SendMessage(view, WM_CORVANE_START_DRAWING, 2);
    Drag(wxPoint(100, 100), wxPoint(300, 200));
    bar = frame->GetPropertyBar();
    EXPECT_TRUE(WaitFor([&] { return Row(L"X1") != nullptr; })) << "the bar shows no box";
    auto* box = dynamic_cast<CReportEntityBox*>(Container().GetAt(0));
    EXPECT_NE(box, nullptr);
    return box;
  }

  CPropTreeItem* Row(const std::wstring& label) const {
    if (!bar) return nullptr;
    for (CPropTreeItem* item : bar->GetTree().GetVisibleItems()) {
      if (item->GetLabelText() == label) return item;
    }
    return nullptr;
  }

  // The screen point of a row's label or value.
  wxPoint RowPoint(const std::wstring& label, bool value) {
    CPropTree& tree = bar->GetTree();
    CPropTreeItem* item = Row(label);
    EXPECT_NE(item, nullptr) << "no row";
    if (!item) return {};
    tree.EnsureVisible(item);
    bar->GetTreeWindow()->Rebuild();
    const auto place = tree.PlaceOf(item);
    const int x = value ? tree.GetColumn() + 20 : place->labelLeft + 4;
    return bar->GetTreeWindow()->GetList()->ClientToScreen(wxPoint(x, place->y + place->height / 2));
  }

  void Click(wxPoint screen) {
    input.MouseMove(screen);
    PumpFor(50);
    input.MouseClick();
    PumpFor(150);
  }

  // Clicks the row's value and waits for its text box.
  wxTextCtrl* EditRow(const std::wstring& label) {
    Click(RowPoint(label, true));
    CPropTreeWnd* tree = bar->GetTreeWindow();
    EXPECT_TRUE(WaitFor([&] {
      return tree->GetEditControl() && tree->GetEditControl()->IsShown() &&
             tree->GetEditControl()->HasFocus();
    })) << "no text box in the row";
    return tree->GetEditControl();
  }

  // Draws a text and waits until the bar shows it.
  CReportEntityLabel* DrawLabel() {
    platform::SendMessage(view, WM_CORVANE_START_DRAWING, 1);
    Drag(wxPoint(100, 100), wxPoint(300, 200));
    bar = frame->GetPropertyBar();
    EXPECT_TRUE(WaitFor([&] { return Row(L"Align") != nullptr; })) << "the bar shows no text";
    auto* label = dynamic_cast<CReportEntityLabel*>(Container().GetAt(0));
    EXPECT_NE(label, nullptr);
    return label;
  }

  // The combo of the row edited in place, once its list has opened or
  // closed as asked.
  wxOwnerDrawnComboBox* ComboWithList(bool open) {
    CPropTreeWnd* tree = bar->GetTreeWindow();
    EXPECT_TRUE(WaitFor([&] {
      return tree->GetComboControl() && tree->GetComboControl()->IsShown() &&
             tree->GetComboControl()->IsPopupShown() == open;
    })) << (open ? "the list did not open" : "the list did not close");
    PumpFor(100);
    return tree->GetComboControl();
  }

  // The screen point of an entry of the combo's open list.
  static wxPoint EntryPoint(wxOwnerDrawnComboBox* combo, size_t entry) {
    auto* list = dynamic_cast<wxVListBox*>(combo->GetPopupControl()->GetControl());
    if (!list) return {};
    const wxRect rect = list->GetItemRect(entry);
    return list->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
  }

  std::wstring Shown(const std::wstring& label) const {
    CPropTreeItem* item = Row(label);
    return item ? item->GetDisplayText() : L"(no row)";
  }

  CDiagramPropertyBar* bar = nullptr;
  wxUIActionSimulator input;
};

TEST_F(PropertyTreeEditsKeysGuiTest, ARefusedValueLeftByAClickOnThePaperIsToldAfterTheClick) {
  CReportEntityBox* box = DrawBox();
  ASSERT_NE(box, nullptr);
  const platform::gdi::Rect before = box->GetRect();
  EditRow(L"X1");
  input.Text("abc");
  PumpFor(100);
  // The box's loop takes the mouse from the canvas, which empties the bar.
  boxes.WhileShown([] { CaptureLoss::Notify(); });
  Click(Screen(600, 500));
  ASSERT_TRUE(WaitFor([&] { return !boxes.Shown().empty(); })) << "the refusal was not told";
  PumpFor(200);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text.rfind(L"X1 must be a whole number from ", 0), 0u) << boxes.Shown()[0].text;
  EXPECT_EQ(box->GetRect(), before) << "the refused value was written";
  // The designer goes on: the box shows again and takes a good value.
  boxes.WhileShown({});
  Click(Screen(200, 150));
  ASSERT_TRUE(WaitFor([&] { return Row(L"X1") != nullptr; }));
  EditRow(L"X1");
  input.Text("120");
  input.Char(WXK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return box->GetRect().left == 120; }));
}

TEST_F(PropertyTreeEditsKeysGuiTest, KeysGivenToTheTreeNeverActOnTheCanvas) {
  CReportEntityBox* box = DrawBox();
  ASSERT_NE(box, nullptr);
  const platform::gdi::Rect before = box->GetRect();
  struct Case {
    const char* name;
    bool inTextBox;
    int key;
    int modifiers;
  } cases[] = {
      {"Delete on a row", false, WXK_DELETE, wxMOD_NONE},
      {"Ctrl+Z on a row", false, 'Z', wxMOD_CONTROL},
      {"Ctrl+X on a row", false, 'X', wxMOD_CONTROL},
      {"Ctrl+Left on a row", false, WXK_LEFT, wxMOD_CONTROL},
      {"Delete in a text box", true, WXK_DELETE, wxMOD_NONE},
      {"Ctrl+Z in a text box", true, 'Z', wxMOD_CONTROL},
      {"Ctrl+Down in a text box", true, WXK_DOWN, wxMOD_CONTROL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.inTextBox) {
      EditRow(L"Y1");
    } else {
      Click(RowPoint(L"X1", false));
      ASSERT_TRUE(WaitFor([&] { return bar->GetTreeWindow()->GetList()->HasFocus(); }));
    }
    input.Char(c.key, c.modifiers);
    PumpFor(200);
    ASSERT_EQ(Container().GetSize(), 1) << "the key acted on the canvas";
    EXPECT_EQ(box->GetRect(), before);
    if (c.inTextBox) input.Char(WXK_ESCAPE);
  }
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PropertyTreeEditsKeysGuiTest, EscapeInATextBoxKeepsTheValue) {
  CReportEntityBox* box = DrawBox();
  ASSERT_NE(box, nullptr);
  const platform::gdi::Rect before = box->GetRect();
  wxTextCtrl* edit = EditRow(L"X1");
  ASSERT_NE(edit, nullptr);
  input.Text("150");
  ASSERT_TRUE(WaitFor([&] { return edit->GetValue() == "150"; }));
  input.Char(WXK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return !edit->IsShown(); })) << "Escape left the text box open";
  EXPECT_EQ(Shown(L"X1"), std::to_wstring(before.left));
  // Another row and then the paper: the dropped text is never committed.
  EditRow(L"Y1");
  Click(Screen(600, 500));
  PumpFor(200);
  EXPECT_EQ(box->GetRect(), before);
  EXPECT_TRUE(boxes.Shown().empty());
}

// Tab from the canvas reaches the tree: its first row is focused at once,
// the arrows move along the rows and Return edits one; the next Tab leaves
// the bar (the description pane below the rows takes no keys).
TEST_F(PropertyTreeEditsKeysGuiTest, TabGivesTheKeysToTheTreeAndTheNextTabLeavesTheBar) {
  CReportEntityBox* box = DrawBox();
  ASSERT_NE(box, nullptr);
  CPropTreeWnd* treeWindow = bar->GetTreeWindow();
  CPropTreeList* list = treeWindow->GetList();
  CPropTree& tree = bar->GetTree();
  ASSERT_TRUE(WaitFor([&] { return editor->HasFocus(); })) << "the drawing leaves the keys on the canvas";
  ASSERT_EQ(tree.GetFocusedItem(), nullptr);
  for (int press = 0; press < 8 && !list->HasFocus(); ++press) {
    input.Char(WXK_TAB);
    PumpFor(150);
  }
  ASSERT_TRUE(list->HasFocus()) << "Tab never reached the tree";
  const std::vector<CPropTreeItem*> rows = tree.GetVisibleItems();
  ASSERT_GT(rows.size(), 3u);
  EXPECT_EQ(tree.GetFocusedItem(), rows[0]) << "the first row is focused as the tree takes the keys";
  EXPECT_TRUE(rows[0]->IsSelected());
  // Down to X1, and Return edits it.
  const auto x1 = std::find(rows.begin(), rows.end(), Row(L"X1"));
  ASSERT_NE(x1, rows.end());
  for (auto row = rows.begin(); row != x1; ++row) {
    input.Char(WXK_DOWN);
    PumpFor(50);
  }
  ASSERT_TRUE(WaitFor([&] { return tree.GetFocusedItem() == *x1; })) << "Down does not move along the rows";
  input.Char(WXK_UP);
  ASSERT_TRUE(WaitFor([&] { return tree.GetFocusedItem() == *(x1 - 1); })) << "Up does not move back";
  input.Char(WXK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return tree.GetFocusedItem() == *x1; }));
  input.Char(WXK_RETURN);
  ASSERT_TRUE(WaitFor([&] {
    return treeWindow->GetEditControl() && treeWindow->GetEditControl()->HasFocus();
  })) << "Return opens no text box";
  input.Text("120");
  input.Char(WXK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return box->GetRect().left == 120; }));
  ASSERT_TRUE(WaitFor([&] { return list->HasFocus(); }));
  input.Char(WXK_TAB);
  ASSERT_TRUE(WaitFor([&] {
    wxWindow* focus = wxWindow::FindFocus();
    return focus && focus != list && !treeWindow->IsDescendant(focus);
  })) << "the next Tab stays in the tree's window";
}

// A combo row opens its list when it is edited; the mouse picks an entry,
// and the arrow opens the list again without ending the edit.
TEST_F(PropertyTreeEditsKeysGuiTest, AComboOpensItsListAndTheMouseChoosesOnTheListAndTheArrow) {
  CReportEntityLabel* label = DrawLabel();
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->GetAlignment(), 0);
  Click(RowPoint(L"Align", true));
  wxOwnerDrawnComboBox* combo = ComboWithList(true);
  ASSERT_NE(combo, nullptr);
  Click(EntryPoint(combo, 1));
  ASSERT_TRUE(WaitFor([&] { return label->GetAlignment() == 1; })) << "the click on Center did not choose it";
  EXPECT_FALSE(combo->IsShown());
  EXPECT_EQ(Shown(L"Align"), L"Center");
  // Again; the list closed by Escape, the arrow opens it, and the edit goes
  // on until an entry is chosen.
  Click(RowPoint(L"Align", true));
  ComboWithList(true);
  input.Char(WXK_ESCAPE);
  ComboWithList(false);
  const wxRect box = combo->GetScreenRect();
  Click(wxPoint(box.GetRight() - 6, box.y + box.height / 2));
  ComboWithList(true);
  PumpFor(300);
  EXPECT_TRUE(combo->IsPopupShown()) << "the list closed again";
  EXPECT_EQ(bar->GetTreeWindow()->GetActiveItem(), Row(L"Align")) << "the click on the arrow ended the edit";
  Click(EntryPoint(combo, 2));
  ASSERT_TRUE(WaitFor([&] { return label->GetAlignment() == 2; })) << "the click on Right did not choose it";
  EXPECT_EQ(Shown(L"Align"), L"Right");
  EXPECT_TRUE(boxes.Shown().empty());
}

// The keys alone: Return on the row opens the list, Down and Return choose;
// Escape closes the list and then ends the edit, keeping the value; F4 and
// Alt+Down open the list; Down on the closed list changes the entry, which
// commits; the focus leaving the box commits as it is.
TEST_F(PropertyTreeEditsKeysGuiTest, AComboIsDrivenByTheKeysAndCommitsOnAChoiceOrAsTheFocusLeaves) {
  CReportEntityLabel* label = DrawLabel();
  ASSERT_NE(label, nullptr);
  CPropTreeWnd* treeWindow = bar->GetTreeWindow();
  CPropTreeList* list = treeWindow->GetList();
  auto editAlign = [&] {
    Click(RowPoint(L"Align", false));
    EXPECT_TRUE(WaitFor([&] { return list->HasFocus(); }));
    input.Char(WXK_RETURN);
    return ComboWithList(true);
  };
  wxOwnerDrawnComboBox* combo = editAlign();
  ASSERT_NE(combo, nullptr);
  input.Char(WXK_DOWN);
  PumpFor(100);
  EXPECT_EQ(label->GetAlignment(), 0) << "moving in the open list chose";
  input.Char(WXK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return label->GetAlignment() == 1; })) << "Return did not choose Center";
  EXPECT_FALSE(combo->IsShown());
  EXPECT_TRUE(WaitFor([&] { return list->HasFocus(); })) << "the keys did not go back to the rows";

  editAlign();
  input.Char(WXK_DOWN);
  input.Char(WXK_ESCAPE);
  ComboWithList(false);
  EXPECT_EQ(treeWindow->GetActiveItem(), Row(L"Align")) << "Escape on the list ended the edit";
  for (const int modifiers : {int(wxMOD_NONE), int(wxMOD_ALT)}) {
    SCOPED_TRACE(modifiers == wxMOD_ALT ? "Alt+Down" : "F4");
    input.Char(modifiers == wxMOD_ALT ? WXK_DOWN : WXK_F4, modifiers);
    ComboWithList(true);
    input.Char(WXK_ESCAPE);
    ComboWithList(false);
  }
  input.Char(WXK_ESCAPE);
  ASSERT_TRUE(WaitFor([&] { return !combo->IsShown(); })) << "Escape did not end the edit";
  EXPECT_EQ(treeWindow->GetActiveItem(), nullptr);
  EXPECT_EQ(label->GetAlignment(), 1) << "Escape changed the value";

  editAlign();
  input.Char(WXK_ESCAPE);
  ComboWithList(false);
  input.Char(WXK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return label->GetAlignment() == 2; }))
      << "Down on the closed list did not choose Right";
  EXPECT_FALSE(combo->IsShown());

  editAlign();
  input.Char(WXK_ESCAPE);
  ComboWithList(false);
  Click(RowPoint(L"X1", false));
  ASSERT_TRUE(WaitFor([&] { return treeWindow->GetActiveItem() == nullptr && !combo->IsShown(); }))
      << "the focus left the box and the edit went on";
  EXPECT_EQ(label->GetAlignment(), 2);
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PropertyTreeEditsKeysGuiTest, TheColourPaletteIsLeftByEscapeTabAndAClickElsewhere) {
  CReportEntityBox* box = DrawBox();
  ASSERT_NE(box, nullptr);
  const platform::gdi::COLORREF colour = box->GetBorderColor();
  const wxPoint value = RowPoint(L"Border Color", true);
  const wxPoint elsewhere = Screen(600, 500);
  struct Case {
    const char* name;
    int key;  // 0: a click elsewhere
  } cases[] = {{"Escape", WXK_ESCAPE}, {"Tab", WXK_TAB}, {"a click elsewhere", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The palette is modal: timers act while it runs. The first leaves it as
    // the user does; the second ends a palette that stayed.
    bool seen = false;
    bool opened = false;
    bool stayed = false;
    wxTimer leave, rescue;
    leave.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = wxDynamicCast(window, wxDialog);
        if (!dialog || !dialog->IsModal() || !dialog->IsShownOnScreen()) continue;
        // A hand acts once the palette is there to take it.
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus || wxGetTopLevelParent(focus) != dialog) break;
        if (!seen) {
          // The desktop hands it the keys a little later.
          seen = true;
          break;
        }
        opened = true;
        wxUIActionSimulator hand;
        if (c.key) {
          hand.Char(c.key);
        } else {
          hand.MouseMove(elsewhere);
          hand.MouseClick();
        }
        rescue.StartOnce(1500);
        return;
      }
      leave.StartOnce(seen ? 400 : 50);
    });
    rescue.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = wxDynamicCast(window, wxDialog);
        if (dialog && dialog->IsModal()) {
          stayed = true;
          if (wxWindow* holder = wxWindow::GetCapture()) holder->ReleaseMouse();
          dialog->EndModal(wxID_CANCEL);
        }
      }
    });
    leave.StartOnce(300);
    Click(value);
    ASSERT_TRUE(WaitFor([&] { return opened; })) << "no palette";
    PumpFor(300);
    rescue.Stop();
    EXPECT_FALSE(stayed) << "the palette stayed open";
    EXPECT_EQ(box->GetBorderColor(), colour);
    EXPECT_EQ(bar->GetTreeWindow()->GetActiveItem(), nullptr);
  }
  EXPECT_EQ(Container().GetSize(), 1);
}

TEST_F(PropertyTreeEditsKeysGuiTest, AFontDialogWhoseLoopEmptiesTheBarWritesNothing) {
  platform::SendMessage(view, WM_CORVANE_START_DRAWING, 1);
  Drag(wxPoint(100, 100), wxPoint(300, 140));
  bar = frame->GetPropertyBar();
  ASSERT_TRUE(WaitFor([&] { return Row(L"Font") != nullptr; }));
  auto* label = dynamic_cast<CReportEntityLabel*>(Container().GetAt(0));
  ASSERT_NE(label, nullptr);
  const std::wstring face = label->GetFontFace();
  Click(RowPoint(L"Font", true));
  wxButton* browse = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    browse = bar->GetTreeWindow()->GetBrowseButton();
    return browse && browse->IsShown();
  }));
  bool asked = false;
  platform::SetFontHandler([&](const platform::FontRequest&) {
    asked = true;
    // What the dialog's loop may run meanwhile: the bar is emptied.
    bar->ClearProperties();
    platform::FontChoice chosen;
    chosen.faceName = L"Serif";
    chosen.pointSize = 20;
    return std::optional<platform::FontChoice>(chosen);
  });
  Click(browse->GetScreenRect().GetPosition() + wxPoint(browse->GetSize().x / 2, browse->GetSize().y / 2));
  platform::SetFontHandler({});
  ASSERT_TRUE(asked);
  EXPECT_EQ(label->GetFontFace(), face);
  EXPECT_EQ(Row(L"Font"), nullptr);
}

}  // namespace

// A paste longer than a text box takes puts in what fits and says what was
// left out, in the words of the main program's fields; Return writes what
// the box shows.
TEST_F(PropertyTreeEditsKeysGuiTest, ALongPasteIntoATextBoxSaysWhatWasLeftOut) {
  CReportEntityLabel* label = DrawLabel();
  ASSERT_NE(label, nullptr);
  wxTextCtrl* edit = EditRow(L"Text");
  ASSERT_NE(edit, nullptr);
  // Characters of one, two and three bytes in UTF-8.
  std::wstring pasted;
  for (size_t i = 0; pasted.size() < 200000; ++i) pasted += i % 3 == 0 ? L'a' : i % 3 == 1 ? L'\u00e9' : L'\u20ac';
  ASSERT_TRUE(wxTheClipboard->Open());
  wxTheClipboard->SetData(new wxTextDataObject(pasted));
  wxTheClipboard->Close();
  edit->SelectAll();
  input.Char('v', wxMOD_CONTROL);
  ASSERT_TRUE(WaitFor([&] { return !boxes.Shown().empty(); })) << "the cut paste said nothing";
  const size_t kept = CPropTreeWnd::kLongestEditText;
  EXPECT_EQ(edit->GetValue().ToStdWstring(), pasted.substr(0, kept));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, PasteCutMessage(kept, kept, pasted.size() - kept));
  EXPECT_EQ(boxes.Shown()[0].caption, kAppTitle);
  input.Char(WXK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return !edit->IsShown(); }));
  EXPECT_EQ(label->GetTitle(), pasted.substr(0, kept));
}

// A stored text (written by another program) is never lost by an edit: the
// text box shows it whole, or, for more characters than the box takes, the
// tree says so and opens no box; typing and Return then leave the text as
// it was, and it is saved as it was.
TEST_F(PropertyTreeEditsKeysGuiTest, AStoredTextLongerThanTheTextBoxIsSaidAndKept) {
  CReportEntityLabel* label = DrawLabel();
  ASSERT_NE(label, nullptr);
  const size_t longest = CPropTreeWnd::kLongestEditText;
  auto repeat = [](const std::wstring& piece, size_t characters) {
    std::wstring text;
    while (text.size() < characters) text += piece;
    text.resize(characters);
    return text;
  };
  struct Case {
    const char* what;
    std::wstring stored;
    bool shown;            // the box shows it whole
    std::wstring expected; // the text after End, "Z" and Return
  };
  const std::wstring emoji = L"b\U0001F600";
  const std::wstring fitting = repeat(emoji, 16000);
  const std::wstring full(longest, L'c');
  const std::vector<Case> cases{
      {"16,000 characters holding U+1F600", fitting, true, fitting + L"Z"},
      {"as many characters as the box takes (no room for the Z)", full, true, full},
      {"one character more than the box takes", std::wstring(longest + 1, L'd'), false, {}},
      {"40,000 characters", std::wstring(40000, L'e'), false, {}},
      {"20,004 characters holding U+1F600", repeat(emoji, 20004), false, {}},
  };
  corvane::test::TempDir dir;
  CPropTreeWnd* tree = bar->GetTreeWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    label->SetTitle(c.stored);
    bar->RefreshProperties();
    const size_t said = boxes.Shown().size();
    if (c.shown) {
      wxTextCtrl* edit = EditRow(L"Text");
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->GetValue().ToStdWstring(), c.stored) << "the box shows the text whole";
      input.Char(WXK_END);
      input.Text("Z");
      input.Char(WXK_RETURN);
      ASSERT_TRUE(WaitFor([&] { return !edit->IsShown(); }));
      EXPECT_EQ(label->GetTitle(), c.expected);
    } else {
      Click(RowPoint(L"Text", true));
      ASSERT_TRUE(WaitFor([&] { return boxes.Shown().size() == said + 1; })) << "nothing was said";
      EXPECT_EQ(boxes.Shown().back().text, CPropTreeWnd::TextTooLongMessage(c.stored.size()));
      EXPECT_EQ(boxes.Shown().back().caption, kAppTitle);
      EXPECT_FALSE(tree->GetEditControl() && tree->GetEditControl()->IsShown()) << "a box was opened";
      EXPECT_EQ(tree->GetActiveItem(), nullptr);
      // The keys reach the row, whose Return says it again.
      input.Text("Z");
      input.Char(WXK_RETURN);
      ASSERT_TRUE(WaitFor([&] { return boxes.Shown().size() == said + 2; }));
      EXPECT_FALSE(tree->GetEditControl() && tree->GetEditControl()->IsShown());
      EXPECT_EQ(label->GetTitle(), c.stored);
    }
    // What is saved is what the label holds.
    const std::filesystem::path file = dir / "long.zlt";
    app.GetDocument()->GetDoc().Save(file);
    CPlandelDoc reread;
    ASSERT_TRUE(reread.Load(file).Ok());
    ASSERT_EQ(reread.GetContainer().GetSize(), 1);
    auto* saved = dynamic_cast<CReportEntityLabel*>(reread.GetContainer().GetAt(0));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetTitle(), c.shown ? c.expected : c.stored);
  }
}
