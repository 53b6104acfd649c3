/*
 * Builds the designer's main frame: menus, a toolbar, a status bar whose key-lock indicators a
 * timer refreshes, a centre panel for the view, and two pin-dockable bars under wxAUI beside four
 * hidden auto-hide strips. A pane's pin button is vetoed and turned into a deferred PinBar, which
 * hides the pane and adds the bar as a tab on the strip of its dock side; UnpinBar, also called by
 * a strip's pin, docks it back. KeepBarSize copies a bar's current size into its SizingBarSizes
 * before each pin, unpin and save. OnCreate ends with LoadPaneState, and Destroy calls
 * SavePaneState first, so layout, shown state, parked side and sizes round-trip through the
 * registry.
 */
#include "designer/CMainFrame.h"

#include <wx/artprov.h>
#include <wx/aui/framemanager.h>
#include <wx/aui/floatpane.h>
#include <wx/weakref.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "common/RegistryHelpers.h"
#include "common/ui/ProgramIcons.h"
#include "common/ui/View.h"
#include "designer/DesignerCommands.h"
#include "designer/DesignerMessages.h"
#include "designer/bars/CAutoHideBar.h"
#include "designer/bars/CDiagramPropertyBar.h"
#include "designer/bars/CDrawBar.h"
#include "platform/KeyLocks.h"
#include "platform/WindowMessages.h"
#include "template/ReportEditorNotifications.h"
#include "designer/DesignerSettings.h"
#include "designer/TemplateFiles.h"

