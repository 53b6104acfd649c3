// Real keys in the invoice window (sent through the X server): Tab and
// Shift+Tab go through the form's controls in their order; Delete in the
// form's text fields deletes text, in the lines list it deletes the lines.
#include "InvoiceFormFixture.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <gtk/gtk.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "common/ui/CBaseEdit.h"
#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "common/ui/FocusFrame.h"
#include "common/ui/popup_menu.h"
#include "forms/invoice/InvoiceForm.h"
#include "forms/invoice/InvoiceFormDialogs.h"
#include "forms/invoice/InvoiceFrame.h"
#include "forms/invoice/InvoiceLinesList.h"
#include "platform/MessageBox.h"
#include "shell/FormArguments.h"
#include "shell/ui/BaseSaveFrame.h"
#include "GuiEvents.h"
#include "ScreenPixels.h"

namespace corvane::test {
namespace {

class InvoiceFrameKeysGui : public InvoiceFormTest {
protected:
  void SetUp() override {
    InvoiceFormTest::SetUp();
    platform::SetUserLocaleOverride(platform::LocaleInfo{});
    // "New" records one line of two bags of flour.
    InvoiceFormDialogs::SetLineEditor([this](const InvoiceLineRequest&, ChangeSet& lines, wxWindow*) {
      AddLine(lines, m_flourId, 2.0, 10.0);
      return true;
    });
  }
  void TearDown() override {
    for (wxWindow* window : std::vector<wxWindow*>(wxTopLevelWindows.begin(), wxTopLevelWindows.end())) {
      if (auto* frame = dynamic_cast<BaseSaveFrame*>(window)) frame->SetModified(false);
      window->Destroy();
    }
    PumpEvents();
    InvoiceFormDialogs::SetLineEditor(nullptr);
    platform::SetUserLocaleOverride(std::nullopt);
    InvoiceFormTest::TearDown();
  }

  // A new outgoing (or incoming) invoice, shown; for a client when one is given.
  InvoiceFrame* Open(bool income, int32_t clientId = 0) {
    auto* frame = dynamic_cast<InvoiceFrame*>(m_template.CreateNewFrame(m_document));
    EXPECT_TRUE(frame);
    if (!frame) return nullptr;
    FormArguments arguments;
    arguments.income = income;
    arguments.companyId = clientId;
    frame->SetFormArguments(arguments);
    DocTemplate::InitialUpdateFrame(frame);
    frame->Show();
    frame->Raise();
    PumpEvents();
    return frame;
  }

  // A new outgoing invoice with one line, shown, the line selected.
  InvoiceFrame* OpenWithOneLine() {
    InvoiceFrame* frame = Open(false);
    if (!frame) return nullptr;
    wxCommandEvent command(wxEVT_MENU, InvoiceForm::ID_NEW_LINE);
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
    EXPECT_EQ(frame->GetForm()->GetGrid()->GetRowCount(), 1u);
    frame->GetForm()->GetGrid()->SelectRow(0);
    return frame;
  }

