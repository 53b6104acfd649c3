/*
 * Draws the "Contact Info" cards on a scrolling canvas and routes mouse, keys and menus to them.
 * BuildSquares rebuilds every card, from the database on load or from the change set after an
 * edit. Each card gets the change set, so its own edits land there too. m_focusedCard holds the
 * keyboard focus as a cell id; before a rebuild it becomes a place in the cards' order, and
 * afterwards it is turned back into an id. SaveData gives new contacts the company's id and
 * applies the change set.
 */
#include "forms/company/CompanyPage3.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "data/DbException.h"
#include "forms/company/CompanyFrame.h"
#include "forms/company/ContactCards.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/dialogs/DlgLauncher.h"
#include "platform/WindowMessages.h"
#include "platform/gdi/DeviceContext.h"
#include "shell/ui/BaseSaveFrame.h"
#include "shell/ui/RefreshMessages.h"

namespace {

// Menu texts in the order of NewContact's entries 0-3; both menus add them in this order.
const wchar_t* const kNewEntries[] = {L"New Address", L"New Phone Number", L"New Web Link",
                                      L"New Email Address"};

platform::gdi::COLORREF ToColorRef(const wxColour& colour) {
  return platform::gdi::RGB(colour.Red(), colour.Green(), colour.Blue());
}

// Makes the card class for the contact's kind; the cell that receives it owns it.
std::unique_ptr<text_square> MakeCard(const ContactCard& card, company_square* cell) {
  switch (card.kind) {
    case ContactKind::Address:
      return std::make_unique<adr_square>(card.id, card.title, card.body, cell);
    case ContactKind::Phone:
      return std::make_unique<phone_square>(card.id, card.title, card.body, cell);
    case ContactKind::Email:
      return std::make_unique<email_square>(card.id, card.title, card.body, cell);
    case ContactKind::Web:
      return std::make_unique<web_square>(card.id, card.title, card.body, cell);
  }
  return nullptr;
}

}  // namespace

CompanyPage3::CompanyPage3(wxWindow* parent)
    : BaseTabPage(kPageId, parent), m_backgroundMenu(10000), m_cardMenu(10050) {
  // Room for both scroll bars from the start, before the page has its size:
  // GTK cannot lay them out in less.
  const wxSize leastSize(100, 100);
  m_surface = new wxScrolledCanvas(this, wxID_ANY, wxDefaultPosition, leastSize, wxHSCROLL | wxVSCROLL);
  m_surface->SetBackgroundStyle(wxBG_STYLE_PAINT);
  m_surface->SetScrollRate(10, 10);
  m_surface->SetVirtualSize(100, 100);
  // The surface fills the page, but never gets less than its least size.
  Bind(wxEVT_SIZE, [this, leastSize](wxSizeEvent& event) {
    event.Skip();
    const wxSize page = GetClientSize();
    m_surface->SetSize(0, 0, std::max(page.x, leastSize.x), std::max(page.y, leastSize.y));
  });

  m_surface->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
  // The cards answer the mouse where it is: a click edits the card under
  // it, and over a card the cursor is the card's.
  m_surface->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
    m_cards.OnClick(m_surface);
    event.Skip();
  });
  // The right button opens the menu of the card under the pointer, or the page's menu over empty
  // space.
  m_surface->Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) { OnContextMenu(event.GetPosition()); });
  // The keys: the surface takes the focus and shows which card has it.
  m_surface->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    // The char hook sees the menu keys before KEY_DOWN; other keys are skipped on so that OnKey
    // can move the focus.
    if (IsContextMenuKey(event))
      ContextMenuFromKeys();
    else
      event.Skip();
  });
  m_surface->Bind(wxEVT_KEY_DOWN, &CompanyPage3::OnKey, this);
  // Entering the surface with no focused card focuses the first one; the refreshes here and on
  // losing focus draw or remove the focus frame, which OnPaint draws only while the surface has
  // focus.
  m_surface->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    if (!GetFocusedCard()) FocusCardAt(0);
    m_surface->Refresh();
  });
  m_surface->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    m_surface->Refresh();
  });
  m_surface->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
    event.Skip();
    // When no card sets a cursor, any cursor left from an earlier card is reset to the default.
    if (!m_cards.UpdateCursor(m_surface) && m_surface->GetCursor().IsOk()) m_surface->SetCursor(wxNullCursor);
  });
  // The surface is the scrolling view the cards are drawn on: a card that
  // saved an edit asks it to rebuild the cards.
  m_surface->Bind(EVT_CORVANE_MESSAGE, &CompanyPage3::OnMessage, this);

  CardColours colours;
  // The system colours go to text_square as one set, before any card is built.
  colours.highlight = ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
  colours.highlightText = ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
  m_surface->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
  colours.text = ToColorRef(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  text_square::SetColours(colours);

  m_cards.SetLayoutMode(0, 3);
  m_cards.ResetLayout(2);
  BuildSquares(false);

  m_backgroundMenu.Create();
  for (int i = 0; i < 4; ++i) m_backgroundNew[i] = m_backgroundMenu.AddItem(kNewEntries[i]);
  m_cardMenu.Create();
  for (int i = 0; i < 4; ++i) m_cardNew[i] = m_cardMenu.AddItem(kNewEntries[i]);
  m_cardMenu.AddSeparator();
  m_cardDelete = m_cardMenu.AddItem(L"Delete");
  m_cardProperties = m_cardMenu.AddItem(L"Properties");
}

