#pragma once
// Plain 2D value types of the scene graph: points, sizes, rectangles, colours and the affine
// transform. Coordinates are in design points, y up, origin at the bottom left.
#include <cstdint>

namespace engine {

struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  constexpr Vec2() = default;
  constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2& o) const = default;

  double length() const;
  double distance(const Vec2& o) const { return (*this - o).length(); }
  // Equal within `eps` on both axes; for comparing results of transforms.
  bool near(const Vec2& o, double eps = 1e-6) const;
};

struct Size {
  double width = 0.0;
  double height = 0.0;

  constexpr Size() = default;
  constexpr Size(double w, double h) : width(w), height(h) {}
  constexpr bool operator==(const Size& o) const = default;
};

struct Rect {
  Vec2 origin;  // bottom-left corner
  Size size;

  constexpr Rect() = default;
  constexpr Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect& o) const = default;

  double min_x() const { return origin.x; }
  double min_y() const { return origin.y; }
  double max_x() const { return origin.x + size.width; }
  double max_y() const { return origin.y + size.height; }
  double mid_x() const { return origin.x + size.width / 2; }
  double mid_y() const { return origin.y + size.height / 2; }
  // Edges count as inside, so a tap on a button's border hits it.
  bool contains(const Vec2& p) const;
  bool intersects(const Rect& r) const;
  // Smallest rectangle holding both.
  Rect united(const Rect& r) const;
};

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;

  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(const Color3B& o) const = default;

  static const Color3B WHITE;
  static const Color3B BLACK;
  static const Color3B GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr Color4B(Color3B c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
  constexpr bool operator==(const Color4B& o) const = default;
  constexpr Color3B rgb() const { return {r, g, b}; }
};

// x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine identity() { return {}; }
  static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Clockwise by `degrees` (y up), the sense node rotation uses.
  static Affine rotation_cw(double degrees);

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies only the linear part (no translation): for directions and sizes.
  Vec2 apply_vector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // (*this) after (inner): apply(inner.apply(p)).
  Affine operator*(const Affine& m) const {
    return {a * m.a + c * m.b,       b * m.a + d * m.b,       a * m.c + c * m.d,
            b * m.c + d * m.d,       a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  // Inverse; a singular transform (a scale of 0) gives the identity so that hit tests miss
  // instead of dividing by zero.
  Affine inverse() const;
  // Axis-aligned box around the transformed rectangle.
  Rect apply(const Rect& r) const;
};

// Linear interpolation of numbers and points.
inline double lerp(double from, double to, double t) { return from + (to - from) * t; }
inline Vec2 lerp(const Vec2& from, const Vec2& to, double t) { return from + (to - from) * t; }

// Sums and differences of 64-bit amounts (gold, counts) from the server or the host, held at the
// ends of the range instead of wrapping.
inline int64_t saturating_add(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? INT64_MAX : INT64_MIN;
}
inline int64_t saturating_sub(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? INT64_MAX : INT64_MIN;
}

}  // namespace engine
