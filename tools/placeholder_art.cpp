// Draws the placeholder art of the tile table from the names alone, never copying a picture:
//  - every atlas under "layout3d/": each frame whose name it knows is drawn at the frame's size
//    (tile faces, tile bodies, corner marks, meld arrows, ting marks, the last-discard pointer, the
//    wind clock and its lights, the claim bar's buttons), any other frame as a labelled box; the
//    frames are packed into a sheet "<atlas>.png" beside the atlas, whose places are written back;
//  - the table images of "layout3d/table/" and of its eight background folders, at the size the
//    design data gave them (a missing one is skipped).
//   placeholder_art [resource folder]     (default: the project's resources/)
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json.h"
#include "tools/art_paint.h"
#include "tools/atlas_sheet.h"
#include "tools/layout3d_model.h"
#include "tools/png_solid.h"

namespace fs = std::filesystem;
using engine::Json;
using namespace art;

namespace {

// ---- tile faces -------------------------------------------------------------------------

const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kHonours[] = {"东", "南", "西", "北", "中", "发", "白"};
const char* const kFlowers[] = {"春", "夏", "秋", "冬", "梅", "兰", "竹", "菊"};
const char* const kSuitNames[] = {"万", "筒", "条", "字", "花"};
constexpr Rgb kSuitColors[] = {kRed, kBlue, kGreen, kInk, {0.70, 0.20, 0.55}};
constexpr Rgb kFlowerColors[] = {{0.15, 0.55, 0.15}, {0.85, 0.35, 0.05}, {0.70, 0.45, 0.05}, {0.15, 0.35, 0.70},
                                 {0.80, 0.15, 0.45}, {0.45, 0.25, 0.70}, {0.10, 0.50, 0.35}, {0.75, 0.55, 0.00}};

// Centres of the pips of a dots or bamboo tile of rank n, in fractions of the face.
std::vector<std::pair<double, double>> pips(int n) {
  auto grid = [](std::initializer_list<double> xs, std::initializer_list<double> ys) {
    std::vector<std::pair<double, double>> out;
    for (double y : ys)
      for (double x : xs) out.push_back({x, y});
    return out;
  };
  switch (n) {
    case 1: return {{0.5, 0.5}};
    case 2: return {{0.5, 0.25}, {0.5, 0.75}};
    case 3: return {{0.22, 0.2}, {0.5, 0.5}, {0.78, 0.8}};
    case 4: return grid({0.28, 0.72}, {0.27, 0.73});
    case 5: {
      auto g = grid({0.25, 0.75}, {0.22, 0.78});
      g.push_back({0.5, 0.5});
      return g;
    }
    case 6: return grid({0.3, 0.7}, {0.2, 0.5, 0.8});
    case 7: {
      std::vector<std::pair<double, double>> g = {{0.2, 0.14}, {0.5, 0.24}, {0.8, 0.34}};
      for (auto p : grid({0.3, 0.7}, {0.6, 0.86})) g.push_back(p);
      return g;
    }
    case 8: return grid({0.3, 0.7}, {0.14, 0.38, 0.62, 0.86});
    default: return grid({0.2, 0.5, 0.8}, {0.18, 0.5, 0.82});
  }
}

// The upright face of a tile value in a w by h box at (0, 0).
void face_upright(cairo_t* cr, int v, double w, double h) {
  const int suit = v / 10 - 1, rank = v % 10;
  const bool big = std::min(w, h) >= 40;
  const double m = std::min(w, h) * 0.06;
  const double fw = w - 2 * m, fh = h - 2 * m;
  cairo_save(cr);
  cairo_translate(cr, m, m);
  if (rank == 0) {
    // The whole suit: its name in a ring.
    const Rgb c = kSuitColors[std::clamp(suit, 0, 4)];
    const double r = std::min(fw, fh) * 0.44;
    cairo_arc(cr, fw / 2, fh / 2, r, 0, 2 * M_PI);
    set(cr, c);
    cairo_set_line_width(cr, std::max(1.0, r * 0.12));
    cairo_stroke(cr);
    text(cr, kSuitNames[std::clamp(suit, 0, 4)], fw / 2, fh / 2, r * 1.2, c, true, r * 1.3, r * 1.3);
  } else if (suit == 3) {
    const int i = std::clamp(rank, 1, 7) - 1;
    const Rgb c = i == 4 ? kRed : i == 5 ? kGreen : kBlue;
    if (i == 6) {
      // The white dragon: an empty frame.
      const double bw = fw * 0.62, bh = fh * 0.72;
      cairo_rectangle(cr, (fw - bw) / 2, (fh - bh) / 2, bw, bh);
      set(cr, kBlue);
      cairo_set_line_width(cr, std::max(1.2, std::min(fw, fh) * 0.08));
      cairo_stroke(cr);
    } else {
      text(cr, kHonours[i], fw / 2, fh / 2, fh * 0.8, c, true, fw * 0.9, fh * 0.85, true);
    }
  } else if (suit == 4) {
    const int i = std::clamp(rank, 1, 8) - 1;
    text(cr, kFlowers[i], fw / 2, fh * (big ? 0.56 : 0.5), fh * 0.7, kFlowerColors[i], true, fw * 0.85,
         fh * (big ? 0.7 : 0.85), true);
    if (big) text(cr, std::to_string(i % 4 + 1), fw * 0.16, fh * 0.13, fh * 0.2, kFlowerColors[i], true);
  } else if (!big) {
    // Small faces: the rank in large figures, the suit beside or below it.
    const Rgb c = kSuitColors[suit];
    const std::string digit = std::to_string(rank);
    if (fw >= fh) {
      text(cr, digit, fw * 0.3, fh / 2, fh, c, true, fw * 0.5, fh * 0.95);
      text(cr, kSuitNames[suit], fw * 0.76, fh * 0.55, fh * 0.7, c, true, fw * 0.46, fh * 0.75);
    } else {
      text(cr, digit, fw / 2, fh * 0.3, fw, c, true, fw * 0.95, fh * 0.5);
      text(cr, kSuitNames[suit], fw / 2, fh * 0.76, fw * 0.8, c, true, fw * 0.9, fh * 0.42);
    }
  } else if (suit == 0) {
    text(cr, kNumerals[rank - 1], fw / 2, fh * 0.27, fh * 0.42, kInk, true, fw * 0.8, fh * 0.4, true);
    text(cr, "万", fw / 2, fh * 0.72, fh * 0.46, kRed, true, fw * 0.8, fh * 0.44, true);
  } else {
    const auto at = pips(rank);
    // The pips keep clear of the rank in the top-left corner.
    const double top = rank == 1 ? 0 : 0.16, span = 1 - top;
    const double unit = std::min(fw / 3.2, span * fh / (rank >= 8 ? 4.4 : 3.4));
    for (size_t k = 0; k < at.size(); ++k) {
      const double x = at[k].first * fw, y = (top + span * at[k].second) * fh;
      const Rgb c = rank == 1 ? kRed : (k % 3 == 1 ? kRed : (k % 2 ? kBlue : kGreen));
      if (suit == 1) {
        const double r = rank == 1 ? std::min(fw, fh) * 0.36 : unit * 0.42;
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        set(cr, c);
        cairo_fill(cr);
        cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
        set(cr, kIvory);
        cairo_fill(cr);
        cairo_arc(cr, x, y, r * 0.25, 0, 2 * M_PI);
        set(cr, c);
        cairo_fill(cr);
      } else {
        const double sh = rank == 1 ? fh * 0.7 : unit * 0.92, sw = rank == 1 ? fw * 0.22 : unit * 0.32;
        const Rgb sc = rank == 1 ? kGreen : (k % 3 == 1 ? kRed : kGreen);
        rounded(cr, x - sw / 2, y - sh / 2, sw, sh, sw / 2);
        set(cr, sc);
        cairo_fill(cr);
        cairo_rectangle(cr, x - sw / 2, y - sh * 0.06, sw, sh * 0.12);
        set(cr, kIvory);
        cairo_fill(cr);
      }
    }
    // The rank in a corner, so that the tile reads at a glance.
    text(cr, std::to_string(rank), fw * 0.1, fh * 0.08, fh * 0.16, kInk, true);
  }
  cairo_restore(cr);
}

// A face in a frame of w by h; `turn` +1 turns it a quarter clockwise (the left seat's faces),
// -1 a quarter counter-clockwise (the right seat's).
void face(cairo_t* cr, int v, double w, double h, int turn) {
  cairo_save(cr);
  if (turn == 0) {
    face_upright(cr, v, w, h);
  } else {
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, turn * M_PI / 2);
    cairo_translate(cr, -h / 2, -w / 2);
    face_upright(cr, v, h, w);
  }
  cairo_restore(cr);
}

