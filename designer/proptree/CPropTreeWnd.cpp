#include "designer/proptree/CPropTreeWnd.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/fontenum.h>
#include <wx/odcombo.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include "common/ui/TextLength.h"
#include "designer/DesignerMessages.h"
#include "designer/TemplateFiles.h"
#include "designer/proptree/PropTreeItems.h"
#include "platform/CurrentInput.h"
#include "platform/WindowMessages.h"
#include "designer/proptree/ColourPalettePopup.h"
#include "designer/proptree/PropTreeDrawing.h"

namespace designer {
namespace {

using platform::gdi::Point;
using platform::gdi::Rect;
using proptree_drawing::SysColour;
using proptree_drawing::ToWx;

const wxSize kInitialSize(200, 300);

// The keys the frame's Edit and Format menus give to the canvas: Delete,
// Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V and Ctrl with an arrow.
bool IsCanvasKey(const wxKeyEvent& event) {
  if (event.AltDown()) return false;
  const int key = event.GetKeyCode();
  if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE) return true;
  if (!event.ControlDown()) return false;
  switch (key) {
    case 'Z':
    case 'X':
    case 'C':
    case 'V':
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
      return true;
    default:
      return false;
  }
}

// Those of them that a text box uses on its own text.
bool IsTextEditingKey(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE) return true;
  return key == 'X' || key == 'C' || key == 'V' || key == WXK_LEFT || key == WXK_RIGHT;
}

}  // namespace

int CPropTreeWnd::s_trees = 0;
wxFont* CPropTreeWnd::s_normalFont = nullptr;
wxFont* CPropTreeWnd::s_boldFont = nullptr;

CPropTreeWnd::CPropTreeWnd(wxWindow* parent, CPropTree& tree, int id, uint32_t style)
    : wxPanel(parent, id, wxDefaultPosition, kInitialSize), m_tree(tree) {
  m_tree.SetStyle(style);
  if (s_trees++ == 0) {
    // The desktop's menu font, in "Tahoma" when there is one, else in "MS
    // Sans Serif" (which the font configuration stands in for).
    const wxFont menu = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    const wxString face = wxFontEnumerator::IsValidFacename(kTreeFontName) ? wxString(kTreeFontName)
                                                                           : wxString(kTreeFallbackFontName);
    const wxFont font(wxFontInfo(menu.GetFractionalPointSize()).FaceName(face).Style(menu.GetStyle()));
    s_normalFont = new wxFont(font);
    s_boldFont = new wxFont(font.Bold());
  }
  m_normalFont = *s_normalFont;
  m_boldFont = *s_boldFont;
  m_list = new CPropTreeList(this, m_tree);
  m_info = new CPropTreeInfo(this, m_tree);
  // The description's wrapping measures with the pane's font.
  m_info->SetFont(m_normalFont);
  // At least room for the title and two lines of description: the
  // desktop's fonts may be taller than the pane's 50 pixels allow.
  m_infoHeight = std::max(kDescriptionHeight, 8 + 3 * m_info->GetCharHeight());
  // The bar decides the width and asks only for the height of the pane and
  // a few rows.
  SetMinSize(wxSize(1, 3 * kDescriptionHeight));
  Bind(wxEVT_SIZE, &CPropTreeWnd::OnSize, this);
  Bind(wxEVT_CHAR_HOOK, &CPropTreeWnd::OnCharHook, this);
  Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
    RefreshValues();
    event.Skip();
  });
  m_tree.SetObserver(this);
  // The tree's notifications go to this window's parent, which may answer.
  m_tree.SetListener([this](int32_t code, CPropTreeItem* item) -> int64_t {
    PropTreeNotification record{this, GetId(), code, item};
    return GetParent() ? platform::SendMessage(GetParent(), kWmNotify, static_cast<platform::WPARAM>(GetId()),
                                               reinterpret_cast<platform::LPARAM>(&record))
                       : 0;
  });
  LayoutChildren();
}

CPropTreeWnd::~CPropTreeWnd() {
  m_tree.SetObserver(nullptr);
  m_tree.SetListener({});
  if (--s_trees == 0) {
    delete s_normalFont;
    delete s_boldFont;
    s_normalFont = s_boldFont = nullptr;
  }
}

