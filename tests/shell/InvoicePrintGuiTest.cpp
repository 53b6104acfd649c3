// Printing and previewing an invoice from the invoice list through the real
// preview library: into a PDF with CORVANE_PRINT_TO_FILE, with the invoice's
// own, the default or a chosen template, without any, and with a template
// path that names no file.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include <wx/menu.h>
#include <wx/toplevel.h>

#include "DesktopMessageBoxes.h"
#include "GuiEvents.h"
#include "NamedPipe.h"
#include "common/RegistryHelpers.h"
#include "data/Settings.h"
#include "data/objects/Template.h"
#include "shell/InvoicesView.h"
#include "shell/PreviewManager.h"
#include "shell/TerminateSignals.h"
#include "tests/preview_lib/PreviewLibFixtures.h"
#include "tests/shell/ShellFixtures.h"

namespace {

using corvane::test::AddCompany;
using corvane::test::AddInvoice;
using corvane::test::OleDate;
using corvane::test::PdfText;
using corvane::test::PrintToFile;
using corvane::test::Pump;
using Result = CQuennetApp::StartupResult;

class InvoicePrintGuiTest : public corvane::test::ShellTest {
protected:
  void SetUp() override {
    ShellTest::SetUp();
    UseNewDatabase();
    // InstallPath is where the preview library is looked for; here it points at the built library,
    // and the missing-library test overwrites it with a directory that holds none.
    RegWriteString(kSettingsKey, L"InstallPath", platform::FromUtf8(CORVANE_PREVIEW_DIR));
    const std::filesystem::path templatePath = m_dir / "invoice.zlt";
    corvane::test::SaveInvoiceTemplate(templatePath);
    // The first invoice refers to this stored template; the second passes 0 as its template, so it
    // has none of its own and must fall back to the default or a chosen one.
    m_templateId = StoreTemplate(L"Standard", templatePath.wstring());
    const int client = AddCompany(L"Mountain Bakery");
    m_withTemplate = AddInvoice({L"0017/06", OleDate(2006, 3, 2), client, false, 30, 250.0, m_templateId});
    m_withoutTemplate = AddInvoice({L"0018/06", OleDate(2006, 3, 3), client, false, 30, 99.0, 0});
  }

  // Stores a template row in a transaction of its own and commits it; the id is read only after
  // Save, which gives it.
  static int StoreTemplate(const std::wstring& name, const std::wstring& path) {
    TransactionScope scope;
    Invoice::Template stored;
    stored.SetName(name);
    stored.SetFileName(path);
    stored.Save();
    scope.Commit();
    return stored.GetId();
  }

  // Selecting the invoices node makes the main frame show the invoice list; two pump rounds let
  // that happen first. The dynamic_cast gives null when the right view is of another kind, which
  // every caller asserts against.
  InvoicesView* ShowInvoices() {
    Tree()->SelectItem(Tree()->GetInvoicesNode());
    Pump(2);
    return dynamic_cast<InvoicesView*>(MainFrame()->GetRightView());
  }

  // The PDF is named after the invoice id, e.g. invoice 7 gives invoice-7.pdf in the test
  // directory. The PrintToFile destination lasts only through the print and the pump, and the path
  // is returned whether or not anything was written.
  std::filesystem::path PrintOf(InvoicesView* view, int invoiceId, const std::function<void()>& print) {
    const std::filesystem::path pdf = m_dir / ("invoice-" + std::to_string(invoiceId) + ".pdf");
    PrintToFile destination(pdf);
    EXPECT_TRUE(view->SelectObject(invoiceId));
    print();
    Pump();
    return pdf;
  }

