/*
 * Runs the application's start-up and opens its windows. Startup checks the database version and
 * upgrades it if the user consents, then repairs ids, indexes and template paths, builds one
 * DocTemplate per resource id, and opens the main frame on a single shared CQuennetDoc. Editing
 * forms take their frame and view factories from a process-wide registry, which CreateDocTemplates
 * copies once, so RegisterFormTemplate must come before Startup. While an instance lives it is the
 * global current application, and its event filter and idle handler pass work to the preview
 * library once that is loaded.
 */
#include "shell/CQuennetApp.h"

#include <wx/app.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "data/Connection.h"
#include "data/DataAccess.h"
#include "data/DatabaseVersion.h"
#include "data/DbException.h"
#include "data/SchemaUpgrade.h"
#include "forms/dialogs/CVersionDlg.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"
#include "platform/TextCodec.h"
#include "shell/CLeftView.h"
#include "shell/CMainFrame.h"
#include "shell/CQuennetDoc.h"
#include "shell/PreviewManager.h"
#include "shell/TemplatePathRelocation.h"
#include "shell/ui/BaseSaveFrame.h"
#include "shell/ui/BaseTabFrame.h"
#include "shell/ui/RefreshMessages.h"
#include "tools/ShippedTemplates.h"

namespace {

// Set by the constructor and cleared only by the destructor of this same instance, so a newer
// instance keeps its place when an older one is destroyed.
CQuennetApp* g_currentApp = nullptr;

struct FormFactories {
  DocTemplate::FrameFactory frame;
  DocTemplate::ViewFactory view;
};

// A function-local static, so registrations made before any application exists land in one map
// that every instance shares.
std::map<unsigned, FormFactories>& RegisteredForms() {
  static std::map<unsigned, FormFactories> forms;
  return forms;
}

// The frame of the main window with its navigation tree as its view.
BaseFrameWnd* MakeMainFrame(wxWindow* parent) {
  auto* frame = new CMainFrame;
  if (!frame->LoadFrame(L"Corvane", wxDEFAULT_FRAME_STYLE, parent)) return nullptr;
  return frame;
}

View* MainFrameView(BaseFrameWnd* frame) {
  // Null when the frame is not a CMainFrame.
  auto* main = dynamic_cast<CMainFrame*>(frame);
  return main ? main->GetLeftView() : nullptr;
}

void ShowStartupMessage(const std::wstring& text, unsigned style) {
  platform::ShowMessageBox(text, kAppCaption, style);
}

std::wstring Format(const wchar_t* format, const std::wstring& first, const std::wstring& second) {
  // Sized from both arguments plus 512 wide characters for the format's own text; a 40-character
  // settings path and a 45-character copy path give 597.
  std::vector<wchar_t> buffer(first.size() + second.size() + 512);
  std::swprintf(buffer.data(), buffer.size(), format, first.c_str(), second.c_str());
  return buffer.data();
}

// The database that cannot be opened: say why (the reason names it), and
// offer another.
std::optional<std::wstring> ChooseAnotherDatabase(const std::wstring&, const std::wstring& reason) {
  // Returns nullopt when the user declines, otherwise whatever the open-file dialog yields; the
  // first argument goes unused.
  if (platform::ShowMessageBox(reason + L"\n\n" + kChooseAnotherDatabase, kAppCaption,
                               platform::MB_YESNO | platform::MB_ICONEXCLAMATION) != platform::IDYES)
    return std::nullopt;
  return platform::AskOpenFile(DatabaseFileRequest());
}

// A settings file with lines that could not be read was copied aside: say so once.
void ReportSetAsideSettings() {
  platform::RegistryStore& store = platform::RegistryStore::User();
  // One message per set-aside copy, each naming the settings file and that copy.
  for (const std::filesystem::path& copy : store.TakeSetAsideCopies())
    ShowStartupMessage(Format(kSettingsSetAside, platform::WideFromPath(store.Path()), platform::WideFromPath(copy)),
                       platform::MB_ICONEXCLAMATION);
}

}  // namespace

CQuennetApp* GetCurrentApp() {
  return g_currentApp;
}

CQuennetApp& GetQuennetApp() {
  // Dereferences without a check, so it is valid only while some CQuennetApp exists.
  return *g_currentApp;
}

CQuennetApp::CQuennetApp() {
  g_currentApp = this;
  RefreshMessages::RegisterAll();
  wxEvtHandler::AddFilter(this);
  // Without a wxApp the idle hook is not bound, though the event filter is still added.
  if (wxTheApp) wxTheApp->Bind(wxEVT_IDLE, &CQuennetApp::OnIdle, this);
}

