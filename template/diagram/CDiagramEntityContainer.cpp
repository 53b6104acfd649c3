/*
 * Holds one diagram's entities in drawing order, owns them, and keeps beside them the count of
 * selected entities, the order in which ids were selected, the paper size and an undo stack. Every
 * change to the list first calls KeepSnapshots. SnapshotSelection records only the selection and
 * the paper, and its entity clones are filled in later, just before the first change. Undo
 * rebuilds the list from the newest snapshot's clones, and cut, copy and paste pass through to a
 * clipboard handler, which is either the container's own or one given to it.
 */
#include "template/diagram/CDiagramEntityContainer.h"

#include <algorithm>
#include <atomic>

#include "common/TextSplitter.h"
#include "common/UnitConversions.h"
#include "template/TemplateHelpers.h"

using namespace platform::gdi;

namespace {

// One counter is shared by every container, so ids stay unique across diagrams. The pre-increment
// in Add makes the first id 1.
std::atomic<int32_t> g_lastEntityId{0};

// Adds 0.5 before TruncateToInt32. GetStartPoint and GetTotalSize use it to turn double
// coordinates into whole units.
int32_t Round(double value) {
  return TruncateToInt32(value + 0.5);
}

}  // namespace

// A null handler falls back to the member m_ownClipboard, so m_clipboard is never null.
CDiagramEntityContainer::CDiagramEntityContainer(CDiagramClipboardHandler* clipboard)
    : m_clipboard(clipboard ? clipboard : &m_ownClipboard) {}

CDiagramEntityContainer::~CDiagramEntityContainer() {
  // The snapshots hold clones that belong to no container, and they are dropped before the listed
  // entities are removed.
  ClearUndo();
  // One by one, so that an entity deleting its child finds a whole list.
  while (!m_entities.empty()) RemoveAt(0);
}

std::wstring CDiagramEntityContainer::GetString() const {
  return L"paper:" + std::to_wstring(m_paper.cx) + L"," + std::to_wstring(m_paper.cy) + L";";
}

// For "paper: 800,600;" the split on ':' gives "paper" and " 800,600;". Trimming and dropping the
// ';' leave "800,600", and the split on ',' gives 800 and 600. A record with a second ':' or ','
// fails the count checks and leaves m_paper as it was.
bool CDiagramEntityContainer::FromString(const std::wstring& record) {
  const TextSplitter parts(record, L':');
  if (parts.GetSize() != 2) return false;
  if (TrimWhiteSpace(parts.GetString(0)) != L"paper") return false;
  std::wstring numbers = TrimWhiteSpace(parts.GetString(1));
  // Only a closing ";" is dropped: a record without one keeps its last digit.
  if (!numbers.empty() && numbers.back() == L';') numbers.pop_back();
  const TextSplitter size(numbers, L',');
  if (size.GetSize() != 2) return false;
  m_paper = Size{size.GetInt(0), size.GetInt(1)};
  return true;
}

void CDiagramEntityContainer::Export(std::vector<std::wstring>& lines) const {
  for (const auto& entity : m_entities) lines.push_back(entity->Export());
}

void CDiagramEntityContainer::SetClipboardHandler(CDiagramClipboardHandler* clipboard) {
  m_clipboard = clipboard ? clipboard : &m_ownClipboard;
}

CDiagramEntity* CDiagramEntityContainer::GetAt(int index) const {
  if (index < 0 || index >= GetSize()) return nullptr;
  return m_entities[index].get();
}

// List and Unlist must be paired. Together they keep m_selectCount equal to the number of selected
// entities in the list, counting an entity that arrives already selected, as Undo's clones do.
void CDiagramEntityContainer::List(CDiagramEntity& entity) {
  entity.m_listedIn = this;
  if (entity.IsSelected()) ++m_selectCount;
}

void CDiagramEntityContainer::Unlist(CDiagramEntity& entity) {
  if (entity.IsSelected()) --m_selectCount;
  entity.m_listedIn = nullptr;
}

// KeepSnapshots runs before the list changes, so a pending snapshot clones the entities as they
// were before this one arrived. The entity stays listed whatever OnAdd returns.
bool CDiagramEntityContainer::Add(std::unique_ptr<CDiagramEntity> entity) {
  if (!entity) return false;
  KeepSnapshots();
  CDiagramEntity* added = entity.get();
  added->SetContainer(this);
  added->SetId(++g_lastEntityId);
  List(*added);
  m_entities.push_back(std::move(entity));
  m_modified = true;
  return added->OnAdd();
}