  int m_templateId = 0;
  int m_withTemplate = 0;
  int m_withoutTemplate = 0;
};

// First, before any test loads the library into this process.
TEST_F(InvoicePrintGuiTest, AMissingLibraryCancelsOnlyTheCommand) {
  // Dropping the preview manager here means the next print has to load the library anew, from the
  // InstallPath written on the next line.
  DeletePreviewManager();
  RegWriteString(kSettingsKey, L"InstallPath", (m_dir / "nowhere").wstring());
  ASSERT_EQ(Start(), Result::Started);
  InvoicesView* invoices = ShowInvoices();
  ASSERT_NE(invoices, nullptr);
  const std::filesystem::path pdf = PrintOf(invoices, m_withTemplate, [&] { invoices->Print(); });
  EXPECT_FALSE(std::filesystem::exists(pdf));
  // Exactly one box, whose text names the full library path under the configured directory.
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(m_messages.Shown()[0].text,
            L"Required file " + (m_dir / "nowhere" / "libCorvanPreview.so").wstring() + L" was not found!");
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  // The program goes on: the window is there and the list still works.
  EXPECT_NE(MainFrame(), nullptr);
  EXPECT_EQ(invoices->GetItemCount(), 2u);
  // The failed load leaves the manager unloaded.
  EXPECT_FALSE(GetPreviewManager().IsLoaded());
}

TEST_F(InvoicePrintGuiTest, PrintWritesTheInvoiceIntoThePdf) {
  ASSERT_EQ(Start(), Result::Started);
  InvoicesView* invoices = ShowInvoices();
  ASSERT_NE(invoices, nullptr);
  const std::filesystem::path pdf = PrintOf(invoices, m_withTemplate, [&] { invoices->Print(); });
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("0017/06"), std::string::npos) << text;
  EXPECT_NE(text.find("Mountain Bakery"), std::string::npos) << text;
  EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(InvoicePrintGuiTest, WithoutItsOwnTemplateTheDefaultOneIsUsed) {
  ASSERT_EQ(Start(), Result::Started);
  InvoicesView* invoices = ShowInvoices();
  ASSERT_NE(invoices, nullptr);

  // Neither the invoice's nor a default template: the message, nothing printed.
  std::filesystem::path pdf = PrintOf(invoices, m_withoutTemplate, [&] { invoices->Print(); });
  // Without a template of its own or a default, the print is refused with the informational box
  // and no file.
  EXPECT_FALSE(std::filesystem::exists(pdf));
  ASSERT_EQ(m_messages.Shown().size(), 1u);
  EXPECT_EQ(m_messages.Shown()[0].text, kNoTemplateMessage);
  EXPECT_EQ(m_messages.Shown()[0].style, platform::MB_ICONINFORMATION);

  {
    // Sets the default template and commits it; the same open list then prints the template-less
    // invoice with it.
    TransactionScope scope;
    SetDefaultTemplate(m_templateId);
    scope.Commit();
  }
  pdf = PrintOf(invoices, m_withoutTemplate, [&] { invoices->Print(); });
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(PdfText(pdf).find("0018/06"), std::string::npos);
}

TEST_F(InvoicePrintGuiTest, PrintUsingAChosenTemplateFromTheContextMenu) {
  ASSERT_EQ(Start(), Result::Started);
  InvoicesView* invoices = ShowInvoices();
  ASSERT_NE(invoices, nullptr);
  ASSERT_EQ(invoices->GetPrintTemplates().size(), 1u);
  ASSERT_EQ(invoices->GetPreviewTemplates().size(), 1u);
  // The print templates map a menu command id to a template path; with one stored, the first entry
  // is the Standard template.
  const unsigned printStandard = invoices->GetPrintTemplates().begin()->first;
  const std::filesystem::path pdf = PrintOf(invoices, m_withoutTemplate, [&] {
    // The track handler stands in for the user: returning the command id makes the context menu
    // act as if that entry was picked. It is reset afterwards so later menus are not answered by
    // it.
    popup_menu::SetTrackHandler(
        [&](const popup_menu&, wxWindow*, bool) { return static_cast<int>(printStandard); });
    invoices->ShowContextMenu();
    popup_menu::SetTrackHandler(nullptr);
  });
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(PdfText(pdf).find("0018/06"), std::string::npos);
  EXPECT_TRUE(m_messages.Shown().empty());
}

TEST_F(InvoicePrintGuiTest, ATemplateAddedWhileTheListIsOpenIsOfferedByItsNextContextMenu) {
  ASSERT_EQ(Start(), Result::Started);
  InvoicesView* invoices = ShowInvoices();
  ASSERT_NE(invoices, nullptr);
  const std::filesystem::path laterPath = m_dir / "later.zlt";
  corvane::test::SaveInvoiceTemplate(laterPath);
  StoreTemplate(L"Added later", laterPath.wstring());
  std::vector<std::wstring> printEntries;
  // This handler only collects the labels of the "Print using ..." submenu and returns 0, so no
  // entry is picked and nothing prints.
  popup_menu::SetTrackHandler([&](const popup_menu& menu, wxWindow*, bool) {
    const int printUsing = menu.GetMenu()->FindItem(L"Print using ...");
    const wxMenuItem* item = printUsing == wxNOT_FOUND ? nullptr : menu.GetMenu()->FindItem(printUsing);
    if (item && item->GetSubMenu())
      for (const wxMenuItem* entry : item->GetSubMenu()->GetMenuItems())
        printEntries.push_back(entry->GetItemLabelText().ToStdWstring());
    return 0;
  });
  invoices->ShowContextMenu();
  popup_menu::SetTrackHandler(nullptr);
  EXPECT_EQ(printEntries, (std::vector<std::wstring>{L"Added later", L"Standard"}));
  // The template added after the list opened is in both maps once the menu has been shown.
  ASSERT_EQ(invoices->GetPrintTemplates().size(), 2u);
  EXPECT_EQ(invoices->GetPreviewTemplates().size(), 2u);
  // The entry prints with the template it names.
  unsigned printLater = 0;
  // Finds the command id whose path is the later template; stays 0 if no entry matches.
  for (const auto& [command, path] : invoices->GetPrintTemplates())
    if (path == laterPath.wstring()) printLater = command;
  const std::filesystem::path pdf = PrintOf(invoices, m_withoutTemplate, [&] {
    popup_menu::SetTrackHandler([&](const popup_menu&, wxWindow*, bool) { return static_cast<int>(printLater); });
    invoices->ShowContextMenu();
    popup_menu::SetTrackHandler(nullptr);
  });
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

// A template path or a print-to-file path that names a named pipe: the print
// is refused in words without opening the pipe, whose open would hold the
// program for good, deaf to a terminate signal. A terminate signal that came
// while printing then ends the refusal's box as Cancel and closes the main
// window as File > Exit does.
class InvoicePrintIntoPipeGuiTest : public InvoicePrintGuiTest {
protected:
  // Prints an invoice with the pipe as its template or as the PDF path,
  // after a terminate signal came; the words of the one box shown.
  void ExpectRefusedUnopenedAndEnded(bool pipedTemplate) {
    // The pipe stands at the template path or at the PDF path, whichever the case tests; WasOpened
    // later tells whether anything opened it.
    const corvane::test::NamedPipe pipe(m_dir / (pipedTemplate ? "piped.zlt" : "piped.pdf"));
    ASSERT_TRUE(pipe.IsMade());
    // For a piped template a new invoice is stored that refers to a template whose file is the
    // pipe; otherwise the invoice with the ordinary template is printed into the pipe as its PDF.
    const int invoice = pipedTemplate ? AddInvoice({L"0019/06", OleDate(2006, 3, 4), AddCompany(L"Lake Dairy"),
                                                    false, 30, 80.0, StoreTemplate(L"Piped", pipe.Path().wstring())})
                                      : m_withTemplate;
    ASSERT_EQ(Start(), Result::Started);
    // Watching restores the terminate signal handling when this method returns, also when an
    // ASSERT returns early.
    ASSERT_TRUE(CloseMainWindowOnTerminateSignals());
    struct Watching {
      ~Watching() { RestoreTerminateSignals(); }
    } watching;
    InvoicesView* invoices = ShowInvoices();
    ASSERT_NE(invoices, nullptr);
    ASSERT_TRUE(invoices->SelectObject(invoice));
    // With the piped template the PDF would go to invoice.pdf, which must not exist afterwards;
    // otherwise the pipe itself is the PDF path.
    const std::filesystem::path pdf = pipedTemplate ? m_dir / "invoice.pdf" : pipe.Path();
    corvane::test::DesktopMessageBoxes boxes;
    {
      const PrintToFile destination(pdf);
      // The signal waits for the event loop; the library's box runs one.
      std::raise(SIGTERM);
      invoices->Print();
    }
    EXPECT_FALSE(pipe.WasOpened()) << "the named pipe was opened";
    const std::string path = pipe.Path().string();
    const std::string refusal = pipedTemplate ? "Cannot open the file " + path + ": it is a named pipe, not a file."
                                              : "The invoice could not be printed.\nCannot create " + path +
                                                    ": it is a named pipe, not a file.";
    // Only the preview library's boxes are counted here; exactly one, the refusal, with the
    // library's caption.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, refusal);
    EXPECT_EQ(boxes.Shown()[0].caption, "Corvane Preview");
    // WaitFor polls until the main frame is gone or being deleted after the pending signal was
    // handled.
    EXPECT_TRUE(corvane::test::WaitFor([&] { return !MainFrame() || MainFrame()->IsBeingDeleted(); }));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "invoice.pdf")) << "something was printed";
  }
};

