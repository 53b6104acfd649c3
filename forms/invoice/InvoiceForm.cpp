/*
 * The invoice editing panel of an InvoiceFrame: it lays out the parties, dates, choices, footer
 * amounts and line grid in dialog units, and anchors stretch them with the form. OnInitialUpdate
 * must follow construction: it registers the anchors, sets labels, fonts, grid columns and the
 * context menu, then loads. m_header holds the invoice's fields and choice lists, m_lines the line
 * changes and m_totals the amounts computed from the grid's rows; TransferDataToWindow and
 * TransferDataFromWindow move them to and from the controls. Edits mark the frame modified, line
 * dialogs change m_lines and refill the grid from it, and saving goes through InvoiceSaveSequence
 * and then reloads.
 */
#include "forms/invoice/InvoiceForm.h"

#include <vector>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dataview.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "common/FieldMap.h"
#include "common/ui/AmountFormat.h"
#include "common/ui/CBaseEdit.h"
#include "common/ui/ChosenTextBox.h"
#include "common/ui/FocusFrame.h"
#include "common/ui/ThemeColours.h"
#include "data/DbException.h"
#include "data/TransactionScope.h"
#include "data/objects/Template.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/invoice/InvoiceFieldMapBuilder.h"
#include "forms/invoice/InvoiceFormDialogs.h"
#include "forms/invoice/InvoiceFrame.h"
#include "forms/invoice/InvoiceLines.h"
#include "forms/invoice/InvoiceLinesList.h"
#include "forms/invoice/InvoiceSaveSequence.h"
#include "platform/MessageBox.h"
#include "platform/TabOrder.h"
#include "shell/InvoicesView.h"
#include "shell/PreviewManager.h"
#include "shell/ui/StaleSave.h"

namespace {

// Where the controls sit in the form's 313 x 269 dialog units.
struct Place {
  // One control's rectangle in dialog units, turned into pixels through DialogUnits when the
  // control is made.
  int x, y, width, height;
};

// The anchors: how each control follows the form's size (left, top, right,
// bottom edge, in percent of the change).
struct Anchor {
  // Every control id in the list follows the same four percentages.
  std::initializer_list<int> ids;
  int left, top, right, bottom;
};

// Example: when the form grows 100 pixels wider, the From block keeps its left edge and gains 50
// pixels, the To block moves 50 right and gains 50, and the client's "..." button moves 100 and
// keeps its width; only the lines grid also grows in height.
const Anchor kAnchors[] = {
    {{InvoiceForm::kFromLabel, InvoiceForm::kSupplierName, InvoiceForm::kFromMyCompany,
      InvoiceForm::kFromAddresses, InvoiceForm::kFromAddress},
     0,
     0,
     50,
     0},
    {{InvoiceForm::kChooseSupplier}, 50, 0, 50, 0},
    {{InvoiceForm::kToLabel, InvoiceForm::kClientName, InvoiceForm::kToMyCompany, InvoiceForm::kToAddresses,
      InvoiceForm::kToAddress, InvoiceForm::kFrameRight},
     50,
     0,
     100,
     0},
    {{InvoiceForm::kChooseClient}, 100, 0, 100, 0},
    {{InvoiceForm::kDateLabel, InvoiceForm::kPaid, InvoiceForm::kDaysLabel, InvoiceForm::kTemplateLabel},
     0,
     0,
     25,
     0},
    {{InvoiceForm::kDate, InvoiceForm::kPaidDate, InvoiceForm::kDays, InvoiceForm::kTemplate}, 25, 0, 50, 0},
    {{InvoiceForm::kWithoutTaxLabel, InvoiceForm::kDiscountPercentLabel, InvoiceForm::kDiscountLabel,
      InvoiceForm::kTaxLabel, InvoiceForm::kTotalLabel},
     50,
     0,
     75,
     0},
    {{InvoiceForm::kWithoutTax, InvoiceForm::kDiscountPercent, InvoiceForm::kDiscount, InvoiceForm::kTax,
      InvoiceForm::kTotal},
     75,
     0,
     100,
     0},
    {{InvoiceForm::kFrameTop, InvoiceForm::kFrameBottom}, 0, 0, 100, 0},
    {{InvoiceForm::kLines}, 0, 0, 100, 100},
};

// A picker shows the date part; the time of day the form holds is kept.
wxDateTime ToPicker(const platform::OleDateTime& date) {
  // An invalid date, such as a paid date never set, shows as today in the picker.
  if (!date.IsValid()) return wxDateTime::Today();
  const platform::CivilTime civil = date.GetCivil();
  // wxDateTime counts months from 0 and CivilTime from 1, so March, month 3, becomes wxDateTime
  // month 2.
  return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(civil.day),
                    static_cast<wxDateTime::Month>(civil.month - 1), civil.year);
}