int32_t CompanyPage3::GetCompanyId() const {
  // 0 outside a CompanyFrame, and while the frame has no id for the company.
  auto* frame = dynamic_cast<CompanyFrame*>(wxGetTopLevelParent(const_cast<CompanyPage3*>(this)));
  return frame ? frame->GetObjectId() : 0;
}

void CompanyPage3::LoadData() {
  BuildSquares(false);
}

bool CompanyPage3::SaveData(bool& reload) {
  // The id is read from the frame at save time, so contacts added before the company had an id
  // receive it before the change set is written.
  ContactList::AssignCompany(m_changes, GetCompanyId());
  m_changes.Apply();
  reload = true;
  return true;
}

void CompanyPage3::BuildSquares(bool fromChangeSet) {
  // The focus stays at its place in the cards' order.
  const size_t focused = FocusedIndex();
  const bool hadFocus = m_focusedCard != 0;
  m_cards.Clear();
  m_focusedCard = 0;
  std::vector<ContactCard> cards;
  try {
    if (fromChangeSet)
      cards = ContactList::FromChangeSet(m_changes);
    else
      ContactList::Load(GetCompanyId(), m_changes, cards);
  } catch (const Invoice::DbException& error) {
    // The cards loaded before the failure stay.
    dialogs::ShowDbError(error, this);
  }
  for (const ContactCard& card : cards) {
    company_square* cell = m_cards.AddSquare();
    std::unique_ptr<text_square> made = MakeCard(card, cell);
    made->SetChangeSet(&m_changes);
    cell->SetCard(std::move(made));
  }
  // Example: with the focus on the fifth of five cards (index 4) and one card deleted, four remain
  // and the focus moves to index 3; with no cards left, FocusCardAt finds none and the id stays 0.
  if (hadFocus) FocusCardAt(std::min(focused, m_cards.Count() == 0 ? 0 : m_cards.Count() - 1));
  m_surface->Refresh();
}

size_t CompanyPage3::FocusedIndex() const {
  // Walks the cells in their order; an id not found, including 0 for none, gives index 0.
  size_t index = 0;
  for (const auto& [id, cell] : m_cards.GetCells()) {
    if (id == m_focusedCard) return index;
    ++index;
  }
  return 0;
}

// The index counts down through the cells, so index 2 stops at the third; an index past the last
// cell leaves no card focused.
void CompanyPage3::FocusCardAt(size_t index) {
  m_focusedCard = 0;
  for (const auto& [id, cell] : m_cards.GetCells())
    if (index-- == 0) {
      m_focusedCard = id;
      break;
    }
  const company_square* cell = m_cards.Find(m_focusedCard);
  // Only a cell whose state is 3 has its place used for scrolling.
  if (cell && cell->state == 3) {
    // Scrolled into view where it is not.
    const wxRect card(cell->x, cell->y, cell->cx, cell->cy);
    const wxRect shown(ToContent(wxPoint(0, 0)), m_surface->GetClientSize());
    if (!shown.Contains(card)) {
      int unitX = 1, unitY = 1;
      m_surface->GetScrollPixelsPerUnit(&unitX, &unitY);
      // Scroll takes scroll units, so the card's pixel place is divided by the unit size: with
      // units of 10, a card at (250, 430) scrolls to (25, 43); the max keeps a zero unit from
      // dividing.
      m_surface->Scroll(card.x / std::max(unitX, 1), card.y / std::max(unitY, 1));
    }
  }
  m_surface->Refresh();
}

company_square* CompanyPage3::GetFocusedCard() const {
  return m_focusedCard != 0 ? m_cards.Find(m_focusedCard) : nullptr;
}

void CompanyPage3::OnKey(wxKeyEvent& event) {
  const size_t count = m_cards.Count();
  // With no cards, or with a modifier held (so Shift+F10 and the like pass by), keys go on to
  // other handlers.
  if (count == 0 || event.HasAnyModifiers()) {
    event.Skip();
    return;
  }
  const size_t at = FocusedIndex();
  switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_LEFT:
      // Up and Left go back one card and Down and Right forward one, each clamped to the ends:
      // with three cards, Down at index 2 stays at 2.
      FocusCardAt(at == 0 ? 0 : at - 1);
      break;
    case WXK_DOWN:
    case WXK_RIGHT:
      FocusCardAt(std::min(at + 1, count - 1));
      break;
    case WXK_HOME:
      FocusCardAt(0);
      break;
    case WXK_END:
      FocusCardAt(count - 1);
      break;
    default:
      event.Skip();
  }
}