TEST_F(InvoicePrintIntoPipeGuiTest, ATemplateThatIsANamedPipeIsRefusedUnopenedAndASignalThenEndsTheProgram) {
  // true: the template is the pipe.
  ExpectRefusedUnopenedAndEnded(true);
}

TEST_F(InvoicePrintIntoPipeGuiTest, APdfPathThatIsANamedPipeIsRefusedUnopenedAndASignalThenEndsTheProgram) {
  // false: the PDF path is the pipe.
  ExpectRefusedUnopenedAndEnded(false);
}

TEST_F(InvoicePrintGuiTest, PreviewOpensTheLibrarysFrameWithTheTitle) {
  ASSERT_EQ(Start(), Result::Started);
  InvoicesView* invoices = ShowInvoices();
  ASSERT_NE(invoices, nullptr);
  ASSERT_TRUE(invoices->SelectObject(m_withTemplate));
  invoices->Preview();
  Pump();
  // The preview frame is found among all top-level windows by its title, built from "Outcome
  // Invoice" and the invoice number; if several match, the last one wins.
  wxTopLevelWindow* preview = nullptr;
  for (wxWindow* window : wxTopLevelWindows)
    if (window->GetLabel() == L"Outcome Invoice 0017/06 - Preview")
      preview = dynamic_cast<wxTopLevelWindow*>(window);
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->IsShown());
  // Close(true) closes the frame even if it would veto, and the pump lets it go before the fixture
  // tears down.
  preview->Close(true);
  Pump();
}

}  // namespace
