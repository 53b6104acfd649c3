#pragma once

// The message box tests' windows: the application's main window and a form
// in front of it whose field has the focus; and the hook that answers every
// modal dialog at once.

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "AnsweringHook.h"
#include "GuiEvents.h"

namespace corvane::test {

class MainAndFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    main = new wxFrame(nullptr, wxID_ANY, L"main", wxPoint(0, 0), wxSize(500, 400));
    wxTheApp->SetTopWindow(main);
    main->Show();
    form = new wxFrame(nullptr, wxID_ANY, L"form", wxPoint(100, 100), wxSize(400, 300));
    field = new wxTextCtrl(form, wxID_ANY);
    form->Show();
    form->Raise();
    field->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == field; }));
  }
  void TearDown() override {
    wxTheApp->SetTopWindow(nullptr);
    while (!wxTopLevelWindows.empty()) delete wxTopLevelWindows.GetFirst()->GetData();
  }

  wxFrame* main = nullptr;
  wxFrame* form = nullptr;
  wxTextCtrl* field = nullptr;
};

}  // namespace corvane::test