platform::OleDateTime FromPicker(const wxDateTime& picked, const platform::OleDateTime& held) {
  // A picker without a valid value leaves the held date as it was.
  if (!picked.IsValid()) return held;
  const platform::CivilTime time = held.IsValid() ? held.GetCivil() : platform::CivilTime{};
  const int year = picked.GetYear();
  const int month = static_cast<int>(picked.GetMonth()) + 1;
  const int day = picked.GetDay();
  // When the picked day is the held one, the held value comes back unchanged, time of day
  // included, so reading unchanged pickers keeps the stored value.
  if (held.IsValid() && time.year == year && time.month == month && time.day == day) return held;
  // A new day takes the held time of day; without a valid held date the time comes from a default
  // CivilTime.
  return platform::OleDateTime(year, month, day, time.hour, time.minute, time.second);
}

}  // namespace

InvoiceForm::InvoiceForm(wxWindow* frame)
    : wxPanel(frame, kTemplateId, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL), m_menu(10000) {
  // The panel takes its size before any control is placed, and the controls exist before their
  // events are bound.
  SetClientSize(GetFormSize());
  CreateControls();
  BindEvents();
}

InvoiceForm::~InvoiceForm() = default;

wxSize InvoiceForm::GetFormSize() {
  return DialogUnits(this).Size(313, 269);
}

