/*
 * Ties a diagram container, a viewport and a mouse state machine into one editor, with the
 * container either owned by the editor or set from outside. Mouse events first copy the
 * container's paper size into the viewport through SyncPaper and then go to the state machine,
 * which reaches entities by index through MouseTarget. Editing commands take an undo snapshot on
 * the container and then change the selected entities or call a container operation. Drawing
 * paints, in order, the background, grid, margins, entities, rubber band, paper markers and pan
 * marker, and the editor also handles panning and the paper's resize markers.
 */
#include "template/editor/DiagramEditorCore.h"

#include <algorithm>

#include "common/UnitConversions.h"
#include "template/ReportEditorNotifications.h"

using platform::gdi::Brush;
using platform::gdi::Canvas;
using platform::gdi::Pen;
using platform::gdi::Point;
using platform::gdi::Rect;
using platform::gdi::RGB;
using platform::gdi::Size;

// The mouse state machine's view of the container: entities by index.
class DiagramEditorCore::MouseTarget : public DiagramMouseTarget {
public:
  // The container is looked up on every call through the core, so switching containers takes
  // effect at once.
  explicit MouseTarget(DiagramEditorCore& core) : m_core(core) {}

  // With no container the state machine sees an empty diagram.
  int GetCount() const override { return Container() ? Container()->GetSize() : 0; }
  DiagramRect GetBounds(int i) const override {
    const CDiagramEntity& e = At(i);
    return DiagramRect{e.GetLeft(), e.GetTop(), e.GetRight(), e.GetBottom()};
  }
  bool IsSelected(int i) const override { return At(i).IsSelected(); }
  int GetHitCode(int i, Point paper) const override { return At(i).GetHitCode(paper); }
  int GetHitCodeInRect(int i, Point client, const Rect& rect) const override {
    return At(i).GetHitCodeInRect(client, rect);
  }
  bool BodyInRect(int i, const Rect& paper) const override { return At(i).BodyInRect(paper); }
  DiagramSizeLimits GetSizeLimits(int i) const override {
    const Size minimum = At(i).GetMinimumSize();
    const Size maximum = At(i).GetMaximumSize();
    return DiagramSizeLimits{minimum.cx, minimum.cy, maximum.cx, maximum.cy};
  }
  // Without Control the selection order is left to the container's other callers.
  void Select(int i, bool select, bool control) override {
    CDiagramEntity& e = At(i);
    e.Select(select);
    // With Control the entity heads the selection order, whatever the
    // keyboard says at this moment.
    if (select && control) Container()->AddToSelectionOrder(e.GetId(), true);
  }
  void UnselectAll() override { Container()->UnselectAll(); }
  // The container's reference entity becomes an index. It is -1 when nothing is selected, because
  // Find(nullptr) is -1.
  int GetReference() const override {
    CDiagramEntity* reference = Container()->GetSelectedObject();
    return reference ? Container()->Find(reference) : -1;
  }
  // The mouse's snapshot is taken as it selects; its clones only once the
  // mouse changes an entity, so that a click costs none.
  void SetRect(int i, const DiagramRect& r) override {
    Container()->KeepSnapshots();
    At(i).SetRect(r.left, r.top, r.right, r.bottom);
  }
  // The pixel rectangle goes through MoveObject, and the pending snapshot gets its clones first,
  // as in SetRect.
  void SetRectPixels(int i, const Rect& r) override {
    Container()->KeepSnapshots();
    m_core.MoveObject(At(i), r);
  }
  // Only the selection and the paper are recorded here, and the clones wait for SetRect or
  // SetRectPixels.
  void Snapshot() override { Container()->SnapshotSelection(); }
  void SetModified() override { Container()->SetModified(true); }
  void OnMoveStart(int i) override { At(i).OnMoveStart(Container()); }
  void OnMoveEnd(int i) override { At(i).OnMoveEnd(Container()); }
  // The drawn entity is a clone of the prototype, added through AddObject so that it gets the
  // editor as its parent, and is then selected once it is listed, so the container counts it. The
  // index is Find's result for the new entity.
  int AddDrawnEntity(Point paper) override {
    CDiagramEntity* prototype = m_core.GetDrawingObject();
    if (!prototype) return -1;
    std::unique_ptr<CDiagramEntity> clone = prototype->Clone();
    // A copy does not carry the created flag; the new entity must still be
    // "not created" so that releasing the button runs its OnCreated (a
    // repeat field sizes its header then).
    if (!prototype->GetCreated()) clone->SetCreated(false);
    // Both corners are the pressed point, so the entity starts with zero size there.
    clone->SetRectPixels(paper.x, paper.y, paper.x, paper.y);
    CDiagramEntity* added = clone.get();
    m_core.AddObject(std::move(clone));
    added->Select(true);
    return Container()->Find(added);
  }

private:
  CDiagramEntityContainer* Container() const { return m_core.GetDiagramEntityContainer(); }
  CDiagramEntity& At(int i) const { return *Container()->GetAt(i); }

