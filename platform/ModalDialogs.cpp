#include "platform/ModalDialogs.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include "platform/GtkTypes.h"

namespace platform {
namespace {

// GTK's own response for Cancel.
constexpr int kGtkResponseCancel = -6;

// A wx dialog, or a loop of the toolkit's own with the way to end it.
struct OpenDialog {
  const void* key = nullptr;
  wxDialog* dialog = nullptr;
  std::function<void()> cancel;
  bool cancelled = false;
};

std::vector<OpenDialog>& OpenDialogs() {
  static std::vector<OpenDialog> open;  // outermost first
  return open;
}

void Forget(const void* key) {
  std::vector<OpenDialog>& open = OpenDialogs();
  const auto found =
      std::find_if(open.rbegin(), open.rend(), [key](const OpenDialog& entry) { return entry.key == key; });
  if (found != open.rend()) open.erase(std::next(found).base());
}

class ModalDialogWatch : public wxModalDialogHook {
protected:
  int Enter(wxDialog* dialog) override {
    OpenDialogs().push_back({dialog, dialog, nullptr});
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override { Forget(dialog); }
};

ModalDialogWatch* g_watch = nullptr;

// Message boxes and file dialogs are the toolkit's own dialogs, run by
// the toolkit: they end on the response the toolkit's Cancel gives.
bool IsToolkitDialog(wxDialog* dialog) {
  return IsGtkType(dialog->GetHandle(), "GtkDialog");
}

}  // namespace

void WatchModalDialogs() {
  if (g_watch) return;
  g_watch = new ModalDialogWatch;  // lives as long as the program
  g_watch->Register();
}

ToolkitModalLoop::ToolkitModalLoop(std::function<void()> cancel) {
  OpenDialogs().push_back({this, nullptr, std::move(cancel)});
}

ToolkitModalLoop::~ToolkitModalLoop() {
  Forget(this);
}

bool CancelInnermostModalDialog() {
  if (OpenDialogs().empty()) return false;
  OpenDialog& innermost = OpenDialogs().back();
  if (innermost.cancelled) return true;
  innermost.cancelled = true;
  wxDialog* dialog = innermost.dialog;
  if (!dialog) {
    // Copied: ending the loop may take it off the list.
    const std::function<void()> cancel = innermost.cancel;
    if (cancel) cancel();
  } else if (IsToolkitDialog(dialog))
    g_signal_emit_by_name(static_cast<void*>(dialog->GetHandle()), "response", kGtkResponseCancel);
  else if (dialog->IsModal())
    dialog->EndModal(wxID_CANCEL);
  return true;
}

}  // namespace platform
