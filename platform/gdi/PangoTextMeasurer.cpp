#include "platform/gdi/PangoTextMeasurer.h"

#include <cairo-ft.h>
#include <pango/pangocairo.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <utility>

#include "platform/TextCodec.h"
#include "platform/gdi/MissingGlyphs.h"
#include "platform/gdi/WxTextMeasurer.h"

namespace platform::gdi {

namespace {

// Characters that pango puts in one item with the letters or digits around
// them, in the font the text asks for when it has them, and shapes the same
// wherever they stand: Latin letters, digits and the usual signs of Western
// text. Combining marks, controls, tabs and whatever another script or an
// emoji could claim need a layout.
bool IsPlainCharacter(wchar_t c) {
  if (c >= 0x20 && c <= 0x7E) return true;
  if (c >= 0xA0 && c <= 0x17F) return c != 0xA9 && c != 0xAD && c != 0xAE;
  switch (c) {
    case 0x2013: case 0x2014: case 0x2018: case 0x2019: case 0x201A: case 0x201C: case 0x201D:
    case 0x201E: case 0x2022: case 0x2026: case 0x20AC:
      return true;
    default:
      return false;
  }
}

// Of the plain characters, those of the Latin script; the others belong to
// no script and take that of the letters beside them.
bool IsLatinLetter(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == 0xAA || c == 0xBA ||
         (c >= 0xC0 && c <= 0x17F && c != 0xD7 && c != 0xF7);
}

}  // namespace

// The font's HarfBuzz font with the buffer settings and features pango
// shapes an item of one left-to-right run with; the glyphs and positions
// are turned into pango's the way pango turns them, rounded as it rounds.
struct PangoTextMeasurer::DirectShaper {
  hb_font_t* font = nullptr;  // the pango font's own
  std::vector<hb_feature_t> features;
  hb_buffer_t* buffer = hb_buffer_create();
  // The script and language of the item shaped last, as HarfBuzz names them.
  const PangoItem* item = nullptr;
  hb_script_t script = HB_SCRIPT_INVALID;
  hb_language_t language = HB_LANGUAGE_INVALID;

  explicit DirectShaper(PangoFont* pangoFont) : font(pango_font_get_hb_font(pangoFont)) {
    hb_feature_t found[32];
    unsigned count = 0;
    pango_font_get_features(pangoFont, found, G_N_ELEMENTS(found), &count);
    features.assign(found, found + count);
  }
  ~DirectShaper() { hb_buffer_destroy(buffer); }
  DirectShaper(const DirectShaper&) = delete;
  DirectShaper& operator=(const DirectShaper&) = delete;

  void Shape(const PangoItem* shaped, const std::string& utf8, bool round, PangoGlyphString* glyphs) {
    if (shaped != item) {
      item = shaped;
      script = static_cast<hb_script_t>(
          g_unicode_script_to_iso15924(static_cast<GUnicodeScript>(item->analysis.script)));
      language = hb_language_from_string(pango_language_to_string(item->analysis.language), -1);
    }
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, script);
    hb_buffer_set_language(buffer, language);
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT));
    hb_buffer_set_invisible_glyph(buffer, PANGO_GLYPH_EMPTY);
    const int length = static_cast<int>(utf8.size());
    hb_buffer_add_utf8(buffer, utf8.data(), length, 0, length);
    hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    pango_glyph_string_set_size(glyphs, static_cast<int>(count));
    int lastCluster = -1;
    for (unsigned i = 0; i < count; ++i) {
      PangoGlyphInfo& glyph = glyphs->glyphs[i];
      const int cluster = static_cast<int>(infos[i].cluster);
      glyph.glyph = infos[i].codepoint;
      glyph.attr.is_cluster_start = cluster != lastCluster;
      glyph.attr.is_color = 0;
      glyphs->log_clusters[i] = lastCluster = cluster;
      glyph.geometry.width = positions[i].x_advance;
      glyph.geometry.x_offset = positions[i].x_offset;
      glyph.geometry.y_offset = -positions[i].y_offset;
      if (round) {
        glyph.geometry.width = PANGO_UNITS_ROUND(glyph.geometry.width);
        glyph.geometry.x_offset = PANGO_UNITS_ROUND(glyph.geometry.x_offset);
        glyph.geometry.y_offset = PANGO_UNITS_ROUND(glyph.geometry.y_offset);
      }
    }
  }
};

