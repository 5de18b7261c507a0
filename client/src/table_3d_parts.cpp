/*
 * Works out where the 3D table's pieces stand, which image files the wind clock uses, and what the
 * countdown shows. The geometry, folder and frame functions are pure: they depend on their
 * arguments and fixed tables. The countdown alone keeps state: start sets the time, then tick
 * lowers it and returns the text together with the end signal.
 */
#include "client/src/table_3d_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/screen_ratio.h"
#include "client/src/cards_3d_config.h"

namespace client {

table_geometry table_geometry_for(double W, double H, double left_image_w, double right_image_w) {
  table_geometry t;
  t.k = H / 750;
  t.one_piece = engine::is_wider_than(W, H, 17, 9);
  t.g = t.one_piece ? 260 * t.k : 0;
  t.wl = left_image_w * t.k;
  t.wr = right_image_w * t.k;
  // Below the 640 k minimum the three widths add up to more than W, so the side pieces reach past
  // the screen edges.
  t.M = std::max(W - t.wl - t.wr, 640 * t.k);
  // With k = 1, W = 1334 and side images of 300, M is 734 and left_x is -367 - 150 = -517. A
  // one-piece table adds g / 2 = 130 here, which moves the piece towards the centre.
  t.left_x = -t.M / 2 - t.wl / 2 + t.g / 2;
  t.right_x = t.M / 2 + t.wr / 2 - t.g / 2;
  return t;
}

std::string table_folder(std::optional<int> background_index) {
  std::string folder(Layout3DTablePath);
  if (background_index) folder += std::to_string(*background_index + 1) + "/";
  return folder;
}

namespace {
// Seat number of the clock's images and the light number, by position.
int clock_seat(int position) {
  // The glyph uses this number and the highlight the next one, so down gives 11 and 12. Zero marks
  // an unknown position, which the callers turn into an empty name.
  switch (position) {
    case UserIndex::down: return 11;
    case UserIndex::right: return 21;
    case UserIndex::up: return 31;
    case UserIndex::left: return 41;
    default: return 0;
  }
}
}  // namespace

std::string clock_glyph_frame(int feng, int position) {
  const int n = clock_seat(position);
  if (n == 0) return "";
  return "clock_" + std::to_string(feng) + "_" + std::to_string(n) + ".png";
}

std::string clock_highlight_frame(int feng, int position) {
  const int n = clock_seat(position);
  if (n == 0) return "";
  return "clock_" + std::to_string(feng) + "_" + std::to_string(n + 1) + ".png";
}

std::string clock_light_frame(int position) {
  static constexpr int lights[] = {0, 2, 4, 1, 3};  // by UserIndex: left 2, down 4, right 1, up 3
  // The check must come before the lookup, since position indexes the array directly.
  if (!is_user_index(position)) return "";
  return "clock_guang" + std::to_string(lights[position]) + ".png";
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string table_countdown::start(int n) {
  const int clamped = std::clamp(n, 0, 99);
  time = clamped;
  running = true;
  return two_digits(clamped);
}

table_countdown::tick_result table_countdown::tick(double dt) {
  time -= dt;
  // The text "00" stays up until the time has fallen more than 0.1 s below zero; only then does
  // time_up come.
  if (time < -0.1) {
    running = false;
    return {"00", true};
  }
  if (time < 0) return {"00", false};
  // Rounds up to the second in progress: after start(15), a tick of 0.1 leaves 14.9 and still
  // shows 15, and 13.9 shows 14.
  return {two_digits(static_cast<int>(std::floor(time)) + 1), false};
}

}  // namespace client
