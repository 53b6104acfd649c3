// A new client's form under real keys (sent through the X server): what is
// typed first goes into its first field, the name.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "forms/company/CompanyDetails.h"
#include "forms/company/CompanyForm.h"
#include "forms/company/CompanyFrame.h"
#include "forms/company/CompanyPage1.h"
#include "shell/FormArguments.h"
#include "tests/forms_dialogs/DialogsFixture.h"
#include "tests/forms_dialogs/ModalScript.h"

namespace corvane::test {
namespace {

class NewClientKeysGui : public DialogsTest {
protected:
  void TearDown() override {
    DiscardAllWindows();
    PumpEvents();
    DialogsTest::TearDown();
  }

  Document m_document;
  DocTemplate m_template{CompanyFrame::kResourceId, CreateCompanyFrame, CreateCompanyFormView};
};

// An empty FormArguments opens the form for a new client, with no company to load.
TEST_F(NewClientKeysGui, TheFirstKeysGoIntoTheName) {
  auto* frame = dynamic_cast<CompanyFrame*>(m_template.CreateNewFrame(m_document));
  ASSERT_TRUE(frame);
  frame->SetFormArguments(FormArguments{});
  DocTemplate::InitialUpdateFrame(frame);
  frame->Show();
  frame->Raise();
  // The simulated keys go to whatever window the X server has focused, so typing waits until this
  // frame is the active one.
  ASSERT_TRUE(WaitFor([&] { return frame->IsActive(); }));
  CompanyForm* form = frame->GetForm();
  ASSERT_TRUE(form);
  auto* details = dynamic_cast<CompanyPage1*>(form->GetPage(kCompanyDetailsPage));
  ASSERT_TRUE(details);
  wxUIActionSimulator keys;
  keys.Text("Acme");
  // WaitFor polls while the typed keys arrive; on a timeout the message shows what the name field
  // held by then.
  EXPECT_TRUE(WaitFor([&] { return details->GetNameCtrl()->GetValue() == L"Acme"; }))
      << details->GetNameCtrl()->GetValue();
}

}  // namespace
}  // namespace corvane::test
