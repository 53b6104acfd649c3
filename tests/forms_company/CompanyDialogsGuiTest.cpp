// The company form's dialogs driven without showing them: built, initialised,
// filled and confirmed as a user would, on a throwaway database.
#include <memory>
#include <utility>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "FailingStatements.h"
#include "data/ChangeSet.h"
#include "data/objects/Account.h"
#include "data/objects/Address.h"
#include "data/objects/Country.h"
#include "data/objects/CountryRef.h"
#include "data/objects/Invoice.h"
#include "data/objects/Phone.h"
#include "data/objects/Web.h"
#include "forms/company/AccountDlg.h"
#include "forms/company/CAddressDlg.h"
#include "forms/company/CPhoneDlg.h"
#include "forms/company/CWebLinkDlg.h"
#include "forms/company/ContactCards.h"
#include "platform/MessageBox.h"
#include "tests/forms_dialogs/DialogsFixture.h"

namespace corvane::test {
namespace {

// Fixture for the company form's dialogs, built on the dialogs fixture that supplies the database
// helpers used below: StoreObject, StoreCompany, StoreAccount, CountRows, Count, Column, Value and
// Committed.
class CompanyDialogsGui : public DialogsTest {
protected:
  template <class Control>
  static Control* Find(wxWindow* dialog, int id) {
    return dynamic_cast<Control*>(dialog->FindWindow(id));
  }
  // Stores an address with only a caption and a client set and returns the id StoreObject gives
  // it. Every other field keeps its default, so the row is an empty address under that caption.
  int StoreAddress(const std::wstring& caption, int companyId) {
    Invoice::Address address;
    address.SetName(caption);
    address.SetCompanyId(companyId);
    return StoreObject(address);
  }
};

// Covers a round trip: a refused OK, then an accepted one that records a new phone. A second
// dialog is then opened on the pending phone and must show the same three parts again.
TEST_F(CompanyDialogsGui, PhoneNumberIsSplitBackIntoItsPartsAndAnEmptyNumberIsRefused) {
  ChangeSet changes;
  int32_t id = 0;
  {
    // Object id 0 opens the dialog for a new phone (hence the "New" title); 7 is the client the
    // new phone is given, as the check on GetCompanyId further down shows.
    CPhoneDlg dialog(&changes, 0, 7, nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.GetTitle(), L"New Phone Number");
    dialog.GetCountryCombo()->SetValue(L"386");
    dialog.GetRegionCtrl()->SetValue(L"1");
    // Boxes are read back from this recorder, so it must be created before OK is pressed and live
    // as long as the checks on it.
    platform::MessageBoxRecorder boxes;
    dialog.OnOK();
    // Exactly one box: the refusal. Nothing may reach the change set while the number is empty.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Please, specify a telephone number.");
    EXPECT_TRUE(changes.IsEmpty());
    dialog.GetNumberCtrl()->SetValue(L"4567890");
    dialog.OnOK();
    EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
    // The id is read inside the block, while the dialog still exists; the checks after the block
    // use only the change set.
    id = dialog.GetObjectId();
  }
  // A negative id is the temporary key under which a new, not yet stored object sits in the change
  // set.
  ASSERT_LT(id, 0);
  auto* phone = dynamic_cast<Invoice::Phone*>(changes.Find(id));
  ASSERT_TRUE(phone);
  // The stored number is the three parts joined without blanks ("386" + "1" + "4567890" gives
  // "38614567890"). The display form joins them with single blanks.
  EXPECT_EQ(phone->GetNumber(), L"38614567890");
  EXPECT_EQ(phone->GetPhoneDisplay(), L"386 1 4567890");
  EXPECT_EQ(phone->GetCompanyId(), 7);

  // Reopened with the temporary id and client 0. The client must come from the pending phone
  // itself, which is why it is still 7 after this OK.
  CPhoneDlg again(&changes, id, 0, nullptr);
  again.OnInitDialog();
  EXPECT_EQ(again.GetTitle(), L"Edit Phone Number");
  EXPECT_EQ(again.GetCountryCombo()->GetValue(), L"386");
  EXPECT_EQ(again.GetRegionCtrl()->GetValue(), L"1");
  EXPECT_EQ(again.GetNumberCtrl()->GetValue(), L"4567890");
  again.OnOK();
  EXPECT_EQ(again.GetObjectId(), id);  // one pending change under the same key
  // Confirming an edit of a pending object replaces it under its key; it adds no second entry.
  EXPECT_EQ(changes.Size(), 1u);
  EXPECT_EQ(dynamic_cast<Invoice::Phone*>(changes.Find(id))->GetCompanyId(), 7);
}

// The length limit applies to the joined display form, not to the number alone.
TEST_F(CompanyDialogsGui, APhoneWhoseJoinedPartsOverflowTheColumnIsRefused) {
  ChangeSet changes;
  CPhoneDlg dialog(&changes, 0, 7, nullptr);
  dialog.OnInitDialog();
  dialog.GetCountryCombo()->SetValue(L"386");
  dialog.GetRegionCtrl()->SetValue(L"1");
  dialog.GetNumberCtrl()->SetValue(std::wstring(45, L'9'));  // "386 1 " and 45 digits: 51 characters
  platform::MessageBoxRecorder boxes;
  dialog.OnOK();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"\"Phone\" takes at most 50 characters.");
  EXPECT_TRUE(changes.IsEmpty());

