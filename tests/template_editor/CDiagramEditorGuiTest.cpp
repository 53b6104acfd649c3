// The canvas window's own painting, moving and saving steps and its
// handlers: the paint pass, the toolkit's events, the mouse and the text form
// go through them, so a subclass that overrides one is heard, and each hands
// on to the core when it is not overridden.
#include <gtest/gtest.h>

#include <gdk/gdk.h>

#include <wx/cursor.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include "GuiEvents.h"
#include "platform/gdi/PageRecorder.h"
#include "template/ui/CDiagramEditor.h"

using platform::gdi::Point;
using platform::gdi::Rect;
using platform::gdi::Size;

namespace {

using corvane::test::PumpFor;
using corvane::test::WaitFor;

// Counts the steps it is asked for and hands each on.
class CountingEditor : public CDiagramEditor {
public:
  // Records each client rectangle it is asked to erase, then lets the base erase as usual; the
  // resize test reads the last one.
  void EraseBackground(platform::gdi::Canvas& dc, const Rect& client) override {
    erased.push_back(client);
    CDiagramEditor::EraseBackground(dc, client);
  }
  // This and the next three overrides only count calls before handing on, so the painting itself
  // stays the base editor's.
  void DrawBackground(platform::gdi::Canvas& dc, const Rect& paper) override {
    ++backgrounds;
    CDiagramEditor::DrawBackground(dc, paper);
  }
  void DrawGrid(platform::gdi::Canvas& dc, const Rect& paper) override {
    ++grids;
    CDiagramEditor::DrawGrid(dc, paper);
  }
  void DrawMargins(platform::gdi::Canvas& dc, const Rect& paper) override {
    ++margins;
    CDiagramEditor::DrawMargins(dc, paper);
  }
  void DrawObjects(platform::gdi::Canvas& dc, double zoom, const Rect* visible) override {
    ++objects;
    CDiagramEditor::DrawObjects(dc, zoom, visible);
  }
  // Records the target rectangle before the base applies it; exactly one entry after a released
  // drag shows the core ends its drag through this override.
  void MoveObject(CDiagramEntity& entity, const Rect& rect) override {
    moved.push_back(rect);
    CDiagramEditor::MoveObject(entity, rect);
  }
  // Writes a marker line before the base's records, so a test can see where the subclass's output
  // falls among the saved lines.
  void SaveObjects(std::vector<std::wstring>& lines) const override {
    lines.push_back(L"-- objects --");
    CDiagramEditor::SaveObjects(lines);
  }
  // The paper's right edge shows a cross instead of its size arrow.
  EditorCursor GetCursorFromHitCode(int hitCode) const override {
    // cursorCodes is mutable because this method is const. Each lookup is recorded so a test can
    // tell whether the editor consulted hit codes at all.
    cursorCodes.push_back(hitCode);
    return hitCode == kHitRight ? EditorCursor::Cross : CDiagramEditor::GetCursorFromHitCode(hitCode);
  }
  // A strip along the paper's left edge shows the up-down arrow, where the
  // editor's own pointer is the default.
  EditorCursor GetCursor(Point point) const override {
    // The y bound of 300 matches the paper height set in the fixture, so the strip covers only the
    // paper's left side.
    if (point.x < kStripWidth && point.y < 300) return EditorCursor::SizeNS;
    return CDiagramEditor::GetCursor(point);
  }
  using CDiagramEditor::GetCursor;
  // Records the mode before the base applies it; a call made through a CDiagramEditor reference
  // must land here.
  void SetInteractMode(int mode, int subMode) override {
    modesSet.push_back(mode);
    CDiagramEditor::SetInteractMode(mode, subMode);
  }