CQuennetApp::~CQuennetApp() {
  // Both hooks are removed before anything else is torn down, so neither can call into this object
  // afterwards.
  if (wxTheApp) wxTheApp->Unbind(wxEVT_IDLE, &CQuennetApp::OnIdle, this);
  wxEvtHandler::RemoveFilter(this);
  CloseMainWindow();
  // Clears the recovery callback that Startup installs.
  SetDatabaseRecovery(nullptr);
  if (g_currentApp == this) g_currentApp = nullptr;
}

void CQuennetApp::RegisterFormTemplate(unsigned resourceId, DocTemplate::FrameFactory frameFactory,
                                       DocTemplate::ViewFactory viewFactory) {
  RegisteredForms()[resourceId] = {std::move(frameFactory), std::move(viewFactory)};
}

void CQuennetApp::UnregisterFormTemplate(unsigned resourceId) {
  RegisteredForms().erase(resourceId);
}

bool CQuennetApp::CanOpenForm(unsigned resourceId) {
  auto found = RegisteredForms().find(resourceId);
  // An entry whose frame or view factory is empty counts as not registered.
  return found != RegisteredForms().end() && found->second.frame && found->second.view;
}

CQuennetApp::StartupResult CQuennetApp::Startup() {
  ReportSetAsideSettings();
  SetDatabaseRecovery(ChooseAnotherDatabase);
  // Becomes true once the version matches or the upgrade succeeded. A DbException after that is
  // shown and start-up goes on to the windows; a DbException before it ends start-up with
  // DatabaseFailed.
  bool versionConfirmed = false;
  try {
    switch (CheckDatabaseVersion()) {
      case kDatabaseVersionOlder:
        if (platform::ShowMessageBox(kUpgradeQuestion, kAppCaption,
                                     platform::MB_YESNO | platform::MB_ICONEXCLAMATION) != platform::IDYES)
          return StartupResult::UpgradeDeclined;
        {
          std::wstring done = kUpgradeDone;
          // Each note follows a blank line: two notes give the done text, a blank line, the first
          // note, a blank line, then the second note.
          for (const std::wstring& note : UpgradeDatabase()) done += L"\n\n" + note;
          ShowStartupMessage(done, platform::MB_ICONINFORMATION);
        }
        versionConfirmed = true;
        break;
      case kDatabaseVersionNewer:
        ShowStartupMessage(kProgramOlder, platform::MB_ICONERROR);
        return StartupResult::DatabaseNewer;
      // Any result other than older or newer, including an equal version, counts as confirmed.
      default:
        versionConfirmed = true;
        break;
    }
    // Rows another tool wrote may hold ids the generator has not reached.
    DataAccess::Instance().CatchUpObjectIdGenerator();
    // A file of this version made before the look-up indexes were as they
    // are now.
    UpdateLookupIndexes();
    RelocateTemplatePaths();
    // A database whose shipped templates went with the build folder or
    // with an uninstalled Corvane.
    const std::vector<MovedTemplate> moved =
        MoveGoneShippedTemplates({BuildTemplateFolder(), InstallTemplateSubfolder(), ShippedTemplateFolder()});
    if (!moved.empty()) ShowStartupMessage(MovedTemplatesText(moved), platform::MB_ICONINFORMATION);
  } catch (const Invoice::DbException& error) {
    ShowStartupMessage(error.GetText(), platform::MB_ICONERROR);
    // A failed relocation was rolled back and keeps "FS" for the next run.
    if (!versionConfirmed) return StartupResult::DatabaseFailed;
  }

  // The registry is copied here, so forms registered after this point cannot be opened by this
  // instance.
  if (!CreateDocTemplates()) return StartupResult::WindowFailed;

  // What the command line's default does: the new document and the main
  // window from template 128.
  m_document = std::make_unique<CQuennetDoc>();
  // at() finds the entry because CreateDocTemplates has just filled kMainFrameTemplate.
  BaseFrameWnd* frame = m_templates.at(kMainFrameTemplate)->CreateNewFrame(*m_document);
  if (!frame) return StartupResult::WindowFailed;
  if (!m_document->OnNewDocument()) {
    // The frame made for a document that failed to initialise is destroyed, so no half-built
    // window stays open.
    frame->Destroy();
    return StartupResult::WindowFailed;
  }
  DocTemplate::InitialUpdateFrame(frame);
  m_started = true;
  return StartupResult::Started;
}

bool CQuennetApp::CreateDocTemplates() {
  // Clearing first makes a repeated call rebuild from the current registry.
  m_templates.clear();
  m_templates[kMainFrameTemplate] =
      std::make_unique<DocTemplate>(kMainFrameTemplate, MakeMainFrame, MainFrameView);
  for (unsigned id : {kItemFormTemplate, kItemInputTemplate, kInvoiceFormTemplate, kCompanyFormTemplate,
                      kPriceListFormTemplate}) {
    auto registered = RegisteredForms().find(id);
    // A form that is not built yet gets a template that opens nothing.
    FormFactories factories = registered != RegisteredForms().end() ? registered->second : FormFactories{};
    m_templates[id] = std::make_unique<DocTemplate>(id, factories.frame, factories.view);
  }
  return true;
}

