#include "platform/gdi/PdfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <cctype>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "BmpFiles.h"
#include "GreyImage.h"
#include "NamedPipe.h"
#include "TestEnvironment.h"
#include "platform/RegularFile.h"
#include "platform/TerminateSignals.h"
#include "platform/TextCodec.h"

using namespace platform::gdi;

namespace {

std::string RunCommand(const std::string& command) {
  std::string output;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return output;
  std::array<char, 4096> buffer{};
  size_t got;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) output.append(buffer.data(), got);
  return output;
}

LogFont Font(int32_t height) {
  LogFont font;
  font.height = height;
  font.faceName = L"DejaVu Sans";
  return font;
}

TEST(PdfWriter, WritesOnePdfPagePerPageWithItsText) {
  corvane::test::TempDir dir;
  const auto path = dir / "pages.pdf";
  PdfWriter pdf(path, 8.27, 11.69, 600);
  ASSERT_TRUE(pdf.StartDoc(L"Two pages"));
  for (int page = 1; page <= 2; ++page) {
    ASSERT_TRUE(pdf.StartPage());
    Canvas& canvas = pdf.PageCanvas();
    EXPECT_EQ(canvas.GetMetrics().pixelsPerInchX, 600);
    canvas.SelectFont(Font(-100));
    Rect rect{600, 600, 4000, 1200};
    canvas.DrawText(L"Page number " + std::to_wstring(page), rect, DT_LEFT);
    Rect below{600, 1400, 4000, 2000};  // every text stays in its own rectangle
    canvas.DrawText(L"Second text", below, DT_LEFT);
    canvas.SelectPen(Pen{PS_DASH, 6, RGB(0, 0, 255)});
    canvas.Rectangle(Rect{500, 500, 4100, 1300});
    ASSERT_TRUE(pdf.EndPage());
  }
  ASSERT_TRUE(pdf.EndDoc());
  EXPECT_EQ(pdf.GetPageCount(), 2);

  const std::string info = RunCommand("pdfinfo '" + path.string() + "'");
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("Two pages"), std::string::npos) << info;
  EXPECT_NE(info.find("595.44 x 841.68 pts (A4)"), std::string::npos) << info;
  const std::string text = RunCommand("pdftotext '" + path.string() + "' -");
  const size_t first = text.find("Page number 1");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("Page number 2", first), std::string::npos) << text;
  EXPECT_NE(text.find("Second text", first), std::string::npos) << text;
}

TEST(PdfWriter, MeasuresAsItsPagesDraw) {
  corvane::test::TempDir dir;
  PdfWriter pdf(dir / "measure.pdf", 8.5, 11, 600);
  const int before = pdf.Measurer().TextWidth(Font(-100), L"Invoice total");
  ASSERT_TRUE(pdf.StartDoc(L""));
  ASSERT_TRUE(pdf.StartPage());
  EXPECT_EQ(pdf.PageCanvas().Measurer().TextWidth(Font(-100), L"Invoice total"), before);
  // A 100-pixel em at 600 ppi is 12 points: the text is roughly 0.1 inch per character.
  EXPECT_GT(before, 400);
  EXPECT_LT(before, 1000);
  EXPECT_TRUE(pdf.EndPage());
  EXPECT_TRUE(pdf.EndDoc());
}

TEST(PdfWriter, PositiveHeightIsTheCellHeight) {
  corvane::test::TempDir dir;
  PdfWriter pdf(dir / "cell.pdf", 8.5, 11, 600);
  EXPECT_NEAR(pdf.Measurer().LineHeight(Font(120)), 120, 3);
  EXPECT_GT(pdf.Measurer().LineHeight(Font(-120)), 125);
}

TEST(PdfWriter, StretchesBitmaps) {
  corvane::test::TempDir dir;
  corvane::test::WriteBmp(dir / "logo.bmp", 4, 4, 24, 255, 0, 0);
  std::optional<Dib> dib = Dib::LoadBitmapFile(dir / "logo.bmp");
  ASSERT_TRUE(dib);
  PdfWriter pdf(dir / "image.pdf", 8.5, 11, 600);
  ASSERT_TRUE(pdf.StartDoc(L""));
  ASSERT_TRUE(pdf.StartPage());
  pdf.PageCanvas().StretchDib(*dib, Rect{600, 600, 1800, 1800});
  ASSERT_TRUE(pdf.EndPage());
  ASSERT_TRUE(pdf.EndDoc());
  const std::string images = RunCommand("pdfimages -list '" + (dir / "image.pdf").string() + "'");
  EXPECT_NE(images.find("     4     4 "), std::string::npos) << images;
}