namespace designer {
namespace {

// Hands the File menu back through the reference so the frame can later insert recent files into
// it; every menu belongs to the returned bar.
wxMenuBar* BuildMenus(wxMenu*& fileMenu) {
  fileMenu = new wxMenu;
  fileMenu->Append(ID_FILE_NEW, "&New\tCtrl+N");
  fileMenu->Append(ID_FILE_OPEN, "&Open...\tCtrl+O");
  fileMenu->Append(ID_FILE_CLOSE, "&Close");
  fileMenu->Append(ID_FILE_SAVE, "&Save\tCtrl+S");
  fileMenu->Append(ID_FILE_SAVE_AS, "Save &As...");
  fileMenu->AppendSeparator();
  fileMenu->Append(ID_PAGE_SETUP, "Page Setup ...");
  fileMenu->Append(ID_FILE_PRINT, "&Print...\tCtrl+P");
  fileMenu->Append(ID_FILE_PRINT_PREVIEW, "Print Pre&view");
  fileMenu->Append(ID_FILE_PRINT_SETUP, "P&rint Setup...");
  fileMenu->AppendSeparator();
  // Exit must stay the File menu's last item: UpdateRecentFiles places the recent list and its
  // separator just before it, counting from the end.
  fileMenu->Append(ID_APP_EXIT, "E&xit");

  auto* edit = new wxMenu;
  edit->Append(ID_EDIT_UNDO, "&Undo\tCtrl+Z");
  edit->AppendSeparator();
  edit->Append(ID_EDIT_CUT, "Cu&t\tCtrl+X");
  edit->Append(ID_EDIT_COPY, "&Copy\tCtrl+C");
  edit->Append(ID_EDIT_PASTE, "&Paste\tCtrl+V");
  edit->Append(ID_EDIT_DELETE, "&Delete\tDel");

  auto* zoom = new wxMenu;
  zoom->Append(ID_ZOOM_IN, "Zoom &In");
  zoom->Append(ID_ZOOM_OUT, "Zoom &Out");
  zoom->AppendSeparator();
  zoom->Append(ID_ZOOM_400, "400%");
  zoom->Append(ID_ZOOM_200, "200%");
  zoom->Append(ID_ZOOM_150, "150%");
  zoom->Append(ID_ZOOM_100, "100%");
  zoom->Append(ID_ZOOM_75, "75%");
  zoom->Append(ID_ZOOM_50, "50%");
  zoom->AppendSeparator();
  zoom->Append(ID_ZOOM_TO_FIT, "Zoom to fit");
  auto* view = new wxMenu;
  view->AppendCheckItem(ID_VIEW_TOOLBAR, "&Toolbar");
  view->AppendCheckItem(ID_VIEW_STATUS_BAR, "&Status Bar");
  view->AppendSeparator();
  view->AppendCheckItem(ID_GRID, "&Grid\tCtrl+G");
  view->AppendCheckItem(ID_MARGINS, "&Margins\tCtrl+M");
  view->AppendSeparator();
  view->AppendCheckItem(ID_VIEW_TOOLBOX, "Toolbox");
  view->AppendCheckItem(ID_VIEW_PROPERTIES, "Properties");
  view->AppendSubMenu(zoom, "&Zoom");

  auto* align = new wxMenu;
  align->Append(ID_ALIGN_LEFT, "&Left\tCtrl+Left");
  align->Append(ID_ALIGN_RIGHT, "&Right\tCtrl+Right");
  align->Append(ID_ALIGN_TOP, "&Top\tCtrl+Up");
  align->Append(ID_ALIGN_BOTTOM, "&Bottom\tCtrl+Down");
  auto* arrange = new wxMenu;
  arrange->Append(ID_BRING_TO_FRONT, "Bring to front");
  arrange->Append(ID_SEND_TO_BACK, "Send to Back");
  arrange->Append(ID_BRING_FORWARD, "One level up");
  arrange->Append(ID_SEND_BACKWARD, "One level down");
  arrange->AppendSeparator();
  arrange->Append(ID_GROUP, "Group");
  arrange->Append(ID_UNGROUP, "Ungroup");
  auto* same = new wxMenu;
  same->Append(ID_SAME_WIDTH, "&Widths");
  same->Append(ID_SAME_HEIGHT, "&Heights");
  same->Append(ID_SAME_SIZE, "&Both");
  auto* format = new wxMenu;
  format->AppendSubMenu(align, "&Align");
  format->AppendSubMenu(arrange, "A&rrange");
  format->AppendSubMenu(same, "&Make Same Size");
  format->AppendSeparator();
  format->AppendCheckItem(ID_SNAP_TO_GRID, "Snap to grid");

  auto* help = new wxMenu;
  help->Append(ID_APP_ABOUT, "About Corvan Designer...");

  auto* bar = new wxMenuBar;
  bar->Append(fileMenu, "&File");
  bar->Append(edit, "&Edit");
  bar->Append(view, "&View");
  bar->Append(format, "F&ormat");
  bar->Append(help, "&Help");
  return bar;
}

// The registry path of the bar state, kProfileKey, a backslash and "DesignerFrameWnd_Bar";
// LoadPaneState and SavePaneState both use it.
std::wstring BarStateKey() {
  return std::wstring(kProfileKey) + L"\\" + kMainFrameName + L"_Bar";
}

// The same suffix without the profile key, as the section name for SizingBarSizes, whose Load and
// Save take kProfileKey separately.
std::wstring BarProfileName() {
  return std::wstring(kMainFrameName) + L"_Bar";
}

// A parked bar's tab shows its text while it is the hot tab of its group.
constexpr uint32_t kParkedTabFlags = kTabHotText | kTabTextShown;

// The control id under which a bar's sizes are kept: the property bar's is
// the system's 32833, beyond the range of the frame's window ids.
int32_t BarControlId(const CPinDockBar* bar) {
  return dynamic_cast<const CDiagramPropertyBar*>(bar) ? kPropertyBarControlId : bar->GetId();
}

// Delivers a message to the window and every window in it, parent first.
void SendToDescendants(wxWindow* window, unsigned message, platform::WPARAM wParam) {
  // Sent before recursing, so each window gets the message before its children, depth first over
  // the whole tree.
  platform::SendMessage(window, message, wParam);
  for (wxWindow* child : window->GetChildren()) SendToDescendants(child, message, wParam);
}

wxSize ToWx(platform::gdi::Size size) {
  return {size.cx, size.cy};
}

// Any direction other than the three named, the centre included, maps to the left strip.
AutoHideSide SideOfPane(const wxAuiPaneInfo& pane) {
  switch (pane.dock_direction) {
    case wxAUI_DOCK_TOP: return AutoHideSide::Top;
    case wxAUI_DOCK_RIGHT: return AutoHideSide::Right;
    case wxAUI_DOCK_BOTTOM: return AutoHideSide::Bottom;
    default: return AutoHideSide::Left;
  }
}

// Name and caption are both the bar's caption, so the names in a stored perspective and the
// registry values in SavePaneState are tied to the caption text.
wxAuiPaneInfo BarPane(CPinDockBar* bar) {
  const SizingBarSizes& sizes = bar->GetSizes();
  return wxAuiPaneInfo()
      .Name(bar->GetCaption())
      .Caption(bar->GetCaption())
      .Layer(1)
      .PinButton(true)
      .CloseButton(true)
      .MaximizeButton(false)
      .BestSize(ToWx(sizes.vert))
      .FloatingSize(ToWx(sizes.floating))
      .MinSize(ToWx(SizingBarSizes::kMinVert));
}

}  // namespace

CMainFrame::CMainFrame() : BaseFrameWnd(kMainFrameName, common::kDesignerWinPosKey, kProfileKey) {}

int CMainFrame::OnCreate() {
  // Room for the canvas between the two bars until a placement is stored.
  SetSize(wxSize(1000, 720));
  SetIcons(ProgramIconBundle(ProgramIcon::Designer));
  // m_fileMenu is set here; UpdateRecentFiles does nothing while it is still null.
  SetMenuBar(BuildMenus(m_fileMenu));

  wxToolBar* toolbar = CreateToolBar(wxTB_FLAT | wxTB_HORIZONTAL);
  // Returning -1 fails the frame's creation, as a missing status bar does below.
  if (!toolbar) return -1;
  const wxSize size(20, 20);
  // The tip is both the tool's label and its short help; each bitmap comes from the art provider
  // at 20 by 20.
  auto tool = [&](int id, const wxArtID& art, const wxString& tip) {
    toolbar->AddTool(id, tip, wxArtProvider::GetBitmap(art, wxART_TOOLBAR, size), tip);
  };
  tool(ID_FILE_NEW, wxART_NEW, "New");
  tool(ID_FILE_OPEN, wxART_FILE_OPEN, "Open");
  tool(ID_FILE_SAVE, wxART_FILE_SAVE, "Save");
  toolbar->AddSeparator();
  tool(ID_EDIT_CUT, wxART_CUT, "Cut");
  tool(ID_EDIT_COPY, wxART_COPY, "Copy");
  tool(ID_EDIT_PASTE, wxART_PASTE, "Paste");
  toolbar->AddSeparator();
  tool(ID_EDIT_UNDO, wxART_UNDO, "Undo");
  toolbar->AddSeparator();
  tool(ID_ZOOM_IN, wxART_PLUS, "Zoom in");
  tool(ID_ZOOM_OUT, wxART_MINUS, "Zoom out");
  toolbar->AddSeparator();
  tool(ID_FILE_PRINT, wxART_PRINT, "Print");
  toolbar->Realize();

  wxStatusBar* status = CreateStatusBar(4);
  if (!status) return -1;
  // The indicator panes as wide as their longest text, whatever the font;
  // the last one leaves room for the window's size grip as well.
  const int pane = platform::KeyLockPaneWidth(*status);
  // Field 0 stretches (-1) over what the three fixed indicators leave; e.g. with pane 40 at 96 DPI
  // the last field is 40 + 16 = 56 wide.
  const int widths[] = {-1, pane, pane, pane + status->FromDIP(16)};
  status->SetStatusWidths(4, widths);
  // Each indicator shows its key's name while the key's lock is on.
  platform::ShowKeyLocks(status, 1);
  // The indicators are polled: every 500 ms they are redrawn from field 1 on, so a lock toggled
  // anywhere shows within half a second.
  m_keyTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { platform::ShowKeyLocks(GetStatusBar(), 1); });
  m_keyTimer.Start(500);

