#pragma once
// The screen's aspect against a threshold such as 16:9, 17:9 or 18.5:9 (37:18): strictly wider,
// compared on whole design points by cross-multiplication, so that a screen exactly at the
// threshold is never counted as wider through rounding of a quotient.
#include <cmath>
#include <cstdint>

namespace engine {

inline bool is_wider_than(double width, double height, int64_t ratio_w, int64_t ratio_h) {
  return std::llround(width) * ratio_h > std::llround(height) * ratio_w;
}

}  // namespace engine
