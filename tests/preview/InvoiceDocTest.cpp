/*
 * Checks how InvoiceDoc binds a FieldMap into a saved template. Each test fills m_data through
 * Put, writes template items to a temporary file with Load, and then reads the bound draw objects
 * of the first page back through Object and Rows. SetUp forces a locale with comma decimals, dot
 * thousands and day.month.year dates, so formatted numbers and dates compare against fixed
 * strings; TearDown removes it again. The tests cover plain data fields, repeat fields with their
 * row limits and gaps, binding decided by the first object of a name, hidden-line counts and
 * warnings, bad keys, missing templates and the document's own copy of the data.
 */
#include "preview/InvoiceDoc.h"

#include <gtest/gtest.h>

#include "PreviewFixtures.h"
#include "TestEnvironment.h"
#include "platform/LocaleFormat.h"
#include "platform/MessageBox.h"
#include "platform/TextCodec.h"
#include "preview/DrawRepeatField.h"
#include "preview/ReportRendering.h"

using corvane::test::InchRect;

namespace {

class InvoiceDocBinding : public ::testing::Test {
protected:
  // With this locale, 1234.5 is shown as "1.234,50" and 7 March 2024 as "07.03.2024". The
  // expectations of the binding tests depend on these three settings.
  void SetUp() override {
    platform::LocaleInfo locale;
    locale.decimalSeparator = L",";
    locale.thousandsSeparator = L".";
    locale.shortDatePattern = L"%d.%m.%Y";
    platform::SetUserLocaleOverride(locale);
  }
  // Passing nullopt drops the override, so the locale set in SetUp does not leak into later tests.
  void TearDown() override { platform::SetUserLocaleOverride(std::nullopt); }

  // Saves the items as the template, loads and binds the data.
  bool Load(const std::vector<TemplateItem>& items, const std::wstring& fileName = L"invoice.zlt") {
    // The file goes into the fixture's temporary directory under the given name, which lets a test
    // try a file name with non-ASCII letters.
    const auto path = m_dir.Path() / platform::PathFromWide(fileName);
    corvane::test::SaveTemplate(items, path);
    m_doc.SetTemplatePath(platform::WideFromPath(path));
    // SetData is called on every load, so the data bound is m_data as it stands at this moment.
    // Put calls made after Load do not reach the document, which keeps its own copy.
    m_doc.SetData(m_data);
    // Returns LoadAndBind's result as it is. A false result can still leave other objects bound,
    // as the bad-key test shows.
    return m_doc.LoadAndBind();
  }
  // Reads the object at this index in container 0, the first page template. The index must name an
  // existing object, since the returned pointer is dereferenced as it comes.
  const CDrawObject& Object(int32_t index) { return *m_doc.GetGenerator().GetObject(index, 0); }
  const std::vector<std::wstring>& Rows(int32_t index) {
    // The cast assumes the object is a repeat field. Callers use it only on objects they placed as
    // repeat items, or after checking GetKind.
    return static_cast<const CDrawRepeatField&>(Object(index)).GetRows();
  }
  // FieldId(field, row) is the key the document finds under a name such as "FLD_100_000" for field
  // 100, row 0, as the copy test at the end shows.
  void Put(int32_t field, int32_t row, const Value& value) { m_data.Insert(FieldId(field, row), value); }

