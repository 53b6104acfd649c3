/*
 * Provides the shared row helpers under the DataAccess queries, and the checks on text before it
 * reaches SQL. ReadRows opens a reader on the shared database and hands each fetched row to a
 * callback; ReadIds, ReadFirstId and HasRow are narrower forms of it. CheckSearchText and
 * CheckTextValues throw Invoice::DbException with a message naming the field in plain words, built
 * from the table and column names by the lookups in the anonymous namespace. LoadSql, DeleteSql
 * and SaveSql complete a TableText's fixed statement heads with an id and the values.
 */
#include "data/DataAccessRows.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>

#include "data/Connection.h"
#include "data/DbException.h"
#include "data/Schema.h"
#include "data/SqlLiteral.h"
#include "data/ibase/ibData.h"
#include "data/ibase/ibReader.h"
#include "platform/TextCodec.h"

namespace dataaccess {

void Execute(const std::wstring& sql) {
  GetDatabase()->ExecuteImmediate(sql);
}

// Returns whether at least one row was fetched. With firstOnly set, it stops after the first
// callback.
bool ReadRows(const std::wstring& sql, const std::function<void(ibase::ibData&)>& onRow, bool firstOnly) {
  ibase::ibReader reader(GetDatabase());
  reader.Open(sql);
  // The data view is made once, before the loop, and reads the reader's current row at each
  // callback.
  ibase::ibData data(&reader);
  bool any = false;
  while (reader.Fetch()) {
    any = true;
    onRow(data);
    if (firstOnly) break;
  }
  return any;
}

void ReadIds(const std::wstring& sql, std::vector<int>& ids) {
  ReadRows(sql, [&](ibase::ibData& data) { ids.push_back(data.GetLong(0)); });
}

// Gives 0 when the query returns no row, so a caller can not tell a missing row from one whose id
// is 0.
int ReadFirstId(const std::wstring& sql) {
  int id = 0;
  ReadRows(
      sql, [&](ibase::ibData& data) { id = data.GetLong(0); }, true);
  return id;
}

bool HasRow(const std::wstring& sql) {
  // The callback does nothing, and fetching one row is enough to answer.
  return ReadRows(
      sql, [](ibase::ibData&) {}, true);
}

namespace {

// What a table's row is to the user, for the refusals of its texts.
std::wstring RowWords(const std::wstring& table) {
  static const std::map<std::wstring, std::wstring> words = {
      {L"ITEMS", L"the item"},
      {L"ITEM_GROUPS", L"the item group"},
      {L"MEASUREMENTS", L"the measurement"},
      {L"TAXES", L"the tax"},
      {L"ITEM_INPUT", L"a receipt line"},
      {L"ITEM_OUTPUT", L"an issue line"},
      {L"INVOICES", L"the invoice"},
      {L"COMPANIES", L"the client"},
      {L"ADDRESSES", L"an address"},
      {L"PRICE_GROUP", L"the price list"},
      {L"SETTINGS", L"a setting"},
      {L"DAYS_CONDITION", L"the payment term"},
      {L"TEMPLATES", L"the template"},
      {L"COUNTRIES", L"the country"},
      {L"COUNTRIES_REF", L"the city or state"},
      {L"PHONES", L"a phone"},
      {L"WEBS", L"a web link"},
      {L"EMAILS", L"an e-mail address"},
      {L"PHONE_CODES", L"the phone code"},
      {L"ACCOUNTS", L"an account"},
      {L"PAYMENTS", L"a payment"},
  };
  const auto found = words.find(table);
  // A table missing from the map falls back to "the row".
  return found == words.end() ? L"the row" : found->second;
}

// What a text column is to the user: its own words where the name is not
// plain, else the name in lower case with blanks.
std::wstring ColumnWords(const std::wstring& column) {
  static const std::map<std::wstring, std::wstring> words = {
      {L"DISPLAY_BOX", L"address block"},  {L"DISPLAY_BOX_FROM", L"sender's address block"},
      {L"INVOICE_NUM", L"number"},         {L"SETT_FIELD", L"name"},
      {L"SETT_VALUE", L"value"},           {L"ADDRESS_LINE1", L"address line 1"},
      {L"ADDRESS_LINE2", L"address line 2"}, {L"ADDRESS_LINE3", L"address line 3"},
      {L"ADDRESS_ZIP", L"ZIP code"},       {L"ADDRESS_CITY", L"city"},
      {L"ADDRESS_STATE", L"state"},        {L"ADDRESS_COUNTRY", L"country"},
      {L"PHONE_DISPLAY", L"phone"},        {L"WEB", L"web address"},
      {L"EMAIL", L"e-mail address"},       {L"REF_TYPE", L"kind"},
  };
  if (const auto found = words.find(column); found != words.end()) return found->second;
  std::wstring plain;
  // Turns underscores into blanks and lowercases the rest, so "DAYS_CONDITION" becomes "days
  // condition".
  for (wchar_t c : column) plain += c == L'_' ? L' ' : static_cast<wchar_t>(std::towlower(c));
  return plain;
}

// The field as a refusal names it: "The name of the client", or, where the
// column is the very thing the row is ("an e-mail address" and its e-mail
// address), the field alone: "The e-mail address".
std::wstring FieldWords(const std::wstring& column, const std::wstring& table) {
  const std::wstring field = ColumnWords(column);
  std::wstring row = RowWords(table);
  // Drops the article: "an e-mail address" becomes "e-mail address". With no blank, find gives
  // npos, npos + 1 wraps to 0 and nothing is erased.
  row.erase(0, row.find(L' ') + 1);  // without its article
  // EMAIL in EMAILS gives "e-mail address" for both the field and the row, hence "The e-mail
  // address". NAME in COMPANIES gives "The name of the client".
  if (row == field) return L"The " + field;
  return L"The " + field + L" of " + RowWords(table);
}

// The first character of the text that stands for no character: a half of a
// surrogate pair, which would be stored as U+FFFD, or a value beyond U+10FFFF.
std::optional<wchar_t> FirstInvalidCharacter(std::wstring_view text) {
  for (wchar_t c : text) {
    const auto code = static_cast<uint32_t>(c);
    // Any code unit in the range D800 to DFFF is reported, whatever units stand around it.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return c;
  }
  return std::nullopt;
}

// "the invalid character U+D800".
std::wstring InvalidCharacterWords(wchar_t c) {
  wchar_t hex[16];
  // The hex is printed with at least four digits, so 0xD800 becomes "U+D800". The buffer holds
  // "U+" and up to eight digits.
  std::swprintf(hex, std::size(hex), L"U+%04X", static_cast<unsigned>(static_cast<uint32_t>(c)));
  return std::wstring(L"the invalid character ") + hex;
}

}  // namespace

void CheckSearchText(std::wstring_view text) {
  // Called before any search query is built, so unstorable text never reaches SQL.
  if (const std::optional<wchar_t> c = FirstInvalidCharacter(text))
    throw Invoice::DbException(L"The search text holds " + InvalidCharacterWords(*c) +
                               L", which the database can not store, so nothing stored can hold it. Remove it "
                               L"and search again.");
}

void CheckTextValues(const TableText& table, const std::vector<std::wstring>& values) {
  // "INSERT INTO <TABLE> (..."
  std::wistringstream head{std::wstring(table.insertHead)};
  std::wstring word, name;
  // Takes the third word of the insert head as the table name: "INSERT INTO ITEMS (" yields
  // "ITEMS".
  head >> word >> word >> name;
  // Pairs value i with update piece i, so values must follow the order of the table's update
  // pieces. Values beyond the number of pieces are not checked.
  for (size_t i = 0; i < values.size() && i < table.updatePieces.size(); ++i) {
    const std::optional<std::wstring> text = sql::TextOfLiteral(values[i]);
    // Only quoted text literals are checked; numbers and other non-text literals are skipped.
    if (!text) continue;
    std::wstring_view piece = table.updatePieces[i];
    // The column name is the piece up to its first blank: "NAME = " gives "NAME".
    const std::wstring column(piece.substr(0, piece.find(L' ')));
    const std::wstring what = FieldWords(column, name);
    if (text->find(L'\0') != std::wstring::npos)
      throw Invoice::DbException(what + L" holds a NUL character, which can not be stored, so nothing was "
                                        L"saved. Remove it and save again.");
    if (const std::optional<wchar_t> c = FirstInvalidCharacter(*text))
      throw Invoice::DbException(what + L" holds " + InvalidCharacterWords(*c) +
                                 L", which the database can not store, so nothing was saved. Remove it and "
                                 L"save again.");
    const int declared = schema::TextColumnLength(name, column);
    // A declared length of zero or less means the column's length is not known, and the length
    // checks are skipped.
    if (declared <= 0) continue;
    const auto room = static_cast<size_t>(declared);
    // This compares the number of wchar_t units with the declared number of characters.
    if (text->size() > room)
      throw Invoice::DbException(what + L" is " + std::to_wstring(text->size()) +
                                 L" characters long, but at most " + std::to_wstring(room) +
                                 L" can be stored, so nothing was saved. Shorten it and save again.");
    // The column keeps three bytes for each of its characters, and the
    // engine stores a character beyond U+FFFF in six (its surrogate pair).
    const size_t bytes = platform::Cesu8Length(*text);
    // With room 4, a text of four characters, two of them beyond U+FFFF and two ASCII, passes the
    // length test. It takes 2*6 + 2*1 = 14 bytes, more than 12, so it is refused.
    if (bytes > 3 * room) {
      // Such a character is always found here: characters up to U+FFFF take at most three bytes
      // each, so only a character beyond U+FFFF can push the total past 3 * room.
      const auto beyond = std::find_if(text->begin(), text->end(), [](wchar_t c) { return c > 0xFFFF; });
      throw Invoice::DbException(what + L" takes " + std::to_wstring(bytes) +
                                 L" bytes as the database stores it (a character beyond U+FFFF such as '" +
                                 std::wstring(1, *beyond) + L"' takes six), but at most " +
                                 std::to_wstring(3 * room) +
                                 L" fit, so nothing was saved. Shorten it and save again.");
    }
  }
}

std::wstring LoadSql(const TableText& table, int id) {
  SqlBuilder text;
  // loadHead ends where the id goes, so the id and ";" complete the statement.
  text << table.loadHead << id << L";" << std::endl;
  return text.str();
}

std::wstring DeleteSql(const TableText& table, int id) {
  SqlBuilder text;
  // deleteHead carries no WHERE, so the id condition is added here.
  text << table.deleteHead << L" WHERE OBJECT_ID = " << id << L";" << std::endl;
  return text.str();
}

std::wstring SaveSql(const TableText& table, int ownId, int newId, const std::vector<std::wstring>& values) {
  SqlBuilder text;
  // An ownId below 1 means a new row. newId becomes the first value inside the parenthesis opened
  // by insertHead: with newId 12 and values {"'A'", "5"} this writes insertHead + "12,'A',5);".
  if (ownId < 1) {
    text << table.insertHead << newId;
    for (const std::wstring& value : values) text << L"," << value;
    text << L");" << std::endl;
  } else {
    text << table.updateHead;
    // Each update piece carries its "COLUMN = ", so values[i] follows it directly. This needs at
    // least as many pieces as values.
    for (size_t i = 0; i < values.size(); ++i) {
      if (i > 0) text << L",";
      text << table.updatePieces[i] << values[i];
    }
    text << L" WHERE OBJECT_ID = " << ownId << L";" << std::endl;
  }
  return text.str();
}

}  // namespace dataaccess
