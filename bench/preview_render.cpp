// Lays out a 1,000-line invoice and renders it to PDF, timing each step:
//  - the invoice road: a template with repeat fields for five line fields,
//    their row limit at the line count, on one (long) page;
//  - the paged road: the same lines spread by grids over a first page, as
//    many middle pages as they need and a last page;
//  - small invoices (20, 50 and 100 lines), the ones printed most, on the
//    invoice template that ships with the program: its header, addresses,
//    shaded heading band, seven line columns and totals; where an invoice has
//    more lines than the template's 24 rows, the rows are raised to hold them
//    and what stands below them moves down, as a user would set it in the
//    designer.
// Beside each stand four floors that draw the same strings in the same
// faces, at the em the engine prints and at the same places, on pages of the
// same size into a PDF:
//  - pango: one layout, its font set when the font changes, each string
//    drawn by pango (one call a string, as pango draws);
//  - plain cairo: each string turned into glyphs by cairo's own text call
//    (cairo_scaled_font_text_to_glyphs, no shaping), the glyphs of a page
//    drawn in one cairo_show_glyphs per font, as the engine gathers them;
//  - shaped: each string shaped by HarfBuzz (hb_shape), the glyphs of a page
//    drawn in one cairo_show_glyphs per font;
//  - shaped on the grid: the same, each glyph's advance and offset rounded
//    to whole page units, where the engine's layout (pango's, rounding its
//    positions) puts them. Cairo writes a glyph off its font's advance with
//    a number of its own, so this floor's PDF carries the engine's numbers
//    and costs cairo what the engine's positions cost it.
// The floors draw the pages' boxes and lines as well (a cairo rectangle or
// line each). The fonts of every floor are set up once for the process, as
// the engine keeps its fonts: a font made anew for every run would have
// HarfBuzz fill its caches inside the floor's clock. The runs take turns with
// their floors, so that both see the same load, the floor on the grid
// first; the figures are min and median. Every run names its items anew, so that the engine shapes
// them as it would a new invoice's; their numbers recur, as prices and
// quantities do. Each case writes its own PDFs (invoice-1000.pdf, paged.pdf,
// invoice-20.pdf, ..., each floor's beside as .pango.pdf, .cairo.pdf,
// .shaped.pdf and .grid.pdf).
//
//   preview_render [line count] [repetitions] [folder to keep the PDFs in] [case]
//
// where case, to run one alone (for a profiler), is invoice, paged or small.
// The process keeps the memory it frees for its next run, as Corvane, the
// designer and the preview library do (GLIBC_TUNABLES still sets it).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>
#include <pango/pangocairo.h>
#include <unistd.h>

#include <map>

#include "common/TemplateFile.h"
#include "platform/OleDateTime.h"
#include "platform/ProcessHeap.h"
#include "platform/gdi/PdfWriter.h"
#include "preview/DrawGrid.h"
#include "preview/InvoiceDoc.h"
#include "preview/ReportRendering.h"
#include "ShippedInvoice.h"
#include "tools/ShippedTemplates.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Times {
  std::vector<double> load, layout, render, total, pango, cairo, shaped, grid;
  int pages = 0;
  size_t strings = 0;
  uintmax_t bytes = 0;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