void CPropTreeWnd::OnSize(wxSizeEvent& event) {
  LayoutChildren();
  event.Skip();
}

void CPropTreeWnd::LayoutChildren() {
  const wxSize client = GetClientSize();
  const int info = std::min(m_infoHeight, std::max(client.y, 0));
  m_list->SetSize(0, 0, std::max(client.x, 0), std::max(client.y - info, 0));
  m_info->SetSize(0, client.y - info, std::max(client.x, 0), info);
}

void CPropTreeWnd::Rebuild() {
  if (m_active && !m_tree.HasItem(m_active)) {
    m_active = nullptr;
    HideEditors();
  }
  m_list->UpdateScrollRange();
  PlaceEditor();
  m_list->Refresh();
  m_info->Refresh();
}

void CPropTreeWnd::RefreshValues() {
  m_list->Refresh();
  m_info->Refresh();
}

void CPropTreeWnd::OnTreeItemsDeleting() {
  CommitActive();
}

void CPropTreeWnd::OnTreeItemsChanged() {
  Rebuild();
}

void CPropTreeWnd::OnTreeValuesChanged() {
  RefreshValues();
}

void CPropTreeWnd::OnTreeInputDisabled(bool disabled) {
  if (GetParent()) GetParent()->Enable(!disabled);
}

void CPropTreeWnd::HideEditors() {
  for (wxWindow* editor :
       {static_cast<wxWindow*>(m_edit), static_cast<wxWindow*>(m_combo), static_cast<wxWindow*>(m_browse)}) {
    if (editor && editor->IsShown()) editor->Hide();
  }
}

void CPropTreeWnd::PlaceEditor() {
  if (!m_active) return;
  const std::optional<CPropTree::Place> place = m_tree.PlaceOf(m_active);
  if (!place) return;
  const wxRect rect = ToWx(place->attribute);
  if (m_edit && m_edit->IsShown()) m_edit->SetSize(rect);
  if (m_combo && m_combo->IsShown()) m_combo->SetSize(rect.x, rect.y, rect.width, wxDefaultCoord);
  if (m_browse && m_browse->IsShown()) m_browse->SetSize(rect.GetRight() - 20, rect.y, 21, rect.height);
}

std::wstring CPropTreeWnd::TextTooLongMessage(size_t characters) {
  return L"This text has " + std::to_wstring(characters) + L" characters, more than can be edited here (at most " +
         std::to_wstring(kLongestEditText) + L"). It is kept as it is.";
}