void InvoiceForm::CreateControls() {
  const DialogUnits du(this);
  // These helpers place each control from a Place in dialog units; label returns no window, so its
  // windows are later found by id.
  auto label = [&](int id, Place p) {
    new wxStaticText(this, id, L"", du.Point(p.x, p.y), du.Size(p.width, p.height));
  };
  auto choice = [&](int id, Place p, long style = 0) {
    return new wxChoice(this, id, du.Point(p.x, p.y), du.Size(p.width, p.height), 0, nullptr, style);
  };
  auto text = [&](int id, Place p, long style) {
    return new wxTextCtrl(this, id, L"", du.Point(p.x, p.y), du.Size(p.width, p.height), style);
  };
  // An address block holds what DISPLAY_BOX holds; a longer one is refused on saving.
  auto addressBlock = [&](int id, Place p, const wchar_t* name) {
    auto* block = new CBaseEdit(this, id, kInputText, kCheckNone, du.Point(p.x, p.y),
                                du.Size(p.width, p.height), wxTE_MULTILINE);
    block->SetLimits(FieldLimits::Text(name, 400));
    ShowFocusFrame(block);
    return block;
  };
  auto amount = [&](int id, Place p, uint32_t inputType, long style) {
    return new CBaseEdit(this, id, inputType, kCheckNone, du.Point(p.x, p.y), du.Size(p.width, p.height),
                         wxTE_RIGHT | style);
  };
  auto line = [&](int id, Place p) {
    new wxStaticLine(this, id, du.Point(p.x, p.y), du.Size(p.width, p.height), wxLI_HORIZONTAL);
  };

  // The two parties: From on the left half, To on the right one.
  label(kFromLabel, {7, 5, 60, 8});
  // The company choice and the name box with its "..." share one spot, and ShowPartyControls shows
  // one or the other. The box is 121 wide from 7 and the button 22 wide from 130, so both end at
  // 152, as the choice does (7 + 145).
  m_fromMyCompany = choice(kFromMyCompany, {7, 15, 145, 14}, wxCB_SORT);
  m_supplierName = text(kSupplierName, {7, 15, 121, 13}, wxTE_READONLY);
  m_chooseSupplier = new wxButton(this, kChooseSupplier, L"...", du.Point(130, 15), du.Size(22, 13));
  m_fromAddresses = choice(kFromAddresses, {7, 31, 145, 14});
  m_fromAddress = addressBlock(kFromAddress, {7, 47, 145, 46}, L"From");
  label(kToLabel, {162, 5, 60, 8});
  m_toMyCompany = choice(kToMyCompany, {162, 15, 144, 14}, wxCB_SORT);
  // On the To side the box (162 + 120) and the button (284 + 22) stop at 282 and 306, the button
  // ending at the choice's right edge.
  m_clientName = text(kClientName, {162, 15, 120, 13}, wxTE_READONLY);
  m_chooseClient = new wxButton(this, kChooseClient, L"...", du.Point(284, 15), du.Size(22, 13));
  MakeChosenTextBox(m_supplierName, m_chooseSupplier, L"Choose the supplier with \"...\"");
  MakeChosenTextBox(m_clientName, m_chooseClient, L"Choose the client with \"...\"");
  m_toAddresses = choice(kToAddresses, {162, 31, 144, 14});
  m_toAddress = addressBlock(kToAddress, {162, 47, 144, 46}, L"To");
  line(kFrameTop, {7, 97, 299, 1});

  m_title = new wxStaticText(this, kTitle, L"", du.Point(7, 100), du.Size(299, 18), wxST_NO_AUTORESIZE);

  // Dates, payment, delay and template on the left; the footer on the right.
  label(kDateLabel, {7, 124, 70, 8});
  m_date = new wxDatePickerCtrl(this, kDate, wxDefaultDateTime, du.Point(80, 122), du.Size(72, 13),
                                wxDP_DROPDOWN | wxDP_SHOWCENTURY);
  m_paid = new wxCheckBox(this, kPaid, L"", du.Point(7, 139), du.Size(70, 10));
  m_paidDate = new wxDatePickerCtrl(this, kPaidDate, wxDefaultDateTime, du.Point(80, 138), du.Size(72, 13),
                                    wxDP_DROPDOWN | wxDP_SHOWCENTURY);
  label(kDaysLabel, {7, 156, 70, 8});
  m_days = choice(kDays, {80, 154, 72, 14});
  label(kTemplateLabel, {7, 172, 70, 8});
  m_templates = choice(kTemplate, {80, 170, 72, 14});

  line(kFrameRight, {162, 119, 144, 1});
  label(kWithoutTaxLabel, {162, 124, 70, 8});
  m_withoutTax = amount(kWithoutTax, {236, 122, 70, 13}, kInputText, wxTE_READONLY);
  label(kDiscountPercentLabel, {162, 140, 70, 8});
  m_discountPercent = amount(kDiscountPercent, {236, 138, 70, 13}, kInputDecimal, 0);
  // The discount percent is refused outside 0 to 100 when the field limits are checked before a
  // save.
  m_discountPercent->SetLimits(FieldLimits::Decimal(L"Discount (%)", 0.0, 100.0));
  label(kDiscountLabel, {162, 156, 70, 8});
  m_discount = amount(kDiscount, {236, 154, 70, 13}, kInputText, wxTE_READONLY);
  label(kTaxLabel, {162, 172, 70, 8});
  m_tax = amount(kTax, {236, 170, 70, 13}, kInputText, wxTE_READONLY);
  label(kTotalLabel, {162, 188, 70, 10});
  // The label helper returns nothing, so the total's label is fetched by id for its font and
  // colour.
  m_totalLabel = static_cast<wxStaticText*>(FindWindow(kTotalLabel));
  m_total = amount(kTotal, {236, 186, 70, 13}, kInputText, wxTE_READONLY);
  line(kFrameBottom, {7, 203, 299, 1});

  m_grid = new InvoiceLinesList(this, kLines, du.Point(7, 207), du.Size(299, 56));
  // Tab runs From, To, dates, payment, delay, template, the lines, the footer.
  m_grid->MoveAfterInTabOrder(m_templates);
}