  // 44 digits give 3 + 1 + 1 + 1 + 44 = 50 characters, exactly the limit, so this OK passes and no
  // second box appears.
  dialog.GetNumberCtrl()->SetValue(std::wstring(44, L'9'));
  dialog.OnOK();
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
  auto* phone = dynamic_cast<Invoice::Phone*>(changes.Find(dialog.GetObjectId()));
  ASSERT_TRUE(phone);
  EXPECT_EQ(phone->GetPhoneDisplay().size(), 50u);
}

// Mirrors the editor test above through the real controls: with the manual block ticked, typing in
// another field must not recompose the block.
TEST_F(CompanyDialogsGui, AddressDialogShowsTheStoredHandMadeBlockAndKeepsIt) {
  const int company = StoreCompany(L"Brenner");
  Invoice::Address stored;
  stored.SetName(L"Office");
  stored.SetAddressLine1(L"Main Street 1");
  stored.SetDisplayBox(L"Brenner & Co\r\nby hand");
  stored.SetDisplayEditEnabled(true);
  stored.SetCompanyId(company);
  const int id = StoreObject(stored);
  ChangeSet changes;
  // The stored address is put in the change set first, so the dialog edits that entry, and after
  // OK the entry is updated rather than added.
  changes.Add(Invoice::Address(id));

  CAddressDlg dialog(&changes, id, 0, nullptr);
  dialog.OnInitDialog();
  auto* manual = Find<wxCheckBox>(&dialog, CAddressDlg::kManualDisplay);
  auto* display = Find<wxTextCtrl>(&dialog, CAddressDlg::kDisplay);
  EXPECT_TRUE(manual->GetValue());
  EXPECT_TRUE(display->IsEnabled());
  // The control holds "\n" where the stored value has "\r\n". The recorded address gets "\r\n"
  // back on OK, as the check after OK expects.
  EXPECT_EQ(display->GetValue(), L"Brenner & Co\nby hand");
  // SetValue raises the control's text event, so this is what a keystroke would trigger; with the
  // box ticked, the block must stay as loaded.
  Find<wxTextCtrl>(&dialog, CAddressDlg::kLine1)->SetValue(L"Side Street 2");  // typing elsewhere
  EXPECT_EQ(display->GetValue(), L"Brenner & Co\nby hand");
  dialog.OnOK();
  EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
  auto* recorded = dynamic_cast<Invoice::Address*>(changes.Find(id));
  ASSERT_TRUE(recorded);
  EXPECT_TRUE(recorded->GetDisplayEditEnabled());
  EXPECT_EQ(recorded->GetDisplayBox(), L"Brenner & Co\r\nby hand");
  EXPECT_EQ(recorded->GetAddressLine1(), L"Side Street 2");
}

// A hand-typed block longer than the column takes is refused in words, as
// the invoice form refuses one; the dialog stays open with the text whole.
TEST_F(CompanyDialogsGui, AddressDialogRefusesAnOverlongHandMadeBlockAndKeepsIt) {
  // A new address for client 12. A caption is given, so the only thing left to refuse is the
  // block's length.
  ChangeSet changes;
  CAddressDlg dialog(&changes, 0, 12, nullptr);
  dialog.OnInitDialog();
  Find<wxComboBox>(&dialog, CAddressDlg::kCaption)->SetValue(L"Office");
  auto* manual = Find<wxCheckBox>(&dialog, CAddressDlg::kManualDisplay);
  manual->SetValue(true);
  // wxCheckBox::SetValue sends no event, so the tick event is built and processed by hand for the
  // dialog's handler to unlock the display box, as a click would.
  wxCommandEvent ticked(wxEVT_CHECKBOX, CAddressDlg::kManualDisplay);
  ticked.SetEventObject(manual);
  manual->ProcessWindowEvent(ticked);
  auto* display = Find<wxTextCtrl>(&dialog, CAddressDlg::kDisplay);
  // 401 characters, one more than the limit of 400 named in the refusal.
  const std::wstring typed(401, L'a');
  display->SetValue(typed);
  platform::MessageBoxRecorder boxes;
  dialog.OnOK();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"\"Address Display\" takes at most 400 characters.");
  // A return code other than IDOK means the dialog stays open.
  EXPECT_NE(dialog.GetReturnCode(), platform::IDOK);
  EXPECT_TRUE(changes.IsEmpty());
  EXPECT_EQ(display->GetValue(), typed);