// The PDF surface holds coordinates to about eight million points on either
// side of the page; past that they would come back onto it elsewhere. What
// lies that far away is left out, and a line or box that reaches the page
// from there is drawn on the page where it lies.
TEST(PdfWriter, ShapesFromFarOffThePageAreDrawnWhereTheyLieOrNotAtAll) {
  corvane::test::TempDir dir;
  corvane::test::WriteBmp(dir / "logo.bmp", 4, 4, 24, 0, 0, 0);
  std::optional<Dib> dib = Dib::LoadBitmapFile(dir / "logo.bmp");
  ASSERT_TRUE(dib);
  // 2^24 points at 600 units an inch, one inch short: had these come back,
  // they would show an inch from the page's left or top edge.
  const int32_t far = static_cast<int32_t>(16777216.0 / 72 * 600) - 600;
  PdfWriter pdf(dir / "far.pdf", 8.5, 11, 600);
  ASSERT_TRUE(pdf.StartDoc(L"") && pdf.StartPage());
  Canvas& canvas = pdf.PageCanvas();
  canvas.SelectPen(Pen{PS_SOLID, 30, RGB(0, 0, 0)});
  canvas.SelectBrush(Brush::Hollow());
  canvas.Rectangle(Rect{-far, -far, far, far});         // round the page
  canvas.Rectangle(Rect{-far - 600, 1200, -far, 1800});  // far left
  canvas.MoveTo(-far, 3000);                             // across the page at 5 in
  canvas.LineTo(far, 3000);
  canvas.MoveTo(-far, -far);                             // far up and left
  canvas.LineTo(-far + 600, -far + 600);
  canvas.SelectFont(Font(200));
  canvas.SetBkMode(TRANSPARENT);
  canvas.TextOut(-far, 4200, L"far away");
  Rect clip{-far, 4800, far, 5400};
  canvas.TextOut(-far, 4800, L"far away, clipped", &clip);
  canvas.StretchDib(*dib, Rect{-far, 5400, -far + 600, 6000});
  canvas.StretchDib(*dib, Rect{-far, 6000, far, 6600});  // across the page at 10 to 11 in
  ASSERT_TRUE(pdf.EndPage());
  ASSERT_TRUE(pdf.EndDoc());

  const corvane::test::GreyImage page = corvane::test::RasterisePdf(dir / "far.pdf", 20);
  ASSERT_EQ(page.width, 170);
  ASSERT_EQ(page.height, 220);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const bool line = y >= 99 && y <= 101;
      const bool picture = y >= 200 && y < 220;
      if (line || picture) {
        if (y == 100 || (y > 201 && y < 218)) {
          EXPECT_TRUE(page.IsInk(x, y)) << x << ", " << y;
        }
      } else {
        EXPECT_FALSE(page.IsInk(x, y)) << x << ", " << y;
        if (page.IsInk(x, y)) return;
      }
    }
  }
}

// The bytes of a file; empty when it cannot be read.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A PDF of one page with the text on it, written whole: true when it was.
bool WriteTextPdf(const std::filesystem::path& path, const std::wstring& text) {
  PdfWriter pdf(path, 8.5, 11, 600);
  if (!pdf.StartDoc(L"Text") || !pdf.StartPage()) return false;
  pdf.PageCanvas().SelectFont(Font(-100));
  Rect rect{600, 600, 6000, 1200};
  pdf.PageCanvas().DrawText(text, rect, DT_LEFT);
  return pdf.EndPage() && pdf.EndDoc();
}

std::string PdfText(const std::filesystem::path& path) {
  return RunCommand("pdftotext '" + path.string() + "' - 2>&1");
}

mode_t Permissions(const std::filesystem::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

TEST(PdfWriter, FolderThatDoesNotExistFailsTheStart) {
  corvane::test::TempDir dir;
  const std::filesystem::path path = dir / "no" / "such" / "folder.pdf";
  PdfWriter pdf(path, 8.5, 11);
  EXPECT_FALSE(pdf.StartDoc(L"x"));
  EXPECT_EQ(pdf.GetErrorText(),
            L"Cannot create " + platform::WideFromPath(path) + L": " + platform::ErrnoWords(ENOENT) + L".");
  EXPECT_FALSE(pdf.StartPage());
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{}) << "something was made";
}