void InvoiceForm::BindEvents() {
  // Skip lets the panel's own size handling run as well; the anchors then move the controls.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    m_anchors.Arrange();
  });

  // Edits that only mark the invoice modified.
  auto modifies = [this](wxCommandEvent&) {
    // Changes made while a load fills the controls do not count as the user's.
    if (!m_loading) MarkModified();
  };
  Bind(wxEVT_CHOICE, modifies, kDays);
  Bind(wxEVT_CHOICE, modifies, kTemplate);
  Bind(wxEVT_TEXT, modifies, kToAddress);
  Bind(wxEVT_TEXT, modifies, kFromAddress);
  Bind(
      wxEVT_DATE_CHANGED, [this](wxDateEvent&) { MarkModified(); }, kDate);
  Bind(
      wxEVT_DATE_CHANGED, [this](wxDateEvent&) { MarkModified(); }, kPaidDate);

  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPaidClicked(); }, kPaid);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnFromCompanyChosen(); }, kFromMyCompany);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnToCompanyChosen(); }, kToMyCompany);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnToAddressChosen(); }, kToAddresses);
  Bind(
      wxEVT_CHOICE, [this](wxCommandEvent&) { OnFromAddressChosen(); }, kFromAddresses);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseClient(); }, kChooseClient);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnChooseSupplier(); }, kChooseSupplier);
  Bind(
      wxEVT_TEXT, [this](wxCommandEvent&) { OnDiscountChanged(); }, kDiscountPercent);

  m_grid->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) {
    // Activating a row opens its properties only when exactly one row is selected.
    if (HasOneLineSelected()) OnLineProperties();
  });
  m_grid->BindContextMenu([this] { OnContextMenu(); });

  // The frame's commands reach the form first.
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnNewLine(); }, ID_NEW_LINE);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnLineProperties(); }, ID_LINE_PROPERTIES);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnDeleteLines(); }, ID_DELETE_LINES);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { SaveInvoice(); }, ID_SAVE_INVOICE);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnPreview(); }, ID_PREVIEW_INVOICE);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { OnPrint(); }, ID_PRINT_INVOICE);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(CanSave()); }, ID_SAVE_INVOICE);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(HasOneLineSelected()); },
      ID_LINE_PROPERTIES);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(HasLinesSelected()); }, ID_DELETE_LINES);
}

void InvoiceForm::SetUpAnchors() {
  m_anchors.SetUp(this);
  for (const Anchor& anchor : kAnchors)
    for (int id : anchor.ids) m_anchors.AddControl(id, anchor.left, anchor.top, anchor.right, anchor.bottom);
  // Arranged at once, so the controls fit the present size before any size event.
  m_anchors.Arrange();
}

void InvoiceForm::OnInitialUpdate() {
  // Anchors come first, and InitControls inserts the grid's columns before LoadInvoice fills rows
  // into them.
  SetUpAnchors();
  InitControls();
  LoadInvoice();
  UpdateData(false);
}

void InvoiceForm::InitControls() {
  const std::pair<int, const wchar_t*> labels[] = {
      {kToLabel, L"To:"},
      {kFromLabel, L"From:"},
      {kDateLabel, L"Date:"},
      {kDaysLabel, L"Allowed Delay:"},
      {kTemplateLabel, L"Template:"},
      {kWithoutTaxLabel, L"Without Tax:"},
      {kDiscountPercentLabel, L"Discount (%):"},
      {kDiscountLabel, L"Discount:"},
      {kTaxLabel, L"Tax:"},
      {kTotalLabel, L"Total:"},
  };
  // Every label is created empty; its text is set here by id.
  for (const auto& [id, text] : labels) FindWindow(id)->SetLabel(text);
  m_paid->SetLabel(L"Paid");

  m_grid->InsertColumns();

  m_titleFont = m_title->GetFont();
  // The title is shown at twice the panel font's size, in bold.
  m_titleFont.SetPointSize(m_titleFont.GetPointSize() * 2);
  m_titleFont.SetWeight(wxFONTWEIGHT_BOLD);
  m_title->SetFont(m_titleFont);
  // The title's and the total's own colours where the theme's background
  // lets them read; the theme's text colour where it is too dark for them.
  const wxColour background = GetBackgroundColour();
  // ReadableOn keeps the dark blue where it reads on the background and otherwise falls back to
  // the title's present text colour.
  m_title->SetForegroundColour(ReadableOn(wxColour(0, 0, 180), background, m_title->GetForegroundColour()));
  m_totalFont = m_totalLabel->GetFont();
  m_totalFont.SetPointSize(m_totalFont.GetPointSize() + 1);
  m_totalFont.SetWeight(wxFONTWEIGHT_BOLD);
  for (wxWindow* window : {static_cast<wxWindow*>(m_totalLabel), static_cast<wxWindow*>(m_total)}) {
    window->SetFont(m_totalFont);
    // On a dark theme the light one's red must read as body text does.
    const wxColour behind = window == m_total ? m_total->GetBackgroundColour() : background;
    window->SetForegroundColour(ReadableOn(wxColour(255, 100, 100), behind, window->GetForegroundColour(),
                                           IsDarkBackground(behind) ? kLeastTextContrast : kLeastReadableContrast));
  }

  m_menu.Create();
  m_menuNew = m_menu.AddItem(L"New Item");
  m_menuDelete = m_menu.AddItem(L"Delete");
  // The item ids are kept to compare with what Track returns in OnContextMenu.
  m_menuProperties = m_menu.AddItem(L"Properties");
}

