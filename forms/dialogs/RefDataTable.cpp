/*
 * Maps each reference kind to its texts, its limits and the business object behind its rows, and
 * reads, checks, saves and deletes those rows. WithKind is the one switch from a kind to a
 * KindColumns of member pointers. AppendRows, Load, Save and Delete run generic lambdas on it, so
 * the same code reads the first text and the kind's second value for every object type.
 * FormatSecond and ReadSecond convert the second value between the text an edit shows and the
 * number a tax or days condition holds.
 */
#include "forms/dialogs/RefDataTable.h"

#include <algorithm>
#include <type_traits>

#include "data/TransactionScope.h"
#include "data/objects/DaysCondition.h"
#include "data/objects/Measurement.h"
#include "data/objects/PhoneCode.h"
#include "data/objects/Tax.h"
#include "data/objects/Template.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/dialogs/NameInList.h"
#include "common/ui/AmountFormat.h"
#include "common/ui/EditInputRules.h"

namespace {

// How a kind's two fields map to its business object: the first text, and
// the second value, which RefDataFields keeps as text, percent or days.
template <class Object, class Second, class SetterArgument>
struct KindColumns {
  using ObjectType = Object;
  std::wstring (Object::*getFirst)() const;
  void (Object::*setFirst)(const std::wstring&);
  Second (Object::*getSecond)() const;
  void (Object::*setSecond)(SetterArgument);
  // Points at the RefDataFields member that holds the second value, chosen by the type Second:
  // second for text, percent for a double, days for the days condition's number.
  Second RefDataFields::*field;
  // Fills a vector with every object of the table; AppendRows reads the rows through it.
  void (*all)(std::vector<Object>&);
};

// Lets WithKind write KindColumns{...} and have Object, Second and SetterArgument taken from the
// member pointers; the RefDataFields member must have exactly the getter's return type, or the
// braces do not compile.
template <class Object, class Second, class SetterArgument>
KindColumns(std::wstring (Object::*)() const, void (Object::*)(const std::wstring&),
            Second (Object::*)() const, void (Object::*)(SetterArgument), Second RefDataFields::*,
            void (*)(std::vector<Object>&)) -> KindColumns<Object, Second, SetterArgument>;

// Runs work with the columns of the kind; unknown kinds do nothing.
template <class Work>
void WithKind(int kind, Work&& work) {
  using namespace Invoice;
  // Each case builds its columns and calls work once; for kind 2 or any unlisted value work is
  // never called, which is how IsKnown tells the known kinds.
  switch (kind) {
    case kRefMeasurements:
      work(KindColumns{&Measurement::GetName, &Measurement::SetName, &Measurement::GetShortcut,
                       &Measurement::SetShortcut, &RefDataFields::second, &GetAllMeasurements});
      break;
    case kRefTaxes:
      work(KindColumns{&Tax::GetName, &Tax::SetName, &Tax::GetPercent, &Tax::SetPercent,
                       &RefDataFields::percent, &GetAllTaxes});
      break;
    case kRefDaysConditions:
      work(KindColumns{&DaysCondition::GetName, &DaysCondition::SetName, &DaysCondition::GetDays,
                       &DaysCondition::SetDays, &RefDataFields::days, &GetAllDaysConditions});
      break;
    case kRefTemplates:
      work(KindColumns{&Template::GetName, &Template::SetName, &Template::GetFileName, &Template::SetFileName,
                       &RefDataFields::second, &GetAllTemplates});
      break;
    case kRefPhoneCodes:
      work(KindColumns{&PhoneCode::GetCountry, &PhoneCode::SetCountry, &PhoneCode::GetCode,
                       &PhoneCode::SetCode, &RefDataFields::second, &GetAllPhoneCodes});
      break;
    default:
      break;
  }
}

}  // namespace

bool RefDataTable::IsKnown() const {
  bool known = false;
  WithKind(m_kind, [&](const auto&) { known = true; });
  return known;
}

