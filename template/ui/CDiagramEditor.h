#pragma once

// The diagram canvas window. It owns a DiagramEditorCore, which decides
// everything; the window feeds it mouse, scroll, wheel, size and timer
// events, keeps the scroll bars as the core's viewport says, sets the
// cursor, and paints what the core draws into a buffer, so that the rubber
// band, the panning ring and the markers are drawn in the same paint pass as
// the paper.
//
// The toolkit's events reach the editor's virtual handlers (OnSize,
// OnHScroll, OnVScroll, OnSetCursor, the mouse's), which a subclass
// overrides: CReportEditor adds its announcements there.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/timer.h>
#include <wx/window.h>

#include "platform/gdi/WxTextMeasurer.h"
#include "template/editor/DiagramEditorCore.h"

class CDiagramEditor : public wxWindow {
public:
  CDiagramEditor();
  ~CDiagramEditor() override;

  // Creates the window as a child of parent over rect. Without a container
  // the editor uses one of its own. A paper size of 0 x 0 becomes the
  // window's size.
  virtual bool Create(long style, const wxRect& rect, wxWindow* parent, CDiagramEntityContainer* container = nullptr);

  DiagramEditorCore& Core() { return m_core; }
  const DiagramEditorCore& Core() const { return m_core; }

  // Where "now" comes from for the drag delay; tests may set their own.
  static void SetClock(std::function<int64_t()> clock);
  static int64_t Now();

  // Settings; those that change what is shown redraw.
  void SetBackgroundColor(platform::gdi::COLORREF color);
  platform::gdi::COLORREF GetBackgroundColor() const { return m_core.backgroundColor; }
  void ShowGrid(bool visible);
  bool IsGridVisible() const { return m_core.gridVisible; }
  void SetGridColor(platform::gdi::COLORREF color);
  platform::gdi::COLORREF GetGridColor() const { return m_core.gridColor; }
  void SetGridSize(platform::gdi::Size size);
  platform::gdi::Size GetGridSize() const { return m_core.GetGridSize(); }
  void SetSnapToGrid(bool snap) { m_core.View().SetSnapToGrid(snap); }
  bool GetSnapToGrid() const { return m_core.GetSnapToGrid(); }
  void SetMargins(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    m_core.View().SetMargins(left, top, right, bottom);
  }
  platform::gdi::Rect GetMargins() const { return m_core.View().GetMargins(); }
  void SetMarginColor(platform::gdi::COLORREF color);
  platform::gdi::COLORREF GetMarginColor() const { return m_core.marginColor; }
  void ShowMargin(bool visible);
  bool IsMarginVisible() const { return m_core.marginsVisible; }
  void SetRestraints(int restraint);
  int GetRestraints() const { return static_cast<int>(m_core.View().GetRestraint()); }
  virtual void SetZoom(double zoom);
  double GetZoom() const { return m_core.View().GetZoom(); }
  void SetZoomFactor(double step) { m_core.View().SetZoomStep(step); }
  double GetZoomFactor() const { return m_core.View().GetZoomStep(); }
  void SetZoomMax(double zoom) { m_core.View().SetZoomMax(zoom); }
  void SetZoomMin(double zoom) { m_core.View().SetZoomMin(zoom); }
  void SetScrollWheelMode(int mode) { m_core.wheelMode = mode; }

  void SetDiagramEntityContainer(CDiagramEntityContainer* container);
  CDiagramEntityContainer* GetDiagramEntityContainer() const { return m_core.GetDiagramEntityContainer(); }
  platform::gdi::Size GetVirtualSize() const { return m_core.GetVirtualSize(); }
  void SetVirtualSize(platform::gdi::Size size);
  void SetPaperSize(platform::gdi::Size size);
  void SetModified(bool modified) { m_core.SetModified(modified); }
  void ZoomToFit();

  // Back to the start state (zoom 1, idle, no prototype, scrolled home).
  virtual void Clear();
  virtual void New();