InvoiceFrame* InvoiceForm::GetInvoiceFrame() {
  // Null when the parent frame is no InvoiceFrame; LoadInvoice and SaveInvoice then return without
  // work.
  return dynamic_cast<InvoiceFrame*>(GetParentFrame());
}

void InvoiceForm::MarkModified() {
  MarkFrameModified(this);
}

void InvoiceForm::ShowError(const std::wstring& text) {
  platform::ShowMessageBox(text, kAppCaption, platform::MB_ICONERROR);
}

bool InvoiceForm::TransferDataToWindow() {
  m_title->SetLabel(m_header.titleText);
  m_clientName->ChangeValue(m_header.to.name);
  m_supplierName->ChangeValue(m_header.from.name);
  // ChangeValue sends no text event, so writing these values neither starts OnDiscountChanged nor
  // marks the invoice modified.
  m_withoutTax->ChangeValue(FormatAmount(m_totals.withoutTax));
  // A percentage being typed is not reformatted under the user's fingers.
  if (FindFocus() != m_discountPercent)
    m_discountPercent->ChangeValue(FormatAmount(m_header.discountPercent));
  m_discount->ChangeValue(FormatAmount(m_totals.discount));
  m_tax->ChangeValue(FormatAmount(m_totals.tax));
  m_total->ChangeValue(FormatAmount(m_totals.total));
  // The pickers show only the day; FromPicker restores the held time when they are read back.
  m_date->SetValue(ToPicker(m_header.date));
  m_paidDate->SetValue(ToPicker(m_header.paidDate));
  return true;
}

bool InvoiceForm::TransferDataFromWindow() {
  // The read-only amounts are read back as shown, so m_totals takes their formatted values.
  auto read = [](const wxTextCtrl* control) { return ParseAmount(control->GetValue().ToStdWstring()); };
  m_totals.withoutTax = read(m_withoutTax);
  m_header.discountPercent = read(m_discountPercent);
  m_totals.discount = read(m_discount);
  m_totals.tax = read(m_tax);
  m_totals.total = read(m_total);
  m_header.date = FromPicker(m_date->GetValue(), m_header.date);
  m_header.paidDate = FromPicker(m_paidDate->GetValue(), m_header.paidDate);
  m_header.paid = m_paid->GetValue();
  m_header.to.addressText = m_toAddress->GetValue().ToStdWstring();
  m_header.from.addressText = m_fromAddress->GetValue().ToStdWstring();
  // The days and template choices are unsorted, so the control's index is the list's own index.
  m_header.days.Select(m_days->GetSelection());
  m_header.templates.Select(m_templates->GetSelection());
  return true;
}

void InvoiceForm::LoadInvoice() {
  InvoiceFrame* frame = GetInvoiceFrame();
  // Without an InvoiceFrame there is no invoice id to load.
  if (!frame) return;
  // Set for the whole load, so text and choice events raised while filling are not taken as edits.
  m_loading = true;
  try {
    // The invoice, its lines and each line's row as one state of the
    // database, whatever another user saves meanwhile.
    ReadScope reads;
    m_header.LoadInvoice(frame->GetInvoiceId(), frame->GetCompanyId(), frame->IsIncome());
    m_toAddress->ChangeValue(m_header.to.addressText);
    m_fromAddress->ChangeValue(m_header.from.addressText);
    m_paid->SetValue(m_header.paid);
    // The paid date can be reached only on a paid invoice.
    platform::EnableOnTabWay(m_paidDate, m_header.paid);

    // After a load the grid shows the stored lines, not the change set; the totals are computed
    // from them before the choices are filled.
    RefreshLines(false);
    // The stored ids are copied before the Fill calls, and each of those calls takes its id from
    // this copy.
    const InvoiceHeaderFields::StoredChoices stored = m_header.stored;
    FillToAddresses(stored.toAddressId);
    FillFromAddresses(stored.fromAddressId);
    FillDaysConditions(stored.daysCondition);
    FillTemplates(stored.templateId);

    frame->SetTitle(m_header.GetCaption());
    ShowPartyControls();
    // Done and the cleared modified mark are reached only when every read succeeded; on an error
    // the message is shown and the frame keeps its mark.
    reads.Done();
    frame->SetModified(false);
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
  }
  // Runs after an error too, so the controls show whatever m_header holds.
  TransferDataToWindow();
  m_loading = false;
}