RefDataListTexts RefDataTable::ListTexts() const {
  switch (m_kind) {
    case kRefMeasurements:
      return {L"Measurements",
              L"RefMeasurements",
              L"&List of Measurement:",
              {{L"Name", 200, 0}, {L"Shortcut", 100, 0}},
              L"&Close"};
    case kRefTaxes:
      return {
          L"Taxes", L"RefTaxes", L"&List of Taxes:", {{L"Shortcut", 200, 0}, {L"Percent", 50, 1}}, L"Close"};
    case kRefDaysConditions:
      return {L"Payment conditions",
              L"RefDaysCondition",
              L"&List of Payment conditions:",
              {{L"Name", 200, 0}, {L"Allowed Delay in days", 50, 1}},
              L"Close"};
    case kRefTemplates:
      return {L"Templates",
              L"RefTemplates",
              L"&List of Templates:",
              {{L"Name", 200, 0}, {L"File Name", 50, 0}},
              L"Close"};
    case kRefPhoneCodes:
      return {L"Phone Codes",
              L"RefPhoneCodes",
              L"&List of Phone Codes:",
              {{L"Country", 200, 0}, {L"Code", 100, 0}},
              L"&Close"};
    default:
      return {};
  }
}

RefDataEditTexts RefDataTable::EditTexts() const {
  switch (m_kind) {
    case kRefMeasurements:
      return {L"New Measurement", L"Edit the Measurement", L"&Name:", L"&Shortcut:", L"Save", L"Cancel"};
    case kRefTaxes:
      return {L"New Tax", L"Edit the Tax", L"&Shortcut:", L"&Percent:", L"Save", L"Cancel"};
    case kRefDaysConditions:
      return {L"New Payment condition",
              L"Edit the Payment condition",
              L"&Name:",
              L"&Allowed Days to delay the Payment:",
              L"Save",
              L"Close"};
    case kRefTemplates:
      return {L"New Template", L"Edit the Template", L"&Name:", L"&File Name:", L"Save", L"Cancel"};
    case kRefPhoneCodes:
      return {L"New Phone Code", L"Edit the Phone Code", L"&Country:", L"&Code:", L"Save", L"Cancel"};
    default:
      return {};
  }
}

FieldLimits RefDataTable::FirstLimits() const {
  // NAME columns; the templates' is longer, a phone code's first is COUNTRY.
  // Every row is chosen by this text in the forms' lists: it is never empty.
  if (!IsKnown()) return {};
  // Example: a template's name may hold 100 characters, a tax's shortcut or a phone code's country
  // 50.
  const size_t length = m_kind == kRefTemplates ? 100 : 50;
  // The field is named after the edit dialog's first label, as FieldNameOfLabel turns it.
  return FieldLimits::RequiredText(FieldNameOfLabel(EditTexts().firstLabel), length);
}

FieldLimits RefDataTable::SecondLimits() const {
  // For an unknown kind the label, and so the name, is empty, and the default case gives no
  // limits.
  const std::wstring name = FieldNameOfLabel(EditTexts().secondLabel);
  switch (m_kind) {
    case kRefMeasurements:
      return FieldLimits::Text(name, 20);  // SHORTCUT
    case kRefTaxes:
      // Some taxes are more than the price: only what is no number or below
      // 0 is no tax.
      return FieldLimits::Decimal(name, 0.0, kAmountLimit);
    case kRefDaysConditions:
      // The days are the text's leading number, whatever follows it ("15
      // days"), 0 without one; the number is held to the column's range.
      return {};
    case kRefTemplates:
      return FieldLimits::Text(name, 1024);  // FILE_NAME
    case kRefPhoneCodes:
      return FieldLimits::Text(name, 5);  // CODE
    default:
      return {};
  }
}