  DiagramEditorCore& m_core;
};

DiagramEditorCore::DiagramEditorCore()
    : backgroundColor(RGB(255, 255, 255)),
      surroundColor(RGB(160, 160, 160)),
      m_target(std::make_unique<MouseTarget>(*this)),
      m_mouse(m_view, *m_target) {
  // Clear resets only the editor's own state: the mouse, zoom, scrolling, panning and the drawing
  // prototype.
  Clear();
}

DiagramEditorCore::~DiagramEditorCore() {
  // The container may outlive the editor (the document owns it): its
  // entities must not keep pointing here.
  if (!m_container || m_container == m_ownContainer.get()) return;
  // Only entities whose parent is this editor are touched.
  for (int i = 0; CDiagramEntity* entity = m_container->GetAt(i); ++i) {
    if (entity->GetParent() == this) entity->SetParent(nullptr);
  }
}

// Any container other than the owned one, null included, deletes the owned container along with
// its entities.
void DiagramEditorCore::SetDiagramEntityContainer(CDiagramEntityContainer* container) {
  m_container = container;
  if (container != m_ownContainer.get()) m_ownContainer.reset();
  SyncPaper();
}

void DiagramEditorCore::UseOwnContainer() {
  // A new owned container replaces, and deletes, any earlier owned one.
  m_ownContainer = std::make_unique<CDiagramEntityContainer>();
  m_container = m_ownContainer.get();
  SyncPaper();
}

// Without a container the viewport gets an empty paper.
void DiagramEditorCore::SyncPaper() const {
  const Size paper = m_container ? m_container->GetVirtualSize() : Size{};
  m_view.SetPaperSize({paper.cx, paper.cy});
}

// The paper is copied again on every access, so the viewport never works with a paper size that is
// out of date.
DiagramViewport& DiagramEditorCore::View() {
  SyncPaper();
  return m_view;
}

const DiagramViewport& DiagramEditorCore::View() const {
  SyncPaper();
  return m_view;
}

void DiagramEditorCore::Clear() {
  m_mouse.Reset();
  m_view.SetZoom(1.0);
  m_panning = false;
  m_prototype.reset();
  m_view.SetHScroll(0);
  m_view.SetVScroll(0);
}

// The container's Clear empties its entities and undo stack and clears its modified flag, but it
// leaves its paper size as it is.
void DiagramEditorCore::New() {
  Clear();
  if (m_container) m_container->Clear();
  SyncPaper();
}

Size DiagramEditorCore::GetGridSize() const {
  const DiagramSize grid = m_view.GetGridSize();
  return Size{grid.cx, grid.cy};
}

Size DiagramEditorCore::GetVirtualSize() const {
  const DiagramSize size = View().GetVirtualSize();
  return Size{size.cx, size.cy};
}

// Returns false without a container or when the size is unchanged. No snapshot is taken and the
// modified flag is not set here.
bool DiagramEditorCore::SetVirtualSize(Size size) {
  if (!m_container || size == m_container->GetVirtualSize()) return false;
  m_container->SetVirtualSize(size);
  SyncPaper();
  return true;
}

bool DiagramEditorCore::SetPaperSize(Size size) {
  const bool changed = SetVirtualSize(size);
  // The diagram is marked modified even when the size did not change.
  SetModified(true);
  return changed;
}

void DiagramEditorCore::SetModified(bool modified) {
  if (m_container) m_container->SetModified(modified);
}