void InvoiceForm::FillToAddresses(int32_t addressId) {
  m_header.FillAddresses(m_header.to, addressId);
  ShowAddress(m_header.to, m_toAddresses, m_toAddress);
}

void InvoiceForm::FillFromAddresses(int32_t addressId) {
  m_header.FillAddresses(m_header.from, addressId);
  ShowAddress(m_header.from, m_fromAddresses, m_fromAddress);
}

void InvoiceForm::FillDaysConditions(int32_t daysCondition) {
  m_header.FillDaysConditions(daysCondition);
  ShowChoices(m_days, m_header.days);
}

void InvoiceForm::FillTemplates(int32_t templateId) {
  m_header.FillTemplates(templateId);
  ShowChoices(m_templates, m_header.templates);
}

void InvoiceForm::ShowChoices(wxChoice* control, const ChoiceList& choices) {
  control->Clear();
  for (const Choice& choice : choices.Items())
    control->Append(choice.text, reinterpret_cast<void*>(static_cast<intptr_t>(choice.data)));
  // A sorted list orders its entries itself: there the entry is found by its data.
  const int selection = choices.GetSelection();
  int shown = selection;
  if (selection >= 0 && control->HasFlag(wxCB_SORT)) {
    shown = wxNOT_FOUND;
    for (unsigned index = 0; index < control->GetCount(); ++index) {
      // Example: items B (data 7) and A (data 3), with B selected at index 0; the sorted control
      // lists A, B, so the loop finds data 7 at index 1. With no matching entry nothing is
      // selected.
      if (reinterpret_cast<intptr_t>(control->GetClientData(index)) == choices.Items()[selection].data)
        shown = static_cast<int>(index);
    }
  }
  control->SetSelection(shown);
}

void InvoiceForm::ShowAddress(const InvoiceParty& party, wxChoice* addresses, wxTextCtrl* text) {
  ShowChoices(addresses, party.addresses);
  text->ChangeValue(party.addressText);
  // A read-only address is still shown, but can not be typed in.
  text->SetEditable(!party.addressReadOnly);
}

void InvoiceForm::ShowPartyControls() {
  // On an income invoice the supplier is chosen with "..." and the To side is my company;
  // otherwise the client is chosen and From is my company.
  const bool income = m_header.IsIncome();
  m_supplierName->Show(income);
  m_chooseSupplier->Show(income);
  m_toMyCompany->Show(income);
  m_clientName->Show(!income);
  m_chooseClient->Show(!income);
  m_fromMyCompany->Show(!income);
  FillMyCompany();
}

void InvoiceForm::FillMyCompany() {
  const bool income = m_header.IsIncome();
  // Only the my-company choice that is shown is filled.
  wxChoice* control = income ? m_toMyCompany : m_fromMyCompany;
  control->Clear();
  m_header.FillMyCompany();
  ShowChoices(control, income ? m_header.to.myCompany : m_header.from.myCompany);
}

void InvoiceForm::RefreshLines(bool fromChangeSet) {
  m_grid->Refill([this, fromChangeSet](BaseListRows& rows) {
    // True shows the lines as m_lines holds them now, pending changes included; false shows the
    // stored lines of m_header.invoice.
    if (fromChangeSet)
      InvoiceLines::AppendChangeSetRows(m_lines, m_header.IsIncome(), rows);
    else
      InvoiceLines::AppendStoredRows(m_header.invoice, m_header.IsIncome(), m_lines, rows);
  });
  // The totals follow the grid, so they are computed after the refill and then written to the
  // controls.
  RecalcTotals();
  UpdateData(false);
}

void InvoiceForm::RecalcTotals() {
  // Computed from the grid's rows and the header's discount percent, in the user's amount format.
  m_totals = InvoiceTotals::Compute(*m_grid, m_header.discountPercent, AmountFormat::User());
}

bool InvoiceForm::CanSave() const {
  // The modified mark is kept by the top-level window; a window that is no BaseSaveFrame allows no
  // save.
  auto* frame = dynamic_cast<const BaseSaveFrame*>(wxGetTopLevelParent(const_cast<InvoiceForm*>(this)));
  return frame && frame->IsModified();
}

bool InvoiceForm::HasOneLineSelected() const {
  return m_grid->GetSelectedRows().size() == 1;
}

bool InvoiceForm::HasLinesSelected() const {
  return !m_grid->GetSelectedRows().empty();
}

void InvoiceForm::OnNewLine() {
  UpdateData(true);
  // Line id 0 asks the line dialog for a new line.
  RunLineDialog(0);
}

