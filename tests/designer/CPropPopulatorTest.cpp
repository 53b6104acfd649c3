/*
 * Tests the property-tree populators of the report entities by driving their tree items the way
 * the property bar does. The fixture adds one entity to a container, asks the entity which
 * populator kind it wants, binds a fresh populator to it with a redraw counter, fills the tree and
 * copies the entity's values into the items. A test then activates an item, sets its text and
 * commits it. It checks the entity's values, the container's undo count and modified flag, the
 * redraw count, and any message box caught by MessageBoxRecorder. Font dialogs are stubbed through
 * SetFontHandler.
 */
#include "designer/proptree/CPropPopulator.h"

#include <gtest/gtest.h>

#include "platform/CommonDialogs.h"
#include "platform/MessageBox.h"
#include "template/CInvoiceRepeatField.h"
#include "template/CReportEntityBox.h"
#include "template/CReportEntityLabel.h"
#include "template/CReportEntityLine.h"
#include "template/CReportEntityPicture.h"
#include "template/CReportInvoiceField.h"
#include "template/TemplateHelpers.h"
#include "template/diagram/CDiagramEntityContainer.h"

using namespace designer;

namespace {

// A container holding one entity, shown in a tree by the entity's populator.
class PopulatorTest : public ::testing::Test {
public:
  // The order matters: the rectangle is set before the container takes ownership, and the
  // populator is bound to the entity before Populate and UpdateFromEntity run. The raw pointer
  // returned stays owned by m_container. The default rectangle is 10, 20, 110, 80.
  template <class Entity>
  Entity* Show(std::unique_ptr<Entity> made, double left = 10, double top = 20, double right = 110,
               double bottom = 80) {
    made->SetRect(left, top, right, bottom);
    Entity* entity = made.get();
    m_container.Add(std::move(made));
    // Clears the flag so that a later IsModified check reflects only what the tree wrote.
    m_container.SetModified(false);
    // Each Show replaces and destroys the previous populator, so only the last entity shown is
    // bound to the tree.
    m_populator = MakePopulator(entity->GetPopulator());
    m_populator->SetEntity(entity);
    m_populator->SetRedraw([this] { ++m_redraws; });
    m_populator->Populate(m_tree);
    m_populator->UpdateFromEntity();
    return entity;
  }

  // Takes the first visible item with exactly this label. When none has it, a nonfatal failure is
  // recorded, with the label narrowed one wchar_t per char, and nullptr is returned.
  CPropTreeItem* Item(const std::wstring& label) {
    for (CPropTreeItem* item : m_tree.GetVisibleItems()) {
      if (item->GetLabelText() == label) return item;
    }
    ADD_FAILURE() << "no item " << std::string(label.begin(), label.end());
    return nullptr;
  }
  // A missing item or an item of another kind both fail the expectation and give nullptr.
  template <class Kind>
  Kind* ItemOf(const std::wstring& label) {
    auto* item = dynamic_cast<Kind*>(Item(label));
    EXPECT_NE(item, nullptr);
    return item;
  }

  // Labels appear in the tree's visible order, so the tests below also check the order of the
  // rows.
  std::vector<std::wstring> Labels() {
    std::vector<std::wstring> labels;
    for (CPropTreeItem* item : m_tree.GetVisibleItems()) labels.push_back(item->GetLabelText());
    return labels;
  }

  // What the property bar does when the user types into an edit item.
  void Type(const std::wstring& label, const std::wstring& text) {
    auto* edit = ItemOf<CPropTreeItemEdit>(label);
    edit->Activate();
    edit->SetText(text);
    edit->CommitChanges();
  }