  // Exactly 400 characters is accepted and is recorded unchanged.
  display->SetValue(typed.substr(0, 400));
  dialog.OnOK();
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
  auto* recorded = dynamic_cast<Invoice::Address*>(changes.Find(dialog.GetObjectId()));
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->GetDisplayBox(), typed.substr(0, 400));
}

// The account dialog's load takes the account as the change set holds it
// (edited, not yet stored) and shows its client's name.
TEST_F(CompanyDialogsGui, TheAccountDialogLoadsTheAccountAsTheChangeSetHoldsIt) {
  // The account is edited in the change set only, so the database still holds the old name. The
  // dialog must show the pending name, which it can only read from the change set.
  const int company = StoreCompany(L"Brenner");
  const int stored = StoreAccount(L"Giro", company);
  ChangeSet changes;
  Invoice::Account edited(stored);
  edited.SetName(L"Giro renamed");
  changes.Update(edited);
  AccountDlg dialog(&changes, stored, 0, nullptr);
  // Only the load is called, without OnInitDialog, so the controls are filled by this operation
  // alone.
  dialog.LoadAccount();
  EXPECT_EQ(Find<wxTextCtrl>(&dialog, AccountDlg::kName)->GetValue(), L"Giro renamed");
  EXPECT_EQ(Find<wxTextCtrl>(&dialog, AccountDlg::kCompany)->GetValue(), L"Brenner");
  EXPECT_EQ(dialog.GetCompanyId(), company);
}

// The address dialog's lists and load, each by its own operation: the
// captions in use, the countries, the address as the change set holds it,
// and the cities and states of the country typed, the typed text kept.
TEST_F(CompanyDialogsGui, TheAddressDialogFillsItsListsAndLoadsTheAddress) {
  // Two stored addresses give the client two captions. Slovenia gets one city and one state
  // reference, and the office address gets a pending edit.
  const int company = StoreCompany(L"Brenner");
  Invoice::Address home;
  home.SetName(L"Home");
  home.SetCompanyId(company);
  StoreObject(home);
  Invoice::Address office;
  office.SetName(L"Office");
  office.SetAddressLine1(L"Main Street 1");
  office.SetCountry(L"Slovenia");
  office.SetCompanyId(company);
  const int officeId = StoreObject(office);
  Invoice::Country slovenia;
  slovenia.SetName(L"Slovenia");
  const int countryId = StoreObject(slovenia);
  // Kind 0 rows end up in the city list and kind 1 rows in the state list, as the checks on the
  // two combos below expect.
  for (const auto& [name, kind] : {std::pair{L"Ljubljana", 0}, std::pair{L"Osrednja", 1}}) {
    Invoice::CountryRef ref;
    ref.SetName(name);
    ref.SetRefType(kind);
    ref.SetCountryId(countryId);
    StoreObject(ref);
  }
  ChangeSet changes;
  Invoice::Address edited(officeId);
  edited.SetAddressLine1(L"Main Street 9");
  changes.Update(edited);

  // OnInitDialog is not called, so each fill and load below can be checked by itself, in the order
  // the test chooses.
  CAddressDlg dialog(&changes, officeId, company, nullptr);
  auto* captions = Find<wxComboBox>(&dialog, CAddressDlg::kCaption);
  auto* countries = Find<wxComboBox>(&dialog, CAddressDlg::kCountry);
  auto* cities = Find<wxComboBox>(&dialog, CAddressDlg::kCity);
  auto* states = Find<wxComboBox>(&dialog, CAddressDlg::kState);
  // Both of the client's captions are listed, in the order the checks expect.
  dialog.FillCaptionCombo();
  ASSERT_EQ(captions->GetCount(), 2u);
  EXPECT_EQ(captions->GetString(0), L"Home");
  EXPECT_EQ(captions->GetString(1), L"Office");
  dialog.FillCountryCombo();
  ASSERT_EQ(countries->GetCount(), 1u);
  EXPECT_EQ(countries->GetString(0), L"Slovenia");
  // LoadAddress runs after the lists are filled. The line shown is the pending "Main Street 9",
  // not the stored "Main Street 1".
  dialog.LoadAddress();
  EXPECT_EQ(captions->GetValue(), L"Office");
  EXPECT_EQ(Find<wxTextCtrl>(&dialog, CAddressDlg::kLine1)->GetValue(), L"Main Street 9");
  EXPECT_EQ(countries->GetValue(), L"Slovenia");
  // ChangeValue, unlike SetValue, raises no text event. The city text is therefore set without
  // triggering any refill, and FillCityCombo must then keep it while replacing the list.
  cities->ChangeValue(L"Kranj");
  dialog.FillCityCombo();
  dialog.FillStateCombo();
  ASSERT_EQ(cities->GetCount(), 1u);
  EXPECT_EQ(cities->GetString(0), L"Ljubljana");
  EXPECT_EQ(cities->GetValue(), L"Kranj");
  ASSERT_EQ(states->GetCount(), 1u);
  EXPECT_EQ(states->GetString(0), L"Osrednja");
}