  // The manager needs its window before any AddPane; the destructor releases it with UnInit.
  m_aui.SetManagedWindow(this);
  m_toolBox = new CDrawBar(this, kToolboxBarId);
  m_toolBox->SetOnTool([this](int32_t code) { StartDrawing(code); });
  m_propertyBar = new CDiagramPropertyBar(this, kPropertyBarId);
  // Refresh followed by Update repaints the active view at once; with no active view nothing
  // happens.
  m_propertyBar->SetRedraw([this] {
    if (View* view = GetActiveView()) {
      view->GetViewWindow()->Refresh();
      view->GetViewWindow()->Update();
    }
  });
  for (CPinDockBar* bar : {static_cast<CPinDockBar*>(m_toolBox), static_cast<CPinDockBar*>(m_propertyBar)}) {
    // Sizes kept under the window id by earlier versions are read once.
    const int32_t id = SizingBarSizes::IsStored(kProfileKey, BarProfileName(), BarControlId(bar)) ? BarControlId(bar)
                                                                                                   : bar->GetId();
    // The stored sizes replace the defaults before BarPane reads them below, so BestSize and
    // FloatingSize start from them.
    bar->GetSizes() = SizingBarSizes::Load(kProfileKey, BarProfileName(), id);
    bar->SetOnFloat([this, bar](wxAuiFloatingFrame* floating) {
      // The weak reference becomes null if the floating frame is destroyed before the deferred
      // call runs, e.g. when the bar is docked again at once.
      wxWeakRef<wxAuiFloatingFrame> frame(floating);
      // Deferred so the float has completed first; GivePin then checks that the bar is still
      // inside this frame.
      CallAfter([this, bar, frame] {
        if (!frame) return;
        GivePin(bar, frame.get());
        if (bar == m_toolBox) FitFloatingToolBox(frame.get());
      });
    });
  }
  m_viewArea = new wxPanel(this);
  m_viewArea->SetSizer(new wxBoxSizer(wxVERTICAL));
  // As centre pane the panel takes whatever the docks leave; SetView fills it later.
  m_aui.AddPane(m_viewArea, wxAuiPaneInfo().Name("View").CenterPane());
  m_aui.AddPane(m_propertyBar, BarPane(m_propertyBar).Left());
  m_aui.AddPane(m_toolBox, BarPane(m_toolBox).Right());
  // The array index equals the AutoHideSide value; PinBar, LoadPaneState and SavePaneState rely on
  // this to map sides to strips and to the stored numbers 1 to 4.
  for (int side = 0; side < 4; ++side) {
    auto* autoHide = new CAutoHideBar(this, static_cast<AutoHideSide>(side));
    // A pin on a strip's tab docks the bar back.
    autoHide->SetOnPin([this](CPinDockBar* bar) { UnpinBar(bar); });
    m_autoHide[static_cast<size_t>(side)] = autoHide;
    wxAuiPaneInfo pane;
    // Layer 10 keeps each strip outside the bars' layer 1, at the frame's edge; strips start
    // hidden, and UpdateAutoHidePanes shows one only while it holds a tab.
    pane.Name(wxString::Format("AutoHide%d", side)).CaptionVisible(false).PaneBorder(false).Gripper(false)
        .Layer(10).DockFixed().Resizable(false).Floatable(false).Movable(false).CloseButton(false).Hide();
    // Only the thickness is fixed: a horizontal strip is kAutoHideThickness high, a vertical one
    // that wide.
    if (IsHorizontal(static_cast<AutoHideSide>(side))) {
      pane.MinSize(kAutoHideThickness, kAutoHideThickness).BestSize(100, kAutoHideThickness);
    } else {
      pane.MinSize(kAutoHideThickness, kAutoHideThickness).BestSize(kAutoHideThickness, 100);
    }
    switch (static_cast<AutoHideSide>(side)) {
      case AutoHideSide::Top: pane.Top(); break;
      case AutoHideSide::Left: pane.Left(); break;
      case AutoHideSide::Right: pane.Right(); break;
      case AutoHideSide::Bottom: pane.Bottom(); break;
    }
    m_aui.AddPane(autoHide, pane);
  }
  m_aui.Bind(wxEVT_AUI_PANE_BUTTON, [this](wxAuiManagerEvent& event) {
    // Only CPinDockBar panes are handled; the view pane, the strips and every other button fall
    // through to Skip.
    auto* bar = dynamic_cast<CPinDockBar*>(event.GetPane() ? event.GetPane()->window : nullptr);
    if (bar && event.GetButton() == wxAUI_BUTTON_PIN) {
      // The pin parks the bar instead of floating it.
      CallAfter([this, bar] { PinBar(bar); });
      // The veto cancels the manager's own handling; PinBar is deferred so the pane is not changed
      // inside the manager's event.
      event.Veto();
      return;
    }
    event.Skip();
  });