void CPropTreeWnd::ActivateItem(CPropTreeItem* item) {
  if (!item || !item->IsEditable() || m_tree.IsInputDisabled()) return;
  if (m_active && m_active != item) CommitActive();
  // That commit may have refilled the tree.
  if (!m_tree.HasItem(item)) return;
  if (auto* edit = dynamic_cast<CPropTreeItemEdit*>(item); edit && edit->GetText().size() > kLongestEditText) {
    // The box would take none of it and show itself empty, and what is
    // typed there would replace the whole text.
    m_tree.ReportRefusal(TextTooLongMessage(edit->GetText().size()));
    return;
  }
  m_tree.EnsureVisible(item);
  m_list->UpdateScrollRange();
  m_list->Refresh();
  const std::optional<CPropTree::Place> place = m_tree.PlaceOf(item);
  if (!place) return;
  const wxRect rect = ToWx(place->attribute);
  m_active = item;
  ++m_activation;
  item->Activate();
  if (auto* edit = dynamic_cast<CPropTreeItemEdit*>(item)) {
    if (m_edit && m_editIsPassword != edit->IsPassword()) {
      m_edit->Destroy();
      m_edit = nullptr;
    }
    if (!m_edit) {
      m_editIsPassword = edit->IsPassword();
      m_edit = new wxTextCtrl(m_list, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxTE_PROCESS_ENTER | wxBORDER_NONE | (m_editIsPassword ? wxTE_PASSWORD : 0));
      m_edit->SetFont(m_normalFont);
      // A paste past what the box holds is cut where it must be, and said.
      LimitTextLength(m_edit, kLongestEditText, kAppTitle);
      m_edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        CommitActive();
        m_list->SetFocus();
      });
      m_edit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        CommitLater();
        event.Skip();
      });
    }
    if (item->GetCtrlID()) m_edit->SetId(item->GetCtrlID());
    m_edit->ChangeValue(wxString(edit->GetText()));
    m_editShown = m_edit->GetValue();
    m_edit->SetSize(rect);
    m_edit->Show();
    m_edit->SetFocus();
    m_edit->SelectAll();
  } else if (auto* combo = dynamic_cast<CPropTreeItemCombo*>(item)) {
    if (!m_combo) CreateComboBox();
    m_combo->Clear();
    for (const auto& entry : combo->GetEntries()) m_combo->Append(wxString(entry.first));
    m_combo->SetSelection(combo->GetCurSel() >= 0 ? combo->GetCurSel() : wxNOT_FOUND);
    m_comboDropped = false;
    m_combo->Show();
    PlaceEditor();
    FocusCombo();
    // The list opens once the box is on screen.
    if (m_combo->GetCount() > 0) {
      const unsigned activation = m_activation;
      CallAfter([this, activation] {
        if (activation == m_activation && m_combo->IsShown() && !m_combo->IsPopupShown()) m_combo->Popup();
      });
    }
  } else if (auto* color = dynamic_cast<CPropTreeItemColor*>(item)) {
    RunColourPalette(color, rect);
  } else if (dynamic_cast<CPropTreeItemBrowse*>(item)) {
    if (!m_browse) {
      m_browse = new wxButton(m_list, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
      m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        auto* browse = dynamic_cast<CPropTreeItemBrowse*>(m_active);
        if (!browse || m_tree.IsInputDisabled()) return;
        const unsigned activation = m_activation;
        const CPropTreeItemBrowse::Answer answer = RunItemDialog([&] { return browse->Ask(this); });
        // The dialog's loop may have let the item go; a chosen value commits
        // the item, and the button goes with it.
        if (!answer || activation != m_activation) return;
        answer(*browse);
        CommitActive();
      });
    }
    m_browse->Show();
    PlaceEditor();
    m_browse->SetFocus();
  }
}

void CPropTreeWnd::CreateComboBox() {
  // wx's own drop-down list rather than GTK's: GTK opens its list only from
  // the click or key that is being handled, never once the box is on
  // screen, and hands the keys to the list, which took that for the box
  // losing the focus. wx's list opens from the program, leaves the keys with
  // the box (Up, Down, Return and Escape act in the open list; Alt+Down and
  // F4 open it; Up and Down change the entry while it is closed) and tells
  // of each choice.
  m_combo = new wxOwnerDrawnComboBox(m_list, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                     nullptr, wxCB_READONLY);
  m_combo->SetFont(m_normalFont);
  m_combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { CommitCombo(); });
  m_combo->Bind(wxEVT_COMBOBOX_DROPDOWN, [this](wxCommandEvent& event) {
    m_comboDropped = true;
    event.Skip();
  });
  // The list closed without a choice (Escape, a click beside it, the entry
  // chosen before): the edit goes on in the box, which takes the keys back
  // from the list.
  m_combo->Bind(wxEVT_COMBOBOX_CLOSEUP, [this](wxCommandEvent& event) {
    event.Skip();
    const unsigned activation = m_activation;
    CallAfter([this, activation] {
      m_comboDropped = false;
      if (activation == m_activation && m_combo->IsShown()) FocusCombo();
    });
  });
  m_combo->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (!m_comboDropped && !event.HasAnyModifiers() && (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)) {
      CommitCombo();
      return;
    }
    event.Skip();
  });
  m_combo->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    CommitLater();
    event.Skip();
  });
}

void CPropTreeWnd::FocusCombo() {
  // wx takes the box for a container once its list's window has been made
  // (a child of the box) and lets GTK focus it no more.
  m_combo->SetCanFocus(true);
  m_combo->SetFocus();
}

void CPropTreeWnd::CommitCombo() {
  CommitActive();
  // The keys go back to the rows (from the box or its list), as after an
  // edit's Return.
  m_list->SetFocus();
}

