/*
 * A wxTextCtrl that hands its decisions to EditInputRules: key-downs pass through FilterKey,
 * characters through OnChar, and each text change through StripLeadingZeros before OnTextUpdated
 * runs. When the focus leaves for a sibling field, the value check runs and a refused value pulls
 * the focus back; decimal fields then push their data through the nearest DataExchanger ancestor.
 * Separately, FieldLimits set with SetLimits are checked on demand. CheckFieldLimits walks a
 * window tree for the first refused field, brings its tab forward, reports the refusal and puts
 * the user in the field.
 */
#include "common/ui/CBaseEdit.h"

#include <wx/bookctrl.h>

#include "common/ui/TextLength.h"
#include "platform/MessageBox.h"
#include "common/ui/AmountFormat.h"
#include "common/ui/DialogUnits.h"

// Two-step construction: no window exists yet, and the handlers are bound only once Create
// succeeds.
CBaseEdit::CBaseEdit(uint32_t inputType, uint32_t checkKind) : m_rules(inputType, checkKind) {}

CBaseEdit::CBaseEdit(wxWindow* parent, wxWindowID id, uint32_t inputType, uint32_t checkKind,
                     const wxPoint& pos, const wxSize& size, long style)
    : m_rules(inputType, checkKind) {
  Create(parent, id, pos, size, style);
}

bool CBaseEdit::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
  if (!wxTextCtrl::Create(parent, id, wxEmptyString, pos, size, style)) return false;
  // Binding comes after the native control exists; a failed Create leaves no handlers bound.
  BindHandlers();
  return true;
}

