/*
 * Tests the input rules of an edit field for each input type: text, whole number and decimal. The
 * rules decide which keys and characters a field takes, given its current text and selection, and
 * strip leading zeros from whole numbers. They also check a value against a range or a bound and
 * give the message and caption flag. CheckFieldText refuses field text that does not fit a
 * FieldLimits and names the field by its label. Decimal rules read the locale's separators through
 * an AmountFormat. Which key types the decimal separator, and which key groups, therefore depends
 * on the locale passed to each call.
 */
#include "common/ui/EditInputRules.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

#include "tests/support/Locales.h"

namespace {
// from and to are the selection in text, where the key would land; modifiers defaults to none.
struct KeyCase {
  uint32_t type;
  int key;
  const wchar_t* text;
  long from, to;
  bool passes;
  int modifiers = 0;
};
}  // namespace

// Text fields take any key. Whole-number fields take digits from either keyboard plus editing and
// navigation keys, but no sign, separator or function key. With Ctrl only paste, select all and
// copy pass, and Alt alone or with a letter passes, but not together with Ctrl. A minus passes
// only at the start, and only if no minus is there outside the selection. A decimal separator
// passes only while no separator is left outside the selection: in "12,5" selecting 1..3 covers
// the comma and passes, while selecting 0..1 does not.
TEST(EditInputRulesTest, KeyFilterByInputType) {
  const KeyCase cases[] = {
      {kInputText, 'A', L"", 0, 0, true},
      {kInputText, WXK_NUMPAD_DECIMAL, L"", 0, 0, true},
      {kInputInteger, 'A', L"", 0, 0, false},
      {kInputInteger, '5', L"", 0, 0, true},
      {kInputInteger, WXK_NUMPAD7, L"", 0, 0, true},
      {kInputInteger, WXK_NUMPAD_DECIMAL, L"", 0, 0, false},
      {kInputInteger, '-', L"", 0, 0, false},
      {kInputInteger, '.', L"", 0, 0, false},
      {kInputInteger, ',', L"", 0, 0, false},
      {kInputInteger, WXK_BACK, L"12", 2, 2, true},
      {kInputInteger, WXK_DELETE, L"12", 0, 0, true},
      {kInputInteger, WXK_TAB, L"", 0, 0, true},
      {kInputInteger, WXK_LEFT, L"", 0, 0, true},
      {kInputInteger, WXK_HOME, L"", 0, 0, true},
      {kInputInteger, WXK_F1, L"", 0, 0, false},
      {kInputDecimal, 'A', L"", 0, 0, false},
      {kInputInteger, 'V', L"", 0, 0, false},
      {kInputInteger, 'V', L"12", 2, 2, true, wxMOD_CONTROL},  // paste
      {kInputInteger, 'A', L"12", 2, 2, true, wxMOD_CONTROL},  // select all
      {kInputInteger, 'C', L"12", 0, 2, true, wxMOD_CONTROL},  // copy
      {kInputInteger, 'B', L"12", 0, 2, false, wxMOD_CONTROL},
      {kInputInteger, WXK_ALT, L"12", 2, 2, true, wxMOD_ALT},    // Alt shows the mnemonics
      {kInputDecimal, 'S', L"12", 2, 2, true, wxMOD_ALT},        // and Alt+S goes to its label's field
      {kInputDecimal, 'S', L"12", 2, 2, false, wxMOD_ALT | wxMOD_CONTROL},
      {kInputDecimal, 'A', L"", 0, 0, false},
      {kInputDecimal, '-', L"", 0, 0, true},                     // minus at the start
      {kInputDecimal, WXK_NUMPAD_SUBTRACT, L"5", 0, 0, true},
      {kInputDecimal, '-', L"5", 1, 1, false},                   // not after a digit
      {kInputDecimal, '-', L"-5", 0, 0, false},                  // not twice
      {kInputDecimal, '-', L"-5", 0, 1, true},                   // typed over the one there
      {kInputDecimal, WXK_NUMPAD_DECIMAL, L"", 0, 0, true},      // empty text
      {kInputDecimal, WXK_NUMPAD_DECIMAL, L"15", 2, 2, true},    // no separator yet
      {kInputDecimal, '.', L"15", 2, 2, true},                   // the main keyboard's point
      {kInputDecimal, ',', L"15", 1, 1, true},                   // and comma
      {kInputDecimal, WXK_NUMPAD_DECIMAL, L"1,5", 3, 3, false},  // already has one
      {kInputDecimal, '.', L"1,5", 3, 3, false},
      {kInputDecimal, ',', L"1,5", 0, 0, false},
      {kInputDecimal, WXK_NUMPAD_DECIMAL, L"1,5", 0, 3, true},   // all selected
      {kInputDecimal, WXK_NUMPAD_DECIMAL, L"12,5", 1, 3, true},  // the separator is selected
      {kInputDecimal, WXK_NUMPAD_DECIMAL, L"12,5", 0, 1, false}, // another part selected
  };
  // A comma-decimal locale that groups with a space: the point is no
  // thousands separator there, so it too stands for the decimal comma.
  const platform::LocaleInfo french = corvane::test::LocaleWith(L",", L"\u202f");
  // A fresh rules object per case, and the same French format for every case.
  for (const auto& c : cases) {
    EditInputRules rules(c.type);
    EXPECT_EQ(rules.AcceptsKey(c.key, c.text, c.from, c.to, AmountFormat::Of(french), c.modifiers), c.passes)
        << "type " << c.type << " key " << c.key << " text " << c.text;
  }
}