  corvane::test::TempDir m_dir;
  // Built up by Put and copied into m_doc at each Load.
  FieldMap m_data;
  InvoiceDoc m_doc;
};

// Field 111 has no entry, the unnamed item has no name to look up, and the label carrying field
// 110's name is the first object of that name. So these three keep their template texts, while the
// four fields with data take their formatted text.
TEST_F(InvoiceDocBinding, DataFieldsTakeTheDisplayTextOrKeepTheTemplateText) {
  Put(100, 0, Value(L"2024-0042"));
  Put(103, 0, Value(1234.5));
  Put(101, 0, Value(platform::OleDateTime(2024, 3, 7)));
  Put(108, 0, Value(int32_t{15}));
  Put(110, 0, Value(L"Skopje"));
  ASSERT_TRUE(
      Load({corvane::test::FieldItem(L"FLD_100_000", L"Number", InchRect{0, 0, 2, 0.3}),
            corvane::test::FieldItem(L"FLD_103_000", L"Total", InchRect{0, 1, 2, 1.3}),
            corvane::test::FieldItem(L"FLD_101_000", L"Date", InchRect{0, 2, 2, 2.3}),
            corvane::test::FieldItem(L"FLD_108_000", L"Delay", InchRect{0, 3, 2, 3.3}),
            corvane::test::FieldItem(L"FLD_111_000", L"Client", InchRect{0, 4, 2, 4.3}),
            corvane::test::FieldItem(L"", L"No name", InchRect{0, 5, 2, 5.3}, TemplateItemType::DataField),
            corvane::test::LabelItem(L"Label", InchRect{0, 6, 2, 6.3}, L"FLD_110_000")}));
  EXPECT_EQ(Object(0).GetText(), L"2024-0042");
  EXPECT_EQ(Object(1).GetText(), L"1.234,50");
  EXPECT_EQ(Object(2).GetText(), L"07.03.2024");
  EXPECT_EQ(Object(3).GetText(), L"15");
  EXPECT_EQ(Object(4).GetText(), L"Client");   // no entry: the template text stays
  EXPECT_EQ(Object(5).GetText(), L"No name");  // no name: never bound
  EXPECT_EQ(Object(6).GetText(), L"Label");    // the first of its name is a label: not bound
  // None of these items is a repeat field, so no line can be hidden and the warning is empty.
  EXPECT_EQ(m_doc.HiddenLineCount(), 0);
  EXPECT_EQ(m_doc.HiddenLinesWarning(), L"");
}

TEST_F(InvoiceDocBinding, RepeatFieldsStopAtTheFirstMissingRow) {
  // Row 2 is left out, so reading stops after rows 0 and 1 and row 3 is never reached.
  Put(3, 0, Value(int32_t{5}));
  Put(3, 1, Value(int32_t{6}));
  Put(3, 3, Value(int32_t{8}));
  ASSERT_TRUE(Load({corvane::test::RepeatItem(L"FLD_003_000", 5, InchRect{0, 0, 1, 0.2})}));
  EXPECT_EQ(Rows(0), (std::vector<std::wstring>{L"5", L"6"}));
  EXPECT_EQ(m_doc.HiddenLineCount(), 0);  // the row after the gap is no line of this invoice
}

TEST_F(InvoiceDocBinding, RepeatFieldsStartAtTheRowOfTheirName) {
  // These are rows 0 to 4 of field 2. The first item's name ends in 002, so it starts reading at
  // row 2 and takes rows 2, 3 and 4 before row 5 is missing, well within its limit of 10.
  for (int32_t row = 0; row < 5; ++row) Put(2, row, Value(L"price " + std::to_wstring(row)));
  ASSERT_TRUE(Load({corvane::test::RepeatItem(L"FLD_002_002", 10, InchRect{0, 0, 1, 0.2}),
                    corvane::test::RepeatItem(L"FLD_002_000", 0, InchRect{2, 0, 3, 0.2})}));
  EXPECT_EQ(Rows(0), (std::vector<std::wstring>{L"price 2", L"price 3", L"price 4"}));
  EXPECT_TRUE(Rows(1).empty());  // limit 0: no rows, on purpose
  // The limit-0 field leaves all five rows unread, yet none of them counts as hidden.
  EXPECT_EQ(m_doc.HiddenLineCount(), 0);
  EXPECT_EQ(m_doc.HiddenLinesWarning(), L"");
}

// The first row is looked up under the field's name as it stands, every
// later one under its formatted key, also past row 999, whose next key
// sorts far from it.
TEST_F(InvoiceDocBinding, RepeatFieldsTakeTheirNameFirstAndFormattedKeysAfter) {
  // This entry is inserted under the raw lowercase name, which is how the first item finds its
  // first row. The lowercase row-1 key is passed over, because row 1 is looked up under FieldId(2,
  // 1).
  m_data.Insert(FieldId(std::wstring(L"fld_002_000")), Value(L"first"));
  m_data.Insert(FieldId(std::wstring(L"fld_002_001")), Value(L"not taken"));
  Put(2, 1, Value(L"second"));
  Put(2, 2, Value(L"third"));
  // These are rows 998 to 1001 of field 4. The second item starts at row 998 with a limit of 3, so
  // it shows 998, 999 and 1000 and leaves 1001 over.
  for (int32_t row = 998; row <= 1001; ++row) Put(4, row, Value(L"unit " + std::to_wstring(row)));
  ASSERT_TRUE(Load({corvane::test::RepeatItem(L"fld_002_000", 10, InchRect{0, 0, 1, 0.2}),
                    corvane::test::RepeatItem(L"FLD_004_998", 3, InchRect{2, 0, 3, 0.2})}));
  EXPECT_EQ(Rows(0), (std::vector<std::wstring>{L"first", L"second", L"third"}));
  EXPECT_EQ(Rows(1), (std::vector<std::wstring>{L"unit 998", L"unit 999", L"unit 1000"}));
  EXPECT_EQ(m_doc.HiddenLineCount(), 1);  // row 1001, past the limit
}

TEST_F(InvoiceDocBinding, TheFirstObjectOfANameSaysHowAllOfThatNameAreBound) {
  Put(1, 0, Value(L"Apples"));
  Put(1, 1, Value(L"Pears"));
  const auto field = corvane::test::FieldItem(L"FLD_001_000", L"Item", InchRect{0, 0, 2, 0.2});
  const auto label = corvane::test::LabelItem(L"Label", InchRect{0, 2, 2, 2.2}, L"FLD_001_000");
  const auto repeat = corvane::test::RepeatItem(L"FLD_001_000", 10, InchRect{0, 1, 2, 1.2}, L"Rows");
  struct Case {
    const char* order;
    std::vector<TemplateItem> items;
    std::vector<std::wstring> texts;              // of each object after binding
    std::vector<std::vector<std::wstring>> rows;  // of each object that is a repeat field
  };
  const std::vector<std::wstring> none;
  const std::vector<std::wstring> both{L"Apples", L"Pears"};
  // Each case loads two objects of the same name in the given order. A field first binds the later
  // objects as fields: a label takes "Apples", and a repeat field takes "Apples" as its text but
  // gets no rows. A repeat field first takes both rows, while a later field or label keeps its
  // template text. A label first leaves the field unbound.
  for (const Case& test : {
           Case{"field, label", {field, label}, {L"Apples", L"Apples"}, {}},
           Case{"label, field", {label, field}, {L"Label", L"Item"}, {}},
           Case{"field, repeat field", {field, repeat}, {L"Apples", L"Apples"}, {none, none}},
           Case{"repeat field, field", {repeat, field}, {L"Rows", L"Item"}, {both, none}},
           Case{"repeat field, label", {repeat, label}, {L"Rows", L"Label"}, {both, none}},
       }) {
    ASSERT_TRUE(Load(test.items)) << test.order;
    for (size_t i = 0; i < test.texts.size(); ++i) {
      EXPECT_EQ(Object(static_cast<int32_t>(i)).GetText(), test.texts[i]) << test.order << ", object " << i;
      // Only repeat fields have rows to compare. The rows vector is indexed by object and is left
      // empty for cases without a repeat field, so at() is never reached for them.
      if (Object(static_cast<int32_t>(i)).GetKind() == kDrawRepeatField) {
        EXPECT_EQ(Rows(static_cast<int32_t>(i)), test.rows.at(i)) << test.order << ", object " << i;
      }
    }
    // Loading again adds another page to the generator, so it is emptied first. This keeps each
    // case's objects in container 0.
    m_doc.GetGenerator().Clear();
  }
}

TEST_F(InvoiceDocBinding, FieldsWithoutCaptionBindAndDraw) {
  // Field numbers 12..99 have no caption; they bind like any other key.
  Put(50, 0, Value(L"fifty"));
  Put(50, 1, Value(L"fifty-one"));
  Put(60, 0, Value(L"sixty"));
  ASSERT_TRUE(Load({corvane::test::FieldItem(L"FLD_060_000", L"Sixty", InchRect{0, 0, 2, 0.2}),
                    corvane::test::RepeatItem(L"FLD_050_000", 4, InchRect{0, 1, 2, 1.2}),
                    corvane::test::FieldItem(L"FLD_099_000", L"Template text", InchRect{0, 3, 2, 3.2})}));
  // A fixed text measurer and a page recorder let the page be drawn into a recording instead of a
  // device. The recorded texts are then read back in drawing order.
  platform::gdi::FixedTextMeasurer measurer;
  platform::gdi::PageRecorder page(corvane::test::Metrics(96), measurer);
  // Field 99 has no data, so its template text is what gets drawn after the two rows of field 50.
  EXPECT_NO_THROW(m_doc.GetGenerator().DrawPage(page, 1));
  EXPECT_EQ(corvane::test::TextsOf(page.Page()),
            (std::vector<std::wstring>{L"sixty", L"fifty", L"fifty-one", L"Template text"}));
}

TEST_F(InvoiceDocBinding, LinesBeyondTheRowLimitAreCountedAndWarnedOf) {
  // Both columns get 35 rows against a limit of 30 each, so rows 30 to 34 are left over in each.
  // The count below is 5, not 10, so those five lines are counted once, not once per column.
  for (int32_t row = 0; row < 35; ++row) {
    Put(1, row, Value(L"item " + std::to_wstring(row)));
    Put(10, row, Value(row * 1.0));
  }
  ASSERT_TRUE(Load({corvane::test::RepeatItem(L"FLD_001_000", 30, InchRect{0, 0, 2, 0.2}),
                    corvane::test::RepeatItem(L"FLD_010_000", 30, InchRect{3, 0, 4, 0.2})}));
  EXPECT_EQ(Rows(0).size(), 30u);
  EXPECT_EQ(m_doc.HiddenLineCount(), 5);
  EXPECT_EQ(m_doc.ShownLineCount(), 30);
  EXPECT_EQ(m_doc.HiddenLinesWarning(),
            L"5 invoice lines are not shown: the template has room for 30 lines only.");
  // The static formatter switches to singular words when given 1.
  EXPECT_EQ(InvoiceDoc::FormatHiddenLinesWarning(1, 1),
            L"1 invoice line is not shown: the template has room for 1 line only.");
}

TEST_F(InvoiceDocBinding, RowsBelowTheLargestPageAreCountedAndWarnedOf) {
  // Rows of an eighth of an inch from 100 inches down: the largest page (200
  // inches) ends after 800 of them.
  for (int32_t row = 0; row < 2000; ++row) Put(1, row, Value(L"item " + std::to_wstring(row)));
  // The limit of 5000 is far above the 2000 rows, so every hidden line here comes from the page
  // height: 2000 - 800 = 1200.
  ASSERT_TRUE(Load({corvane::test::RepeatItem(L"FLD_001_000", 5000, InchRect{0, 100, 2, 100.125})}));
  EXPECT_EQ(Rows(0).size(), 2000u);
  EXPECT_EQ(m_doc.HiddenLineCount(), 1200);
  EXPECT_EQ(m_doc.ShownLineCount(), 800);
  EXPECT_EQ(m_doc.HiddenLinesWarning(),
            L"1200 invoice lines are not shown: the largest page has room for 800 lines only.");
  // The paper size taken from the generator equals the largest page.
  EXPECT_EQ(preview::ReportPaperSize(m_doc.GetGenerator()).heightInches, 200.0);

  // Rows that end on the page leave nothing out.
  m_doc.GetGenerator().Clear();
  // Rows of 0.0625 inch from the top end at 2000 * 0.0625 = 125 inches, below the largest page,
  // and the paper comes out 125 + 0.25 = 125.25 inches tall.
  ASSERT_TRUE(Load({corvane::test::RepeatItem(L"FLD_001_000", 5000, InchRect{0, 0, 2, 0.0625})}));
  EXPECT_EQ(m_doc.HiddenLineCount(), 0);
  EXPECT_EQ(preview::ReportPaperSize(m_doc.GetGenerator()).heightInches, 2000 * 0.0625 + 0.25);
}

TEST_F(InvoiceDocBinding, RepeatFieldWithABadKeyFailsTheLoadButNotTheRest) {
  Put(100, 0, Value(L"2024-0042"));
  platform::MessageBoxRecorder boxes;
  // The repeat item's name is no field key, so LoadAndBind returns false and shows one "Field
  // parse error" box. The data field after it is still bound.
  EXPECT_FALSE(Load({corvane::test::RepeatItem(L"Price column", 5, InchRect{0, 0, 1, 0.2}),
                     corvane::test::FieldItem(L"FLD_100_000", L"Number", InchRect{0, 1, 2, 1.3})}));
  EXPECT_TRUE(Rows(0).empty());
  EXPECT_EQ(Object(1).GetText(), L"2024-0042");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"Field parse error");
  EXPECT_EQ(boxes.Shown()[0].caption, L"Corvane Preview");
}