// Everything here goes through SetValue, so each step runs the dialog's own change handlers, as
// typing would.
TEST_F(CompanyDialogsGui, AddressDialogComposesAsTheUserTypesAndOffersTheCountrysCities) {
  Invoice::Country slovenia;
  slovenia.SetName(L"Slovenia");
  const int countryId = StoreObject(slovenia);
  Invoice::CountryRef city;
  city.SetName(L"Ljubljana");
  city.SetRefType(0);
  city.SetCountryId(countryId);
  StoreObject(city);

  ChangeSet changes;
  CAddressDlg dialog(&changes, 0, 12, nullptr);
  dialog.OnInitDialog();
  auto* display = Find<wxTextCtrl>(&dialog, CAddressDlg::kDisplay);
  auto* cities = Find<wxComboBox>(&dialog, CAddressDlg::kCity);
  // The block is composed from the fields while the manual box is unticked, so the block's control
  // is disabled.
  EXPECT_FALSE(display->IsEnabled());
  // No country is typed yet, so there is no city list to offer.
  EXPECT_EQ(cities->GetCount(), 0u);
  Find<wxTextCtrl>(&dialog, CAddressDlg::kZip)->SetValue(L"1000");
  Find<wxComboBox>(&dialog, CAddressDlg::kState)->SetValue(L"Osrednja");
  // Without a city the zip stands alone on its line, and the state gets a line of its own.
  EXPECT_EQ(display->GetValue(), L"1000\nOsrednja");
  cities->SetValue(L"Kranj");
  // Setting the country refills the city list from that country's stored references.
  Find<wxComboBox>(&dialog, CAddressDlg::kCountry)->SetValue(L"Slovenia");
  ASSERT_EQ(cities->GetCount(), 1u);
  EXPECT_EQ(cities->GetString(0), L"Ljubljana");
  EXPECT_EQ(cities->GetValue(), L"Kranj");  // the typed city stays
  // With a city, the first line becomes zip, one blank, city: "1000 Kranj". The country takes the
  // last line.
  EXPECT_EQ(display->GetValue(), L"1000 Kranj\nOsrednja\nSlovenia");
  dialog.OnOK();
  // OK records the new address under a temporary negative id.
  EXPECT_LT(dialog.GetObjectId(), 0);
  // The new city and state are stored at once, the address only in the change set.
  EXPECT_EQ(Column(L"SELECT NAME FROM COUNTRIES_REF ORDER BY NAME"),
            (std::vector<std::wstring>{L"Kranj", L"Ljubljana", L"Osrednja"}));
  // The address itself is still only pending, so the table stays empty.
  EXPECT_EQ(CountRows(L"ADDRESSES"), 0);
}

// The dialog's own operation keeps the reference lists: the typed country
// with its new city and state is stored at once, not in the change set. A
// failure to store them is shown in words, and nothing of them is stored.
TEST_F(CompanyDialogsGui, TheAddressDialogStoresNewReferencesAtOnceAndShowsAFailure) {
  // Country, city and state are all new to the database, so one save has three rows to write.
  ChangeSet changes;
  CAddressDlg dialog(&changes, 0, 12, nullptr);
  dialog.OnInitDialog();
  Find<wxComboBox>(&dialog, CAddressDlg::kCountry)->SetValue(L"Slovenia");
  Find<wxComboBox>(&dialog, CAddressDlg::kCity)->SetValue(L"Kranj");
  Find<wxComboBox>(&dialog, CAddressDlg::kState)->SetValue(L"Gorenjska");

  platform::MessageBoxRecorder boxes;
  {
    // While this object lives, any statement containing the given text fails. Failed() counts how
    // many did.
    FailingStatements countries(L"FROM COUNTRIES");
    dialog.SaveReferences();
    // One failure is enough to stop the whole save.
    EXPECT_EQ(countries.Failed(), 1);
  }
  ASSERT_EQ(boxes.Shown().size(), 1u);
  // The failure's own message is shown, with the application caption and an error icon.
  EXPECT_NE(boxes.Shown()[0].text.find(L"injected failure"), std::wstring::npos);
  EXPECT_EQ(boxes.Shown()[0].caption, L"Corvane");
  EXPECT_EQ(boxes.Shown()[0].style, platform::MB_ICONERROR);
  EXPECT_EQ(CountRows(L"COUNTRIES"), 0);
  EXPECT_EQ(CountRows(L"COUNTRIES_REF"), 0);

  // The same save repeated after the injection's scope succeeds, and it shows no further box.
  dialog.SaveReferences();
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(Column(L"SELECT NAME FROM COUNTRIES"), std::vector<std::wstring>{L"Slovenia"});
  EXPECT_EQ(Column(L"SELECT NAME FROM COUNTRIES_REF ORDER BY NAME"),
            (std::vector<std::wstring>{L"Gorenjska", L"Kranj"}));
  // The references go straight to the database; the change set never holds them.
  EXPECT_TRUE(changes.IsEmpty());
}