// "05" with the caret at 2 becomes "5" with the caret at 1: the caret moves back by the one zero
// removed. "000" keeps a single zero. Nothing comes back when there is nothing to strip or the
// field is not a whole number.
TEST(EditInputRulesTest, LeadingZerosGoFromWholeNumbers) {
  EditInputRules integer(kInputInteger);
  auto edited = integer.StripLeadingZeros(L"05", 2, 2);  // typed 0 then 5
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->text, L"5");
  EXPECT_EQ(edited->selectionStart, 1);
  EXPECT_EQ(edited->selectionEnd, 1);

  EXPECT_EQ(integer.StripLeadingZeros(L"007", 0, 3)->text, L"7");
  EXPECT_EQ(integer.StripLeadingZeros(L"000", 3, 3)->text, L"0");
  EXPECT_FALSE(integer.StripLeadingZeros(L"0", 1, 1));
  EXPECT_FALSE(integer.StripLeadingZeros(L"70", 1, 1));
  EXPECT_FALSE(EditInputRules(kInputDecimal).StripLeadingZeros(L"007", 0, 0));
  EXPECT_FALSE(EditInputRules(kInputText).StripLeadingZeros(L"007", 0, 0));
}

namespace {
// first and second go to SetBounds; the greater and smaller checks take their bound from first.
// parentCaption is the flag expected on the refusal.
struct CheckCase {
  uint32_t kind;
  double first, second;
  const wchar_t* text;
  const wchar_t* message;  // null: passes
  bool parentCaption;
};
}  // namespace

// Range bounds are inclusive, so 1 and 10 pass. Greater and smaller are strict: 0 fails
// greater-than-0 and 100 fails smaller-than-100. Empty text fails every kind but none with the
// same required-field message, even kind 3, which otherwise takes any text. Unreadable text reads
// as 0 and fails the range. In these cases only the smaller refusal has parentCaption false. The
// range and smaller messages print bounds with six decimals, and the greater message with two.
TEST(EditInputRulesTest, ValueChecksAndTheirMessages) {
  const CheckCase cases[] = {
      {kCheckNone, 0, 0, L"", nullptr, true},
      {kCheckRange, 1, 10, L"0.5", L"The value should be between 1.000000 and 10.000000", true},
      {kCheckRange, 1, 10, L"10.5", L"The value should be between 1.000000 and 10.000000", true},
      {kCheckRange, 1, 10, L"1", nullptr, true},
      {kCheckRange, 1, 10, L"10", nullptr, true},
      {kCheckGreater, 0, 0, L"0", L"Vrednosta mora da bide pogolema od 0.00", true},
      {kCheckGreater, 0, 0, L"0.01", nullptr, true},
      {kCheckSmaller, 100, 0, L"100", L"The value should be smaller then 100.000000", false},
      {kCheckSmaller, 100, 0, L"99.99", nullptr, true},
      {kCheckRange, 1, 10, L"", L"Popolnuvaweto na poleto e zadol`itelno", true},
      {kCheckGreater, 0, 0, L"", L"Popolnuvaweto na poleto e zadol`itelno", true},
      {3, 0, 0, L"", L"Popolnuvaweto na poleto e zadol`itelno", true},
      {3, 0, 0, L"anything", nullptr, true},
      {kCheckRange, 1, 10, L"abc", L"The value should be between 1.000000 and 10.000000", true},  // reads 0
  };
  AmountFormat c = AmountFormat::Of(platform::LocaleInfo{});
  for (const auto& k : cases) {
    EditInputRules rules(kInputDecimal, k.kind);
    rules.SetBounds(k.first, k.second);
    auto refusal = rules.Check(k.text, c);
    if (!k.message) {
      EXPECT_FALSE(refusal) << "kind " << k.kind << " text " << k.text;
      continue;
    }
    ASSERT_TRUE(refusal) << "kind " << k.kind << " text " << k.text;
    EXPECT_EQ(refusal->message, k.message);
    EXPECT_EQ(refusal->parentCaption, k.parentCaption);
  }
}

