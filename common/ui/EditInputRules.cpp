/*
 * Window-free rules for typed edit fields and for per-field limits. EditInputRules holds an input
 * type, a check kind and two bounds. It decides key-downs (AcceptsKey, with TypesSeparator telling
 * which keys stand for the decimal separator), filters characters (AcceptsChar), drops leading
 * zeros from whole numbers, and checks a value against its bounds, returning a Refusal with its
 * message. FieldLimits are built through their factories and judged by CheckFieldText, whose
 * messages name the field (FieldNameOfLabel turns a label into that name). Numbers are read with
 * the given AmountFormat, so separators follow the locale it describes.
 */
#include "common/ui/EditInputRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <wx/defs.h>

namespace {

// Digits from both the main row and the pad fall through to the default and pass too.
bool IsEditingKey(int key) {
  switch (key) {
    case WXK_BACK:
    case WXK_TAB:
    case WXK_RETURN:
    case WXK_ESCAPE:
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_END:
    case WXK_HOME:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_INSERT:
    case WXK_DELETE:
    // The numeric pad sends its own codes for the same keys when num lock is off.
    case WXK_NUMPAD_ENTER:
    case WXK_NUMPAD_TAB:
    case WXK_NUMPAD_END:
    case WXK_NUMPAD_HOME:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_INSERT:
    case WXK_NUMPAD_DELETE:
      return true;
    default:
      return (key >= '0' && key <= '9') || (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9);
  }
}

// Select all, copy, cut, paste and undo, with Ctrl.
bool IsClipboardKey(int key) {
  return key == 'A' || key == 'C' || key == 'X' || key == 'V' || key == 'Z';
}

// The text that stays when what is selected is typed over.
std::wstring OutsideSelection(const std::wstring& text, long from, long to) {
  // The order of from and to does not matter, and both are clamped to the text. Example: "12.5"
  // with 2..3 selected gives "125".
  const long length = static_cast<long>(text.size());
  long start = std::clamp(std::min(from, to), 0L, length);
  long end = std::clamp(std::max(from, to), 0L, length);
  return text.substr(0, start) + text.substr(end);
}

std::wstring FormatBound(const wchar_t* format, double first, double second = 0.0) {
  // The bounds are shown as the C library writes them ("1.000000").
  wchar_t buffer[512];
  // Formats that show one bound ignore the extra argument.
  std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, first, second);
  return buffer;
}

}  // namespace

namespace {

// The key that types the locale's thousands separator.
bool IsThousandsKey(int keyCode, const AmountFormat& format) {
  // Only these three keys can be the grouping key, and only when IsThousandsMark says that
  // character is the locale's mark.
  return (keyCode == '.' || keyCode == ',' || keyCode == WXK_SPACE) &&
         IsThousandsMark(format, static_cast<wchar_t>(keyCode));
}

}  // namespace

bool EditInputRules::TypesSeparator(int keyCode, const AmountFormat& format) const {
  if (m_inputType != kInputDecimal) return false;
  // The pad's keys always stand for the separator. The main '.' or ',' does so unless it is the
  // grouping key: where '.' is the thousands mark, only ',' types the separator.
  if (keyCode == WXK_NUMPAD_DECIMAL || keyCode == WXK_NUMPAD_SEPARATOR) return true;
  return (keyCode == '.' || keyCode == ',') && !IsThousandsKey(keyCode, format);
}

bool EditInputRules::AcceptsChar(wchar_t c, const AmountFormat& format) const {
  // Free text takes every character. The decimal separator is not among the characters allowed
  // here; it enters as the text CBaseEdit writes at key-down.
  if (m_inputType != kInputInteger && m_inputType != kInputDecimal) return true;
  if (c >= L'0' && c <= L'9') return true;
  return m_inputType == kInputDecimal && (c == L'-' || IsThousandsMark(format, c));
}

