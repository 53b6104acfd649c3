#include "platform/MessageBox.h"

#include <algorithm>
#include <vector>

#include <wx/app.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace platform {
namespace {

MessageBoxRecorder* g_recorder = nullptr;

constexpr unsigned kButtonMask = 0xF;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kDefaultButtonMask = 0xF00;

bool HasYesNo(unsigned style) {
  const unsigned buttons = style & kButtonMask;
  return buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
}

bool HasCancel(unsigned style) {
  const unsigned buttons = style & kButtonMask;
  return buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL;
}

}  // namespace

long ToWxMessageStyle(unsigned style) {
  long wxStyle = HasYesNo(style) ? wxYES_NO : wxOK;
  if (HasCancel(style)) wxStyle |= wxCANCEL;
  switch (style & kIconMask) {
    case MB_ICONERROR:
      wxStyle |= wxICON_ERROR;
      break;
    case MB_ICONQUESTION:
      wxStyle |= wxICON_QUESTION;
      break;
    case MB_ICONEXCLAMATION:
      wxStyle |= wxICON_EXCLAMATION;
      break;
    case MB_ICONINFORMATION:
      wxStyle |= wxICON_INFORMATION;
      break;
    default:
      wxStyle |= wxICON_NONE;  // wx would otherwise pick an icon of its own
  }
  // The second button is No in a Yes/No box and Cancel in an OK/Cancel box.
  const bool second = (style & kDefaultButtonMask) == MB_DEFBUTTON2;
  if (HasYesNo(style))
    wxStyle |= second ? wxNO_DEFAULT : wxYES_DEFAULT;
  else
    wxStyle |= second && HasCancel(style) ? wxCANCEL_DEFAULT : wxOK_DEFAULT;
  return wxStyle;
}

int ToMessageBoxResult(int wxId, unsigned style) {
  switch (wxId) {
    case wxID_YES:
      return IDYES;
    case wxID_NO:
      return IDNO;
    case wxID_OK:
      return IDOK;
    default:
      // Closed without a button (Escape, the window's close box): Cancel where
      // the box has one, else the answer that changes nothing.
      if (HasCancel(style)) return IDCANCEL;
      return HasYesNo(style) ? IDNO : IDOK;
  }
}

namespace {

// The top-level window that last took the focus. Right after a context menu
// the toolkit has given the focus to no window yet; the window that asked
// is the one that had it last.
wxWeakRef<wxWindow> g_lastFocusedTop;

// Watches every event of the process for the focus going to a window. Each
// module that holds this code (the program, a loaded library) has its own,
// added when the module loads and taken away when it unloads.
class FocusFilter : public wxEventFilter {
public:
  FocusFilter() { wxEvtHandler::AddFilter(this); }
  ~FocusFilter() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_SET_FOCUS) {
      if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow)) {
        if (wxWindow* top = wxGetTopLevelParent(window)) g_lastFocusedTop = top;
      }
    }
    return Event_Skip;
  }
};

FocusFilter g_focusFilter;

bool CanOwn(wxWindow* top) { return top && top->IsShown() && !top->IsBeingDeleted(); }

}  // namespace

wxWindow* DefaultMessageOwner() {
  wxWindow* focus = wxWindow::FindFocus();
  wxWindow* top = focus ? wxGetTopLevelParent(focus) : nullptr;
  if (CanOwn(top)) return top;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* topLevel = dynamic_cast<wxTopLevelWindow*>(window);
    if (CanOwn(topLevel) && topLevel->IsActive()) return topLevel;
  }
  wxWindow* last = g_lastFocusedTop.get();
  return CanOwn(last) ? last : nullptr;
}