  static constexpr int32_t kStripWidth = 40;
  int backgrounds = 0, grids = 0, margins = 0, objects = 0;
  std::vector<Rect> moved;
  mutable std::vector<int> cursorCodes;
  std::vector<Rect> erased;
  std::vector<int> modesSet;
  // What the toolkit's events reached, in order.
  std::vector<std::string> heard;

protected:
  // Each handler logs a line in a fixed format and then calls the base, so the scrolling, zoom and
  // size behaviour checked afterwards is the base editor's.
  void OnSize(int32_t width, int32_t height) override {
    heard.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    CDiagramEditor::OnSize(width, height);
  }
  void OnHScroll(DiagramScrollRequest request, int32_t position) override {
    // The request enum is logged as its integer value; the expected strings in the test are built
    // the same way.
    heard.push_back("hscroll " + std::to_string(static_cast<int>(request)) + " " + std::to_string(position));
    CDiagramEditor::OnHScroll(request, position);
  }
  void OnVScroll(DiagramScrollRequest request, int32_t position) override {
    heard.push_back("vscroll " + std::to_string(static_cast<int>(request)) + " " + std::to_string(position));
    CDiagramEditor::OnVScroll(request, position);
  }
  void OnMouseWheel(bool control, int32_t distance, Point point) override {
    heard.push_back("wheel " + std::string(control ? "control " : "") + std::to_string(distance) + " at " +
                    std::to_string(point.x) + "," + std::to_string(point.y));
    CDiagramEditor::OnMouseWheel(control, distance, point);
  }
  bool OnSetCursor(Point point) override {
    // The base is called first so the logged suffix tells whether the base picked a cursor; its
    // flag is returned unchanged.
    const bool chosen = CDiagramEditor::OnSetCursor(point);
    heard.push_back("cursor " + std::to_string(point.x) + "," + std::to_string(point.y) + (chosen ? " chosen" : ""));
    return chosen;
  }
};

// The shape GTK shows for a pointer; the default pointer has none of its own.
GdkCursorType ShapeOf(const wxCursor& cursor) {
  // A cursor that is not IsOk, such as the default pointer, is reported as GDK_BLANK_CURSOR, which
  // the test asserts no real shape equals.
  GdkCursor* gdk = cursor.IsOk() ? cursor.GetCursor() : nullptr;
  return gdk ? gdk_cursor_get_cursor_type(gdk) : GDK_BLANK_CURSOR;
}

class CDiagramEditorGuiTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The container's virtual size is the paper: 400 by 300, whose far corner the hit tests find
    // at 401, 301.
    container.SetVirtualSize(Size{400, 300});
    frame = new wxFrame(nullptr, wxID_ANY, L"Canvas", wxPoint(30, 30), wxSize(600, 480));
    editor = new CountingEditor;
    // The editor is attached to container and created inside the frame so the sizer can stretch
    // it.
    ASSERT_TRUE(editor->Create(0, wxRect(0, 0, 580, 440), frame, &container));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(editor, 1, wxEXPAND);
    frame->SetSizer(sizer);
    frame->Show();
    // Showing is asynchronous under GTK. Waiting until the client is wider than 100 pixels makes
    // sure the sizer has laid the editor out before any test measures it, and the extra pumping
    // lets the first paint finish.
    ASSERT_TRUE(WaitFor([&] { return editor->IsShownOnScreen() && editor->GetClientSize().x > 100; }));
    PumpFor(100);
  }
  void TearDown() override {
    // wxWidgets destroys the frame later; pumping events lets the frame and the editor actually go
    // before the next test.
    frame->Destroy();
    corvane::test::PumpEvents();
  }
  // Adds through the editor, so the entity lands in container; the returned pointer is used while
  // the container keeps the entity.
  CDiagramEntity* Add(double l, double t, double r, double b) {
    auto entity = std::make_unique<CDiagramEntity>();
    entity->SetRect(l, t, r, b);
    CDiagramEntity* added = entity.get();
    editor->AddObject(std::move(entity));
    return added;
  }

  CDiagramEntityContainer container;
  wxFrame* frame = nullptr;
  CountingEditor* editor = nullptr;
};