// A stored account keeps its opening date through an edit, and a new one is given a date when
// confirmed.
TEST_F(CompanyDialogsGui, AccountDialogKeepsAStoredOpeningDateAndDatesANewOne) {
  const int company = StoreCompany(L"Brenner");
  const int stored = StoreAccount(L"Giro", company);  // opened 2006-01-02
  ChangeSet changes;
  // The stored account is placed in the change set so the dialog edits that entry.
  changes.Add(Invoice::Account(stored));
  {
    AccountDlg dialog(&changes, stored, 0, nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(Find<wxTextCtrl>(&dialog, AccountDlg::kCompany)->GetValue(), L"Brenner");
    Find<wxTextCtrl>(&dialog, AccountDlg::kName)->SetValue(L"Giro main");
    dialog.OnOK();
    // Editing a stored account keeps its real, positive id.
    EXPECT_EQ(dialog.GetObjectId(), stored);
  }
  auto* edited = dynamic_cast<Invoice::Account*>(changes.Find(stored));
  ASSERT_TRUE(edited);
  EXPECT_EQ(edited->GetName(), L"Giro main");
  EXPECT_EQ(edited->GetCompanyId(), company);
  EXPECT_DOUBLE_EQ(edited->GetOpeningDate(), Ole(2006, 1, 2));

  AccountDlg fresh(&changes, 0, company, nullptr);
  fresh.OnInitDialog();
  Find<wxTextCtrl>(&fresh, AccountDlg::kName)->SetValue(L"Savings");
  fresh.OnOK();
  ASSERT_LT(fresh.GetObjectId(), 0);
  // Applying the change set writes both accounts: the new one with the dialog's date, and the
  // edited one with its new name.
  Committed([&] { changes.Apply(); });  // a new account without a date could not be stored
  EXPECT_EQ(Value(L"SELECT CAST(OPENING_DATE AS DATE) FROM ACCOUNTS WHERE NAME = 'Savings'"),
            Value(L"SELECT CAST('2006-03-09' AS DATE) FROM RDB$DATABASE"));
  EXPECT_EQ(Value(L"SELECT NAME FROM ACCOUNTS WHERE OBJECT_ID = " + std::to_wstring(stored)), L"Giro main");
}

// Each case opens a dialog for a new account of the client and expects one refusal; nothing may be
// recorded.
TEST_F(CompanyDialogsGui, AnAccountWithoutANameOrWithAnotherAccountsNameIsRefusedInTheDialog) {
  const int company = StoreCompany(L"Brenner");
  const int giro = StoreAccount(L"Giro", company);
  // The second account has the same name but another client, so it must not count against this
  // client's names.
  const int other = StoreAccount(L"Giro", StoreCompany(L"Other"));  // another client's name
  ChangeSet changes;
  changes.Add(Invoice::Account(giro));
  changes.Add(Invoice::Account(other));
  struct Case {
    const wchar_t* name;
    const wchar_t* refusal;
  };
  // Blank-only names count as empty. Trailing blanks are dropped before comparing, so "Giro  "
  // clashes with "Giro" and the refusal quotes the trimmed name.
  const Case cases[] = {
      {L"", L"\"Name\" must not be empty."},
      {L"   ", L"\"Name\" must not be empty."},
      {L"Giro", L"\u201CGiro\u201D is already in the list of the client's accounts."},
      {L"Giro  ", L"\u201CGiro\u201D is already in the list of the client's accounts."},
  };
  for (const Case& c : cases) {
    AccountDlg dialog(&changes, 0, company, nullptr);
    dialog.OnInitDialog();
    dialog.GetNameEdit()->SetValue(c.name);
    platform::MessageBoxRecorder boxes;
    dialog.OnOK();
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.name;
    EXPECT_EQ(boxes.Shown()[0].text, c.refusal);
    EXPECT_EQ(boxes.Shown()[0].style, platform::MB_ICONINFORMATION);
    // The refusal is owned by the dialog, so it shows over it.
    EXPECT_EQ(boxes.Shown()[0].owner, &dialog);
    // Object id 0 after OK means nothing was recorded.
    EXPECT_EQ(dialog.GetObjectId(), 0);
    EXPECT_EQ(changes.Size(), 2u);
  }
  // The account itself keeps its name; a new name passes.
  AccountDlg same(&changes, giro, 0, nullptr);
  // Editing the account under its own name must not clash with itself.
  same.OnInitDialog();
  platform::MessageBoxRecorder boxes;
  same.OnOK();
  EXPECT_EQ(same.GetReturnCode(), platform::IDOK);
  AccountDlg fresh(&changes, 0, company, nullptr);
  fresh.OnInitDialog();
  fresh.GetNameEdit()->SetValue(L"Savings");
  fresh.OnOK();
  EXPECT_EQ(fresh.GetReturnCode(), platform::IDOK);
  // One recorder serves both dialogs, so an empty list means neither showed a box.
  EXPECT_TRUE(boxes.Shown().empty());
  Committed([&] { changes.Apply(); });
  // Two accounts for the client: Giro and the new Savings. The other client's Giro does not count.
  EXPECT_EQ(Count(L"ACCOUNTS", L"COMPANY_OBJECT_ID = " + std::to_wstring(company)), 2);
}

// The finance view opens the dialog on an empty change set: the names the
// database holds count too, and so do two accounts without a client (the
// database key holds no client as NULL, and NULL then matches NULL).
TEST_F(CompanyDialogsGui, AnAccountNameTheDatabaseHoldsIsRefusedAlsoWithoutAClient) {
  const int company = StoreCompany(L"Brenner");
  const int giro = StoreAccount(L"Giro", company);
  // Stored without a client.
  StoreAccount(L"Cash");
  struct Case {
    int companyId;
    const wchar_t* name;
    const wchar_t* refusal;  // null: accepted
  };
  // A name clashes only within the same client, or within the accounts without one. Giro without a
  // client and Cash with one therefore pass.
  const Case cases[] = {
      {company, L"Giro", L"\u201CGiro\u201D is already in the list of the client's accounts."},
      {company, L"Giro ", L"\u201CGiro\u201D is already in the list of the client's accounts."},
      {0, L"Cash", L"\u201CCash\u201D is already in the list of accounts without a client."},
      {0, L"Giro", nullptr},
      {company, L"Cash", nullptr},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh change set, so only the database's names can clash. Accepted cases
    // are applied, so later cases see them too.
    ChangeSet changes;
    AccountDlg dialog(&changes, 0, c.companyId, nullptr);
    dialog.OnInitDialog();
    dialog.GetNameEdit()->SetValue(c.name);
    platform::MessageBoxRecorder boxes;
    dialog.OnOK();
    if (!c.refusal) {
      EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK) << c.name;
      EXPECT_TRUE(boxes.Shown().empty()) << c.name;
      Committed([&] { changes.Apply(); });
      continue;
    }
    ASSERT_EQ(boxes.Shown().size(), 1u) << c.name;
    EXPECT_EQ(boxes.Shown()[0].text, c.refusal);
    EXPECT_EQ(boxes.Shown()[0].owner, &dialog);
    EXPECT_NE(dialog.GetReturnCode(), platform::IDOK);
    EXPECT_EQ(dialog.GetNameEdit()->GetValue(), c.name);  // what was typed stays
    EXPECT_TRUE(changes.IsEmpty());
  }
  // Four rows: Giro, Cash, and the two accepted cases.
  EXPECT_EQ(CountRows(L"ACCOUNTS"), 4);

  // A stored account renamed in the change set keeps its name until the
  // save (new accounts are written first); one marked deleted frees it.
  ChangeSet changes;
  // Renamed only in the change set. Until the save, the database still holds this account as Giro.
  Invoice::Account renamed(giro);
  renamed.SetName(L"Old giro");
  changes.Update(renamed);
  platform::MessageBoxRecorder boxes;
  auto enterGiro = [&] {
    auto dialog = std::make_unique<AccountDlg>(&changes, 0, company, nullptr);
    dialog->OnInitDialog();
    dialog->GetNameEdit()->SetValue(L"Giro");
    dialog->OnOK();
    return dialog->GetReturnCode() == platform::IDOK;
  };
  // Refused: the rename is still pending, so the name is still taken.
  EXPECT_FALSE(enterGiro());
  EXPECT_EQ(boxes.Shown().size(), 1u);
  // Removing the renamed account marks it deleted, which frees its name for the new account.
  changes.Remove(renamed);
  EXPECT_TRUE(enterGiro());
  EXPECT_EQ(boxes.Shown().size(), 1u);
  Committed([&] { changes.Apply(); });
  // The deletion and the new Giro are both applied, leaving exactly one Giro for the client.
  EXPECT_EQ(Count(L"ACCOUNTS", L"NAME = 'Giro' AND COMPANY_OBJECT_ID = " + std::to_wstring(company)), 1);
}