  // Toggling follows IsBarVisible, so a parked bar counts as shown and the item hides it, taking
  // it off its strip first.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowBar(m_toolBox, !IsBarVisible(m_toolBox)); }, ID_VIEW_TOOLBOX);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowBar(m_propertyBar, !IsBarVisible(m_propertyBar)); },
       ID_VIEW_PROPERTIES);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ToggleBar(GetToolBar()); }, ID_VIEW_TOOLBAR);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ToggleBar(GetStatusBar()); }, ID_VIEW_STATUS_BAR);
  // The check marks are recomputed on each UI update, so docking or closing done with the mouse
  // shows in the menu.
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(IsBarVisible(m_toolBox)); }, ID_VIEW_TOOLBOX);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(IsBarVisible(m_propertyBar)); }, ID_VIEW_PROPERTIES);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(GetToolBar() && GetToolBar()->IsShown()); },
       ID_VIEW_TOOLBAR);
  Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(GetStatusBar() && GetStatusBar()->IsShown()); },
       ID_VIEW_STATUS_BAR);
  // Runs last, once every pane it names has been added.
  LoadPaneState();
  return 0;
}

// The canvas's announcements of zoom, scrolling and the mouse reach the view
// as messages; the frame answers for its bars.
class CMainFrame::BarNotifications : public ReportEditorNotifications {
public:
  explicit BarNotifications(CMainFrame& frame) : m_frame(frame) {}

