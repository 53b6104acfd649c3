// Pasting with Ctrl+V into fields that take a limited number of characters:
// the phone dialog's Caption (a combo box's edit, 50) and the client's Name
// (a text field, 100). A paste of more than fits puts in what fits, in
// place of the selection, and says that the rest was left out; it never
// takes the old text away for nothing. A paste that fits goes in as it is.
#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/combobox.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>

#include "common/ui/TextLength.h"
#include "data/ChangeSet.h"
#include "forms/company/CPhoneDlg.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"
#include "tests/forms_dialogs/DialogsFixture.h"
#include "tests/support/GuiEvents.h"

namespace corvane::test {
namespace {

class PasteKeysGuiTest : public DialogsTest {
protected:
  static void Copy(const std::wstring& text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  }
  // Ctrl+V with the keyboard into the focused field, until its text changed.
  static void PasteInto(wxTextEntry* entry) {
    const wxString before = entry->GetValue();
    wxUIActionSimulator keys;
    keys.Char('v', wxMOD_CONTROL);
    WaitFor([&] { return entry->GetValue() != before; });
    PumpFor(50);
  }
};

TEST_F(PasteKeysGuiTest, APasteLongerThanTheFieldPutsInWhatFitsAndSaysSo) {
  ChangeSet changes;
  CPhoneDlg phone(&changes, 0, 7, nullptr);
  phone.Show();
  phone.Raise();
  auto* caption = dynamic_cast<wxComboBox*>(phone.FindWindow(1185));
  ASSERT_TRUE(caption);
  // The client's Name as the client form makes it.
  wxDialog client(nullptr, wxID_ANY, L"Client", wxDefaultPosition, wxSize(400, 100));
  auto* name = new wxTextCtrl(&client, wxID_ANY, L"", wxPoint(10, 10), wxSize(360, 30));
  LimitTextLength(name, 100);

  struct Case {
    const char* field;
    wxWindow* window;
    wxTextEntry* entry;
    size_t length;
  };
  for (const Case& c : {Case{"phone caption", &phone, caption, 50}, Case{"client name", &client, name, 100}}) {
    SCOPED_TRACE(c.field);
    c.window->Show();
    c.window->Raise();
    platform::MessageBoxRecorder boxes;

    // All of the old text selected, 120 characters pasted over it.
    c.entry->ChangeValue(L"Mountain Bakery");
    c.entry->SelectAll();
    wxWindow* control = dynamic_cast<wxWindow*>(c.entry);
    control->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == control || control->HasFocus(); }));
    c.entry->SelectAll();
    const std::wstring pasted(120, L'x');
    Copy(pasted);
    PasteInto(c.entry);
    EXPECT_EQ(c.entry->GetValue().ToStdWstring(), pasted.substr(0, c.length));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, PasteCutMessage(c.length, c.length, 120 - c.length));

    // The caret after a short text: what fits goes after it.
    c.entry->ChangeValue(L"Office");
    c.entry->SetInsertionPointEnd();
    PasteInto(c.entry);
    EXPECT_EQ(c.entry->GetValue().ToStdWstring(), L"Office" + pasted.substr(0, c.length - 6));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, PasteCutMessage(c.length, c.length - 6, 120 - (c.length - 6)));

    // A paste that fits goes in without a word.
    c.entry->ChangeValue(L"Office");
    c.entry->SetInsertionPointEnd();
    Copy(L" North");
    PasteInto(c.entry);
    EXPECT_EQ(c.entry->GetValue(), L"Office North");
    EXPECT_EQ(boxes.Shown().size(), 2u);
    c.window->Hide();
  }
}

}  // namespace
}  // namespace corvane::test
