// The library's entry points as the main program calls them, linked here
// with the library's objects; printing goes to a PDF file
// (CORVANE_PRINT_TO_FILE), so no window and no print dialog opens.
#include "preview/ui/PreviewExports.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "Locales.h"
#include "NamedPipe.h"
#include "PreviewLibFixtures.h"
#include "TestEnvironment.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/TextCodec.h"
#include "preview/ui/CCorvanPreviewApp.h"
#include "preview/ui/PrintDestination.h"

using corvane::test::InchRect;

namespace {

// Each test gets a fresh temporary folder holding the standard invoice template, a user locale
// that writes "." for decimals and "," for thousands, its own box recorder, and printing aimed at
// out/invoice.pdf; the out folder exists only once SetUpOutFolder runs, so a test that skips it
// finds the PDF impossible to create.
class PreviewExports : public ::testing::Test {
protected:
  void SetUp() override { corvane::test::SaveInvoiceTemplate(m_template); }

  // PrintInvoice into the PDF file; its result.
  int32_t Print(const std::filesystem::path& templatePath, const FieldMap* data,
                const char16_t* title = u"Invoice") {
    // The UTF-16 path is a temporary that lives until the end of the full expression, so its c_str
    // stays valid for the whole call.
    return PrintInvoice(title, templatePath.u16string().c_str(), data);
  }

  // Only the texts are kept, so a test can compare the whole sequence of boxes in one expectation.
  std::vector<std::wstring> ShownTexts() const {
    std::vector<std::wstring> texts;
    for (const platform::ShownMessage& shown : m_boxes.Shown()) texts.push_back(shown.text);
    return texts;
  }

  // Amounts as a user whose locale writes "1,234.50" sees them.
  corvane::test::ScopedUserLocale m_locale{corvane::test::LocaleWith(L".", L",")};
  // m_template and m_pdf are built from m_dir, and m_destination from m_pdf, so these members must
  // stay declared in this order.
  corvane::test::TempDir m_dir;
  std::filesystem::path m_template = m_dir / "invoice.zlt";
  std::filesystem::path m_pdf = m_dir / "out" / "invoice.pdf";
  platform::MessageBoxRecorder m_boxes;
  corvane::test::PrintToFile m_destination{m_pdf};