  virtual void StartDrawingObject(std::unique_ptr<CDiagramEntity> prototype);
  virtual CDiagramEntity* GetDrawingObject() const { return m_core.GetDrawingObject(); }
  virtual void AddObject(std::unique_ptr<CDiagramEntity> entity) { m_core.AddObject(std::move(entity)); }
  // Sets an entity's rectangle; every move and resize the mouse finishes ends here.
  virtual void MoveObject(CDiagramEntity& entity, const platform::gdi::Rect& rect);
  virtual int GetInteractMode() const { return m_core.GetInteractMode(); }
  virtual void SetInteractMode(int mode, int subMode = 0) { m_core.SetInteractMode(mode, subMode); }

  // Commands; each redraws.
  virtual void SelectAll();
  virtual void UnselectAll() { m_core.UnselectAll(); }
  bool HasSelection() const { return m_core.HasSelection(); }
  int GetSelectCount() const { return m_core.GetSelectCount(); }
  bool CanPaste() const { return m_core.CanPaste(); }
  bool CanUndo() const { return m_core.CanUndo(); }
  bool CanGroup() const { return m_core.CanGroup(); }
  CDiagramEntity* GetSelectedObject() const { return m_core.GetSelectedObject(); }
  void ShowProperties() { m_core.ShowProperties(); }
  virtual void DeleteAllSelected();
  virtual void Cut();
  virtual void Copy();
  virtual void Paste();
  virtual void Undo();
  void Group();
  void Ungroup();
  void BringToFront();
  void SendToBack();
  void BringForward();
  void SendBackward();
  virtual void LeftAlignSelected();
  virtual void RightAlignSelected();
  virtual void TopAlignSelected();
  virtual void BottomAlignSelected();
  virtual void MakeSameSizeSelected(bool width, bool height);
  void MoveSelectedLeft();
  void MoveSelectedUp();
  void MoveSelectedRight();
  void MoveSelectedDown();

  virtual void SetHScroll(int32_t position);
  virtual void SetVScroll(int32_t position);

  // Repaints the whole window now.
  void Redraw();

  // Painting. The window's paint pass fills the client rectangle through
  // EraseBackground, then draws the paper through Draw, which calls the
  // others in this order on the paper's rectangle: the paper, the grid, the
  // margins, the entities, the paper's markers and the panning ring. Print
  // goes through them too, so a subclass that overrides one changes what is
  // drawn.
  virtual void EraseBackground(platform::gdi::Canvas& dc, const platform::gdi::Rect& client);
  virtual void Draw(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper,
                    const platform::gdi::Rect* visible = nullptr);
  virtual void DrawBackground(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper);
  virtual void DrawGrid(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper);
  virtual void DrawMargins(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper);
  virtual void DrawObjects(platform::gdi::Canvas& dc, double zoom, const platform::gdi::Rect* visible = nullptr);
  virtual void DrawSelectionMarkers(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper);
  virtual void DrawPanning(platform::gdi::Canvas& dc);
  // The diagram alone into a device over a rectangle at a zoom: nothing
  // selected, no grid, no margins.
  virtual void Print(platform::gdi::Canvas& dc, const platform::gdi::Rect& rect, double zoom);

  // The paper's markers and hit codes (client coordinates).
  virtual int GetHitCode(platform::gdi::Point point) const;
  virtual platform::gdi::Rect GetSelectionMarkerRect(int hitCode, const platform::gdi::Rect& rect) const;
  virtual EditorCursor GetCursorFromHitCode(int hitCode) const;
  // The pointer at a client point, as the mouse's moves and clicks set it;
  // the paper's markers show GetCursorFromHitCode's.
  virtual EditorCursor GetCursor(platform::gdi::Point point) const;
  using wxWindow::GetCursor;

