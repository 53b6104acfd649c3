// The invoice preview on a screen of two pixels per point (GDK_SCALE=2, set
// before GTK starts): the page is drawn at the screen's density, as sharp as
// the bars around it, at every zoom.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/app.h>
#include <wx/print.h>

#include "GuiEvents.h"
#include "PreviewLibFixtures.h"
#include "TestEnvironment.h"
#include "platform/MessageBox.h"
#include "preview/ui/CCorvanPreviewApp.h"
#include "preview/ui/InvoiceFrame.h"
#include "preview/ui/InvoiceView.h"
#include "preview/ui/PreviewExports.h"
#include "preview/ui/PrintPreview.h"

namespace {

// Before main, and so before GTK reads it.
const bool kDoubledScreen = setenv("GDK_SCALE", "2", 1) == 0;

void Pump() {
  for (int i = 0; i < 5; ++i) {
    wxYield();
    wxTheApp->ProcessIdle();
  }
}

TEST(PreviewScaleGui, DrawsThePageAtTheScreensDensity) {
  ASSERT_TRUE(kDoubledScreen);
  corvane::test::TempDir dir;
  const std::filesystem::path path = dir / "invoice.zlt";
  corvane::test::SaveInvoiceTemplate(path);
  platform::MessageBoxRecorder boxes;
  FieldMap data = corvane::test::InvoiceData(std::size(corvane::test::kInvoiceLines));
  const int32_t id = ShowInvoicePreview(u"Invoice", path.u16string().c_str(), &data);
  Pump();
  auto* frame = dynamic_cast<InvoiceFrame*>(wxWindow::FindWindowById(id));
  ASSERT_TRUE(frame);
  PrintPreview* preview = frame->GetInvoiceView()->GetPreview();
  wxPreviewCanvas* canvas = preview->GetCanvas();
  ASSERT_EQ(canvas->GetContentScaleFactor(), 2.0);

  for (int zoom : {30, 150}) {
    preview->SetZoom(zoom);
    canvas->Refresh();
    // A sheet of A4 at 96 points per inch, zoomed.
    const wxSize page(static_cast<int>(zoom / 100.0f * 8.264f * 96),
                      static_cast<int>(zoom / 100.0f * 11.68f * 96));
    const wxBitmap& shown = preview->GetDensePage();
    // Painted once the canvas has shown it.
    ASSERT_TRUE(corvane::test::WaitFor([&] {
      return shown.IsOk() && shown.GetLogicalSize().x > page.x - 3 && shown.GetLogicalSize().x < page.x + 3;
    })) << "zoom "
        << zoom;
    EXPECT_EQ(shown.GetScaleFactor(), 2.0);
    EXPECT_NEAR(shown.GetLogicalSize().x, page.x, 2) << "zoom " << zoom;
    EXPECT_NEAR(shown.GetLogicalSize().y, page.y, 2) << "zoom " << zoom;
    EXPECT_EQ(shown.GetWidth(), 2 * shown.GetLogicalSize().x) << "zoom " << zoom;
    // The page's text is on it: dark pixels in the white.
    const wxImage image = shown.ConvertToImage();
    long dark = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x) dark += image.GetRed(x, y) < 100 ? 1 : 0;
    EXPECT_GT(dark, 200) << "zoom " << zoom;
  }
  EXPECT_TRUE(boxes.Shown().empty());
  frame->Destroy();
  Pump();
}

}  // namespace