double Min(const std::vector<double>& values) {
  return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

TemplateItem TextItem(TemplateItemType type, const std::wstring& name, const std::wstring& text, double left,
                      double top, double right, double bottom) {
  namespace p = template_props;
  TemplateItem item(type);
  item.SetProperty(p::kText, Value(text));
  item.SetProperty(p::kTitle, Value(text));
  item.SetProperty(p::kName, Value(name));
  item.SetProperty(p::kGroup, Value(int32_t{0}));
  item.SetProperty(p::kFontFace, Value(L"DejaVu Sans"));
  item.SetProperty(p::kFontSize, Value(int32_t{80}));
  item.SetProperty(p::kBold, Value::Boolean(false));
  item.SetProperty(p::kItalic, Value::Boolean(false));
  item.SetProperty(p::kUnderline, Value::Boolean(false));
  item.SetProperty(p::kStrikeOut, Value::Boolean(false));
  item.SetProperty(p::kTextColor, Value(int32_t{0}));
  item.SetProperty(p::kAlignment, Value(int32_t{type == TemplateItemType::Label ? 0 : 2}));
  item.SetProperty(p::kLeft, Value(left));
  item.SetProperty(p::kTop, Value(top));
  item.SetProperty(p::kRight, Value(right));
  item.SetProperty(p::kBottom, Value(bottom));
  return item;
}

// Line fields: name, price, quantity, tax %, total.
constexpr int kColumns[] = {1, 2, 3, 8, 10};
constexpr double kColumnLeft[] = {0.6, 3.4, 4.4, 5.2, 6.0};
constexpr double kColumnRight[] = {3.3, 4.3, 5.1, 5.9, 7.6};
constexpr double kRowHeight = 0.15;

void WriteTemplate(const std::filesystem::path& path, int rowLimit) {
  TemplateFile file;
  file.AddItem(TextItem(TemplateItemType::Label, L"", L"INVOICE  page [%page%]", 0.6, 0.5, 4, 0.8));
  file.AddItem(
      TextItem(TemplateItemType::InvoiceField, L"FLD_100_000", L"Invoice Number", 4.5, 0.5, 7.6, 0.8));
  file.AddItem(TextItem(TemplateItemType::InvoiceField, L"FLD_111_000", L"Client", 0.6, 0.9, 4, 1.2));
  file.AddItem(TextItem(TemplateItemType::InvoiceField, L"FLD_103_000", L"Total", 4.5, 0.9, 7.6, 1.2));
  for (size_t column = 0; column < std::size(kColumns); ++column) {
    const std::wstring key = FieldId(kColumns[column], 0).GetKey();
    TemplateItem repeat = TextItem(TemplateItemType::RepeatField, key, L"", kColumnLeft[column], 1.5,
                                   kColumnRight[column], 1.5 + kRowHeight);
    repeat.SetProperty(template_props::kFieldKey, Value(key));
    repeat.SetProperty(template_props::kRepeatRows, Value(int32_t{rowLimit}));
    file.AddItem(repeat);
  }
  file.Save(path);
}

// An invoice of the lines; its items are named after the delivery, so that
// no run prints the names of another (the engine keeps the strings it
// shaped for the process, and would not shape repeated names again).
FieldMap MakeInvoice(int lines, int delivery) {
  FieldMap data;
  data.Insert(FieldId(100, 0), Value(L"INV-2024-1000"));
  data.Insert(FieldId(111, 0), Value(L"Mountain Bakery Ltd"));
  double total = 0;
  for (int line = 0; line < lines; ++line) {
    const double price = 10.0 + line % 97 + 0.25;
    const int32_t quantity = 1 + line % 12;
    data.Insert(FieldId(1, line), Value(L"Item number " + std::to_wstring(line + 1) + L" of delivery " +
                                        std::to_wstring(delivery)));
    data.Insert(FieldId(2, line), Value(price));
    data.Insert(FieldId(3, line), Value(quantity));
    data.Insert(FieldId(8, line), Value(18.0));
    data.Insert(FieldId(10, line), Value(price * quantity * 1.18));
    total += price * quantity * 1.18;
  }
  data.Insert(FieldId(103, 0), Value(total));
  return data;
}

using Pages = std::vector<platform::gdi::RecordedPage>;

// Milliseconds that drawing the pages into a PDF of the paper's size takes,
// the context scaled to the page units; `draw` shows every page.
template <class Draw>
double TimePdf(const preview::PaperSize& paper, int unitsPerInch, const std::filesystem::path& pdfPath,
               Draw draw) {
  const Clock::time_point start = Clock::now();
  cairo_surface_t* surface =
      cairo_pdf_surface_create(pdfPath.c_str(), paper.widthInches * 72.0, paper.heightInches * 72.0);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 72.0 / unitsPerInch, 72.0 / unitsPerInch);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return MillisecondsSince(start);
}

std::string Ascii(const std::wstring& text) {
  std::string ascii;
  for (wchar_t c : text) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  return ascii;
}

// One font of the pages as the floors draw it: the face fontconfig gives for
// the family, weight and slant (the engine's pango asks fontconfig the
// same), at the em the engine prints. A LogFont's positive height is the
// font's whole cell (ascent and descent), a negative one its em.
struct FloorFont {
  std::string family;
  bool bold = false;
  bool italic = false;
  double em = 0;      // page units
  double ascent = 0;  // page units, from the top of a line to its baseline
  double unitsPerEm = 0;
  hb_font_t* shaper = nullptr;
  cairo_font_face_t* face = nullptr;
  PangoFontDescription* pango = nullptr;
};