  void OnEditorZoom(int32_t) override {}
  void OnEditorHScroll(int32_t) override {}
  void OnEditorVScroll(int32_t) override {}
  void OnEditorMouse(std::optional<platform::gdi::Point>) override {}
  void ClearToolboxHighlight() override { m_frame.m_toolBox->GetOutBar()->ResetSelection(); }
  bool IsPropertyBarVisible() const override { return m_frame.IsBarVisible(m_frame.m_propertyBar); }
  void ShowEntityProperties(CDiagramEntity& entity, PopulatorKind populator) override {
    // A hidden property bar is shown before it is filled; a parked one already counts as visible,
    // so it stays on its tab.
    if (!IsPropertyBarVisible()) m_frame.ShowBar(m_frame.m_propertyBar, true);
    m_frame.m_propertyBar->ShowEntity(entity, populator);
  }
  void ClearProperties() override { m_frame.m_propertyBar->ClearProperties(); }
  const CDiagramEntity* GetPropertiesEntity() const override { return m_frame.m_propertyBar->GetShownEntity(); }
  void RefreshProperties() override { m_frame.m_propertyBar->RefreshProperties(); }

private:
  CMainFrame& m_frame;
};

ReportEditorNotifications* CMainFrame::GetEditorNotifications() {
  // Made on first request and owned by the frame, so the returned pointer lives as long as the
  // frame.
  if (!m_notifications) m_notifications = std::make_unique<BarNotifications>(*this);
  return m_notifications.get();
}

CMainFrame::~CMainFrame() {
  // Detaches the manager from the frame before the frame's windows are torn down.
  m_aui.UnInit();
}

void CMainFrame::SetView(wxWindow* view) {
  // Proportion 1 with wxEXPAND lets the view fill the panel; the AUI update lays out the centre
  // pane around it.
  m_viewArea->GetSizer()->Add(view, 1, wxEXPAND);
  m_viewArea->Layout();
  m_aui.Update();
}

void CMainFrame::ToggleBar(wxWindow* bar) {
  if (!bar) return;
  bar->Show(!bar->IsShown());
  // The frame's client area changes with the toolbar or status bar, so a size event lays it out
  // again before the panes are updated.
  SendSizeEvent();
  m_aui.Update();
}

void CMainFrame::StartDrawing(int32_t toolCode) {
  SendToDescendants(this, WM_CORVANE_START_DRAWING, static_cast<platform::WPARAM>(toolCode));
}

CAutoHideBar* CMainFrame::FindAutoHideBar(const CPinDockBar* bar) const {
  for (CAutoHideBar* autoHide : m_autoHide) {
    // Null entries, as before OnCreate fills the array, are skipped; the first strip holding the
    // bar is returned.
    if (autoHide && autoHide->HasTab(bar)) return autoHide;
  }
  return nullptr;
}