bool DiagramEditorCore::ZoomToFit() {
  if (!m_container) return false;
  const Point start = m_container->GetStartPoint();
  const Size total = m_container->GetTotalSize();
  // Whether any entity exists is passed along, because with none the start point and total size
  // hold only their starting values, (2000, 2000) and a negative size.
  return View().ZoomToFit(m_container->GetSize() > 0, {start.x, start.y}, {total.cx, total.cy},
                          {markerSize.cx, markerSize.cy});
}

void DiagramEditorCore::StartDrawingObject(std::unique_ptr<CDiagramEntity> prototype) {
  m_prototype = std::move(prototype);
  // The prototype is marked as not created. A null prototype disarms drawing.
  if (m_prototype) m_prototype->SetCreated(false);
  m_mouse.ArmDrawing(m_prototype != nullptr);
}

void DiagramEditorCore::AddObject(std::unique_ptr<CDiagramEntity> entity) {
  if (!m_container || !entity) return;
  // The parent is set before Add, so it is already in place when OnAdd runs.
  entity->SetParent(this);
  m_container->Add(std::move(entity));
}

void DiagramEditorCore::MoveObject(CDiagramEntity& entity, const Rect& rect) {
  entity.SetRectPixels(rect.left, rect.top, rect.right, rect.bottom);
}

namespace {

// Passes everything on, but empties the property bar once only.
class ClearPropertiesOnce : public ReportEditorNotifications {
public:
  explicit ClearPropertiesOnce(ReportEditorNotifications* target) : m_target(target) {}
  void OnEditorZoom(int32_t percent) override { m_target->OnEditorZoom(percent); }
  void OnEditorHScroll(int32_t position) override { m_target->OnEditorHScroll(position); }
  void OnEditorVScroll(int32_t position) override { m_target->OnEditorVScroll(position); }
  void OnEditorMouse(std::optional<Point> point) override { m_target->OnEditorMouse(point); }
  void ClearToolboxHighlight() override { m_target->ClearToolboxHighlight(); }
  bool IsPropertyBarVisible() const override { return m_target->IsPropertyBarVisible(); }
  void ShowEntityProperties(CDiagramEntity& entity, PopulatorKind populator) override {
    m_cleared = false;
    m_target->ShowEntityProperties(entity, populator);
  }
  void ClearProperties() override {
    if (m_cleared) return;
    m_cleared = true;
    m_target->ClearProperties();
  }

private:
  ReportEditorNotifications* m_target;
  bool m_cleared = false;
};

}  // namespace

DiagramMouseResult DiagramEditorCore::OnLButtonDown(Point client, bool control, int64_t nowMs) {
  // A press ends panning. Without a container the mouse is not reset, unlike on button up and
  // right press.
  m_panning = false;
  if (!m_container) return {};
  SyncPaper();
  const DiagramMouseResult result = m_mouse.LeftDown({client.x, client.y}, control, nowMs);
  // Every unselected entity hides its properties; the bar is emptied by the
  // first, not rebuilt once per entity of a big template.
  ClearPropertiesOnce once(m_notifications);
  // The loop runs after the state machine, so it sees the selection as the press left it.
  for (int i = 0; CDiagramEntity* entity = m_container->GetAt(i); ++i) {
    if (!entity->IsSelected()) entity->ShowProperties(m_notifications ? &once : nullptr, false);
  }
  return result;
}

DiagramMouseResult DiagramEditorCore::OnMouseMove(Point client, int64_t nowMs) {
  if (!m_container) return {};
  SyncPaper();
  return m_mouse.Move({client.x, client.y}, nowMs);
}

DiagramMouseResult DiagramEditorCore::OnLButtonUp(Point client, bool control, int64_t nowMs) {
  // Without a container a gesture that is under way is dropped, so none is left half done.
  if (!m_container) {
    m_mouse.Reset();
    return {};
  }
  SyncPaper();
  return m_mouse.LeftUp({client.x, client.y}, control, nowMs);
}

DiagramMouseResult DiagramEditorCore::OnRButtonDown(Point client) {
  m_panning = false;
  if (!m_container) {
    m_mouse.Reset();
    return {};
  }
  SyncPaper();
  return m_mouse.RightDown({client.x, client.y});
}

