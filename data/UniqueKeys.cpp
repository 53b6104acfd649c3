#include "data/UniqueKeys.h"

#include "data/Connection.h"
#include "platform/TextCodec.h"

const std::vector<UniqueKey>& UniqueKeys() {
  static const std::vector<UniqueKey> keys = {
      {L"INVOICES", L"UQ_ITEM_INVOICES_NUM_TYPE", L"INVOICE_NUM", kInvoiceNumberTakenText},
      {L"ADDRESSES", L"UQ_ADDRESSES_NAME_COMPANY", L"NAME", kAddressCaptionTakenText},
      {L"ACCOUNTS", L"UQ_ACCOUNTS_NAME_COMPANY", L"NAME", kAccountNameTakenText},
      {L"COUNTRIES", L"UQ_COUNTRIES_NAME", L"NAME", kCountryNameTakenText},
      {L"COUNTRIES_REF", L"UQ_COUNTRIES_REF_TRIPLE", L"NAME", kCityOrStateTakenText},
      {L"PHONE_CODES", L"UQ_PHONE_CODES_COUNTRY", L"COUNTRY", kPhoneCodeCountryTakenText},
      {L"PHONE_CODES", L"UQ_PHONE_CODES_CODE", L"CODE", kPhoneCodeTakenText},
  };
  return keys;
}

const UniqueKey* ViolatedUniqueKey(const std::string& engineText) {
  // The first line names the key and its table:
  //   violation of PRIMARY or UNIQUE KEY constraint "UQ_X" on table "T"
  // and a later one the key's columns and the values met, where the values
  // are what the user typed:
  //   Problematic key value is ("NAME" = 'Home', "COMPANY_OBJECT_ID" = 5)
  const std::string head = engineText.substr(0, engineText.find('\n'));
  const std::string valuesHead = "\nProblematic key value is (";
  const size_t values = engineText.find(valuesHead);
  const std::string firstColumn =
      values == std::string::npos ? std::string() : engineText.substr(values + valuesHead.size());
  auto quoted = [](const wchar_t* name) { return "\"" + platform::ToUtf8(name) + "\""; };
  for (const UniqueKey& key : UniqueKeys()) {
    if (head.find("constraint " + quoted(key.constraint) + " ") != std::string::npos) return &key;
    if (head.find("on table " + quoted(key.table)) != std::string::npos &&
        firstColumn.rfind(quoted(key.firstColumn) + " = ", 0) == 0)
      return &key;
  }
  return nullptr;
}
