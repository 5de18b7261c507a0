#pragma once
// The small perspective model from which the tile table's twenty layout files and the sizes of
// the table's tile images are made. The table is a plane seen by a pinhole camera from the own
// seat's side; every tile of the other seats' hands, of every seat's discards and flowers and of
// the other seats' melds is a box on that plane. Projecting a box gives the tile's place, its
// scale and its draw order (nearer tiles in front). The layout generator writes the result, and a
// test checks that the checked-in files are exactly this output.
//
// World: X to the right, Y away from the viewer, Z up; one unit is one design point at the
// table's centre. Each seat has a local frame: `forward` points from the seat to the centre,
// `right` is the seat's right hand, and its piles run along `right` from the seat's left.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/json.h"

namespace layout3d {

using engine::Json;

// Design screen, and the point the table's centre projects to (the wind clock's centre).
inline constexpr double kDesignWidth = 1334;
inline constexpr double kDesignHeight = 750;
inline constexpr double kCentreX = kDesignWidth / 2;
inline constexpr double kCentreY = kDesignHeight / 2 + 30;

// Camera: distance to the table's centre and pitch above the table plane.
inline constexpr double kCameraDistance = 2500;
inline constexpr double kCameraPitchDeg = 35;

// Tile box: width across its face, length along its face, thickness.
inline constexpr double kTileA = 34;
inline constexpr double kTileB = 46;
inline constexpr double kTileC = 22;

// Widths of the table's side pieces (images "table1.png" and "table3.png") and the narrowest
// middle piece; with them the side anchors of the design screen follow (the table view's rule).
inline constexpr double kTablePieceWidth = 347;
inline constexpr double kTableMiddleMin = 640;
inline constexpr double kSideAnchorInset = 40;
inline constexpr double kLeftAnchor =
    kCentreX - std::max(kTableMiddleMin, kDesignWidth - 2 * kTablePieceWidth) / 2 - kTablePieceWidth / 2 +
    kSideAnchorInset;
inline constexpr double kRightAnchor = kDesignWidth - kLeftAnchor;
inline constexpr double kSideOutOffset = 377.5 - 40;  // side discards' fixed distance from the centre

// Pile geometry, in world units from the table's centre towards the seat.
inline constexpr int kOutPerRow = 9, kOutRows = 4;    // 36 discards
inline constexpr int kHuaPerRow = 5, kHuaRows = 3;    // 15 flowers
inline constexpr int kMelds = 5, kHandMax = 17;
inline constexpr double kOutNearUp = 180;    // first discard row of the top seat, past the side piles
inline constexpr double kOutNearDown = 180;  // the own first row, clear of the clock's lower edge
// The side seats' discards stand near the clock and their rows of melds and hand near the
// discards: on a 4:3 screen the table is cut at both sides while the seat panels keep their
// places at the screen's edges, and the rows must stay clear of them there.
inline constexpr double kOutNearSide = 152;    // first discard column of the side seats
inline constexpr double kHandDepthSide = 355, kHandDepthUp = 440, kHandDepthDown = 470;
// Where each side's tile images are measured (a middle discard of the first layout's piles), so
// that moving a pile leaves the images as they are.
inline constexpr double kMeasureNearSide = 195, kMeasureNearUp = 155, kMeasureNearDown = 180;
// The flower corner at the seat's right, between the discards and the next seat's melds.
inline constexpr double kHuaAlong = 172, kHuaNear = 200;
inline constexpr double kHuaSize = 0.8;  // flowers are drawn smaller than discards
inline constexpr double kSideArrowSize = 0.7;
// The gap before the hand keeps a standing tile from hiding the face of the meld behind it.
inline constexpr double kMeldGap = 6, kHandGap = 44, kCatchGap = 14;

enum class Side { bottom = 0, left = 1, right = 2, top = 3 };
inline constexpr std::array<Side, 4> kSides = {Side::bottom, Side::left, Side::right, Side::top};

inline const char* side_name(Side s) {
  switch (s) {
    case Side::bottom: return "bottom";
    case Side::left: return "left";
    case Side::right: return "right";
    case Side::top: return "top";
  }
  return "";
}

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct Projected {
  double x = 0, y = 0;  // screen point
  double scale = 1;     // size relative to the table's centre
  double depth = 0;     // distance along the view axis
};

inline Projected project(const Vec3& p) {
  const double pitch = kCameraPitchDeg * M_PI / 180;
  const double depth = kCameraDistance + p.y * std::cos(pitch) - p.z * std::sin(pitch);
  const double up = p.y * std::sin(pitch) + p.z * std::cos(pitch);
  const double s = kCameraDistance / depth;
  return {kCentreX + p.x * s, kCentreY + up * s, s, depth};
}

struct Frame2 {
  double fx, fy;  // forward
  double rx, ry;  // right
};

inline Frame2 seat_frame(Side s) {
  switch (s) {
    case Side::bottom: return {0, 1, 1, 0};
    case Side::left: return {1, 0, 0, -1};
    case Side::right: return {-1, 0, 0, 1};
    case Side::top: return {0, -1, -1, 0};
  }
  return {0, 1, 1, 0};
}

// World point of a seat's local (along its right, distance from the centre towards the seat).
inline Vec3 seat_point(Side s, double along, double dist, double z = 0) {
  const Frame2 f = seat_frame(s);
  return {-dist * f.fx + along * f.rx, -dist * f.fy + along * f.ry, z};
}

// A tile box on the table: its centre on the plane, whether it lies or stands, and its side.
struct TileBox {
  Side side;
  bool standing;
  Vec3 foot;  // centre of the box's footprint
  double lift = 0;  // the fourth tile of a kong lies on the one below it
};

struct Box2 {
  double x0, y0, x1, y1;
  double cx() const { return (x0 + x1) / 2; }
  double cy() const { return (y0 + y1) / 2; }
  double w() const { return x1 - x0; }
  double h() const { return y1 - y0; }
};

// Half extents of the box along world X, Y, Z.
inline Vec3 half_extents(const TileBox& t) {
  const Frame2 f = seat_frame(t.side);
  const double across = kTileA / 2;
  const double deep = (t.standing ? kTileC : kTileB) / 2;  // along the seat's forward
  const double high = (t.standing ? kTileB : kTileC) / 2;
  return {std::abs(f.rx) * across + std::abs(f.fx) * deep, std::abs(f.ry) * across + std::abs(f.fy) * deep,
          high};
}

inline Vec3 box_centre(const TileBox& t) {
  return {t.foot.x, t.foot.y, t.foot.z + t.lift + half_extents(t).z};
}

// Screen outline of the whole box, and of its top surface (where a lying tile's face is).
inline Box2 outline(const TileBox& t, bool top_only) {
  const Vec3 c = box_centre(t), h = half_extents(t);
  Box2 b{1e9, 1e9, -1e9, -1e9};
  for (int i = 0; i < 8; ++i) {
    const double zs = top_only ? 1 : ((i & 4) ? 1 : -1);
    const Projected p = project({c.x + ((i & 1) ? h.x : -h.x), c.y + ((i & 2) ? h.y : -h.y), c.z + zs * h.z});
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// Draw order: the nearer the box, the higher.
inline int draw_order(const TileBox& t) {
  const Projected p = project(t.foot);
  return static_cast<int>(std::lround(3000 - p.depth)) + (t.lift > 0 ? 1 : 0);
}

inline double round2(double v) { return std::round(v * 100) / 100; }

// ---- Images -------------------------------------------------------------------------------

// The kinds of tile body drawn from the layout files.
enum class Body { lie, stand };

inline std::string body_frame(Side s, Body b, bool back) {
  if (b == Body::stand) return std::string(side_name(s)) + "_stand_an.png";
  return std::string(side_name(s)) + (back ? "_lie_an.png" : "_lie_bg.png");
}
inline std::string face_pattern(Side s) { return std::string(side_name(s)) + "_card_{NUM}.png"; }
inline std::string corner_pattern(Side s) { return std::string("corner_{NUM}_") + side_name(s) + ".png"; }
inline std::string arrow_pattern(Side s) { return std::string("direct_") + side_name(s) + "_{NUM}.png"; }

// Distance of a seat's first discard row from the table's centre.
inline double out_near(Side s) {
  if (s == Side::left || s == Side::right) return kOutNearSide;
  return s == Side::top ? kOutNearUp : kOutNearDown;
}

// Where each side's images are measured.
inline TileBox reference_box(Side s, bool standing) {
  const double near = s == Side::left || s == Side::right ? kMeasureNearSide
                      : s == Side::top                     ? kMeasureNearUp
                                                           : kMeasureNearDown;
  return {s, standing, seat_point(s, 0, near), 0};
}

struct ImageSizes {
  double body_w, body_h;  // lying or standing body
  double face_dx, face_dy;  // face centre from the body centre, unscaled
  double face_w, face_h;
  double corner_w, corner_h;
};

inline ImageSizes image_sizes(Side s, Body b) {
  const TileBox ref = reference_box(s, b == Body::stand);
  const double scale = project(ref.foot).scale;
  const Box2 all = outline(ref, false), top = outline(ref, true);
  ImageSizes out{};
  out.body_w = std::round(all.w() / scale);
  out.body_h = std::round(all.h() / scale);
  out.face_dx = (top.cx() - all.cx()) / scale;
  out.face_dy = (top.cy() - all.cy()) / scale;
  out.face_w = std::round(top.w() * 0.82 / scale);
  out.face_h = std::round(top.h() * 0.82 / scale);
  out.corner_w = std::max(12.0, std::round(std::max(out.face_w, out.face_h) * 0.4));
  out.corner_h = out.corner_w;
  return out;
}

inline double arrow_size() { return 26; }

// ---- Entries ------------------------------------------------------------------------------

struct Base {
  double x, y;
};

// Base point of a file on the design screen; entries are measured from it.
inline Base file_base(const std::string& kind, Side s) {
  const double y = kCentreY;
  if (s == Side::top) return {kCentreX, y};
  if (s == Side::bottom) return {kCentreX, y};
  const bool left = s == Side::left;
  if (kind == "out") return {left ? kCentreX - kSideOutOffset : kCentreX + kSideOutOffset, y};
  if (kind == "hua") return {left ? kLeftAnchor + 60 : kRightAnchor - 60, y};
  return {left ? kLeftAnchor : kRightAnchor, y};
}

// One layout entry; `order` is the absolute draw order, made relative to the file later.
inline Json tile_entry(int id, const TileBox& t, const Base& base, bool face_up, bool with_face, bool with_back) {
  const Body body = t.standing ? Body::stand : Body::lie;
  const ImageSizes sz = image_sizes(t.side, body);
  const Box2 all = outline(t, false);
  const double scale = project(t.foot).scale;
  Json ground = {{"file", body_frame(t.side, body, !face_up)},
                 {"x", round2(all.cx() - base.x)},
                 {"y", round2(all.cy() - base.y)},
                 {"scale", std::round(scale * 1000) / 1000}};
  if (with_back) ground["back"] = body_frame(t.side, body, true);
  Json e = {{"id", id}, {"zorder", draw_order(t)}, {"ground", ground}};
  if (with_face) {
    // Offsets are measured from the body's lower-left corner, as the tile widgets place children.
    const double fx = sz.body_w / 2 + sz.face_dx, fy = sz.body_h / 2 + sz.face_dy;
    e["card"] = {{"file", face_pattern(t.side)}, {"x", round2(sz.face_dx - sz.body_w / 2)},
                 {"y", round2(sz.face_dy - sz.body_h / 2)}, {"scale", 1}};
    // The corner mark sits in the face's upper right corner.
    const double cx = fx + sz.face_w / 2 - sz.corner_w / 2, cy = fy + sz.face_h / 2 - sz.corner_h / 2;
    e["corner"] = {{"file", corner_pattern(t.side)}, {"x", round2(cx - sz.body_w)},
                   {"y", round2(cy - sz.body_h)}, {"scale", 1}};
  }
  return e;
}

// Distance along the seat's right of slot `p` (1-based) in a row of `n`, centred on the seat.
inline double row_along(int p, int n, double pitch) { return (p - (n + 1) / 2.0) * pitch; }

// Discards: rows of nine from the centre outwards, each row from the seat's left.
inline Json out_items(Side s, const Base& base) {
  const double near = out_near(s);
  Json items = Json::array();
  for (int i = 0; i < kOutPerRow * kOutRows; ++i) {
    const int row = i / kOutPerRow, col = i % kOutPerRow;
    const TileBox t{s, false, seat_point(s, row_along(col + 1, kOutPerRow, kTileA), near + row * kTileB)};
    items.push_back(tile_entry(i, t, base, true, true, true));
  }
  return items;
}

// Flowers: in the table's corner at the seat's right, rows of five towards the seat.
inline Json hua_items(Side s, const Base& base) {
  Json items = Json::array();
  for (int i = 0; i < kHuaPerRow * kHuaRows; ++i) {
    const int row = i / kHuaPerRow, col = i % kHuaPerRow;
    const TileBox t{s, false,
                    seat_point(s, kHuaAlong + (col + 0.5) * kTileA * kHuaSize, kHuaNear + row * kTileB * kHuaSize)};
    Json e = tile_entry(i, t, base, true, true, true);
    e["ground"]["scale"] = std::round(e["ground"]["scale"].get<double>() * kHuaSize * 1000) / 1000;
    items.push_back(e);
  }
  return items;
}

inline double hand_depth(Side s) {
  return s == Side::top ? kHandDepthUp : (s == Side::bottom ? kHandDepthDown : kHandDepthSide);
}

// Along-position of the seat's left end of the hand row (melds first, then the hand).
inline double row_start() { return -(kHandMax * kTileA + kCatchGap + kMelds * kMeldGap + kHandGap) / 2; }

inline double meld_tile_along(int meld, int tile) {
  const double start = row_start() + (meld - 1) * (3 * kTileA + kMeldGap);
  // The fourth tile of a kong lies on the middle one.
  return start + ((tile == 4 ? 2 : tile) - 0.5) * kTileA;
}

// Melds: five lying melds at the seat's left end of its row; the fourth tile of a kong lies on
// the middle one; the arrow lies in front of the middle tile, towards the table's centre.
inline Json heap_items(Side s, const Base& base) {
  Json items = Json::array();
  for (int m = 1; m <= kMelds; ++m) {
    Json tiles = Json::array();
    int top_order = 0;
    for (int k = 1; k <= 4; ++k) {
      const double lift = k == 4 ? kTileC : 0;
      const TileBox t{s, false, seat_point(s, meld_tile_along(m, k), hand_depth(s)), lift};
      Json e = tile_entry(k - 1, t, base, true, true, true);
      // The kong's fourth tile lies on the others: above all three, whichever is nearest.
      if (k == 4) e["zorder"] = top_order + 1;
      top_order = std::max(top_order, e["zorder"].get<int>());
      tiles.push_back(e);
    }
    // The side seats' melds stand close to their discards: a smaller arrow just off the meld.
    const bool side = s == Side::left || s == Side::right;
    const double arrow_scale = side ? kSideArrowSize : 1;
    const double arrow_depth =
        side ? hand_depth(s) - kTileB / 2 - arrow_size() * arrow_scale / 2 : hand_depth(s) - kTileB * 0.95;
    const Projected a = project(seat_point(s, meld_tile_along(m, 2), arrow_depth));
    Json direct = {{"file", arrow_pattern(s)},
                   {"x", round2(a.x - base.x)},
                   {"y", round2(a.y - base.y)},
                   {"scale", std::round(a.scale * arrow_scale * 1000) / 1000},
                   {"zorder", top_order + 1}};
    items.push_back({{"id", m - 1}, {"items", tiles}, {"direct", direct}});
  }
  return items;
}

// Hands: list items_n holds the places of a hand of up to n tiles; the melds that such a hand has
// made ((17 - n) / 3 of them) come first, and a hand holding its drawn tile (n leaves 2 on
// division by 3, as all list sizes do) shows that tile apart.
inline Json hand_items(Side s, const Base& base, int n, bool standing) {
  const int melds = (kHandMax - n) / 3;
  double along = row_start() + melds * (3 * kTileA + kMeldGap) + (melds > 0 ? kHandGap : 0);
  Json items = Json::array();
  for (int p = 1; p <= n; ++p) {
    if (p == n && n % 3 == 2) along += kCatchGap;
    const TileBox t{s, standing, seat_point(s, along + kTileA / 2, hand_depth(s))};
    items.push_back(tile_entry(p - 1, t, base, true, !standing, false));
    along += kTileA;
  }
  return items;
}

inline constexpr std::array<int, 6> kHandLists = {2, 5, 8, 11, 14, 17};

// Visits every draw order below a node.
template <typename F>
void each_order(Json& node, F&& f) {
  if (node.is_object()) {
    for (auto& [key, value] : node.items()) {
      if (key == "zorder" && value.is_number_integer()) {
        f(value);
      } else {
        each_order(value, f);
      }
    }
  } else if (node.is_array()) {
    for (auto& v : node) each_order(v, f);
  }
}

// Every draw order of a file made relative to its smallest one, which becomes the file's own.
inline void relative_orders(Json& file) {
  Json* lists[7] = {};
  int n = 0;
  for (const char* key : {"items", "items_2", "items_5", "items_8", "items_11", "items_14", "items_17"}) {
    if (file.contains(key)) lists[n++] = &file[key];
  }
  int lowest = 1 << 30;
  for (int i = 0; i < n; ++i) each_order(*lists[i], [&](Json& z) { lowest = std::min(lowest, z.get<int>()); });
  for (int i = 0; i < n; ++i) each_order(*lists[i], [&](Json& z) { z = z.get<int>() - lowest; });
  file["zorder"] = lowest;
}

// One layout file, by kind word ("heap", "hua", "out", "show", "wall") and side.
inline Json make_file(const std::string& kind, Side s) {
  const Base base = file_base(kind, s);
  Json file = {{"x", round2(base.x)}, {"y", round2(base.y)}, {"zorder", 0}};
  if (kind == "out") file["items"] = out_items(s, base);
  if (kind == "hua") file["items"] = hua_items(s, base);
  if (kind == "heap") file["items"] = heap_items(s, base);
  if (kind == "show" || kind == "wall") {
    for (int n : kHandLists) file["items_" + std::to_string(n)] = hand_items(s, base, n, kind == "wall");
  }
  relative_orders(file);
  return file;
}

inline constexpr std::array<const char*, 5> kKinds = {"heap", "hua", "out", "show", "wall"};

inline std::string file_name(const std::string& kind, Side s) {
  return "layout_" + kind + "_cards_" + side_name(s) + ".json";
}

struct NamedFile {
  std::string name;
  Json content;
};

// The twenty files in slot order (kind blocks, sides bottom, left, right, top).
inline std::vector<NamedFile> make_all_files() {
  std::vector<NamedFile> out;
  for (const char* kind : kKinds) {
    for (Side s : kSides) out.push_back({file_name(kind, s), make_file(kind, s)});
  }
  return out;
}

// ---- Atlas frames -------------------------------------------------------------------------

struct FrameSize {
  std::string name;
  int w, h;
};

// Every value a face image exists for: 10 to 47 and 50 to 58.
inline std::vector<int> face_values() {
  std::vector<int> v;
  for (int i = 10; i <= 47; ++i) v.push_back(i);
  for (int i = 50; i <= 58; ++i) v.push_back(i);
  return v;
}

inline std::string with_num(std::string pattern, int n) {
  const std::string key = "{NUM}";
  for (size_t at = pattern.find(key); at != std::string::npos; at = pattern.find(key)) {
    pattern.replace(at, key.size(), std::to_string(n));
  }
  return pattern;
}

// Own tiles: body 72 by 108 with a blank border of 8; faces fill the upright face area.
inline constexpr int kOwnBodyW = 72, kOwnBodyH = 108, kOwnFaceW = 76, kOwnFaceH = 84, kOwnCorner = 22;

// The atlases "cards" (faces), "backs" (bodies) and "corners" (corner marks, meld arrows, ting
// marks and the last-discard pointer).
inline std::vector<FrameSize> atlas_frames(const std::string& atlas) {
  std::vector<FrameSize> out;
  const Side sides[] = {Side::bottom, Side::left, Side::right, Side::top};
  if (atlas == "cards") {
    for (int v : face_values()) out.push_back({with_num("hand_card_{NUM}.png", v), kOwnFaceW, kOwnFaceH});
    // The claim bar: six buttons of one size (the row spacing takes the first one's width), the
    // bar's nine-slice background and the choice panels' body, each larger than its cap insets.
    // The buttons are low: a choice panel opens from a button's top edge, and from a low one it
    // stays under the right seat's gold on every screen.
    for (int n = 1; n <= 6; ++n) out.push_back({with_num("btn_handle_btn_{NUM}.png", n), 144, 72});
    out.push_back({"btn_handle_handle_bg.png", 480, 136});
    out.push_back({"btn_handle_bg_hint.png", 496, 140});
    for (Side s : sides) {
      const ImageSizes sz = image_sizes(s, Body::lie);
      for (int v : face_values()) {
        out.push_back({with_num(face_pattern(s), v), int(sz.face_w), int(sz.face_h)});
      }
    }
  } else if (atlas == "backs") {
    for (const char* own : {"bottom_hand_1.png", "bottom_extra_bg.png", "bottom_extra_an.png"}) {
      out.push_back({own, kOwnBodyW, kOwnBodyH});
    }
    for (Side s : sides) {
      const ImageSizes lie = image_sizes(s, Body::lie);
      out.push_back({body_frame(s, Body::lie, false), int(lie.body_w), int(lie.body_h)});
      out.push_back({body_frame(s, Body::lie, true), int(lie.body_w), int(lie.body_h)});
      const ImageSizes stand = image_sizes(s, Body::stand);
      out.push_back({body_frame(s, Body::stand, true), int(stand.body_w), int(stand.body_h)});
    }
  } else if (atlas == "corners") {
    for (int n = 1; n <= 7; ++n) out.push_back({with_num("corner_{NUM}_7.png", n), kOwnCorner, kOwnCorner});
    for (Side s : sides) {
      const ImageSizes sz = image_sizes(s, Body::lie);
      for (int n = 1; n <= 7; ++n) {
        out.push_back({with_num(corner_pattern(s), n), int(sz.corner_w), int(sz.corner_h)});
      }
      for (int n = 1; n <= 4; ++n) {
        out.push_back({with_num(arrow_pattern(s), n), int(arrow_size()), int(arrow_size())});
      }
    }
    out.push_back({"ting_tip.png", 40, 44});
    out.push_back({"ting_tip_da.png", 40, 44});
    out.push_back({"ting_tip_duo.png", 40, 44});
    for (int n = 1; n <= 6; ++n) out.push_back({with_num("card_point_{NUM}.png", n), 30, 40});
  }
  return out;
}

}  // namespace layout3d

// ---- Table view ---------------------------------------------------------------------------
namespace layout3d {

// The table atlas: the wind clock, its inner dial, per seat the wind glyph ("clock_" own wind "_"
// seat number) and the highlight (the same with the seat number + 1, also for wind 0), and the
// four lights. Every seat image stands at the clock's centre, so a glyph's picture covers the dial
// and holds its character on its seat's side.
inline std::vector<FrameSize> table_atlas_frames() {
  std::vector<FrameSize> out = {{"clock_bg.png", 180, 180}, {"clock_bg2.png", 120, 120}};
  for (int f = 0; f <= 4; ++f) {
    for (int n : {11, 21, 31, 41}) {
      if (f > 0) out.push_back({"clock_" + std::to_string(f) + "_" + std::to_string(n) + ".png", 120, 120});
      out.push_back({"clock_" + std::to_string(f) + "_" + std::to_string(n + 1) + ".png", 180, 180});
    }
  }
  for (int n = 1; n <= 4; ++n) out.push_back({"clock_guang" + std::to_string(n) + ".png", 160, 160});
  return out;
}

struct TableImage {
  std::string name;  // below "layout3d/table/"
  int w, h;
  std::array<uint8_t, 3> fill;
};

// Tones of the eight backgrounds (and of the images of "layout3d/table/" itself).
inline std::array<uint8_t, 3> background_tone(int folder) {
  static constexpr std::array<std::array<uint8_t, 3>, 9> tones = {{{40, 96, 64},
                                                                    {36, 104, 70},
                                                                    {30, 78, 112},
                                                                    {112, 46, 46},
                                                                    {92, 70, 40},
                                                                    {70, 50, 100},
                                                                    {34, 96, 100},
                                                                    {80, 80, 84},
                                                                    {100, 80, 30}}};
  return tones[static_cast<size_t>(folder) % tones.size()];
}

// The files of one background folder (0: "layout3d/table/" itself, 1 to 8: the numbered folders).
// The side pieces are kTablePieceWidth wide, so that the design screen's side anchors are the
// ones the layout files were made for.
inline std::vector<TableImage> table_images(int folder) {
  const std::string dir = folder == 0 ? "" : std::to_string(folder) + "/";
  const auto tone = background_tone(folder);
  const std::array<uint8_t, 3> cloth = {static_cast<uint8_t>(tone[0] + 30), static_cast<uint8_t>(tone[1] + 40),
                                        static_cast<uint8_t>(tone[2] + 30)};
  const int piece = static_cast<int>(kTablePieceWidth);
  std::vector<TableImage> out = {{dir + "room_bg1.jpg", 1800, 750, tone},
                                 {dir + "table.png", 1700, 660, cloth},
                                 {dir + "table1.png", piece, 660, cloth},
                                 {dir + "table2.png", static_cast<int>(kTableMiddleMin), 660, cloth},
                                 {dir + "table3.png", piece, 660, cloth}};
  if (folder == 0) {
    out.push_back({"tablemask1.png", 200, 750, {12, 12, 12}});
    out.push_back({"tablemask3.png", 200, 750, {12, 12, 12}});
  }
  return out;
}

inline constexpr int kBackgroundFolders = 8;

// The claim animation's word pictures ("layout3d/animation/dh_cpght_{word}.png"), one per movement
// kind: pung, chow, kong, win, ready.
inline std::vector<TableImage> claim_animation_images() {
  std::vector<TableImage> out;
  const std::array<std::pair<const char*, std::array<uint8_t, 3>>, 5> words = {
      {{"peng", {200, 120, 40}}, {"chi", {60, 160, 80}}, {"gang", {160, 60, 160}}, {"hu", {210, 40, 40}},
       {"ting", {40, 120, 200}}}};
  for (const auto& [word, fill] : words) out.push_back({std::string("dh_cpght_") + word + ".png", 120, 120, fill});
  return out;
}

// The countdown's bitmap font: the ten digits.
inline Json countdown_font() {
  Json glyphs = Json::object();
  for (char c = '0'; c <= '9'; ++c) glyphs[std::string(1, c)] = {{"advance", 22}};
  return {{"size", 36}, {"line_height", 40}, {"glyphs", glyphs}};
}

}  // namespace layout3d
