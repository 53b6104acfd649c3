#pragma once

#include <wx/dcbuffer.h>
#include <wx/dialog.h>

#include "designer/proptree/PropTreeDrawing.h"
#include "designer/proptree/PropTreeItems.h"

namespace designer {

// The palette popup of a colour item: 40 squares and "More Colors". Ends
// with the chosen entry's index, kMore for "More Colors", or wxID_CANCEL.
class ColourPalettePopup : public wxDialog {
  using Point = platform::gdi::Point;
  using Rect = platform::gdi::Rect;

public:
  static constexpr int kMore = 1000;

  ColourPalettePopup(wxWindow* parent, wxPoint at)
      : wxDialog(parent, wxID_ANY, wxString(), at, wxDefaultSize, wxBORDER_RAISED), m_at(at) {
    SetClientSize(CPropTreeItemColor::kPopupSize.cx, CPropTreeItemColor::kPopupSize.cy);
    // The palette is drawn on a window of its own that takes the keys.
    m_body = new wxWindow(this, wxID_ANY, wxPoint(0, 0), GetClientSize(), wxWANTS_CHARS | wxBORDER_NONE);
    // A modal dialog is centred on its parent when it is shown; the palette
    // belongs at its button, so it goes back there once it is on screen.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
      if (event.IsShown()) {
        Move(m_at);
        CallAfter([this] {
          Move(m_at);
          // The keys come here (asked of the desktop as well: not every one
          // hands them to a new window), and a click anywhere else ends the
          // palette.
          Raise();
          m_body->SetFocus();
          if (IsModal() && !m_body->HasCapture()) m_body->CaptureMouse();
        });
      }
      event.Skip();
    });
    m_body->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
      // Escape and Tab leave the palette as the value was.
      if (event.GetKeyCode() == WXK_ESCAPE || event.GetKeyCode() == WXK_TAB) return End(wxID_CANCEL);
      event.Skip();
    });
    m_body->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { End(wxID_CANCEL); });
    m_body->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_body->Bind(wxEVT_PAINT, &ColourPalettePopup::OnPaint, this);
    m_body->Bind(wxEVT_MOTION, &ColourPalettePopup::OnMotion, this);
    m_body->Bind(wxEVT_LEFT_DOWN, &ColourPalettePopup::OnDown, this);
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
      // A click elsewhere ends the popup as a cancel (as does Escape), once
      // the window manager has activated it at all.
      if (event.GetActive()) {
        m_wasActive = true;
      } else if (m_wasActive) {
        End(wxID_CANCEL);
      }
      event.Skip();
    });
  }

private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(m_body);
    for (size_t i = 0; i < CPropTreeItemColor::kPalette.size(); ++i) {
      const wxRect square = proptree_drawing::ToWx(CPropTreeItemColor::PaletteRect(i));
      dc.SetPen(wxPen(static_cast<int>(i) == m_hot ? *wxBLACK
                                                   : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(wxRect(square).Inflate(2));
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(proptree_drawing::ToWx(CPropTreeItemColor::kPalette[i])));
      dc.DrawRectangle(square);
    }
    const wxRect more = proptree_drawing::ToWx(CPropTreeItemColor::kMoreColorsRect);
    dc.SetPen(wxPen(m_moreHot ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(more);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
    dc.DrawLabel("More Colors", more, wxALIGN_CENTER);
  }
  void OnMotion(wxMouseEvent& event) {
    const platform::gdi::Point point{event.GetX(), event.GetY()};
    const int hot = CPropTreeItemColor::PaletteIndexAt(point);
    const bool moreHot = CPropTreeItemColor::kMoreColorsRect.Contains(point);
    if (hot != m_hot || moreHot != m_moreHot) {
      m_hot = hot;
      m_moreHot = moreHot;
      m_body->Refresh();
    }
    m_body->SetCursor(hot >= 0 || moreHot ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
  }
  void OnDown(wxMouseEvent& event) {
    const platform::gdi::Point point{event.GetX(), event.GetY()};
    if (!wxRect(GetClientSize()).Contains(event.GetPosition())) return End(wxID_CANCEL);
    const int index = CPropTreeItemColor::PaletteIndexAt(point);
    if (index >= 0) return End(index);
    if (CPropTreeItemColor::kMoreColorsRect.Contains(point)) End(kMore);
  }
  void End(int result) {
    if (IsModal()) EndModal(result);
  }
  // However it ends, the palette lets the mouse go first.
  void EndModal(int result) override {
    if (m_body->HasCapture()) m_body->ReleaseMouse();
    wxDialog::EndModal(result);
  }

  wxPoint m_at;
  wxWindow* m_body = nullptr;
  int m_hot = -1;
  bool m_moreHot = false;
  bool m_wasActive = false;
};

}  // namespace designer
