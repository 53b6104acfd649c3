/*
 * Draws the contact page's cards and handles their clicks. Measure sizes a Verdana caption band
 * and a body text, Draw paints the band in the card's title colour, frames a card with nothing to
 * show, then writes the caption and body. Edit, a click and Delete act only when the card has a
 * change set, and go through a DlgLauncher built from the card's object id. Every card takes its
 * colours from one shared CardColours value, and each subclass picks its band colour and its
 * record's dialog.
 */
#include "forms/company/ContactCards.h"

#include <wx/window.h>

#include "data/DbException.h"
#include "data/objects/Address.h"
#include "forms/company/ContactList.h"
#include "forms/dialogs/DialogMessages.h"
#include "forms/dialogs/DlgLauncher.h"
#include "platform/WindowMessages.h"
#include "shell/ui/CMappedDC.h"
#include "shell/ui/RefreshMessages.h"

using platform::gdi::Rect;

namespace {

// One value for every card: SetColours overwrites it, so cards drawn after the call use the new
// colours.
CardColours g_colours;

platform::gdi::LogFont CardFont(int32_t height, int32_t weight) {
  platform::gdi::LogFont font;
  font.height = height;
  font.weight = weight;
  font.faceName = L"Verdana";
  return font;
}

// Built on the first call and kept for later calls, as is the body font below.
const platform::gdi::LogFont& TitleFont() {
  static const platform::gdi::LogFont font = CardFont(16, 700);
  return font;
}

const platform::gdi::LogFont& BodyFont() {
  static const platform::gdi::LogFont font = CardFont(14, 400);
  return font;
}

// True for empty text too, since find_first_not_of gives npos when there is nothing to search.
bool IsBlankText(const std::wstring& text) {
  return text.find_first_not_of(L" \t\r\n") == std::wstring::npos;
}

}  // namespace

text_square::text_square(int32_t objectId, const std::wstring& title, const std::wstring& body,
                         company_square* owner)
    : base_draw_square(owner), m_objectId(objectId), m_title(title), m_body(body) {}

void text_square::SetColours(const CardColours& colours) {
  g_colours = colours;
}

const CardColours& text_square::Colours() {
  return g_colours;
}

bool text_square::IsBlank() const {
  return IsBlankText(m_title) && IsBlankText(m_body);
}

std::wstring text_square::GetShownTitle() const {
  return IsBlank() ? std::wstring(kEmptyContactText) : m_title;
}

// The rectangles start at 1x1 from the origin so DT_CALCRECT computes each text's size from
// scratch; the 2 returned is the state company_square::GetSize keeps as measured.
int text_square::Measure(platform::gdi::Canvas& dc, SquareSize& size) {
  m_titleRect = {0, 0, 1, 1};
  m_bodyRect = {0, 0, 1, 1};
  const platform::gdi::LogFont previous = dc.SelectFont(TitleFont());
  // The band is a line high also without a caption, so the card shows.
  const std::wstring title = GetShownTitle();
  dc.DrawText(title.empty() ? L" " : title, m_titleRect, platform::gdi::DT_CALCRECT);
  dc.SelectFont(BodyFont());
  // A card with nothing to show keeps an empty line inside its frame.
  dc.DrawText(IsBlank() ? L" " : m_body, m_bodyRect, platform::gdi::DT_CALCRECT);
  dc.SelectFont(previous);
  // The width is always kWidth; for example a 19-pixel caption and a 34-pixel body give a height
  // of 19 + 34 + 47 = 100.
  size = {kWidth, m_titleRect.Height() + m_bodyRect.Height() + 47};
  return 2;
}

