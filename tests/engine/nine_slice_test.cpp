#include <gtest/gtest.h>

#include "engine/nine_slice.h"

using engine::compute_nine_slice;
using engine::SliceRect;

namespace {
float col_width(const engine::NineSlice& s, int col) { return s.target[col].width; }
float row_height(const engine::NineSlice& s, int row) { return s.target[row * 3].height; }
}  // namespace

TEST(NineSlice, CornersKeepTheirSizeAndTheCentreStretches) {
  // 100 x 80 picture, centre rectangle at (30, 20) of 40 x 30: caps left 30, right 30, top 20,
  // bottom 30.
  auto s = compute_nine_slice(100, 80, {30, 20, 40, 30}, 300, 200);
  EXPECT_FLOAT_EQ(col_width(s, 0), 30);
  EXPECT_FLOAT_EQ(col_width(s, 1), 240);
  EXPECT_FLOAT_EQ(col_width(s, 2), 30);
  EXPECT_FLOAT_EQ(row_height(s, 0), 20);
  EXPECT_FLOAT_EQ(row_height(s, 1), 150);
  EXPECT_FLOAT_EQ(row_height(s, 2), 30);
  // The top row sits at the top of the widget (bottom-left origin); sources tile the picture.
  EXPECT_FLOAT_EQ(s.target[0].y, 180);
  EXPECT_FLOAT_EQ(s.target[8].y, 0);
  EXPECT_FLOAT_EQ(s.target[8].x, 270);
  EXPECT_FLOAT_EQ(s.source[4].x, 30);
  EXPECT_FLOAT_EQ(s.source[4].y, 20);
  EXPECT_FLOAT_EQ(s.source[8].width, 30);
  EXPECT_FLOAT_EQ(s.source[8].height, 30);
}

TEST(NineSlice, BelowTheCapsTheCapsShrinkInProportion) {
  struct Case {
    float width, height;
    float left, centre, right;
    float top, middle, bottom;
  } cases[] = {
      {60, 50, 30, 0, 30, 20, 0, 30},       // exactly the caps
      {30, 25, 15, 0, 15, 10, 0, 15},       // half the caps each way
      {0, 0, 0, 0, 0, 0, 0, 0},             // nothing
      {45, 200, 22.5f, 0, 22.5f, 20, 150, 30},  // below the caps one way only
      {-5, 10, 0, 0, 0, 4, 0, 6},           // a negative size counts as none
  };
  for (const auto& c : cases) {
    auto s = compute_nine_slice(100, 80, {30, 20, 40, 30}, c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    EXPECT_FLOAT_EQ(col_width(s, 0), c.left);
    EXPECT_FLOAT_EQ(col_width(s, 1), c.centre);
    EXPECT_FLOAT_EQ(col_width(s, 2), c.right);
    EXPECT_FLOAT_EQ(row_height(s, 0), c.top);
    EXPECT_FLOAT_EQ(row_height(s, 1), c.middle);
    EXPECT_FLOAT_EQ(row_height(s, 2), c.bottom);
    for (const auto& t : s.target) {
      EXPECT_GE(t.width, 0);
      EXPECT_GE(t.height, 0);
    }
  }
}

TEST(NineSlice, InsetsOutsideThePictureAreClippedAndEmptyInsetsMeanTheMiddleThird) {
  auto caps = engine::caps_for(90, 60, {});
  EXPECT_FLOAT_EQ(caps.left, 30);
  EXPECT_FLOAT_EQ(caps.right, 30);
  EXPECT_FLOAT_EQ(caps.top, 20);
  EXPECT_FLOAT_EQ(caps.bottom, 20);
  // The bubble of a speech window: centre at (150, 15) of 15 x 15 in a 100 x 40 picture.
  caps = engine::caps_for(100, 40, {150, 15, 15, 15});
  EXPECT_FLOAT_EQ(caps.left, 100);
  EXPECT_FLOAT_EQ(caps.right, 0);
  EXPECT_FLOAT_EQ(caps.top, 15);
  EXPECT_FLOAT_EQ(caps.bottom, 10);
  auto s = compute_nine_slice(100, 40, {150, 15, 15, 15}, 50, 48);
  EXPECT_FLOAT_EQ(col_width(s, 0) + col_width(s, 1) + col_width(s, 2), 50);
}
