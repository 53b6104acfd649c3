// DataAccess: invoices, companies, contacts, price lists, settings and the
// reference tables, with the lookups that find a row by its content.

#include "data/Connection.h"
#include "data/DataAccess.h"
#include "data/DataAccessRows.h"
#include "data/SqlLiteral.h"
#include "data/ibase/ibData.h"

using namespace dataaccess;

// Each table below gets the same thin wrappers. A table descriptor such as InvoiceTable() goes to
// the shared LoadRecord, SaveRecord and DeleteRecord helpers, so only the descriptor and the
// record type differ.
void DataAccess::LoadInvoice(int id, InvoiceRecord& record) const {
  LoadRecord(InvoiceTable(), id, record);
}
// The record is passed by non-const reference, as it is for every Save wrapper here.
void DataAccess::SaveInvoice(InvoiceRecord& record, int id) const {
  SaveRecord(InvoiceTable(), record, id);
}
void DataAccess::DeleteInvoice(int id) const {
  DeleteRecord(InvoiceTable(), id);
}

// Companies use the same wrappers over CompanyTable().
void DataAccess::LoadCompany(int id, CompanyRecord& record) const {
  LoadRecord(CompanyTable(), id, record);
}
void DataAccess::SaveCompany(CompanyRecord& record, int id) const {
  SaveRecord(CompanyTable(), record, id);
}
void DataAccess::DeleteCompany(int id) const {
  DeleteRecord(CompanyTable(), id);
}

// Addresses use the same wrappers over AddressTable().
void DataAccess::LoadAddress(int id, AddressRecord& record) const {
  LoadRecord(AddressTable(), id, record);
}
void DataAccess::SaveAddress(AddressRecord& record, int id) const {
  SaveRecord(AddressTable(), record, id);
}
void DataAccess::DeleteAddress(int id) const {
  DeleteRecord(AddressTable(), id);
}

// Price groups use the same wrappers over PriceGroupTable().
void DataAccess::LoadPriceGroup(int id, PriceGroupRecord& record) const {
  LoadRecord(PriceGroupTable(), id, record);
}
void DataAccess::SavePriceGroup(PriceGroupRecord& record, int id) const {
  SaveRecord(PriceGroupTable(), record, id);
}
void DataAccess::DeletePriceGroup(int id) const {
  DeleteRecord(PriceGroupTable(), id);
}

// Price list rows use the same wrappers over PriceListTable().
void DataAccess::LoadPriceList(int id, PriceListRecord& record) const {
  LoadRecord(PriceListTable(), id, record);
}
void DataAccess::SavePriceList(PriceListRecord& record, int id) const {
  SaveRecord(PriceListTable(), record, id);
}
void DataAccess::DeletePriceList(int id) const {
  DeleteRecord(PriceListTable(), id);
}

// Settings have only a load and a save; there is no delete wrapper for them here.
void DataAccess::LoadSettings(int id, SettingsRecord& record) const {
  LoadRecord(SettingsTable(), id, record);
}
void DataAccess::SaveSettings(SettingsRecord& record, int id) const {
  SaveRecord(SettingsTable(), record, id);
}

// Payment terms use the same wrappers over DaysConditionTable().
void DataAccess::LoadDaysCondition(int id, DaysConditionRecord& record) const {
  LoadRecord(DaysConditionTable(), id, record);
}
void DataAccess::SaveDaysCondition(DaysConditionRecord& record, int id) const {
  SaveRecord(DaysConditionTable(), record, id);
}
void DataAccess::DeleteDaysCondition(int id) const {
  DeleteRecord(DaysConditionTable(), id);
}

// Templates use the same wrappers over TemplateTable().
void DataAccess::LoadTemplate(int id, TemplateRecord& record) const {
  LoadRecord(TemplateTable(), id, record);
}
void DataAccess::SaveTemplate(TemplateRecord& record, int id) const {
  SaveRecord(TemplateTable(), record, id);
}
void DataAccess::DeleteTemplate(int id) const {
  DeleteRecord(TemplateTable(), id);
}

// Countries use the same wrappers over CountryTable().
void DataAccess::LoadCountry(int id, CountryRecord& record) const {
  LoadRecord(CountryTable(), id, record);
}
void DataAccess::SaveCountry(CountryRecord& record, int id) const {
  SaveRecord(CountryTable(), record, id);
}
void DataAccess::DeleteCountry(int id) const {
  DeleteRecord(CountryTable(), id);
}

// Cities and states use the same wrappers over CountryRefTable().
void DataAccess::LoadCountryRef(int id, CountryRefRecord& record) const {
  LoadRecord(CountryRefTable(), id, record);
}
void DataAccess::SaveCountryRef(CountryRefRecord& record, int id) const {
  SaveRecord(CountryRefTable(), record, id);
}
void DataAccess::DeleteCountryRef(int id) const {
  DeleteRecord(CountryRefTable(), id);
}

