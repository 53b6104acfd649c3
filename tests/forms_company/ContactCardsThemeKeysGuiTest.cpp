// The contact cards under a dark desktop theme: the body's lines are drawn
// in the theme's text colour straight on the page, not on white boxes. It
// reads the screen, so it runs with no other window beside it.
#include <cstdlib>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>

#include "common/ui/DocTemplate.h"
#include "common/ui/Document.h"
#include "common/ui/ThemeColours.h"
#include "data/objects/Phone.h"
#include "forms/company/CompanyDetails.h"
#include "forms/company/CompanyForm.h"
#include "forms/company/CompanyFrame.h"
#include "forms/company/CompanyPage3.h"
#include "forms/company/company_square.h"
#include "shell/FormArguments.h"
#include "tests/forms_dialogs/DialogsFixture.h"
#include "tests/forms_dialogs/ModalScript.h"

namespace corvane::test {
namespace {

// GTK reads its theme when it starts, before the tests run.
const bool g_darkTheme = ::setenv("GTK_THEME", "Adwaita:dark", 1) == 0;

class ContactCardsThemeGui : public DialogsTest {
protected:
  void TearDown() override {
    DiscardAllWindows();
    PumpEvents();
    DialogsTest::TearDown();
  }

  Document m_document;
  DocTemplate m_template{CompanyFrame::kResourceId, CreateCompanyFrame, CreateCompanyFormView};
};

TEST_F(ContactCardsThemeGui, TheCardsLinesSitOnThePageNotOnWhiteBoxes) {
  ASSERT_TRUE(g_darkTheme);
  const int company = StoreCompany(L"Brenner");
  Committed([&] {
    Invoice::Phone phone;
    phone.SetCompanyId(company);
    phone.SetName(L"Office");
    phone.SetNumber(L"2345 678");
    phone.SetPhoneDisplay(L"+389 2 2345 678\nmornings only, ask for the desk");
    phone.Save();
  });
  auto* frame = dynamic_cast<CompanyFrame*>(m_template.CreateNewFrame(m_document));
  ASSERT_TRUE(frame);
  FormArguments arguments;
  arguments.objectId = company;
  arguments.initialPage = kCompanyContactsPage;
  frame->SetFormArguments(arguments);
  DocTemplate::InitialUpdateFrame(frame);
  frame->Show();
  frame->Raise();
  PumpFor(300);
  auto* page = dynamic_cast<CompanyPage3*>(frame->GetForm()->GetPage(kCompanyContactsPage));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetCards().GetCells().size(), 1u);
  wxScrolledCanvas* surface = page->GetSurface();
  ASSERT_LT(ContrastRatio(surface->GetBackgroundColour(), *wxBLACK), 3.0) << "the dark theme is not in use";
  surface->Refresh();
  surface->Update();
  PumpFor(300);

  // The card as the screen shows it, inside its 20-pixel margin.
  const company_square& cell = *page->GetCards().GetCells().begin()->second;
  const wxPoint corner =
      surface->ClientToScreen(surface->CalcScrolledPosition(wxPoint(cell.x + 20, cell.y + 20)));
  const wxSize size(cell.cx - 40, cell.cy - 40);
  ASSERT_GT(size.x, 0);
  ASSERT_GT(size.y, 0);
  wxBitmap bitmap(size);
  {
    wxScreenDC screen;
    wxMemoryDC memory(bitmap);
    memory.Blit(0, 0, size.x, size.y, &screen, corner.x, corner.y);
  }
  const wxImage image = bitmap.ConvertToImage();
  int white = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      if (image.GetRed(x, y) > 250 && image.GetGreen(x, y) > 250 && image.GetBlue(x, y) > 250) ++white;
  // The title's letters are white on its band; white boxes under the body's
  // lines would be many times more.
  EXPECT_LT(white, size.x * size.y / 10) << white << " white pixels of " << size.x * size.y;
}

}  // namespace
}  // namespace corvane::test
