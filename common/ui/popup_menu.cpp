/*
 * Builds context menus on wxMenu, with command ids drawn from a counter, and shows them at the
 * pointer or at a place chosen for the keyboard. A top popup_menu owns its wxMenu and its own
 * counter. Each submenu wrapper shares the top menu's counter through a pointer and never owns its
 * wxMenu. KeyboardPlace sets a process-wide screen point while it lives, and Track reads it to
 * place the menu. A set TrackHandler replaces the showing altogether.
 */
#include "common/ui/popup_menu.h"

#include <wx/event.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <algorithm>

namespace {
popup_menu::TrackHandler& TrackSeam() {
  // Empty until SetTrackHandler gives it a function; while empty, Track shows real menus.
  static popup_menu::TrackHandler handler;
  return handler;
}
}  // namespace

void popup_menu::SetTrackHandler(TrackHandler handler) {
  TrackSeam() = std::move(handler);
}

popup_menu::popup_menu(unsigned firstCommandId)
    : m_counter(&m_ownCounter), m_ownCounter(firstCommandId), m_firstCommandId(firstCommandId) {}

popup_menu::popup_menu(wxMenu* menu, unsigned* counter)
    : m_menu(menu), m_ownsMenu(false), m_counter(counter), m_ownCounter(0) {}

popup_menu::~popup_menu() {
  // Submenu wrappers never own their wxMenu: the parent wxMenu deletes it.
  m_subMenus.clear();
  if (m_ownsMenu) delete m_menu;
  m_usedIds.clear();
}

void popup_menu::Create() {
  if (!m_menu) m_menu = new wxMenu;
}

void popup_menu::Reset() {
  // Deleting the top wxMenu also deletes its submenus' wxMenus, so the submenu wrappers are
  // dropped along with it.
  if (!m_ownsMenu) return;  // a submenu goes with its top menu
  m_subMenus.clear();
  delete m_menu;
  m_menu = nullptr;
  m_usedIds.clear();
  m_ownCounter = m_firstCommandId;
}

unsigned popup_menu::AddItem(const std::wstring& text) {
  // The shared counter skips any id this menu already holds from InsertItem. It advances even when
  // the insert then fails for want of a menu.
  unsigned id = (*m_counter)++;
  while (m_usedIds.count(id)) id = (*m_counter)++;
  return InsertItem(text, id);
}

unsigned popup_menu::InsertItem(const std::wstring& text, unsigned commandId) {
  if (!m_menu) return 0;
  // wx item ids are int, so the command id is cast.
  const int id = static_cast<int>(commandId);
  // An id the menu holds already: the new item goes before the old one.
  size_t position = m_menu->GetMenuItemCount();
  const wxMenuItemList& items = m_menu->GetMenuItems();
  size_t index = 0;
  for (auto node = items.GetFirst(); node; node = node->GetNext(), ++index) {
    if (node->GetData()->GetId() == id) {
      position = index;
      break;
    }
  }
  // position still equals the item count when no item has the id, so the item is appended; the id
  // is recorded only after Insert succeeds.
  if (!m_menu->Insert(position, id, wxString(text))) return 0;
  m_usedIds.insert(commandId);
  return commandId;
}

void popup_menu::AddSeparator() {
  if (m_menu) m_menu->AppendSeparator();
}

popup_menu* popup_menu::AddSubMenu(const std::wstring& text) {
  if (!m_menu) return nullptr;
  auto* sub = new wxMenu;
  if (!m_menu->AppendSubMenu(sub, wxString(text))) {
    delete sub;
    return nullptr;
  }
  // The wrapper gets this menu's counter, so the submenu's ids continue the same sequence.
  m_subMenus.push_back(std::unique_ptr<popup_menu>(new popup_menu(sub, m_counter)));
  return m_subMenus.back().get();
}

void popup_menu::EnableItem(unsigned commandId, bool enable) {
  if (m_menu && m_menu->FindItem(static_cast<int>(commandId)))
    m_menu->Enable(static_cast<int>(commandId), enable);
}

bool popup_menu::IsItemEnabled(unsigned commandId) const {
  // False without a menu and for an id the menu does not hold.
  return m_menu && m_menu->FindItem(static_cast<int>(commandId)) &&
         m_menu->IsEnabled(static_cast<int>(commandId));
}

namespace {
std::optional<wxPoint>& KeyboardPlaceNow() {
  // One place for the whole process; each KeyboardPlace sets it and then restores it.
  static std::optional<wxPoint> place;
  return place;
}
}  // namespace

bool IsContextMenuKey(const wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Shift+F10 counts only with Shift alone; Ctrl+Shift+F10 does not.
  return key == WXK_MENU || key == WXK_WINDOWS_MENU ||
         (key == WXK_F10 && event.GetModifiers() == wxMOD_SHIFT);
}

wxPoint KeyboardMenuPoint(const std::optional<wxRect>& focused, const wxSize& clientSize, int charHeight) {
  // Example: a focused row at (10,40) 200x20, char height 16 and client 300x100 give (26,50). With
  // nothing focused the point is (16,16). A row at y 120 gives 130, clamped to 99. The max with 0
  // keeps an empty client area from giving a negative bound.
  wxPoint place(charHeight, charHeight);
  if (focused) place = wxPoint(focused->x + charHeight, focused->y + focused->height / 2);
  place.x = std::clamp(place.x, 0, std::max(clientSize.x - 1, 0));
  place.y = std::clamp(place.y, 0, std::max(clientSize.y - 1, 0));
  return place;
}

popup_menu::KeyboardPlace::KeyboardPlace(const wxWindow& control, const std::optional<wxRect>& focused)
    : m_client(KeyboardMenuPoint(focused, control.GetClientSize(), control.GetCharHeight())),
      m_previous(KeyboardPlaceNow()) {
  // Kept in screen coordinates, so Track can convert it to the client coordinates of whichever
  // window shows the menu; the old place is saved first.
  KeyboardPlaceNow() = control.ClientToScreen(m_client);
}

popup_menu::KeyboardPlace::~KeyboardPlace() {
  // Restoring instead of clearing lets nested places unwind in order.
  KeyboardPlaceNow() = m_previous;
}

std::optional<wxPoint> popup_menu::GetKeyboardPlace() {
  return KeyboardPlaceNow();
}

int popup_menu::Track(wxWindow* owner, bool returnCommand) {
  // The seam is asked before the menu is checked, so tests see the call even for a menu that was
  // never created.
  if (TrackSeam()) return TrackSeam()(*this, owner, returnCommand);
  if (!m_menu || !owner) return 0;
  // wxDefaultPosition opens the menu at the mouse pointer.
  const wxPoint at = KeyboardPlaceNow() ? owner->ScreenToClient(*KeyboardPlaceNow()) : wxDefaultPosition;
  if (returnCommand) {
    int chosen = owner->GetPopupMenuSelectionFromUser(*m_menu, at);
    // A dismissed menu gives wxID_NONE, which becomes 0.
    return chosen == wxID_NONE ? 0 : chosen;
  }
  return owner->PopupMenu(m_menu, at) ? 1 : 0;
}