bool CMainFrame::IsBarVisible(const CPinDockBar* bar) const {
  if (!bar) return false;
  // A parked bar's pane is hidden, yet the bar counts as visible.
  if (FindAutoHideBar(bar)) return true;
  // GetPane is not const on the manager, hence the casts.
  const wxAuiPaneInfo& pane = const_cast<BarDockingManager&>(m_aui).GetPane(const_cast<CPinDockBar*>(bar));
  return pane.IsOk() && pane.IsShown();
}

void CMainFrame::ShowBar(CPinDockBar* bar, bool show) {
  if (!bar) return;
  // Hiding a parked bar first takes it off its strip, which shows its pane again; the Show(false)
  // that follows hides it.
  if (!show && FindAutoHideBar(bar)) UnpinBar(bar);
  m_aui.GetPane(bar).Show(show);
  m_aui.Update();
}

void CMainFrame::UpdateAutoHidePanes() {
  // A strip's pane is shown exactly while it holds a tab; one Update then applies all four.
  for (CAutoHideBar* autoHide : m_autoHide) m_aui.GetPane(autoHide).Show(!autoHide->IsEmpty());
  m_aui.Update();
}

void CMainFrame::GivePin(CPinDockBar* bar, wxAuiFloatingFrame* floating) {
  // The floating frame's own caption is the window manager's; the bar gets
  // a caption band of its own in the frame, with the pin that parks it.
  // Docked again before this came: the frame is on its way out.
  if (bar->GetParent() != floating) return;
  wxAuiManager& inner = floating->GetAuiManager();
  wxAuiPaneInfo& pane = inner.GetPane(bar);
  // A caption already shown means the pin was given before, so the binding below is not added
  // twice.
  if (!pane.IsOk() || pane.HasCaption()) return;
  pane.CaptionVisible(true).Caption(bar->GetCaption()).PinButton(true).CloseButton(false).MaximizeButton(false)
      .Floatable(false).Movable(false);
  inner.Bind(wxEVT_AUI_PANE_BUTTON, [this, bar](wxAuiManagerEvent& event) {
    // Unlike the main manager's handler, this one does not veto; PinBar parks a floating bar on
    // the left strip.
    if (event.GetButton() == wxAUI_BUTTON_PIN) {
      CallAfter([this, bar] { PinBar(bar); });
      return;
    }
    event.Skip();
  });
  inner.Update();
}

void CMainFrame::FitFloatingToolBox(wxAuiFloatingFrame* floating) {
  // A size the user gave the floating bar stays; the first one is made
  // tall enough for the longest folder, as far as the screen allows.
  const wxAuiPaneInfo& pane = m_aui.GetPane(m_toolBox);
  // Only while still floating in this frame and still at the default floating size: the comparison
  // with a default SizingBarSizes tells a first float from one the user resized.
  if (!pane.IsOk() || m_toolBox->GetParent() != floating || pane.floating_size != ToWx(SizingBarSizes{}.floating))
    return;
  CGfxOutBarCtrl* outBar = m_toolBox->GetOutBar();
  // E.g. items needing 600 pixels in a 450-pixel client area give more = 150, and the frame grows
  // by 150 in height only.
  const int more = outBar->GetLayout().GetHeightShowingEveryItem() - outBar->GetClientSize().y;
  if (more <= 0) return;
  floating->SetSize(floating->GetSize() + wxSize(0, more));
  // A drag that floated it goes on moving it; the drag's end keeps it on the
  // screen then.
  BarDockingManager::KeepOnScreen(floating);
}

void CMainFrame::PinBar(CPinDockBar* bar) {
  if (!bar || FindAutoHideBar(bar)) return;
  wxAuiPaneInfo& pane = m_aui.GetPane(bar);
  if (!pane.IsOk()) return;
  // A floating bar goes to the left strip; a docked one to the strip of its dock side.
  const AutoHideSide side = pane.IsFloating() ? AutoHideSide::Left : SideOfPane(pane);
  // It slides out as wide (or high) as it was docked.
  KeepBarSize(bar);
  const SizingBarSizes& sizes = bar->GetSizes();
  // The last argument is the slide-out depth: a horizontal strip uses horz.cy, a vertical one
  // vert.cx.
  m_autoHide[static_cast<size_t>(side)]->AddTab(bar, kParkedTabFlags, -1,
                                                IsHorizontal(side) ? sizes.horz.cy : sizes.vert.cx);
  pane.Hide();
  UpdateAutoHidePanes();
}

