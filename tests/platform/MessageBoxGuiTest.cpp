#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include "MessageBoxFixture.h"

using namespace platform;
using corvane::test::AnsweringHook;

namespace {

class MessageBoxGuiTest : public corvane::test::MainAndFormTest {};

// A question asked without an owner (a delete question from a form's list,
// say) stands over the form that has the focus, not over the main window,
// and the form keeps the focus afterwards.
TEST_F(MessageBoxGuiTest, ABoxWithoutAnOwnerStandsOverTheWindowThatHasTheFocus) {
  AnsweringHook hook(wxID_NO);
  EXPECT_EQ(ShowMessageBox(L"Are you sure?", L"Corvane", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
  ASSERT_EQ(hook.parents.size(), 1u);
  EXPECT_EQ(hook.parents[0], form) << "the box stood over "
                                   << (hook.parents[0] ? hook.parents[0]->GetLabel() : wxString("nothing"));
  EXPECT_TRUE(corvane::test::WaitFor([&] { return wxWindow::FindFocus() == field; }));
}

// A given owner still wins over the focus.
TEST_F(MessageBoxGuiTest, AGivenOwnerIsKept) {
  AnsweringHook hook(wxID_OK);
  EXPECT_EQ(ShowMessageBox(L"Saved.", L"Corvane", MB_OK, main), IDOK);
  ASSERT_EQ(hook.parents.size(), 1u);
  EXPECT_EQ(hook.parents[0], main);
}

// A box over a window not shown yet (a form whose first read failed while it
// was being made) leaves it hidden: raising it would show it before its
// owner has laid it out.
TEST_F(MessageBoxGuiTest, AHiddenOwnerStaysHiddenThroughTheBox) {
  auto* hidden = new wxFrame(nullptr, wxID_ANY, L"hidden form", wxPoint(50, 50), wxSize(300, 200));
  auto* hiddenField = new wxTextCtrl(hidden, wxID_ANY);
  AnsweringHook hook(wxID_OK);
  EXPECT_EQ(ShowMessageBox(L"The form could not be read.", L"Corvane", MB_OK | MB_ICONERROR, hiddenField), IDOK);
  EXPECT_EQ(hook.parents.size(), 1u);
  corvane::test::PumpEvents();
  EXPECT_FALSE(hidden->IsShown());
  EXPECT_FALSE(gtk_widget_get_visible(hidden->GetHandle())) << "the desktop was told to show it";
  EXPECT_FALSE(hidden->IsShownOnScreen());
}

}  // namespace