void text_square::Draw(CMappedDC& dc, int32_t x, int32_t y, int) {
  // Width and height come from the owner's measured size when there is an owner, else from kWidth
  // and the measured texts.
  const int32_t width = GetOwner() ? GetOwner()->cx : kWidth;
  // The band is inset 20 pixels from the card's left, top and right edges, and the body starts
  // right under it, 5 pixels taller than its measured text.
  Rect band{x + 20, y + 20, x + width - 20, y + 20 + m_titleRect.Height()};
  Rect body{x + 20, band.bottom, x + width - 20, band.bottom + m_bodyRect.Height() + 5};
  const platform::gdi::Brush brush = platform::gdi::Brush::Solid(TitleColour());
  dc.FillRect(band, &brush);

  platform::gdi::Canvas& canvas = dc.GetCanvas();
  if (IsBlank()) {
    // The frame shows where the card is: what a click hits.
    const int32_t height = GetOwner() ? GetOwner()->cy : m_titleRect.Height() + m_bodyRect.Height() + 47;
    const platform::gdi::Pen pen =
        canvas.SelectPen(platform::gdi::Pen{platform::gdi::PS_SOLID, 1, TitleColour()});
    const platform::gdi::Brush hollow = canvas.SelectBrush(platform::gdi::Brush::Hollow());
    canvas.Rectangle(dc.MapRect({x + 20, y + 20, x + width - 20, y + height - 20}));
    // The previous brush and pen go back in the reverse order of their selection.
    canvas.SelectBrush(hollow);
    canvas.SelectPen(pen);
  }
  const platform::gdi::LogFont previous = canvas.SelectFont(TitleFont());
  const platform::gdi::COLORREF text = canvas.SetTextColor(Colours().highlightText);
  const int mode = canvas.SetBkMode(platform::gdi::TRANSPARENT);
  // The caption is inset 5 pixels into the band, kept to one vertically centred line and cut with
  // an ellipsis when too long.
  band.left += 5;
  dc.DrawText(GetShownTitle(), band,
              platform::gdi::DT_SINGLELINE | platform::gdi::DT_VCENTER | platform::gdi::DT_END_ELLIPSIS);
  canvas.SetBkMode(mode);
  canvas.SetTextColor(text);

  canvas.SelectFont(BodyFont());
  body.left += 5;
  body.top += 5;
  // The mapping moves each edge down to its millimetre, which may leave the
  // body a pixel or two shorter than its measured text; the card has 20
  // pixels of margin below it, so the text is not clipped at the bottom.
  const platform::gdi::COLORREF bodyText = canvas.SetTextColor(Colours().text);
  const int bodyMode = canvas.SetBkMode(platform::gdi::TRANSPARENT);
  // The stored body is drawn, not the blank line Measure used, so a blank card shows only its
  // frame and "(empty)".
  dc.DrawText(m_body, body, platform::gdi::DT_END_ELLIPSIS | platform::gdi::DT_NOCLIP);
  canvas.SetBkMode(bodyMode);
  canvas.SetTextColor(bodyText);
  canvas.SelectFont(previous);
}

// False without a change set, so RunDialog, which dereferences it, is reached only when one
// exists.
bool text_square::Edit(wxWindow* parent) {
  if (!GetChangeSet()) return false;
  DlgLauncher launcher(m_objectId, 0);
  return RunDialog(launcher, parent);
}

const wxCursor& text_square::GetCursor(const wxPoint&) {
  if (!m_cursor.IsOk()) m_cursor = wxCursor(wxCURSOR_HAND);
  return m_cursor;
}

// After the dialog, the card keeps the id the launcher then holds; every path returns false.
bool text_square::OnClick(wxWindow* page, const wxPoint&) {
  if (!GetChangeSet()) return false;
  DlgLauncher launcher(m_objectId, 0);
  if (!RunDialog(launcher, page)) return false;
  m_objectId = launcher.GetObjectId();
  // The page rebuilds every card (this one too) on the message; it is posted,
  // so the rebuild runs after this click has been handled.
  page->CallAfter([page] { platform::SendMessage(page, RefreshMessages::ContactList(), 1, 0); });
  page->Refresh();
  return false;
}

// False without a change set; otherwise the result of the launcher's confirmed deletion in that
// set.
bool text_square::Delete() {
  return GetChangeSet() && DlgLauncher(m_objectId, 0).DeleteWithConfirm(*GetChangeSet());
}

// Only ids above 0 are checked with CheckDeletable; a new address, with its id of 0 or below, goes
// straight to the question.
bool adr_square::Delete() {
  if (!GetChangeSet()) return false;
  try {
    if (GetObjectId() > 0) Invoice::Address::CheckDeletable(GetObjectId());
  } catch (const Invoice::DbException& error) {
    // A refused deletion shows the database error and returns false before any question is asked.
    dialogs::ShowDbError(error);
    return false;
  }
  return text_square::Delete();
}

bool adr_square::RunDialog(DlgLauncher& launcher, wxWindow* parent) {
  return launcher.RunAddressDlg(*GetChangeSet(), parent);
}

bool email_square::RunDialog(DlgLauncher& launcher, wxWindow* parent) {
  return launcher.RunEmailDlg(*GetChangeSet(), parent);
}

bool phone_square::RunDialog(DlgLauncher& launcher, wxWindow* parent) {
  return launcher.RunPhoneDlg(*GetChangeSet(), parent);
}

bool web_square::RunDialog(DlgLauncher& launcher, wxWindow* parent) {
  return launcher.RunWebLinkDlg(*GetChangeSet(), parent);
}