const DocTemplate* CQuennetApp::GetDocTemplate(unsigned resourceId) const {
  auto found = m_templates.find(resourceId);
  return found != m_templates.end() ? found->second.get() : nullptr;
}

CMainFrame* CQuennetApp::GetMainFrame() const {
  // m_mainFrame is a weak reference, so this yields null once the window is destroyed.
  return static_cast<CMainFrame*>(m_mainFrame.get());
}

void CQuennetApp::SetMainFrame(CMainFrame* frame) {
  m_mainFrame = frame;
}

void CQuennetApp::CloseMainWindow() {
  if (CMainFrame* frame = GetMainFrame()) {
    // Cleared before Destroy, so a later call, such as the one in the destructor, sees null and
    // does not destroy the window again.
    m_mainFrame = nullptr;
    frame->Destroy();
  }
}

BaseFrameWnd* CQuennetApp::OpenForm(unsigned resourceId, const FormArguments& arguments) {
  const DocTemplate* docTemplate = GetDocTemplate(resourceId);
  // Null before Startup (no document), for an unknown id, and for a form without both factories.
  if (!docTemplate || !m_document || !CanOpenForm(resourceId)) return nullptr;
  BaseFrameWnd* frame = docTemplate->CreateNewFrame(*m_document);
  if (!frame) return nullptr;
  // A FormArgumentsReceiver gets every field; a plain BaseTabFrame gets only objectId; any other
  // frame gets none.
  if (auto* receiver = dynamic_cast<FormArgumentsReceiver*>(frame))
    receiver->SetFormArguments(arguments);
  else if (auto* tabFrame = dynamic_cast<BaseTabFrame*>(frame))
    tabFrame->SetObjectId(arguments.objectId);
  DocTemplate::InitialUpdateFrame(frame);
  return frame;
}

BaseFrameWnd* CQuennetApp::OpenItemForm(int32_t objectId, bool itemGroup, int32_t parentGroupId) {
  FormArguments arguments;
  arguments.objectId = objectId;
  arguments.itemGroup = itemGroup;
  arguments.parentGroupId = parentGroupId;
  return OpenForm(kItemFormTemplate, arguments);
}

BaseFrameWnd* CQuennetApp::OpenItemInputList() {
  return OpenForm(kItemInputTemplate, FormArguments{});
}

BaseFrameWnd* CQuennetApp::OpenInvoiceForm(int32_t invoiceId, int32_t companyId, bool income) {
  FormArguments arguments;
  arguments.objectId = invoiceId;
  arguments.companyId = companyId;
  arguments.income = income;
  return OpenForm(kInvoiceFormTemplate, arguments);
}

BaseFrameWnd* CQuennetApp::OpenCompanyForm(int32_t companyId) {
  FormArguments arguments;
  arguments.objectId = companyId;
  return OpenForm(kCompanyFormTemplate, arguments);
}

BaseFrameWnd* CQuennetApp::OpenPriceListForm(int32_t priceListId) {
  FormArguments arguments;
  arguments.objectId = priceListId;
  return OpenForm(kPriceListFormTemplate, arguments);
}

BaseFrameWnd* CQuennetApp::OpenNewPriceListForm(int32_t direction) {
  // Same template as OpenPriceListForm; only direction is set here instead of objectId.
  FormArguments arguments;
  arguments.direction = direction;
  return OpenForm(kPriceListFormTemplate, arguments);
}

void CQuennetApp::OnAppAbout() {
  CVersionDlg about(nullptr);
  about.DoModal();
}

int CQuennetApp::FilterEvent(wxEvent& event) {
  // Only a library that is loaded already sees the events; this never loads it.
  if (PreviewManagerExists() && GetPreviewManager().IsLoaded()) {
    PreviewMsg message{};
    // wxDynamicCast yields null when the event's source is not a window, so the library may see a
    // message with no window.
    message.window = wxDynamicCast(event.GetEventObject(), wxWindow);
    message.eventType = static_cast<int32_t>(event.GetEventType());
    CallPreviewPreTranslateMsg(&message);
  }
  // Event_Skip lets every event go on to its normal handlers.
  return Event_Skip;
}

void CQuennetApp::OnIdle(wxIdleEvent& event) {
  // Skipped first so other idle handlers still run, whether or not the library is loaded.
  event.Skip();
  if (PreviewManagerExists() && GetPreviewManager().IsLoaded()) CallPreviewProcessDllIdle();
}
