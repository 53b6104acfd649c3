/*
 * Drives DiagramEditorCore directly, without a window. The fixture attaches it to a
 * CDiagramEntityContainer with an 850 by 1100 paper inside a larger client. Tests feed it
 * button-down, move and button-up calls carrying a timestamp that the test advances itself. Most
 * tests then read entity rectangles, the selection and the container's undo count, and call Undo
 * to check that each command took one snapshot that restores the earlier state. Repeat fields and
 * their header rows, lines, the paper's markers, cursors, panning and zoom are checked the same
 * way, and painting is checked by recording Draw output in a PageRecorder.
 */
#include "template/editor/DiagramEditorCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <variant>

#include "TestEnvironment.h"

#include "platform/gdi/PageRecorder.h"
#include "template/CInvoiceRepeatField.h"
#include "template/CPlandelDoc.h"
#include "template/ReportEditorNotifications.h"
#include "template/diagram/CDiagramLine.h"

using platform::gdi::Point;
using platform::gdi::Rect;
using platform::gdi::Size;

namespace {

// An entity that counts how often it was marked created.
class CountingEntity : public CDiagramEntity {
public:
  // m_created points at a counter owned by the test, which must outlive every entity and clone
  // made from it.
  explicit CountingEntity(int* created) : m_created(created) {}
  // Clones share the counter, so entities copied by drawing, pasting or snapshots count into the
  // same int; Copy fills the clone from this entity.
  std::unique_ptr<CDiagramEntity> Clone() const override {
    auto clone = std::make_unique<CountingEntity>(m_created);
    clone->Copy(*this);
    return clone;
  }
  void OnCreated() override { ++*m_created; }

private:
  int* m_created;
};

// Reads the whole file into memory so two saved templates can be compared byte by byte.
std::vector<char> Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DiagramEditorCoreTest : public ::testing::Test {
protected:
  DiagramEditorCoreTest() {
    core.SetDiagramEntityContainer(&container);
    core.SetVirtualSize(Size{850, 1100});
    // Tests that need scroll bars, such as panning or scrolled hit tests, shrink the client again
    // later.
    core.SetClientSize(Size{1000, 1200});  // the paper fits: no scrolling
  }

  CDiagramEntity* Add(double l, double t, double r, double b) {
    auto entity = std::make_unique<CDiagramEntity>();
    entity->SetRect(l, t, r, b);
    CDiagramEntity* added = entity.get();
    core.AddObject(std::move(entity));
    return added;
  }
  // In place of what the paper held: a repeat column of three rows with its
  // header row, and a box beside it.
  CInvoiceRepeatField* AddColumnAndBox() {
    // RemoveAll empties the container so each loop case starts from the same two objects.
    container.RemoveAll();
    auto made = std::make_unique<CInvoiceRepeatField>(3);
    made->SetRect(100, 100, 300, 340);
    CInvoiceRepeatField* field = made.get();
    core.AddObject(std::move(made));
    // The header is sized after AddObject. Its 24-pixel height is the row height that the
    // alignment test expects to be kept.
    field->GetHeader()->SetRect(100, 100, 300, 124);
    // The box lies beside the column, and a band from 90, 90 to 510, 350 takes all three objects.
    Add(400, 200, 500, 260);
    return field;
  }
  static Rect RectOf(const CDiagramEntity* e) { return e->GetRect(); }
  std::vector<Rect> Rects() const {
    std::vector<Rect> rects;
    // Stops at the first null, so it relies on GetAt returning null past the last entity.
    for (int i = 0; CDiagramEntity* e = container.GetAt(i); ++i) rects.push_back(e->GetRect());
    return rects;
  }
  // A click, a pause past the drag delay, a drag and a release.
  void Drag(Point from, Point to, bool control = false) {
    // The 600 between press and move passes the drag delay; a release inside the delay is only a
    // click, as the click helpers rely on.
    core.OnLButtonDown(from, control, now);
    now += 600;
    core.OnMouseMove(to, now);
    now += 10;
    core.OnLButtonUp(to, control, now);
  }

  CDiagramEntityContainer container;
  DiagramEditorCore core;
  int64_t now = 10000;
};

TEST_F(DiagramEditorCoreTest, ADrawnEntityIsMarkedCreatedOnceWhenTheButtonIsReleased) {
  int created = 0;
  // StartDrawingObject takes a prototype and switches to mode 4; the press then copies the
  // prototype into the container.
  core.StartDrawingObject(std::make_unique<CountingEntity>(&created));
  EXPECT_EQ(core.GetInteractMode(), 4);
  EXPECT_FALSE(core.GetDrawingObject()->GetCreated());

  core.OnLButtonDown({50, 60}, false, now);
  ASSERT_EQ(container.GetSize(), 1);
  CDiagramEntity* drawn = container.GetAt(0);
  EXPECT_FALSE(drawn->GetCreated()) << "the copy of the prototype is not created yet";
  core.OnMouseMove({150, 100}, now + 5);
  core.OnLButtonUp({150, 100}, false, now + 10);
  // The press point and the release point become the rectangle, 50, 60 to 150, 100.
  EXPECT_EQ(RectOf(drawn), (Rect{50, 60, 150, 100}));
  // Releasing alone does not run OnCreated; that waits for MarkCreated.
  EXPECT_EQ(created, 0);

  EXPECT_TRUE(core.MarkCreated());
  EXPECT_EQ(created, 1) << "releasing after drawing runs OnCreated";
  // A second MarkCreated finds nothing pending and returns false, and by now the mode has gone
  // back to 0.
  EXPECT_FALSE(core.MarkCreated());
  EXPECT_EQ(created, 1);
  EXPECT_EQ(core.GetInteractMode(), 0);

  core.Undo();
  // Adding and sizing the drawn entity are undone together.
  EXPECT_EQ(container.GetSize(), 0) << "drawing is one undo step";
}

TEST_F(DiagramEditorCoreTest, DraggingMovesAnEntityAsOneUndoStep) {
  CDiagramEntity* box = Add(100, 100, 200, 150);
  // Dragging from 150, 120 to 250, 220 shifts by 100 both ways, so 100, 100, 200, 150 becomes 200,
  // 200, 300, 250.
  Drag({150, 120}, {250, 220});
  box = container.GetAt(0);
  EXPECT_EQ(RectOf(box), (Rect{200, 200, 300, 250}));
  EXPECT_TRUE(container.IsModified());
  EXPECT_EQ(container.GetUndoCount(), 1);
  core.Undo();
  EXPECT_EQ(Rects(), std::vector<Rect>{(Rect{100, 100, 200, 150})});
}

TEST_F(DiagramEditorCoreTest, ABandSelectsTheEntitiesItTouches) {
  Add(100, 100, 140, 120);
  Add(200, 150, 240, 170);
  Add(400, 300, 440, 320);
  // The band from 90, 90 to 210, 160 covers the first entity and only part of the second, which
  // still counts; the third, at 400, 300, lies outside.
  Drag({90, 90}, {210, 160});
  EXPECT_EQ(core.GetSelectCount(), 2);
  EXPECT_TRUE(container.GetAt(0)->IsSelected());
  EXPECT_TRUE(container.GetAt(1)->IsSelected());
  EXPECT_FALSE(container.GetAt(2)->IsSelected());
}

TEST_F(DiagramEditorCoreTest, AligningOrSizingABandWithARepeatFieldKeepsItsHeaderOnIt) {
  struct Case {
    const char* name;
    std::function<void(DiagramEditorCore&)> command;
  } cases[] = {
      {"align bottom", [](DiagramEditorCore& c) { c.AlignSelected(DiagramAlign::Bottom); }},
      {"align right", [](DiagramEditorCore& c) { c.AlignSelected(DiagramAlign::Right); }},
      {"same size", [](DiagramEditorCore& c) { c.MakeSameSizeSelected(true, true); }},
      {"same height", [](DiagramEditorCore& c) { c.MakeSameSizeSelected(false, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CInvoiceRepeatField* field = AddColumnAndBox();
    // The band takes the field, its header and the box, in list order.
    Drag({90, 90}, {510, 350});
    ASSERT_EQ(core.GetSelectCount(), 3);
    c.command(core);
    // Whatever moved or resized the field, the header must sit on its top 24 pixels and the row
    // height must stay 24.
    const Rect moved = field->GetRect();
    EXPECT_EQ(field->GetHeader()->GetRect(), (Rect{moved.left, moved.top, moved.right, moved.top + 24}));
    EXPECT_EQ(field->GetRowHeight(), 24);
    // The row count may change but must stay at least one.
    EXPECT_GE(field->GetRowCount(), 1);
  }
}

// A repeat column selected by its header row (the header cannot go by
// itself) is deleted, cut or copied whole; a box beside it stays.
TEST_F(DiagramEditorCoreTest, ARepeatFieldsSelectedHeaderTakesItsFieldAlong) {
  // Selects only the header row, leaving the field itself unselected.
  auto addColumn = [&] {
    CInvoiceRepeatField* field = AddColumnAndBox();
    core.UnselectAll();
    field->GetHeader()->Select(true);
    return field;
  };
  CInvoiceRepeatField* copied = addColumn();
  core.Copy();
  // Copy extends the selection from the header to its field.
  EXPECT_TRUE(copied->IsSelected()) << "a copy takes the field with its header";
  const struct {
    const char* name;
    void (DiagramEditorCore::*command)();
  } cases[] = {{"delete", &DiagramEditorCore::DeleteAllSelected}, {"cut", &DiagramEditorCore::Cut}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    addColumn();
    ASSERT_EQ(container.GetSize(), 3);
    (core.*c.command)();
    // Of the field, its header and the box, only the box is left; undo restores all three.
    EXPECT_EQ(container.GetSize(), 1) << "the field and its header go, the box stays";
    core.Undo();
    EXPECT_EQ(container.GetSize(), 3);
  }
}

// The header row of a repeat column is sized by its bottom marker, from one
// row of 10 pixels down to 10 pixels short of its column.
TEST_F(DiagramEditorCoreTest, AHeadersBottomIsDraggedBetweenTenPixelsAndTenPixelsShortOfItsField) {
  // The field spans 100 to 340, so the header's bottom is held between 100 + 10 = 110 and 340 − 10
  // = 330. A drag to 400 or 335 stops at 330, one to 60 stops at 110, and one to 250 is kept.
  const struct Case {
    const char* name;
    int to;
    int bottom;
  } cases[] = {
      {"within the field", 250, 250},
      {"below the field", 400, 330},
      {"onto the field's last ten pixels", 335, 330},
      {"above the field", 60, 110},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CInvoiceRepeatField* field = AddColumnAndBox();
    core.UnselectAll();
    field->GetHeader()->Select(true);
    // The drag grabs the header's bottom marker at the middle of its bottom edge, 200, 124, and
    // pulls it to the case's y.
    Drag({200, 124}, {200, c.to});
    EXPECT_EQ(field->GetHeader()->GetRect(), (Rect{100, 100, 300, c.bottom}));
    EXPECT_EQ(field->GetRect(), (Rect{100, 100, 300, 340})) << "the field keeps its size";
  }
}

// A column of one row whose header fills it, as read from a file: opened and
// saved again, the file keeps its bytes; only the user's sizing of the
// header brings it within 10 pixels of the column's height.
TEST_F(DiagramEditorCoreTest, AOneRowColumnReadFromAFileKeepsItsHeaderUntilTheUserSizesIt) {
  corvane::test::TempDir dir;
  {
    // The file is written by a separate document in an inner scope, so the loaded document shares
    // no objects with it.
    CPlandelDoc made;
    auto field = std::make_unique<CInvoiceRepeatField>(3);
    field->SetRect(100, 100, 300, 130);
    // A 30-pixel field. OnCreated gives a new field a 30-pixel header that fills the whole field,
    // which the editor's own sizing would not allow.
    field->OnCreated();
    ASSERT_EQ(field->GetHeader()->GetRect(), (Rect{100, 100, 300, 130}))
        << "a new field's header of 30 pixels";
    made.AddObject(std::move(field));
    made.Save(dir / "made.zlt");
  }
  CPlandelDoc doc;
  doc.SetEditor(&core);
  ASSERT_TRUE(doc.Load(dir / "made.zlt").Ok());
  // The document gets the core before loading, and the core is then pointed at the document's
  // container so its mouse calls act on the loaded field.
  core.SetDiagramEntityContainer(&doc.GetContainer());
  auto* field = dynamic_cast<CInvoiceRepeatField*>(doc.GetContainer().GetAt(0));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->GetHeader()->GetRect(), (Rect{100, 100, 300, 130}));
  EXPECT_EQ(field->GetRowCount(), 1);
  doc.Save(dir / "again.zlt");
  // Loading and saving without an edit leave the full-height header alone, so the bytes match.
  EXPECT_EQ(Bytes(dir / "again.zlt"), Bytes(dir / "made.zlt"));
  core.UnselectAll();
  field->GetHeader()->Select(true);
  // Pulling the bottom from 130 down to 150 ends at 130 − 10 = 120, the lowest the column allows;
  // the column and its single row are unchanged.
  Drag({200, 130}, {200, 150});
  EXPECT_EQ(field->GetHeader()->GetRect(), (Rect{100, 100, 300, 120}));
  EXPECT_EQ(field->GetRect(), (Rect{100, 100, 300, 130}));
  EXPECT_EQ(field->GetRowCount(), 1);
  // The core is pointed back at the fixture's container before doc, and the container it owns, go
  // out of scope, because the core outlives them.
  core.SetDiagramEntityContainer(&container);
}

TEST_F(DiagramEditorCoreTest, ALineIsHitAlongItselfAndResizedFromItsEnd) {
  auto line = std::make_unique<CDiagramLine>();
  // SetRectPixels keeps the start and end as given rather than ordering them, and the final check
  // relies on that.
  line->SetRectPixels(300, 200, 100, 100);  // drawn up and to the left
  core.AddObject(std::move(line));
  // Inside the line's box but far from the line: a band starts.
  core.OnLButtonDown({280, 120}, false, now);
  // Mode 1 is the band. At x 280 the line passes through y 100 + (280 − 100) / 2 = 190, far from
  // 120.
  EXPECT_EQ(core.GetInteractMode(), 1);
  core.OnLButtonUp({280, 120}, false, now + 10);
  // On the line: it moves.
  core.OnLButtonDown({200, 150}, false, now + 1000);
  // 200, 150 lies on the line, so the press picks the line up to move it.
  EXPECT_EQ(core.GetInteractMode(), 2);
  core.OnLButtonUp({200, 150}, false, now + 1010);
  // Its end marker (100, 100) drags the end alone.
  Drag({100, 100}, {60, 40});
  // Only the end at 100, 100 follows the drag to 60, 40; the start at 300, 200 stays.
  EXPECT_EQ(RectOf(container.GetAt(0)), (Rect{300, 200, 60, 40}));
}

TEST_F(DiagramEditorCoreTest, AlignmentUsesTheFirstSelectedEntityAndKeepsSizes) {
  struct Case {
    DiagramAlign side;
    std::vector<Rect> expected;
  };
  // With a at 10, 10, 50, 30 as the reference, each other entity keeps its size and moves one edge
  // onto a's. Left 10 puts b at 10..70, right 50 at −10..50, top 10 at 10..70 and bottom 30 at
  // −30..30, past the paper's edge.
  for (const Case& c :
       {Case{DiagramAlign::Left, {{10, 10, 50, 30}, {10, 40, 70, 100}, {10, 5, 30, 15}}},
        Case{DiagramAlign::Right, {{10, 10, 50, 30}, {-10, 40, 50, 100}, {30, 5, 50, 15}}},
        Case{DiagramAlign::Top, {{10, 10, 50, 30}, {100, 10, 160, 70}, {200, 10, 220, 20}}},
        Case{DiagramAlign::Bottom, {{10, 10, 50, 30}, {100, -30, 160, 30}, {200, 20, 220, 30}}}}) {
    container.Clear();
    CDiagramEntity* a = Add(10, 10, 50, 30);
    CDiagramEntity* b = Add(100, 40, 160, 100);
    CDiagramEntity* c3 = Add(200, 5, 220, 15);
    // c3 is selected before a; the test relies on the explicit AddToSelectionOrder call to make a
    // the reference.
    c3->Select(true);
    a->Select(true);
    container.AddToSelectionOrder(a->GetId(), true);  // a is the reference
    b->Select(true);
    const std::vector<Rect> before = Rects();
    core.AlignSelected(c.side);
    EXPECT_EQ(Rects(), c.expected) << static_cast<int>(c.side);
    EXPECT_TRUE(container.IsModified());
    core.Undo();
    EXPECT_EQ(Rects(), before) << "undo restores " << static_cast<int>(c.side);
  }
}

TEST_F(DiagramEditorCoreTest, CommandsOnSeveralEntitiesDoNothingWithOne) {
  CDiagramEntity* a = Add(10, 10, 50, 30);
  Add(100, 40, 160, 100);
  a->Select(true);
  core.AlignSelected(DiagramAlign::Right);
  core.MakeSameSizeSelected(true, true);
  // With only one entity selected, alignment and same-size have nothing to act on and take no
  // snapshot.
  EXPECT_EQ(container.GetUndoCount(), 0) << "no snapshot for a refused command";
  EXPECT_EQ(Rects(), (std::vector<Rect>{{10, 10, 50, 30}, {100, 40, 160, 100}}));
}

TEST_F(DiagramEditorCoreTest, MakeSameSizeTakesTheReferenceWidthOrHeight) {
  struct Case {
    bool width, height;
    Rect expected;
  };
  // a is 40 by 20. b keeps its top-left corner at 100, 40 and takes that width (right 140), that
  // height (bottom 60), or both.
  for (const Case& c : {Case{true, false, {100, 40, 140, 100}}, Case{false, true, {100, 40, 160, 60}},
                        Case{true, true, {100, 40, 140, 60}}}) {
    container.Clear();
    CDiagramEntity* a = Add(10, 10, 50, 30);
    CDiagramEntity* b = Add(100, 40, 160, 100);
    a->Select(true);
    b->Select(true);
    core.MakeSameSizeSelected(c.width, c.height);
    EXPECT_EQ(RectOf(container.GetAt(1)), c.expected);
    EXPECT_EQ(RectOf(container.GetAt(0)), (Rect{10, 10, 50, 30}));
    core.Undo();
    EXPECT_EQ(RectOf(container.GetAt(1)), (Rect{100, 40, 160, 100}));
  }
}

TEST_F(DiagramEditorCoreTest, NudgingMovesByTheGridWithinThePaper) {
  // Nudges move by the grid step, 8 across and 10 down, and stop at the paper's 850 by 1100 edges
  // while keeping the entity's size.
  core.View().SetGridSize({8, 10});
  struct Case {
    DiagramNudge direction;
    Rect from;
    Rect to;
  };
  // 4 − 8 would reach −4, so the entity stops at 0; 6 − 10 also stops at 0. A right edge already
  // at 850 stays, and 1095 + 10 = 1105 passes 1100, so that entity moves only 5, to 1080..1100.
  for (const Case& c : {Case{DiagramNudge::Left, {20, 20, 40, 40}, {12, 20, 32, 40}},
                        Case{DiagramNudge::Left, {4, 20, 24, 40}, {0, 20, 20, 40}},
                        Case{DiagramNudge::Up, {20, 6, 40, 26}, {20, 0, 40, 20}},
                        Case{DiagramNudge::Right, {20, 20, 40, 40}, {28, 20, 48, 40}},
                        Case{DiagramNudge::Right, {830, 20, 850, 40}, {830, 20, 850, 40}},
                        Case{DiagramNudge::Down, {20, 1075, 40, 1095}, {20, 1080, 40, 1100}}}) {
    container.Clear();
    CDiagramEntity* e = Add(c.from.left, c.from.top, c.from.right, c.from.bottom);
    core.MoveSelected(c.direction);
    // The first call, with nothing selected, must take no snapshot.
    EXPECT_EQ(container.GetUndoCount(), 0) << "nothing selected, nothing done";
    e->Select(true);
    core.MoveSelected(c.direction);
    EXPECT_EQ(RectOf(container.GetAt(0)), c.to) << static_cast<int>(c.direction);
    core.Undo();
    EXPECT_EQ(RectOf(container.GetAt(0)), c.from);
  }
}

TEST_F(DiagramEditorCoreTest, ZOrderCommandsAreUndone) {
  struct Case {
    void (DiagramEditorCore::*command)();
    int selected;
    std::vector<int32_t> order;  // by left edge
  };
  // Entities are told apart by left edges 1, 2, 3 in list order. Front puts the chosen one last
  // and back puts it first; forward and backward swap it with one neighbour.
  for (const Case& c : {Case{&DiagramEditorCore::BringToFront, 0, {2, 3, 1}},
                        Case{&DiagramEditorCore::SendToBack, 2, {3, 1, 2}},
                        Case{&DiagramEditorCore::BringForward, 0, {2, 1, 3}},
                        Case{&DiagramEditorCore::SendBackward, 2, {1, 3, 2}}}) {
    container.Clear();
    Add(1, 0, 10, 10);
    Add(2, 0, 10, 10);
    Add(3, 0, 10, 10);
    container.GetAt(c.selected)->Select(true);
    (core.*c.command)();
    std::vector<int32_t> order;
    for (const Rect& r : Rects()) order.push_back(r.left);
    EXPECT_EQ(order, c.order);
    core.Undo();
    order.clear();
    for (const Rect& r : Rects()) order.push_back(r.left);
    EXPECT_EQ(order, (std::vector<int32_t>{1, 2, 3}));
  }
}

TEST_F(DiagramEditorCoreTest, GroupingMakesAClickSelectTheGroup) {
  CDiagramEntity* a = Add(100, 100, 140, 120);
  CDiagramEntity* b = Add(200, 100, 240, 120);
  Add(300, 100, 340, 120);
  a->Select(true);
  b->Select(true);
  EXPECT_TRUE(core.CanGroup());
  core.Group();
  // Group gives the selected entities a shared non-zero group number, and Ungroup sets it back to
  // 0.
  EXPECT_NE(container.GetAt(0)->GetGroup(), 0);
  EXPECT_EQ(container.GetAt(0)->GetGroup(), container.GetAt(1)->GetGroup());
  core.UnselectAll();
  // A plain click on a, released inside the delay, selects both grouped entities.
  core.OnLButtonDown({110, 110}, false, now);
  core.OnLButtonUp({110, 110}, false, now + 10);
  EXPECT_EQ(core.GetSelectCount(), 2);

  core.Ungroup();
  EXPECT_EQ(container.GetAt(0)->GetGroup(), 0);
  core.Undo();
  EXPECT_NE(container.GetAt(0)->GetGroup(), 0) << "undo brings the group back";
}

TEST_F(DiagramEditorCoreTest, CutCopyPasteAndDeleteWithUndo) {
  CDiagramEntity* a = Add(100, 100, 140, 120);
  Add(200, 100, 240, 120);
  EXPECT_FALSE(core.CanPaste());
  EXPECT_FALSE(core.CanUndo());
  a->Select(true);
  core.Copy();
  EXPECT_TRUE(core.CanPaste());
  // Paste offsets the copy by 10 both ways, appends it at the end of the list and selects only the
  // copy.
  core.Paste();
  ASSERT_EQ(container.GetSize(), 3);
  EXPECT_EQ(RectOf(container.GetAt(2)), (Rect{110, 110, 150, 130}));
  EXPECT_TRUE(container.GetAt(2)->IsSelected()) << "the pasted entity arrives selected";
  EXPECT_FALSE(container.GetAt(0)->IsSelected());
  core.Undo();
  EXPECT_EQ(container.GetSize(), 2);
  EXPECT_TRUE(container.GetAt(0)->IsSelected()) << "undo brings back the selection of its snapshot";

  core.UnselectAll();
  container.GetAt(1)->Select(true);
  core.Cut();
  EXPECT_EQ(container.GetSize(), 1);
  core.Paste();
  // The cut entity was at 200, 100, so its pasted copy lands at 210, 110.
  EXPECT_EQ(RectOf(container.GetAt(1)), (Rect{210, 110, 250, 130}));

  core.SelectAll();
  core.DeleteAllSelected();
  EXPECT_EQ(container.GetSize(), 0);
  core.Undo();
  EXPECT_EQ(container.GetSize(), 2);
  // Earlier steps, such as the cut, are still undoable.
  EXPECT_TRUE(core.CanUndo());
}

// Clicks, drags and commands, then undoing them one by one: each undo brings
// back the entities, their places and their selection at its step, clicks
// included; the count of selected entities holds at every step.
TEST_F(DiagramEditorCoreTest, ClicksAndDragsAreUndoneStepByStep) {
  Add(100, 100, 140, 120);
  Add(200, 100, 240, 120);
  Add(300, 100, 340, 120);
  auto click = [&](Point at, bool control = false) {
    core.OnLButtonDown(at, control, now);
    now += 100;  // released within the drag delay: nothing moves
    core.OnLButtonUp(at, control, now);
    now += 1000;
  };
  // Renders each entity as its left and top edges, with a star when it is selected, and checks the
  // core's selected count against the stars on every call, after each undo too.
  auto state = [&] {
    std::wstring text;
    int selected = 0;
    for (int i = 0; CDiagramEntity* e = container.GetAt(i); ++i) {
      const Rect r = e->GetRect();
      text += std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + (e->IsSelected() ? L"* " : L" ");
      selected += e->IsSelected();
    }
    EXPECT_EQ(core.GetSelectCount(), selected) << "the count of selected entities";
    return text;
  };
  std::vector<std::wstring> before;
  before.push_back(state());
  click({110, 110});  // selects the first
  before.push_back(state());
  // The press first selects the second entity, so the drag's snapshot holds it selected at 200,
  // 100, before the move.
  Drag({210, 110}, {210, 310});  // moves the second down
  before.push_back(state());
  click({310, 110}, true);  // adds the third with Control
  before.push_back(state());
  core.DeleteAllSelected();  // the second and third
  before.push_back(state());
  click({110, 110});
  core.Copy();
  core.Paste();
  before.push_back(state());
  click({500, 500});  // on the paper: nothing selected, no snapshot
  EXPECT_EQ(core.GetSelectCount(), 0);

  EXPECT_EQ(before[1], L"100,100* 200,100 300,100 ");
  EXPECT_EQ(before[2], L"100,100 200,300* 300,100 ");
  EXPECT_EQ(before[3], L"100,100 200,300* 300,100* ");
  EXPECT_EQ(before[4], L"100,100 ");
  // The pasted copy of the first entity sits 10 further on, selected alone.
  EXPECT_EQ(before[5], L"100,100 110,110* ");
  // The snapshots: each click that selects without Control, the drag's, the
  // delete's, the copy's and the paste's; undoing them gives, newest first:
  const std::vector<std::wstring> undone = {
      L"100,100* ",                    // the paste's: as copied
      L"100,100* ",                    // the copy's
      L"100,100* ",                    // the click before the copy
      L"100,100 200,300* 300,100* ",  // the delete's
      L"100,100 200,100* 300,100 ",   // the drag's, as it grabbed
      L"100,100* 200,100 300,100 ",   // the first click
  };
  // Six undos empty the stack, because the Control click and the click on empty paper took no
  // snapshot.
  for (const std::wstring& expected : undone) {
    ASSERT_TRUE(core.CanUndo()) << expected;
    core.Undo();
    EXPECT_EQ(state(), expected);
  }
  EXPECT_FALSE(core.CanUndo());
}

// A click that selects takes its undo snapshot without copying the diagram;
// the copy is made once something changes, here by a drag.
TEST_F(DiagramEditorCoreTest, AClickThatSelectsCopiesNoEntity) {
  int created = 0;
  int clones = 0;
  class Counted : public CountingEntity {
  public:
    // Counts every Clone call before handing on, so snapshots that copy the diagram show up in
    // clones.
    Counted(int* created, int* clones) : CountingEntity(created), m_clones(clones) {}
    std::unique_ptr<CDiagramEntity> Clone() const override {
      ++*m_clones;
      return CountingEntity::Clone();
    }

  private:
    int* m_clones;
  };
  for (int i = 0; i < 4; ++i) {
    auto entity = std::make_unique<Counted>(&created, &clones);
    // Four entities, 100 apart, each 40 by 20.
    entity->SetRect(100 + 100 * i, 100, 140 + 100 * i, 120);
    core.AddObject(std::move(entity));
  }
  for (int i = 0; i < 4; ++i) {
    const Point at{110 + 100 * i, 110};
    core.OnLButtonDown(at, false, now);
    // Each release within 100 is a click that selects only the entity under it.
    core.OnLButtonUp(at, false, now + 100);
    now += 1000;
    EXPECT_EQ(core.GetSelectCount(), 1);
  }
  EXPECT_EQ(clones, 0);
  // Four snapshots, one per selecting click, yet no entity has been copied.
  EXPECT_EQ(container.GetUndoCount(), 4);
  Drag({410, 110}, {410, 210});
  // The drag's change forces the deferred copy, cloning each of the four entities once.
  EXPECT_EQ(clones, 4) << "one copy of the diagram, as the drag moved the entity";
}

TEST_F(DiagramEditorCoreTest, ZoomToFitFitsTheEntities) {
  core.SetClientSize(Size{432, 232});
  core.View().SetZoom(1.25);
  // With no entities there is nothing to fit: ZoomToFit reports false and leaves the zoom at 1.25.
  EXPECT_FALSE(core.ZoomToFit());
  EXPECT_DOUBLE_EQ(core.View().GetZoom(), 1.25);
  Add(100, 50, 300, 150);
  EXPECT_TRUE(core.ZoomToFit());
  EXPECT_DOUBLE_EQ(core.View().GetZoom(), 2.0);
  // At zoom 2 the 200 by 100 entity is 400 by 200, 32 pixels short of the 432 by 232 client each
  // way. 184 is its left edge, 100 × 2 = 200, less half of those 32.
  EXPECT_EQ(core.View().GetHScroll(), 184);
}

TEST_F(DiagramEditorCoreTest, CursorShowsDrawingMarkersAndPanning) {
  CDiagramEntity* a = Add(100, 100, 140, 120);
  EXPECT_EQ(core.GetCursor({100, 100}), EditorCursor::Default)
      << "markers of unselected entities show nothing";
  a->Select(true);
  // The top-left marker of a gets the diagonal arrow, and its top-middle marker at 120, 100 the
  // vertical one.
  EXPECT_EQ(core.GetCursor({100, 100}), EditorCursor::SizeNWSE);
  EXPECT_EQ(core.GetCursor({120, 100}), EditorCursor::SizeNS);
  EXPECT_EQ(core.GetCursor({120, 110}), EditorCursor::Default)
      << "a body shows the move cursor only when pressed";
  core.StartDrawingObject(std::make_unique<CDiagramEntity>());
  // While a prototype waits to be drawn, any point shows the cross; passing null ends drawing
  // mode.
  EXPECT_EQ(core.GetCursor({500, 500}), EditorCursor::Cross);
  core.StartDrawingObject(nullptr);
  EXPECT_EQ(core.GetInteractMode(), 0);

  // The 1000 by 1200 client holds the whole paper, so panning is refused until the client shrinks
  // to 400 by 300.
  EXPECT_FALSE(core.StartPanning({300, 300})) << "without scroll bars there is nothing to pan";
  core.SetClientSize(Size{400, 300});
  EXPECT_TRUE(core.StartPanning({300, 300}));
  // With the pointer 40 down and right of the start, the cursor shows the diagonal arrow and a
  // tick scrolls the view.
  EXPECT_EQ(core.GetCursor({340, 340}), EditorCursor::SizeNWSE);
  EXPECT_TRUE(core.PanTick({340, 340}));
  EXPECT_EQ(core.View().GetHScroll(), 2);
  core.OnLButtonDown({10, 10}, false, now);
  EXPECT_FALSE(core.IsPanning()) << "a left click stops panning";
}

TEST_F(DiagramEditorCoreTest, TheBandAndThePanningRingArePaintedWithThePaper) {
  platform::gdi::FixedTextMeasurer measurer;
  Add(100, 100, 140, 120);
  // A press on empty paper and a move past the delay, with no release, leave a band in progress.
  core.OnLButtonDown({300, 300}, false, now);
  core.OnMouseMove({350, 340}, now + 600);
  platform::gdi::PageRecorder recorder(platform::gdi::DeviceMetrics{}, measurer);
  core.Draw(recorder, core.GetPaperOnSurface());
  const auto& ops = recorder.Page().ops;
  ASSERT_FALSE(ops.empty());
  const auto* paper = std::get_if<platform::gdi::RectangleOp>(&ops.front());
  ASSERT_TRUE(paper);
  // The 850 by 1100 paper is painted first, as 851 by 1101; the band from 300, 300 to 350, 340
  // likewise gains a pixel each way.
  EXPECT_EQ(paper->rect, (Rect{0, 0, 851, 1101}));
  const auto* band = std::get_if<platform::gdi::RectangleOp>(&ops.back());
  ASSERT_TRUE(band) << "the band is drawn last, over the entities";
  EXPECT_EQ(band->rect, (Rect{300, 300, 351, 341}));
  // The band is a dotted outline with a hollow brush, so the entities under it stay visible.
  EXPECT_EQ(band->pen.style, platform::gdi::PS_DOT);
  EXPECT_TRUE(band->brush.hollow);
}

// The paper's markers: drawn around the paper only while it is resizable
// and selected, found under the client point wherever the view is scrolled,
// with the size arrows of the sides the paper grows from.
TEST_F(DiagramEditorCoreTest, ThePapersMarkersAreDrawnWhileItIsResizableAndSelectedAndHitWhereTheyLie) {
  platform::gdi::FixedTextMeasurer measurer;
  auto markers = [&] {
    platform::gdi::PageRecorder recorder(platform::gdi::DeviceMetrics{}, measurer);
    core.Draw(recorder, core.GetPaperOnSurface());
    std::vector<Rect> found;
    for (const auto& op : recorder.Page().ops) {
      const auto* rect = std::get_if<platform::gdi::RectangleOp>(&op);
      // The paper's markers are picked out as the 8 by 8 rectangles among the recorded operations.
      if (rect && rect->rect.Width() == 8 && rect->rect.Height() == 8) found.push_back(rect->rect);
    }
    return found;
  };
  EXPECT_TRUE(markers().empty());
  core.paperResizable = true;
  EXPECT_TRUE(markers().empty()) << "resizable but not selected";
  core.paperSelected = true;
  const std::vector<Rect> drawn = markers();
  ASSERT_EQ(drawn.size(), 8u);
  // The paper on the surface is 851 x 1101: the bottom-right marker is
  // centred on that corner.
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), Rect{847, 1097, 855, 1105}), drawn.end());
  // For kHitRight the marker is centred on the right side's middle, 100, 25, giving 96, 21, 104,
  // 29.
  EXPECT_EQ(core.GetSelectionMarkerRect(kHitRight, Rect{0, 0, 100, 50}), (Rect{96, 21, 104, 29}));