// Acts only when exactly one entity is selected, and returns true only when it actually sets the
// created flag.
bool DiagramEditorCore::MarkCreated() {
  if (GetSelectCount() != 1) return false;
  CDiagramEntity* entity = GetSelectedObject();
  if (!entity || entity->GetCreated()) return false;
  entity->SetCreated(true);
  return true;
}

void DiagramEditorCore::SetInteractMode(int mode, int subMode) {
  // The int is clamped into the enum's 0..4 before the cast, so 7 becomes 4 and -1 becomes 0.
  m_mouse.SetMode(static_cast<DiagramMouseMode>(std::clamp(mode, 0, 4)), subMode);
}

EditorCursor DiagramEditorCore::GetCursor(Point client) const {
  // Priority: the pan direction first, then the drawing cross, then the paper's resize markers,
  // and last the marker of an entity.
  if (m_panning) {
    switch (DiagramViewport::PanDirection({m_panStart.x, m_panStart.y}, {client.x, client.y})) {
      case DiagramPanDirection::RightDown:
      case DiagramPanDirection::LeftUp: return EditorCursor::SizeNWSE;
      case DiagramPanDirection::RightUp:
      case DiagramPanDirection::LeftDown: return EditorCursor::SizeNESW;
      case DiagramPanDirection::Right:
      case DiagramPanDirection::Left: return EditorCursor::SizeWE;
      case DiagramPanDirection::Up:
      case DiagramPanDirection::Down: return EditorCursor::SizeNS;
    }
  }
  if (m_mouse.GetMode() == DiagramMouseMode::Drawing) return EditorCursor::Cross;
  if (paperResizable && paperSelected) {
    const int code = GetHitCode(client);
    if (code != kHitNone) return GetCursorFromHitCode(code);
  }
  if (!m_container) return EditorCursor::Default;
  SyncPaper();
  std::optional<std::pair<int, int>> marker;
  // While moving, the grabbed index is used, or else the reference entity.
  if (m_mouse.GetMode() == DiagramMouseMode::Moving) {
    // While moving, the moved entity's cursor for its body.
    const int index = m_mouse.GetGrabbed() >= 0 ? m_mouse.GetGrabbed()
                                                : m_container->Find(m_container->GetSelectedObject());
    if (index >= 0) marker = std::make_pair(index, static_cast<int>(kHitBody));
  } else if (m_mouse.GetMode() == DiagramMouseMode::Resizing) {
    const int index = m_container->Find(m_container->GetSelectedObject());
    // While resizing, the mouse's sub-mode is used as the marker code of the reference entity.
    if (index >= 0) marker = std::make_pair(index, m_mouse.GetSubMode());
  } else {
    marker = m_mouse.MarkerAt({client.x, client.y});
  }
  if (!marker) return EditorCursor::Default;
  switch (m_container->GetAt(marker->first)->GetCursor(marker->second)) {
    case DiagramCursor::SizeAll: return EditorCursor::SizeAll;
    case DiagramCursor::SizeNWSE: return EditorCursor::SizeNWSE;
    case DiagramCursor::SizeNESW: return EditorCursor::SizeNESW;
    case DiagramCursor::SizeNS: return EditorCursor::SizeNS;
    case DiagramCursor::SizeWE: return EditorCursor::SizeWE;
    case DiagramCursor::None: break;
  }
  return EditorCursor::Default;
}

bool DiagramEditorCore::StartPanning(Point client) {
  // The call toggles: a second call ends panning. It refuses to start when neither scroll bar is
  // shown, because there is nothing to pan then.
  if (m_panning) {
    m_panning = false;
    return true;
  }
  const DiagramViewport& view = View();
  if (!view.GetHorizontalBar().shown && !view.GetVerticalBar().shown) return false;
  // The start is kept in client coordinates. GetCursor and PanTick compare the mouse with it, and
  // DrawPanning adds the scroll to it.
  m_panStart = client;
  m_panning = true;
  return true;
}

bool DiagramEditorCore::PanTick(Point mouse) {
  if (!m_panning) return false;
  // Scrolls by what PanStep derives from the start and mouse positions. Returns false when not
  // panning.
  return View().PanStep({m_panStart.x, m_panStart.y}, {mouse.x, mouse.y});
}

void DiagramEditorCore::SelectAll() {
  if (m_container) m_container->SelectAll();
}

void DiagramEditorCore::UnselectAll() {
  if (m_container) m_container->UnselectAll();
}

