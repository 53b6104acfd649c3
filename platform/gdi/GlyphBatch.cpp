/*
 * Collects laid-out glyph runs into one pending batch and draws it with a single cairo call. Add
 * flushes when the font or colour changes or when the batch reaches kFlushGlyphs glyphs. The batch
 * holds its own reference to the scaled font, the glyphs at absolute coordinates and their UTF-8
 * text. Once any run brings its own clusters, it also holds cluster records covering all of that
 * text. Flush draws text with clusters only when the surface takes them and they fit, and draws
 * plain glyphs otherwise; Release then drops the font reference and empties the batch.
 */
#include "platform/gdi/GlyphBatch.h"

namespace platform::gdi {

// The copy takes its own reference on the font, which each destructor gives back.
GlyphRun::GlyphRun(const GlyphRun& other)
    : font(other.font ? cairo_scaled_font_reference(other.font) : nullptr),
      originX(other.originX),
      originY(other.originY),
      glyphs(other.glyphs),
      utf8(other.utf8),
      clusters(other.clusters),
      plain(other.plain) {}

GlyphRun::~GlyphRun() {
  if (font) cairo_scaled_font_destroy(font);
}

void GlyphBatch::Add(const std::vector<GlyphRun>& runs, COLORREF color, double x, double y) {
  for (const GlyphRun& run : runs) {
    if (run.glyphs.empty() && run.utf8.empty()) continue;
    // One cairo call draws with one font and one source colour, so a change of either ends the
    // pending batch first.
    if (m_font && (run.font != m_font || color != m_color)) Flush();
    if (!m_font) {
      m_font = cairo_scaled_font_reference(run.font);
      m_color = color;
    }
    // The same sums, in the same order, as pango's own drawing of the run
    // makes, so that every glyph lands on the same coordinate.
    const double baseX = x + run.originX;
    const double baseY = y + run.originY;
    for (const cairo_glyph_t& glyph : run.glyphs) {
      m_glyphs.push_back(cairo_glyph_t{glyph.index, baseX + glyph.x, glyph.y == 0 ? baseY : baseY + glyph.y});
    }
    if (run.plain) {
      // Once the batch is clustered, each character of a plain run becomes a one-glyph cluster, so
      // the clusters keep covering all of the text.
      if (m_clustered) AddCharacterClusters(run.utf8);
    } else {
      // The runs pending so far are plain: their clusters are their characters.
      if (!m_clustered) AddCharacterClusters(m_utf8);
      m_clustered = true;
      m_clusters.insert(m_clusters.end(), run.clusters.begin(), run.clusters.end());
    }
    m_utf8 += run.utf8;
  }
  if (m_glyphs.size() >= kFlushGlyphs) Flush();
}

void GlyphBatch::AddCharacterClusters(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the length: for example, 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3 and
    // 0xF0 gives 4.
    const int bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    m_clusters.push_back(cairo_text_cluster_t{bytes, 1});
    i += static_cast<size_t>(bytes);
  }
}

namespace {

// Whether the clusters cover the text and the glyphs exactly: cairo puts its
// context into an error state for good on clusters that do not.
bool ClustersFit(const std::string& utf8, size_t glyphCount, const std::vector<cairo_text_cluster_t>& clusters) {
  size_t bytes = 0, glyphs = 0;
  for (const cairo_text_cluster_t& cluster : clusters) {
    if (cluster.num_bytes < 0 || cluster.num_glyphs < 0 || (cluster.num_bytes == 0 && cluster.num_glyphs == 0))
      return false;
    bytes += static_cast<size_t>(cluster.num_bytes);
    glyphs += static_cast<size_t>(cluster.num_glyphs);
  }
  // For example, "ab" drawn with two glyphs fits {1,1},{1,1} but not a single {1,2}.
  return bytes == utf8.size() && glyphs == glyphCount;
}

}  // namespace

void GlyphBatch::Flush() {
  if (!m_font) return;
  // Saving and restoring keeps this colour and font from carrying over into later drawing on the
  // same context.
  cairo_save(m_cairo);
  cairo_set_source_rgb(m_cairo, GetRValue(m_color) / 255.0, GetGValue(m_color) / 255.0,
                       GetBValue(m_color) / 255.0);
  cairo_set_scaled_font(m_cairo, m_font);
  if (m_clustered && cairo_surface_has_show_text_glyphs(cairo_get_target(m_cairo)) &&
      ClustersFit(m_utf8, m_glyphs.size(), m_clusters)) {
    cairo_show_text_glyphs(m_cairo, m_utf8.data(), static_cast<int>(m_utf8.size()), m_glyphs.data(),
                           static_cast<int>(m_glyphs.size()), m_clusters.data(),
                           static_cast<int>(m_clusters.size()), cairo_text_cluster_flags_t(0));
  } else {
    cairo_show_glyphs(m_cairo, m_glyphs.data(), static_cast<int>(m_glyphs.size()));
  }
  cairo_restore(m_cairo);
  Release();
}

void GlyphBatch::Release() {
  if (m_font) cairo_scaled_font_destroy(m_font);
  m_font = nullptr;
  m_glyphs.clear();
  m_utf8.clear();
  m_clusters.clear();
  m_clustered = false;
}

}  // namespace platform::gdi