// One address of a client may go without a caption; a second one would
// break the database's key, so the dialog asks for a caption instead, also
// when the first was stored by another window.
TEST_F(CompanyDialogsGui, ASecondAddressWithoutACaptionIsRefusedInTheDialog) {
  // The other client's uncaptioned address must not block this client's first one.
  const int company = StoreCompany(L"Brenner");
  StoreAddress(L"", StoreCompany(L"Other"));  // another client's does not count
  const std::wstring refusal =
      L"An address without a caption is already in the list of the client's addresses. Give this one a caption.";
  ChangeSet changes;
  // The dialog is returned, not just its return code, so its controls and its place as owner of a
  // box can be checked after OK.
  auto enter = [&](const wchar_t* caption, const wchar_t* line) {
    auto dialog = std::make_unique<CAddressDlg>(&changes, 0, company, nullptr);
    dialog->OnInitDialog();
    Find<wxComboBox>(dialog.get(), CAddressDlg::kCaption)->SetValue(caption);
    Find<wxTextCtrl>(dialog.get(), CAddressDlg::kLine1)->SetValue(line);
    dialog->OnOK();
    return dialog;
  };
  platform::MessageBoxRecorder boxes;
  // A first address with no caption and no fields passes.
  EXPECT_EQ(enter(L"", L"")->GetReturnCode(), platform::IDOK);  // an empty address may be stored
  EXPECT_TRUE(boxes.Shown().empty());
  // A caption of blanks counts as no caption.
  for (const wchar_t* caption : {L"", L"  "}) {
    const size_t shown = boxes.Shown().size();
    auto second = enter(caption, L"Mill Lane 4");
    EXPECT_NE(second->GetReturnCode(), platform::IDOK);
    ASSERT_EQ(boxes.Shown().size(), shown + 1);
    EXPECT_EQ(boxes.Shown().back().text, refusal);
    EXPECT_EQ(boxes.Shown().back().owner, second.get());
    // The refused dialog keeps what was typed.
    EXPECT_EQ(Find<wxTextCtrl>(second.get(), CAddressDlg::kLine1)->GetValue(), L"Mill Lane 4");
  }
  EXPECT_EQ(enter(L"Mill", L"Mill Lane 4")->GetReturnCode(), platform::IDOK);
  // Two pending new addresses: the uncaptioned one and Mill.
  EXPECT_EQ(changes.Size(), 2u);
  Committed([&] { changes.Apply(); });
  EXPECT_EQ(Count(L"ADDRESSES", L"COMPANY_OBJECT_ID = " + std::to_wstring(company)), 2);

  // Stored meanwhile by another window, out of this change set.
  ChangeSet elsewhere;
  // A new, empty change set. Only the database's uncaptioned address can clash now.
  CAddressDlg dialog(&elsewhere, 0, company, nullptr);
  dialog.OnInitDialog();
  // All fields are left empty, and this is refused too.
  dialog.OnOK();
  // Three boxes: the two refusals in the loop and this one.
  ASSERT_EQ(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown().back().text, refusal);
  EXPECT_TRUE(elsewhere.IsEmpty());
}