void CDiagramEntityContainer::RemoveAt(int index) {
  if (index < 0 || index >= GetSize()) return;
  KeepSnapshots();
  // Take the entity out before deleting it: its destructor may remove its
  // child from this list.
  std::unique_ptr<CDiagramEntity> removed = std::move(m_entities[index]);
  m_entities.erase(m_entities.begin() + index);
  Unlist(*removed);
  m_modified = true;
  // Without this, a removed id could still head the selection order.
  RemoveFromSelectionOrder(removed->GetId());
  removed.reset();
}

// With an empty list this returns at once, so the modified flag stays as it was. Only the first
// RemoveAt clones for pending snapshots, because after that the newest snapshot already has its
// clones.
void CDiagramEntityContainer::RemoveAll() {
  if (m_entities.empty()) return;
  while (!m_entities.empty()) RemoveAt(0);
  m_modified = true;
}

// Scanning restarts at 0 after each removal, because deleting an entity may also delete its child
// elsewhere in the list, which shifts indices in ways the loop cannot follow.
void CDiagramEntityContainer::RemoveAllSelected() {
  int index = 0;
  while (CDiagramEntity* entity = GetAt(index)) {
    if (entity->IsSelected() && entity->CanDelete()) {
      RemoveFromSelectionOrder(entity->GetId());
      RemoveAt(index);
      index = 0;
    } else {
      ++index;
    }
  }
}

void CDiagramEntityContainer::Remove(CDiagramEntity* entity) {
  const int index = Find(entity);
  if (index != -1) RemoveAt(index);
}

void CDiagramEntityContainer::SelectAll() {
  // The selection order is left as it is, and only UnselectAll clears it.
  for (int index = 0; CDiagramEntity* entity = GetAt(index); ++index) entity->Select(true);
}

void CDiagramEntityContainer::UnselectAll() {
  for (int index = 0; CDiagramEntity* entity = GetAt(index); ++index) entity->Select(false);
  m_selectionOrder.clear();
}

// Children are skipped and the clones get no container. SelectionForUndo applies the same child
// filter, so flag i always belongs to clone i.
std::shared_ptr<const CUndoItem::Entities> CDiagramEntityContainer::CloneForUndo() const {
  auto clones = std::make_shared<CUndoItem::Entities>();
  for (const auto& entity : m_entities) {
    if (entity->IsChild()) continue;
    std::unique_ptr<CDiagramEntity> clone = entity->Clone();
    clone->SetContainer(nullptr);
    clones->push_back(std::move(clone));
  }
  return clones;
}

CUndoItem::Selection CDiagramEntityContainer::SelectionForUndo() const {
  CUndoItem::Selection selected;
  selected.reserve(m_entities.size());
  for (const auto& entity : m_entities) {
    if (!entity->IsChild()) selected.push_back(entity->IsSelected());
  }
  return selected;
}

// The snapshot's entities stay null until KeepSnapshots fills them.
void CDiagramEntityContainer::SnapshotSelection() {
  auto item = std::make_unique<CUndoItem>();
  item->selected = SelectionForUndo();
  item->paper = m_paper;
  m_undo.push_back(std::move(item));
}

// The snapshots waiting for clones are the newest ones: a snapshot with
// clones gives them to every one below it that waits.
void CDiagramEntityContainer::KeepSnapshots() {
  // Pending snapshots are always the newest ones, so a newest snapshot that already has clones
  // means none is waiting. For a stack [A with clones, B, C], one clone set is made, and B and C
  // share it.
  if (m_undo.empty() || m_undo.back()->entities) return;
  const std::shared_ptr<const CUndoItem::Entities> clones = CloneForUndo();
  for (auto item = m_undo.rbegin(); item != m_undo.rend() && !(*item)->entities; ++item) (*item)->entities = clones;
}

void CDiagramEntityContainer::Snapshot() {
  SnapshotSelection();
  KeepSnapshots();
}