  void SetUpOutFolder() { std::filesystem::create_directories(m_pdf.parent_path()); }
};

TEST_F(PreviewExports, PrintInvoiceWritesTheInvoiceIntoThePrintToFilePdf) {
  SetUpOutFolder();
  const FieldMap data = corvane::test::InvoiceData();
  EXPECT_EQ(Print(m_template, &data, u"Outcome Invoice 0042/24"), 0);

  const std::string text = corvane::test::PdfText(m_pdf);
  for (const char* expected :
       {"INVOICE", "0042/24", "Mountain Bakery Ltd", "Rye flour 25kg", "Sunflower seeds", "Baking paper roll",
        "142.50", "38.40", "20.93", "12", "Total:", "201.83"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " missing in:\n" << text;
  }
  // The template's own text for a bound field must not survive next to the data that replaces it.
  EXPECT_EQ(text.find("Invoice Number"), std::string::npos)
      << "the template text of a bound field is replaced";
  EXPECT_TRUE(m_boxes.Shown().empty());
  // The frame list of the app's document template stays empty: a print to a file runs without any
  // window.
  EXPECT_TRUE(CCorvanPreviewApp::Get().GetDocTemplate()->GetFrames().empty())
      << "printing to a file opens no frame";
}

TEST_F(PreviewExports, TheTitleCrossesAsUtf16AndNamesThePrintJob) {
  SetUpOutFolder();
  const FieldMap data = corvane::test::InvoiceData();
  Print(m_template, &data, u"Income Invoice \u0424-12 \U0001D11E");  // the clef takes a surrogate pair
  EXPECT_TRUE(m_boxes.Shown().empty());
  // The PDF's metadata holds the job name, so finding the title there shows it arrived whole, the
  // Cyrillic letter and the surrogate pair included.
  const std::string info = corvane::test::PdfInfo(m_pdf);
  EXPECT_NE(info.find("Income Invoice \u0424-12 \U0001D11E"), std::string::npos) << info;
}

TEST_F(PreviewExports, AnUnreadableTemplateIsReportedAndNothingIsPrinted) {
  SetUpOutFolder();
  const std::filesystem::path broken = m_dir / "broken.zlt";
  // The file exists and can be read but is not a template, so only its structure can fail.
  std::ofstream(broken) << "not a template";
  const FieldMap data = corvane::test::InvoiceData();
  struct Case {
    std::filesystem::path path;
    const char* why;
  };
  // A damaged file, a missing file and an empty path each give exactly one error box, a result of
  // 0 and no PDF; each case records its boxes separately, so the counts do not add up across
  // cases.
  for (const Case& test : {Case{broken, "damaged file"}, Case{m_dir / "missing.zlt", "missing file"},
                           Case{std::filesystem::path(), "no path"}}) {
    platform::MessageBoxRecorder boxes;
    EXPECT_EQ(Print(test.path, &data), 0) << test.why;
    ASSERT_EQ(boxes.Shown().size(), 1u) << test.why;
    EXPECT_EQ(boxes.Shown()[0].caption, L"Corvane Preview");
    EXPECT_EQ(boxes.Shown()[0].style, platform::MB_OK | platform::MB_ICONERROR);
    EXPECT_FALSE(std::filesystem::exists(m_pdf)) << test.why << ": an empty report was printed";
  }
  // The loop checks only caption and style; this checks the words shown for the damaged file.
  platform::MessageBoxRecorder boxes;
  Print(broken, &data);
  EXPECT_EQ(boxes.Shown().at(0).text, L"Invalid file structure");
}

// A template path that names no regular file is refused in words before it
// is opened: a named pipe held the print in its open for good, deaf to a
// terminate signal.
TEST_F(PreviewExports, ATemplatePathThatIsNoFileIsRefusedInWordsAndNothingIsPrinted) {
  SetUpOutFolder();
  std::filesystem::create_directory(m_dir / "folder.zlt");
  const corvane::test::NamedPipe pipe(m_dir / "pipe.zlt");
  ASSERT_TRUE(pipe.IsMade());
  const FieldMap data = corvane::test::InvoiceData();
  struct Case {
    std::filesystem::path path;
    std::wstring words;
  };
  for (const Case& test : {Case{m_dir / "folder.zlt", L"it is a folder, not a file."},
                           Case{pipe.Path(), L"it is a named pipe, not a file."},
                           Case{"/dev/zero", L"it is a device, not a file."}}) {
    SCOPED_TRACE(test.path.string());
    platform::MessageBoxRecorder boxes;
    EXPECT_EQ(Print(test.path, &data), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text,
              L"Cannot open the file " + platform::WideFromPath(test.path) + L": " + test.words);
    EXPECT_EQ(boxes.Shown()[0].caption, L"Corvane Preview");
    EXPECT_FALSE(std::filesystem::exists(m_pdf)) << "an empty report was printed";
  }
  // The pipe was never opened, which shows the refusal comes from looking at the path, not from
  // trying to open it.
  EXPECT_FALSE(pipe.WasOpened());
}

// The repeat item takes "Lines" as its field, and that is no field key of the data: exactly one
// box, and the PDF is never made.
TEST_F(PreviewExports, ARepeatFieldThatIsNoFieldKeyStopsThePrint) {
  SetUpOutFolder();
  corvane::test::SaveTemplate({corvane::test::LabelItem(L"INVOICE", InchRect{1, 1, 3, 1.3}),
                               corvane::test::RepeatItem(L"Lines", 5, InchRect{1, 2, 4, 2.2})},
                              m_template);
  const FieldMap data = corvane::test::InvoiceData();
  EXPECT_EQ(Print(m_template, &data), 0);
  EXPECT_EQ(ShownTexts(), std::vector<std::wstring>{L"Field parse error"});
  EXPECT_FALSE(std::filesystem::exists(m_pdf));
}

// A template with room for 2 lines and data of 5 lines leaves 3 unshown; that count goes to
// standard error, while the print still goes ahead with the lines that fit.
TEST_F(PreviewExports, TellsOnStandardErrorHowManyLinesTheTemplateCouldNotShow) {
  SetUpOutFolder();
  corvane::test::SaveInvoiceTemplate(m_template, 2);
  const FieldMap data = corvane::test::InvoiceData(5);
  testing::internal::CaptureStderr();
  Print(m_template, &data);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(m_boxes.Shown().empty()) << "an unattended print waits for a click";
  EXPECT_NE(told.find("3 invoice lines are not shown: the template has room for 2 lines only."),
            std::string::npos)
      << told;
  // The lines that fit are printed all the same.
  const std::string text = corvane::test::PdfText(m_pdf);
  // A line within the limit is printed, a line past it is not.
  EXPECT_NE(text.find("Sunflower seeds"), std::string::npos);
  EXPECT_EQ(text.find("Baking paper roll"), std::string::npos);
}

// A row limit of 0 is read as no limit: all 3 lines fit, nothing goes to standard error and no box
// appears.
TEST_F(PreviewExports, ARowLimitOfNoneLeavesOutNothing) {
  SetUpOutFolder();
  corvane::test::SaveInvoiceTemplate(m_template, 0);
  const FieldMap data = corvane::test::InvoiceData(3);
  testing::internal::CaptureStderr();
  Print(m_template, &data);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(m_boxes.Shown().empty());
  EXPECT_NE(corvane::test::PdfText(m_pdf).find("Mountain Bakery Ltd"), std::string::npos);
}

// The out folder is not made, so creating the PDF fails with ENOENT, and the failure comes back as
// a box and a result of 0, not as an exception.
TEST_F(PreviewExports, AFileThatCannotBeWrittenIsReportedNotThrown) {
  // No out folder: the PDF cannot be created.
  const FieldMap data = corvane::test::InvoiceData();
  EXPECT_EQ(Print(m_template, &data), 0);
  ASSERT_EQ(m_boxes.Shown().size(), 1u);
  EXPECT_EQ(m_boxes.Shown()[0].text, L"The invoice could not be printed.\nCannot create " + m_pdf.wstring() + L": " +
                                         platform::ErrnoWords(ENOENT) + L".");
  EXPECT_FALSE(std::filesystem::exists(m_pdf));
}

// A print-to-file path that names no regular file is refused in words before
// it is opened: the open of a named pipe waited for a reader for good, deaf
// to a terminate signal.
TEST_F(PreviewExports, APrintToFilePathThatIsNoFileIsRefusedInWordsUnopened) {
  SetUpOutFolder();
  std::filesystem::create_directory(m_dir / "folder.pdf");
  const corvane::test::NamedPipe pipe(m_dir / "pipe.pdf");
  ASSERT_TRUE(pipe.IsMade());
  const FieldMap data = corvane::test::InvoiceData();
  struct Case {
    std::filesystem::path path;
    std::wstring words;
  };
  for (const Case& test : {Case{m_dir / "folder.pdf", L"it is a folder, not a file."},
                           Case{pipe.Path(), L"it is a named pipe, not a file."},
                           Case{"/dev/null", L"it is a device, not a file."}}) {
    SCOPED_TRACE(test.path.string());
    // For this case only, printing goes to the case's path, over the fixture's own destination.
    const corvane::test::PrintToFile destination(test.path);
    platform::MessageBoxRecorder boxes;
    EXPECT_EQ(Print(m_template, &data), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const std::wstring path = platform::WideFromPath(test.path);
    EXPECT_EQ(boxes.Shown()[0].text, L"The invoice could not be printed.\nCannot create " + path + L": " + test.words);
    EXPECT_EQ(boxes.Shown()[0].caption, L"Corvane Preview");
  }
  // Neither the pipe nor the folder was touched: the folder is still a directory after the refused
  // print.
  EXPECT_FALSE(pipe.WasOpened()) << "the named pipe was opened";
  EXPECT_TRUE(std::filesystem::is_directory(m_dir / "folder.pdf"));
}

// A null title and null data still print: every bound field keeps its template text and no
// repeated line appears.
TEST_F(PreviewExports, NullArgumentsAreEmptyTextsAndNoData) {
  SetUpOutFolder();
  // No data: every field shows its template text, the repeat fields nothing.
  EXPECT_EQ(Print(m_template, nullptr, nullptr), 0);
  const std::string text = corvane::test::PdfText(m_pdf);
  EXPECT_NE(text.find("Invoice Number"), std::string::npos) << text;
  EXPECT_EQ(text.find("Rye flour"), std::string::npos);
  // With every argument null, only the missing template path is reported, in a single box.
  EXPECT_EQ(PrintInvoice(nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(m_boxes.Shown().size(), 1u) << "the missing template path is reported";
}

// Both message entry points return 0, for a null message and for one with arbitrary fields alike,
// and neither shows a box.
TEST_F(PreviewExports, TheMessageEntryPointsAreThin) {
  EXPECT_EQ(Preview_PreTranslateMsg(nullptr), 0);
  PreviewMsg message{nullptr, 10004, 0, 1, 2};
  EXPECT_EQ(Preview_PreTranslateMsg(&message), 0);
  Preview_ProcessDllIdle();  // returns: no idle work is left over
  EXPECT_TRUE(m_boxes.Shown().empty());
}

// The ordinal table keeps entry n at index n - 1 and ends with an entry whose ordinal is 0, at
// index 4; FindOrdinal returns null for 0 and for 5, past the end.
TEST(PreviewOrdinals, MapOneToFourToTheEntryPoints) {
  struct Expected {
    int32_t ordinal;
    const char* name;
    PreviewProc entry;
  };
  const Expected expected[] = {
      {1, "Preview_PreTranslateMsg", reinterpret_cast<PreviewProc>(&Preview_PreTranslateMsg)},
      {2, "Preview_ProcessDllIdle", reinterpret_cast<PreviewProc>(&Preview_ProcessDllIdle)},
      {3, "ShowInvoicePreview", reinterpret_cast<PreviewProc>(&ShowInvoicePreview)},
      {4, "PrintInvoice", reinterpret_cast<PreviewProc>(&PrintInvoice)},
  };
  for (const Expected& entry : expected) {
    EXPECT_EQ(preview::FindOrdinal(CorvanPreview_Ordinals, entry.ordinal), entry.entry) << entry.ordinal;
    EXPECT_STREQ(CorvanPreview_Ordinals[entry.ordinal - 1].name, entry.name);
  }
  EXPECT_EQ(CorvanPreview_Ordinals[4].ordinal, 0) << "the table ends after ordinal 4";
  EXPECT_EQ(preview::FindOrdinal(CorvanPreview_Ordinals, 5), nullptr);
  EXPECT_EQ(preview::FindOrdinal(CorvanPreview_Ordinals, 0), nullptr);
}

// Printing goes to a file only when CORVANE_PRINT_TO_FILE is set and not empty; the variable is
// unset again at the end so the tests after this one keep running without it.
TEST(PrintDestination, IsTheFileNamedByTheEnvironment) {
  unsetenv("CORVANE_PRINT_TO_FILE");
  EXPECT_FALSE(preview::PrintToFileDestination());
  setenv("CORVANE_PRINT_TO_FILE", "", 1);
  EXPECT_FALSE(preview::PrintToFileDestination()) << "an empty name prints through the dialog";
  setenv("CORVANE_PRINT_TO_FILE", "/tmp/x/invoice.pdf", 1);
  EXPECT_EQ(preview::PrintToFileDestination(), std::filesystem::path("/tmp/x/invoice.pdf"));
  unsetenv("CORVANE_PRINT_TO_FILE");
}

}  // namespace