void CMainFrame::UnpinBar(CPinDockBar* bar) {
  CAutoHideBar* autoHide = FindAutoHideBar(bar);
  if (!autoHide) return;
  // Docked again as deep as it slid out.
  KeepBarSize(bar);
  // The tab is removed before the pane is shown, so the bar is not counted as parked once docked.
  autoHide->RemoveTab(bar);
  const SizingBarSizes& sizes = bar->GetSizes();
  wxAuiPaneInfo& pane = m_aui.GetPane(bar);
  // The orientation comes from the dock side the pane kept while hidden.
  const bool horizontal = pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM;
  pane.BestSize(ToWx(horizontal ? sizes.horz : sizes.vert)).Show();
  UpdateAutoHidePanes();
  // The depth is set after the update that docks the pane again; e.g. a left bar with vert.cx 240
  // comes back 240 wide.
  m_aui.SetPaneDepth(bar, horizontal ? sizes.horz.cy : sizes.vert.cx);
}

void CMainFrame::LoadPaneState() {
  const std::wstring key = BarStateKey();
  // Without a stored layout the panes keep OnCreate's placement; false leaves applying it to the
  // Update below.
  if (const auto layout = RegReadString(key, L"Layout")) m_aui.LoadPerspective(wxString(*layout), false);
  // The panes' shown state comes from the keys of their own.
  uint32_t value = 1;
  if (RegReadDword(key, L"Toolbox", &value) == kRegSuccess) m_aui.GetPane(m_toolBox).Show(value != 0);
  if (RegReadDword(key, L"Properties", &value) == kRegSuccess) m_aui.GetPane(m_propertyBar).Show(value != 0);
  // The strips' shown state is not taken from the perspective: they start hidden and
  // UpdateAutoHidePanes decides.
  for (int side = 0; side < 4; ++side) m_aui.GetPane(m_autoHide[static_cast<size_t>(side)]).Hide();
  m_aui.Update();
  for (CPinDockBar* bar : {static_cast<CPinDockBar*>(m_toolBox), static_cast<CPinDockBar*>(m_propertyBar)}) {
    const std::wstring name = bar->GetCaption().ToStdWstring() + L"AutoHide";
    // 0 means docked; 1 to 4 is the side plus one as SavePaneState writes it; any other value is
    // ignored.
    if (RegReadDword(key, name, &value) != kRegSuccess || value < 1 || value > 4) continue;
    // The sliding frame as deep as it was last.
    const SizingBarSizes& sizes = bar->GetSizes();
    const bool horizontal = IsHorizontal(static_cast<AutoHideSide>(value - 1));
    // E.g. a stored 3 puts the bar on m_autoHide[2].
    m_autoHide[value - 1]->AddTab(bar, kParkedTabFlags, -1, horizontal ? sizes.horz.cy : sizes.vert.cx);
    m_aui.GetPane(bar).Hide();
  }
  UpdateAutoHidePanes();
}

void CMainFrame::KeepBarSize(CPinDockBar* bar) {
  const wxAuiPaneInfo& pane = m_aui.GetPane(bar);
  SizingBarSizes& sizes = bar->GetSizes();
  if (CAutoHideBar* autoHide = FindAutoHideBar(bar)) {
    // Parked: the depth of its sliding frame, which the user may have sized.
    if (const CDrawFrame* sliding = autoHide->GetFrame(bar)) {
      if (IsHorizontal(autoHide->GetSide())) {
        sizes.horz.cy = sliding->GetDockedDepth();
      } else {
        sizes.vert.cx = sliding->GetDockedDepth();
      }
    }
  } else if (pane.IsFloating() && pane.frame) {
    // A floating bar keeps its frame's outer size.
    sizes.floating = {pane.frame->GetSize().x, pane.frame->GetSize().y};
  } else if (pane.IsShown()) {
    const wxSize size = bar->GetSize();
    if (pane.dock_direction == wxAUI_DOCK_TOP || pane.dock_direction == wxAUI_DOCK_BOTTOM) {
      sizes.horz = {size.x, size.y};
    } else {
      sizes.vert = {size.x, size.y};
    }
  }
  // Runs in every case, so even unchanged sizes are raised to the minimums before use or saving.
  sizes.ApplyMinimums();
}