// A path that names a folder, a named pipe, a device or a socket is refused
// in words and never opened: the open of a pipe waited for a reader for good,
// and a device took the pages. A regular file there is written anew.
TEST(PdfWriter, APathThatIsNoRegularFileIsRefusedInWordsUnopened) {
  corvane::test::TempDir dir;
  std::filesystem::create_directory(dir / "folder.pdf");
  corvane::test::NamedPipe pipe(dir / "pipe.pdf");
  ASSERT_TRUE(pipe.IsMade());
  const std::filesystem::path socketPath = dir / "socket.pdf";
  const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::filesystem::path path;
    std::wstring words;
  };
  const Case cases[] = {
      {dir / "folder.pdf", L"it is a folder, not a file."},
      {pipe.Path(), L"it is a named pipe, not a file."},
      {"/dev/null", L"it is a device, not a file."},
      {socketPath, L"it is a socket, not a file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    PdfWriter pdf(c.path, 8.5, 11);
    EXPECT_FALSE(pdf.StartDoc(L"x"));
    EXPECT_EQ(pdf.GetErrorText(), L"Cannot create " + platform::WideFromPath(c.path) + L": " + c.words);
    EXPECT_FALSE(pdf.StartPage());
  }
  ::close(listening);
  EXPECT_FALSE(pipe.WasOpened()) << "the named pipe was opened";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.pdf"));
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"folder.pdf", "pipe.pdf", "socket.pdf"}))
      << "something was left beside them";

  const std::filesystem::path old = dir / "old.pdf";
  std::ofstream(old) << std::string(1 << 20, 'x');
  PdfWriter pdf(old, 8.5, 11);
  ASSERT_TRUE(pdf.StartDoc(L"x"));
  ASSERT_TRUE(pdf.StartPage());
  ASSERT_TRUE(pdf.EndPage());
  ASSERT_TRUE(pdf.EndDoc());
  EXPECT_LT(std::filesystem::file_size(old), 1u << 20) << "the old file's bytes were left behind";
  const std::string info = RunCommand("pdfinfo '" + old.string() + "' 2>&1");
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
}

// The pages go into a new file beside the earlier one, which stays as it was
// until the document is whole; the new file then takes its place, with the
// earlier file's permissions, and nothing is left beside it. A file where
// there was none gets the permissions of any new file. A symbolic link keeps
// leading to its file, which is replaced; a link that leads nowhere yet gets
// its file made.
TEST(PdfWriter, AWholeDocumentReplacesTheEarlierFileOnlyAtItsEnd) {
  corvane::test::TempDir dir;
  const auto path = dir / "invoice.pdf";
  ASSERT_TRUE(WriteTextPdf(path, L"Earlier"));
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  const std::string earlier = Bytes(path);
  {
    PdfWriter pdf(path, 8.5, 11, 600);
    ASSERT_TRUE(pdf.StartDoc(L"Later"));
    for (int page = 0; page < 2; ++page) {
      ASSERT_TRUE(pdf.StartPage());
      pdf.PageCanvas().SelectFont(Font(-100));
      Rect rect{600, 600, 6000, 1200};
      pdf.PageCanvas().DrawText(L"Later", rect, DT_LEFT);
      ASSERT_TRUE(pdf.EndPage());
      EXPECT_EQ(Bytes(path), earlier) << "the earlier file changed before the document was whole";
      EXPECT_EQ(Names(dir.Path()).size(), 2u) << "the new file is not beside the earlier one";
    }
    ASSERT_TRUE(pdf.EndDoc());
  }
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"invoice.pdf"});
  EXPECT_NE(PdfText(path).find("Later"), std::string::npos) << PdfText(path);
  EXPECT_NE(RunCommand("pdfinfo '" + path.string() + "' 2>&1").find("Pages:           2"), std::string::npos);
  EXPECT_EQ(Permissions(path), 0640u);

  const mode_t oldMask = ::umask(022);
  const bool written = WriteTextPdf(dir / "new.pdf", L"New");
  ::umask(oldMask);
  ASSERT_TRUE(written);
  EXPECT_EQ(Permissions(dir / "new.pdf"), 0644u);

  std::filesystem::create_directory(dir / "real");
  ASSERT_TRUE(WriteTextPdf(dir / "real" / "target.pdf", L"Earlier"));
  std::filesystem::create_symlink("real/target.pdf", dir / "link.pdf");
  std::filesystem::create_symlink("real/made.pdf", dir / "dangling.pdf");
  ASSERT_TRUE(WriteTextPdf(dir / "link.pdf", L"Through the link"));
  ASSERT_TRUE(WriteTextPdf(dir / "dangling.pdf", L"Made through the link"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.pdf"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.pdf"));
  EXPECT_NE(PdfText(dir / "real" / "target.pdf").find("Through the link"), std::string::npos);
  EXPECT_NE(PdfText(dir / "real" / "made.pdf").find("Made through the link"), std::string::npos);
  EXPECT_EQ(Names(dir / "real"), (std::vector<std::string>{"made.pdf", "target.pdf"}));
}

