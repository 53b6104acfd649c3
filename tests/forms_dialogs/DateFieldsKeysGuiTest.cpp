// Date fields under a German user's locale, typed into with real key
// presses: they show and read the locale's short date (day first, with
// points), as the lists do.
#include <gtest/gtest.h>

#include <wx/combo.h>
#include <wx/datectrl.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>

#include "DialogsFixture.h"
#include "ModalScript.h"
#include "data/ChangeSet.h"
#include "forms/dialogs/PaymentDlg.h"
#include "platform/LocaleFormat.h"
#include "tests/support/Locales.h"

namespace {

using corvane::test::Click;
using corvane::test::ModalScript;
using corvane::test::WaitFor;

class DateFieldsKeysGuiTest : public corvane::test::DialogsTest {
protected:
  void SetUp() override {
    DialogsTest::SetUp();
    const auto german = corvane::test::InstalledLocale("de_DE.UTF-8");
    ASSERT_TRUE(german);
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    ASSERT_TRUE(platform::UseUserLocaleForControls());
    platform::SetUserLocaleOverride(german);
  }
  void TearDown() override {
    // Back to the test process's own locale.
    ::unsetenv("LC_ALL");
    platform::UseUserLocaleForControls();
    DialogsTest::TearDown();
  }

  // The text field the date picker shows its date in.
  static wxTextCtrl* TextOf(wxDatePickerCtrl* picker) {
    for (wxWindow* child : picker->GetChildren())
      if (auto* combo = dynamic_cast<wxComboCtrl*>(child)) return combo->GetTextCtrl();
    return nullptr;
  }
};

TEST_F(DateFieldsKeysGuiTest, ThePaymentDatesFieldShowsAndReadsTheLocalesShortDate) {
  ChangeSet changes;
  PaymentDlg dialog(&changes, 0, 10.0, 0, 0, 0, nullptr);
  wxString shown;
  wxDateTime read;
  ModalScript script;
  script.Then<PaymentDlg>([&](PaymentDlg& open) {
    auto* picker = dynamic_cast<wxDatePickerCtrl*>(open.FindWindow(PaymentDlg::kDate));
    ASSERT_NE(picker, nullptr);
    wxTextCtrl* text = TextOf(picker);
    ASSERT_NE(text, nullptr);
    const wxDateTime today = picker->GetValue();
    const auto expected = platform::FormatShortDate(
        {today.GetYear(), static_cast<int>(today.GetMonth()) + 1, static_cast<int>(today.GetDay())});
    ASSERT_TRUE(expected);
    EXPECT_EQ(text->GetValue(), wxString(*expected));  // day first, with points

    open.Raise();
    text->SetFocus();
    WaitFor([&] { return wxWindow::FindFocus() == text; });
    wxUIActionSimulator keys;
    keys.Char('a', wxMOD_CONTROL);
    keys.Text("03.11.2026");
    WaitFor([&] { return text->GetValue() == "03.11.2026"; });
    shown = text->GetValue();
    keys.Char(WXK_TAB);
    WaitFor([&] { return picker->GetValue().IsValid() && picker->GetValue().GetMonth() == wxDateTime::Nov; });
    read = picker->GetValue();
    Click(&open, platform::IDOK);
  });
  EXPECT_EQ(dialog.ShowModal(), platform::IDOK);
  EXPECT_TRUE(script.IsDone());
  EXPECT_EQ(shown, "03.11.2026");  // the point can be typed
  ASSERT_TRUE(read.IsValid());
  EXPECT_EQ(read.GetDay(), 3);  // the third of November, not the eleventh of March
  EXPECT_EQ(read.GetMonth(), wxDateTime::Nov);
  EXPECT_EQ(read.GetYear(), 2026);
  platform::CivilTime paid = *platform::OleDateToCivil(dialog.GetPaidOn());
  EXPECT_EQ(paid.day, 3);
  EXPECT_EQ(paid.month, 11);
}

}  // namespace
