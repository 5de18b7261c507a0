#include "engine/math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double Vec2::length() const { return std::hypot(x, y); }

bool Vec2::near(const Vec2& o, double eps) const {
  return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
}

bool Rect::contains(const Vec2& p) const {
  return p.x >= min_x() && p.x <= max_x() && p.y >= min_y() && p.y <= max_y();
}

bool Rect::intersects(const Rect& r) const {
  return !(max_x() < r.min_x() || r.max_x() < min_x() || max_y() < r.min_y() || r.max_y() < min_y());
}

Rect Rect::united(const Rect& r) const {
  double x0 = std::min(min_x(), r.min_x());
  double y0 = std::min(min_y(), r.min_y());
  double x1 = std::max(max_x(), r.max_x());
  double y1 = std::max(max_y(), r.max_y());
  return {x0, y0, x1 - x0, y1 - y0};
}

Affine Affine::rotation_cw(double degrees) {
  // Exact values at the quarter turns keep placements free of rounding noise.
  double r = std::fmod(degrees, 360.0);
  if (r < 0) r += 360.0;
  double s, c;
  if (r == 0) { s = 0; c = 1; }
  else if (r == 90) { s = 1; c = 0; }
  else if (r == 180) { s = 0; c = -1; }
  else if (r == 270) { s = -1; c = 0; }
  else {
    double rad = r * std::numbers::pi / 180.0;
    s = std::sin(rad);
    c = std::cos(rad);
  }
  // Clockwise with y up: (1,0) goes to (c,-s).
  return {c, -s, s, c, 0, 0};
}

Affine Affine::inverse() const {
  double det = a * d - b * c;
  if (det == 0 || !std::isfinite(det)) return identity();
  double id = 1.0 / det;
  return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
}

Rect Affine::apply(const Rect& r) const {
  Vec2 p[4] = {apply(Vec2(r.min_x(), r.min_y())), apply(Vec2(r.max_x(), r.min_y())),
               apply(Vec2(r.min_x(), r.max_y())), apply(Vec2(r.max_x(), r.max_y()))};
  double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