class FloorFonts {
public:
  explicit FloorFonts(int unitsPerInch) : m_unitsPerInch(unitsPerInch) {}
  ~FloorFonts() {
    for (auto& [key, font] : m_fonts) {
      hb_font_destroy(font.shaper);
      cairo_font_face_destroy(font.face);
      pango_font_description_free(font.pango);
    }
  }
  FloorFonts(const FloorFonts&) = delete;
  FloorFonts& operator=(const FloorFonts&) = delete;

  // Sets up every font of the pages.
  void Prepare(const Pages& pages) {
    for (const platform::gdi::RecordedPage& page : pages) {
      for (const platform::gdi::TextOp* text : page.Texts()) For(text->font);
    }
  }

  const FloorFont& For(const platform::gdi::LogFont& logFont) {
    if (const auto found = m_fonts.find(logFont); found != m_fonts.end()) return found->second;
    FloorFont font;
    font.family = Ascii(logFont.faceName);
    if (font.family.empty()) font.family = "DejaVu Sans";
    font.bold = logFont.weight >= 600;
    font.italic = logFont.italic;

    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
      std::fprintf(stderr, "no font for %s\n", font.family.c_str());
      std::exit(1);
    }
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    hb_blob_t* blob = hb_blob_create_from_file(reinterpret_cast<const char*>(file));
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    font.shaper = hb_font_create(face);
    font.unitsPerEm = hb_face_get_upem(face);
    hb_font_set_scale(font.shaper, static_cast<int>(font.unitsPerEm), static_cast<int>(font.unitsPerEm));
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);

    hb_font_extents_t extents{};
    hb_font_get_h_extents(font.shaper, &extents);
    const double cell = extents.ascender - extents.descender;
    if (logFont.height > 0) {
      // The cell in whole units, as a line of text measures at an em of the
      // height, and the em scaled by it, as the engine sizes its fonts.
      const double height = logFont.height;
      font.em = height * height / std::ceil(height * cell / font.unitsPerEm);
    } else {
      font.em = logFont.height < 0 ? -logFont.height : m_unitsPerInch / 6.0;
    }
    font.ascent = extents.ascender * font.em / font.unitsPerEm;

    font.face = cairo_toy_font_face_create(font.family.c_str(),
                                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    font.pango = pango_font_description_new();
    pango_font_description_set_family(font.pango, font.family.c_str());
    pango_font_description_set_absolute_size(font.pango, font.em * PANGO_SCALE);
    pango_font_description_set_weight(font.pango, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font.pango, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return m_fonts.emplace(logFont, font).first->second;
  }

private:
  int m_unitsPerInch;
  std::map<platform::gdi::LogFont, FloorFont> m_fonts;
};

