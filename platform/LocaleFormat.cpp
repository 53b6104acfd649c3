#include "platform/LocaleFormat.h"

#include <langinfo.h>
#include <locale.h>
#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <map>
#include <mutex>

namespace platform {
namespace {

// Multibyte text of a locale (lconv fields, nl_langinfo) in that locale's own codeset.
std::wstring Widen(const char* text, locale_t locale) {
  if (!text || !*text) return {};
  const locale_t previous = uselocale(locale);
  std::wstring wide(std::strlen(text) + 1, L'\0');
  const size_t count = std::mbstowcs(wide.data(), text, wide.size());
  uselocale(previous);
  if (count == static_cast<size_t>(-1)) return {};
  wide.resize(count);
  return wide;
}

// The settings of a locale object.
LocaleInfo ReadLocale(locale_t locale) {
  LocaleInfo info;
  const locale_t previous = uselocale(locale);
  const lconv* conv = std::localeconv();
  const std::string decimal = conv->decimal_point ? conv->decimal_point : ".";
  const std::string thousands = conv->thousands_sep ? conv->thousands_sep : "";
  const std::string grouping = conv->grouping ? conv->grouping : "";
  uselocale(previous);

  info.decimalSeparator = Widen(decimal.c_str(), locale);
  if (info.decimalSeparator.empty()) info.decimalSeparator = L".";
  info.thousandsSeparator = Widen(thousands.c_str(), locale);
  info.grouping.clear();
  for (const char size : grouping) {
    if (size <= 0 || size == CHAR_MAX) break;
    info.grouping.push_back(size);
  }
  std::wstring pattern = Widen(nl_langinfo_l(D_FMT, locale), locale);
  // Short dates show the full year, as the system's short date formats do;
  // several locales (C among them) write two digits here.
  for (size_t at = pattern.find(L"%y"); at != std::wstring::npos; at = pattern.find(L"%y", at + 2))
    if (at == 0 || pattern[at - 1] != L'%') pattern[at + 1] = L'Y';
  if (!pattern.empty()) info.shortDatePattern = pattern;
  return info;
}

// The process keeps LC_NUMERIC at "C" for stored numbers, so the user's
// settings are read from the environment into a locale object of their own.
LocaleInfo ReadEnvironmentLocale() {
  locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
  if (!locale) locale = newlocale(LC_ALL_MASK, "C", nullptr);
  if (!locale) return {};
  LocaleInfo info = ReadLocale(locale);
  freelocale(locale);
  // The collation the environment names, in the C library's order of precedence.
  for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    const char* name = std::getenv(variable);
    if (name && *name) {
      info.collation = name;
      break;
    }
  }
  return info;
}

std::mutex g_localeMutex;
std::optional<LocaleInfo> g_override;

bool IsDigit(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

// The places of the thousands separators in an integer part of `length`
// digits, as counts of digits from the right, smallest first: the locale's
// group sizes leftwards from the decimal point, the last one repeating, a
// size of 0 or less ending the grouping. None without a separator.
class GroupCuts {
public:
  GroupCuts(const LocaleInfo& locale, size_t length)
      : m_grouping(locale.grouping),
        m_done(locale.grouping.empty() || locale.thousandsSeparator.empty()),
        m_length(length) {}

  // The next place leftwards; 0 when there is none.
  size_t Next() {
    if (m_done) return 0;
    const int size = m_grouping[std::min(m_group, m_grouping.size() - 1)];
    ++m_group;
    if (size > 0) m_position += static_cast<size_t>(size);
    m_done = size <= 0 || m_position >= m_length;
    return m_done ? 0 : m_position;
  }

  size_t Count() {
    size_t count = 0;
    while (Next() != 0) ++count;
    return count;
  }

private:
  const std::vector<int>& m_grouping;
  bool m_done;
  size_t m_length;
  size_t m_group = 0;
  size_t m_position = 0;
};

// The environment's settings, read once for the process.
const LocaleInfo& EnvironmentLocale() {
  static const LocaleInfo environment = ReadEnvironmentLocale();
  return environment;
}

// Hands the user's locale to `use` without copying it: every number and date
// that a list or an invoice shows asks for it.
template <class Use>
auto WithUserLocale(Use use) {
  std::lock_guard lock(g_localeMutex);
  return use(g_override ? *g_override : EnvironmentLocale());
}

}  // namespace

LocaleInfo UserLocale() {
  return WithUserLocale([](const LocaleInfo& locale) { return locale; });
}

std::optional<LocaleInfo> NamedLocale(const std::string& name) {
  locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), nullptr);
  if (!locale) return std::nullopt;
  LocaleInfo info = ReadLocale(locale);
  freelocale(locale);
  info.collation = name;
  return info;
}

namespace {

// One collation locale object per name, kept for the process; nullptr for a
// locale that is not installed (its names sort by character code).
locale_t CollationLocale(const std::string& name) {
  static std::mutex mutex;
  static std::map<std::string, locale_t> locales;
  std::lock_guard lock(mutex);
  auto found = locales.find(name);
  if (found == locales.end())
    found = locales.emplace(name, newlocale(LC_COLLATE_MASK, name.c_str(), nullptr)).first;
  return found->second;
}

}  // namespace

std::wstring CollationKey(const std::wstring& text, const LocaleInfo& locale) {
  const locale_t collation = CollationLocale(locale.collation);
  if (!collation) return text;
  std::wstring key(text.size() * 4 + 16, L'\0');
  size_t length = wcsxfrm_l(key.data(), text.c_str(), key.size(), collation);
  if (length >= key.size()) {
    key.assign(length + 1, L'\0');
    length = wcsxfrm_l(key.data(), text.c_str(), key.size(), collation);
  }
  key.resize(std::min(length, key.size()));
  return key;
}

