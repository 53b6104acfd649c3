/*
 * Runs the "Invoices" page: a list of the company's invoices and a context menu that acts on the
 * selection. Filling from the database also fills a change set with a copy of each invoice shown.
 * Deleting only removes invoices from that change set, and SaveData applies it. Status changes,
 * payments, previews and prints go through invoice_commands with the selected id, outside the
 * change set.
 */
#include "forms/company/CompanyPage2.h"

#include <vector>

#include "data/DbException.h"
#include "data/objects/Invoice.h"
#include "data/objects/Template.h"
#include "forms/company/CompanyInvoiceRows.h"
#include "platform/OleDateTime.h"
#include "shell/CQuennetApp.h"
#include "shell/InvoiceCommands.h"
#include "shell/PaneListView.h"
#include "shell/ui/BaseListCtrl.h"
#include "shell/ui/RefreshMessages.h"

CompanyPage2::CompanyPage2(wxWindow* parent) : CompanyPage(kTemplateId, parent), m_menu(10000) {
  SetTemplateSize(300, 200);
  DialogUnits du(this);
  m_list = new BaseListCtrl(this, kList, L"CompanyInvoicesList", du.Point(7, 7), du.Size(286, 186));
  SetUpAnchors();
  GetAnchors().AddControl(kList, 0, 0, 100, 100);
  // Activating a row opens its invoice, as "Properties" does.
  BindContextMenu(m_list, [this] { OnContextMenu(); });
  m_list->Bind(wxEVT_DATAVIEW_ITEM_ACTIVATED, [this](wxDataViewEvent&) { OpenSelected(); });
  BuildListAndMenu();
  LoadData();
}

void CompanyPage2::BuildListAndMenu() {
  m_list->AddColumn(L"Number", 0, 150);
  m_list->AddColumn(L"Date", 1, 150);
  m_list->AddColumn(L"Due Date", 1, 150);
  m_list->AddColumn(L"Total", 1, 100);
  m_list->AddColumn(L"Status", 0, 50);
  m_list->LoadColumnState();

  m_menu.Create();
  m_newInvoice = m_menu.AddItem(L"New Invoice for this Client");
  m_menu.AddSeparator();
  popup_menu* status = m_menu.AddSubMenu(L"Change Status");
  m_paid = status->AddItem(L"Paid");
  m_notPaid = status->AddItem(L"Not Paid");
  status->AddSeparator();
  m_acceptPayment = status->AddItem(L"Accept Payment");
  popup_menu* preview = m_menu.AddSubMenu(L"Preview using ...");
  popup_menu* print = m_menu.AddSubMenu(L"Print using ...");
  m_delete = m_menu.AddItem(L"Delete");
  m_menu.AddSeparator();
  m_properties = m_menu.AddItem(L"Properties");
  // Each template gets one item in each submenu, and the item ids map to the template's file so
  // that a chosen id finds its path; on a database error the templates read so far stay.
  try {
    std::vector<Invoice::Template> templates;
    Invoice::GetAllTemplates(templates);
    for (const Invoice::Template& entry : templates) {
      m_previewPaths[preview->AddItem(entry.GetName())] = entry.GetFileName();
      m_printPaths[print->AddItem(entry.GetName())] = entry.GetFileName();
    }
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
  }
}

void CompanyPage2::LoadData() {
  FillList(false);
}

void CompanyPage2::FillList(bool fromChangeSet) {
  // The first selected invoice is remembered by object id, not by row, so it is found again
  // wherever the refill puts it: invoice 57 at row 3 is reselected at row 2 once an earlier row is
  // gone.
  const long first = GetSelectedListItem(*m_list);
  const int32_t remembered = first >= 0 ? m_list->GetRow(first).GetObjectId() : 0;
  m_list->SetItemCount(0);
  m_list->ClearRows();
  // Today's date, passed to BuildRow for each row's due state.
  const double now = platform::OleDateTime::Now().GetDate();
  try {
    if (fromChangeSet) {
      // Only the objects the change set still holds and that are invoices are shown, so removed
      // invoices drop out before the save.
      for (auto it = m_changes.begin(); it != m_changes.end(); ++it)
        if (auto* invoice = dynamic_cast<const Invoice::Invoice*>(m_changes.ObjectAt(it)))
          m_list->AddRow(CompanyInvoiceRows::BuildRow(*invoice, now));
    } else {
      m_changes.Clear();
      std::vector<Invoice::Invoice> invoices;
      // A company with id 0 is not queried, which leaves both the list and the change set empty.
      if (GetCompanyId() != 0) Invoice::GetInvoices(invoices, -1.0, -1.0, GetCompanyId(), true, true);
      for (const Invoice::Invoice& invoice : invoices) {
        m_changes.Add(invoice);
        m_list->AddRow(CompanyInvoiceRows::BuildRow(invoice, now));
      }
    }
  } catch (const Invoice::DbException& error) {
    ShowDbError(error);
  }
  m_list->SetItemCount(m_list->GetRowCount());
  if (m_list->GetRowCount() == 0) return;
  // With no match, as when nothing was selected, the first row is selected.
  long select = 0;
  for (size_t i = 0; i < m_list->GetRowCount(); ++i)
    if (m_list->GetRow(i).GetObjectId() == remembered) select = static_cast<long>(i);
  m_list->SelectRow(select);
}