TEST_F(CDiagramEditorGuiTest, ThePaintPassDrawsThroughTheEditorsOwnSteps) {
  editor->ShowGrid(true);
  editor->ShowMargin(false);
  // Counters are zeroed after the flags are set, because SetUp's paint and these calls may already
  // have drawn.
  editor->backgrounds = editor->grids = editor->margins = editor->objects = 0;
  editor->Redraw();
  // Redraw only schedules a paint, so the test waits until the object step has run before reading
  // the other counters.
  ASSERT_TRUE(WaitFor([&] { return editor->objects > 0; }));
  EXPECT_GT(editor->backgrounds, 0);
  EXPECT_GT(editor->grids, 0);
  EXPECT_EQ(editor->margins, 0) << "margins are hidden";
  editor->ShowMargin(true);
  // Turning margins on must by itself cause a repaint that goes through DrawMargins.
  ASSERT_TRUE(WaitFor([&] { return editor->margins > 0; }));
}

TEST_F(CDiagramEditorGuiTest, PrintDrawsThePaperAndTheEntitiesUnselectedWithoutGridOrMargins) {
  editor->ShowGrid(true);
  editor->ShowMargin(true);
  CDiagramEntity* entity = Add(10, 20, 110, 70);
  entity->Select(true);
  editor->backgrounds = editor->grids = editor->margins = editor->objects = 0;
  platform::gdi::FixedTextMeasurer measurer;
  platform::gdi::PageRecorder recorder(platform::gdi::DeviceMetrics{}, measurer);
  // Printing at zoom 2 onto a recorder draws the background and the objects once each, and skips
  // the grid and margins even though both are switched on.
  editor->Print(recorder, Rect{0, 0, 800, 600}, 2.0);
  EXPECT_EQ(editor->backgrounds, 1);
  EXPECT_EQ(editor->objects, 1);
  EXPECT_EQ(editor->grids, 0);
  EXPECT_EQ(editor->margins, 0);
  // The entity was selected before printing and is unselected afterwards.
  EXPECT_FALSE(entity->IsSelected());
  // The entity at zoom 2: its outline's rectangle is twice its own.
  bool found = false;
  for (const auto& op : recorder.Page().ops) {
    const auto* rect = std::get_if<platform::gdi::RectangleOp>(&op);
    // The entity's 10, 20, 110, 70 doubled gives 20, 40, 220, 140.
    if (rect && rect->rect == (Rect{20, 40, 220, 140})) found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(CDiagramEditorGuiTest, MoveObjectSetsTheRectangleAndAReleasedDragEndsThere) {
  CDiagramEntity* entity = Add(10, 20, 110, 70);
  // MoveObject places the entity directly; the record is cleared afterwards so only the drag's
  // call is counted.
  editor->MoveObject(*entity, Rect{30, 40, 90, 80});
  EXPECT_EQ(entity->GetRect(), (Rect{30, 40, 90, 80}));
  editor->moved.clear();
  // A click held past the drag delay and released moves through MoveObject.
  int64_t now = 1000;
  // The editor's clock is replaced so the 600-step pause passes the drag delay without real
  // waiting. It is reset to an empty function afterwards so later tests use the real clock.
  CDiagramEditor::SetClock([&now] { return now; });
  editor->Core().OnLButtonDown(Point{50, 50}, false, now);
  now += 600;
  editor->Core().OnMouseMove(Point{70, 60}, now);
  editor->Core().OnLButtonUp(Point{70, 60}, false, now + 10);
  CDiagramEditor::SetClock({});
  ASSERT_EQ(editor->moved.size(), 1u);
  // The entity sat at 30, 40, 90, 80. Dragging from 50, 50 to 70, 60 shifts it by 20 and 10,
  // giving 50, 50, 110, 90.
  EXPECT_EQ(editor->moved[0], (Rect{50, 50, 110, 90}));
  EXPECT_EQ(entity->GetRect(), (Rect{50, 50, 110, 90}));
}

TEST_F(CDiagramEditorGuiTest, SaveWritesThePaperAndTheEntitiesThroughSaveObjectsAndFromStringReadsARecord) {
  Add(1, 2, 3, 4);
  // Marked modified so that the check that saving clears the flag means something.
  container.SetModified(true);
  std::vector<std::wstring> lines;
  editor->Save(lines);
  // Three lines: the paper record from the 400 by 300 container, the subclass's marker, then one
  // record for the single entity.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], L"paper:400,300;");
  EXPECT_EQ(lines[1], L"-- objects --");
  EXPECT_EQ(lines[2].rfind(L"basic:", 0), 0u);
  EXPECT_FALSE(container.IsModified());

  std::vector<std::wstring> objects;
  editor->SaveObjects(objects);
  // SaveObjects alone writes the marker and the entity, without the paper line.
  EXPECT_EQ(objects.size(), 2u);
  EXPECT_TRUE(editor->FromString(L"paper:500,250;"));
  EXPECT_EQ(editor->GetVirtualSize(), (Size{500, 250}));
  // A record with an unknown tag is refused.
  EXPECT_FALSE(editor->FromString(L"nothing:1,2;"));
}

TEST_F(CDiagramEditorGuiTest, ThePapersHitCodesMarkersAndCursorsAreTheCores) {
  // The paper is 401 x 301 on the client, unscrolled.
  EXPECT_EQ(editor->GetHitCode(Point{401, 301}), kHitBottomRight);
  // The middle of the paper hits no marker.
  EXPECT_EQ(editor->GetHitCode(Point{200, 150}), kHitNone);
  // A marker is 8 pixels square and centred on its point. The bottom side's middle of 0, 0, 100,
  // 50 is 50, 50, giving 46, 46, 54, 54.
  EXPECT_EQ(editor->GetSelectionMarkerRect(kHitBottom, Rect{0, 0, 100, 50}), (Rect{46, 46, 54, 54}));
  // The qualified calls bypass the subclass's override, so these results are the base mapping: the
  // right side gets the horizontal arrow, the left side none.
  EXPECT_EQ(editor->CDiagramEditor::GetCursorFromHitCode(kHitRight), EditorCursor::SizeWE);
  EXPECT_EQ(editor->CDiagramEditor::GetCursorFromHitCode(kHitLeft), EditorCursor::Default);
}

// The pointer comes from the editor's own GetCursor, and over the paper's
// markers from its own mapping of hit codes, so a subclass's shapes are what
// the mouse shows.
TEST_F(CDiagramEditorGuiTest, ThePointerOverThePapersMarkersIsTheEditorsMapping) {
  // The expected GTK shapes are read from real wx cursors. The asserts make sure the two shapes
  // differ from each other and from the blank sentinel.
  const GdkCursorType cross = ShapeOf(wxCursor(wxCURSOR_CROSS));
  const GdkCursorType upDown = ShapeOf(wxCursor(wxCURSOR_SIZENS));
  ASSERT_NE(cross, upDown);
  ASSERT_NE(cross, GDK_BLANK_CURSOR);
  ASSERT_NE(upDown, GDK_BLANK_CURSOR);
  // Sends a synthetic motion event to the editor's handler chain, the path a real pointer move
  // takes.
  auto moveTo = [&](Point point) {
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetPosition(wxPoint(point.x, point.y));
    motion.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(motion);
  };
  moveTo(Point{401, 150});
  // While the paper is not selected, no hit code is looked up and no cursor is set.
  EXPECT_TRUE(editor->cursorCodes.empty()) << "the paper is not selected";
  EXPECT_FALSE(editor->GetCursor().IsOk());

  // Both flags are needed before the paper's markers respond to the pointer.
  editor->Core().paperResizable = true;
  editor->Core().paperSelected = true;
  moveTo(Point{401, 150});
  // Exactly one lookup, for the right side, shows that the base's motion handling asks the
  // subclass's mapping.
  EXPECT_EQ(editor->cursorCodes, std::vector<int>{kHitRight});
  EXPECT_EQ(ShapeOf(editor->GetCursor()), cross) << "the cross of the subclass is set";
  EXPECT_EQ(editor->GetCursor(Point{401, 150}), EditorCursor::Cross);
  // Below the paper, at y 301, the bottom side falls through to the base mapping.
  EXPECT_EQ(editor->GetCursor(Point{200, 301}), EditorCursor::SizeNS) << "the editor's own for the others";
  moveTo(Point{200, 150});
  EXPECT_FALSE(editor->GetCursor().IsOk()) << "inside the paper the default pointer";
  // x 20 falls inside the 40-pixel strip.
  moveTo(Point{20, 150});
  EXPECT_EQ(ShapeOf(editor->GetCursor()), upDown) << "the subclass's pointer over its strip";
  // The base chose a cursor here, so the log line ends in "chosen".
  EXPECT_EQ(editor->heard.back(), "cursor 20,150 chosen");
}

// The toolkit's size, scroll, wheel and pointer events and the paint pass
// reach the editor's own handlers, which a subclass overrides; handed on,
// they act as the editor's.
TEST_F(CDiagramEditorGuiTest, TheToolkitsEventsReachTheEditorsHandlers) {
  // A paper far larger than the client gives both scroll bars room to move.
  editor->SetVirtualSize(Size{2000, 1500});
  PumpFor(50);
  editor->heard.clear();
  editor->erased.clear();
  // Events go through the handler chain rather than straight to the overrides, so the test covers
  // how the toolkit's events are bound.
  auto send = [&](wxEvent& event) {
    event.SetEventObject(editor);
    editor->GetEventHandler()->ProcessEvent(event);
  };
  wxScrollWinEvent lineRight(wxEVT_SCROLLWIN_LINEDOWN, 0, wxHORIZONTAL);
  send(lineRight);
  wxScrollWinEvent thumb(wxEVT_SCROLLWIN_THUMBTRACK, 90, wxVERTICAL);
  send(thumb);
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  // A rotation of −240 over a delta of 120 is two notches downward.
  wheel.m_wheelRotation = -240;
  wheel.m_wheelDelta = 120;
  wheel.SetPosition(wxPoint(30, 40));
  send(wheel);
  wxMouseEvent motion(wxEVT_MOTION);
  motion.SetPosition(wxPoint(300, 200));
  send(motion);
  // The motion line has no "chosen" suffix: at 300, 200 the base set no cursor.
  const std::vector<std::string> expected{
      "hscroll " + std::to_string(static_cast<int>(DiagramScrollRequest::LineDown)) + " 0",
      "vscroll " + std::to_string(static_cast<int>(DiagramScrollRequest::Thumb)) + " 90",
      "wheel -240 at 30,40",
      "cursor 300,200",
  };
  EXPECT_EQ(editor->heard, expected);
  EXPECT_EQ(editor->Core().View().GetHScroll(), 1) << "one line to the right";
  // 90 from the thumb, then two notches of 6 each, gives 102.
  EXPECT_EQ(editor->Core().View().GetVScroll(), 90 + 2 * 6) << "the thumb's place, then two notches of the wheel";

  editor->heard.clear();
  // Resizing the frame makes the sizer resize the editor, which must reach OnSize with the new
  // client size.
  frame->SetSize(wxSize(700, 520));
  ASSERT_TRUE(WaitFor([&] { return !editor->heard.empty(); }));
  const wxSize client = editor->GetClientSize();
  EXPECT_EQ(editor->heard.back(), "size " + std::to_string(client.x) + "x" + std::to_string(client.y));
  editor->erased.clear();
  editor->Redraw();
  ASSERT_TRUE(WaitFor([&] { return !editor->erased.empty(); }));
  EXPECT_EQ(editor->erased.back(), (Rect{0, 0, client.x, client.y})) << "the whole client rectangle";

  // The editor's own calls of the mode go through the subclass too.
  CDiagramEditor& base = *editor;
  // The one-argument call on the base reference must still reach the override. The mode is reset
  // to 0 afterwards so the editor is left idle.
  base.SetInteractMode(4);
  EXPECT_EQ(editor->modesSet, std::vector<int>{4});
  EXPECT_EQ(base.GetInteractMode(), 4);
  base.SetInteractMode(0);
}

}  // namespace
