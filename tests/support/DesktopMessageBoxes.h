#pragma once

// The message boxes the desktop shows in this process (GTK's message
// dialogs), each noted as it is shown, while the object lives: also the
// boxes of the loaded preview library, which the test's own message-box
// seam does not reach. Link corvane_test_message_boxes to use it.

#include <string>
#include <vector>

namespace corvane::test {

struct DesktopMessageBox {
  std::string caption;
  std::string text;  // the main text, and a secondary text after a line break
};

class DesktopMessageBoxes {
public:
  DesktopMessageBoxes();
  ~DesktopMessageBoxes();
  DesktopMessageBoxes(const DesktopMessageBoxes&) = delete;
  DesktopMessageBoxes& operator=(const DesktopMessageBoxes&) = delete;

  const std::vector<DesktopMessageBox>& Shown() const { return m_shown; }

private:
  static int OnShow(void* hint, unsigned count, const void* values, void* self);

  unsigned m_signal = 0;
  unsigned long m_hook = 0;
  std::vector<DesktopMessageBox> m_shown;
};

}  // namespace corvane::test