void CDiagramEntityContainer::Undo() {
  if (m_undo.empty()) return;
  // If the snapshot being undone is still waiting, this gives it clones of the current entities,
  // so its entities pointer is not null below.
  KeepSnapshots();
  std::unique_ptr<CUndoItem> item = std::move(m_undo.back());
  m_undo.pop_back();
  // RemoveAll and Add also set modified. Each entity gets a new id, and RemoveAt has already taken
  // the old ids out of the selection order.
  RemoveAll();
  for (size_t index = 0; index < item->entities->size(); ++index) {
    // The snapshot's clones are cloned again, because other snapshots may share them and they must
    // stay intact.
    std::unique_ptr<CDiagramEntity> entity = (*item->entities)[index]->Clone();
    // In no container yet: the flag alone, as it was at the snapshot.
    entity->Select(item->selected[index]);
    Add(std::move(entity));
  }
  // The paper size is restored, and the editor copies it into its viewport after the undo.
  m_paper = item->paper;
}

void CDiagramEntityContainer::ClearUndo() {
  while (!m_undo.empty()) m_undo.pop_back();
}

void CDiagramEntityContainer::Group() {
  // Group ids are changed directly on the entities, so the pending snapshots need their clones
  // first.
  KeepSnapshots();
  const int32_t group = NewGroupId();
  for (const auto& entity : m_entities) {
    if (entity->IsSelected()) entity->SetGroup(group);
  }
}

void CDiagramEntityContainer::Ungroup() {
  KeepSnapshots();
  for (const auto& entity : m_entities) {
    if (entity->IsSelected()) entity->SetGroup(0);
  }
}

// For an entity at (0, 0, 50, 20) the clone goes to (10, 10, 60, 30). The returned index is the
// size before Add, which is the clone's place at the end of the list.
int CDiagramEntityContainer::Duplicate(CDiagramEntity* entity) {
  if (Find(entity) == -1 || entity->IsChild()) return -1;
  std::unique_ptr<CDiagramEntity> clone = entity->Clone();
  clone->SetRect(entity->GetLeft() + 10, entity->GetTop() + 10, entity->GetRight() + 10,
                 entity->GetBottom() + 10);
  const int index = GetSize();
  Add(std::move(clone));
  return index;
}

void CDiagramEntityContainer::Cut(CDiagramEntity* entity) {
  // The copy comes first, because Remove deletes the entity.
  Copy(entity);
  Remove(entity);
}

void CDiagramEntityContainer::Copy(CDiagramEntity* entity) {
  if (entity) m_clipboard->Copy(*entity);
}

// The indices come from Up and Down, which check them with Find and GetSize first.
void CDiagramEntityContainer::Swap(int first, int second) {
  KeepSnapshots();
  std::swap(m_entities[first], m_entities[second]);
  m_modified = true;
}

// The insert position counts in the shortened list. With four entities, moving from 1 to 3 erases
// index 1 and then inserts at 3, which is now the end.
void CDiagramEntityContainer::MoveTo(int from, int to) {
  KeepSnapshots();
  std::unique_ptr<CDiagramEntity> moved = std::move(m_entities[from]);
  m_entities.erase(m_entities.begin() + from);
  m_entities.insert(m_entities.begin() + to, std::move(moved));
  m_modified = true;
}

void CDiagramEntityContainer::Up(CDiagramEntity* entity) {
  const int index = Find(entity);
  // A higher index is drawn later, on top, so the last entity cannot go up.
  if (index == -1 || index == GetSize() - 1) return;
  Swap(index, index + 1);
}

void CDiagramEntityContainer::Down(CDiagramEntity* entity) {
  const int index = Find(entity);
  // This covers both -1 (absent) and 0 (already at the bottom).
  if (index <= 0) return;
  Swap(index, index - 1);
}

void CDiagramEntityContainer::Front(CDiagramEntity* entity) {
  const int index = Find(entity);
  if (index == -1) return;
  MoveTo(index, GetSize() - 1);
}

void CDiagramEntityContainer::Bottom(CDiagramEntity* entity) {
  const int index = Find(entity);
  if (index == -1) return;
  MoveTo(index, 0);
}

void CDiagramEntityContainer::Paste() {
  m_clipboard->Paste(*this);
}

void CDiagramEntityContainer::CopyAllSelected() {
  m_clipboard->CopyAllSelected(*this);
}

int CDiagramEntityContainer::ObjectsInPaste() const {
  return m_clipboard->ObjectsInPaste();
}

void CDiagramEntityContainer::ClearPaste() {
  m_clipboard->ClearPaste();
}

// Add and SetAt reject null, so Find(nullptr) is always -1.
int CDiagramEntityContainer::Find(const CDiagramEntity* entity) const {
  for (int index = 0; index < GetSize(); ++index) {
    if (m_entities[index].get() == entity) return index;
  }
  return -1;
}