// Phones, webs, e-mails, phone codes, accounts and payments below all follow the same pattern,
// each with its own descriptor.
void DataAccess::LoadPhone(int id, PhoneRecord& record) const {
  LoadRecord(PhoneTable(), id, record);
}
void DataAccess::SavePhone(PhoneRecord& record, int id) const {
  SaveRecord(PhoneTable(), record, id);
}
void DataAccess::DeletePhone(int id) const {
  DeleteRecord(PhoneTable(), id);
}

void DataAccess::LoadWeb(int id, WebRecord& record) const {
  LoadRecord(WebTable(), id, record);
}
void DataAccess::SaveWeb(WebRecord& record, int id) const {
  SaveRecord(WebTable(), record, id);
}
void DataAccess::DeleteWeb(int id) const {
  DeleteRecord(WebTable(), id);
}

void DataAccess::LoadEmail(int id, EmailRecord& record) const {
  LoadRecord(EmailTable(), id, record);
}
void DataAccess::SaveEmail(EmailRecord& record, int id) const {
  SaveRecord(EmailTable(), record, id);
}
void DataAccess::DeleteEmail(int id) const {
  DeleteRecord(EmailTable(), id);
}

void DataAccess::LoadPhoneCode(int id, PhoneCodeRecord& record) const {
  LoadRecord(PhoneCodeTable(), id, record);
}
void DataAccess::SavePhoneCode(PhoneCodeRecord& record, int id) const {
  SaveRecord(PhoneCodeTable(), record, id);
}
void DataAccess::DeletePhoneCode(int id) const {
  DeleteRecord(PhoneCodeTable(), id);
}

void DataAccess::LoadAccount(int id, AccountRecord& record) const {
  LoadRecord(AccountTable(), id, record);
}
void DataAccess::SaveAccount(AccountRecord& record, int id) const {
  SaveRecord(AccountTable(), record, id);
}
void DataAccess::DeleteAccount(int id) const {
  DeleteRecord(AccountTable(), id);
}

void DataAccess::LoadPayment(int id, PaymentRecord& record) const {
  LoadRecord(PaymentTable(), id, record);
}
void DataAccess::SavePayment(PaymentRecord& record, int id) const {
  SaveRecord(PaymentTable(), record, id);
}
void DataAccess::DeletePayment(int id) const {
  DeleteRecord(PaymentTable(), id);
}
// Returns the id of the first fetched invoice with this exact number and type. ReadFirstId gives 0
// when none matches, so 0 means "not found".
int DataAccess::FindInvoiceIdByNumber(const std::wstring& number, int invoiceType) const {
  SqlBuilder text;
  // The number must match and the type must match; the same number under another invoice type is
  // not found.
  text << L"SELECT OBJECT_ID FROM INVOICES WHERE INVOICE_NUM = " << sql::ComparedText(number)
       << L" AND INVOICE_TYPE = " << invoiceType << L";" << std::endl;
  return TranslateDbErrors([&] { return ReadFirstId(text.str()); });
}

int DataAccess::FindSettingsId(const std::wstring& key) const {
  SqlBuilder text;
  // Selects the whole settings row, so ReadRow can fill a SettingsRecord, but only its id is
  // returned.
  text << L"SELECT " << SettingsColumns() << L" FROM SETTINGS " << L" WHERE SETT_FIELD = " << sql::ComparedText(key)
       << L";" << std::endl;
  SettingsRecord found;
  TranslateDbErrors([&] {
    // The true argument stops after the first row, so if several rows share a key only the first
    // fetched is read.
    ReadRows(
        text.str(), [&](ibase::ibData& data) { ReadRow(data, found); }, true);
  });
  return found.id.GetId();
}

// Names are compared with "=": the user's text is never a LIKE pattern, so a
// "%" or "_" typed into a city name cannot pick another city.
int DataAccess::FindCountryId(const std::wstring& name) const {
  // Returns the first matching id, or 0 when no country has this exact name.
  SqlBuilder text;
  text << L"SELECT OBJECT_ID FROM COUNTRIES WHERE NAME = " << sql::ComparedText(name) << L";" << std::endl;
  return TranslateDbErrors([&] { return ReadFirstId(text.str()); });
}

int DataAccess::FindCountryRefId(const std::wstring& name, const std::wstring& kind, int countryId) const {
  SqlBuilder text;
  // Cities and states are matched on name, country and kind all together.
  text << L"SELECT OBJECT_ID FROM COUNTRIES_REF WHERE NAME = " << sql::ComparedText(name)
       << L" AND COUNTRIES_OBJECT_ID ";
  // A countryId of 0 matches the rows with no country (NULL), the same rule LoadCountryRefIds
  // uses.
  if (countryId != 0)
    text << L" = " << countryId;
  else
    text << L" IS NULL ";
  text << L" AND REF_TYPE = " << sql::ComparedText(kind) << L";" << std::endl;
  return TranslateDbErrors([&] { return ReadFirstId(text.str()); });
}
