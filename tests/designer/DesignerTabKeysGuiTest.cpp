// Tab and Shift+Tab from the designer's canvas, pressed on the keyboard: the
// canvas and the property tree are the stops, each showing the focus; the
// view around the canvas, its rulers and the tool box are passed by.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include "DesignerInputFixture.h"
#include "GuiEvents.h"
#include "ScreenPixels.h"
#include "common/ui/FocusFrame.h"
#include "designer/bars/CDiagramPropertyBar.h"
#include "designer/proptree/CPropTreeWnd.h"

using corvane::test::PumpFor;
using corvane::test::WaitFor;

namespace {

class DesignerTabKeysGuiTest : public designer::test::DesignerInputTest {
protected:
  wxWindow* Tree() const { return frame->GetPropertyBar()->GetTreeWindow()->GetList(); }
  void Press(int key, int modifiers = wxMOD_NONE) {
    wxUIActionSimulator keys;
    wxWindow* before = wxWindow::FindFocus();
    keys.Char(key, modifiers);
    // The focus moves, or stays where it is: either way once the key is through.
    WaitFor([&] { return wxWindow::FindFocus() != before; });
    PumpFor(50);
  }
  // Whether the canvas's edge shows the focus frame's colour.
  bool CanvasShowsFocus() {
    const wxRect onScreen(editor->GetScreenPosition(), editor->GetClientSize());
    const wxImage shot = corvane::test::ReadScreen(wxRect(onScreen.x, onScreen.y + onScreen.height / 2, 1, 1));
    if (!shot.IsOk()) return false;
    const platform::gdi::COLORREF around = editor->Core().surroundColor;
    const wxColour expected = FocusFrameColour(wxColour(platform::gdi::GetRValue(around), platform::gdi::GetGValue(around),
                                                        platform::gdi::GetBValue(around)));
    return wxColour(shot.GetRed(0, 0), shot.GetGreen(0, 0), shot.GetBlue(0, 0)) == expected;
  }
};

TEST_F(DesignerTabKeysGuiTest, TabGoesFromTheCanvasToThePropertyTreeAndBackEachShowingTheFocus) {
  editor->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == editor; }));
  EXPECT_TRUE(WaitFor([&] { return CanvasShowsFocus(); })) << "the canvas frames itself while it has the keys";

  Press(WXK_TAB);
  EXPECT_EQ(wxWindow::FindFocus(), Tree()) << "one press from the canvas reaches the tree";
  EXPECT_TRUE(WaitFor([&] { return !CanvasShowsFocus(); })) << "the canvas's frame goes with the keys";
  Press(WXK_TAB);
  EXPECT_EQ(wxWindow::FindFocus(), editor) << "and one more comes back";
  EXPECT_TRUE(WaitFor([&] { return CanvasShowsFocus(); }));

  Press(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(wxWindow::FindFocus(), Tree()) << "Shift+Tab from the canvas";
  Press(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(wxWindow::FindFocus(), editor);
}

}  // namespace