// What cairo writes is gathered before it reaches the file: a file that
// cannot take it all (here a file-size limit, a shell's `ulimit -f`; a full
// disk fails alike) fails the document in the system's words, said at the
// end of the page whose bytes did not fit or, for bytes that go at the end,
// by EndDoc, and nothing after that passes for written. The file the path
// named stays byte for byte as it was, with nothing left beside it, whether
// the document is then ended, aborted or left. In a process of its own,
// whose writes past the limit fail instead of ending it.
TEST(PdfWriter, AFileThatCannotTakeTheBytesFailsInWordsAndKeepsTheEarlierFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  enum class Then { End, Abort, Leave };
  struct Case {
    rlim_t limit;
    int pages;
    Then then;
  };
  for (const Case c : {Case{1000, 1, Then::End}, Case{20000, 400, Then::End}, Case{20000, 400, Then::Abort},
                       Case{20000, 400, Then::Leave}}) {
    SCOPED_TRACE(std::to_string(c.pages) + " pages into " + std::to_string(c.limit) + " bytes, then " +
                 std::to_string(static_cast<int>(c.then)));
    const auto printUnderLimit = [c] {
      const auto fail = [](int code, const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::_Exit(code);
      };
      platform::FailWritesPastFileSizeLimit();
      corvane::test::TempDir dir;
      const auto path = dir / "invoice.pdf";
      if (!WriteTextPdf(path, L"Earlier")) fail(2, "the earlier file was not written");
      const std::string earlier = Bytes(path);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = c.limit;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) fail(3, "no file-size limit");
      std::wstring error;
      {
        PdfWriter pdf(path, 8.5, 11, 600);
        if (!pdf.StartDoc(L"Full")) fail(4, "the document did not start");
        int failedPage = 0;
        for (int page = 1; page <= c.pages && failedPage == 0; ++page) {
          if (!pdf.StartPage()) fail(5, "a page did not start");
          pdf.PageCanvas().SelectFont(Font(-100));
          Rect rect{600, 600, 6000, 1200};
          pdf.PageCanvas().DrawText(L"Line of page " + std::to_wstring(page), rect, DT_LEFT);
          if (!pdf.EndPage()) failedPage = page;
        }
        if (c.pages > 1 && failedPage == 0) fail(6, "every page passed for written");
        if (c.pages == 1 && failedPage != 0) fail(7, "the page's bytes went before the end");
        if (c.then == Then::End && pdf.EndDoc()) fail(8, "the document passed for written");
        if (c.then == Then::Abort) pdf.AbortDoc();
        error = pdf.GetErrorText();
      }
      const std::wstring words =
          L"Cannot write " + platform::WideFromPath(path) + L": " + platform::ErrnoWords(EFBIG) + L".";
      if (error != words) fail(9, "said: " + platform::ToUtf8(error));
      if (Bytes(path) != earlier) fail(10, "the earlier file changed");
      if (Names(dir.Path()) != std::vector<std::string>{"invoice.pdf"}) fail(11, "a file was left beside it");
      std::_Exit(0);
    };
    EXPECT_EXIT(printUnderLimit(), ::testing::ExitedWithCode(0), "");
  }
}

TEST(PdfWriter, AbortRemovesTheFile) {
  corvane::test::TempDir dir;
  PdfWriter pdf(dir / "aborted.pdf", 8.5, 11);
  ASSERT_TRUE(pdf.StartDoc(L"x"));
  ASSERT_TRUE(pdf.StartPage());
  pdf.AbortDoc();
  EXPECT_FALSE(std::filesystem::exists(dir / "aborted.pdf"));
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{});
}

}  // namespace