// A caption the client already uses is refused for a new address; the address being edited may
// keep its own.
TEST_F(CompanyDialogsGui, AnAddressCaptionAnotherAddressOfTheClientHasIsRefusedInTheDialog) {
  const int company = StoreCompany(L"Brenner");
  const int homeId = StoreAddress(L"Home", company);
  ChangeSet changes;
  // Home is in the change set, so the clash is found there.
  changes.Add(Invoice::Address(homeId));

  CAddressDlg dialog(&changes, 0, company, nullptr);
  dialog.OnInitDialog();
  auto* caption = Find<wxComboBox>(&dialog, CAddressDlg::kCaption);
  ASSERT_TRUE(caption);
  caption->SetValue(L"Home");
  Find<wxTextCtrl>(&dialog, CAddressDlg::kLine1)->SetValue(L"Main Street 1");
  platform::MessageBoxRecorder boxes;
  dialog.OnOK();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"\u201CHome\u201D is already in the list of the client's addresses.");
  EXPECT_EQ(boxes.Shown()[0].owner, &dialog);
  EXPECT_NE(dialog.GetReturnCode(), platform::IDOK);
  // Still only Home in the change set; nothing was recorded.
  EXPECT_EQ(changes.Size(), 1u);
  // The address being edited may keep its own caption; another caption passes.
  caption->SetValue(L"Office");
  // The same dialog is confirmed again after the caption is changed.
  dialog.OnOK();
  EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
  EXPECT_EQ(boxes.Shown().size(), 1u);
  // Opening Home itself and confirming it unchanged passes.
  CAddressDlg again(&changes, homeId, company, nullptr);
  again.OnInitDialog();
  again.OnOK();
  EXPECT_EQ(again.GetReturnCode(), platform::IDOK);
  // Once "Home" is deleted, a new address may take its caption.
  changes.Remove(Invoice::Address(homeId));
  CAddressDlg third(&changes, 0, company, nullptr);
  third.OnInitDialog();
  Find<wxComboBox>(&third, CAddressDlg::kCaption)->SetValue(L"Home");
  third.OnOK();
  EXPECT_EQ(third.GetReturnCode(), platform::IDOK);
  Committed([&] { changes.Apply(); });
  // Two rows remain for the client: Office and the new Home. The old Home is deleted.
  EXPECT_EQ(Count(L"ADDRESSES", L"COMPANY_OBJECT_ID = " + std::to_wstring(company)), 2);
}