  // The text form: Save appends the paper record and SaveObjects (one
  // record per entity) and clears the modified flag; FromString reads one
  // record into the diagram, false without a container or for a record of
  // no known kind.
  virtual void Save(std::vector<std::wstring>& lines);
  virtual void SaveObjects(std::vector<std::wstring>& lines) const;
  virtual bool FromString(const std::wstring& record);

protected:
  // After every command and every mouse action that may have changed the
  // selection or the place of an entity.
  virtual void OnEntitiesChanged() {}
  // Mouse handlers, in client coordinates.
  virtual void OnLButtonDown(bool control, platform::gdi::Point point);
  virtual void OnLButtonUp(bool control, platform::gdi::Point point);
  virtual void OnMouseMove(platform::gdi::Point point);
  virtual void OnRButtonDown(platform::gdi::Point point);
  virtual void OnLButtonDblClk(platform::gdi::Point point);
  virtual void OnMButtonDown(platform::gdi::Point point);
  // The wheel turned by a distance (120 a notch, negative towards the user),
  // with or without Control.
  virtual void OnMouseWheel(bool control, int32_t distance, platform::gdi::Point point);
  // Sets the pointer for a client point: GetCursor's shape, or the window's
  // default. True when the editor chose a shape.
  virtual bool OnSetCursor(platform::gdi::Point point);
  // The client area's new size.
  virtual void OnSize(int32_t width, int32_t height);
  // A scroll bar's request; position is the thumb's for the thumb requests.
  virtual void OnHScroll(DiagramScrollRequest request, int32_t position);
  virtual void OnVScroll(DiagramScrollRequest request, int32_t position);

  // Shows the bars the viewport asks for, with their positions. A position
  // the viewport has moved by itself (the paper, the zoom or the window got
  // smaller) goes through SetHScroll or SetVScroll, so it is announced as
  // any scroll is.
  void SetupScrollbars();

private:
  void OnPaint(wxPaintEvent& event);
  void OnSizeEvent(wxSizeEvent& event);
  void OnScrollEvent(wxScrollWinEvent& event);
  void OnMouseEvent(wxMouseEvent& event);
  void OnWheelEvent(wxMouseEvent& event);
  void OnKeyEvent(wxKeyEvent& event);
  void OnPanTimer(wxTimerEvent& event);
  void OnFocusSet(wxFocusEvent& event);
  void OnFocusLost(wxFocusEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  // A bar's request: its new position through SetHScroll or SetVScroll.
  void ApplyScrollRequest(bool horizontal, DiagramScrollRequest request, int32_t position);
  void AfterMouse(const DiagramMouseResult& result);

  // The core whose painting, moving and saving steps come back to the
  // editor's virtual operations above, which hand them on to the core's own.
  class EditorCore : public DiagramEditorCore {
  public:
    explicit EditorCore(CDiagramEditor& editor) : m_editor(editor) {}
    void Draw(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper,
              const platform::gdi::Rect* visible) override {
      m_editor.Draw(dc, paper, visible);
    }
    void DrawBackground(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) override {
      m_editor.DrawBackground(dc, paper);
    }
    void DrawGrid(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) override {
      m_editor.DrawGrid(dc, paper);
    }
    void DrawMargins(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) override {
      m_editor.DrawMargins(dc, paper);
    }
    void DrawObjects(platform::gdi::Canvas& dc, double zoom, const platform::gdi::Rect* visible) override {
      m_editor.DrawObjects(dc, zoom, visible);
    }
    void DrawSelectionMarkers(platform::gdi::Canvas& dc, const platform::gdi::Rect& paper) override {
      m_editor.DrawSelectionMarkers(dc, paper);
    }
    void DrawPanning(platform::gdi::Canvas& dc) override { m_editor.DrawPanning(dc); }
    platform::gdi::Rect GetSelectionMarkerRect(int hitCode, const platform::gdi::Rect& rect) const override {
      return m_editor.GetSelectionMarkerRect(hitCode, rect);
    }
    int GetHitCode(platform::gdi::Point point) const override { return m_editor.GetHitCode(point); }
    EditorCursor GetCursorFromHitCode(int hitCode) const override { return m_editor.GetCursorFromHitCode(hitCode); }
    void MoveObject(CDiagramEntity& entity, const platform::gdi::Rect& rect) override {
      m_editor.MoveObject(entity, rect);
    }
    void SaveObjects(std::vector<std::wstring>& lines) const override { m_editor.SaveObjects(lines); }

  private:
    CDiagramEditor& m_editor;
  };

  EditorCore m_core;
  wxTimer m_panTimer;
  // Bars set up while the canvas was not on the screen: GTK lays them out
  // only when their need changes, so they are set up anew once it shows.
  bool m_barsSetUnseen = false;
  // The positions last set through SetHScroll and SetVScroll.
  int32_t m_hScrollSet = 0;
  int32_t m_vScrollSet = 0;
  // Kept from one paint to the next: each font and text is measured once per zoom.
  std::unique_ptr<platform::gdi::WxTextMeasurer> m_measurer;
};