  // Points 6 pixels inside the paper's right or bottom edge, such as 845 or 1095, still hit those
  // markers. The middle of the paper and a point at 950, beyond the markers, hit nothing.
  const struct {
    Point client;
    int code;
  } hits[] = {
      {{851, 1101}, kHitBottomRight}, {{851, 550}, kHitRight},  {{425, 1101}, kHitBottom},
      {{0, 0}, kHitTopLeft},          {{845, 300}, kHitRight},  {{300, 1095}, kHitBottom},
      {{845, 1095}, kHitBottomRight}, {{300, 300}, kHitNone},   {{950, 300}, kHitNone},
  };
  for (const auto& hit : hits) EXPECT_EQ(core.GetHitCode(hit.client), hit.code) << hit.client.x << "," << hit.client.y;
  // Scrolled, the same paper point lies further up and left in the client.
  core.SetClientSize(Size{400, 300});
  core.View().SetHScroll(100);
  core.View().SetVScroll(200);
  // Scrolled by 100 across and 200 down, the corner at 851, 1101 appears at 751, 901, and the old
  // client point hits nothing.
  EXPECT_EQ(core.GetHitCode({751, 901}), kHitBottomRight);
  EXPECT_EQ(core.GetHitCode({851, 1101}), kHitNone);

  // Only sides and corners that touch the right or bottom edge get size arrows; the top-left
  // corner, top, left, body and no hit show the default pointer.
  const struct {
    int code;
    EditorCursor cursor;
  } cursors[] = {
      {kHitTopRight, EditorCursor::SizeNESW}, {kHitBottomLeft, EditorCursor::SizeNESW},
      {kHitBottom, EditorCursor::SizeNS},     {kHitBottomRight, EditorCursor::SizeNWSE},
      {kHitRight, EditorCursor::SizeWE},      {kHitTopLeft, EditorCursor::Default},
      {kHitTop, EditorCursor::Default},       {kHitLeft, EditorCursor::Default},
      {kHitBody, EditorCursor::Default},      {kHitNone, EditorCursor::Default},
  };
  for (const auto& c : cursors) EXPECT_EQ(core.GetCursorFromHitCode(c.code), c.cursor) << c.code;
}

