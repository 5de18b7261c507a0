#pragma once
// Nine-slice geometry: a picture cut by its cap insets into corners, edges and a centre; corners
// keep their size, edges stretch one way, the centre both ways.
//
// Cap insets are a rectangle in the picture (x from the left, y from the top) that marks the
// stretchable centre. An empty rectangle means the middle third each way. A rectangle that
// reaches outside the picture is clipped to it.
//
// Below the caps: when the size asked for is smaller than the two caps of one direction
// together, both caps shrink in proportion to fill it exactly and the centre gets no room, so
// the picture never overflows its size and never turns inside out.
#include <array>

namespace engine {

struct SliceRect {
  float x = 0, y = 0, width = 0, height = 0;
};

struct NineSlice {
  // Index row * 3 + column, row 0 at the top of the picture and column 0 at its left.
  std::array<SliceRect, 9> source;  // in the picture, top-left origin
  std::array<SliceRect, 9> target;  // in the widget, bottom-left origin
};

// Cap sizes left, right, top, bottom of a picture for the given insets.
struct Caps {
  float left = 0, right = 0, top = 0, bottom = 0;
};
Caps caps_for(float picture_width, float picture_height, SliceRect insets);

NineSlice compute_nine_slice(float picture_width, float picture_height, SliceRect insets, float width,
                             float height);

}  // namespace engine
