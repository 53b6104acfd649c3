// The editing forms' frames at a text size half as large again as the one
// their sizes were remembered at: each opens large enough for the page it
// shows (a form does not scroll), and a remembered size that holds the form
// is kept as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <wx/display.h>

#include "GuiEvents.h"
#include "common/RegistryHelpers.h"
#include "common/ui/BaseFrameWnd.h"
#include "common/ui/DialogUnits.h"
#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "forms/company/CompanyFrame.h"
#include "forms/dialogs/PriceListFrame.h"
#include "forms/invoice/InvoiceForm.h"
#include "forms/invoice/InvoiceFrame.h"
#include "forms/items/ItemFrame.h"
#include "shell/FormArguments.h"
#include "shell/ui/BaseTabForm.h"
#include "shell/ui/BaseTabPage.h"
#include "shell/ui/WindowPlacement.h"
#include "tests/forms_dialogs/DialogsFixture.h"
#include "tests/forms_dialogs/ModalScript.h"

namespace corvane::test {
namespace {

// GTK reads the text scale when it starts, before the tests run.
const bool g_largerText = ::setenv("GDK_DPI_SCALE", "1.5", 1) == 0;

struct FormCase {
  const wchar_t* frameName;
  unsigned resourceId;
  DocTemplate::FrameFactory frame;
  DocTemplate::ViewFactory view;
  FormArguments arguments;
  // The dialog units the shown page's (or the form's) controls are placed in.
  int width;
  int height;
};

FormArguments NewPriceList() {
  FormArguments arguments;
  arguments.direction = 1;
  return arguments;
}

const std::vector<FormCase>& Forms() {
  static const std::vector<FormCase> forms = {
      {L"CompanyFrameWnd", CompanyFrame::kResourceId, CreateCompanyFrame, CreateCompanyFormView, {}, 300, 80},
      {L"ItemFrameWnd", ItemFrame::kResourceId, CreateItemFrame, CreateItemFormView, {}, 237, 161},
      {L"PriceListFrameWnd", PriceListFrame::kResourceId, CreatePriceListFrame, CreatePriceListFormView,
       NewPriceList(), 300, 200},
      {L"InvoiceFrameWnd", InvoiceFrame::kResourceId, CreateInvoiceFrame, CreateInvoiceFormView, {}, 313, 269},
  };
  return forms;
}

WindowPlacement Placement(int left, int top, int width, int height) {
  WindowPlacement placement;
  placement.left = left;
  placement.top = top;
  placement.right = left + width;
  placement.bottom = top + height;
  return placement;
}

class FormFrameTextSizeGui : public DialogsTest {
protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // In the program a form opens once the main window is on the screen.
    ShowAFrameFirst();
  }
  void TearDown() override {
    DiscardAllWindows();
    PumpEvents();
    DialogsTest::TearDown();
  }

  BaseFrameWnd* Open(const FormCase& form) {
    DocTemplate formTemplate(form.resourceId, form.frame, form.view);
    BaseFrameWnd* frame = formTemplate.CreateNewFrame(m_document);
    EXPECT_TRUE(frame);
    if (!frame) return nullptr;
    if (auto* receiver = dynamic_cast<FormArgumentsReceiver*>(frame)) receiver->SetFormArguments(form.arguments);
    DocTemplate::InitialUpdateFrame(frame);
    EXPECT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
    PumpFor(200);
    return frame;
  }

  // The window whose controls are placed in the form's dialog units: the
  // tab form's shown page, or the form itself.
  static wxWindow* Content(BaseFrameWnd* frame) {
    wxWindow* view = frame->GetActiveView()->GetViewWindow();
    if (auto* tabs = dynamic_cast<BaseTabForm*>(view)) return tabs->GetPage(tabs->GetCurrentPageId());
    return view;
  }

  Document m_document;
};

TEST_F(FormFrameTextSizeGui, EachFormOpensLargeEnoughForItsPage) {
  ASSERT_TRUE(g_largerText);
  const wxRect area = wxDisplay(0u).GetClientArea();
  for (const FormCase& form : Forms()) {
    SCOPED_TRACE(std::string(wxString(form.frameName).utf8_str()));
    // Closed at the smallest size there is, at the usual text size.
    Placement(40, 40, 330, 330).Save(kWinPosKey, form.frameName);
    BaseFrameWnd* frame = Open(form);
    ASSERT_TRUE(frame);
    wxWindow* content = Content(frame);
    ASSERT_TRUE(content);
    const wxSize needed = DialogUnits(content).Size(form.width, form.height);
    ASSERT_TRUE(needed.x > 330 || needed.y > 330) << "the text is no larger than usual";

    const wxSize shown = content->GetClientSize();
    EXPECT_GE(shown.x, needed.x);
    EXPECT_GE(shown.y, needed.y);
    // Nothing of it lies outside, under the frame's edge.
    const wxRect inside(content->GetClientSize());
    for (wxWindow* control : content->GetChildren()) {
      const wxRect at = control->GetRect();
      if (!control->IsShown()) continue;
      EXPECT_TRUE(inside.Contains(at)) << control->GetId() << " at " << at.x << "," << at.y << " " << at.width
                                       << "x" << at.height << " in " << shown.x << "x" << shown.y;
    }
    EXPECT_TRUE(area.Contains(frame->GetRect()));
    frame->Destroy();
    PumpEvents();
  }
}

// Opening and closing a form whose remembered size holds it leaves what is
// stored as it was.
TEST_F(FormFrameTextSizeGui, ARememberedSizeThatHoldsTheFormIsKept) {
  for (const FormCase& form : Forms()) {
    SCOPED_TRACE(std::string(wxString(form.frameName).utf8_str()));
    const WindowPlacement large = Placement(40, 20, 1180, 980);
    large.Save(kWinPosKey, form.frameName);
    const std::optional<std::string> before = RegReadBinary(kWinPosKey, form.frameName);
    ASSERT_TRUE(before);
    BaseFrameWnd* frame = Open(form);
    ASSERT_TRUE(frame);
    // A window manager places the frame a while after it is shown.
    EXPECT_TRUE(WaitFor([&] { return frame->GetRect() == wxRect(40, 20, 1180, 980); }))
        << frame->GetRect().x << "," << frame->GetRect().y << " " << frame->GetRect().width << "x"
        << frame->GetRect().height;
    frame->Destroy();
    PumpEvents();
    EXPECT_EQ(RegReadBinary(kWinPosKey, form.frameName), before);
  }
}

}  // namespace
}  // namespace corvane::test