bool EditInputRules::AcceptsKey(int keyCode, const std::wstring& text, long selectionStart, long selectionEnd,
                                const AmountFormat& format, int modifiers) const {
  if (m_inputType != kInputInteger && m_inputType != kInputDecimal) return true;
  if (IsEditingKey(keyCode)) return true;
  // Alt and what is pressed with it type nothing: they are the dialog's
  // mnemonics and the menus' keys, and must reach the window.
  if (keyCode == WXK_ALT || (modifiers & (wxMOD_CONTROL | wxMOD_ALT)) == wxMOD_ALT) return true;
  // Ctrl without Alt.
  if ((modifiers & (wxMOD_CONTROL | wxMOD_ALT)) == wxMOD_CONTROL && IsClipboardKey(keyCode)) return true;
  // Whole-number fields refuse everything else, separators and minus included.
  if (m_inputType != kInputDecimal) return false;
  const std::wstring& separator = format.decimalSeparator;
  const std::wstring outside = OutsideSelection(text, selectionStart, selectionEnd);
  const long insertion =
      std::clamp(std::min(selectionStart, selectionEnd), 0L, static_cast<long>(text.size()));
  // Typing over a selected separator is allowed, since only the text outside the selection counts.
  // An empty separator sets no limit.
  if (TypesSeparator(keyCode, format))
    return separator.empty() || outside.find(separator) == std::wstring::npos;
  // This looks at the text before the insertion point rather than outside the selection, so
  // grouping marks go only into the whole part.
  if (IsThousandsKey(keyCode, format))
    return separator.empty() || text.substr(0, insertion).find(separator) == std::wstring::npos;
  // Example: "-5" with the caret at 0 is refused, because a minus stays outside the selection;
  // with all of it selected, the minus passes.
  if (keyCode == '-' || keyCode == WXK_NUMPAD_SUBTRACT)
    return insertion == 0 && outside.find(L'-') == std::wstring::npos;
  return false;
}

std::optional<EditInputRules::Edited> EditInputRules::StripLeadingZeros(const std::wstring& text,
                                                                        long selectionStart,
                                                                        long selectionEnd) const {
  // Only whole-number fields longer than one character that start with '0' change.
  if (m_inputType != kInputInteger || text.size() <= 1 || text[0] != L'0') return std::nullopt;
  size_t zeros = 0;
  while (text.size() - zeros > 1 && text[zeros] == L'0') ++zeros;
  Edited edited;
  edited.text = text.substr(zeros);
  long length = static_cast<long>(edited.text.size());
  // The selection is clamped, not shifted: in "0012" a caret at 4 or at 3 both land at 2.
  edited.selectionStart = std::clamp(selectionStart, 0L, length);
  edited.selectionEnd = std::clamp(selectionEnd, 0L, length);
  return edited;
}