  Document m_document;
  DocTemplate m_template{InvoiceFrame::kResourceId, CreateInvoiceFrame, CreateInvoiceFormView};
};

// Tab runs through the form's controls in the order of its layout: From, To,
// the dates, payment, delay, template, the lines and the footer.
TEST_F(InvoiceFrameKeysGui, TabFollowsTheFormsLayout) {
  InvoiceFrame* frame = OpenWithOneLine();
  ASSERT_TRUE(frame);
  InvoiceForm* form = frame->GetForm();
  const std::vector<int> layout = {
      InvoiceForm::kFromMyCompany, InvoiceForm::kSupplierName,  InvoiceForm::kChooseSupplier,
      InvoiceForm::kFromAddresses, InvoiceForm::kFromAddress,   InvoiceForm::kToMyCompany,
      InvoiceForm::kClientName,    InvoiceForm::kChooseClient,  InvoiceForm::kToAddresses,
      InvoiceForm::kToAddress,     InvoiceForm::kDate,          InvoiceForm::kPaid,
      InvoiceForm::kPaidDate,      InvoiceForm::kDays,          InvoiceForm::kTemplate,
      InvoiceForm::kLines,         InvoiceForm::kWithoutTax,    InvoiceForm::kDiscountPercent,
      InvoiceForm::kDiscount,      InvoiceForm::kTax,           InvoiceForm::kTotal};
  // The place in the layout of the control that holds the focus.
  auto focused = [&]() -> int {
    for (wxWindow* window = wxWindow::FindFocus(); window && window != form; window = window->GetParent()) {
      const auto at = std::find(layout.begin(), layout.end(), window->GetId());
      if (at != layout.end()) return static_cast<int>(at - layout.begin());
    }
    return -1;
  };
  // A choice holds the focus in a part of its own that reports no window:
  // those steps are passed over.
  form->FindWindow(InvoiceForm::kFromAddress)->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return focused() == 4; }));
  std::vector<int> visited = {focused()};
  wxUIActionSimulator keys;
  for (int press = 0; press < 30; ++press) {
    const wxWindow* before = wxWindow::FindFocus();
    keys.Char(WXK_TAB);
    WaitFor([&] { return wxWindow::FindFocus() != before; });
    const int place = focused();
    if (place < 0) continue;
    if (place <= visited.back()) break;  // round to the start
    visited.push_back(place);
  }
  std::vector<int> ids;
  for (int place : visited) ids.push_back(layout[place]);
  // Every field a user types in or chooses from is on the way, in order.
  for (int id :
       {InvoiceForm::kFromAddress, InvoiceForm::kChooseClient, InvoiceForm::kToAddress, InvoiceForm::kDate,
        InvoiceForm::kPaid, InvoiceForm::kLines, InvoiceForm::kDiscountPercent, InvoiceForm::kTotal})
    EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id << " is not reached in layout order";
}

// The form's control that holds the keyboard focus, told by GTK: a choice
// focuses a button inside it and a date its entry, which wx does not report
// as the control's own. 0 when no control of the form has it.
int FocusedControl(InvoiceForm* form) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(wxGetTopLevelParent(form)->GetHandle()));
  if (!focus) return 0;
  for (wxWindow* child : form->GetChildren()) {
    GtkWidget* control = child->GetHandle();
    if (control && (focus == control || gtk_widget_is_ancestor(focus, control))) return child->GetId();
  }
  return 0;
}

// Presses the key as often as the order has stops and gives the control
// reached after each press.
std::vector<int> WalkWith(InvoiceForm* form, const std::vector<int>& order, int modifiers) {
  wxUIActionSimulator keys;
  std::vector<int> reached;
  for (size_t press = 0; press < order.size(); ++press) {
    const GtkWidget* before = gtk_window_get_focus(GTK_WINDOW(wxGetTopLevelParent(form)->GetHandle()));
    keys.Char(WXK_TAB, modifiers);
    WaitFor(
        [&] { return gtk_window_get_focus(GTK_WINDOW(wxGetTopLevelParent(form)->GetHandle())) != before; });
    reached.push_back(FocusedControl(form));
  }
  return reached;
}

