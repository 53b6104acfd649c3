// The context menu keys on a list, typed through the X server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "common/ui/popup_menu.h"
#include "shell/ui/BaseListCtrl.h"
#include "tests/support/GuiEvents.h"

namespace corvane::test {
namespace {

// A frame holding one list of one column, as an owner builds it.
struct ListWindow {
  ListWindow() {
    frame = new wxFrame(nullptr, wxID_ANY, "list", wxPoint(0, 0), wxSize(600, 400));
    list = new BaseListCtrl(frame, 1000, L"MenuKeysList");
    list->AddColumn(L"Name", 0, 100);
    frame->Show();
    WaitFor([&] { return list->IsShownOnScreen(); });
  }
  ~ListWindow() {
    frame->Destroy();
    PumpEvents();
  }

  wxFrame* frame;
  BaseListCtrl* list;
};

// Shift+F10 and the Menu key, typed on the list, open the menu its owner
// shows for the right button: for the focused row, selected first, at that
// row; on a list without rows, the list's own menu at its top.
TEST(ListMenuKeysGuiTest, TheMenuKeysOpenTheMenuOfTheFocusedRowAtThatRow) {
  ListWindow window;
  popup_menu menu(10000);
  menu.Create();
  menu.AddItem(L"Properties");
  struct Asked {
    long row;       // the selected row when the menu was shown
    wxPoint place;  // where it was shown, on the screen
  };
  std::vector<Asked> asked;
  window.list->Bind(wxEVT_DATAVIEW_ITEM_CONTEXT_MENU, [&](wxDataViewEvent& event) {
    // As the owners do: the row under the event is selected, then the menu.
    const long row = event.GetItem().IsOk() ? window.list->GetRowOf(event.GetItem()) : -1;
    if (row >= 0 && !window.list->IsSelected(event.GetItem())) window.list->SelectRow(row);
    menu.Track(window.list, true);
  });
  popup_menu::SetTrackHandler([&](const popup_menu&, wxWindow*, bool) {
    asked.push_back(
        {GetSelectedListItem(*window.list), popup_menu::GetKeyboardPlace().value_or(wxPoint(-1, -1))});
    return 0;
  });

  window.frame->Raise();
  window.list->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return window.list->HasFocus(); }));
  wxUIActionSimulator keys;
  keys.Char(WXK_F10, wxMOD_SHIFT);  // no rows: the list's own menu
  ASSERT_TRUE(WaitFor([&] { return asked.size() == 1; }));
  const wxRect onScreen = window.list->GetScreenRect();
  EXPECT_EQ(asked[0].row, -1);
  EXPECT_TRUE(onScreen.Contains(asked[0].place));

  for (int i = 0; i < 5; ++i) window.list->AddRow(ListRow(100 + i, {Value(std::to_wstring(i))}));
  window.list->SetItemCount(5);
  window.list->SelectRow(1);
  PumpEvents();
  keys.Char(WXK_DOWN);  // the focus and the selection go to row 2
  ASSERT_TRUE(WaitFor([&] { return GetSelectedListItem(*window.list) == 2; }));
  keys.Char(WXK_F10, wxMOD_SHIFT);
  ASSERT_TRUE(WaitFor([&] { return asked.size() == 2; }));
  EXPECT_EQ(asked[1].row, 2);
  EXPECT_TRUE(onScreen.Contains(asked[1].place));

  // The focus moves on without the selection: the menu is the focused row's.
  keys.Char(WXK_DOWN, wxMOD_CONTROL);
  keys.Char(WXK_DOWN, wxMOD_CONTROL);
  PumpEvents();
  keys.Char(WXK_MENU);
  ASSERT_TRUE(WaitFor([&] { return asked.size() == 3; }));
  EXPECT_EQ(asked[2].row, 4);
  EXPECT_EQ(window.list->GetSelectedRows(), (std::vector<long>{4}));
  EXPECT_TRUE(onScreen.Contains(asked[2].place));
  EXPECT_GT(asked[2].place.y, asked[1].place.y);  // at the lower row
  EXPECT_FALSE(popup_menu::GetKeyboardPlace());   // only while the menu is asked for
  popup_menu::SetTrackHandler(nullptr);
}

}  // namespace
}  // namespace corvane::test