// ---- tile bodies --------------------------------------------------------------------------

// A tile box of the perspective model, drawn as the camera sees it, filling the frame. `front`
// is the axis and sign of the box's face (0 x, 1 y, 2 z): ivory there, green on the back, and
// the sides banded ivory near the face.
void body(cairo_t* cr, layout3d::Side side, bool standing, bool face_down, double w, double h) {
  using namespace layout3d;
  const TileBox ref = reference_box(side, standing);
  const Projected at = project(ref.foot);
  const Box2 all = outline(ref, false);
  const Vec3 c = box_centre(ref), he = half_extents(ref);
  int axis = 2, sign = face_down ? -1 : 1;
  if (standing) {
    const Frame2 f = seat_frame(side);  // the face looks at its own seat, away from the centre
    axis = std::abs(f.fx) > 0.5 ? 0 : 1;
    sign = axis == 0 ? (f.fx > 0 ? -1 : 1) : (f.fy > 0 ? -1 : 1);
  }
  auto to_img = [&](const Vec3& p) {
    const Projected q = project(p);
    return std::pair<double, double>{(q.x - all.cx()) / at.scale + w / 2, h / 2 - (q.y - all.cy()) / at.scale};
  };
  struct Quad {
    Vec3 p[4];
    Rgb color;
    double depth;
  };
  std::vector<Quad> quads;
  const double lo[3] = {c.x - he.x, c.y - he.y, c.z - he.z}, hi[3] = {c.x + he.x, c.y + he.y, c.z + he.z};
  auto corner = [&](int ax, double av, int bx, double bv, int cx_, double cv) {
    double v[3];
    v[ax] = av;
    v[bx] = bv;
    v[cx_] = cv;
    return Vec3{v[0], v[1], v[2]};
  };
  for (int fa = 0; fa < 3; ++fa) {
    const int u = (fa + 1) % 3, t = (fa + 2) % 3;
    for (int fs : {-1, 1}) {
      const double fv = fs > 0 ? hi[fa] : lo[fa];
      // The face split in bands along the tile's own face axis.
      std::vector<std::pair<double, double>> bands;  // along `axis`: from, to
      std::vector<Rgb> colors;
      if (fa == axis) {
        bands.push_back({0, 1});
        colors.push_back(fs == sign ? kIvory : kBack);
      } else {
        const double split = 0.62;  // ivory share of the thickness, on the face's side
        if (sign > 0) {
          bands = {{0, 1 - split}, {1 - split, 1}};
          colors = {kBackShade, kIvoryShade};
        } else {
          bands = {{0, split}, {split, 1}};
          colors = {kIvoryShade, kBackShade};
        }
      }
      for (size_t b = 0; b < bands.size(); ++b) {
        double ulo = lo[u], uhi = hi[u], tlo = lo[t], thi = hi[t];
        auto cut = [&](double& l, double& hgh, int ax) {
          if (ax != axis || fa == axis) return;
          const double L = lo[ax], H = hi[ax];
          l = L + (H - L) * bands[b].first;
          hgh = L + (H - L) * bands[b].second;
        };
        cut(ulo, uhi, u);
        cut(tlo, thi, t);
        Quad q{{corner(fa, fv, u, ulo, t, tlo), corner(fa, fv, u, uhi, t, tlo), corner(fa, fv, u, uhi, t, thi),
                corner(fa, fv, u, ulo, t, thi)},
               colors[b],
               0};
        Vec3 m{};
        for (auto& p : q.p) m = {m.x + p.x / 4, m.y + p.y / 4, m.z + p.z / 4};
        q.depth = project(m).depth;
        quads.push_back(q);
      }
    }
  }
  std::sort(quads.begin(), quads.end(), [](const Quad& a, const Quad& b) { return a.depth > b.depth; });
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Quad& q : quads) {
    for (int i = 0; i < 4; ++i) {
      auto [x, y] = to_img(q.p[i]);
      i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
    }
    cairo_close_path(cr);
    set(cr, q.color);
    cairo_fill_preserve(cr);
    set(cr, {q.color.r * 0.7, q.color.g * 0.7, q.color.b * 0.7});
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
}