namespace {

// The page rendered at 600 dots per inch in grey: one byte per pixel, rows of `width`.
struct GreyPage {
  int width = 0, height = 0;
  std::string pixels;
  bool Dark(int x, int y) const { return static_cast<unsigned char>(pixels[y * width + x]) < 128; }
};

GreyPage Render(const std::filesystem::path& pdf) {
  const std::string pgm = RunCommand("pdftoppm -r 600 -gray '" + pdf.string() + "'");
  GreyPage page;
  // "P5\n<width> <height>\n255\n" and the pixels.
  size_t at = 0;
  auto number = [&] {
    while (at < pgm.size() && !std::isdigit(static_cast<unsigned char>(pgm[at]))) ++at;
    int value = 0;
    while (at < pgm.size() && std::isdigit(static_cast<unsigned char>(pgm[at]))) value = value * 10 + (pgm[at++] - '0');
    return value;
  };
  at = 2;
  page.width = number();
  page.height = number();
  number();
  page.pixels = pgm.substr(at + 1);
  if (page.pixels.size() < static_cast<size_t>(page.width) * page.height) page = GreyPage{};
  return page;
}

// Writes a PDF of one page of the size in inches at 600 dots per inch, drawn
// by `draw` in the font, text without a background. True when written;
// otherwise `error` says why.
template <class Draw>
bool WriteOnePage(const std::filesystem::path& path, double width, double height, const LogFont& font,
                  Draw draw, std::wstring* error = nullptr) {
  PdfWriter pdf(path, width, height, 600);
  bool written = pdf.StartDoc(L"") && pdf.StartPage();
  if (written) {
    Canvas& canvas = pdf.PageCanvas();
    canvas.SelectFont(font);
    canvas.SetBkMode(TRANSPARENT);
    draw(canvas);
    written = pdf.EndPage() && pdf.EndDoc();
  }
  if (!written && error) *error = pdf.GetErrorText();
  return written;
}

// One line of text in 10 points at (600, 600) on a small page of 600 dots per inch.
GreyPage PrintLine(const std::filesystem::path& path, const std::wstring& text, bool underline) {
  LogFont font = Font(-83);  // 10 points
  font.underline = underline;
  if (!WriteOnePage(path, 3, 1.5, font, [&](Canvas& canvas) { canvas.TextOut(300, 300, text); })) return {};
  return Render(path);
}

}  // namespace

// The underline is as thick as the font says (about half a point for 10
// points of DejaVu Sans), not a bar several points tall, and lies just below
// the text's baseline.
TEST(PdfWriter, UnderlinesWithTheFontsThicknessBelowTheBaseline) {
  corvane::test::TempDir dir;
  const GreyPage plain = PrintLine(dir / "plain.pdf", L"nnnnnnnn", false);
  const GreyPage underlined = PrintLine(dir / "underlined.pdf", L"nnnnnnnn", true);
  ASSERT_GT(plain.width, 0);
  ASSERT_EQ(plain.width, underlined.width);
  ASSERT_EQ(plain.height, underlined.height);
  // Rows that the underline alone darkens, in a column between two letters' stems.
  int lowestText = 0;
  for (int y = 0; y < plain.height; ++y)
    for (int x = 300; x < 700; ++x)
      if (plain.Dark(x, y)) lowestText = std::max(lowestText, y);
  ASSERT_GT(lowestText, 300) << "the text was drawn";
  int first = -1, last = -1;
  for (int y = 0; y < plain.height; ++y) {
    bool bar = false;
    for (int x = 300; x < 700 && !bar; ++x) bar = underlined.Dark(x, y) && !plain.Dark(x, y);
    if (!bar) continue;
    if (first < 0) first = y;
    last = y;
  }
  ASSERT_GE(first, 0) << "an underline was drawn";
  const int thickness = last - first + 1;
  EXPECT_GE(thickness, 2);
  EXPECT_LE(thickness, 8) << "dots at 600 per inch: at most about 1 point";
  EXPECT_GT(first, lowestText - 4) << "below the baseline";
  EXPECT_LT(first, lowestText + 25) << "close under the text";
}