TEST_F(DiagramEditorCoreTest, SaveWritesThePaperAndTheEntitiesAndClearsModified) {
  Add(1, 2, 3, 4);
  std::vector<std::wstring> lines;
  // Save writes the paper record for 850 by 1100, then one record per entity, and clears the
  // modified flag.
  core.Save(lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], L"paper:850,1100;");
  EXPECT_EQ(lines[1].rfind(L"basic:", 0), 0u);
  EXPECT_FALSE(container.IsModified());
  // A paper record read by FromString changes the paper size.
  EXPECT_TRUE(core.FromString(L"paper:400,300;"));
  EXPECT_EQ(core.GetVirtualSize(), (Size{400, 300}));
}

TEST_F(DiagramEditorCoreTest, WithoutAContainerEveryCommandIsANoOp) {
  // A core that was never given a container: commands have no effect, a press asks for no redraw
  // and a paper record is refused.
  DiagramEditorCore empty;
  empty.SelectAll();
  empty.Paste();
  empty.Undo();
  empty.AlignSelected(DiagramAlign::Left);
  empty.MoveSelected(DiagramNudge::Down);
  EXPECT_FALSE(empty.OnLButtonDown({1, 1}, false, 0).redraw);
  EXPECT_FALSE(empty.CanUndo());
  EXPECT_EQ(empty.GetSelectCount(), 0);
  EXPECT_FALSE(empty.FromString(L"paper:1,1;"));
}

