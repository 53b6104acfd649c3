#pragma once

// Answers every modal dialog at once, before it is shown, noting the window
// it was made to stand over: a real message box comes and goes as a user
// answering it at once would have it.

#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>

namespace corvane::test {

class AnsweringHook : public wxModalDialogHook {
public:
  explicit AnsweringHook(int answer) : m_answer(answer) { Register(); }
  ~AnsweringHook() override { Unregister(); }
  std::vector<wxWindow*> parents;

protected:
  int Enter(wxDialog* dialog) override {
    parents.push_back(dialog->GetParent());
    return m_answer;
  }
  void Exit(wxDialog*) override {}

private:
  int m_answer;
};

}  // namespace corvane::test