wxPoint CompanyPage3::ToContent(const wxPoint& client) const {
  return m_surface->CalcUnscrolledPosition(client);
}

company_square* CompanyPage3::CardAt(const wxPoint& client) const {
  const wxPoint content = ToContent(client);
  return m_cards.Find(m_cards.HitTest(content.x, content.y));
}

void CompanyPage3::OnPaint() {
  wxAutoBufferedPaintDC paint(m_surface);
  // DoPrepareDC shifts the origin by the scroll position, so the cards paint in content
  // coordinates, with the visible rectangle as the area to paint.
  m_surface->DoPrepareDC(paint);
  paint.SetBackground(wxBrush(m_surface->GetBackgroundColour()));
  paint.Clear();
  platform::gdi::DeviceContext dc(paint);
  const wxPoint origin = ToContent(wxPoint(0, 0));
  const wxSize size = m_surface->GetClientSize();
  // The extent is taken before painting and compared after, so a change made while painting
  // reaches the scroll area.
  const platform::gdi::Rect extent = m_cards.GetExtent();
  m_cards.SetWindow(m_surface);
  m_cards.Paint(dc, {origin.x, origin.y, origin.x + size.x, origin.y + size.y});
  // The card that has the focus, framed while the surface has it.
  if (const company_square* focused = GetFocusedCard();
      focused && focused->state == 3 && m_surface->HasFocus()) {
    const platform::gdi::Rect r = focused->GetContentRect();
    // The focus frame sits 4 pixels outside the card's content on each side.
    wxRendererNative::Get().DrawFocusRect(
        m_surface, paint, wxRect(r.left - 4, r.top - 4, r.right - r.left + 8, r.bottom - r.top + 8));
  }
  const platform::gdi::Rect grown = m_cards.GetExtent();
  // A grown extent resizes the scroll area with a 10-pixel margin: a right edge of 420 gives a
  // virtual width of 430.
  if (grown.right != extent.right || grown.bottom != extent.bottom)
    m_surface->SetVirtualSize(grown.right + 10, grown.bottom + 10);
}

bool CompanyPage3::NewContact(int entry) {
  // Each dialog gets the company's id and writes into the page's change set; any entry other than
  // 0-3 adds nothing.
  DlgLauncher launcher(0, GetCompanyId());
  switch (entry) {
    case 0:
      return launcher.RunAddressDlg(m_changes, this);
    case 1:
      return launcher.RunPhoneDlg(m_changes, this);
    case 2:
      return launcher.RunWebLinkDlg(m_changes, this);
    case 3:
      return launcher.RunEmailDlg(m_changes, this);
  }
  return false;
}

void CompanyPage3::OnContextMenu(const wxPoint& client) {
  ShowMenuFor(CardAt(client));
}

void CompanyPage3::ContextMenuFromKeys() {
  company_square* cell = GetFocusedCard();
  if (cell && cell->state != 3) cell = nullptr;  // not laid out yet: no place to show it at
  std::optional<wxRect> card;
  if (cell) {
    const platform::gdi::Rect r = cell->GetContentRect();
    // The card's content rectangle is turned from content to client coordinates, where the menu is
    // placed.
    card = wxRect(m_surface->CalcScrolledPosition(wxPoint(r.left, r.top)),
                  wxSize(r.right - r.left, r.bottom - r.top));
  }
  popup_menu::KeyboardPlace at(*m_surface, card);
  ShowMenuFor(cell);
}

void CompanyPage3::ShowMenuFor(company_square* cell) {
  // The two menus have their own item ids, so the new-contact ids are taken from the same menu as
  // the one shown.
  popup_menu& menu = cell ? m_cardMenu : m_backgroundMenu;
  const unsigned* news = cell ? m_cardNew : m_backgroundNew;
  const int chosen = menu.Track(this, true);
  if (chosen <= 0) return;
  bool changed = false;
  for (int i = 0; i < 4; ++i)
    if (static_cast<unsigned>(chosen) == news[i]) changed = NewContact(i);
  // Properties and Delete exist only in the card menu, and they need the cell to still hold a
  // card.
  if (cell && cell->GetCard()) {
    if (static_cast<unsigned>(chosen) == m_cardProperties) changed = cell->GetCard()->Edit(this);
    if (static_cast<unsigned>(chosen) == m_cardDelete) changed = cell->GetCard()->Delete();
  }
  if (!changed) return;
  MarkFrameModified(this);
  // After any change the cards are rebuilt from the change set, which holds the edit until the
  // company is saved.
  BuildSquares(true);
}

void CompanyPage3::OnMessage(platform::WindowMessageEvent& event) {
  if (event.GetMessage() != RefreshMessages::ContactList()) {
    event.Skip();
    return;
  }
  // Nonzero low eight bits of wParam mark the frame modified; any nonzero wParam rebuilds from the
  // change set, while 0 reloads from the database.
  if ((event.GetWParam() & 0xFF) != 0) MarkFrameModified(this);
  BuildSquares(event.GetWParam() != 0);
  event.SetResult(0);
}
