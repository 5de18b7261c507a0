/*
 * Checks the calculations behind the table without any scene or engine clock: where the pieces go
 * for a screen size, which image names the clock uses, and how the countdown turns elapsed time
 * into text. The geometry, aspect and name functions are called with plain values. Only the
 * countdown keeps state between calls, so its checks depend on their order, and each start() sets
 * the time afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/cards_3d_config.h"
#include "src/table_3d_parts.h"

namespace {

using namespace client;

TEST(TileTableGeometry, ThreePiecesUpTo17To9AndOnePieceAbove) {
  // 1334 x 750: three pieces, the middle piece exactly fills what the side pieces leave.
  auto t = table_geometry_for(1334, 750, 347, 347);
  EXPECT_FALSE(t.one_piece);
  EXPECT_DOUBLE_EQ(t.g, 0);
  EXPECT_DOUBLE_EQ(t.M, 640);
  EXPECT_DOUBLE_EQ(t.left_x, -320 - 173.5);
  EXPECT_DOUBLE_EQ(t.right_x, 320 + 173.5);
  // Narrow screen: the middle piece stays 640 k wide.
  t = table_geometry_for(1000, 750, 347, 347);
  // 1000 - 2 * 347 leaves 306, which is below the minimum width.
  EXPECT_DOUBLE_EQ(t.M, 640);
  // 1500 x 750 (2:1): one piece, side pieces shifted inwards by 130 each.
  t = table_geometry_for(1500, 750, 347, 347);
  EXPECT_TRUE(t.one_piece);
  EXPECT_DOUBLE_EQ(t.g, 260);
  EXPECT_DOUBLE_EQ(t.M, 1500 - 694);
  // This comes to -403 - 173.5 + 130 = -446.5: half the middle piece, half the side piece, then
  // half of g back towards the centre.
  EXPECT_DOUBLE_EQ(t.left_x, -(1500 - 694) / 2.0 - 173.5 + 130);
  // A smaller screen scales everything by H / 750.
  t = table_geometry_for(1624 / 2.0, 375, 347, 347);
  EXPECT_DOUBLE_EQ(t.k, 0.5);
  EXPECT_DOUBLE_EQ(t.g, 130);
  EXPECT_DOUBLE_EQ(t.wl, 173.5);
}

TEST(TileTableGeometry, AspectThresholdsAreStrict) {
  EXPECT_FALSE(aspect_exceeds(1700, 900, 17, 9));  // exactly 17:9
  // The test is strict: 1701 * 9 = 15309 exceeds 900 * 17 = 15300, while a width of 1700 only
  // equals it.
  EXPECT_TRUE(aspect_exceeds(1701, 900, 17, 9));
  EXPECT_FALSE(aspect_exceeds(1280, 720, 16, 9));
  EXPECT_TRUE(aspect_exceeds(1334, 750, 16, 9));
  EXPECT_TRUE(aspect_exceeds(1624, 750, 17, 9));
}

TEST(TileTableClock, FrameNamesForEveryPositionAndWind) {
  namespace U = UserIndex;
  struct Case {
    int position;
    const char* glyph;
    const char* highlight;
    const char* light;
  };
  // The seat digit in the first two names and the number in the light's name follow different
  // orders: down is 1 in one and 4 in the other.
  const Case cases[] = {{U::down, "clock_3_11.png", "clock_3_12.png", "clock_guang4.png"},
                        {U::right, "clock_3_21.png", "clock_3_22.png", "clock_guang1.png"},
                        {U::up, "clock_3_31.png", "clock_3_32.png", "clock_guang3.png"},
                        {U::left, "clock_3_41.png", "clock_3_42.png", "clock_guang2.png"}};
  for (const auto& c : cases) {
    EXPECT_EQ(clock_glyph_frame(TableFeng::west, c.position), c.glyph);
    EXPECT_EQ(clock_highlight_frame(TableFeng::west, c.position), c.highlight);
    EXPECT_EQ(clock_light_frame(c.position), c.light);
  }
  EXPECT_EQ(clock_highlight_frame(TableFeng::none, U::left), "clock_0_42.png");
  for (int bad : {-1, 0, 5}) {
    EXPECT_EQ(clock_glyph_frame(TableFeng::east, bad), "");
    EXPECT_EQ(clock_highlight_frame(TableFeng::east, bad), "");
    EXPECT_EQ(clock_light_frame(bad), "");
  }
  EXPECT_EQ(table_folder(std::nullopt), "layout3d/table/");
  EXPECT_EQ(table_folder(0), "layout3d/table/1/");
  EXPECT_EQ(table_folder(7), "layout3d/table/8/");
}

TEST(TileTableCountdown, TwoDigitsOnTheTenthSecondTick) {
  EXPECT_EQ(two_digits(7), "07");
  EXPECT_EQ(two_digits(0), "00");
  EXPECT_EQ(two_digits(42), "42");
  table_countdown c;
  EXPECT_EQ(c.start(150), "99");
  // The stored time is limited too, not just the text.
  EXPECT_DOUBLE_EQ(c.time, 99);
  EXPECT_EQ(c.start(-3), "00");

  // From 7: "07" during the first second, "01" during the last, then "00" for about 0.1 s.
  EXPECT_EQ(c.start(7), "07");
  std::vector<std::string> shown;
  int ticks = 0;
  bool up = false;
  while (!up && ticks < 200) {
    auto r = c.tick(0.125);  // exact in binary, so the instants are exact
    ++ticks;
    up = r.time_up;
    // Only changes of text are kept, so the list shows the order of the numbers and not how long
    // each one stayed.
    if (shown.empty() || shown.back() != r.text) shown.push_back(r.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"07", "06", "05", "04", "03", "02", "01", "00"}));
  EXPECT_EQ(ticks, 57);  // 56 ticks reach exactly 0 ("01"); the next falls below -0.1
  EXPECT_FALSE(c.running);

  c.start(1);
  EXPECT_EQ(c.tick(1.0).text, "01");  // exactly 0
  // After this tick the time is -0.05, inside the 0.1 s during which "00" shows before time is up;
  // the next one brings it to -0.1125.
  auto r = c.tick(0.05);
  EXPECT_EQ(r.text, "00");
  EXPECT_FALSE(r.time_up);
  r = c.tick(0.0625);
  EXPECT_TRUE(r.time_up);
  EXPECT_EQ(r.text, "00");
}

}  // namespace
