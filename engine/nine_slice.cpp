#include "engine/nine_slice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.f; }

// Sizes of the three bands along one direction for a target length.
std::array<float, 3> bands(float cap_a, float cap_b, float length) {
  length = std::max(0.f, finite_or_zero(length));
  float caps = cap_a + cap_b;
  if (caps <= 0) return {0, length, 0};
  if (length < caps) {
    float k = length / caps;
    return {cap_a * k, 0, length - cap_a * k};
  }
  return {cap_a, length - caps, cap_b};
}
}  // namespace

Caps caps_for(float pw, float ph, SliceRect r) {
  pw = std::max(0.f, finite_or_zero(pw));
  ph = std::max(0.f, finite_or_zero(ph));
  if (!(r.width > 0) || !(r.height > 0)) r = {pw / 3, ph / 3, pw / 3, ph / 3};
  float x0 = std::clamp(finite_or_zero(r.x), 0.f, pw), x1 = std::clamp(finite_or_zero(r.x + r.width), x0, pw);
  float y0 = std::clamp(finite_or_zero(r.y), 0.f, ph), y1 = std::clamp(finite_or_zero(r.y + r.height), y0, ph);
  return {x0, pw - x1, y0, ph - y1};
}

NineSlice compute_nine_slice(float pw, float ph, SliceRect insets, float width, float height) {
  Caps c = caps_for(pw, ph, insets);
  pw = std::max(0.f, finite_or_zero(pw));
  ph = std::max(0.f, finite_or_zero(ph));
  std::array<float, 3> src_w{c.left, pw - c.left - c.right, c.right};
  std::array<float, 3> src_h{c.top, ph - c.top - c.bottom, c.bottom};
  std::array<float, 3> dst_w = bands(c.left, c.right, width);
  std::array<float, 3> dst_h = bands(c.top, c.bottom, height);
  float total_h = dst_h[0] + dst_h[1] + dst_h[2];
  NineSlice s;
  float sy = 0, ty = total_h;
  for (int row = 0; row < 3; ++row) {
    float sx = 0, tx = 0;
    ty -= dst_h[row];
    for (int col = 0; col < 3; ++col) {
      s.source[row * 3 + col] = {sx, sy, src_w[col], src_h[row]};
      s.target[row * 3 + col] = {tx, ty, dst_w[col], dst_h[row]};
      sx += src_w[col];
      tx += dst_w[col];
    }
    sy += src_h[row];
  }
  return s;
}

}  // namespace engine