PangoTextMeasurer::Shortcut::Shortcut() : glyphs(pango_glyph_string_new()) {}

PangoTextMeasurer::Shortcut::~Shortcut() {
  if (word) pango_item_free(word);
  if (signs) pango_item_free(signs);
  pango_glyph_string_free(glyphs);
}

void PangoTextMeasurer::Shortcut::Shape(PangoItem* item, const std::string& utf8, int characters,
                                        PangoGlyphString* glyphs) {
  item->offset = 0;
  item->length = static_cast<int>(utf8.size());
  item->num_chars = characters;
  if (direct) {
    direct->Shape(item, utf8, roundFlags != 0, glyphs);
  } else {
    pango_shape_item(item, utf8.data(), item->length, nullptr, glyphs,
                     static_cast<PangoShapeFlags>(roundFlags));
  }
}

namespace {

bool SameGlyphs(const PangoGlyphString* a, const PangoGlyphString* b) {
  if (a->num_glyphs != b->num_glyphs) return false;
  for (int i = 0; i < a->num_glyphs; ++i) {
    const PangoGlyphInfo& x = a->glyphs[i];
    const PangoGlyphInfo& y = b->glyphs[i];
    if (x.glyph != y.glyph || x.geometry.width != y.geometry.width ||
        x.geometry.x_offset != y.geometry.x_offset || x.geometry.y_offset != y.geometry.y_offset ||
        x.attr.is_cluster_start != y.attr.is_cluster_start || a->log_clusters[i] != b->log_clusters[i])
      return false;
  }
  return true;
}

}  // namespace

bool PangoTextMeasurer::Shortcut::Covers(wchar_t c) {
  const size_t index = static_cast<size_t>(c);
  if (index >= covered.size()) covered.resize(index + 1, 0);
  if (covered[index] == 0) covered[index] = pango_font_has_char(word->analysis.font, c) ? 1 : -1;
  return covered[index] > 0;
}

PangoTextMeasurer::PangoTextMeasurer(cairo_t* cairo, int pixelsPerInch)
    : m_context(pango_cairo_create_context(cairo)), m_pixelsPerInch(pixelsPerInch) {}

PangoTextMeasurer::~PangoTextMeasurer() {
  for (auto& [key, font] : m_fonts) {
    for (auto& [text, measured] : font->texts) {
      if (measured.layout) g_object_unref(measured.layout);
    }
  }
  if (m_scratch) g_object_unref(m_scratch);
  g_object_unref(m_context);
}

void PangoTextMeasurer::SetText(PangoLayout* layout, std::wstring_view text) {
  std::wstring printable;
  const std::string utf8 =
      platform::ToUtf8(PrintableText(pango_layout_get_font_description(layout), text, printable));
  pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
}

PangoLayout* PangoTextMeasurer::NewLayout(const wxFont& font) const {
  PangoLayout* layout = pango_layout_new(m_context);
  pango_layout_set_font_description(layout, font.GetNativeFontInfo()->description);
  return layout;
}

int PangoTextMeasurer::CharHeight(const wxFont& font) const {
  // A DC's character height is the height of a line of "g".
  PangoLayout* layout = NewLayout(font);
  pango_layout_set_text(layout, "g", -1);
  int width = 0, height = 0;
  pango_layout_get_pixel_size(layout, &width, &height);
  g_object_unref(layout);
  return height;
}

void PangoTextMeasurer::FindBars(FontSetup& font) const {
  if (!font.font.GetUnderlined() && !font.font.GetStrikethrough()) return;
  PangoFontMetrics* metrics =
      pango_context_get_metrics(m_context, font.font.GetNativeFontInfo()->description, nullptr);
  if (!metrics) return;
  // On a page scaled to printer units pango gives the metrics in the page's
  // device units rather than in those its layouts use: they are brought to
  // the layout's units by the ratio of a laid-out line's ascent to the
  // metrics' ascent (1 where nothing is scaled).
  PangoLayout* layout = NewLayout(font.font);
  pango_layout_set_text(layout, "x", -1);
  const double laidOutAscent = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  g_object_unref(layout);
  const double ascent = pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE);
  const double scale = ascent > 0 && laidOutAscent > 0 ? laidOutAscent / ascent : 1.0;
  // Pango gives positions upwards from the baseline.
  auto bar = [scale](int position, int thickness) {
    return Bar{-position * scale / PANGO_SCALE, std::max(1.0, thickness * scale / PANGO_SCALE)};
  };
  if (font.font.GetUnderlined()) {
    font.underline = bar(pango_font_metrics_get_underline_position(metrics),
                         pango_font_metrics_get_underline_thickness(metrics));
  }
  if (font.font.GetStrikethrough()) {
    font.strikeOut = bar(pango_font_metrics_get_strikethrough_position(metrics),
                         pango_font_metrics_get_strikethrough_thickness(metrics));
  }
  pango_font_metrics_unref(metrics);
}