std::wstring CollationKey(const std::wstring& text) {
  return WithUserLocale([&text](const LocaleInfo& locale) { return CollationKey(text, locale); });
}

void SetUserLocaleOverride(std::optional<LocaleInfo> locale) {
  std::lock_guard lock(g_localeMutex);
  g_override = std::move(locale);
}

std::optional<LocaleInfo> UserLocaleOverride() {
  std::lock_guard lock(g_localeMutex);
  return g_override;
}

// Called for every number an invoice or a list shows: it reads the text
// where it lies and writes the result into one string of its final length.
std::optional<std::wstring> FormatNumber(std::wstring_view number, const LocaleInfo& locale) {
  size_t at = 0;
  const bool negative = !number.empty() && number[0] == L'-';
  if (negative) ++at;
  const size_t wholeAt = at;
  while (at < number.size() && IsDigit(number[at])) ++at;
  std::wstring_view whole = number.substr(wholeAt, at - wholeAt);
  std::wstring_view fraction;
  if (at < number.size() && number[at] == L'.') {
    const size_t fractionAt = ++at;
    while (at < number.size() && IsDigit(number[at])) ++at;
    fraction = number.substr(fractionAt, at - fractionAt);
  }
  if (at != number.size() || (whole.empty() && fraction.empty())) return std::nullopt;

  // The digits shown are those of the whole part without its leading zeros
  // and `decimals` digits of the fraction, padded with zeros; the next digit
  // of the fraction, 5 or more, adds one in the last place.
  const size_t decimals = locale.decimals > 0 ? static_cast<size_t>(locale.decimals) : 0;
  whole.remove_prefix(std::min(whole.find_first_not_of(L'0'), whole.size()));
  const std::wstring_view kept = fraction.substr(0, std::min(decimals, fraction.size()));
  const size_t count = whole.size() + decimals;
  const auto digit = [&](size_t i) -> wchar_t {
    if (i < whole.size()) return whole[i];
    i -= whole.size();
    return i < kept.size() ? kept[i] : L'0';
  };
  const bool roundUp = fraction.size() > decimals && fraction[decimals] >= L'5';
  // Rounding up adds one to the last digit that is not a 9 and makes the 9s
  // after it zeros; with nothing but 9s a 1 comes in front.
  size_t raised = count;
  bool carried = false;
  if (roundUp) {
    while (raised > 0 && digit(raised - 1) == L'9') --raised;
    carried = raised == 0;
    if (!carried) --raised;
  }
  const auto rounded = [&](size_t i) -> wchar_t {
    if (!roundUp || i < raised) return digit(i);
    if (i == raised && !carried) return static_cast<wchar_t>(digit(i) + 1);
    return L'0';
  };
  // A value that rounds to zero shows without a sign.
  const bool sign =
      negative && (roundUp || !whole.empty() || kept.find_first_not_of(L'0') != std::wstring_view::npos);

  // The integer part: the carried 1 and the whole part's digits, or a 0.
  const size_t integerLength = std::max<size_t>(whole.size() + (carried ? 1 : 0), 1);
  const auto integerDigit = [&](size_t i) -> wchar_t {
    if (carried) return i == 0 ? L'1' : rounded(i - 1);
    return whole.empty() ? L'0' : rounded(i);
  };
  const std::wstring& separator = locale.thousandsSeparator;
  const size_t integerWidth = integerLength + GroupCuts(locale, integerLength).Count() * separator.size();
  const size_t length =
      (sign ? 1 : 0) + integerWidth + (decimals > 0 ? locale.decimalSeparator.size() + decimals : 0);

  std::wstring text(length, L'0');
  size_t out = 0;
  if (sign) text[out++] = L'-';
  // Written from the right, where the groups are counted from.
  size_t end = out + integerWidth;
  GroupCuts cuts(locale, integerLength);
  size_t cut = cuts.Next();
  for (size_t i = integerLength, fromRight = 1; i-- > 0; ++fromRight) {
    text[--end] = integerDigit(i);
    if (fromRight == cut) {
      end -= separator.size();
      separator.copy(&text[end], separator.size());
      cut = cuts.Next();
    }
  }
  out += integerWidth;
  if (decimals > 0) {
    out += locale.decimalSeparator.copy(&text[out], locale.decimalSeparator.size());
    for (size_t i = whole.size(); i < count; ++i) text[out++] = rounded(i);
  }
  return text;
}

std::optional<std::wstring> FormatNumber(std::wstring_view number) {
  return WithUserLocale([number](const LocaleInfo& locale) { return FormatNumber(number, locale); });
}

std::optional<std::wstring> FormatShortDate(const CivilTime& date, const LocaleInfo& locale) {
  const auto day = CivilToOleDate({date.year, date.month, date.day});
  if (!day) return std::nullopt;
  std::tm fields{};
  fields.tm_year = date.year - 1900;
  fields.tm_mon = date.month - 1;
  fields.tm_mday = date.day;
  // Week day from the date itself, for patterns that name it.
  fields.tm_wday = OleDateToCivil(*day)->dayOfWeek;
  wchar_t buffer[128];
  const size_t length = std::wcsftime(buffer, std::size(buffer), locale.shortDatePattern.c_str(), &fields);
  if (length == 0) return std::nullopt;
  return std::wstring(buffer, length);
}

std::optional<std::wstring> FormatShortDate(const CivilTime& date) {
  return WithUserLocale([&date](const LocaleInfo& locale) { return FormatShortDate(date, locale); });
}

std::wstring DecimalSeparator() {
  return WithUserLocale([](const LocaleInfo& locale) { return locale.decimalSeparator; });
}

std::wstring ThousandsSeparator() {
  return WithUserLocale([](const LocaleInfo& locale) { return locale.thousandsSeparator; });
}

}  // namespace platform