// The format is passed on each Check call, so one rules object reads each text under the
// separators given with it.
TEST(EditInputRulesTest, ChecksReadTheNumberWithTheLocalesSeparators) {
  platform::LocaleInfo german;
  german.decimalSeparator = L",";
  german.thousandsSeparator = L".";
  EditInputRules rules(kInputDecimal, kCheckRange);
  rules.SetBounds(1, 10);
  // 9,5 is nine and a half, not 9; 1.500 is fifteen hundred, not 1.5.
  EXPECT_FALSE(rules.Check(L"9,5", AmountFormat::Of(german)));
  EXPECT_TRUE(rules.Check(L"10,5", AmountFormat::Of(german)));
  EXPECT_TRUE(rules.Check(L"1.500", AmountFormat::Of(german)));
}

namespace {
// The same LocaleWith alias, with the decimal separator first and the thousands separator second.
const auto Locale = corvane::test::LocaleWith;
}  // namespace

TEST(EditInputRulesTest, PointCommaAndThePadsKeyStandForTheSeparatorInDecimalsOnly) {
  // With an empty thousands separator no key is taken for grouping, so the point, the comma and
  // both keypad keys all type the decimal separator. Non-decimal fields never do.
  const AmountFormat c = AmountFormat::Of(Locale(L".", L""));
  EditInputRules decimal(kInputDecimal);
  for (int key : {int{'.'}, int{','}, int{WXK_NUMPAD_DECIMAL}, int{WXK_NUMPAD_SEPARATOR}})
    EXPECT_TRUE(decimal.TypesSeparator(key, c)) << key;
  EXPECT_FALSE(decimal.TypesSeparator('-', c));
  EXPECT_FALSE(EditInputRules(kInputText).TypesSeparator('.', c));
  EXPECT_FALSE(EditInputRules(kInputInteger).TypesSeparator(',', c));
}

// The key of the locale's thousands separator types that separator, never
// the decimal one: "1.234,50" typed under a German locale stays as typed,
// and "1,234.50" under an American one.
TEST(EditInputRulesTest, TheThousandsSeparatorsKeyTypesItself) {
  // at is the caret, used as both ends of the selection. typesSeparator is whether TypesSeparator
  // counts the key as the decimal separator.
  struct Case {
    const wchar_t* decimal;
    const wchar_t* thousands;
    int key;
    const wchar_t* text;
    long at;
    bool passes;
    bool typesSeparator;
  };
  // The grouping key passes before the decimal separator but not after it. A space groups only
  // where the locale groups with a narrow no-break space.
  const Case cases[] = {
      {L",", L".", '.', L"1", 1, true, false},         // German: the point groups
      {L",", L".", ',', L"1.234", 5, true, true},      // and the comma is the decimal one
      {L",", L".", '.', L"1.234", 5, true, false},     // groups again
      {L",", L".", '.', L"1.234,5", 7, false, false},  // not after the decimal comma
      {L",", L".", '.', L"1.234,5", 1, true, false},   // before it
      {L".", L",", ',', L"1", 1, true, false},         // American: the comma groups
      {L".", L",", '.', L"1,234", 5, true, true},
      {L".", L",", ',', L"1,234.5", 7, false, false},
      {L",", L"\u202f", ' ', L"1", 1, true, false},  // French: a space groups
      {L",", L"\u202f", '.', L"1 234", 5, true, true},
      {L",", L".", ' ', L"1", 1, false, false},  // elsewhere a space is no number
  };
  for (const Case& k : cases) {
    const AmountFormat format = AmountFormat::Of(Locale(k.decimal, k.thousands));
    EditInputRules rules(kInputDecimal);
    EXPECT_EQ(rules.AcceptsKey(k.key, k.text, k.at, k.at, format), k.passes) << k.key << " in " << k.text;
    EXPECT_EQ(rules.TypesSeparator(k.key, format), k.typesSeparator) << k.key << " in " << k.text;
  }
  const AmountFormat german = AmountFormat::Of(Locale(L",", L"."));
  // AcceptsChar judges a single character. Under German the point is taken by decimal fields only,
  // and punctuation is not. Under French all three kinds of space are taken, while German takes
  // none.
  EXPECT_TRUE(EditInputRules(kInputDecimal).AcceptsChar(L'.', german));
  EXPECT_FALSE(EditInputRules(kInputInteger).AcceptsChar(L'.', german));
  EXPECT_FALSE(EditInputRules(kInputDecimal).AcceptsChar(L'!', german));
  const AmountFormat french = AmountFormat::Of(Locale(L",", L"\u202f"));
  for (wchar_t space : {L' ', L'\u00a0', L'\u202f'})
    EXPECT_TRUE(EditInputRules(kInputDecimal).AcceptsChar(space, french));
  EXPECT_FALSE(EditInputRules(kInputDecimal).AcceptsChar(L' ', german));
}