// Text is gathered and drawn a font and colour at a time, yet everything
// keeps the order it was drawn in: a box filled over text hides it, text
// written over a box shows on it, and a clipped text in between is cut.
TEST(PdfWriter, KeepsTheOrderOfTextAndShapes) {
  corvane::test::TempDir dir;
  const auto path = dir / "order.pdf";
  ASSERT_TRUE(WriteOnePage(path, 3, 2.5, Font(-83), [](Canvas& canvas) {
    canvas.TextOut(100, 100, L"HHHHHHHH");  // hidden by the box drawn next
    canvas.SelectPen(Pen::Null());
    canvas.SelectBrush(Brush::Solid(RGB(255, 255, 255)));
    canvas.Rectangle(Rect{50, 50, 1000, 250});
    canvas.SelectBrush(Brush::Solid(RGB(0, 0, 0)));
    canvas.Rectangle(Rect{50, 400, 1000, 600});
    canvas.SetTextColor(RGB(255, 255, 255));
    canvas.TextOut(100, 450, L"HHHHHHHH");  // white on the black box
    canvas.SetTextColor(RGB(0, 0, 0));
    const Rect clip{100, 700, 300, 900};
    canvas.TextOut(100, 700, L"HHHHHHHH", &clip);
    canvas.TextOut(100, 1000, L"HHHHHHHH");
  }));
  const GreyPage page = Render(path);
  ASSERT_EQ(page.width, 1800);
  ASSERT_EQ(page.height, 1500);
  const auto darkIn = [&](int left, int top, int right, int bottom) {
    int dark = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) dark += page.Dark(x, y) ? 1 : 0;
    return dark;
  };
  EXPECT_EQ(darkIn(60, 60, 990, 240), 0) << "the text under the white box";
  EXPECT_GT((990 - 60) * (590 - 410) - darkIn(60, 410, 990, 590), 2000) << "white text on the black box";
  EXPECT_GT(darkIn(100, 700, 300, 900), 0) << "the clipped text inside its clip";
  EXPECT_EQ(darkIn(310, 690, 1000, 910), 0) << "the clipped text outside its clip";
  EXPECT_GT(darkIn(310, 1000, 1000, 1200), 0) << "the text after the clipped one";
}

// Whatever a text holds, its page is written: controls, marks with nothing
// to sit on, joiners, characters no font has, scripts of either direction
// and broken UTF-16, each alone and between Latin letters.
TEST(PdfWriter, EveryKindOfTextIsWritten) {
  const std::wstring odd[] = {
      L"\u0001\u0007\u001F\u007F",
      L"\u0301\u0308 marks first",
      L"a\u200Db\u200Cc\u2060d\uFEFFe",
      L"\U0001F980\U0001F44D\U0010FFFD",
      L"\u05E9\u05DC\u05D5\u05DD abc \u0645\u0631\u062D\u0628\u0627 123",
      L"tab\tand\u00A0nbsp\u00AD soft",
      std::wstring(L"lone ") + wchar_t(0xD800) + L" surrogate",
      L"\u0915\u094D\u0937 \u0E01\u0E33 \u1100\u1161",
      L"\uFB01\uFB02 ligatures \u2126 \u212B",
  };
  corvane::test::TempDir dir;
  const auto path = dir / "odd.pdf";
  std::wstring error;
  const bool written = WriteOnePage(
      path, 8.27, 11.69, Font(-100),
      [&](Canvas& canvas) {
        int32_t top = 300;
        for (const std::wstring& text : odd) {
          canvas.TextOut(300, top, text);
          canvas.TextOut(300, top + 150, L"Latin " + text + L" Latin");
          top += 300;
        }
      },
      &error);
  ASSERT_TRUE(written) << platform::ToUtf8(error);
  const std::string text = RunCommand("pdftotext '" + path.string() + "' -");
  EXPECT_NE(text.find("marks first"), std::string::npos) << text;
  EXPECT_NE(text.find("surrogate"), std::string::npos) << text;
}

namespace {

// Plain texts and texts whose glyphs are not one to a character (ligatures,
// a letter and its combining accent), one after another in one font: each
// copies out of the PDF as it was.
TEST(PdfWriter, TextCopiesOutAsItWasWhetherItsGlyphsAreOneACharacterOrNot) {
  const std::wstring texts[] = {
      L"Invoice total 1.234,56", L"office affluent", L"Plain again", L"Cafe\u0301 ready", L"fjord waffle",
      L"Last one",
  };
  corvane::test::TempDir dir;
  const auto path = dir / "copied.pdf";
  std::wstring error;
  const bool written = WriteOnePage(
      path, 8.27, 11.69, Font(-100),
      [&](Canvas& canvas) {
        int32_t top = 300;
        for (const std::wstring& text : texts) {
          canvas.TextOut(300, top, text);
          top += 200;
        }
      },
      &error);
  ASSERT_TRUE(written) << platform::ToUtf8(error);
  const std::string text = RunCommand("pdftotext '" + path.string() + "' -");
  for (const char* expected : {"Invoice total 1.234,56", "office affluent", "Plain again", "Caf", "ready",
                               "fjord waffle", "Last one"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
  }
}

}  // namespace