int DiagramEditorCore::GetSelectCount() const {
  return m_container ? m_container->GetSelectCount() : 0;
}

bool DiagramEditorCore::CanPaste() const {
  return m_container && m_container->ObjectsInPaste() > 0;
}

bool DiagramEditorCore::CanUndo() const {
  return m_container && m_container->GetUndoCount() > 0;
}

CDiagramEntity* DiagramEditorCore::GetSelectedObject() const {
  return m_container ? m_container->GetSelectedObject() : nullptr;
}

std::optional<Rect> DiagramEditorCore::GetRestraintBounds() const {
  if (m_view.GetRestraint() == DiagramRestraint::Free) return std::nullopt;
  return m_view.RestraintBounds();
}

// Returns the edited entity shared by all selected entities. Two selected parts with the same
// owner X give X, and owners X and Y give null.
CDiagramEntity* DiagramEditorCore::GetSelectedEditedEntity() const {
  if (!m_container) return nullptr;
  CDiagramEntity* edited = nullptr;
  for (int i = 0; CDiagramEntity* entity = m_container->GetAt(i); ++i) {
    if (!entity->IsSelected()) continue;
    CDiagramEntity* owner = entity->GetEditedEntity();
    if (edited && owner != edited) return nullptr;
    edited = owner;
  }
  return edited;
}

void DiagramEditorCore::ShowProperties() {
  if (CDiagramEntity* entity = GetSelectedEditedEntity()) entity->ShowProperties(m_notifications, true);
}

// One undo snapshot, then the container's operation.
void DiagramEditorCore::SnapshotAnd(void (CDiagramEntityContainer::*operation)()) {
  if (!m_container) return;
  m_container->Snapshot();
  (m_container->*operation)();
}

// A selected part that cannot be deleted brings in its owner, so that removing or copying the
// selection takes the owner whole. Selecting does not change the list, so the index walk stays
// valid.
void DiagramEditorCore::SelectOwnersOfSelectedParts() {
  if (!m_container) return;
  for (int i = 0; CDiagramEntity* entity = m_container->GetAt(i); ++i) {
    if (!entity->IsSelected() || entity->CanDelete()) continue;
    CDiagramEntity* owner = entity->GetEditedEntity();
    if (owner != entity && owner->CanDelete() && !owner->IsSelected()) owner->Select(true);
  }
}

// A repeat column selected by its header row goes, or is copied, whole.
void DiagramEditorCore::DeleteAllSelected() {
  if (!m_container) return;
  // The snapshot is taken before the owners are selected, so undo restores the selection as the
  // user made it.
  m_container->Snapshot();
  SelectOwnersOfSelectedParts();
  m_container->RemoveAllSelected();
}

void DiagramEditorCore::Cut() {
  if (!m_container) return;
  // Copying happens before deleting. DeleteAllSelected then takes its snapshot with the owners
  // already selected.
  SelectOwnersOfSelectedParts();
  m_container->CopyAllSelected();
  DeleteAllSelected();
}

void DiagramEditorCore::Copy() {
  if (!m_container) return;
  // As in delete, the snapshot comes before the owners are selected.
  m_container->Snapshot();
  SelectOwnersOfSelectedParts();
  m_container->CopyAllSelected();
}

void DiagramEditorCore::Paste() {
  if (!m_container) return;
  m_container->Snapshot();
  // The existing entities are unselected before the pasted ones arrive.
  m_container->UnselectAll();
  m_container->Paste();
}

void DiagramEditorCore::Undo() {
  if (!m_container) return;
  m_container->Undo();
  // Undo may restore an earlier paper size, which the viewport needs.
  SyncPaper();
}

void DiagramEditorCore::Group() {
  SnapshotAnd(&CDiagramEntityContainer::Group);
}

void DiagramEditorCore::Ungroup() {
  SnapshotAnd(&CDiagramEntityContainer::Ungroup);
}

void DiagramEditorCore::BringToFront() {
  SnapshotAnd(&CDiagramEntityContainer::FrontSelected);
}

void DiagramEditorCore::SendToBack() {
  SnapshotAnd(&CDiagramEntityContainer::BottomSelected);
}

void DiagramEditorCore::BringForward() {
  SnapshotAnd(&CDiagramEntityContainer::UpSelected);
}