namespace {

// The item of a one-line layout's only run, or null.
PangoItem* OnlyItem(PangoLayout* layout) {
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  if (!line || !line->runs || line->runs->next || pango_layout_get_line_count(layout) != 1) return nullptr;
  return pango_item_copy(static_cast<PangoLayoutRun*>(line->runs->data)->item);
}

gboolean FirstFontOf(PangoFontset*, PangoFont* font, gpointer first) {
  *static_cast<PangoFont**>(first) = font;
  return TRUE;  // stop at the first
}

}  // namespace

std::unique_ptr<PangoTextMeasurer::Shortcut> PangoTextMeasurer::MakeShortcut(const wxFont& font) const {
  auto shortcut = std::make_unique<Shortcut>();
  PangoLayout* layout = NewLayout(font);
  pango_layout_set_text(layout, "x", -1);
  shortcut->word = OnlyItem(layout);
  shortcut->baseline = pango_layout_get_baseline(layout);
  pango_layout_set_text(layout, "1", -1);
  shortcut->signs = OnlyItem(layout);
  g_object_unref(layout);
  if (!shortcut->word || !shortcut->signs || shortcut->word->analysis.font != shortcut->signs->analysis.font ||
      (shortcut->word->analysis.level & 1) != 0 || (shortcut->signs->analysis.level & 1) != 0)
    return nullptr;
  // A character goes to the first font of the set that has it: the
  // shortcut's font must be that first font.
  PangoFontset* fontset = pango_context_load_fontset(m_context, font.GetNativeFontInfo()->description,
                                                     shortcut->word->analysis.language);
  PangoFont* first = nullptr;
  if (fontset) {
    pango_fontset_foreach(fontset, FirstFontOf, &first);
    const bool same = first == shortcut->word->analysis.font;
    g_object_unref(fontset);
    if (!same) return nullptr;
  }
  if (!fontset) return nullptr;
  shortcut->roundFlags = pango_context_get_round_glyph_positions(m_context) ? PANGO_SHAPE_ROUND_POSITIONS : 0;
  // The direct road is taken only where it gives pango's glyphs, kerning,
  // ligatures, rounding and clusters alike, for words and for signs.
  auto direct = std::make_unique<DirectShaper>(shortcut->word->analysis.font);
  bool same = direct->font != nullptr;
  const std::pair<PangoItem*, const char*> samples[] = {
      {shortcut->word, "AVAST Wolf, Te office fjord Yo 1.234,56 -7 \"Tr\" \u00e9 \u00df \u0141\u00a0\u20ac \u2026 \u2013 \u201cx\u201d \u201ey\u201c \u2022"},
      {shortcut->signs, "1.234,56 -7.0 (11) 2024/07 % \u20ac\u00a05 \u2026 \u2013 \u00bd \u2022"}};
  for (const auto& [item, text] : samples) {
    if (!same) break;
    const std::string utf8 = text;
    PangoGlyphString* byPango = pango_glyph_string_new();
    PangoGlyphString* byFont = pango_glyph_string_new();
    shortcut->Shape(item, utf8, static_cast<int>(g_utf8_strlen(utf8.data(), -1)), byPango);
    direct->Shape(item, utf8, shortcut->roundFlags != 0, byFont);
    same = SameGlyphs(byPango, byFont);
    pango_glyph_string_free(byPango);
    pango_glyph_string_free(byFont);
  }
  if (same) shortcut->direct = std::move(direct);
  return shortcut;
}

