/*
 * Lists the invoices of one period in a pane, filtered by paid state, and offers the commands on
 * them through a context menu and the Preview and Print menu items. Fill reads compact list
 * records and the names of the clients they refer to, then hands them to ReplaceRows, which keeps
 * the selected invoice selected. GetCellText formats each cell on demand from those records. The
 * commands on one invoice go to invoice_commands, while delete, properties and the choice of
 * template are handled here. SetPeriod and SetFilter only store their values, which the next Fill
 * uses.
 */
#include "shell/InvoicesView.h"

#include "shell/InvoiceCommands.h"

#include <vector>

#include "data/ChangeSet.h"
#include "data/DataAccess.h"
#include "data/DbException.h"
#include "data/Settings.h"
#include "data/objects/Invoice.h"
#include "data/objects/Template.h"
#include "forms/dialogs/PaymentDlgLauncher.h"
#include "platform/OleDateTime.h"
#include "shell/CQuennetApp.h"
#include "shell/CommandRules.h"
#include "shell/InvoiceCommands.h"
#include "shell/InvoicePrintData.h"
#include "shell/PreviewManager.h"
#include "shell/ui/BaseSaveFrame.h"
#include "shell/ui/RefreshMessages.h"

// Preview and Print use the invoice's own template, or else the default one; they are enabled by
// CommandRules for the current selection.
InvoicesView::InvoicesView(wxWindow* parent) : PaneListView(parent, L"InvoicesView") {
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Preview(); }, wxID_PREVIEW);
  Bind(
      wxEVT_MENU, [this](wxCommandEvent&) { Print(); }, wxID_PRINT);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(GetCommandState().preview); },
      wxID_PREVIEW);
  Bind(
      wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(GetCommandState().print); }, wxID_PRINT);
}

unsigned InvoicesView::GetRefreshMessage() const {
  return RefreshMessages::Invoices();
}

// Alignment 1 right-aligns a column (AppendViewColumn). LoadColumnState must follow the last
// AddColumn, since a stored order is accepted only for a matching column count.
void InvoicesView::OnInitialUpdate() {
  AddColumn(L"Number", 0, 150);
  AddColumn(L"Date", 1, 150);
  AddColumn(L"Due Date", 1, 150);
  AddColumn(L"Total", 1, 100);
  AddColumn(L"Client", 0, 50);
  AddColumn(L"Status", 0, 50);
  LoadColumnState();
  BuildMenu();
}

void InvoicesView::BuildMenu() {
  // Built afresh each time, so that the template entries are those stored now.
  m_menu.Reset();
  // The maps are emptied together with the menu, so that command ids from an earlier menu no
  // longer find a template path in RunMenuCommand.
  m_previewTemplates.clear();
  m_printTemplates.clear();
  m_menu.Create();
  m_newInvoice = m_menu.AddItem(L"New Invoice");
  m_newIncomeInvoice = m_menu.AddItem(L"New Income Invoice");
  m_menu.AddSeparator();
  popup_menu* status = m_menu.AddSubMenu(L"Change Status");
  m_paid = status->AddItem(L"Paid");
  m_notPaid = status->AddItem(L"Not Paid");
  status->AddSeparator();
  m_acceptPayment = status->AddItem(L"Accept Payment");
  popup_menu* previewUsing = m_menu.AddSubMenu(L"Preview using ...");
  popup_menu* printUsing = m_menu.AddSubMenu(L"Print using ...");
  // A failed template read is shown, and the submenus keep only the entries added before the
  // failure; Delete and Properties are still added after it.
  try {
    std::vector<Invoice::Template> templates;
    Invoice::GetAllTemplates(templates);
    // Each template gets one entry in each submenu, and the entry's command id maps to that
    // template's file name.
    for (const Invoice::Template& stored : templates)
      m_previewTemplates[previewUsing->AddItem(stored.GetName())] = stored.GetFileName();
    for (const Invoice::Template& stored : templates)
      m_printTemplates[printUsing->AddItem(stored.GetName())] = stored.GetFileName();
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
  }
  m_delete = m_menu.AddItem(L"Delete");
  m_menu.AddSeparator();
  m_properties = m_menu.AddItem(L"Properties");
}