void DiagramEditorCore::SendBackward() {
  SnapshotAnd(&CDiagramEntityContainer::DownSelected);
}

// Snapshot, then the change on every selected entity, then modified.
template <typename Change>
void DiagramEditorCore::ChangeSelected(Change change) {
  // Callers reach this only after GetSelectCount found a selection, and that count is 0 without a
  // container, so m_container is set.
  m_container->Snapshot();
  for (int i = 0; CDiagramEntity* entity = m_container->GetAt(i); ++i) {
    if (entity->IsSelected()) change(*entity);
  }
  m_container->SetModified(true);
}

void DiagramEditorCore::AlignSelected(DiagramAlign side) {
  if (GetSelectCount() <= 1) return;
  // The reference's edges are read before the loop, because the reference is itself in the
  // selection.
  const CDiagramEntity* reference = GetSelectedObject();
  const double refLeft = reference->GetLeft(), refTop = reference->GetTop();
  const double refRight = reference->GetRight(), refBottom = reference->GetBottom();
  ChangeSelected([&](CDiagramEntity& e) {
    // What cannot move (a repeat field's header) follows its owner.
    if (!e.CanMove()) return;
    const double width = e.GetRight() - e.GetLeft();
    const double height = e.GetBottom() - e.GetTop();
    double left = e.GetLeft(), top = e.GetTop();
    switch (side) {
      case DiagramAlign::Left: left = refLeft; break;
      // With the reference's right edge at 300, an entity 50 wide gets left 250 and right 300.
      case DiagramAlign::Right: left = refRight - width; break;
      case DiagramAlign::Top: top = refTop; break;
      case DiagramAlign::Bottom: top = refBottom - height; break;
    }
    e.SetRect(left, top, left + width, top + height);
  });
}

void DiagramEditorCore::MakeSameSizeSelected(bool width, bool height) {
  if (GetSelectCount() <= 1) return;
  const CDiagramEntity* reference = GetSelectedObject();
  const double refWidth = reference->GetRight() - reference->GetLeft();
  // The reference's width and height are read before the loop, because the reference is itself in
  // the selection and could otherwise change them midway.
  const double refHeight = reference->GetBottom() - reference->GetTop();
  ChangeSelected([&](CDiagramEntity& e) {
    if (!e.CanMove()) return;
    const double w = width ? refWidth : e.GetRight() - e.GetLeft();
    const double h = height ? refHeight : e.GetBottom() - e.GetTop();
    // The left and top stay put. With a width of 120 and width only, (10, 10, 60, 30) becomes (10,
    // 10, 130, 30).
    e.SetRect(e.GetLeft(), e.GetTop(), e.GetLeft() + w, e.GetTop() + h);
  });
}

void DiagramEditorCore::MoveSelected(DiagramNudge direction) {
  // Moves each selected entity one grid step without changing its size.
  if (GetSelectCount() == 0) return;
  const Size grid = GetGridSize();
  const Size paper = GetVirtualSize();
  ChangeSelected([&](CDiagramEntity& e) {
    if (!e.CanMove()) return;
    const double width = e.GetRight() - e.GetLeft();
    const double height = e.GetBottom() - e.GetTop();
    double left = e.GetLeft(), top = e.GetTop();
    switch (direction) {
      // Left and up stop at 0: a left of 4 with a grid of 10 becomes 0.
      case DiagramNudge::Left: left = std::max(0.0, left - grid.cx); break;
      case DiagramNudge::Up: top = std::max(0.0, top - grid.cy); break;
      // Right and down stop at the paper's edge. With a paper 800 wide, a grid of 10 and an entity
      // from 760 to 795, the right edge becomes min(800, 805) = 800 and the left 765.
      case DiagramNudge::Right: left = std::min<double>(paper.cx, e.GetRight() + grid.cx) - width; break;
      case DiagramNudge::Down: top = std::min<double>(paper.cy, e.GetBottom() + grid.cy) - height; break;
    }
    e.SetRect(left, top, left + width, top + height);
  });
}

void DiagramEditorCore::Save(std::vector<std::wstring>& lines) {
  if (!m_container) return;
  // The paper record comes first and the entity records after it. Saving clears the modified flag.
  lines.push_back(m_container->GetString());
  SaveObjects(lines);
  m_container->SetModified(false);
}