std::optional<EditInputRules::Refusal> EditInputRules::Check(const std::wstring& text,
                                                             const AmountFormat& format) const {
  if (m_checkKind == kCheckNone) return std::nullopt;
  // Every check kind except none refuses empty text, the unnamed kinds included; such kinds end in
  // the default case below.
  if (text.empty()) return Refusal{kMandatoryFieldMessage, true};
  double value = ParseAmount(format, text);
  switch (m_checkKind) {
    case kCheckRange:
      // The range includes both ends.
      if (value < m_firstBound || value > m_secondBound)
        return Refusal{FormatBound(L"The value should be between %f and %f", m_firstBound, m_secondBound),
                       true};
      return std::nullopt;
    case kCheckGreater:
      // Compared strictly against the second bound.
      if (value <= m_secondBound)
        return Refusal{FormatBound(L"Vrednosta mora da bide pogolema od %.02f", m_secondBound), true};
      return std::nullopt;
    case kCheckSmaller:
      // Compared strictly against the first bound. This refusal asks for no parent caption.
      if (value >= m_firstBound)
        return Refusal{FormatBound(L"The value should be smaller then %f", m_firstBound), false};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

FieldLimits FieldLimits::Text(std::wstring name, size_t maxLength) {
  FieldLimits limits;
  limits.kind = Kind::Text;
  limits.name = std::move(name);
  limits.maxLength = maxLength;
  return limits;
}

FieldLimits FieldLimits::RequiredText(std::wstring name, size_t maxLength) {
  // Built on Text, so it gets the same kind and length cap.
  FieldLimits limits = Text(std::move(name), maxLength);
  limits.required = true;
  return limits;
}

FieldLimits FieldLimits::Whole(std::wstring name, double minimum, double maximum) {
  FieldLimits limits;
  limits.kind = Kind::Whole;
  limits.name = std::move(name);
  limits.minimum = minimum;
  limits.maximum = maximum;
  return limits;
}

FieldLimits FieldLimits::Decimal(std::wstring name, double minimum, double maximum) {
  // Reuses Whole's range, then changes only the kind.
  FieldLimits limits = Whole(std::move(name), minimum, maximum);
  limits.kind = Kind::Decimal;
  return limits;
}

std::wstring FieldNameOfLabel(const std::wstring& label) {
  std::wstring name;
  // A '&' followed by another character is dropped. "&&" keeps one '&'. A lone '&' at the end is
  // dropped. Example: "&Save && Close" gives "Save & Close".
  for (size_t i = 0; i < label.size(); ++i) {
    if (label[i] == L'&' && i + 1 < label.size() && label[i + 1] != L'&') continue;
    if (label[i] == L'&') ++i;  // "&&" is a plain ampersand
    if (i < label.size()) name += label[i];
  }
  while (!name.empty() && (name.back() == L':' || name.back() == L' ')) name.pop_back();
  return name;
}

namespace {

// A bound as the message shows it: whole bounds without a fraction.
std::wstring BoundText(double bound) {
  wchar_t buffer[64];
  // Examples: 1e12 shows as "1000000000000", 2147483647 as "2147483647", and 0.5 as "0.5".
  if (bound == std::floor(bound) && std::fabs(bound) < 1e15)
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%.0f", bound);
  else
    std::swprintf(buffer, sizeof buffer / sizeof buffer[0], L"%g", bound);
  return buffer;
}

std::wstring Message(const wchar_t* format, const std::wstring& name, const std::wstring& a = {},
                     const std::wstring& b = {}) {
  wchar_t buffer[1024];
  // All three strings are always passed; formats with fewer "%ls" ignore the rest.
  std::swprintf(buffer, sizeof buffer / sizeof buffer[0], format, name.c_str(), a.c_str(), b.c_str());
  return buffer;
}

}  // namespace

std::optional<std::wstring> CheckFieldText(const FieldLimits& limits, const std::wstring& text,
                                           const AmountFormat& format) {
  switch (limits.kind) {
    case FieldLimits::Kind::Text:
      // Only space, tab, CR and LF count as blanks.
      if (limits.required && text.find_first_not_of(L" \t\r\n") == std::wstring::npos)
        return Message(L"\"%ls\" must not be empty.", limits.name);
      // A maxLength of 0 sets no cap. The length counts wchar_t units.
      if (limits.maxLength && text.size() > limits.maxLength)
        return Message(L"\"%ls\" takes at most %ls characters.", limits.name, std::to_wstring(limits.maxLength));
      return std::nullopt;
    case FieldLimits::Kind::Whole:
    case FieldLimits::Kind::Decimal: {
      const std::optional<double> value = ReadNumberText(text, format);
      if (!value) return Message(L"\"%ls\" is not a number.", limits.name);
      // Example: 2.5 in a Whole field is refused here before the range is checked.
      if (limits.kind == FieldLimits::Kind::Whole && *value != std::floor(*value))
        return Message(L"\"%ls\" takes a whole number.", limits.name);
      // Both ends are included, as in the range message.
      if (*value < limits.minimum || *value > limits.maximum)
        return Message(L"\"%ls\" should be between %ls and %ls.", limits.name, BoundText(limits.minimum),
                       BoundText(limits.maximum));
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}