// Tab goes through every control a user can reach, one after the other in
// the order the form lists them: From, To, the date, payment, delay,
// template, the lines and the footer, and from the total round to the
// first; Shift+Tab goes the same way back, from the lines straight to the
// template (not onto the lines' column headers). The name boxes beside
// "..." pass the focus on to their button; the paid date is on the way
// once the invoice is paid.
TEST_F(InvoiceFrameKeysGui, TabAndShiftTabGoThroughEveryControlInTheFormsOrder) {
  // Below the parties both kinds of invoice have the same controls.
  const std::vector<int> below = {
      InvoiceForm::kDate,     InvoiceForm::kPaid,  InvoiceForm::kPaidDate,   InvoiceForm::kDays,
      InvoiceForm::kTemplate, InvoiceForm::kLines, InvoiceForm::kWithoutTax, InvoiceForm::kDiscountPercent,
      InvoiceForm::kDiscount, InvoiceForm::kTax,   InvoiceForm::kTotal};
  auto withBelow = [&](std::vector<int> parties) {
    parties.insert(parties.end(), below.begin(), below.end());
    return parties;
  };
  struct Case {
    bool income;
    std::vector<int> order;
  };
  const Case cases[] = {
      {false, withBelow({InvoiceForm::kFromMyCompany, InvoiceForm::kFromAddresses, InvoiceForm::kFromAddress,
                         InvoiceForm::kChooseClient, InvoiceForm::kToAddresses, InvoiceForm::kToAddress})},
      {true, withBelow({InvoiceForm::kChooseSupplier, InvoiceForm::kFromAddresses, InvoiceForm::kFromAddress,
                        InvoiceForm::kToMyCompany, InvoiceForm::kToAddresses, InvoiceForm::kToAddress})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.income ? "incoming" : "outgoing");
    InvoiceFrame* frame = c.income ? Open(true) : OpenWithOneLine();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(WaitFor([&] { return frame->IsActive(); }));
    InvoiceForm* form = frame->GetForm();
    // Paid, with the keys: the paid date joins the way.
    auto* paid = dynamic_cast<wxCheckBox*>(form->FindWindow(InvoiceForm::kPaid));
    paid->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return FocusedControl(form) == InvoiceForm::kPaid; }));
    wxUIActionSimulator keys;
    keys.Char(' ');
    ASSERT_TRUE(
        WaitFor([&] { return paid->GetValue() && form->FindWindow(InvoiceForm::kPaidDate)->IsEnabled(); }));

    const std::vector<int>& order = c.order;
    form->FindWindow(order.front())->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return FocusedControl(form) == order.front(); }));
    std::vector<int> forward(order.begin() + 1, order.end());
    forward.push_back(order.front());
    EXPECT_EQ(WalkWith(form, order, wxMOD_NONE), forward);

    form->FindWindow(order.back())->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return FocusedControl(form) == order.back(); }));
    std::vector<int> backward(order.rbegin() + 1, order.rend());
    backward.push_back(order.back());
    EXPECT_EQ(WalkWith(form, order, wxMOD_SHIFT), backward);

    frame->SetModified(false);
    frame->Destroy();
    PumpEvents();
  }
}

// The share of the ring of pixels around the control, as wide as the focus
// frame, that the screen shows in the focus frame's colour.
double FramedShare(wxWindow* control) {
  const wxRect inner = control->GetScreenRect();
  const wxRect outer = wxRect(inner).Inflate(kFocusFrameWidth);
  const wxImage image = ReadScreen(outer);
  if (!image.IsOk()) return 0.0;
  const wxColour frame = FocusFrameColour(control->GetParent()->GetBackgroundColour());
  auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
  int ring = 0;
  int framed = 0;
  for (int y = 0; y < outer.height; ++y)
    for (int x = 0; x < outer.width; ++x) {
      if (inner.Contains(outer.x + x, outer.y + y)) continue;
      ++ring;
      if (near(image.GetRed(x, y), frame.Red()) && near(image.GetGreen(x, y), frame.Green()) &&
          near(image.GetBlue(x, y), frame.Blue()))
        ++framed;
    }
  return ring == 0 ? 0.0 : static_cast<double>(framed) / ring;
}

// Whether the screen shows the control framed (nearly all of the ring) or
// not (hardly any of it), once it has been drawn.
bool ShowsFramed(wxWindow* control, bool framed) {
  return WaitFor([&] { return framed ? FramedShare(control) > 0.9 : FramedShare(control) < 0.05; });
}