void DiagramEditorCore::SaveObjects(std::vector<std::wstring>& lines) const {
  if (!m_container) return;
  for (int i = 0; CDiagramEntity* entity = m_container->GetAt(i); ++i) lines.push_back(entity->GetString());
}

bool DiagramEditorCore::FromString(const std::wstring& record) {
  if (!m_container) return false;
  // Only a paper record is read. For any other record the paper stays as it was and the result is
  // false.
  const bool read = m_container->FromString(record);
  SyncPaper();
  return read;
}

void DiagramEditorCore::Draw(Canvas& dc, const Rect& paper, const Rect* visible) {
  // Each step paints over the ones before it, so entities cover the grid and margins, and the
  // markers and pan circle cover the entities.
  DrawBackground(dc, paper);
  if (gridVisible) DrawGrid(dc, paper);
  if (marginsVisible) DrawMargins(dc, paper);
  DrawObjects(dc, View().GetZoom(), visible);
  DrawRubberBand(dc);
  if (paperResizable && paperSelected) DrawSelectionMarkers(dc, paper);
  if (m_panning) DrawPanning(dc);
}

namespace {

// Fills a rectangle, edges included, leaving the canvas's pen and brush as they were.
void Fill(Canvas& dc, const Rect& rect, platform::gdi::COLORREF color) {
  // A null pen leaves only the brush, so the whole rectangle takes the colour.
  const Pen oldPen = dc.SelectPen(Pen::Null());
  const Brush oldBrush = dc.SelectBrush(Brush::Solid(color));
  dc.Rectangle(rect);
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}

}  // namespace

void DiagramEditorCore::EraseBackground(Canvas& dc, const Rect& client) {
  Fill(dc, client, surroundColor);
}

void DiagramEditorCore::DrawBackground(Canvas& dc, const Rect& paper) {
  Fill(dc, paper, backgroundColor);
}

void DiagramEditorCore::DrawGrid(Canvas& dc, const Rect& paper) {
  // The lines cover the whole paper from 0. The stock black pen is selected at the end, in place
  // of the pen that was selected before.
  dc.SelectPen(Pen{gridPenStyle, 1, gridColor});
  for (int32_t x : View().GridLinesX()) {
    dc.MoveTo(x, 0);
    dc.LineTo(x, paper.Height());
  }
  for (int32_t y : View().GridLinesY()) {
    dc.MoveTo(0, y);
    dc.LineTo(paper.Width(), y);
  }
  dc.SelectPen(Pen::StockBlack());
}

void DiagramEditorCore::DrawMargins(Canvas& dc, const Rect& paper) {
  const Pen old = dc.SelectPen(Pen{platform::gdi::PS_SOLID, 0, marginColor});
  const DiagramMarginLines lines = View().GetMarginLines(paper);
  // Each side is drawn only when the viewport reports it. The lines run between the other margin
  // lines.
  if (lines.hasLeft) {
    dc.MoveTo(lines.left, lines.top);
    dc.LineTo(lines.left, lines.bottom);
  }
  if (lines.hasRight) {
    dc.MoveTo(lines.right, lines.top);
    dc.LineTo(lines.right, lines.bottom);
  }
  if (lines.hasTop) {
    dc.MoveTo(lines.left, lines.top);
    dc.LineTo(lines.right, lines.top);
  }
  if (lines.hasBottom) {
    dc.MoveTo(lines.left, lines.bottom);
    dc.LineTo(lines.right, lines.bottom);
  }
  dc.SelectPen(old);
}

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only touch, with a.right equal to b.left, do
  // not overlap.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// Entities are drawn in list order, so later ones end on top. A null visible rectangle, as in
// Print, draws every entity.
void DiagramEditorCore::DrawObjects(Canvas& dc, double zoom, const Rect* visible) {
  if (!m_container) return;
  for (int i = 0; CDiagramEntity* entity = m_container->GetAt(i); ++i) {
    if (visible && !Overlap(entity->GetDrawnBounds(zoom), *visible)) continue;
    entity->DrawObject(dc, zoom);
  }
}