void CMainFrame::SavePaneState() {
  const std::wstring key = BarStateKey();
  for (CPinDockBar* bar : {static_cast<CPinDockBar*>(m_toolBox), static_cast<CPinDockBar*>(m_propertyBar)}) {
    const std::wstring name = bar->GetCaption().ToStdWstring();
    CAutoHideBar* autoHide = FindAutoHideBar(bar);
    // 0 for a docked bar, the side plus one for a parked one, the range LoadPaneState checks.
    RegWriteDword(key, name + L"AutoHide", autoHide ? static_cast<uint32_t>(autoHide->GetSide()) + 1 : 0);
    RegWriteDword(key, name, IsBarVisible(bar) ? 1 : 0);
    // The current size is taken before the sizes are written.
    KeepBarSize(bar);
    bar->GetSizes().Save(kProfileKey, BarProfileName(), BarControlId(bar));
  }
  // The layout with every bar back in its dock, so that a parked bar comes
  // back where it was.
  std::vector<CPinDockBar*> parked;
  for (CAutoHideBar* autoHide : m_autoHide) {
    for (CPinDockBar* bar : autoHide->GetBars()) parked.push_back(bar);
  }
  // The parked panes are shown only while the perspective is taken; with no Update in between,
  // nothing is redrawn.
  for (CPinDockBar* bar : parked) m_aui.GetPane(bar).Show();
  RegWriteString(key, L"Layout", m_aui.SavePerspective().ToStdWstring());
  for (CPinDockBar* bar : parked) m_aui.GetPane(bar).Hide();
}

void CMainFrame::ShowFrame() {
  BaseFrameWnd::ShowFrame();
  for (CPinDockBar* bar : {static_cast<CPinDockBar*>(m_toolBox), static_cast<CPinDockBar*>(m_propertyBar)}) {
    const wxAuiPaneInfo& pane = m_aui.GetPane(bar);
    if (pane.IsOk() && pane.IsFloating() && pane.frame && pane.frame->IsShown()) pane.frame->Raise();
  }
}

bool CMainFrame::Destroy() {
  // Saved only when OnCreate has made the bars, the window exists and it is not already being
  // deleted.
  if (m_toolBox && GetHandle() && !IsBeingDeleted()) SavePaneState();
  // The sliding frames are top-level windows: they go with the frame.
  for (CAutoHideBar* autoHide : m_autoHide) {
    // The conditional yields a copy of the bar list, so RemoveTab cannot disturb the loop.
    for (CPinDockBar* bar : autoHide ? autoHide->GetBars() : std::vector<CPinDockBar*>{}) autoHide->RemoveTab(bar);
  }
  return BaseFrameWnd::Destroy();
}

void CMainFrame::UpdateRecentFiles(const std::vector<std::wstring>& files) {
  if (!m_fileMenu) return;
  // m_recentShown counts the entries added last time; they are removed by their ids.
  for (size_t i = 0; i < m_recentShown; ++i) m_fileMenu->Delete(ID_FILE_MRU_FILE1 + static_cast<int>(i));
  if (m_recentShown > 0) {
    // The separator before the list.
    const size_t count = m_fileMenu->GetMenuItemCount();
    // After the deletions the separator is second from the end, just above Exit: e.g. with 11
    // items left it is item 9.
    m_fileMenu->Destroy(m_fileMenu->FindItemByPosition(count - 2));
  }
  // At most kRecentFileCount files are listed, the id range the application binds.
  m_recentShown = std::min(files.size(), kRecentFileCount);
  if (m_recentShown == 0) return;
  // Inserting at count - 1 puts the separator and the list between the other items and Exit.
  size_t position = m_fileMenu->GetMenuItemCount() - 1;  // before Exit
  m_fileMenu->InsertSeparator(position++);
  for (size_t i = 0; i < m_recentShown; ++i) {
    // Labels count from 1 with a mnemonic, e.g. the third file reads "&3 " and its path.
    wxString label = wxString::Format("&%zu %s", i + 1, wxString(files[i]));
    m_fileMenu->Insert(position++, ID_FILE_MRU_FILE1 + static_cast<int>(i), label);
  }
}

}  // namespace designer