uint32_t RefDataTable::SecondInputType() const {
  if (m_kind == kRefTaxes) return kInputDecimal;
  if (m_kind == kRefDaysConditions) return kInputInteger;
  return kInputText;
}

void RefDataTable::AppendRows(std::vector<ListRow>& rows) const {
  WithKind(m_kind, [&](const auto& columns) {
    // The object type comes from the columns' ObjectType, after decay removes the const reference
    // the lambda receives.
    std::vector<typename std::decay_t<decltype(columns)>::ObjectType> objects;
    columns.all(objects);
    for (const auto& object : objects)
      rows.push_back(ListRow(object.GetId(),
                             {Value((object.*columns.getFirst)()), Value((object.*columns.getSecond)())}));
  });
}

bool RefDataTable::IsTaken(int32_t id, int column, const std::wstring& text) const {
  // Only phone codes are checked; an empty text returns false before anything is read.
  if (m_kind != kRefPhoneCodes || text.empty()) return false;
  std::vector<ListRow> rows;
  // Every call reads the whole table; a read error leaves as Invoice::DbException.
  AppendRows(rows);
  const std::wstring name = KeyName(text);
  return std::any_of(rows.begin(), rows.end(), [&](const ListRow& row) {
    // The row being edited is skipped by its id, and both texts pass through KeyName before
    // comparing. Example: editing row 7 with code "44" does not clash with row 7's own "44"; a new
    // row, id 0, is compared with every row.
    return row.GetObjectId() != id && KeyName(row.GetCell(column).AsString()) == name;
  });
}

std::wstring RefDataTable::TakenText(const std::wstring& text) const {
  return AlreadyInListText(text, L"phone codes");
}

RefDataFields RefDataTable::Load(int32_t id) const {
  RefDataFields fields;
  WithKind(m_kind, [&](const auto& columns) {
    // For a tax only percent is set and for a days condition only days; second stays empty until
    // FormatSecond makes it from the number.
    const typename std::decay_t<decltype(columns)>::ObjectType object(id);
    fields.first = (object.*columns.getFirst)();
    fields.*columns.field = (object.*columns.getSecond)();
  });
  return fields;
}

int32_t RefDataTable::Save(int32_t id, const RefDataFields& fields) const {
  // An unknown kind runs no work and returns the id it was given.
  int32_t savedId = id;
  WithKind(m_kind, [&](const auto& columns) {
    TransactionScope scope;
    typename std::decay_t<decltype(columns)>::ObjectType object(id);
    (object.*columns.setFirst)(fields.first);
    (object.*columns.setSecond)(fields.*columns.field);
    // Commit is reached only when Save returns; if Save throws, the scope is left uncommitted.
    object.Save();
    scope.Commit();
    // Taken after the save, so a row saved with id 0 returns the id it now has.
    savedId = object.GetId();
  });
  return savedId;
}

void RefDataTable::Delete(int32_t id) const {
  WithKind(m_kind, [&](const auto& columns) {
    TransactionScope scope;
    // As in Save, the object is built from the id inside its own scope, and a throw from Delete
    // skips Commit.
    typename std::decay_t<decltype(columns)>::ObjectType object(id);
    object.Delete();
    scope.Commit();
  });
}

std::wstring RefDataTable::FormatSecond(const RefDataFields& fields) const {
  // Every other kind returns its text unchanged.
  if (m_kind == kRefTaxes) return FormatAmount(fields.percent);
  if (m_kind == kRefDaysConditions) return std::to_wstring(fields.days);
  return fields.second;
}

void RefDataTable::ReadSecond(const std::wstring& text, RefDataFields& fields) const {
  // The raw text is kept in second for every kind, so OK's taken-name check on column 1 sees it as
  // typed.
  fields.second = text;
  if (m_kind == kRefTaxes) fields.percent = ParseAmount(text);
  if (m_kind == kRefDaysConditions) fields.days = dialogs::ParseLeadingInt(text);
}