// Where the keys are can be seen on the controls whose own look hardly
// shows it: the address boxes (read-only or not) and the "..." button are
// framed in the theme's selection colour while they hold the focus, and
// only then. Framed, they work as before: the read-only box takes no
// typing, the writable one does, and a click still gives a box the focus.
TEST_F(InvoiceFrameKeysGui, TheAddressBoxesAndTheChooseButtonAreFramedWhileTheyHoldTheFocus) {
  InvoiceFrame* frame = Open(false, m_clientId);
  ASSERT_TRUE(frame);
  ASSERT_TRUE(WaitFor([&] { return frame->IsActive(); }));
  InvoiceForm* form = frame->GetForm();
  // A stored address of the client: its block is read-only.
  auto* addresses = dynamic_cast<wxChoice*>(form->FindWindow(InvoiceForm::kToAddresses));
  const int office = addresses->FindString(L"Office");
  ASSERT_NE(office, wxNOT_FOUND);
  addresses->SetSelection(office);
  wxCommandEvent chosen(wxEVT_CHOICE, InvoiceForm::kToAddresses);
  chosen.SetEventObject(addresses);
  chosen.SetInt(office);
  addresses->ProcessWindowEvent(chosen);
  auto* from = dynamic_cast<wxTextCtrl*>(form->FindWindow(InvoiceForm::kFromAddress));
  auto* choose = form->FindWindow(InvoiceForm::kChooseClient);
  auto* to = dynamic_cast<wxTextCtrl*>(form->FindWindow(InvoiceForm::kToAddress));
  ASSERT_FALSE(to->IsEditable());
  ASSERT_EQ(to->GetValue(), kOfficeBox);

  from->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return FocusedControl(form) == InvoiceForm::kFromAddress; }));
  EXPECT_TRUE(ShowsFramed(from, true));
  EXPECT_TRUE(ShowsFramed(choose, false));
  EXPECT_TRUE(ShowsFramed(to, false));
  wxUIActionSimulator keys;
  keys.Char('p');
  EXPECT_TRUE(WaitFor([&] { return from->GetValue() == L"p"; })) << from->GetValue();

  keys.Char(WXK_TAB);
  ASSERT_TRUE(WaitFor([&] { return FocusedControl(form) == InvoiceForm::kChooseClient; }));
  EXPECT_TRUE(ShowsFramed(choose, true));
  EXPECT_TRUE(ShowsFramed(from, false));

  keys.Char(WXK_TAB);
  keys.Char(WXK_TAB);
  ASSERT_TRUE(WaitFor([&] { return FocusedControl(form) == InvoiceForm::kToAddress; }));
  EXPECT_TRUE(ShowsFramed(to, true));
  EXPECT_TRUE(ShowsFramed(choose, false));
  keys.Char('x');
  PumpFor(100);
  EXPECT_EQ(to->GetValue(), kOfficeBox);
  EXPECT_FALSE(to->IsEditable());

  // The mouse: a click in the From box takes the focus and the frame there.
  keys.MouseMove(from->GetScreenRect().GetPosition() + wxPoint(10, 10));
  PumpFor(50);
  keys.MouseClick();
  ASSERT_TRUE(WaitFor([&] { return FocusedControl(form) == InvoiceForm::kFromAddress; }));
  EXPECT_TRUE(ShowsFramed(from, true));
  EXPECT_TRUE(ShowsFramed(to, false));
}

// Delete deletes the character after the caret in each text field, with a
// line selected, and neither asks about nor deletes the line.
TEST_F(InvoiceFrameKeysGui, TheDeleteKeyDeletesTextInTheFields) {
  InvoiceFrame* frame = OpenWithOneLine();
  ASSERT_TRUE(frame);
  InvoiceForm* form = frame->GetForm();
  auto* from = dynamic_cast<wxTextCtrl*>(form->FindWindow(InvoiceForm::kFromAddress));
  auto* discount = dynamic_cast<wxTextCtrl*>(form->FindWindow(InvoiceForm::kDiscountPercent));
  ASSERT_TRUE(from && discount);
  from->SetValue(L"Port Road 7");
  discount->SetValue(L"12.00");
  struct Case {
    wxTextCtrl* field;
    const wchar_t* after;
  };
  const Case cases[] = {{from, L"ort Road 7"}, {discount, L"2.00"}};
  wxUIActionSimulator keys;
  for (const Case& c : cases) {
    c.field->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == c.field; }));
    c.field->SetInsertionPoint(0);
    keys.Char(WXK_DELETE);
    EXPECT_TRUE(WaitFor([&] { return c.field->GetValue() == c.after; })) << c.field->GetValue();
  }
  PumpFor(100);
  EXPECT_TRUE(m_messages.Shown().empty());
  EXPECT_EQ(form->GetGrid()->GetRowCount(), 1u);
}