void CPropTreeWnd::RunColourPalette(CPropTreeItemColor* color, const wxRect& value) {
  const wxPoint at = m_list->ClientToScreen(value.GetTopLeft());
  const unsigned activation = m_activation;
  int chosen = wxID_CANCEL;
  {
    ColourPalettePopup popup(m_list, at);
    chosen = RunItemDialog([&] { return popup.ShowModal(); });
  }
  // The desktop may hand the keys to any window when the palette goes: the
  // tree's window takes them back.
  if (wxWindow* top = wxGetTopLevelParent(m_list)) top->Raise();
  m_list->SetFocus();
  // The palette's loop may have let the item go (or committed it).
  if (activation != m_activation) return;
  if (chosen == ColourPalettePopup::kMore) {
    const std::optional<platform::gdi::COLORREF> more =
        RunItemDialog([&] { return color->AskMoreColors(this); });
    if (activation != m_activation) return;
    if (more) color->SetItemValue(*more);
  } else if (chosen >= 0 && chosen < static_cast<int>(CPropTreeItemColor::kPalette.size())) {
    color->SetItemValue(CPropTreeItemColor::kPalette[static_cast<size_t>(chosen)]);
  }
  // A closed palette commits the value as it is.
  CommitActive();
}

void CPropTreeWnd::OnTreeRefusal(const std::wstring& text) {
  // Not under the commit: the box's loop runs with nothing of the tree on
  // the stack. A window that goes first takes the call with it.
  CallAfter([text] { CPropTree::ShowRefusal(text); });
}

void CPropTreeWnd::CancelActive() {
  if (!m_active) return;
  m_active = nullptr;
  ++m_activation;
  HideEditors();
  m_list->SetFocus();
  RefreshValues();
}

void CPropTreeWnd::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE && m_active && !m_comboDropped) {
    // What was typed or chosen is dropped; the item keeps its value.
    CancelActive();
    return;
  }
  if (IsCanvasKey(event)) {
    // The text box edits its own text with these; any other window of the
    // tree keeps them from the frame's commands, which act on the canvas.
    if (m_edit && wxWindow::FindFocus() == m_edit && IsTextEditingKey(event)) event.Skip();
    return;
  }
  event.Skip();
}

void CPropTreeWnd::CommitActive() {
  CPropTreeItem* item = m_active;
  if (!item) return;
  m_active = nullptr;
  ++m_activation;
  if (item->IsActivated()) {
    if (auto* edit = dynamic_cast<CPropTreeItemEdit*>(item); edit && m_edit) {
      // The item's text stays as it is (character for character) unless the
      // user changed what the box showed of it.
      if (m_edit->GetValue() != m_editShown) edit->SetText(m_edit->GetValue().ToStdWstring());
    } else if (auto* combo = dynamic_cast<CPropTreeItemCombo*>(item); combo && m_combo) {
      combo->SetCurSel(m_combo->GetSelection());
    }
  }
  HideEditors();
  item->CommitChanges();
}

void CPropTreeWnd::CommitLater() {
  const unsigned activation = m_activation;
  CallAfter([this, activation] {
    if (activation != m_activation || !m_active || m_inDialog || m_comboDropped) return;
    // The focus went to another window of the editor's item (the combo's
    // list): the edit goes on.
    wxWindow* focus = wxWindow::FindFocus();
    if (focus && (focus == m_edit || focus == m_combo || focus == m_browse)) return;
    CommitActive();
  });
}

void CPropTreeWnd::CommitPendingEdit() {
  CommitActive();
}

void CPropTreeWnd::EditText(CPropTreeItem* item, const std::wstring& text) {
  auto* edit = dynamic_cast<CPropTreeItemEdit*>(item);
  if (!edit || m_tree.IsInputDisabled()) return;
  if (m_active) CommitActive();
  edit->Activate();
  edit->SetText(text);
  edit->CommitChanges();
}

void CPropTreeWnd::ChooseEntry(CPropTreeItem* item, int32_t index) {
  auto* combo = dynamic_cast<CPropTreeItemCombo*>(item);
  if (!combo || m_tree.IsInputDisabled()) return;
  if (m_active) CommitActive();
  combo->Activate();
  combo->SetCurSel(index);
  combo->CommitChanges();
}

}  // namespace designer