  // Members are destroyed in reverse order, so the populator and the tree go before the container
  // that owns the entities.
  CDiagramEntityContainer m_container;
  CPropTree m_tree;
  // Holds the populator returned by MakePopulator, which is null for PopulatorKind::None.
  std::unique_ptr<CPropPopulator> m_populator;
  // Incremented by the populator's redraw callback. The tests treat it as the count of writes that
  // reached an entity.
  int m_redraws = 0;
};

// The four position rows, which every kind lists right after its kind-specific leading rows.
const std::vector<std::wstring> kPositions = {L"X1", L"Y1", L"X2", L"Y2"};

// Concatenates the parts in the order given.
std::vector<std::wstring> Join(std::vector<std::vector<std::wstring>> parts) {
  std::vector<std::wstring> all;
  for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

TEST_F(PopulatorTest, EachKindListsItsItemsUnderGeneral) {
  const std::vector<std::wstring> text = {L"Font Color", L"Font", L"Align"};
  struct Case {
    std::function<CDiagramEntity*(PopulatorTest&)> show;
    std::vector<std::wstring> labels;
  };
  // Each case shows a fresh entity in the same fixture, so the tree must hold only the new
  // entity's rows afterwards. "General" is the first visible row for every kind.
  const Case cases[] = {
      {[](PopulatorTest& t) { return t.Show(std::make_unique<CReportInvoiceField>(100)); },
       Join({{L"General"}, kPositions, text})},
      {[](PopulatorTest& t) { return t.Show(std::make_unique<CInvoiceRepeatField>(2)); },
       Join({{L"General"}, kPositions, text})},
      {[](PopulatorTest& t) { return t.Show(std::make_unique<CReportEntityLabel>()); },
       Join({{L"General", L"Text"}, kPositions, text})},
      {[](PopulatorTest& t) { return t.Show(std::make_unique<CReportEntityLine>()); },
       Join({{L"General", L"Thickness"}, kPositions, {L"Border Color"}})},
      {[](PopulatorTest& t) { return t.Show(std::make_unique<CReportEntityBox>()); },
       Join({{L"General", L"Thickness"}, kPositions, {L"Border Color"}})},
      {[](PopulatorTest& t) { return t.Show(std::make_unique<CReportEntityPicture>()); },
       Join({{L"General"}, kPositions, {L"Picture"}})},
  };
  for (const Case& c : cases) {
    c.show(*this);
    EXPECT_EQ(Labels(), c.labels);
    // The X1 hint text is the same whatever the kind of entity.
    EXPECT_EQ(Item(L"X1")->GetInfoText(), L"Horizontal Position for Point 1");
  }
  EXPECT_EQ(MakePopulator(PopulatorKind::None), nullptr);
}

TEST_F(PopulatorTest, AFieldShowsItsValuesAndWritesAnEditBackAsOneUndoStep) {
  // A left edge of 10.7 checks how a fractional edge is shown: "10" rather than the rounded "11".
  auto* field = Show(std::make_unique<CReportInvoiceField>(100), 10.7, 20, 110, 80);
  // The item values below mirror these setters: 0x0000FF comes back as the colour, alignment 2
  // shows as "Right", size 90 as font height 90, and bold as weight 700.
  field->SetTextColor(0x0000FF);
  field->SetAlignment(2);
  field->SetFontSize(90);
  field->SetBold(true);
  field->SetUnderline(true);
  // Setting values on the entity does not refresh the items, so they are copied into the tree
  // again here.
  m_populator->UpdateFromEntity();
  EXPECT_EQ(ItemOf<CPropTreeItemEdit>(L"X1")->GetText(), L"10") << "the edge truncated";
  EXPECT_EQ(ItemOf<CPropTreeItemEdit>(L"Y2")->GetText(), L"80");
  EXPECT_EQ(ItemOf<CPropTreeItemColor>(L"Font Color")->GetItemValue(), 0x0000FFu);
  EXPECT_EQ(ItemOf<CPropTreeItemCombo>(L"Align")->GetDisplayText(), L"Right");
  const auto& font = ItemOf<CPropTreeItemFont>(L"Font")->GetFont();
  EXPECT_EQ(font.height, 90);
  EXPECT_EQ(font.weight, 700);
  EXPECT_TRUE(font.underline);
  EXPECT_FALSE(font.italic);

  // The edit below must add exactly one undo step on top of this count.
  const int undo = m_container.GetUndoCount();
  Type(L"Y2", L"95");
  EXPECT_DOUBLE_EQ(field->GetBottom(), 95);
  EXPECT_DOUBLE_EQ(field->GetLeft(), 10.7) << "an edge that was not edited keeps its fraction";
  EXPECT_EQ(m_container.GetUndoCount(), undo + 1);
  EXPECT_TRUE(m_container.IsModified());
  EXPECT_EQ(m_redraws, 1);

  // After undo the entity is read through the container, which holds the restored state.
  m_container.Undo();
  EXPECT_DOUBLE_EQ(m_container.GetAt(0)->GetBottom(), 80);
}

// Items show truncated edges ("10" for 10.7). Committing them untouched must not write the
// truncated numbers back: the fractions stay, and no undo step, modified flag or redraw follows.
TEST_F(PopulatorTest, CommittingUnchangedValuesLeavesTheEntityAndTheTemplateAlone) {
  auto* field = Show(std::make_unique<CReportInvoiceField>(100), 10.7, 20.2, 110.9, 80.5);
  const int undo = m_container.GetUndoCount();
  for (const wchar_t* label : {L"X1", L"Y1", L"X2", L"Y2"}) {
    auto* edit = ItemOf<CPropTreeItemEdit>(label);
    edit->Activate();
    edit->CommitChanges();
  }
  EXPECT_DOUBLE_EQ(field->GetLeft(), 10.7);
  EXPECT_DOUBLE_EQ(field->GetRight(), 110.9);
  EXPECT_EQ(m_container.GetUndoCount(), undo);
  EXPECT_FALSE(m_container.IsModified());
  EXPECT_EQ(m_redraws, 0);
}

// Within one activation only the first commit is applied: "3" is written and "5" is ignored. The
// text "5" stays in the item, so the next activation commits it.
TEST_F(PopulatorTest, AnItemCommitsOncePerActivation) {
  auto* box = Show(std::make_unique<CReportEntityBox>());
  auto* thickness = ItemOf<CPropTreeItemEdit>(L"Thickness");
  const int undo = m_container.GetUndoCount();
  thickness->Activate();
  thickness->SetText(L"3");
  thickness->CommitChanges();  // Return
  thickness->SetText(L"5");
  thickness->CommitChanges();  // the focus leaves: nothing more
  EXPECT_EQ(box->GetBorderWidth(), 3);
  EXPECT_EQ(m_container.GetUndoCount(), undo + 1);
  thickness->Activate();
  thickness->CommitChanges();
  EXPECT_EQ(box->GetBorderWidth(), 5) << "a new activation commits again";
}

// The stubbed dialog returns the initial choice with only the weight replaced. Bold is expected
// for weight 700 alone, not 600 or 800.
TEST_F(PopulatorTest, OnlyWeightSevenHundredIsBold) {
  auto* label = Show(std::make_unique<CReportEntityLabel>());
  auto* font = ItemOf<CPropTreeItemFont>(L"Font");
  for (const auto& [weight, bold] : std::vector<std::pair<int, bool>>{{600, false}, {700, true}, {800, false}}) {
    // The structured binding is copied into a named capture so the lambda keeps this iteration's
    // weight.
    platform::SetFontHandler([weight = weight](const platform::FontRequest& request) {
      platform::FontChoice choice = request.initial;
      choice.weight = weight;
      return std::optional<platform::FontChoice>(choice);
    });
    font->Activate();
    font->Browse(nullptr);
    EXPECT_EQ(label->GetBold(), bold) << weight;
  }
  // Clears the stub so later tests do not get this fixed font choice.
  platform::SetFontHandler({});
}

TEST_F(PopulatorTest, ALabelEditsItsTextAndAPositionTakesOnlyAWholeNumberOnThePaper) {
  // The paper's size, 816 by 1056, sets the ranges quoted in the refusal messages below.
  m_container.SetVirtualSize({816, 1056});
  auto* label = Show(std::make_unique<CReportEntityLabel>());
  EXPECT_EQ(ItemOf<CPropTreeItemEdit>(L"Text")->GetText(), label->GetTitle());
  // Text is stored verbatim, commas and quotes included.
  Type(L"Text", L"Total, \"net\"");
  EXPECT_EQ(label->GetTitle(), L"Total, \"net\"");
  // Blanks around the digits are accepted.
  Type(L"X1", L" 42 ");
  EXPECT_DOUBLE_EQ(label->GetLeft(), 42);

  struct Case {
    const wchar_t* label;
    const wchar_t* typed;
    const wchar_t* told;
  } refused[] = {
      {L"X1", L"abc", L"X1 must be a whole number from 0 to 816."},
      {L"X1", L"42px", L"X1 must be a whole number from 0 to 816."},
      {L"X2", L"2147483647", L"X2 must be a whole number from 0 to 816."},
      {L"X2", L"99999999999", L"X2 must be a whole number from 0 to 816."},
      {L"Y2", L"-5000", L"Y2 must be a whole number from 0 to 1056."},
      {L"Y1", L"1057", L"Y1 must be a whole number from 0 to 1056."},
      {L"Y1", L"300", L"Y1 must not be greater than Y2."},
      {L"X1", L"500", L"X1 must not be greater than X2."},
  };
  // Taken once: each refusal must leave the rectangle unchanged, so it holds for every case. By
  // now the label's rectangle is 42, 20, 110, 80, so Y1 300 exceeds Y2 80 and X1 500 exceeds X2
  // 110.
  const platform::gdi::Rect before = label->GetRect();
  for (const Case& c : refused) {
    SCOPED_TRACE(std::wstring(c.label) + L" = " + c.typed);
    platform::MessageBoxRecorder boxes;
    Type(c.label, c.typed);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, c.told);
    EXPECT_EQ(label->GetRect(), before);
    // Picks the edge that the item's label names (X1 left, X2 right, Y1 top, Y2 bottom) and
    // expects the item to show that edge again as a whole number.
    EXPECT_EQ(ItemOf<CPropTreeItemEdit>(c.label)->GetText(),
              std::to_wstring(std::wstring(c.label)[0] == L'X' ? (c.label[1] == L'1' ? before.left : before.right)
                                                               : (c.label[1] == L'1' ? before.top : before.bottom)))
        << "the item shows the entity again";
  }
}

TEST_F(PopulatorTest, AThicknessIsRefusedBelowZeroAndBeyondThePage) {
  m_container.SetVirtualSize({816, 1056});
  auto* box = Show(std::make_unique<CReportEntityBox>());
  struct Case {
    const wchar_t* typed;
    int32_t width;  // -1: refused, the width stays
  } cases[] = {{L"3", 3}, {L"abc", 0}, {L"-3", -1}, {L"1000000", -1}, {L"817", -1}, {L"816", 816}, {L"2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const int32_t before = box->GetBorderWidth();
    platform::MessageBoxRecorder boxes;
    Type(L"Thickness", c.typed);
    if (c.width >= 0) {
      EXPECT_TRUE(boxes.Shown().empty());
      EXPECT_EQ(box->GetBorderWidth(), c.width);
    } else {
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_EQ(boxes.Shown()[0].text, L"Thickness must be a whole number from 0 to 816.");
      EXPECT_EQ(box->GetBorderWidth(), before);
      EXPECT_EQ(ItemOf<CPropTreeItemEdit>(L"Thickness")->GetText(), std::to_wstring(before));
    }
  }
}

// An editor that keeps its entities within bounds, or lets them lie
// anywhere.
class RestrainingEditor : public CDiagramParent {
public:
  // nullopt means no restraint, so positions may lie off the paper.
  explicit RestrainingEditor(std::optional<platform::gdi::Rect> bounds) : m_bounds(bounds) {}
  // Snapping is off, so the grid size returned below is not expected to change the typed values.
  bool GetSnapToGrid() const override { return false; }
  platform::gdi::Size GetGridSize() const override { return {8, 8}; }
  std::optional<platform::gdi::Rect> GetRestraintBounds() const override { return m_bounds; }

private:
  std::optional<platform::gdi::Rect> m_bounds;
};

// The refusal range comes from the editor's restraint bounds, not from the paper. With no editor
// restraint, positions outside the 816 by 1056 paper are taken.
TEST_F(PopulatorTest, PositionsOutsideThePaperAreRefusedOnlyAsTheEditorRestrains) {
  m_container.SetVirtualSize({816, 1056});
  auto* box = Show(std::make_unique<CReportEntityBox>());
  RestrainingEditor free(std::nullopt);
  box->SetParent(&free);
  {
    platform::MessageBoxRecorder boxes;
    Type(L"X2", L"900");
    Type(L"Y1", L"-20");
    EXPECT_TRUE(boxes.Shown().empty()) << "without a restraint a position off the paper is taken";
    EXPECT_EQ(box->GetRect().right, 900);
    EXPECT_EQ(box->GetRect().top, -20);
    // Moves the top and the left edge back inside the margins used next, leaving 100, 70, 900, 80.
    // The right edge of 900 stays outside them.
    Type(L"Y1", L"70");
    Type(L"X1", L"100");
  }
  RestrainingEditor margins(platform::gdi::Rect{50, 60, 700, 1000});
  box->SetParent(&margins);
  platform::MessageBoxRecorder boxes;
  Type(L"X2", L"701");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, L"X2 must be a whole number from 50 to 700.");
  // The refused 701 leaves the earlier 900 in place.
  EXPECT_EQ(box->GetRect().right, 900);
  Type(L"X2", L"700");
  EXPECT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(box->GetRect(), (platform::gdi::Rect{100, 70, 700, 80}));
  // Detaches the box so that it does not point at the editors, which are locals ending with this
  // test while the container lives on.
  box->SetParent(nullptr);
}

TEST_F(PopulatorTest, ALineRunsEitherWay) {
  m_container.SetVirtualSize({816, 1056});
  // X1 300 is greater than X2 110, which would be refused for a label.
  auto* line = Show(std::make_unique<CReportEntityLine>(), 10, 20, 110, 80);
  platform::MessageBoxRecorder boxes;
  Type(L"X1", L"300");
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_DOUBLE_EQ(line->GetLeft(), 300);
}

TEST_F(PopulatorTest, ARepeatFieldsPlaceIsWhatIsSaved) {
  // The field has two rows over 100, 50, 300, 290. The header given below is 24 high (50 to 74).
  auto* field = Show(std::make_unique<CInvoiceRepeatField>(2), 100, 50, 300, 290);
  CInvoiceRepeatHeaderField* header = field->GetHeader();
  header->SetRect(100, 50, 300, 74);
  m_populator->UpdateFromEntity();
  // Rebuilds the rectangle from what would be saved: left, top and right converted from inches to
  // pixels, and the bottom as top plus the repeat height.
  auto saved = [&] {
    const TemplateItem item = *field->MakeTemplateItem();
    using namespace template_props;
    return platform::gdi::Rect{ModelInchesToPixels(item.GetProperty(kLeft).AsDouble()),
                               ModelInchesToPixels(item.GetProperty(kTop).AsDouble()),
                               ModelInchesToPixels(item.GetProperty(kRight).AsDouble()),
                               ModelInchesToPixels(item.GetProperty(kTop).AsDouble()) +
                                   item.GetProperty(kRepeatHeight).AsInt()};
  };
  Type(L"X2", L"400");
  EXPECT_EQ(field->GetRect(), (platform::gdi::Rect{100, 50, 400, 290}));
  EXPECT_EQ(saved(), field->GetRect());
  Type(L"X1", L"150");
  EXPECT_EQ(saved(), (platform::gdi::Rect{150, 50, 400, 290})) << "X1 leaves the right edge";
  // Y1 moves the top while the saved bottom stays at 290. The header moves with the top and keeps
  // its height of 24.
  Type(L"Y1", L"80");
  EXPECT_EQ(saved(), (platform::gdi::Rect{150, 80, 400, 290}));
  EXPECT_EQ(header->GetRect(), (platform::gdi::Rect{150, 80, 400, 104}));
  // Above the header's bottom: one row is kept.
  Type(L"Y2", L"90");
  EXPECT_EQ(field->GetRect(), (platform::gdi::Rect{150, 80, 400, 104}));
  EXPECT_EQ(field->GetRowCount(), 1);
  EXPECT_EQ(field->MakeTemplateItem()->GetProperty(template_props::kRepeatRows), Value(int32_t{1}));
  EXPECT_EQ(ItemOf<CPropTreeItemEdit>(L"Y2")->GetText(), L"104");
}

TEST_F(PopulatorTest, ARepeatFieldsTextGoesToItsHeaderAndX1MovesBoth) {
  // The field spans 10, 20, 110, 200, and its header 10, 20, 110, 50, so the header is 30 high.
  auto* field = Show(std::make_unique<CInvoiceRepeatField>(2), 10, 20, 110, 200);
  CInvoiceRepeatHeaderField* header = field->GetHeader();
  ASSERT_NE(header, nullptr);
  header->SetRect(10, 20, 110, 50);
  header->SetItalic(true);
  m_populator->UpdateFromEntity();
  // The Font row shows the header's font, not the field's.
  EXPECT_TRUE(ItemOf<CPropTreeItemFont>(L"Font")->GetFont().italic) << "the header's font";

  platform::SetFontHandler([](const platform::FontRequest& request) {
    platform::FontChoice choice = request.initial;
    choice.pointSize = 14;
    choice.strikeOut = true;
    return std::optional<platform::FontChoice>(choice);
  });
  auto* font = ItemOf<CPropTreeItemFont>(L"Font");
  font->Activate();
  font->Browse(nullptr);
  platform::SetFontHandler({});
  // The 14 points chosen in the dialog are stored as 140.
  EXPECT_EQ(header->GetFontSize(), 140);
  EXPECT_TRUE(header->GetStrikeOut());

  Type(L"X1", L"40");
  // Moving X1 moves the header's left edge as well, and the header keeps its 30-pixel height.
  EXPECT_DOUBLE_EQ(field->GetLeft(), 40);
  EXPECT_DOUBLE_EQ(header->GetLeft(), 40) << "the header follows the field's corner";
  EXPECT_DOUBLE_EQ(header->GetBottom() - header->GetTop(), 30) << "and keeps its height";
}

TEST_F(PopulatorTest, LinesAndPicturesWriteTheirOwnValues) {
  auto* line = Show(std::make_unique<CReportEntityLine>());
  Type(L"Thickness", L"4");
  auto* color = ItemOf<CPropTreeItemColor>(L"Border Color");
  color->Activate();
  // Palette entry 13 is expected to give 0xFF0000 as the pen colour.
  color->PickPalette(13);
  EXPECT_EQ(line->GetPenWidth(), 4);
  EXPECT_EQ(line->GetPenColor(), 0xFF0000u);

  // Showing the picture rebinds the tree to it. The line stays in the same container.
  auto* picture = Show(std::make_unique<CReportEntityPicture>());
  auto* path = ItemOf<CPropTreeItemBrowseFile>(L"Picture");
  path->Activate();
  // A path that cannot be loaded is still stored, but no bitmap is kept.
  path->SetItemValue(L"/nonexistent/logo.bmp");
  path->CommitChanges();
  EXPECT_EQ(picture->GetPath(), L"/nonexistent/logo.bmp");
  EXPECT_FALSE(picture->HasBitmap()) << "a bitmap that cannot be read leaves none";
}

TEST_F(PopulatorTest, AnEntityThatLeftItsContainerIsNotTouched) {
  auto* box = Show(std::make_unique<CReportEntityBox>());
  auto* thickness = ItemOf<CPropTreeItemEdit>(L"Thickness");
  // Deletes the box while the populator still holds it. Committing and refreshing must then touch
  // nothing: no undo step, no redraw.
  m_container.RemoveAll();  // the box is deleted
  thickness->Activate();
  thickness->SetText(L"9");
  thickness->CommitChanges();
  m_populator->UpdateFromEntity();
  EXPECT_EQ(m_container.GetUndoCount(), 0);
  EXPECT_EQ(m_redraws, 0);
  (void)box;
}

// A deleted entity's address may be taken by a new one; the bar's rows must
// not write into that one.
TEST_F(PopulatorTest, AnotherEntityAtTheAddressOfTheShownOneIsNotTouched) {
  // Changing the id stands for a new entity now at the same address. A commit through the old rows
  // must write nothing, so the width stays 0 and the undo count 0.
  auto* box = Show(std::make_unique<CReportEntityBox>());
  box->SetId(box->GetId() + 1000);  // as if a new entity now lived there
  auto* thickness = ItemOf<CPropTreeItemEdit>(L"Thickness");
  thickness->Activate();
  thickness->SetText(L"9");
  thickness->CommitChanges();
  EXPECT_EQ(box->GetBorderWidth(), 0);
  EXPECT_EQ(m_container.GetUndoCount(), 0);
}

// Each populator's rows are those of its own kind of entity; given another
// kind it shows and writes nothing, not even the positions every kind has.
TEST_F(PopulatorTest, APopulatorGivenAnotherKindOfEntityLeavesItAlone) {
  // A Line or Picture populator bound to a box must show an empty X2 and must leave the box's left
  // edge at 10 when X1 is typed, adding no undo step.
  auto* box = Show(std::make_unique<CReportEntityBox>());
  for (PopulatorKind kind : {PopulatorKind::Line, PopulatorKind::Picture}) {
    auto populator = MakePopulator(kind);
    populator->SetEntity(box);
    populator->Populate(m_tree);
    populator->UpdateFromEntity();
    EXPECT_EQ(ItemOf<CPropTreeItemEdit>(L"X2")->GetText(), L"") << "nothing shown";
    Type(L"X1", L"5");
    EXPECT_DOUBLE_EQ(box->GetLeft(), 10);
    EXPECT_EQ(m_container.GetUndoCount(), 0);
  }
}
