#pragma once
// Drawing helpers of the placeholder-art generator: text in the CJK font, rounded boxes, and the
// colours the art shares. All drawing is on a Cairo context with y down, in picture points.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <string>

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