// The own tiles, seen flat: standing (face to the player, the back's top edge above it), lying
// face up (face above, thickness below) and lying face down.
void own_body(cairo_t* cr, const std::string& which, double w, double h) {
  const double m = 3;
  if (which == "stand") {
    rounded(cr, m, m, w - 2 * m, h - 2 * m, 8);
    set(cr, kBack);
    cairo_fill(cr);
    rounded(cr, m, m + 12, w - 2 * m, h - 2 * m - 12, 8);
    set(cr, kIvoryShade);
    cairo_fill(cr);
    rounded(cr, m + 1, m + 14, w - 2 * m - 2, h - 2 * m - 18, 7);
    set(cr, kIvory);
    cairo_fill(cr);
    return;
  }
  const bool down = which == "down";
  const double top = h * 0.69;  // the upper surface; below it the tile's near side
  rounded(cr, m, m, w - 2 * m, h - 2 * m, 8);
  set(cr, down ? kIvoryShade : kBackShade);
  cairo_fill(cr);
  rounded(cr, m, m, w - 2 * m, top + (h - top) * (down ? 0.62 : 0.38), 8);
  set(cr, down ? kBackShade : kIvoryShade);
  cairo_fill(cr);
  rounded(cr, m + 1, m + 1, w - 2 * m - 2, top - m, 7);
  set(cr, down ? kBack : kIvory);
  cairo_fill(cr);
}

