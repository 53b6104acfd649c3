// The invoice window under a dark desktop theme and at a text size larger
// than the one its size was remembered at.
#include <cstdlib>

#include "InvoiceFormFixture.h"

#include <wx/stattext.h>

#include "GuiEvents.h"
#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "common/ui/ThemeColours.h"
#include "forms/invoice/InvoiceForm.h"
#include "forms/invoice/InvoiceFrame.h"
#include "shell/FormArguments.h"
#include "shell/ui/BaseSaveFrame.h"
#include "shell/ui/WindowPlacement.h"
#include "tests/forms_dialogs/ModalScript.h"

namespace corvane::test {
namespace {

// GTK reads its theme when it starts, before the tests run.
const bool g_darkTheme = ::setenv("GTK_THEME", "Adwaita:dark", 1) == 0;

class InvoiceThemeGui : public InvoiceFormTest {
protected:
  void TearDown() override {
    DiscardAllWindows();
    PumpEvents();
    InvoiceFormTest::TearDown();
  }
  InvoiceFrame* Open() {
    // In the program the invoice window opens once the main window is shown.
    ShowAFrameFirst();
    auto* frame = dynamic_cast<InvoiceFrame*>(m_template.CreateNewFrame(m_document));
    EXPECT_TRUE(frame);
    if (!frame) return nullptr;
    frame->SetFormArguments(FormArguments{});
    DocTemplate::InitialUpdateFrame(frame);
    frame->Show();
    PumpEvents();
    return frame;
  }

  Document m_document;
  DocTemplate m_template{InvoiceFrame::kResourceId, CreateInvoiceFrame, CreateInvoiceFormView};
};

TEST_F(InvoiceThemeGui, TheTitleAndTheTotalReadOnADarkTheme) {
  ASSERT_TRUE(g_darkTheme);
  InvoiceFrame* frame = Open();
  ASSERT_TRUE(frame);
  InvoiceForm* form = frame->GetForm();
  const wxColour background = form->GetBackgroundColour();
  ASSERT_LT(ContrastRatio(background, *wxBLACK), 3.0) << "the dark theme is not in use";
  for (int id : {InvoiceForm::kTitle, InvoiceForm::kTotalLabel}) {
    const wxColour text = form->FindWindow(id)->GetForegroundColour();
    EXPECT_GE(ContrastRatio(text, background), 2.5) << id << ": " << text.GetAsString(wxC2S_HTML_SYNTAX)
                                                    << " on " << background.GetAsString(wxC2S_HTML_SYNTAX);
  }
  // "Total:" is text of the common size: it reads as body text does.
  const wxColour total = form->FindWindow(InvoiceForm::kTotalLabel)->GetForegroundColour();
  EXPECT_GE(ContrastRatio(total, background), 4.5) << total.GetAsString(wxC2S_HTML_SYNTAX) << " on "
                                                   << background.GetAsString(wxC2S_HTML_SYNTAX);
}

// Remembered at a smaller text size, the window opens large enough for its
// form: the totals and the lines are not cut off.
TEST_F(InvoiceThemeGui, ARememberedSizeSmallerThanTheFormGrowsToHoldIt) {
  WindowPlacement small;
  small.left = 40;
  small.top = 40;
  small.right = 340;
  small.bottom = 240;
  small.Save(kWinPosKey, L"InvoiceFrameWnd");
  InvoiceFrame* frame = Open();
  ASSERT_TRUE(frame);
  const wxSize needed = DialogUnits(frame->GetForm()).Size(313, 269);
  const wxSize client = frame->GetClientSize();
  EXPECT_GE(client.x, needed.x);
  EXPECT_GE(client.y, needed.y);
}

}  // namespace
}  // namespace corvane::test