// In the lines list Delete asks, over this window, about the selected lines
// and, answered Yes, deletes them.
TEST_F(InvoiceFrameKeysGui, TheDeleteKeyInTheLinesDeletesTheSelectedLine) {
  InvoiceFrame* frame = OpenWithOneLine();
  ASSERT_TRUE(frame);
  InvoiceLinesList* grid = frame->GetForm()->GetGrid();
  grid->SetFocus();
  ASSERT_TRUE(WaitFor([&] {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == grid) return true;
    return false;
  }));
  m_messages.QueueAnswer(platform::IDYES);
  wxUIActionSimulator keys;
  keys.Char(WXK_DELETE);
  ASSERT_TRUE(WaitFor([&] { return m_messages.Shown().size() == 1; }));
  EXPECT_EQ(m_messages.Shown()[0].text.find(L"Are you sure"), 0u) << m_messages.Shown()[0].text;
  EXPECT_EQ(wxGetTopLevelParent(m_messages.Shown()[0].owner), frame);
  EXPECT_TRUE(WaitFor([&] { return grid->GetRowCount() == 0; }));
}

// The lines' context menu: the Menu key and Shift+F10 open it at the
// focused line, wherever the pointer rests; the right button opens it at the
// pointer, on the line clicked, selected first.
TEST_F(InvoiceFrameKeysGui, TheLinesMenuOpensAtTheFocusedLineFromTheKeysAndAtThePointerFromTheMouse) {
  InvoiceFrame* frame = OpenWithOneLine();
  ASSERT_TRUE(frame);
  InvoiceForm* form = frame->GetForm();
  wxCommandEvent command(wxEVT_MENU, InvoiceForm::ID_NEW_LINE);
  command.SetEventObject(frame);
  frame->ProcessWindowEvent(command);
  InvoiceLinesList* grid = form->GetGrid();
  ASSERT_EQ(grid->GetRowCount(), 2u);
  grid->SelectRow(0);
  grid->SetFocus();
  ASSERT_TRUE(WaitFor([&] {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == grid) return true;
    return false;
  }));
  struct Asked {
    std::vector<long> selected;
    std::optional<wxPoint> place;  // none: at the pointer
    bool properties = false;       // "Properties" offered
  };
  std::vector<Asked> asked;
  popup_menu::SetTrackHandler([&](const popup_menu& menu, wxWindow*, bool) {
    asked.push_back({grid->GetSelectedRows(), popup_menu::GetKeyboardPlace(),
                     menu.IsItemEnabled(form->GetMenuPropertiesId())});
    return 0;
  });
  struct ResetTrack {
    ~ResetTrack() { popup_menu::SetTrackHandler(nullptr); }
  } reset;
  auto rowOnScreen = [&](long row) {
    const auto* model = static_cast<const wxDataViewVirtualListModel*>(grid->GetModel());
    const wxRect rect = grid->GetItemRect(model->GetItem(static_cast<unsigned>(row)));
    return wxRect(grid->ClientToScreen(rect.GetPosition()), rect.GetSize());
  };

  wxUIActionSimulator input;
  input.MouseMove(frame->GetScreenRect().GetTopRight() + wxPoint(-20, 60));
  input.Char(WXK_DOWN);
  ASSERT_TRUE(WaitFor([&] { return grid->GetSelectedRows() == std::vector<long>{1}; }));
  input.Char(WXK_F10, wxMOD_SHIFT);
  ASSERT_TRUE(WaitFor([&] { return asked.size() == 1; }));
  EXPECT_EQ(asked[0].selected, std::vector<long>{1});
  EXPECT_TRUE(asked[0].properties);
  ASSERT_TRUE(asked[0].place);
  EXPECT_TRUE(rowOnScreen(1).Contains(*asked[0].place)) << asked[0].place->x << "," << asked[0].place->y;

  const wxRect first = rowOnScreen(0);
  input.MouseMove(first.GetPosition() + wxPoint(first.width / 4, first.height / 2));
  PumpFor(50);
  input.MouseClick(wxMOUSE_BTN_RIGHT);
  ASSERT_TRUE(WaitFor([&] { return asked.size() == 2; })) << "no menu for the right button";
  EXPECT_EQ(asked[1].selected, std::vector<long>{0});
  EXPECT_FALSE(asked[1].place) << "a right click opens the menu at the pointer";
}

}  // namespace
}  // namespace corvane::test
