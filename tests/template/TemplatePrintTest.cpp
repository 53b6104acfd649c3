// A template made in code here, saved, and printed by the preview library
// through its entry point PrintInvoice into a PDF file
// (CORVANE_PRINT_TO_FILE), then read back as text.
#include <gtest/gtest.h>

#include "Locales.h"
#include "TestEnvironment.h"
#include "platform/MessageBox.h"
#include "preview/ui/PreviewExports.h"
#include "template/CInvoiceRepeatField.h"
#include "template/CPlandelDoc.h"
#include "template/CReportEntityBox.h"
#include "template/CReportEntityLabel.h"
#include "template/CReportEntityLine.h"
#include "template/CReportInvoiceField.h"
#include "tests/preview_lib/PreviewLibFixtures.h"

namespace {

// Sets the entity's pixel rectangle, then hands ownership to doc. The raw pointer is taken before
// the move because entity is empty afterwards, and it is returned so a caller can keep configuring
// what it placed.
template <typename Entity>
Entity* Place(CPlandelDoc& doc, int32_t left, int32_t top, int32_t right, int32_t bottom,
              std::unique_ptr<Entity> entity) {
  entity->SetRectPixels(left, top, right, bottom);
  Entity* placed = entity.get();
  doc.AddObject(std::move(entity));
  return placed;
}

// Builds a box, a bold title, bound fields, a rule, three repeat columns and a sum row. It saves
// them to a .zlt file and checks that printing with the shared invoice data puts each expected
// text into the PDF.
TEST(TemplatePrint, ATemplateMadeHerePrintsThroughThePreviewLibrary) {
  // Amounts as a user whose locale writes "1,234.50" sees them.
  const corvane::test::ScopedUserLocale locale(corvane::test::LocaleWith(L".", L","));
  corvane::test::TempDir dir;
  const std::filesystem::path zlt = dir / "made.zlt";
  const std::filesystem::path pdf = dir / "made.pdf";

  CPlandelDoc doc;
  Place(doc, 72, 48, 400, 100, std::make_unique<CReportEntityBox>());
  auto* title = Place(doc, 96, 58, 380, 90, std::make_unique<CReportEntityLabel>());
  title->SetTitle(L"DESIGNED INVOICE");
  title->SetFontFace(L"DejaVu Sans");
  title->SetBold(true);
  Place(doc, 480, 58, 720, 90, std::make_unique<CReportInvoiceField>(100));
  Place(doc, 96, 110, 720, 110, std::make_unique<CReportEntityLine>());
  Place(doc, 96, 130, 480, 160, std::make_unique<CReportInvoiceField>(111));
  // Item rows: 24-pixel rows, room for 4.
  Place(doc, 96, 200, 400, 296, std::make_unique<CInvoiceRepeatField>(1))->GetHeader()->SetRect(96, 200, 400, 224);
  // All three columns share the same top, bottom and header height, so their rows line up across
  // the page.
  Place(doc, 420, 200, 520, 296, std::make_unique<CInvoiceRepeatField>(3))->GetHeader()->SetRect(420, 200, 520, 224);
  Place(doc, 540, 200, 720, 296, std::make_unique<CInvoiceRepeatField>(10))
      ->GetHeader()
      ->SetRect(540, 200, 720, 224);
  Place(doc, 420, 320, 520, 344, std::make_unique<CReportEntityLabel>())->SetTitle(L"Sum due:");
  Place(doc, 540, 320, 720, 344, std::make_unique<CReportInvoiceField>(103));
  // The template must be on disk, since PrintInvoice is given its path rather than the document.
  doc.Save(zlt);

  // Collects any message box raised during printing, so the check after the call can require that
  // none appeared.
  platform::MessageBoxRecorder boxes;
  corvane::test::PrintToFile destination(pdf);
  const FieldMap data = corvane::test::InvoiceData();
  EXPECT_EQ(PrintInvoice(u"Outcome Invoice 0042/24", zlt.u16string().c_str(), &data), 0);
  EXPECT_TRUE(boxes.Shown().empty());

  const std::string text = corvane::test::PdfText(pdf);
  // 201.83 equals 142.50 + 38.40 + 20.93, the three amounts listed before it.
  for (const char* expected : {"DESIGNED INVOICE", "0042/24", "Mountain Bakery Ltd", "Rye flour 25kg",
                               "Sunflower seeds", "Baking paper roll", "142.50", "38.40", "20.93", "Sum due:",
                               "201.83"}) {
    // On failure the whole extracted text is printed, so a misplaced or reformatted value can be
    // seen.
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing in:\n" << text;
  }
  // Bound fields show their values, not the designer's captions.
  EXPECT_EQ(text.find("Invoice Number"), std::string::npos) << text;
  EXPECT_EQ(text.find("Item's Name"), std::string::npos) << text;
}

// A repeat column prints no more item lines than its height leaves room for.
TEST(TemplatePrint, TheRowLimitIsTheRowsDrawn) {
  corvane::test::TempDir dir;
  const std::filesystem::path zlt = dir / "rows.zlt";
  const std::filesystem::path pdf = dir / "rows.pdf";
  CPlandelDoc doc;
  // Two rows of 24 pixels: the third invoice line is not printed.
  Place(doc, 96, 200, 400, 248, std::make_unique<CInvoiceRepeatField>(1))->GetHeader()->SetRect(96, 200, 400, 224);
  doc.Save(zlt);

  platform::MessageBoxRecorder boxes;
  corvane::test::PrintToFile destination(pdf);
  const FieldMap data = corvane::test::InvoiceData();
  // The return value is not checked here; only which rows reach the PDF matters.
  PrintInvoice(u"Invoice", zlt.u16string().c_str(), &data);
  const std::string text = corvane::test::PdfText(pdf);
  // The column is 248 − 200 = 48 pixels, two 24-pixel rows, so the first two item names appear and
  // the third must not.
  EXPECT_NE(text.find("Rye flour 25kg"), std::string::npos) << text;
  EXPECT_NE(text.find("Sunflower seeds"), std::string::npos) << text;
  EXPECT_EQ(text.find("Baking paper roll"), std::string::npos) << text;
}

}  // namespace