void InvoiceForm::OnLineProperties() {
  const std::vector<long> selected = m_grid->GetSelectedRows();
  if (selected.size() != 1) return;
  // The grid's rebuild writes the form's values back into the controls:
  // read what the user has set first.
  UpdateData(true);
  const int32_t lineId = m_grid->GetRow(selected.front()).GetObjectId();
  // A row without an object id opens no dialog.
  if (lineId != 0) RunLineDialog(lineId);
}

void InvoiceForm::RunLineDialog(int32_t lineId) {
  const InvoiceLineRequest request{lineId, m_header.IsIncome(), m_header.linePriceListId,
                                   m_header.lineDiscountPercent};
  try {
    // A cancelled dialog changes nothing and leaves the invoice unmarked.
    if (!InvoiceFormDialogs::EditLine(request, m_lines, this)) return;
    RefreshLines(true);
    MarkModified();
  } catch (const Invoice::StaleRowException& refusal) {
    // The line was saved anew by another user: its edit can not be kept.
    if (AskToLoadAfterStaleSave(refusal, this)) LoadInvoice();
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
  }
}

void InvoiceForm::OnDeleteLines() {
  const std::vector<long> selected = m_grid->GetSelectedRows();
  // Nothing is asked when no row is selected.
  if (selected.empty() || !dialogs::ConfirmDelete(this)) return;
  UpdateData(true);
  std::vector<int32_t> lineIds;
  // All the ids are taken from the grid before m_lines changes.
  for (long row : selected) lineIds.push_back(m_grid->GetRow(row).GetObjectId());
  bool removed = false;
  try {
    for (int32_t lineId : lineIds) {
      // A stored line is marked deleted, one added since the last save dropped.
      if (const Invoice::Object* line = m_lines.Find(lineId)) {
        m_lines.Remove(*line);
        removed = true;
      }
    }
    // When none of the ids is in m_lines, the grid and the modified mark stay as they were.
    if (!removed) return;
    RefreshLines(true);
    MarkModified();
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
  }
}

void InvoiceForm::OnContextMenu() {
  const size_t selected = m_grid->GetSelectedRows().size();
  m_menu.EnableItem(m_menuNew, true);
  m_menu.EnableItem(m_menuDelete, selected >= 1);
  m_menu.EnableItem(m_menuProperties, selected == 1);
  // Track returns 0 when the menu is dismissed without a choice.
  const unsigned chosen = static_cast<unsigned>(m_menu.Track(this, true));
  if (chosen == 0) return;
  if (chosen == m_menuNew)
    OnNewLine();
  else if (chosen == m_menuDelete)
    OnDeleteLines();
  else if (chosen == m_menuProperties)
    OnLineProperties();
}

void InvoiceForm::OnDiscountChanged() {
  if (m_loading) return;
  // Reads the typed percent, then recomputes the amounts and writes them back; the percent keeps
  // its typed text while it has the focus.
  UpdateData(true);
  MarkModified();
  RecalcTotals();
  UpdateData(false);
}

void InvoiceForm::OnPaidClicked() {
  MarkModified();
  m_header.paid = m_paid->GetValue();
  platform::EnableOnTabWay(m_paidDate, m_header.paid);
  if (m_header.paid) {
    // Checking Paid sets the paid date to now, replacing any earlier one; unchecking keeps the
    // date and only disables its picker.
    m_header.paidDate = platform::OleDateTime::Now();
    m_paidDate->SetValue(ToPicker(m_header.paidDate));
  }
}

void InvoiceForm::OnFromCompanyChosen() {
  OnMyCompanyChosen(m_header.from, m_fromMyCompany);
}

void InvoiceForm::OnToCompanyChosen() {
  OnMyCompanyChosen(m_header.to, m_toMyCompany);
}

void InvoiceForm::OnToAddressChosen() {
  OnAddressChosen(m_header.to, m_toAddresses, m_toAddress);
}

void InvoiceForm::OnFromAddressChosen() {
  OnAddressChosen(m_header.from, m_fromAddresses, m_fromAddress);
}

void InvoiceForm::OnMyCompanyChosen(InvoiceParty& party, wxChoice* control) {
  const int index = control->GetSelection();
  // The selection is cleared first, so an empty control, or data the list does not hold, leaves no
  // company chosen.
  party.myCompany.Select(wxNOT_FOUND);
  if (index != wxNOT_FOUND) {
    // The control is sorted, so its index is mapped back through the client data to the list's own
    // index.
    const auto data = static_cast<int32_t>(reinterpret_cast<intptr_t>(control->GetClientData(index)));
    party.myCompany.Select(party.myCompany.FindData(data));
  }
  m_header.ChooseMyCompany(party);
  MarkModified();
}

