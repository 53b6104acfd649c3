/*
 * Tests CDiagramEntityContainer: adding entities, the paper record, z-order, the clipboard,
 * grouping, the selection count and undo. Each test builds a fresh container with AddEntity and
 * drives it through its public calls. Results are read back as a string, either of titles (Titles)
 * or of titles with rectangles, groups, selection and paper width (State), so that order and state
 * compare in one expectation. The undo tests take a snapshot before a change and expect Undo to
 * rebuild the earlier state from new entities. Undeletable and a clone-counting subclass give
 * entities that refuse deletion or report each clone.
 */
#include "template/diagram/CDiagramEntityContainer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "template/TemplateHelpers.h"

using namespace platform::gdi;

namespace {

// Sets the title, rectangle and group, then hands the entity to the container. The returned raw
// pointer stays valid only while the entity stays in the container, which owns it.
CDiagramEntity* AddEntity(CDiagramEntityContainer& container, const std::wstring& title, Rect rect,
                          int32_t group = 0) {
  auto entity = std::make_unique<CDiagramEntity>();
  entity->SetTitle(title);
  entity->SetRect(rect.left, rect.top, rect.right, rect.bottom);
  entity->SetGroup(group);
  CDiagramEntity* added = entity.get();
  container.Add(std::move(entity));
  return added;
}

std::wstring Titles(const CDiagramEntityContainer& container) {
  std::wstring titles;
  // The loop ends at the first null from GetAt, which the first test shows comes past the end. The
  // titles are joined from the bottom of the stack up, so "abc" puts c on top.
  for (int index = 0; CDiagramEntity* entity = container.GetAt(index); ++index) titles += entity->GetTitle();
  return titles;
}

// An entity whose CanDelete is false, for the tests where removal must pass it over.
class Undeletable : public CDiagramEntity {
public:
  bool CanDelete() const override { return false; }
};

TEST(CDiagramEntityContainer, AddGivesContainerAndRisingIdsAndSetsModified) {
  CDiagramEntityContainer container;
  EXPECT_FALSE(container.IsModified());
  CDiagramEntity* a = AddEntity(container, L"a", {0, 0, 10, 10});
  CDiagramEntity* b = AddEntity(container, L"b", {0, 0, 10, 10});
  EXPECT_EQ(a->GetContainer(), &container);
  EXPECT_GT(a->GetId(), 0);
  // Ids rise by one per Add: if a gets n, b gets n + 1.
  EXPECT_EQ(b->GetId(), a->GetId() + 1);
  EXPECT_TRUE(container.IsModified());
  EXPECT_EQ(container.GetAt(-1), nullptr);
  EXPECT_EQ(container.GetAt(2), nullptr);
  EXPECT_EQ(container.Find(b), 1);
  // Clear empties the container and also clears the modified flag.
  container.Clear();
  EXPECT_EQ(container.GetSize(), 0);
  EXPECT_FALSE(container.IsModified());
}

TEST(CDiagramEntityContainer, PaperRecords) {
  struct Case {
    const wchar_t* record;
    bool accepted;
    Size size;
  };
  // Each record is read into a container whose paper is 7 x 7. An accepted record sets the paper,
  // and a refused one leaves it at 7 x 7; neither marks the container modified. Non-numeric values
  // are accepted as 0, 0, while a wrong count of values, a wrong key or a wrong separator is
  // refused.
  const Case cases[] = {
      {L"paper:850,1100;", true, {850, 1100}},
      {L"paper:850,1100", true, {850, 1100}},  // no closing ";": every digit kept
      {L" paper : 850,1100; ", true, {850, 1100}},
      {L"paper:850;", false, {}},
      {L"paper:1,2,3;", false, {}},
      {L"basic:850,1100;", false, {}},
      {L"paper:850:1100;", false, {}},
      {L"paper:x,y;", true, {0, 0}},
  };
  for (const Case& c : cases) {
    CDiagramEntityContainer container;
    container.SetVirtualSize({7, 7});
    EXPECT_EQ(container.FromString(c.record), c.accepted) << c.record;
    EXPECT_EQ(container.GetVirtualSize(), (c.accepted ? c.size : Size{7, 7})) << c.record;
    EXPECT_FALSE(container.IsModified());
  }
  CDiagramEntityContainer container;
  container.SetVirtualSize({816, 1056});
  // Writing uses the same form, with the closing ';'.
  EXPECT_EQ(container.GetString(), L"paper:816,1056;");
}

TEST(CDiagramEntityContainer, UndoRebuildsEachSnapshotWithNewIds) {
  CDiagramEntityContainer container;
  container.Undo();  // nothing to undo
  EXPECT_EQ(container.GetSize(), 0);

  container.SetVirtualSize({100, 200});
  CDiagramEntity* a = AddEntity(container, L"a", {1, 2, 30, 40}, 6);
  a->Select(true);
  const int32_t firstId = a->GetId();
  // The first snapshot holds a alone on 100 x 200 paper, and the second holds a and b on 300 x
  // 400. Afterwards the diagram holds only c, which no snapshot keeps.
  container.Snapshot();
  AddEntity(container, L"b", {5, 5, 50, 50});
  container.SetVirtualSize({300, 400});
  container.Snapshot();
  container.RemoveAll();
  AddEntity(container, L"c", {0, 0, 5, 5});
  // Two snapshots give two undo steps; RemoveAll and the Add of c take none.
  EXPECT_EQ(container.GetUndoCount(), 2);

  container.Undo();
  EXPECT_EQ(Titles(container), L"ab");
  EXPECT_EQ(container.GetVirtualSize(), (Size{300, 400}));
  container.Undo();
  EXPECT_EQ(Titles(container), L"a");
  EXPECT_EQ(container.GetVirtualSize(), (Size{100, 200}));
  EXPECT_EQ(container.GetUndoCount(), 0);
  CDiagramEntity* restored = container.GetAt(0);
  // Undo builds new entities, so the restored a has an id other than firstId. Its title,
  // rectangle, group, container and selection come back.
  EXPECT_NE(restored->GetId(), firstId);
  EXPECT_EQ(restored->GetContainer(), &container);
  EXPECT_TRUE(restored->IsSelected());
  EXPECT_EQ(restored->GetGroup(), 6);  // groups survive undo
  EXPECT_EQ(restored->GetRect(), (Rect{1, 2, 30, 40}));

  // With no undo step left, Undo leaves the diagram as it is.
  container.Undo();
  EXPECT_EQ(Titles(container), L"a");
}

// What undo must bring back: order, titles, rectangles, groups, selection.
std::wstring State(const CDiagramEntityContainer& container) {
  std::wstring state;
  for (int index = 0; CDiagramEntity* entity = container.GetAt(index); ++index) {
    const Rect rect = entity->GetRect();
    state += entity->GetTitle() + L"(" + std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," +
             std::to_wstring(rect.right) + L"," + std::to_wstring(rect.bottom) + L" g" +
             std::to_wstring(entity->GetGroup()) + (entity->IsSelected() ? L" s" : L"") + L")";
  }
  // Only the paper's width goes in, which is enough to see the paper case change from 816 to 900.
  return state + L" paper " + std::to_wstring(container.GetVirtualSize().cx);
}

TEST(CDiagramEntityContainer, UndoOfEachCommand) {
  struct Case {
    const char* name;
    std::function<void(CDiagramEntityContainer&)> command;
  };
  // Each command must change State, which proves the undo had something to do, and Undo must
  // restore it exactly.
  const Case cases[] = {
      {"remove selected", [](auto& c) { c.RemoveAllSelected(); }},
      {"group", [](auto& c) { c.Group(); }},
      {"ungroup", [](auto& c) { c.Ungroup(); }},
      {"paste", [](auto& c) { c.CopyAllSelected(); c.Paste(); }},
      {"cut", [](auto& c) { c.Cut(c.GetAt(0)); }},
      {"duplicate", [](auto& c) { c.Duplicate(c.GetAt(1)); }},
      {"to front", [](auto& c) { c.FrontSelected(); }},
      {"to back", [](auto& c) { c.BottomSelected(); }},
      {"forward", [](auto& c) { c.UpSelected(); }},
      {"backward", [](auto& c) { c.DownSelected(); }},
      {"move", [](auto& c) { c.GetAt(0)->MoveRect(5, 5); }},
      {"paper", [](auto& c) { c.SetVirtualSize({900, 900}); }},
      {"unselect", [](auto& c) { c.UnselectAll(); }},
  };
  for (const Case& c : cases) {
    CDiagramEntityContainer container;
    container.SetVirtualSize({816, 1056});
    AddEntity(container, L"a", {0, 0, 10, 10}, 7);
    AddEntity(container, L"b", {20, 0, 30, 10}, 7);
    AddEntity(container, L"c", {40, 0, 50, 10});
    AddEntity(container, L"d", {60, 0, 70, 10})->Select(true);
    // a and b share group 7, so selecting a also selects b. With d, three entities are selected
    // before each command.
    container.GetAt(0)->Select(true);
    const std::wstring before = State(container);
    container.Snapshot();
    c.command(container);
    EXPECT_NE(State(container), before) << c.name;
    container.Undo();
    EXPECT_EQ(State(container), before) << c.name;
  }
}

// The same steps with every snapshot taken in full and with snapshots of the
// selection (the mouse's): each undo brings back the same state.
TEST(CDiagramEntityContainer, ASnapshotOfTheSelectionUndoesAsAFullOneDoes) {
  // Runs one scripted session. It returns the State after the last change, then the State and
  // select count after each undo. run(false) takes full snapshots where the script clicks and
  // run(true) takes selection snapshots there; both must give the same list.
  auto run = [](bool selectionOnly) {
    CDiagramEntityContainer container;
    container.SetVirtualSize({816, 1056});
    AddEntity(container, L"a", {0, 0, 10, 10}, 7);
    AddEntity(container, L"b", {20, 0, 30, 10}, 7);
    AddEntity(container, L"c", {40, 0, 50, 10});
    AddEntity(container, L"d", {60, 0, 70, 10});
    auto snapshot = [&] {
      if (selectionOnly) container.SnapshotSelection();
      else container.Snapshot();
    };
    auto select = [&](int index) {
      container.UnselectAll();
      container.GetAt(index)->Select(true);
    };
    std::vector<std::wstring> states;
    select(2);
    snapshot();  // a click on c
    select(0);
    snapshot();  // a click on a, which selects its group
    select(3);
    snapshot();  // a click on d, then a drag
    // KeepSnapshots comes before an entity changes; for selection snapshots it is the call that
    // takes the clones (next test), so the pending steps keep d as it was before the move.
    container.KeepSnapshots();
    container.GetAt(3)->MoveRect(100, 50);
    select(1);
    snapshot();  // a click on b
    container.SetVirtualSize({900, 900});
    container.Snapshot();  // a command: a new paper and b's group in front
    container.FrontSelected();
    select(2);
    snapshot();  // a click on c, then removing what is selected
    container.RemoveAllSelected();
    select(0);
    snapshot();  // a click on a, then a change of its title
    container.KeepSnapshots();
    container.GetAt(0)->SetTitle(L"A");
    states.push_back(State(container));
    while (container.GetUndoCount() > 0) {
      container.Undo();
      states.push_back(State(container) + L" count " + std::to_wstring(container.GetSelectCount()));
    }
    return states;
  };
  const std::vector<std::wstring> full = run(false);
  // Seven snapshots give seven undo steps, plus the state before any undo: eight entries.
  ASSERT_EQ(full.size(), 8u);
  // The last steps traced: FrontSelected put a and b above c and d, so index 2 then selected a
  // with its group. The removal left c and d, and the rename turned c into A. One undo restores
  // the title; the next restores the removed pair with its selection.
  EXPECT_EQ(full[0], L"A(40,0,50,10 g0 s)d(160,50,170,60 g0) paper 900");
  EXPECT_EQ(full[1], L"c(40,0,50,10 g0 s)d(160,50,170,60 g0) paper 900 count 1");
  EXPECT_EQ(full[2], L"c(40,0,50,10 g0)d(160,50,170,60 g0)a(0,0,10,10 g7 s)b(20,0,30,10 g7 s) paper 900 count 2");
  EXPECT_EQ(full[7], L"a(0,0,10,10 g7)b(20,0,30,10 g7)c(40,0,50,10 g0 s)d(60,0,70,10 g0) paper 816 count 1");
  // The selection-snapshot run must match the full run entry for entry.
  EXPECT_EQ(run(true), full);
}

// A snapshot of the selection takes no clones until the entities change:
// many clicks keep one copy of an unchanged diagram.
TEST(CDiagramEntityContainer, ClicksShareTheClonesOfAnUnchangedDiagram) {
  // Counted raises the shared counter on each Clone, so the test sees exactly when the container
  // copies entities.
  int clones = 0;
  class Counted : public CDiagramEntity {
  public:
    explicit Counted(int* clones) : m_clones(clones) {}
    std::unique_ptr<CDiagramEntity> Clone() const override {
      ++*m_clones;
      auto clone = std::make_unique<Counted>(m_clones);
      clone->Copy(*this);
      return clone;
    }

  private:
    int* m_clones;
  };
  CDiagramEntityContainer container;
  for (int i = 0; i < 5; ++i) container.Add(std::make_unique<Counted>(&clones));
  for (int i = 0; i < 5; ++i) {
    container.UnselectAll();
    container.GetAt(i)->Select(true);
    container.SnapshotSelection();
  }
  // Five selection snapshots of an unchanged diagram give five undo steps and no clones yet.
  EXPECT_EQ(clones, 0);
  EXPECT_EQ(container.GetUndoCount(), 5);
  container.KeepSnapshots();
  EXPECT_EQ(clones, 5) << "one clone of each entity for all five snapshots";
  // A full Snapshot clones every entity at once: five more.
  container.Snapshot();
  EXPECT_EQ(clones, 10);
}

// The count kept as entities are selected, added and removed is the count of
// the selected entities, whichever way they got there.
TEST(CDiagramEntityContainer, TheSelectCountFollowsEveryChange) {
  CDiagramEntityContainer container;
  // Counts the selected entities one by one, to check the container's kept count after each step.
  auto counted = [&] {
    int selected = 0;
    for (int index = 0; CDiagramEntity* entity = container.GetAt(index); ++index) selected += entity->IsSelected();
    return selected;
  };
  CDiagramEntity* a = AddEntity(container, L"a", {0, 0, 10, 10});
  AddEntity(container, L"b", {20, 0, 30, 10});
  CDiagramEntity* c = AddEntity(container, L"c", {40, 0, 50, 10}, 9);
  AddEntity(container, L"d", {60, 0, 70, 10}, 9);
  // The fifth entity refuses deletion and is in no group. c and d share group 9, so selecting c
  // selects both.
  container.Add(std::make_unique<Undeletable>());
  struct Step {
    const char* name;
    std::function<void()> change;
    int selected;  // -1: all
  };
  // Traced counts: selecting a gives 1, and selecting c adds c and d for 3. Unselecting a leaves
  // 2, and SelectAll selects all 5. A value of -1 means every entity, since the selection snapshot
  // was taken with all of them selected.
  const Step steps[] = {
      {"select one", [&] { a->Select(true); }, 1},
      {"select it again", [&] { a->Select(true); }, 1},
      {"select one of a group", [&] { c->Select(true); }, 3},
      {"unselect one", [&] { a->Select(false); }, 2},
      {"select all", [&] { container.SelectAll(); }, 5},
      {"unselect all", [&] { container.UnselectAll(); }, 0},
      {"snapshot two, delete", [&] {
         container.GetAt(0)->Select(true);
         container.GetAt(1)->Select(true);
         container.Snapshot();
         container.RemoveAllSelected();
       }, 0},
      {"undo", [&] { container.Undo(); }, 2},
      {"copy and paste", [&] {
         container.CopyAllSelected();
         container.UnselectAll();
         container.Paste();
       }, 2},
      {"duplicate a selected one", [&] { container.Duplicate(container.GetAt(container.GetSize() - 1)); }, 3},
      {"replace a selected one", [&] { container.SetAt(container.GetSize() - 1, std::make_unique<CDiagramEntity>()); }, 2},
      {"a selected one replaces", [&] {
         auto selected = std::make_unique<CDiagramEntity>();
         selected->Select(true);
         container.SetAt(0, std::move(selected));
       }, 3},
      {"remove a selected one", [&] { container.RemoveAt(0); }, 2},
      {"copy a clone into each", [&] {
         // Copying each entity's own clone into it must keep the kept count equal to the real one,
         // 2.
         for (int index = 0; CDiagramEntity* entity = container.GetAt(index); ++index) entity->Copy(*entity->Clone());
       }, 2},
      {"snapshot of the selection, undo", [&] {
         container.SelectAll();
         container.SnapshotSelection();
         container.UnselectAll();
         container.Undo();
       }, -1},
      {"remove all", [&] { container.RemoveAll(); }, 0},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_EQ(container.GetSelectCount(), counted()) << step.name;
    // Each step checks the kept count against a fresh count and against the expected number.
    EXPECT_EQ(container.GetSelectCount(), step.selected < 0 ? container.GetSize() : step.selected) << step.name;
  }
}

TEST(CDiagramEntityContainer, SnapshotClonesBelongToNoContainer) {
  CDiagramEntityContainer container;
  CDiagramEntity* a = AddEntity(container, L"a", {0, 0, 10, 10});
  CDiagramEntity* b = AddEntity(container, L"b", {0, 0, 10, 10});
  a->Select(true);
  b->Select(true);
  container.Snapshot();
  // CopyAllSelected keeps clones in the clipboard handler. They must belong to no container, and
  // selecting them must not reach the live selection order.
  container.CopyAllSelected();
  // Selecting the kept clones again leaves the live order alone.
  for (const auto& kept : container.GetClipboardHandler()->GetData()) {
    EXPECT_EQ(kept->GetContainer(), nullptr);
    kept->Select(false);
    kept->Select(true);
  }
  // The order still holds a, then b, as they were selected.
  EXPECT_EQ(container.GetSelectionOrder(), (std::deque<int32_t>{a->GetId(), b->GetId()}));
}

TEST(CDiagramEntityContainer, PasteGivesEachPasteNewGroups) {
  CDiagramEntityContainer container;
  CDiagramEntity* a = AddEntity(container, L"a", {0, 0, 10, 10}, 5);
  AddEntity(container, L"b", {20, 0, 30, 10}, 5);
  AddEntity(container, L"c", {40, 0, 50, 10}, 0)->Select(true);
  AddEntity(container, L"d", {60, 0, 70, 10}, 0);
  a->Select(true);  // b with it
  container.CopyAllSelected();
  // Three entities: a, b through group 5, and c.
  EXPECT_EQ(container.ObjectsInPaste(), 3);
  container.UnselectAll();

  // Each paste appends the three copies, so the titles read abcd, then abc, then abc.
  container.Paste();
  container.Paste();
  ASSERT_EQ(Titles(container), L"abcdabcabc");
  const int32_t first = container.GetAt(4)->GetGroup();
  const int32_t second = container.GetAt(7)->GetGroup();
  EXPECT_NE(first, 0);
  EXPECT_NE(second, 0);
  EXPECT_NE(first, second);
  // Each paste gets a group of its own, neither 0 nor the copied 5, while c's group 0 stays 0.
  EXPECT_NE(first, 5);
  EXPECT_NE(second, 5);
  EXPECT_EQ(container.GetAt(5)->GetGroup(), first);
  EXPECT_EQ(container.GetAt(8)->GetGroup(), second);
  EXPECT_EQ(container.GetAt(6)->GetGroup(), 0);
  EXPECT_EQ(container.GetAt(9)->GetGroup(), 0);
  // Both pastes at the copy's place plus (10, 10), selected.
  EXPECT_EQ(container.GetAt(5)->GetRect(), (Rect{30, 10, 40, 20}));
  EXPECT_EQ(container.GetAt(8)->GetRect(), (Rect{30, 10, 40, 20}));
  EXPECT_TRUE(container.GetAt(9)->IsSelected());
  EXPECT_EQ(container.ObjectsInPaste(), 3);
  // Every pasted entity has a fresh id.
  std::set<int32_t> ids;
  for (int index = 0; CDiagramEntity* entity = container.GetAt(index); ++index) ids.insert(entity->GetId());
  // Four originals plus six pasted entities, all with distinct ids.
  EXPECT_EQ(ids.size(), 10u);
}

TEST(CDiagramEntityContainer, NewGroupsNeverTakeAGroupIdAlreadyRead) {
  CDiagramEntity entity;
  // An id set through SetGroup 1000 above the next new one must push NewGroupId past it.
  const int32_t high = NewGroupId() + 1000;
  entity.SetGroup(high);  // as when a template is read
  EXPECT_GT(NewGroupId(), high);
}

TEST(CDiagramEntityContainer, GroupAndUngroupTheSelection) {
  CDiagramEntityContainer container;
  CDiagramEntity* a = AddEntity(container, L"a", {0, 0, 10, 10});
  CDiagramEntity* b = AddEntity(container, L"b", {0, 0, 10, 10});
  CDiagramEntity* c = AddEntity(container, L"c", {0, 0, 10, 10});
  a->Select(true);
  b->Select(true);
  // Group gives the selected a and b one new non-zero group and leaves c's alone.
  container.Group();
  EXPECT_NE(a->GetGroup(), 0);
  EXPECT_EQ(a->GetGroup(), b->GetGroup());
  EXPECT_EQ(c->GetGroup(), 0);
  container.UnselectAll();
  EXPECT_TRUE(container.GetSelectionOrder().empty());
  // Selecting b brings a along, since they share a group; Ungroup then clears the group of both.
  b->Select(true);
  EXPECT_TRUE(a->IsSelected());
  container.Ungroup();
  EXPECT_EQ(a->GetGroup(), 0);
  EXPECT_EQ(b->GetGroup(), 0);
}

TEST(CDiagramEntityContainer, RemoveAllSelectedKeepsWhatCannotBeDeleted) {
  CDiagramEntityContainer container;
  AddEntity(container, L"a", {0, 0, 10, 10})->Select(true);
  auto kept = std::make_unique<Undeletable>();
  kept->SetTitle(L"k");
  CDiagramEntity* undeletable = kept.get();
  container.Add(std::move(kept));
  undeletable->Select(true);
  AddEntity(container, L"b", {0, 0, 10, 10});
  AddEntity(container, L"c", {0, 0, 10, 10})->Select(true);
  // a and c go, but k stays although selected, and remains the only entry in the selection order.
  container.RemoveAllSelected();
  EXPECT_EQ(Titles(container), L"kb");
  EXPECT_EQ(container.GetSelectionOrder(), std::deque<int32_t>{undeletable->GetId()});
}

TEST(CDiagramEntityContainer, ZOrderOfOneEntity) {
  CDiagramEntityContainer container;
  CDiagramEntity* a = AddEntity(container, L"a", {});
  CDiagramEntity* b = AddEntity(container, L"b", {});
  CDiagramEntity* c = AddEntity(container, L"c", {});
  container.SetModified(false);
  // Moving the top entity up, or the bottom one down, changes nothing and leaves the modified flag
  // clear.
  container.Up(c);
  EXPECT_EQ(Titles(container), L"abc");
  EXPECT_FALSE(container.IsModified());
  container.Down(a);
  EXPECT_EQ(Titles(container), L"abc");
  container.Up(a);
  EXPECT_EQ(Titles(container), L"bac");
  EXPECT_TRUE(container.IsModified());
  container.Down(c);
  EXPECT_EQ(Titles(container), L"bca");
  container.Front(b);
  EXPECT_EQ(Titles(container), L"cab");
  container.Bottom(b);
  EXPECT_EQ(Titles(container), L"bca");
  // Front and Up ignore an entity that is not in the container.
  CDiagramEntity stranger;
  container.Front(&stranger);
  container.Up(&stranger);
  EXPECT_EQ(Titles(container), L"bca");
}

TEST(CDiagramEntityContainer, ZOrderOfTheSelection) {
  struct Case {
    void (CDiagramEntityContainer::*command)();
    const wchar_t* expected;
  };
  // a and c selected in "abcd": each moves once, and a stays below c.
  const Case cases[] = {{&CDiagramEntityContainer::FrontSelected, L"bdac"},
                        {&CDiagramEntityContainer::BottomSelected, L"acbd"},
                        {&CDiagramEntityContainer::UpSelected, L"badc"},
                        {&CDiagramEntityContainer::DownSelected, L"acbd"}};
  // Traced: Up moves a above b and c above d, giving badc. Down leaves a at the bottom and moves c
  // below b, giving acbd.
  for (const Case& c : cases) {
    CDiagramEntityContainer container;
    AddEntity(container, L"a", {})->Select(true);
    AddEntity(container, L"b", {});
    AddEntity(container, L"c", {})->Select(true);
    AddEntity(container, L"d", {});
    (container.*c.command)();
    EXPECT_EQ(Titles(container), c.expected);
  }
  // Bring forward moves one step, not to the top.
  CDiagramEntityContainer container;
  AddEntity(container, L"a", {})->Select(true);
  AddEntity(container, L"b", {});
  AddEntity(container, L"c", {});
  container.UpSelected();
  EXPECT_EQ(Titles(container), L"bac");
  container.DownSelected();
  EXPECT_EQ(Titles(container), L"abc");
}

TEST(CDiagramEntityContainer, DuplicateCutAndCopyOfOneEntity) {
  CDiagramEntityContainer container;
  CDiagramEntity* a = AddEntity(container, L"a", {10, 20, 30, 40}, 4);
  CDiagramEntity stranger;
  // Duplicate returns the copy's index, or -1 for an entity not in the container. The copy is
  // offset by (10, 10) and keeps the group.
  EXPECT_EQ(container.Duplicate(&stranger), -1);
  EXPECT_EQ(container.Duplicate(a), 1);
  EXPECT_EQ(container.GetAt(1)->GetRect(), (Rect{20, 30, 40, 50}));
  EXPECT_EQ(container.GetAt(1)->GetGroup(), 4);

  // Cut removes a and fills the clipboard. The paste lands at a's rectangle plus (10, 10), {20,
  // 30, 40, 50}, selected.
  container.Cut(a);
  EXPECT_EQ(container.GetSize(), 1);
  ASSERT_EQ(container.ObjectsInPaste(), 1);
  container.Paste();
  EXPECT_EQ(container.GetAt(1)->GetRect(), (Rect{20, 30, 40, 50}));
  EXPECT_TRUE(container.GetAt(1)->IsSelected());
  container.ClearPaste();
  EXPECT_EQ(container.ObjectsInPaste(), 0);
}

TEST(CDiagramEntityContainer, ASharedClipboardHandlerServesBothContainers) {
  CDiagramClipboardHandler clipboard;
  // Two containers share one clipboard handler: a copy from one pastes into the other, and the
  // pasted entity belongs to the target.
  CDiagramEntityContainer from(&clipboard);
  CDiagramEntityContainer to(&clipboard);
  AddEntity(from, L"a", {0, 0, 5, 5})->Select(true);
  from.CopyAllSelected();
  to.Paste();
  EXPECT_EQ(Titles(to), L"a");
  EXPECT_EQ(to.GetAt(0)->GetContainer(), &to);
}

TEST(CDiagramEntityContainer, StartPointAndTotalSize) {
  CDiagramEntityContainer container;
  EXPECT_EQ(container.GetStartPoint(), (Point{2000, 2000}));
  AddEntity(container, L"a", {10, 20, 100, 60});
  AddEntity(container, L"b", {50, 5, 300, 30});
  // The start point is the least left and top, (10, 5). The total size runs from there to the
  // greatest right and bottom: 300 − 10 = 290 and 60 − 5 = 55.
  EXPECT_EQ(container.GetStartPoint(), (Point{10, 5}));
  EXPECT_EQ(container.GetTotalSize(), (Size{290, 55}));
}

TEST(CDiagramEntityContainer, TheReferenceEntityHeadsTheSelectionOrder) {
  CDiagramEntityContainer container;
  CDiagramEntity* a = AddEntity(container, L"a", {});
  CDiagramEntity* b = AddEntity(container, L"b", {});
  EXPECT_EQ(container.GetSelectedObject(), nullptr);
  b->Select(true);
  a->Select(true);
  // GetSelectedObject is the head of the selection order: b was selected first. Removing b makes a
  // the head.
  EXPECT_EQ(container.GetSelectedObject(), b);
  container.RemoveAt(1);
  EXPECT_EQ(container.GetSelectedObject(), a);
  container.SelectAll();
  // After b's removal only a is left, so SelectAll gives a count of 1.
  EXPECT_EQ(container.GetSelectCount(), 1);
}

TEST(CDiagramEntityContainer, SetAtReplacesAndDeletesTheOld) {
  CDiagramEntityContainer container;
  AddEntity(container, L"a", {});
  auto replacement = std::make_unique<CDiagramEntity>();
  replacement->SetTitle(L"z");
  container.SetModified(false);
  // SetAt replaces the entity at the index, adopts the new one into the container and marks the
  // container modified.
  container.SetAt(0, std::move(replacement));
  EXPECT_EQ(Titles(container), L"z");
  EXPECT_EQ(container.GetAt(0)->GetContainer(), &container);
  EXPECT_TRUE(container.IsModified());
}

}  // namespace
