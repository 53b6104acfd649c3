/*
 * Checks the message-box layer: a scoped MessageBoxRecorder that records each ShowMessageBox call
 * and answers from a queue, the mapping of MB_ style bits to wx dialog flags and of wx result ids
 * back to ID answers, and FitMessageText, which wraps and shortens text to fit an area measured by
 * a supplied width function. Recorders nest: each one receives the boxes while it lives and hands
 * back to the one before it when it is destroyed.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <wx/defs.h>

using namespace platform;

// The single queued IDYES is used up by the first box, so the two later boxes find the queue empty
// and get the default answer for their style.
TEST(MessageBoxTest, RecorderRecordsBoxesAndAnswersFromItsQueue) {
  MessageBoxRecorder recorder;
  recorder.QueueAnswer(IDYES);
  EXPECT_EQ(ShowMessageBox(L"Delete?", L"Corvane", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2), IDYES);
  // Queue empty: Yes/No boxes answer No, others OK.
  EXPECT_EQ(ShowMessageBox(L"Again?", L"Corvane", MB_YESNO), IDNO);
  EXPECT_EQ(ShowMessageBox(L"Required file x was not found!", L"", MB_ICONEXCLAMATION), IDOK);
  // Every call is recorded in order, whatever its answer, including the empty caption of the third
  // box.
  ASSERT_EQ(recorder.Shown().size(), 3u);
  EXPECT_EQ(recorder.Shown()[0].text, L"Delete?");
  EXPECT_EQ(recorder.Shown()[0].style, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2);
  EXPECT_EQ(recorder.Shown()[2].caption, L"");
}

TEST(MessageBoxTest, NestedRecorderRestoresTheOuterOne) {
  MessageBoxRecorder outer;
  {
    // While the inner recorder exists it alone receives boxes, so the outer one must end up with
    // only the box shown after the inner scope closes.
    MessageBoxRecorder inner;
    ShowMessageBox(L"inner", L"", MB_OK);
    EXPECT_EQ(inner.Shown().size(), 1u);
  }
  ShowMessageBox(L"outer", L"", MB_OK);
  ASSERT_EQ(outer.Shown().size(), 1u);
  EXPECT_EQ(outer.Shown()[0].text, L"outer");
}

// MB_DEFBUTTON2 makes the second button the default (Cancel for OK/Cancel, No for Yes/No and
// Yes/No/Cancel), the first button is the default otherwise, and a style with no icon bit maps to
// wxICON_NONE.
TEST(MessageBoxTest, StylesMapToWxButtonsIconsAndDefaults) {
  struct Case {
    unsigned style;
    long wx;
  };
  const Case cases[] = {
      {MB_OK, wxOK | wxICON_NONE | wxOK_DEFAULT},
      {MB_OK | MB_ICONERROR, wxOK | wxICON_ERROR | wxOK_DEFAULT},
      {MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2,
       wxOK | wxCANCEL | wxICON_INFORMATION | wxCANCEL_DEFAULT},
      {MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, wxYES_NO | wxICON_EXCLAMATION | wxNO_DEFAULT},
      {MB_YESNO | MB_ICONQUESTION, wxYES_NO | wxICON_QUESTION | wxYES_DEFAULT},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, wxYES_NO | wxCANCEL | wxICON_NONE | wxNO_DEFAULT},
  };
  for (const auto& c : cases) EXPECT_EQ(ToWxMessageStyle(c.style), c.wx) << std::hex << c.style;
}

TEST(MessageBoxTest, WxResultsMapToAnswers) {
  EXPECT_EQ(ToMessageBoxResult(wxID_YES, MB_YESNO), IDYES);
  EXPECT_EQ(ToMessageBoxResult(wxID_NO, MB_YESNO), IDNO);
  EXPECT_EQ(ToMessageBoxResult(wxID_OK, MB_OK), IDOK);
  EXPECT_EQ(ToMessageBoxResult(wxID_CANCEL, MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(ToMessageBoxResult(wxID_CANCEL, MB_OKCANCEL), IDCANCEL);
  // Closed with Escape: a Yes/No box must not read as Yes.
  EXPECT_EQ(ToMessageBoxResult(wxID_CANCEL, MB_YESNO), IDNO);
  // A box whose only button is OK answers IDOK even when it is closed with Cancel, since it has no
  // other answer.
  EXPECT_EQ(ToMessageBoxResult(wxID_CANCEL, MB_OK), IDOK);
}

namespace {

// Ten pixels a character: a line of 40 pixels holds four.
int TenPerCharacter(const std::wstring& text) {
  return static_cast<int>(text.size()) * 10;
}

}  // namespace

TEST(MessageBoxTest, ATextThatFitsItsScreenIsShownAsItIs) {
  // Read here as 20 characters for the whole screen, 10 on a line, five lines; each text is at
  // most 20 characters wide and comes back unchanged, the 20 w's exactly filling the screen.
  const MessageTextArea area{200, 100, 5};
  for (const std::wstring& text : {std::wstring(L"Saved."), std::wstring(L"ab cd\nef"),
                                   std::wstring(L"a path /tmp/x/y.pdf here"), std::wstring(20, L'w')}) {
    EXPECT_EQ(FitMessageText(text, area, TenPerCharacter), text);
  }
}

TEST(MessageBoxTest, AWordWiderThanTheScreenIsBrokenIntoLinesAfterItsSeparators) {
  struct Case {
    std::wstring text;
    std::wstring shown;
  };
  const MessageTextArea area{60, 40, 10};  // 6 characters on the screen, 4 on a line
  // Traced: "Open" fills a line, "/ab/cdefg/h" breaks after its first two slashes into "/ab/",
  // then "cdefg/h" is cut to "cdef" and "g/h"; in the last case the existing newline is kept and
  // "abcdefg" becomes "abcd" and "efg".
  const Case cases[] = {
      {L"abcdefghij", L"abcd\nefgh\nij"},
      {L"Open /ab/cdefg/h now.", L"Open\n/ab/\ncdef\ng/h\nnow."},
      {L"C:\\ab\\cdef", L"C:\\\nab\\\ncdef"},
      {L"x\nabcdefg y", L"x\nabcd\nefg\ny"},
  };
  for (const Case& test : cases) EXPECT_EQ(FitMessageText(test.text, area, TenPerCharacter), test.shown);
}

TEST(MessageBoxTest, ATextOfMoreLinesThanTheScreenHoldsLosesItsMiddle) {
  // 40 characters of a path, ten lines of four; five lines fit.
  std::wstring path;
  // Cycles through the alphabet, so the 40 characters are a to z followed by a to n.
  for (wchar_t c = L'a'; path.size() < 40; c = c == L'z' ? L'a' : c + 1) path += c;
  const std::wstring shown = FitMessageText(path, MessageTextArea{60, 40, 5}, TenPerCharacter);
  // Of the ten lines only five fit, so the first two and the last two stay with an ellipsis line
  // between; the last two are characters 32 to 39, "ghij" and "klmn".
  EXPECT_EQ(shown, L"abcd\nefgh\n\u2026\nghij\nklmn");
  // A long text of short words wraps and loses its middle the same way.
  EXPECT_EQ(FitMessageText(L"aa bb cc dd ee ff gg", MessageTextArea{100, 50, 3}, TenPerCharacter),
            L"aa bb\n\u2026\ngg");
}