// ---- marks --------------------------------------------------------------------------------

void corner_mark(cairo_t* cr, int n, double w, double h) {
  const double r = std::min(w, h) / 2 - 0.5;
  cairo_arc(cr, w / 2, h / 2, r, 0, 2 * M_PI);
  if (n == 7) {
    // The gold tile: gold disc, dark red ring and character, readable even at 12 points.
    set(cr, kGold);
    cairo_fill_preserve(cr);
    set(cr, {0.55, 0.05, 0.05});
    cairo_set_line_width(cr, std::max(1.0, r * 0.16));
    cairo_stroke(cr);
    text(cr, "金", w / 2, h / 2, r * 1.3, {0.65, 0.0, 0.0}, true, r * 1.35, r * 1.35);
    return;
  }
  const bool count = n >= 4 && n <= 6;
  set(cr, count ? Rgb{0.75, 0.15, 0.45} : Rgb{0.45, 0.45, 0.5});
  cairo_fill(cr);
  text(cr, count ? "×" + std::to_string(n - 2) : std::to_string(n), w / 2, h / 2, r * 1.2, kWhite, true, r * 1.6,
       r * 1.2);
}

// An arrow pointing at the giver: 1 left, 2 down (the own seat), 3 right, 4 up.
void arrow(cairo_t* cr, int giver, double w, double h) {
  static constexpr double kAngle[] = {0, M_PI, M_PI / 2, 0, -M_PI / 2};  // from pointing right
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, kAngle[std::clamp(giver, 1, 4)]);
  const double s = std::min(w, h) / 2 - 1;
  polygon(cr, {{s, 0}, {0, -s * 0.8}, {0, -s * 0.35}, {-s, -s * 0.35}, {-s, s * 0.35}, {0, s * 0.35}, {0, s * 0.8}},
          {1.0, 0.55, 0.05}, {0.35, 0.12, 0}, 1.2);
  cairo_restore(cr);
}