// A non-zero hint only clears the rows; a zero hint reloads them.
void InvoicesView::OnUpdate(View* sender, long hint, void* hintObject) {
  if (IsHintFor(hintObject)) Fill(hint != 0);
}

void InvoicesView::SetPeriod(int year, int month) {
  m_period = InvoicePeriod::For(year, month);
}

void InvoicesView::SetFilter(bool showPaid, bool showUnpaid) {
  m_showPaid = showPaid;
  m_showUnpaid = showUnpaid;
}

void InvoicesView::Fill(bool clearOnly) {
  if (clearOnly) {
    ClearAllRows();
    return;
  }
  try {
    // The rows come straight from the list query into compact records: the
    // list needs no business objects, whose construction would read every
    // invoice's OBJECTS row again, nor whole INVOICES rows.
    std::vector<InvoiceListRecord> invoices;
    DataAccess& data = DataAccess::Instance();
    data.LoadInvoiceList(invoices, m_period.start, m_period.LastSecond(), 0, m_showPaid, m_showUnpaid);
    // Each client is loaded once, however many of its invoices are listed. An invoice with company
    // id 0 gets no entry and shows an empty client name.
    std::map<int32_t, std::wstring> clientNames;
    for (const InvoiceListRecord& invoice : invoices) {
      if (invoice.companyObjectId == 0 || clientNames.count(invoice.companyObjectId)) continue;
      CompanyRecord company;
      data.LoadCompany(invoice.companyObjectId, company);
      clientNames.emplace(invoice.companyObjectId, std::move(company.name));
    }
    // The date is read once per fill, so every cell is formatted against the same date.
    const double now = platform::OleDateTime::Now().GetDate();
    // The new records are moved in only inside ReplaceRows, after it has noted the selected id and
    // cleared the old rows. On a database error the previous rows stay as they were.
    ReplaceRows([&] {
      m_invoices = std::move(invoices);
      m_clientNames = std::move(clientNames);
      m_now = now;
    });
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
  }
}

// The records are dropped as well, so that GetCellText and GetRowObjectId see no rows after
// ClearAllRows.
void InvoicesView::ClearRows() {
  PaneListView::ClearRows();
  m_invoices = {};
  m_clientNames.clear();
}

std::wstring InvoicesView::GetCellText(size_t row, size_t column) const {
  // A row past the records gives empty text rather than reading out of range.
  if (row >= m_invoices.size()) return {};
  const InvoiceListRecord& invoice = m_invoices[row];
  const auto client = m_clientNames.find(invoice.companyObjectId);
  // A client missing from the map (company id 0) gets this empty name.
  static const std::wstring kNoName;
  return InvoiceListRows::Cell(invoice, column, client == m_clientNames.end() ? kNoName : client->second, m_now)
      .GetText();
}

// 0 means no object; SelectedObjectId also returns 0 when nothing is selected.
int32_t InvoicesView::GetRowObjectId(size_t row) const {
  return row < m_invoices.size() ? m_invoices[row].id : 0;
}

ListCommandState InvoicesView::GetCommandState() const {
  return CommandRules::InvoiceCommands(SelectedCount(), FormAvailability::Current());
}

void InvoicesView::OnProperties() {
  if (SelectedCount() == 1) GetQuennetApp().OpenInvoiceForm(SelectedObjectId(), 0, false);
}

void InvoicesView::OnDelete() {
  const std::vector<int32_t> ids = SelectedObjectIds();
  if (ids.empty() || !ConfirmDelete()) return;
  // All selected invoices are deleted in one unit of work. If any delete throws, nothing is
  // committed and the error is shown.
  const bool deleted = RunInUnitOfWork([&] {
    for (int32_t id : ids) Invoice::Invoice(id).Delete();
  });
  // Refused, the list shows the invoices as stored now (another user may
  // have just paid one), to be deleted again from there.
  Fill(false);
  // Other windows are told only after a commit.
  if (!deleted) return;
  Broadcast(RefreshMessages::Year(), 0);
  // Their payments stay, without the reference to the invoice.
  Broadcast(RefreshMessages::Finance(), 0);
}

void InvoicesView::Preview() {
  HandOver(false, std::nullopt);
}