namespace {
struct LimitCase {
  FieldLimits limits;
  const wchar_t* text;
  const wchar_t* refusal;  // null: fits
};
}  // namespace

// Text is read under a comma-decimal, point-grouping format built field by field. Empty text reads
// as 0, surrounding spaces are allowed, and the bound of 1000000000000 is inclusive. Out-of-range
// text and unreadable text get different messages. An exponent, stray letters, a second comma and
// a lone or trailing minus are not numbers. Whole-number fields at the 32-bit bounds refuse a
// fraction with their own message. Text limits count characters, RequiredText refuses empty or
// whitespace-only text, and default limits take anything.
TEST(EditInputRulesTest, FieldLimitsRefuseWhatDoesNotFitNamingTheField) {
  AmountFormat comma;
  comma.decimalSeparator = L",";
  comma.thousandsSeparator = L".";
  const FieldLimits quantity = FieldLimits::Decimal(L"Quantity", -kAmountLimit, kAmountLimit);
  const FieldLimits discount = FieldLimits::Decimal(L"Discount %", 0, 100);
  const FieldLimits days = FieldLimits::Whole(L"Days", kIntegerColumnMin, kIntegerColumnMax);
  // 400 nines exceed the largest double, about 1.8e308, so this text is refused as not a number,
  // while 24 nines in the case above read as a number that is out of range.
  const std::wstring beyondADouble(400, L'9');
  const LimitCase cases[] = {
      {quantity, L"12,5", nullptr},
      {quantity, L"-1.234,50", nullptr},  // as the field shows a number
      {quantity, L"", nullptr},           // empty reads as 0
      {quantity, L" 7 ", nullptr},
      {quantity, L"1.000.000.000.000", nullptr},
      {quantity, L"999999999999999999999999", L"\"Quantity\" should be between -1000000000000 and 1000000000000."},
      {quantity, L"-1.000.000.000.001", L"\"Quantity\" should be between -1000000000000 and 1000000000000."},
      {quantity, L"1e40", L"\"Quantity\" is not a number."},
      {quantity, L"ten", L"\"Quantity\" is not a number."},
      {quantity, L"12abc", L"\"Quantity\" is not a number."},
      {quantity, L"1,2,3", L"\"Quantity\" is not a number."},
      {quantity, L"-", L"\"Quantity\" is not a number."},
      {quantity, L"5-", L"\"Quantity\" is not a number."},
      {quantity, beyondADouble.c_str(), L"\"Quantity\" is not a number."},  // beyond a double
      {discount, L"100", nullptr},
      {discount, L"0", nullptr},
      {discount, L"100,01", L"\"Discount %\" should be between 0 and 100."},
      {discount, L"-1", L"\"Discount %\" should be between 0 and 100."},
      {days, L"2147483647", nullptr},
      {days, L"2147483648", L"\"Days\" should be between -2147483648 and 2147483647."},
      {days, L"1,5", L"\"Days\" takes a whole number."},
      {FieldLimits::Text(L"Code", 5), L"12345", nullptr},
      {FieldLimits::Text(L"Code", 5), L"123456", L"\"Code\" takes at most 5 characters."},
      {FieldLimits::RequiredText(L"Name", 5), L"x", nullptr},
      {FieldLimits::RequiredText(L"Name", 5), L"", L"\"Name\" must not be empty."},
      {FieldLimits::RequiredText(L"Name", 5), L" \t ", L"\"Name\" must not be empty."},
      {FieldLimits::RequiredText(L"Name", 5), L"123456", L"\"Name\" takes at most 5 characters."},
      {FieldLimits::Text(L"Code", 5), L"", nullptr},
      {FieldLimits(), L"anything", nullptr},
  };
  for (const auto& c : cases) {
    // The refusal comes back as the message text, or as nothing when the text fits.
    const auto refusal = CheckFieldText(c.limits, c.text, comma);
    if (c.refusal) {
      ASSERT_TRUE(refusal) << c.text;
      EXPECT_EQ(*refusal, c.refusal);
    } else {
      EXPECT_FALSE(refusal) << c.text << ": " << (refusal ? *refusal : L"");
    }
  }
}

// The label's single & mnemonic marker and its trailing colon are dropped, and a doubled &&
// becomes one &.
TEST(EditInputRulesTest, AFieldIsNamedByItsLabel) {
  EXPECT_EQ(FieldNameOfLabel(L"&Quantity:"), L"Quantity");
  EXPECT_EQ(FieldNameOfLabel(L"Ta&x %"), L"Tax %");
  EXPECT_EQ(FieldNameOfLabel(L"Save && Close:"), L"Save & Close");
}