void InvoiceForm::OnAddressChosen(InvoiceParty& party, wxChoice* addresses, wxTextCtrl* text) {
  // Reads the other controls first, so the UpdateData(false) below does not overwrite what the
  // user typed.
  UpdateData(true);
  party.addresses.Select(addresses->GetSelection());
  try {
    // On a database error the message is shown, and the address text still shows what the party
    // holds.
    m_header.ChooseAddress(party);
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
  }
  text->ChangeValue(party.addressText);
  text->SetEditable(!party.addressReadOnly);
  UpdateData(false);
  MarkModified();
}

void InvoiceForm::OnChooseClient() {
  OnChooseCompany(true);
}

void InvoiceForm::OnChooseSupplier() {
  OnChooseCompany(false);
}

void InvoiceForm::OnChooseCompany(bool client) {
  UpdateData(true);
  const std::optional<int32_t> chosen = InvoiceFormDialogs::ChooseCompany(GetInvoiceFrame());
  // A cancelled choice leaves the invoice as it was.
  if (!chosen) return;
  try {
    // A client goes into the To party and a supplier into the From party; ShowAddress below shows
    // that party's addresses.
    if (client)
      m_header.ChooseClient(*chosen);
    else
      m_header.ChooseSupplier(*chosen);
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
  }
  UpdateData(false);
  if (client)
    ShowAddress(m_header.to, m_toAddresses, m_toAddress);
  else
    ShowAddress(m_header.from, m_fromAddresses, m_fromAddress);
  MarkModified();
}

void InvoiceForm::SaveInvoice() {
  InvoiceFrame* frame = GetInvoiceFrame();
  // The field limits are checked before the controls are read; either failing stops the save.
  if (!frame || !CheckFieldLimits(this) || !UpdateData(true)) return;
  InvoiceSaveResult result;
  try {
    result = InvoiceSaveSequence::Save(m_header, m_totals, m_lines);
    // The modified mark is cleared only once the save has returned, and before the broadcast.
    frame->SetModified(false);
    InvoiceSaveSequence::Broadcast(result);
    // A new invoice's frame takes the id the save gave it.
    frame->SetInvoiceId(result.invoiceId);
  } catch (const Invoice::StaleRowException& refusal) {
    // Saving the same edits again would be refused again: the way on is the
    // invoice as stored now, with the change made again on it.
    if (AskToLoadAfterStaleSave(refusal, this)) LoadInvoice();
    return;
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
    return;
  }
  // The number as saved is kept before LoadInvoice replaces m_header.
  const std::wstring savedNumber = m_header.numberText;
  LoadInvoice();
  // When takenNumber is not empty, the message names it together with the saved number.
  if (!result.takenNumber.empty())
    platform::ShowMessageBox(NumberTakenMessage(result.takenNumber, savedNumber), kAppCaption,
                             platform::MB_ICONINFORMATION);
}

void InvoiceForm::BuildPrintData(FieldMap& out) {
  UpdateData(true);
  // Built from what the controls hold now, with the lines as the grid shows them.
  out = InvoiceFieldMapBuilder::Build(m_header, m_totals, *m_grid);
}

void InvoiceForm::OnPreview() {
  PrintWith(true);
}

void InvoiceForm::OnPrint() {
  PrintWith(false);
}

void InvoiceForm::PrintWith(bool preview) {
  try {
    UpdateData(true);
    // An id of 0 means no template is named for printing.
    const int32_t templateId = m_header.GetPrintTemplateId();
    if (templateId == 0) {
      // Neither the invoice nor the settings name a template: say so, as the
      // invoices list does, rather than doing nothing.
      platform::ShowMessageBox(kNoTemplateMessage, kAppCaption, platform::MB_ICONINFORMATION);
      return;
    }
    // Reading the template's file name can throw Invoice::DbException, which the handler below
    // shows.
    const std::wstring path = Invoice::Template(templateId).GetFileName();
    FieldMap data;
    BuildPrintData(data);
    const std::wstring title = m_header.GetCaption();
    if (preview)
      CallShowInvoicePreview(title, path, data);
    else
      CallPrintInvoice(title, path, data);
  } catch (const Invoice::DbException& error) {
    ShowError(error.GetText());
  }
}