void InvoicesView::Print() {
  HandOver(true, std::nullopt);
}

void InvoicesView::PreviewUsing(const std::wstring& templatePath) {
  HandOver(false, templatePath);
}

void InvoicesView::PrintUsing(const std::wstring& templatePath) {
  HandOver(true, templatePath);
}

// The template is chosen in this order: an explicit path, else the invoice's own template id, else
// the stored default. With neither, the user is told and nothing is handed over. For example, an
// invoice with template 0 and a default of 3 uses template 3's file.
void InvoicesView::HandOver(bool print, const std::optional<std::wstring>& templatePath) {
  if (SelectedCount() != 1) return;
  std::wstring path;
  if (templatePath) {
    path = *templatePath;
  } else {
    try {
      const Invoice::Invoice invoice(SelectedObjectId());
      int templateId = invoice.GetTemplateId();
      if (templateId == 0) templateId = ReadSettingInt(kDefaultTemplateKey, 0);
      if (templateId == 0) {
        platform::ShowMessageBox(kNoTemplateMessage, kAppCaption, platform::MB_ICONINFORMATION);
        return;
      }
      path = Invoice::Template(templateId).GetFileName();
    } catch (const Invoice::DbException& error) {
      ShowDbError(error);
      return;
    }
  }
  invoice_commands::HandOver(SelectedObjectId(), path, print);
}

void InvoicesView::MarkPaid() {
  invoice_commands::MarkPaid(SelectedObjectId(), true);
}

void InvoicesView::MarkNotPaid() {
  invoice_commands::MarkPaid(SelectedObjectId(), false);
}

void InvoicesView::AcceptPayment() {
  invoice_commands::AcceptPayment(SelectedObjectId(), this);
}

void InvoicesView::ShowContextMenu() {
  BuildMenu();
  const size_t selected = SelectedCount();
  // The paid state is read only for a single selection; with none or several selected it stays
  // false for CommandRules. A database error shows the error and no menu.
  bool paid = false;
  if (selected == 1) {
    try {
      paid = Invoice::Invoice(SelectedObjectId()).IsPaid();
    } catch (const Invoice::DbException& error) {
      ShowDbError(error);
      return;
    }
  }
  const InvoiceMenuState state = CommandRules::InvoiceMenu(selected, paid, FormAvailability::Current());
  m_menu.EnableItem(m_newInvoice, state.newInvoice);
  m_menu.EnableItem(m_newIncomeInvoice, state.newIncomeInvoice);
  m_menu.EnableItem(m_paid, state.paid);
  m_menu.EnableItem(m_notPaid, state.notPaid);
  m_menu.EnableItem(m_acceptPayment, state.acceptPayment);
  // Every template entry in both submenus shares one enabled state.
  for (const auto& [command, path] : m_previewTemplates) m_menu.EnableItem(command, state.templates);
  for (const auto& [command, path] : m_printTemplates) m_menu.EnableItem(command, state.templates);
  m_menu.EnableItem(m_delete, state.del);
  m_menu.EnableItem(m_properties, state.properties);
  // TrackContextMenu gives 0 when the menu is dismissed or a disabled entry is chosen, so nothing
  // runs then.
  if (const unsigned command = TrackContextMenu()) RunMenuCommand(command);
}

// The fixed entries are checked before the template maps. A command that matches nothing is
// ignored.
void InvoicesView::RunMenuCommand(unsigned command) {
  if (command == m_newInvoice) {
    GetQuennetApp().OpenInvoiceForm(0, 0, false);
  } else if (command == m_newIncomeInvoice) {
    GetQuennetApp().OpenInvoiceForm(0, 0, true);
  } else if (command == m_paid) {
    MarkPaid();
  } else if (command == m_notPaid) {
    MarkNotPaid();
  } else if (command == m_acceptPayment) {
    AcceptPayment();
  } else if (command == m_delete) {
    OnDelete();
  } else if (command == m_properties) {
    OnProperties();
  } else if (auto preview = m_previewTemplates.find(command); preview != m_previewTemplates.end()) {
    PreviewUsing(preview->second);
  } else if (auto print = m_printTemplates.find(command); print != m_printTemplates.end()) {
    PrintUsing(print->second);
  }
}