// An address an invoice points to is refused on its card, before any confirmation. Deleting the
// object directly is refused with the same text.
TEST_F(CompanyDialogsGui, AnAddressAnInvoiceUsesIsRefusedOnItsCardAndStays) {
  const int company = StoreCompany(L"Brenner");
  const int usedId = StoreAddress(L"Home", company);
  const int spareId = StoreAddress(L"Spare", company);
  // The invoice is stored for the client and then given the first address.
  Invoice::Invoice invoice(StoreInvoice(L"0001/06", company, 0));
  invoice.SetAddressId(usedId);
  Committed([&] { invoice.Save(); });

  ChangeSet changes;
  changes.Add(Invoice::Address(usedId));
  changes.Add(Invoice::Address(spareId));
  // A card for the used address, working on the change set it is given.
  adr_square usedCard(usedId, L"Home", L"", nullptr);
  usedCard.SetChangeSet(&changes);
  platform::MessageBoxRecorder boxes;
  EXPECT_FALSE(usedCard.Delete());
  ASSERT_EQ(boxes.Shown().size(), 1u);  // the refusal, not the question
  EXPECT_EQ(boxes.Shown()[0].text, L"Address is used in one (or more) Invoice(s) and can not be deleted!");
  EXPECT_EQ(boxes.Shown()[0].style, platform::MB_ICONERROR);
  // After a refusal, the change set entry is left untouched.
  EXPECT_EQ(changes.GetState(usedId), ChangeSet::kUnchanged);

  // An address no invoice uses goes after the question.
  adr_square spareCard(spareId, L"Spare", L"", nullptr);
  spareCard.SetChangeSet(&changes);
  // The next box is answered Yes, which stands for the user confirming the deletion.
  boxes.QueueAnswer(platform::IDYES);
  EXPECT_TRUE(spareCard.Delete());
  // The second box is the question that was answered.
  EXPECT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(changes.GetState(spareId), ChangeSet::kDeleted);
  Committed([&] { changes.Apply(); });
  // Only the used address remains after applying.
  EXPECT_EQ(Count(L"ADDRESSES", L"COMPANY_OBJECT_ID = " + std::to_wstring(company)), 1);

  // Deleting the used address some other way is refused in the same words.
  Invoice::Address again(usedId);
  try {
    // If the delete succeeds, the test fails. Otherwise the exception's text must be the card's
    // refusal.
    Committed([&] { again.Delete(); });
    ADD_FAILURE() << "deleted";
  } catch (const Invoice::DbException& error) {
    EXPECT_EQ(error.GetText(), L"Address is used in one (or more) Invoice(s) and can not be deleted!");
  }
}

// A link is required, while the caption may stay empty.
TEST_F(CompanyDialogsGui, WebLinkDialogNeedsALinkButNoCaption) {
  ChangeSet changes;
  CWebLinkDlg dialog(&changes, 0, 3, nullptr);
  dialog.OnInitDialog();
  platform::MessageBoxRecorder boxes;
  dialog.OnOK();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Please, specify a Web Link.");
  EXPECT_EQ(boxes.Shown()[0].style, platform::MB_ICONINFORMATION);
  // Once a link is given, the same OK passes.
  dialog.GetTextCtrl()->SetValue(L"https://brenner.example");
  dialog.OnOK();
  EXPECT_EQ(dialog.GetReturnCode(), platform::IDOK);
  auto* web = dynamic_cast<Invoice::Web*>(changes.Find(dialog.GetObjectId()));
  ASSERT_TRUE(web);
  EXPECT_EQ(web->GetName(), L"");
  // The link is recorded with an empty caption and the client given to the dialog.
  EXPECT_EQ(web->GetCompanyId(), 3);
}

}  // namespace
}  // namespace corvane::test