void tag(cairo_t* cr, const std::string& caption, double w, double h) {
  rounded(cr, 2, 2, w - 4, h * 0.75, 6);
  cairo_move_to(cr, w / 2 - 6, h * 0.75);
  cairo_line_to(cr, w / 2, h - 2);
  cairo_line_to(cr, w / 2 + 6, h * 0.75);
  set(cr, {0.95, 0.45, 0.05});
  cairo_fill(cr);
  text(cr, caption, w / 2, h * 0.4, h * 0.5, kWhite, true, w * 0.8, h * 0.55);
}

// The last-discard pointer, one of six frames of a bob.
void pointer(cairo_t* cr, int frame, double w, double h) {
  const double dy = 4 * std::sin(2 * M_PI * (frame - 1) / 6.0);
  const double head = h * 0.45 + dy - 4;
  polygon(cr, {{w / 2, h - 8 + dy}, {w - 3, head}, {w * 0.66, head}, {w * 0.66, 4 + dy}, {w * 0.34, 4 + dy},
               {w * 0.34, head}, {3, head}},
          {0.15, 0.85, 0.25}, {0.02, 0.3, 0.05}, 1.5);
}

// ---- wind clock -----------------------------------------------------------------------------

// Turn of a seat's images so that they face that seat: own 0, right, opposite, left.
double seat_turn(int seat_digit) {
  switch (seat_digit) {
    case 2: return -M_PI / 2;  // right
    case 3: return M_PI;       // opposite
    case 4: return M_PI / 2;   // left
    default: return 0;
  }
}

void clock_bg(cairo_t* cr, double w, double h) {
  rounded(cr, 2, 2, w - 4, h - 4, 22);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.22, 0.24, 0.28);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.09, 0.11);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, {0.75, 0.62, 0.30});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void clock_dial(cairo_t* cr, double w, double h) {
  rounded(cr, 3, 3, w - 6, h - 6, 16);
  set(cr, {0.03, 0.05, 0.06});
  cairo_fill_preserve(cr);
  set(cr, {0.45, 0.40, 0.25});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// TableFeng 1 east, 2 north, 3 west, 4 south; seats counted counter-clockwise from the own seat.
std::string seat_wind(int feng, int seat_digit) {
  static constexpr int kOrder[] = {0, 0, 3, 2, 1};  // feng -> place in east, south, west, north
  const int wind = (kOrder[std::clamp(feng, 1, 4)] + seat_digit - 1) % 4;
  return kHonours[wind];
}

void clock_glyph(cairo_t* cr, int feng, int seat_digit, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, seat_turn(seat_digit));
  const bool own = seat_digit == 1;
  // On the seat's side of the dial, its foot towards that seat, clear of the countdown.
  const double cell = h * 0.28;
  // No outline on the dark dial: the font's overlapping strokes would show through it.
  text(cr, seat_wind(feng, seat_digit), 0, h / 2 - cell * 0.62, cell, own ? kGold : kWhite, true, cell, cell, true);
  cairo_restore(cr);
}

// A seat's highlight: a band on its side of the clock, between the dial and the edge.
void clock_highlight(cairo_t* cr, int seat_digit, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, seat_turn(seat_digit));
  const double outer = w / 2 - 4, inner = w / 3 - 2;
  cairo_move_to(cr, -outer, outer);
  cairo_line_to(cr, outer, outer);
  cairo_line_to(cr, inner, inner);
  cairo_line_to(cr, -inner, inner);
  cairo_close_path(cr);
  set(cr, {1.0, 0.85, 0.2}, 0.75);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A light: a glow on its side; lights are numbered 1 right, 2 left, 3 opposite, 4 own.