bool CompanyPage2::SaveData(bool& reload) {
  // Writes the change set, which holds the removals marked by DeleteSelected.
  m_changes.Apply();
  reload = true;
  return true;
}

int32_t CompanyPage2::SelectedInvoiceId() const {
  const long row = GetSelectedListItem(*m_list);
  return row >= 0 ? m_list->GetRow(row).GetObjectId() : 0;
}

void CompanyPage2::OnContextMenu() {
  // The paid state is read from the database only for a single selection; a read error is shown
  // and no menu opens.
  const size_t selected = m_list->GetSelectedRows().size();
  bool paid = false;
  if (selected == 1) {
    try {
      paid = Invoice::Invoice(SelectedInvoiceId()).IsPaid();
    } catch (const Invoice::DbException& error) {
      ShowDbError(error);
      return;
    }
  }
  // CompanyInvoiceRows::Menu decides from the count and the paid state which items are enabled;
  // every template item follows the one templates flag.
  const CompanyInvoicesMenuState state = CompanyInvoiceRows::Menu(selected, paid);
  m_menu.EnableItem(m_newInvoice, state.newInvoice);
  m_menu.EnableItem(m_paid, state.paid);
  m_menu.EnableItem(m_notPaid, state.notPaid);
  m_menu.EnableItem(m_acceptPayment, state.acceptPayment);
  for (const auto& [id, path] : m_previewPaths) m_menu.EnableItem(id, state.templates);
  for (const auto& [id, path] : m_printPaths) m_menu.EnableItem(id, state.templates);
  m_menu.EnableItem(m_delete, state.del);
  m_menu.EnableItem(m_properties, state.properties);

  const unsigned command = TrackEnabledCommand(m_menu, this);
  // A command of 0 means the menu closed with no choice.
  if (command == 0) return;
  // Template items are looked up last, in the preview map before the print map.
  if (command == m_newInvoice)
    NewInvoice();
  else if (command == m_paid)
    MarkPaid(true);
  else if (command == m_notPaid)
    MarkPaid(false);
  else if (command == m_acceptPayment)
    AcceptPayment();
  else if (command == m_delete)
    DeleteSelected();
  else if (command == m_properties)
    OpenSelected();
  else if (auto found = m_previewPaths.find(command); found != m_previewPaths.end())
    HandOver(found->second, false);
  else if (auto printed = m_printPaths.find(command); printed != m_printPaths.end())
    HandOver(printed->second, true);
}

void CompanyPage2::NewInvoice() {
  // Invoice id 0 with the company's id: a new invoice for this company.
  if (CQuennetApp* app = GetCurrentApp()) app->OpenInvoiceForm(0, GetCompanyId(), false);
}

void CompanyPage2::OpenSelected() {
  const int32_t id = SelectedInvoiceId();
  if (id == 0) return;
  if (CQuennetApp* app = GetCurrentApp()) app->OpenInvoiceForm(id, 0, false);
}

void CompanyPage2::MarkPaid(bool paid) {
  // These act on the first selected invoice (0 when none) and do not go through the page's change
  // set.
  invoice_commands::MarkPaid(SelectedInvoiceId(), paid);
}

void CompanyPage2::AcceptPayment() {
  invoice_commands::AcceptPayment(SelectedInvoiceId(), this);
}

void CompanyPage2::HandOver(const std::wstring& templatePath, bool print) {
  invoice_commands::HandOver(SelectedInvoiceId(), templatePath, print);
}

void CompanyPage2::DeleteSelected() {
  const std::vector<long> rows = m_list->GetSelectedRows();
  if (rows.empty()) return;
  // Every question first: a No leaves every invoice as it was.
  for (size_t i = 0; i < rows.size(); ++i)
    if (!ConfirmDelete()) return;
  // Selected rows whose invoice is not in the change set are passed over; only a real removal
  // marks the form modified and refills the list from the change set.
  bool marked = false;
  for (long row : rows) {
    if (const Invoice::Object* invoice = m_changes.Find(m_list->GetRow(row).GetObjectId())) {
      m_changes.Remove(*invoice);
      marked = true;
    }
  }
  if (!marked) return;
  MarkModified();
  FillList(true);
}