bool PangoTextMeasurer::ShapeWithoutLayout(Shortcut& shortcut, std::wstring_view text, Measured& measured) {
  if (text.empty() || text.size() > kKeptLength) return false;
  bool letters = false;
  for (wchar_t c : text) {
    if (!IsPlainCharacter(c) || !shortcut.Covers(c)) return false;
    letters = letters || IsLatinLetter(c);
  }
  std::string& utf8 = shortcut.utf8;
  utf8.clear();
  platform::AppendUtf8(utf8, text);
  PangoItem* item = letters ? shortcut.word : shortcut.signs;
  PangoGlyphString* glyphs = shortcut.glyphs;
  // Plain characters are all of the Basic Multilingual Plane: one wchar_t each.
  shortcut.Shape(item, utf8, static_cast<int>(text.size()), glyphs);
  PangoGlyphItem run{item, glyphs, 0, 0, 0};
  const bool drawable = AppendRun(&run, utf8.data(), 0.0, double(shortcut.baseline) / PANGO_SCALE, measured.runs);
  // A line's logical width in whole pixels, as a layout gives it.
  measured.width = PANGO_PIXELS_CEIL(pango_glyph_string_get_width(glyphs));
  if (!drawable) {
    measured.runs.clear();
    return false;
  }
  measured.converted = true;
  return true;
}

namespace {

// What makes two measurers set a font up alike: the font, the resolution and
// what the context lays text out for.
struct SetupKey {
  LogFont font;
  int pixelsPerInch = 0;
  double xx = 0, xy = 0, yx = 0, yy = 0;
  const void* fontMap = nullptr;
  unsigned long options = 0;

  auto operator<=>(const SetupKey&) const = default;
};

}  // namespace

void PangoTextMeasurer::SetUp(const LogFont& logFont, FontSetup& setup) const {
  SetupKey key{logFont, m_pixelsPerInch};
  if (const PangoMatrix* matrix = pango_context_get_matrix(m_context)) {
    key.xx = matrix->xx;
    key.xy = matrix->xy;
    key.yx = matrix->yx;
    key.yy = matrix->yy;
  }
  key.fontMap = pango_context_get_font_map(m_context);
  if (const cairo_font_options_t* options = pango_cairo_context_get_font_options(m_context))
    key.options = cairo_font_options_hash(options);
  // Never destroyed: it holds wx and pango objects that must outlive nothing.
  static auto* const kept = new std::map<SetupKey, FontSetup>;
  if (const auto found = kept->find(key); found != kept->end()) {
    setup = found->second;
    return;
  }
  setup.font = FontAtHeight(logFont, m_pixelsPerInch, [this](const wxFont& candidate) { return CharHeight(candidate); });
  FindBars(setup);
  setup.shortcut = MakeShortcut(setup.font);
  setup.lineHeight = std::max(1, CharHeight(setup.font));
  if (kept->size() >= kKeptSetups) kept->clear();  // measurers hold on to what they use
  kept->emplace(key, setup);
}

PangoTextMeasurer::Font& PangoTextMeasurer::Select(const LogFont& font) {
  if (m_last && font == m_lastFont) return *m_last;
  auto found = m_fonts.find(font);
  if (found == m_fonts.end()) {
    auto made = std::make_unique<Font>();
    SetUp(font, *made);
    found = m_fonts.emplace(font, std::move(made)).first;
  }
  m_lastFont = font;
  m_last = found->second.get();
  return *m_last;
}

PangoTextMeasurer::Measured& PangoTextMeasurer::Measure(Font& font, std::wstring_view text) {
  const HashedText key(text);
  if (const auto found = font.texts.find(key); found != font.texts.end()) return found->second;
  Measured measured;
  if (font.shortcut) {
    auto& shaped = font.shortcut->shaped;
    if (const auto found = shaped.find(key); found != shaped.end()) return found->second;
    if (ShapeWithoutLayout(*font.shortcut, text, measured)) {
      if (shaped.size() >= kKeptShaped) shaped.clear();  // what callers measured is used at once
      return shaped.emplace(std::wstring(text), std::move(measured)).first->second;
    }
  }
  PangoLayout* layout = nullptr;
  if (m_kept < kKeptLayouts && text.size() <= kKeptLength) {
    layout = measured.layout = NewLayout(font.font);
    ++m_kept;
  } else {
    if (!m_scratch) m_scratch = pango_layout_new(m_context);
    layout = m_scratch;
    pango_layout_set_font_description(layout, font.font.GetNativeFontInfo()->description);
  }
  SetText(layout, text);
  int height = 0;
  pango_layout_get_pixel_size(layout, &measured.width, &height);
  return font.texts.emplace(std::wstring(text), measured).first->second;
}

int PangoTextMeasurer::TextWidth(const LogFont& font, std::wstring_view text) {
  if (text.empty()) return 0;
  return Measure(Select(font), text).width;
}