void clock_light(cairo_t* cr, int light, double w, double h) {
  static constexpr int kSeat[] = {1, 2, 4, 3, 1};
  cairo_save(cr);
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, seat_turn(kSeat[std::clamp(light, 1, 4)]));
  // Between the dial and the clock's edge, clear of the wind glyph, and inside the frame.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, h * 0.39, 1, 0, h * 0.39, w * 0.11);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.5, 1.0, 0.6, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.9, 0.4, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// ---- claim bar ----------------------------------------------------------------------------

void claim_button(cairo_t* cr, int index, double w, double h) {
  static const char* const kCaption[] = {"", "吃", "碰", "杠", "胡", "听", "过"};
  static constexpr Rgb kColor[] = {{0, 0, 0}, {0.1, 0.55, 0.2}, {0.1, 0.35, 0.75}, {0.55, 0.2, 0.7},
                                   {0.85, 0.15, 0.1}, {0.9, 0.5, 0.05}, {0.4, 0.4, 0.45}};
  const int i = std::clamp(index, 1, 6);
  const double r = std::min(w, h) / 2 - 2;
  // A round button, drawn out to a pill when it is wider than high; neighbours keep a gap.
  const double half = std::max(0.0, w / 2 - 5 - r);
  cairo_new_path(cr);
  cairo_arc(cr, w / 2 + half, h / 2, r, -M_PI / 2, M_PI / 2);
  cairo_arc(cr, w / 2 - half, h / 2, r, M_PI / 2, 3 * M_PI / 2);
  cairo_close_path(cr);
  set(cr, kColor[i]);
  cairo_fill_preserve(cr);
  set(cr, kGold);
  cairo_set_line_width(cr, std::max(2.0, r * 0.08));
  cairo_stroke(cr);
  text(cr, kCaption[i], w / 2, h / 2, r * 1.1, kWhite, true, r * 1.3, r * 1.3, true, 1.5, {0.1, 0.1, 0.1});
}