// The band is drawn in the paint pass, on the surface: its client corners
// plus the scroll positions.
void DiagramEditorCore::DrawRubberBand(Canvas& dc) {
  const std::optional<Rect> band = m_mouse.GetRubberBand();
  if (!band) return;
  const int32_t h = m_view.GetHScroll(), v = m_view.GetVScroll();
  const Pen oldPen = dc.SelectPen(Pen{platform::gdi::PS_DOT, 1, RGB(0, 0, 0)});
  const Brush oldBrush = dc.SelectBrush(Brush::Hollow());
  // The far edges grow by one pixel so the band reaches its right and bottom corner. A band (10,
  // 10, 50, 40) with a horizontal scroll of 100 is drawn as (110, 10, 151, 41).
  dc.Rectangle(Rect{band->left + h, band->top + v, band->right + h + 1, band->bottom + v + 1});
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}

void DiagramEditorCore::DrawSelectionMarkers(Canvas& dc, const Rect& paper) {
  const Pen oldPen = dc.SelectPen(Pen::StockBlack());
  const Brush oldBrush = dc.SelectBrush(Brush::Solid(RGB(0, 0, 0)));
  // A filled marker is drawn for every code from kHitTopLeft to kHitRight.
  for (int code = kHitTopLeft; code <= kHitRight; ++code) dc.Rectangle(GetSelectionMarkerRect(code, paper));
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}

Rect DiagramEditorCore::GetSelectionMarkerRect(int hitCode, const Rect& paper) const {
  return CDiagramEntity::MarkerRectAround(hitCode, paper, markerSize);
}

// Markers are checked first. Where they overlap, the later code wins, because result is
// overwritten. Inside the paper, a band paperMarkerZone wide along the right and bottom edges also
// counts: with right at 800 and a zone of 8, x from 792 counts as the right edge.
int DiagramEditorCore::GetHitCode(Point client) const {
  // The paper as the client shows it: the surface less the scroll positions.
  const DiagramViewport& view = View();
  Rect paper = view.GetPaperOnSurface();
  paper = Rect{paper.left - view.GetHScroll(), paper.top - view.GetVScroll(), paper.right - view.GetHScroll(),
               paper.bottom - view.GetVScroll()};
  int result = kHitNone;
  for (int code = kHitTopLeft; code <= kHitRight; ++code) {
    if (GetSelectionMarkerRect(code, paper).Contains(client)) result = code;
  }
  if (result != kHitNone || !paper.Contains(client)) return result;
  const bool right = client.x >= paper.right - paperMarkerZone;
  const bool bottom = client.y >= paper.bottom - paperMarkerZone;
  if (right && bottom) return kHitBottomRight;
  if (right) return kHitRight;
  if (bottom) return kHitBottom;
  return kHitNone;
}

// Codes not listed, including the top-left marker, give the default cursor.
EditorCursor DiagramEditorCore::GetCursorFromHitCode(int hitCode) const {
  switch (hitCode) {
    case kHitTopRight:
    case kHitBottomLeft: return EditorCursor::SizeNESW;
    case kHitBottom: return EditorCursor::SizeNS;
    case kHitBottomRight: return EditorCursor::SizeNWSE;
    case kHitRight: return EditorCursor::SizeWE;
    default: return EditorCursor::Default;
  }
}

// Draws the pan origin on the surface as a white circle of radius 16 with a grey dot of radius 4,
// with the scroll added to the client start.
void DiagramEditorCore::DrawPanning(Canvas& dc) {
  const int32_t x = m_panStart.x + m_view.GetHScroll();
  const int32_t y = m_panStart.y + m_view.GetVScroll();
  const Pen oldPen = dc.SelectPen(Pen{platform::gdi::PS_SOLID, 1, RGB(128, 128, 128)});
  const Brush oldBrush = dc.SelectBrush(Brush::StockWhite());
  dc.Ellipse(Rect{x - 16, y - 16, x + 16, y + 16});
  dc.SelectBrush(Brush::Solid(RGB(192, 192, 192)));
  dc.Ellipse(Rect{x - 4, y - 4, x + 4, y + 4});
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}

void DiagramEditorCore::Print(Canvas& dc, const Rect& rect, double zoom) {
  // The container's selection is cleared before printing. Then only the background and every
  // entity are drawn, at the given zoom, with no grid, margins or visible-area test.
  UnselectAll();
  DrawBackground(dc, rect);
  DrawObjects(dc, zoom);
}