int PangoTextMeasurer::LineHeight(const LogFont& font) {
  return Select(font).lineHeight;
}

namespace {

constexpr uint32_t kNoCharacter = 0xFFFFFFFF;
constexpr uint32_t kSeveralCharacters = 0xFFFFFFFE;

// For each glyph of the font, the one character its character map gives it,
// or none or several: a PDF writer told no text takes a glyph's text from
// there. Null where the font is not FreeType's. Kept for the process, with
// the font face held.
const std::vector<uint32_t>* CharactersOfGlyphs(cairo_scaled_font_t* font) {
  // Never destroyed: the faces it holds outlive every page.
  static auto* const kept = new std::map<cairo_font_face_t*, std::unique_ptr<std::vector<uint32_t>>>;
  cairo_font_face_t* face = cairo_scaled_font_get_font_face(font);
  if (const auto found = kept->find(face); found != kept->end()) return found->second.get();
  std::unique_ptr<std::vector<uint32_t>> characters;
  if (cairo_scaled_font_get_type(font) == CAIRO_FONT_TYPE_FT) {
    if (FT_Face ft = cairo_ft_scaled_font_lock_face(font)) {
      if (ft->charmap && ft->charmap->encoding == FT_ENCODING_UNICODE && ft->num_glyphs > 0) {
        characters = std::make_unique<std::vector<uint32_t>>(static_cast<size_t>(ft->num_glyphs), kNoCharacter);
        FT_UInt glyph = 0;
        for (FT_ULong code = FT_Get_First_Char(ft, &glyph); glyph != 0; code = FT_Get_Next_Char(ft, code, &glyph)) {
          if (glyph >= characters->size()) continue;
          uint32_t& character = (*characters)[glyph];
          character = character == kNoCharacter ? static_cast<uint32_t>(code) : kSeveralCharacters;
        }
      }
      cairo_ft_scaled_font_unlock_face(font);
    }
  }
  cairo_font_face_reference(face);
  return kept->emplace(face, std::move(characters)).first->second.get();
}

}  // namespace

bool PangoTextMeasurer::IsPlainRun(cairo_scaled_font_t* font, const PangoGlyphString* glyphs,
                                   const std::string& utf8) {
  const std::vector<uint32_t>* characters = CharactersOfGlyphs(font);
  if (!characters) return false;
  const char* const start = utf8.data();
  const char* const end = start + utf8.size();
  int i = 0;
  for (const char* p = start; p < end; p = g_utf8_next_char(p), ++i) {
    if (i >= glyphs->num_glyphs || glyphs->log_clusters[i] != p - start) return false;
    const PangoGlyph glyph = glyphs->glyphs[i].glyph;
    if (glyph == PANGO_GLYPH_EMPTY || (glyph & PANGO_GLYPH_UNKNOWN_FLAG) || glyph >= characters->size() ||
        (*characters)[glyph] != g_utf8_get_char(p))
      return false;
  }
  return i == glyphs->num_glyphs;
}

bool PangoTextMeasurer::AppendRun(PangoGlyphItem* run, const char* text, double x, double y,
                                  std::vector<GlyphRun>& runs) {
  PangoItem* item = run->item;
  // Right-to-left runs and fonts that are not cairo's are left to pango.
  if ((item->analysis.level & 1) != 0 || !PANGO_IS_CAIRO_FONT(item->analysis.font)) return false;
  cairo_scaled_font_t* font = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(item->analysis.font));
  if (!font || cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) return false;
  GlyphRun& out = runs.emplace_back();
  out.font = cairo_scaled_font_reference(font);
  out.originX = x;
  out.originY = y;
  const PangoGlyphString* glyphs = run->glyphs;
  out.glyphs.reserve(glyphs->num_glyphs);
  int position = 0;
  for (int i = 0; i < glyphs->num_glyphs; ++i) {
    const PangoGlyphInfo& glyph = glyphs->glyphs[i];
    if (glyph.glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
      // Pango draws a box with the character's code; a blank is skipped.
      if (glyph.glyph != (0x20 | PANGO_GLYPH_UNKNOWN_FLAG)) return false;
    } else if (glyph.glyph != PANGO_GLYPH_EMPTY) {
      out.glyphs.push_back(cairo_glyph_t{glyph.glyph, double(position + glyph.geometry.x_offset) / PANGO_SCALE,
                                         double(glyph.geometry.y_offset) / PANGO_SCALE});
    }
    position += glyph.geometry.width;
  }
  // The clusters as pango gives them with the text, so that the text can be
  // copied out of the page as it is; a plain run needs none.
  out.utf8.assign(text + item->offset, static_cast<size_t>(item->length));
  out.plain = IsPlainRun(font, glyphs, out.utf8);
  if (out.plain) return true;
  out.clusters.reserve(glyphs->num_glyphs);
  PangoGlyphItemIter cluster;
  if (pango_glyph_item_iter_init_start(&cluster, run, text)) {
    do {
      int count = cluster.end_glyph - cluster.start_glyph;
      for (int i = cluster.start_glyph; i < cluster.end_glyph; ++i) {
        const PangoGlyph glyph = glyphs->glyphs[i].glyph;
        if (glyph == PANGO_GLYPH_EMPTY || (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) --count;
      }
      const int bytes = cluster.end_index - cluster.start_index;
      if (bytes > 0 || count > 0) out.clusters.push_back(cairo_text_cluster_t{bytes, count});
    } while (pango_glyph_item_iter_next_cluster(&cluster));
  }
  return true;
}