// An entity with properties to show in the bar.
class PropertiedEntity : public CDiagramEntity {
public:
  // Reports the Label populator kind so that selecting this entity involves the property bar.
  PopulatorKind GetPopulator() const override { return PopulatorKind::Label; }
};

// Counts what reaches the property bar.
class BarCounter : public ReportEditorNotifications {
public:
  // The other notifications are ignored; only showing and clearing properties are counted, and the
  // bar reports itself visible.
  void OnEditorZoom(int32_t) override {}
  void OnEditorHScroll(int32_t) override {}
  void OnEditorVScroll(int32_t) override {}
  void OnEditorMouse(std::optional<Point>) override {}
  void ClearToolboxHighlight() override {}
  bool IsPropertyBarVisible() const override { return true; }
  void ShowEntityProperties(CDiagramEntity&, PopulatorKind) override { ++shown; }
  void ClearProperties() override { ++cleared; }
  int shown = 0, cleared = 0;
};

TEST_F(DiagramEditorCoreTest, APastedRepeatColumnIsOneEntityToEdit) {
  CInvoiceRepeatField* field = AddColumnAndBox();
  core.UnselectAll();
  field->Select(true);
  field->GetHeader()->Select(true);
  // With a field and its header selected, the field is the one entity to edit.
  EXPECT_EQ(core.GetSelectedEditedEntity(), field);
  core.Copy();
  core.Paste();
  // Copy and paste duplicate the field with its header, so 3 entities become 5 and only the pasted
  // pair is selected.
  ASSERT_EQ(container.GetSize(), 5);
  ASSERT_EQ(core.GetSelectCount(), 2) << "the pasted field and its header";
  CDiagramEntity* pasted = core.GetSelectedEditedEntity();
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(pasted, field);
  EXPECT_NE(dynamic_cast<CInvoiceRepeatField*>(pasted), nullptr);
  BarCounter bar;
  core.SetNotifications(&bar);
  core.ShowProperties();
  EXPECT_EQ(bar.shown, 1) << "the bar shows the pasted field";
  // The box as well: two entities to edit, none shown.
  for (int i = 0; CDiagramEntity* entity = container.GetAt(i); ++i) {
    if (entity->GetRect() == Rect{400, 200, 500, 260}) entity->Select(true);
  }
  // Selecting the box as well makes two distinct entities to edit, so none is returned.
  EXPECT_EQ(core.GetSelectedEditedEntity(), nullptr);
  // Notifications are cleared before bar, a local, is destroyed, because the fixture's core
  // outlives it.
  core.SetNotifications(nullptr);
}

TEST_F(DiagramEditorCoreTest, AClickEmptiesThePropertyBarOnceHoweverManyEntitiesItDeselects) {
  for (int i = 0; i < 500; ++i) {
    auto entity = std::make_unique<PropertiedEntity>();
    // Ten per row, each 50 by 15, on a 60 by 20 pitch; the first spans 10, 10 to 60, 25 and takes
    // the click at 30, 15.
    entity->SetRect(10 + (i % 10) * 60, 10 + (i / 10) * 20, 60 + (i % 10) * 60, 25 + (i / 10) * 20);
    core.AddObject(std::move(entity));
  }
  BarCounter bar;
  core.SetNotifications(&bar);
  core.OnLButtonDown({30, 15}, false, 0);
  core.OnLButtonUp({30, 15}, false, 10);
  EXPECT_TRUE(container.GetAt(0)->IsSelected());
  // The bar is cleared once for the whole click, not once per entity.
  EXPECT_EQ(bar.cleared, 1);
  core.SetNotifications(nullptr);
}

}  // namespace
