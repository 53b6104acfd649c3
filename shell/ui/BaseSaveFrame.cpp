/*
 * Implements the save-before-close question for frames with a modified flag. AskSaveBeforeClose
 * asks Yes/No/Cancel. QueryClose wraps it and records whether edits were dropped unsaved, and
 * OnClose vetoes a close the user cancels. QueryCloseModifiedFrames asks each modified frame in
 * turn; on a Cancel it restores the flag of the frames already answered No. MarkFrameModified
 * walks up from any window to its frame.
 */
#include "shell/ui/BaseSaveFrame.h"

#include <vector>

#include <wx/weakref.h>

#include "platform/MessageBox.h"

bool AskSaveBeforeClose(bool& modified, const std::function<bool()>& save, wxWindow* owner) {
  if (!modified) return true;
  int answer = platform::ShowMessageBox(kSaveChangesQuestion, kAppCaption,
                                        platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION, owner);
  // Yes: the answer is whatever save returns, so a failed save keeps the frame open.
  if (answer == platform::IDYES) return save();
  if (answer == platform::IDNO) {
    modified = false;
    return true;
  }
  // Cancel, or any other answer, keeps the frame open with its flag unchanged.
  return false;
}

bool QueryCloseModifiedFrames(const wxWindow* except) {
  // A save may open or close windows: walk a copy.
  const std::vector<wxWindow*> windows(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
  // Frames whose edits the user let go: they stay open until every frame
  // agreed, so a later Cancel gives them their edits (and the question) back.
  std::vector<wxWeakRef<BaseSaveFrame>> discarded;
  for (wxWindow* window : windows) {
    auto* frame = dynamic_cast<BaseSaveFrame*>(window);
    if (!frame || frame == except || frame->IsBeingDeleted() || !frame->IsModified()) continue;
    frame->Raise();
    if (!frame->QueryClose()) {
      for (BaseSaveFrame* kept : discarded)
        if (kept) kept->SetModified(true);
      return false;
    }
    // Only frames answered No are recorded; a weak reference turns null if that frame is destroyed
    // before a later Cancel.
    if (frame->ChangesDiscarded()) discarded.emplace_back(frame);
  }
  return true;
}

void MarkFrameModified(wxWindow* window) {
  for (; window; window = window->GetParent()) {
    if (auto* frame = dynamic_cast<BaseSaveFrame*>(window)) {
      frame->SetModified(true);
      return;
    }
  }
}

BaseSaveFrame::BaseSaveFrame() : BaseFrameWnd({}, common::kWinPosKey, kMainProfileKey) {
  Bind(wxEVT_CLOSE_WINDOW, &BaseSaveFrame::OnClose, this);
}

bool BaseSaveFrame::SaveChanges() {
  m_modified = false;
  return true;
}

bool BaseSaveFrame::QueryClose() {
  const bool wasModified = m_modified;
  bool saved = false;
  const bool closes = AskSaveBeforeClose(
      m_modified,
      [this, &saved] {
        saved = true;
        return SaveChanges();
      },
      this);
  // saved is set only when Yes ran the save, so this is true only for a modified frame answered
  // No.
  m_discarded = closes && wasModified && !saved;
  return closes;
}

void BaseSaveFrame::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed destroys the frame without asking.
  if (event.CanVeto() && !QueryClose()) {
    event.Veto();
    return;
  }
  Destroy();
}