bool PangoTextMeasurer::ToGlyphRuns(PangoLayout* layout, std::vector<GlyphRun>& runs) {
  // Only one line, whose runs cairo can be given as they are.
  if (pango_layout_get_line_count(layout) != 1) return false;
  const char* text = pango_layout_get_text(layout);
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  const int baseline = pango_layout_iter_get_baseline(iter);
  bool drawable = true;
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
    if (!run) continue;  // the end of the line
    PangoRectangle logical;
    pango_layout_iter_get_run_extents(iter, nullptr, &logical);
    drawable = AppendRun(run, text, double(logical.x) / PANGO_SCALE, double(baseline - run->y_offset) / PANGO_SCALE,
                         runs);
  } while (drawable && pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
  if (!drawable) runs.clear();
  return drawable;
}

void PangoTextMeasurer::Draw(GlyphBatch& batch, const LogFont& font, std::wstring_view text, COLORREF color,
                             int32_t x, int32_t y) {
  if (text.empty()) return;
  Font& selected = Select(font);
  Measured& measured = Measure(selected, text);
  PangoLayout* made = nullptr;  // for this drawing only
  std::vector<GlyphRun> unkept;
  const std::vector<GlyphRun>* runs = &measured.runs;
  bool pangoDraws = measured.pangoDraws;
  if (!measured.converted) {
    if (measured.layout) {
      measured.pangoDraws = pangoDraws = !ToGlyphRuns(measured.layout, measured.runs);
      measured.converted = true;
    } else {
      made = NewLayout(selected.font);
      SetText(made, text);
      pangoDraws = !ToGlyphRuns(made, unkept);
      runs = &unkept;
    }
  }
  cairo_t* cairo = batch.Cairo();
  const auto setColor = [&] {
    cairo_set_source_rgb(cairo, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
  };
  if (pangoDraws) {
    batch.Flush();
    setColor();
    cairo_move_to(cairo, x, y);
    pango_cairo_show_layout(cairo, measured.layout ? measured.layout : made);
  } else {
    // Pango starts from the current point, which cairo keeps in device
    // space to a 256th of a unit: the glyphs start from the same place.
    double startX = 0, startY = 0;
    cairo_move_to(cairo, x, y);
    cairo_get_current_point(cairo, &startX, &startY);
    cairo_new_path(cairo);
    batch.Add(*runs, color, startX, startY);
  }
  // The bars lie under the line's baseline, that of its tallest font.
  PangoLayout* layout = measured.layout ? measured.layout : made;
  const double baseline = y + (layout ? pango_layout_get_baseline(layout) / double(PANGO_SCALE)
                                      : (runs->empty() ? 0.0 : runs->front().originY));
  if (made) g_object_unref(made);
  // Underline and strike-out are drawn here rather than by pango, whose bars
  // on a page scaled to printer units come out several points thick: each is
  // the font's own thickness at the font's own place, under the whole line.
  if (selected.underline.thickness > 0 || selected.strikeOut.thickness > 0) {
    batch.Flush();
    setColor();
    for (const Bar& bar : {selected.underline, selected.strikeOut}) {
      if (bar.thickness <= 0) continue;
      cairo_rectangle(cairo, x, baseline + bar.belowBaseline, measured.width, bar.thickness);
      cairo_fill(cairo);
    }
  }
}

}  // namespace platform::gdi