TEST_F(InvoiceDocBinding, TemplateUnderANonAsciiNameLoads) {
  Put(100, 0, Value(L"2024-0042"));
  // The file name mixes non-ASCII letters with ASCII ones, exercising the wide-to-path conversion
  // in Load.
  ASSERT_TRUE(Load({corvane::test::FieldItem(L"FLD_100_000", L"Number", InchRect{0, 0, 2, 0.3})},
                   L"\u0424\u0430\u043a\u0442\u0443\u0440\u0430 \u00e9.zlt"));
  EXPECT_EQ(Object(0).GetText(), L"2024-0042");
}

TEST_F(InvoiceDocBinding, MissingTemplateLeavesNoPages) {
  platform::MessageBoxRecorder boxes;
  // The path is set directly, so no template is written. The load fails, shows one box and leaves
  // the generator without pages.
  m_doc.SetTemplatePath((m_dir / "missing.zlt").wstring());
  EXPECT_FALSE(m_doc.LoadAndBind());
  EXPECT_EQ(m_doc.GetGenerator().GetPageCount(), 0);
  EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(InvoiceDocBinding, TheDocumentKeepsItsOwnCopyOfTheData) {
  Put(100, 0, Value(L"before"));
  // SetData copies the map, so clearing and refilling m_data afterwards leaves the document's
  // entry at "before".
  m_doc.SetData(m_data);
  m_data.Clear();
  Put(100, 0, Value(L"after"));
  ASSERT_NE(m_doc.GetData().Find(L"FLD_100_000"), nullptr);
  EXPECT_EQ(m_doc.GetData().Find(L"FLD_100_000")->GetText(), L"before");
}

}  // namespace
