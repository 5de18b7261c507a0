#pragma once
// Drawing helpers of the placeholder-art generator: text in the CJK font, rounded boxes, and the
// colours the art shares. All drawing is on a Cairo context with y down, in picture points.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/json.h"
#include "tools/png_solid.h"

namespace art {

struct Rgb {
  double r, g, b;
};
inline constexpr Rgb kIvory{0.97, 0.95, 0.86};
inline constexpr Rgb kIvoryShade{0.84, 0.81, 0.70};
inline constexpr Rgb kBack{0.10, 0.52, 0.36};
inline constexpr Rgb kBackShade{0.06, 0.38, 0.25};
inline constexpr Rgb kRed{0.80, 0.08, 0.08};
inline constexpr Rgb kBlue{0.08, 0.22, 0.62};
inline constexpr Rgb kGreen{0.04, 0.50, 0.20};
inline constexpr Rgb kInk{0.10, 0.10, 0.14};
inline constexpr Rgb kGold{0.98, 0.78, 0.12};
inline constexpr Rgb kWhite{1, 1, 1};

// A word drawn on a picture, with the box of its ink in the surface's pixels (top-left origin).
struct Word {
  std::string text;
  double x = 0, y = 0, w = 0, h = 0;
};
// The words drawn on each picture so far, by the surface they were drawn on: text() notes them, and
// whoever writes the picture records them with it (write_png, atlas_sheet), so that a check can
// tell a picture that carries words of its own from one that leaves them to a label.
inline std::map<cairo_surface_t*, std::vector<Word>>& drawn_words() {
  static std::map<cairo_surface_t*, std::vector<Word>> words;
  return words;
}
// The words drawn on a surface since the last call, which forgets them.
inline std::vector<Word> take_words(cairo_surface_t* surface) {
  auto it = drawn_words().find(surface);
  if (it == drawn_words().end()) return {};
  std::vector<Word> out = std::move(it->second);
  drawn_words().erase(it);
  return out;
}
// The record of words as the pictures keep it: [{"text": ..., "box": [x, y, w, h]}], the boxes
// moved by (dx, dy) and rounded to whole points.
inline engine::Json words_record(const std::vector<Word>& words, double dx = 0, double dy = 0) {
  engine::Json out = engine::Json::array();
  for (const Word& w : words) {
    const double x0 = std::floor(w.x - dx), y0 = std::floor(w.y - dy);
    out.push_back({{"text", w.text},
                   {"box", {x0, y0, std::ceil(w.x - dx + w.w) - x0, std::ceil(w.y - dy + w.h) - y0}}});
  }
  return out;
}

// Writes a surface as a PNG with `record` (a JSON text) in its words chunk.
inline bool write_png_recorded(cairo_surface_t* surface, const std::filesystem::path& file, const std::string& record) {
  std::string bytes;
  auto append = [](void* out, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface, append, &bytes) != CAIRO_STATUS_SUCCESS) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << png_solid::with_text(bytes, png_solid::kWordsKeyword, record);
  return static_cast<bool>(out);
}

// Writes a picture of its own as a PNG that records the words drawn on it.
inline bool write_png(cairo_surface_t* surface, const std::filesystem::path& file) {
  return write_png_recorded(surface, file, words_record(take_words(surface)).dump());
}

inline void set(cairo_t* cr, Rgb c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

inline void rounded(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A closed polygon, filled and outlined.
inline void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, Rgb fill, Rgb line,
                    double width) {
  bool first = true;
  for (const auto& [x, y] : pts) {
    first ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    first = false;
  }
  cairo_close_path(cr);
  set(cr, fill);
  cairo_fill_preserve(cr);
  set(cr, line);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Text centred on (cx, cy), as large as `size` but never wider than `max_w` nor higher than
// `max_h` (0: no limit): the glyphs' ink is what is fitted and centred, so a character fills its
// cell the same way in every font.
inline void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Rgb color, bool bold = true,
                 double max_w = 0, double max_h = 0, bool serif = false, double outline = 0,
                 Rgb outline_color = kInk) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  std::string family = serif ? "Noto Serif CJK SC" : "Noto Sans CJK SC";
  PangoFontDescription* fd = pango_font_description_from_string((family + (bold ? " Bold" : "")).c_str());
  pango_font_description_set_absolute_size(fd, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_layout_set_text(layout, s.c_str(), -1);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  double k = 1;
  if (max_w > 0 && ink.width > max_w) k = std::min(k, max_w / ink.width);
  if (max_h > 0 && ink.height > max_h) k = std::min(k, max_h / ink.height);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, k, k);
  cairo_translate(cr, -(ink.x + ink.width / 2.0), -(ink.y + ink.height / 2.0));
  if (s.find_first_not_of(' ') != std::string::npos) {
    // The ink's box on the surface, for the record of what the picture carries.
    double xs[4] = {double(ink.x), double(ink.x + ink.width), double(ink.x), double(ink.x + ink.width)};
    double ys[4] = {double(ink.y), double(ink.y), double(ink.y + ink.height), double(ink.y + ink.height)};
    for (int i = 0; i < 4; ++i) cairo_user_to_device(cr, &xs[i], &ys[i]);
    const auto [x0, x1] = std::minmax({xs[0], xs[1], xs[2], xs[3]});
    const auto [y0, y1] = std::minmax({ys[0], ys[1], ys[2], ys[3]});
    drawn_words()[cairo_get_target(cr)].push_back({s, x0, y0, x1 - x0, y1 - y0});
  }
  pango_cairo_layout_path(cr, layout);
  if (outline > 0) {
    set(cr, outline_color);
    cairo_set_line_width(cr, outline * 2 / k);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  set(cr, color);
  cairo_fill(cr);
  cairo_restore(cr);
  pango_font_description_free(fd);
  g_object_unref(layout);
}

}  // namespace art
