#pragma once

// Answers the desktop's own print dialog (GTK's), the one users get, from
// the event loop the dialog runs in this process: once the dialog is shown
// with the wanted printer chosen and known, it notes what the dialog offers,
// makes the choices a user makes there (a page range, the paper, the
// orientation) and presses Print or Cancel. A dialog that does not get that
// far within the time limit is cancelled, so no test waits on it for good.
// Link corvane_test_printing to use it.

#include <functional>
#include <optional>
#include <string>

namespace corvane::test {

struct PrintDialogUse {
  std::string printer;               // the printer to wait for
  std::optional<int> firstPage;      // "Pages:" from..to (1-based); none: all pages
  std::optional<int> lastPage;
  std::string paper;                 // a GTK paper name ("na_letter"); empty: as offered
  bool landscape = false;
  // None: something else ends the dialog (it is cancelled, and the failure
  // noted, when it is still open some seconds later).
  enum class Answer { Print, Cancel, None } answer = Answer::Print;
  std::function<void()> beforeAnswer;  // runs once the dialog is ready, before the answer
  int timeLimitSeconds = 30;
};

struct PrintDialogSeen {
  bool ready = false;        // shown with the printer chosen and known
  std::string failure;       // why it was not, when it was not
  std::string paperName;     // the paper the dialog offered first
  bool portrait = false;     // the orientation it offered first
};

class AnswerDesktopPrintDialog {
public:
  explicit AnswerDesktopPrintDialog(PrintDialogUse use);
  ~AnswerDesktopPrintDialog();
  AnswerDesktopPrintDialog(const AnswerDesktopPrintDialog&) = delete;
  AnswerDesktopPrintDialog& operator=(const AnswerDesktopPrintDialog&) = delete;

  const PrintDialogSeen& Seen() const { return m_seen; }

private:
  static int Poll(void* self);
  bool Step();

  PrintDialogUse m_use;
  PrintDialogSeen m_seen;
  static constexpr double kLeftOpenSeconds = 10;
  unsigned m_source = 0;
  double m_started = 0;
  bool m_answered = false;
  double m_answeredAt = 0;
};

}  // namespace corvane::test