void SetColor(cairo_t* cr, platform::gdi::COLORREF color) {
  using namespace platform::gdi;
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

// Draws a page's box (filled, then outlined) or line.
void DrawShape(cairo_t* cr, const platform::gdi::PageOp& op) {
  using namespace platform::gdi;
  const auto outline = [cr](const Pen& pen) {
    if (pen.IsNull()) return;
    SetColor(cr, pen.color);
    cairo_set_line_width(cr, std::max(1, pen.width));
    cairo_stroke(cr);
  };
  if (const auto* box = std::get_if<RectangleOp>(&op)) {
    cairo_new_path(cr);
    cairo_rectangle(cr, box->rect.left, box->rect.top, box->rect.Width(), box->rect.Height());
    if (!box->brush.hollow) {
      SetColor(cr, box->brush.color);
      cairo_fill_preserve(cr);
    }
    outline(box->pen);
    cairo_new_path(cr);
  } else if (const auto* line = std::get_if<LineOp>(&op)) {
    cairo_move_to(cr, line->x1, line->y1);
    cairo_line_to(cr, line->x2, line->y2);
    outline(line->pen);
    cairo_new_path(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
}

// Calls `text` for each text of the page in drawing order and draws its
// shapes between them, `before` called ahead of each shape.
template <class Text, class Before>
void WalkPage(cairo_t* cr, const platform::gdi::RecordedPage& page, Text text, Before before) {
  for (const platform::gdi::PageOp& op : page.ops) {
    if (const auto* found = std::get_if<platform::gdi::TextOp>(&op)) {
      text(*found);
    } else if (std::holds_alternative<platform::gdi::RectangleOp>(op) ||
               std::holds_alternative<platform::gdi::LineOp>(op)) {
      before();
      DrawShape(cr, op);
    }
  }
}

// The pango floor: the same strings in the same fonts at the same places,
// each drawn through one pango layout whose font is set when it changes.
double PangoFloor(const Pages& pages, FloorFonts& fonts, const preview::PaperSize& paper, int unitsPerInch,
                  const std::filesystem::path& pdfPath) {
  return TimePdf(paper, unitsPerInch, pdfPath, [&](cairo_t* cr) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const FloorFont* current = nullptr;
    for (const platform::gdi::RecordedPage& page : pages) {
      WalkPage(
          cr, page,
          [&](const platform::gdi::TextOp& text) {
            const FloorFont& font = fonts.For(text.font);
            if (&font != current) {
              current = &font;
              pango_layout_set_font_description(layout, font.pango);
            }
            const std::string utf8 = Ascii(text.text);
            pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
            cairo_move_to(cr, text.x, text.y);
            pango_cairo_show_layout(cr, layout);
          },
          [] {});
      cairo_show_page(cr);
    }
    g_object_unref(layout);
  });
}

// Glyphs of a page gathered and drawn in one call per font, as the engine
// gathers them.
class PageGlyphs {
public:
  explicit PageGlyphs(cairo_t* cr) : m_cr(cr) {}

  // Makes the font current, drawing what the previous one gathered.
  void Use(const FloorFont& font) {
    if (&font == m_font) return;
    Flush();
    m_font = &font;
    cairo_set_font_face(m_cr, font.face);
    cairo_set_font_size(m_cr, font.em);
  }
  cairo_scaled_font_t* ScaledFont() const { return cairo_get_scaled_font(m_cr); }
  std::vector<cairo_glyph_t>& Glyphs() { return m_glyphs; }

  void Flush() {
    if (!m_glyphs.empty()) cairo_show_glyphs(m_cr, m_glyphs.data(), static_cast<int>(m_glyphs.size()));
    m_glyphs.clear();
  }
  void EndPage() {
    Flush();
    m_font = nullptr;
    cairo_show_page(m_cr);
  }

private:
  cairo_t* m_cr;
  const FloorFont* m_font = nullptr;
  std::vector<cairo_glyph_t> m_glyphs;
};

// Draws the pages with the glyphs of each text gathered per page and font;
// `add(text, font, gathered)` appends a text's glyphs to gathered.Glyphs().
template <class AddGlyphs>
void DrawGathered(cairo_t* cr, const Pages& pages, FloorFonts& fonts, AddGlyphs add) {
  PageGlyphs gathered(cr);
  for (const platform::gdi::RecordedPage& page : pages) {
    WalkPage(
        cr, page,
        [&](const platform::gdi::TextOp& text) {
          const FloorFont& font = fonts.For(text.font);
          gathered.Use(font);
          add(text, font, gathered);
        },
        [&] { gathered.Flush(); });
    gathered.EndPage();
  }
}

// The plain cairo floor: cairo's own text call turns each string into
// glyphs (one glyph a character, no shaping) on its baseline.
double PlainCairoFloor(const Pages& pages, FloorFonts& fonts, const preview::PaperSize& paper,
                       int unitsPerInch, const std::filesystem::path& pdfPath) {
  return TimePdf(paper, unitsPerInch, pdfPath, [&](cairo_t* cr) {
    DrawGathered(
        cr, pages, fonts, [](const platform::gdi::TextOp& text, const FloorFont& font, PageGlyphs& gathered) {
          const std::string utf8 = Ascii(text.text);
          cairo_glyph_t* glyphs = nullptr;
          int count = 0;
          if (cairo_scaled_font_text_to_glyphs(gathered.ScaledFont(), text.x, text.y + font.ascent,
                                               utf8.c_str(), static_cast<int>(utf8.size()), &glyphs, &count,
                                               nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
            gathered.Glyphs().insert(gathered.Glyphs().end(), glyphs, glyphs + count);
          }
          cairo_glyph_free(glyphs);
        });
  });
}

// The shaped floor: HarfBuzz shapes each string (kerning, ligatures, the
// font's own advances), its glyphs placed from the string's baseline; on the
// grid, every advance and offset is rounded to whole page units.
double ShapedFloor(const Pages& pages, FloorFonts& fonts, const preview::PaperSize& paper, int unitsPerInch,
                   const std::filesystem::path& pdfPath, bool onGrid) {
  const auto place = [onGrid](double units) { return onGrid ? std::round(units) : units; };
  return TimePdf(paper, unitsPerInch, pdfPath, [&](cairo_t* cr) {
    hb_buffer_t* buffer = hb_buffer_create();
    DrawGathered(
        cr, pages, fonts,
        [&](const platform::gdi::TextOp& text, const FloorFont& font, PageGlyphs& gathered) {
          const std::string utf8 = Ascii(text.text);
          hb_buffer_clear_contents(buffer);
          hb_buffer_add_utf8(buffer, utf8.c_str(), static_cast<int>(utf8.size()), 0, -1);
          hb_buffer_guess_segment_properties(buffer);
          hb_shape(font.shaper, buffer, nullptr, 0);
          unsigned count = 0;
          const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
          const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
          const double scale = font.em / font.unitsPerEm;
          double x = text.x;
          const double y = text.y + font.ascent;
          for (unsigned i = 0; i < count; ++i) {
            gathered.Glyphs().push_back({infos[i].codepoint, x + place(positions[i].x_offset * scale),
                                         y - place(positions[i].y_offset * scale)});
            x += place(positions[i].x_advance * scale);
          }
        });
    hb_buffer_destroy(buffer);
  });
}

// Renders the report into <folder>/<name>.pdf and each floor into
// <name>.pango.pdf, <name>.cairo.pdf, <name>.shaped.pdf and <name>.grid.pdf.
void Render(CReportGenerator& report, const std::filesystem::path& folder, const std::string& name,
            Times& times) {
  const std::filesystem::path pdfPath = folder / (name + ".pdf");
  Clock::time_point start = Clock::now();
  const preview::PaperSize paper = preview::ReportPaperSize(report);
  platform::gdi::PdfWriter pdf(pdfPath, paper.widthInches, paper.heightInches, 600);
  const auto pages = preview::LayOutReport(report, pdf.GetMetrics(), pdf.Measurer());
  times.layout.push_back(MillisecondsSince(start));
  start = Clock::now();
  if (!preview::PrintPages(pages, pdf, L"Invoice")) {
    std::fprintf(stderr, "cannot write %s\n", pdfPath.c_str());
    std::exit(1);
  }
  times.render.push_back(MillisecondsSince(start));
  times.pages = static_cast<int>(pages.size());
  times.strings = 0;
  for (const auto& page : pages) times.strings += page.Texts().size();
  times.bytes = std::filesystem::file_size(pdfPath);
  // The floors' fonts live as long as the process, as the engine's do; a
  // font new to them is set up here, outside the clocks.
  static FloorFonts fonts(600);
  fonts.Prepare(pages);
  // The floor the engine is held to comes right after the engine's run, as
  // the engine comes after another invoice's: a floor that follows others of
  // the same strings finds them warm (HarfBuzz's caches, the heap's, the
  // processor's): a small invoice's floor took a third less time run after
  // three others than run first.
  times.grid.push_back(ShapedFloor(pages, fonts, paper, 600, folder / (name + ".grid.pdf"), true));
  times.shaped.push_back(ShapedFloor(pages, fonts, paper, 600, folder / (name + ".shaped.pdf"), false));
  times.cairo.push_back(PlainCairoFloor(pages, fonts, paper, 600, folder / (name + ".cairo.pdf")));
  times.pango.push_back(PangoFloor(pages, fonts, paper, 600, folder / (name + ".pango.pdf")));
}

// The invoice road: read the template, bind the data.
void InvoiceRoad(const std::filesystem::path& folder, const FieldMap& data, int lines, Times& times) {
  InvoiceDoc doc;
  doc.SetTemplatePath((folder / "invoice.zlt").wstring());
  const Clock::time_point start = Clock::now();
  doc.SetData(data);
  if (!doc.LoadAndBind() || doc.HiddenLineCount() != 0) {
    std::fprintf(stderr, "binding failed\n");
    std::exit(1);
  }
  times.load.push_back(MillisecondsSince(start));
  Render(doc.GetGenerator(), folder, "invoice-" + std::to_string(lines), times);
  times.total.push_back(times.load.back() + times.layout.back() + times.render.back());
}

// The paged road: the first page takes 40 lines, each middle page 50, the last 30.
void PagedRoad(const std::filesystem::path& folder, int lines, int delivery, Times& times) {
  // The lines arrive made, as an invoice's data does on the invoice road.
  std::vector<std::wstring> texts;
  for (int line = 0; line < lines; ++line) {
    texts.push_back(L"Item number " + std::to_wstring(line + 1) + L"/" + std::to_wstring(delivery) + L"    " +
                    std::to_wstring(1 + line % 12) + L" x 10.25");
  }
  CReportGenerator report;
  const Clock::time_point start = Clock::now();
  const wchar_t* const header =
      L"report_label:0.6,0.5,4,0.8,INVOICE  page [%page%],,0,DejaVu Sans,80,1,0,0,0,0,0;";
  const std::pair<int32_t, int> pages[] = {{kFirstPage, 40}, {kMiddlePage, 50}, {kLastPage, 30}};
  for (int index = 0; index < 3; ++index) {
    report.LoadFromString(header, pages[index].first);
    auto grid = std::make_unique<CDrawGrid>(6);
    grid->SetName(L"lines");
    grid->SetFontFace(L"DejaVu Sans");
    grid->SetFontSize(80);
    grid->SetRect(0.6, 1.0, 7.6, 1.0 + pages[index].second / 6.0 + 0.01);
    report.AddObject(std::move(grid), index == 0 ? 0 : index);
  }
  report.DistributeLines(L"lines", texts);
  times.load.push_back(MillisecondsSince(start));
  Render(report, folder, "paged", times);
  times.total.push_back(times.load.back() + times.layout.back() + times.render.back());
}

void PrintFloor(const char* name, const std::vector<double>& floor, const Times& times) {
  std::printf("%-12s %-12s %8.2f / %8.2f ms  ratio %5.2fx / %5.2fx\n", "", name, Min(floor), Median(floor),
              Min(times.total) / Min(floor), Median(times.total) / Median(floor));
}

void Print(const std::string& road, const Times& times) {
  std::printf(
      "%-12s pages %4d  strings %6zu  pdf %8ju bytes  load+bind %7.2f  layout %7.2f  render %7.2f ms\n",
      road.c_str(), times.pages, times.strings, times.bytes, Median(times.load), Median(times.layout),
      Median(times.render));
  std::printf("%-12s %-12s %8.2f / %8.2f ms\n", "", "total", Min(times.total), Median(times.total));
  PrintFloor("pango floor", times.pango, times);
  PrintFloor("plain cairo", times.cairo, times);
  PrintFloor("shaped floor", times.shaped, times);
  PrintFloor("on the grid", times.grid, times);
  const double perString = times.strings ? Min(times.total) * 1000.0 / times.strings : 0.0;
  std::printf("%-12s per string %6.2f us (min)\n", "", perString);
}

}  // namespace

int main(int argc, char** argv) {
  // The heap is kept between prints as the programs and the library keep it,
  // for the engine and its floors alike.
  platform::KeepFreedHeapForReuse();
  const int lines = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  const bool keep = argc > 3 && argv[3][0] != '\0';
  const std::string only = argc > 4 ? argv[4] : "";
  const auto runs = [&only](const char* name) { return only.empty() || only == name; };
  const std::filesystem::path folder =
      keep ? std::filesystem::path(argv[3])
           : std::filesystem::temp_directory_path() / ("preview_render." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);

  WriteTemplate(folder / "invoice.zlt", lines);
  Times invoice, paged;
  constexpr int kSmall[] = {20, 50, 100};
  Times small[std::size(kSmall)];
  for (int round = 0; round < repetitions; ++round) {
    const int delivery = 10 * round;
    if (runs("invoice")) {
      WriteTemplate(folder / "invoice.zlt", lines);
      InvoiceRoad(folder, MakeInvoice(lines, delivery + 1), lines, invoice);
    }
    if (runs("paged")) PagedRoad(folder, lines, delivery + 2, paged);
    for (size_t i = 0; runs("small") && i < std::size(kSmall); ++i) {
      bench::WriteShippedTemplate(folder / "invoice.zlt", kSmall[i]);
      InvoiceRoad(folder, bench::MakeShippedInvoice(kSmall[i], delivery + 3 + static_cast<int>(i)), kSmall[i],
                  small[i]);
    }
  }
  double load[3] = {};
  const bool loadKnown = getloadavg(load, 3) == 3;
  std::printf("%d invoice lines, %d runs (min / median), PDF at 600 units per inch", lines, repetitions);
  if (loadKnown) std::printf(", load average %.2f %.2f %.2f", load[0], load[1], load[2]);
  std::printf("\n");
  if (runs("invoice")) Print("invoice", invoice);
  if (runs("paged")) Print("paged", paged);
  for (size_t i = 0; runs("small") && i < std::size(kSmall); ++i)
    Print("small " + std::to_string(kSmall[i]), small[i]);
  if (keep) {
    std::printf("PDFs kept in %s\n", folder.c_str());
  } else {
    std::filesystem::remove_all(folder);
  }
  return 0;
}