namespace {

using TextWidth = std::function<int(const std::wstring&)>;

std::vector<std::wstring> Split(const std::wstring& text, wchar_t separator) {
  std::vector<std::wstring> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::wstring::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool IsPathSeparator(wchar_t c) {
  return c == L'/' || c == L'\\';
}

// A word wider than `width` in pieces that fit, each as long as it can be,
// ending after a path separator where one lies in its second half.
std::vector<std::wstring> BreakWord(const std::wstring& word, int width, const TextWidth& textWidth) {
  // No piece that fits is longer than the width in the narrowest characters.
  int narrowest = textWidth(L"i");
  for (const wchar_t* narrow : {L"l", L".", L"'", L"|", L","})
    narrowest = std::min(narrowest, textWidth(narrow));
  const size_t longest = static_cast<size_t>(width / std::max(narrowest, 1)) + 1;
  std::vector<std::wstring> pieces;
  for (size_t start = 0; start < word.size();) {
    size_t fits = 1;
    size_t tooLong = std::min(word.size() - start, longest) + 1;
    while (tooLong - fits > 1) {
      const size_t middle = fits + (tooLong - fits) / 2;
      if (textWidth(word.substr(start, middle)) <= width)
        fits = middle;
      else
        tooLong = middle;
    }
    if (start + fits < word.size()) {
      for (size_t end = fits; end > fits / 2; --end)
        if (IsPathSeparator(word[start + end - 1])) {
          fits = end;
          break;
        }
    }
    pieces.push_back(word.substr(start, fits));
    start += fits;
  }
  return pieces;
}

void WrapParagraph(const std::wstring& paragraph, int width, const TextWidth& textWidth,
                   std::vector<std::wstring>& lines) {
  std::wstring line;
  bool started = false;
  for (const std::wstring& word : Split(paragraph, L' ')) {
    if (started && textWidth(line + L' ' + word) <= width) {
      line += L' ' + word;
      continue;
    }
    if (started) lines.push_back(line);
    started = true;
    line = word;
    if (textWidth(word) <= width) continue;
    std::vector<std::wstring> pieces = BreakWord(word, width, textWidth);
    line = pieces.back();
    pieces.pop_back();
    lines.insert(lines.end(), pieces.begin(), pieces.end());
  }
  lines.push_back(line);
}

}  // namespace

std::wstring FitMessageText(const std::wstring& text, const MessageTextArea& area,
                            const TextWidth& textWidth) {
  const int lineWidth = std::max(1, std::min(area.lineWidth, area.maxWidth));
  const std::vector<std::wstring> paragraphs = Split(text, L'\n');
  // The box wraps a paragraph at its spaces, into about so many lines; a word
  // wider than the screen widens it past the screen's edge.
  bool fits = true;
  int lines = 0;
  for (const std::wstring& paragraph : paragraphs) {
    for (const std::wstring& word : Split(paragraph, L' ')) fits = fits && textWidth(word) <= area.maxWidth;
    lines += std::max(1, (textWidth(paragraph) + lineWidth - 1) / lineWidth);
  }
  if (fits && lines <= area.maxLines) return text;

  std::vector<std::wstring> wrapped;
  for (const std::wstring& paragraph : paragraphs) WrapParagraph(paragraph, lineWidth, textWidth, wrapped);
  const size_t most = static_cast<size_t>(std::max(area.maxLines, 3));
  if (wrapped.size() > most) {
    const size_t head = (most - 1) / 2;
    const size_t tail = most - 1 - head;
    wrapped.erase(wrapped.begin() + static_cast<std::ptrdiff_t>(head),
                  wrapped.end() - static_cast<std::ptrdiff_t>(tail));
    wrapped.insert(wrapped.begin() + static_cast<std::ptrdiff_t>(head), L"\u2026");
  }
  std::wstring fitted = wrapped.front();
  for (size_t line = 1; line < wrapped.size(); ++line) fitted += L'\n' + wrapped[line];
  return fitted;
}

namespace {

// The room for a box's text on the screen the box stands on (the owner's,
// else the first): its work area less the box's frame, icon and margins
// beside the text, and its title, buttons and margins above and below.
std::wstring FitToScreen(const std::wstring& text, wxWindow* owner) {
  constexpr int kBesideText = 160;
  constexpr int kAboveAndBelow = 220;
  constexpr int kLineCharacters = 60;  // where the desktop's boxes wrap their text
  // Without a screen (a process that never opened the display) there is
  // nothing to fit, and wxDisplay has no display to give.
  if (wxDisplay::GetCount() == 0) return text;
  const int display = owner ? wxDisplay::GetFromWindow(owner) : wxNOT_FOUND;
  const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
  // Measured in the bold face, the wider of the two a box may use.
  wxScreenDC dc;
  dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
  const TextWidth textWidth = [&dc](const std::wstring& part) { return dc.GetTextExtent(part).x; };
  const wxString alphabet = L"abcdefghijklmnopqrstuvwxyz";
  MessageTextArea area;
  area.maxWidth = std::max(work.width - kBesideText, 1);
  area.lineWidth = kLineCharacters * dc.GetTextExtent(alphabet).x / static_cast<int>(alphabet.length());
  area.maxLines = std::max((work.height - kAboveAndBelow) / std::max(dc.GetCharHeight(), 1), 3);
  return FitMessageText(text, area, textWidth);
}

}  // namespace

int ShowMessageBox(const std::wstring& text, const std::wstring& caption, unsigned style, wxWindow* owner) {
  if (g_recorder) return g_recorder->Answer({text, caption, style, owner});
  wxString title = caption;
  if (title.empty() && wxTheApp) title = wxTheApp->GetAppDisplayName();
  wxWindow* const focus = wxWindow::FindFocus();
  // Without an owner the box would stand over the application's main window,
  // which the desktop then raises over the form that asked.
  if (!owner) owner = DefaultMessageOwner();
  wxMessageDialog dialog(owner, FitToScreen(text, owner), title, ToWxMessageStyle(style));
  const int result = ToMessageBoxResult(dialog.ShowModal(), style);
  // The desktop may hand the activation to any other window of the program
  // when the box goes: the window that asked takes it back. One not shown
  // yet (a form whose first read failed while it was being made) stays
  // hidden: raising it would show it behind wx's back, before it is laid out.
  if (wxWindow* top = owner ? wxGetTopLevelParent(owner) : nullptr; top && top->IsShown()) {
    top->Raise();
    const bool focusStays = focus && wxGetTopLevelParent(focus) == top;
    (focusStays ? focus : owner)->SetFocus();
  }
  return result;
}

MessageBoxRecorder::MessageBoxRecorder() : m_previous(g_recorder) {
  g_recorder = this;
}

MessageBoxRecorder::~MessageBoxRecorder() {
  g_recorder = m_previous;
}

int MessageBoxRecorder::Answer(const ShownMessage& message) {
  m_shown.push_back(message);
  if (m_whileShown) m_whileShown();
  if (!m_answers.empty()) {
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  return HasYesNo(message.style) ? IDNO : IDOK;
}

RealMessageBoxes::RealMessageBoxes() : m_recorder(g_recorder) {
  g_recorder = nullptr;
}

RealMessageBoxes::~RealMessageBoxes() {
  g_recorder = m_recorder;
}

}  // namespace platform