void CBaseEdit::BindHandlers() {
  wxTextCtrl::Bind(wxEVT_KEY_DOWN, &CBaseEdit::OnKeyDown, this);
  wxTextCtrl::Bind(wxEVT_CHAR, &CBaseEdit::OnChar, this);
  wxTextCtrl::Bind(wxEVT_TEXT, &CBaseEdit::OnText, this);
  wxTextCtrl::Bind(wxEVT_KILL_FOCUS, &CBaseEdit::OnKillFocus, this);
  // The field has no context menu.
  wxTextCtrl::Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

std::wstring CBaseEdit::DecimalSeparator() {
  return AmountFormat::User().decimalSeparator;
}

bool CBaseEdit::FilterKey(int keyCode, int modifiers) {
  long from = 0;
  long to = 0;
  GetSelection(&from, &to);
  // One format snapshot serves both the filter and the separator written below, so the two agree.
  const AmountFormat format = AmountFormat::User();
  if (!m_rules.AcceptsKey(keyCode, GetValue().ToStdWstring(), from, to, format, modifiers)) return false;
  if (!(modifiers & wxMOD_CONTROL) && m_rules.TypesSeparator(keyCode, format)) {
    // The point, the comma and the pad's key type what the keyboard layout
    // says; the number is read with the locale's separator, so that is what
    // goes in.
    WriteText(wxString(format.decimalSeparator));
    // Not skipping the key-down keeps the key's own character from being typed, so the separator
    // is not doubled or replaced.
    return false;
  }
  return true;
}

void CBaseEdit::OnKeyDown(wxKeyEvent& event) {
  if (FilterKey(event.GetKeyCode(), event.GetModifiers())) event.Skip();
}

void CBaseEdit::OnChar(wxKeyEvent& event) {
  // A key that passed the filter can still type something else (shift with a
  // digit gives "!"). Ctrl combinations are the control's own commands, Alt
  // ones the window's mnemonics.
  const wxChar c = event.GetUnicodeKey();
  // Characters below 32 (backspace, tab, return) are passed on unchecked, as are key events that
  // carry no character.
  if (!event.ControlDown() && !event.AltDown() && c != WXK_NONE && c >= 32 &&
      !m_rules.AcceptsChar(c, AmountFormat::User()))
    return;
  event.Skip();
}

void CBaseEdit::OnText(wxCommandEvent& event) {
  long from = 0;
  long to = 0;
  GetSelection(&from, &to);
  // ChangeValue sends no text event, so this handler does not run again for its own edit. Example:
  // "007" with the caret at 3 becomes "7" with the caret at 1.
  if (auto edited = m_rules.StripLeadingZeros(GetValue().ToStdWstring(), from, to)) {
    ChangeValue(wxString(edited->text));
    SetSelection(edited->selectionStart, edited->selectionEnd);
    ShowPosition(edited->selectionEnd);
  }
  OnTextUpdated();
  event.Skip();
}

void CBaseEdit::HandleFocusLeaving(wxWindow* next) {
  // The check runs only when the focus moves to a field with the same parent; focus leaving for
  // another window, or for none, is not checked. The refocus is deferred because the focus change
  // is still under way. The parent's data is updated whether or not the check passed.
  if (next && next->GetParent() == GetParent() && !ValidateValue()) CallAfter([this] { SetFocus(); });
  UpdateParentData();
}

void CBaseEdit::OnKillFocus(wxFocusEvent& event) {
  event.Skip();
  HandleFocusLeaving(event.GetWindow());
}

bool CBaseEdit::ValidateValue() {
  auto refusal = m_rules.Check(GetValue().ToStdWstring(), AmountFormat::User());
  if (!refusal) return true;
  // An empty caption when the refusal asks for no parent caption or the field has no parent.
  std::wstring caption = refusal->parentCaption && GetParent() ? GetParent()->GetLabel().ToStdWstring() : L"";
  platform::ShowMessageBox(refusal->message, caption, platform::MB_ICONINFORMATION, this);
  return false;
}

void CBaseEdit::UpdateParentData() {
  // Only decimal fields do this. Only the nearest DataExchanger ancestor is used: UpdateData(true)
  // and then UpdateData(false), and the walk stops there.
  if (m_rules.GetInputType() != kInputDecimal) return;
  for (wxWindow* window = GetParent(); window; window = window->GetParent()) {
    if (auto* exchanger = dynamic_cast<DataExchanger*>(window)) {
      exchanger->UpdateData(true);
      exchanger->UpdateData(false);
      return;
    }
  }
}

void CBaseEdit::SetLimits(const FieldLimits& limits) {
  m_limits = limits;
  // Multi-line fields are not capped while typing; CheckLimits still refuses their overlong text.
  if (limits.kind == FieldLimits::Kind::Text && !IsMultiLine()) LimitTextLength(this, limits.maxLength);
}

std::optional<std::wstring> CBaseEdit::CheckLimits() const {
  return CheckFieldText(m_limits, GetValue().ToStdWstring(), AmountFormat::User());
}

namespace {

// Depth first in child order, so the first refused field in that order wins. The refusal is
// written only when a field is found.
CBaseEdit* FirstRefusedField(wxWindow* window, std::wstring& refusal) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* edit = dynamic_cast<CBaseEdit*>(child)) {
      if (auto message = edit->CheckLimits()) {
        refusal = *message;
        return edit;
      }
    }
    // Top-level children, such as owned dialogs, are not searched; their fields are not part of
    // this window's check.
    if (child->IsTopLevel()) continue;
    if (CBaseEdit* found = FirstRefusedField(child, refusal)) return found;
  }
  return nullptr;
}

// Brings every tab that holds the window to the front, so that a refused
// field on a page the user is not looking at can be seen and typed in.
void RevealField(wxWindow* field) {
  // Every ancestor that is a page of a book control is selected, so nested books all turn to the
  // field.
  for (wxWindow* child = field; child && !child->IsTopLevel(); child = child->GetParent()) {
    auto* book = dynamic_cast<wxBookCtrlBase*>(child->GetParent());
    if (!book) continue;
    const int page = book->FindPage(child);
    if (page != wxNOT_FOUND && book->GetSelection() != page) book->SetSelection(page);
  }
}

}  // namespace

// True when every field passes. Otherwise the message is parented to the window, and the field
// gets the focus with all its text selected, so typing replaces it.
bool CheckFieldLimits(wxWindow* window) {
  std::wstring refusal;
  CBaseEdit* field = FirstRefusedField(window, refusal);
  if (!field) return true;
  RevealField(field);
  platform::ShowMessageBox(refusal, L"Corvane", platform::MB_ICONINFORMATION, window);
  field->SetFocus();
  field->SelectAll();
  return false;
}