void panel(cairo_t* cr, double w, double h) {
  rounded(cr, 1, 1, w - 2, h - 2, std::min(w, h) / 4);
  set(cr, {0.05, 0.08, 0.12}, 0.8);
  cairo_fill_preserve(cr);
  set(cr, {0.75, 0.62, 0.30});
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void unknown(cairo_t* cr, const std::string& name, double w, double h) {
  cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
  set(cr, {0.4, 0.4, 0.45}, 0.6);
  cairo_fill_preserve(cr);
  set(cr, {1, 0, 1});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  text(cr, name, w / 2, h / 2, std::min(14.0, h / 3), kWhite, false, w - 4, h - 4);
}

// Draws the frame of that name; false when the name is none the generator knows.
bool paint_frame(cairo_t* cr, const std::string& name, double w, double h) {
  using layout3d::Side;
  static const std::map<std::string, Side> kSide = {
      {"bottom", Side::bottom}, {"left", Side::left}, {"right", Side::right}, {"top", Side::top}};
  std::smatch m;
  static const std::regex face_re(R"((hand|bottom|left|right|top)_card_(\d+)\.png)");
  static const std::regex lie_re(R"((bottom|left|right|top)_lie_(bg|an)\.png)");
  static const std::regex stand_re(R"((bottom|left|right|top)_stand_an\.png)");
  static const std::regex corner_re(R"(corner_(\d)_(7|bottom|left|right|top)\.png)");
  static const std::regex direct_re(R"(direct_(bottom|left|right|top)_(\d)\.png)");
  static const std::regex point_re(R"(card_point_(\d)\.png)");
  static const std::regex glyph_re(R"(clock_(\d)_(\d)(\d)\.png)");
  static const std::regex light_re(R"(clock_guang(\d)\.png)");
  static const std::regex button_re(R"(btn_handle_btn_(\d)\.png)");
  if (std::regex_match(name, m, face_re)) {
    const std::string side = m[1];
    face(cr, std::stoi(m[2]), w, h, side == "left" ? 1 : side == "right" ? -1 : 0);
  } else if (std::regex_match(name, m, lie_re)) {
    body(cr, kSide.at(m[1]), false, m[2] == "an", w, h);
  } else if (std::regex_match(name, m, stand_re)) {
    body(cr, kSide.at(m[1]), true, true, w, h);
  } else if (name == "bottom_hand_1.png") {
    own_body(cr, "stand", w, h);
  } else if (name == "bottom_extra_bg.png" || name == "bottom_extra_an.png") {
    own_body(cr, name == "bottom_extra_an.png" ? "down" : "up", w, h);
  } else if (std::regex_match(name, m, corner_re)) {
    corner_mark(cr, std::stoi(m[1]), w, h);
  } else if (std::regex_match(name, m, direct_re)) {
    arrow(cr, std::stoi(m[2]), w, h);
  } else if (name == "ting_tip.png" || name == "ting_tip_da.png" || name == "ting_tip_duo.png") {
    tag(cr, name == "ting_tip.png" ? "听" : name == "ting_tip_da.png" ? "大" : "多", w, h);
  } else if (std::regex_match(name, m, point_re)) {
    pointer(cr, std::stoi(m[1]), w, h);
  } else if (name == "clock_bg.png") {
    clock_bg(cr, w, h);
  } else if (name == "clock_bg2.png") {
    clock_dial(cr, w, h);
  } else if (std::regex_match(name, m, glyph_re)) {
    const int feng = std::stoi(m[1]), seat = std::stoi(m[2]), kind = std::stoi(m[3]);
    if (kind == 1) {
      clock_glyph(cr, feng, seat, w, h);
    } else {
      clock_highlight(cr, seat, w, h);
    }
  } else if (std::regex_match(name, m, light_re)) {
    clock_light(cr, std::stoi(m[1]), w, h);
  } else if (std::regex_match(name, m, button_re)) {
    claim_button(cr, std::stoi(m[1]), w, h);
  } else if (name.rfind("btn_handle_", 0) == 0) {
    panel(cr, w, h);
  } else {
    return false;
  }
  return true;
}

// ---- atlases --------------------------------------------------------------------------------

std::string read_file(const fs::path& p) { return atlas_sheet::read_file(p); }

bool draw_atlas(const fs::path& atlas_path) {
  return atlas_sheet::draw(
      atlas_path, [](cairo_t* cr, const std::string& name, double w, double h) { return paint_frame(cr, name, w, h); },
      [](cairo_t* cr, const std::string& name, double w, double h) {
        unknown(cr, name, w, h);
        return true;
      });
}

// ---- table images -----------------------------------------------------------------------------

Rgb tone_of(int folder, double lift = 0) {
  const auto t = layout3d::background_tone(folder);
  return {std::min(1.0, t[0] / 255.0 + lift), std::min(1.0, t[1] / 255.0 + lift), std::min(1.0, t[2] / 255.0 + lift)};
}

// The room behind the table: the background's tone with a faint motif of its own.
void room(cairo_t* cr, int folder, double w, double h) {
  const Rgb t = tone_of(folder);
  // Darker towards the sides only: every row alike keeps the PNG a few kilobytes.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, t.r * 0.45, t.g * 0.45, t.b * 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0.5, t.r * 1.3, t.g * 1.3, t.b * 1.3);
  cairo_pattern_add_color_stop_rgb(p, 1, t.r * 0.45, t.g * 0.45, t.b * 0.45);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.05);
  const int motif = folder % 4;
  for (double y = 30; y < h; y += 60) {
    for (double x = 30 + (int(y / 60) % 2) * 30; x < w; x += 60) {
      if (motif == 0) cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
      if (motif == 1) cairo_rectangle(cr, x - 5, y - 5, 10, 10);
      if (motif == 2) {
        cairo_move_to(cr, x, y - 8);
        cairo_line_to(cr, x + 8, y);
        cairo_line_to(cr, x, y + 8);
        cairo_line_to(cr, x - 8, y);
        cairo_close_path(cr);
      }
      if (motif == 3) {
        cairo_move_to(cr, x - 8, y);
        cairo_line_to(cr, x + 8, y);
        cairo_move_to(cr, x, y - 8);
        cairo_line_to(cr, x, y + 8);
      }
    }
  }
  if (motif == 3) {
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// The table as the camera sees it: the projection of a wooden rim and the cloth inside it, on a
// picture 660 high that stands at the screen's centre; `centre_x` is where the table's centre falls
// in the picture (a piece of the three-piece table is a cut of the design screen).
void table(cairo_t* cr, int folder, double centre_x) {
  using layout3d::Vec3;
  const double top = layout3d::kDesignHeight / 2 + 330;  // screen y of the picture's top edge
  auto quad = [&](double half_x, double near_y, double far_y) {
    const Vec3 pts[] = {{-half_x, near_y, 0}, {half_x, near_y, 0}, {half_x, far_y, 0}, {-half_x, far_y, 0}};
    for (int i = 0; i < 4; ++i) {
      const auto q = layout3d::project(pts[i]);
      const double x = q.x - layout3d::kCentreX + centre_x, y = top - q.y;
      i ? cairo_line_to(cr, x, y) : cairo_move_to(cr, x, y);
    }
    cairo_close_path(cr);
  };
  quad(650, -650, 600);
  set(cr, {0.33, 0.18, 0.09});
  cairo_fill(cr);
  quad(630, -630, 580);
  set(cr, {0.56, 0.34, 0.17});
  cairo_fill(cr);
  quad(600, -600, 550);
  const Rgb cloth = tone_of(folder, 0.12);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 660);
  cairo_pattern_add_color_stop_rgb(p, 0, cloth.r * 0.75, cloth.g * 0.75, cloth.b * 0.75);
  cairo_pattern_add_color_stop_rgb(p, 1, cloth.r * 1.1, cloth.g * 1.1, cloth.b * 1.1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void mask(cairo_t* cr, bool left, double w, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(left ? 0 : w, 0, left ? w : 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

bool draw_table_image(const fs::path& path, int folder) {
  const auto [w, h] = png_solid::size_of(read_file(path));
  if (w <= 0 || h <= 0) return true;  // not in the design data
  const std::string name = path.filename().string();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  // The side pieces' widths fix where the three-piece table is cut on the design screen.
  const double side = layout3d::kTablePieceWidth, design = layout3d::kDesignWidth;
  if (name == "room_bg1.jpg") {
    room(cr, folder, w, h);  // a PNG under the name the client asks for
  } else if (name == "table.png") {
    table(cr, folder, w / 2.0);
  } else if (name == "table1.png") {
    table(cr, folder, design / 2);
  } else if (name == "table2.png") {
    // The middle piece is stretched sideways, so it holds only what is the same all along.
    table(cr, folder, w / 2.0);
  } else if (name == "table3.png") {
    table(cr, folder, design / 2 - (design - side));
  } else if (name == "tablemask1.png" || name == "tablemask3.png") {
    mask(cr, name == "tablemask1.png", w, h);
  }
  cairo_destroy(cr);
  const bool ok = art::write_png(s, path);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = (argc > 1 ? fs::path(argv[1]) : fs::path(TC_RESOURCE_DIR)) / "layout3d";
  bool ok = true;
  std::vector<fs::path> atlases;
  if (fs::exists(root)) {
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.is_regular_file() && e.path().extension() == ".plist") atlases.push_back(e.path());
    }
  }
  std::sort(atlases.begin(), atlases.end());
  for (const auto& a : atlases) ok &= draw_atlas(a);
  for (int folder = 0; folder <= layout3d::kBackgroundFolders; ++folder) {
    const fs::path dir = folder == 0 ? root / "table" : root / "table" / std::to_string(folder);
    for (const char* f : {"room_bg1.jpg", "table.png", "table1.png", "table2.png", "table3.png", "tablemask1.png",
                          "tablemask3.png"}) {
      if (fs::exists(dir / f)) ok &= draw_table_image(dir / f, folder);
    }
  }
  std::printf("%s\n", ok ? "placeholder art drawn" : "FAILED drawing some placeholder art");
  return ok ? 0 : 1;
}