// Unlike Add, this gives no new id and does not call OnAdd. The old entity is deleted only after
// the new one is in place, so its destructor sees a whole list.
void CDiagramEntityContainer::SetAt(int index, std::unique_ptr<CDiagramEntity> entity) {
  if (index < 0 || index >= GetSize() || !entity) return;
  KeepSnapshots();
  entity->SetContainer(this);
  std::unique_ptr<CDiagramEntity> old = std::move(m_entities[index]);
  Unlist(*old);
  List(*entity);
  m_entities[index] = std::move(entity);
  m_modified = true;
  old.reset();
}

void CDiagramEntityContainer::Clear() {
  ClearUndo();
  RemoveAll();
  m_modified = false;
}

// Both edges are compared, so a rectangle stored right-to-left still counts. For (100, 50)-(300,
// 80) and (40, 200)-(10, 220) the result is (10, 50). With no entities, or all of them beyond
// 2000, it stays at (2000, 2000).
Point CDiagramEntityContainer::GetStartPoint() const {
  double x = 2000;
  double y = 2000;
  for (const auto& entity : m_entities) {
    x = std::min({x, entity->GetLeft(), entity->GetRight()});
    y = std::min({y, entity->GetTop(), entity->GetBottom()});
  }
  return Point{Round(x), Round(y)};
}

Size CDiagramEntityContainer::GetTotalSize() const {
  double x = 0;
  double y = 0;
  for (const auto& entity : m_entities) {
    // For the two entities in GetStartPoint's example, the maxima are 300 and 220, so the size is
    // (290, 170). With no entities, each axis gives 0 less 2000.
    x = std::max({x, entity->GetLeft(), entity->GetRight()});
    y = std::max({y, entity->GetTop(), entity->GetBottom()});
  }
  const Point start = GetStartPoint();
  return Size{Round(x - start.x), Round(y - start.y)};
}

// The list is taken before any move, and reordering deletes nothing, so these pointers stay valid
// while the list changes.
std::vector<CDiagramEntity*> CDiagramEntityContainer::ReorderableSelection() const {
  std::vector<CDiagramEntity*> selected;
  for (const auto& entity : m_entities) {
    if (entity->IsSelected() && entity->CanDelete()) selected.push_back(entity.get());
  }
  return selected;
}

// Each selected entity moves once, and the selected entities keep their order
// among themselves: the entity nearest the target moves first.
void CDiagramEntityContainer::FrontSelected() {
  for (CDiagramEntity* entity : ReorderableSelection()) Front(entity);
}

void CDiagramEntityContainer::BottomSelected() {
  // Going from the end to the front keeps the order. With [A, B, C, D] and B and D selected, D
  // goes first to give [D, A, B, C], then B gives [B, D, A, C].
  const std::vector<CDiagramEntity*> selected = ReorderableSelection();
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) Bottom(*it);
}

void CDiagramEntityContainer::UpSelected() {
  // The entity nearest the top moves first, so neighbours in the selection do not swap with each
  // other. With [A, B, C] and A and B selected, you get [A, C, B] and then [C, A, B].
  const std::vector<CDiagramEntity*> selected = ReorderableSelection();
  for (auto it = selected.rbegin(); it != selected.rend(); ++it) Up(*it);
}

void CDiagramEntityContainer::DownSelected() {
  for (CDiagramEntity* entity : ReorderableSelection()) Down(entity);
}

void CDiagramEntityContainer::AddToSelectionOrder(int32_t id, bool atFront) {
  // The id is removed first, so each id appears at most once in the order.
  RemoveFromSelectionOrder(id);
  if (atFront)
    m_selectionOrder.push_front(id);
  else
    m_selectionOrder.push_back(id);
}

void CDiagramEntityContainer::RemoveFromSelectionOrder(int32_t id) {
  m_selectionOrder.erase(std::remove(m_selectionOrder.begin(), m_selectionOrder.end(), id),
                         m_selectionOrder.end());
}

CDiagramEntity* CDiagramEntityContainer::GetSelectedObject() const {
  // The head of the order counts only while its entity is still selected. Otherwise the last
  // selected entity in list order, the one drawn topmost, is the reference.
  if (!m_selectionOrder.empty()) {
    for (const auto& entity : m_entities) {
      if (entity->GetId() == m_selectionOrder.front() && entity->IsSelected()) return entity.get();
    }
  }
  for (auto it = m_entities.rbegin(); it != m_entities.rend(); ++it) {
    if ((*it)->IsSelected()) return it->get();
  }
  return nullptr;
}
