/*
 * Tests the table in two stages: first the plain calculations for geometry, clock frame names and
 * the countdown, which need no scene, then the view that puts them on screen. The view tests share
 * a fixture that centres a layer on the screen and initialises one view on it. They call the
 * view's setters and move the engine's clock by hand, so blinking and counting happen at known
 * times. Some expected picture names come from the frame name functions checked in the first half,
 * so a mistake in those has to be caught there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/screen_ratio.h"
#include "client/src/cards_3d_config.h"
#include "client/src/table_3d_parts.h"

namespace {

using namespace client;

TEST(TileTableGeometry, ThreePiecesUpTo17To9AndOnePieceAbove) {
  // 1334 x 750: three pieces, the middle piece exactly fills what the side pieces leave.
  auto t = table_geometry_for(1334, 750, 347, 347);
  // 1334 * 9 = 12006 does not exceed 750 * 17 = 12750, so the table stays in three pieces.
  EXPECT_FALSE(t.one_piece);
  EXPECT_DOUBLE_EQ(t.g, 0);
  EXPECT_DOUBLE_EQ(t.M, 640);
  // A side piece's centre lies half the middle piece plus half its own width from the screen
  // centre: 320 + 173.5 = 493.5.
  EXPECT_DOUBLE_EQ(t.left_x, -320 - 173.5);
  EXPECT_DOUBLE_EQ(t.right_x, 320 + 173.5);
  // Narrow screen: the middle piece stays 640 k wide.
  t = table_geometry_for(1000, 750, 347, 347);
  // The side pieces would leave only 1000 - 694 = 306, so the minimum of 640 applies and the table
  // runs past the screen edges.
  EXPECT_DOUBLE_EQ(t.M, 640);
  // 1500 x 750 (2:1): one piece, side pieces shifted inwards by 130 each.
  t = table_geometry_for(1500, 750, 347, 347);
  EXPECT_TRUE(t.one_piece);
  EXPECT_DOUBLE_EQ(t.g, 260);
  // The shift g does not enter M. The middle piece still takes the full 806, so each side piece
  // overlaps it by 130.
  EXPECT_DOUBLE_EQ(t.M, 1500 - 694);
  EXPECT_DOUBLE_EQ(t.left_x, -(1500 - 694) / 2.0 - 173.5 + 130);
  // A smaller screen scales everything by H / 750.
  t = table_geometry_for(1624 / 2.0, 375, 347, 347);
  // k = 375 / 750 = 0.5 multiplies both the shift (260 becomes 130) and the side piece width (347
  // becomes 173.5).
  EXPECT_DOUBLE_EQ(t.k, 0.5);
  EXPECT_DOUBLE_EQ(t.g, 130);
  EXPECT_DOUBLE_EQ(t.wl, 173.5);
}

TEST(TileTableGeometry, AspectThresholdsAreStrict) {
  EXPECT_FALSE(engine::is_wider_than(1700, 900, 17, 9));  // exactly 17:9
  // 1700 * 9 and 900 * 17 are both 15300, and equality does not count as wider. One more pixel of
  // width gives 15309 and tips it.
  EXPECT_TRUE(engine::is_wider_than(1701, 900, 17, 9));
  EXPECT_FALSE(engine::is_wider_than(1280, 720, 16, 9));
  // The 1334 x 750 screen is only just wider than 16:9: 12006 against 12000.
  EXPECT_TRUE(engine::is_wider_than(1334, 750, 16, 9));
  EXPECT_TRUE(engine::is_wider_than(1624, 750, 17, 9));
}

TEST(TileTableClock, FrameNamesForEveryPositionAndWind) {
  namespace U = UserIndex;
  struct Case {
    int position;
    const char* glyph;
    const char* highlight;
    const char* light;
  };
  // In glyph and highlight names the first digit is the wind, the next the seat (down 1, right 2,
  // up 3, left 4), and the last is 1 for a glyph or 2 for a highlight. The lights number the seats
  // differently (right 1, left 2, up 3, down 4), so the two numberings must not be mixed.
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
  // A position that is no seat gives an empty name instead of a file name that does not exist.
  for (int bad : {-1, 0, 5}) {
    EXPECT_EQ(clock_glyph_frame(TableFeng::east, bad), "");
    EXPECT_EQ(clock_highlight_frame(TableFeng::east, bad), "");
    EXPECT_EQ(clock_light_frame(bad), "");
  }
  EXPECT_EQ(table_folder(std::nullopt), "layout3d/table/");
  // Table numbers count from 0 but folders from 1; without a number the path has no subfolder.
  EXPECT_EQ(table_folder(0), "layout3d/table/1/");
  EXPECT_EQ(table_folder(7), "layout3d/table/8/");
}

TEST(TileTableCountdown, TwoDigitsOnTheTenthSecondTick) {
  EXPECT_EQ(two_digits(7), "07");
  EXPECT_EQ(two_digits(0), "00");
  EXPECT_EQ(two_digits(42), "42");
  table_countdown c;
  EXPECT_EQ(c.start(150), "99");
  // The limit of 99 applies to the stored time as well as the text, so a start from 150 really
  // lasts 99 seconds.
  EXPECT_DOUBLE_EQ(c.time, 99);
  EXPECT_EQ(c.start(-3), "00");

  // From 7: "07" during the first second, "01" during the last, then "00" for about 0.1 s.
  EXPECT_EQ(c.start(7), "07");
  std::vector<std::string> shown;
  int ticks = 0;
  bool up = false;
  // The limit of 200 ticks makes a countdown that never ends fail the checks below instead of
  // hanging the test.
  while (!up && ticks < 200) {
    auto r = c.tick(0.125);  // exact in binary, so the instants are exact
    ++ticks;
    up = r.time_up;
    if (shown.empty() || shown.back() != r.text) shown.push_back(r.text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"07", "06", "05", "04", "03", "02", "01", "00"}));
  EXPECT_EQ(ticks, 57);  // 56 ticks reach exactly 0 ("01"); the next falls below -0.1
  EXPECT_FALSE(c.running);

  c.start(1);
  EXPECT_EQ(c.tick(1.0).text, "01");  // exactly 0
  // The time is now -0.05: below zero, so the text is already "00", but not yet below -0.1, so
  // time is not up. The next tick takes it to -0.1125.
  auto r = c.tick(0.05);
  EXPECT_EQ(r.text, "00");
  EXPECT_FALSE(r.time_up);
  r = c.tick(0.0625);
  EXPECT_TRUE(r.time_up);
  EXPECT_EQ(r.text, "00");
}

}  // namespace

// ---- The view itself ----------------------------------------------------------------------

#include "engine/scene.h"
#include "client/src/cards_3d_layout_files.h"
#include "client/src/table_3d_layout.h"
#include "tests/client/tile/tile_fixture.h"
#include "tools/layout3d_model.h"

namespace {

using namespace client;

// Gives each test a 750 high screen. The view is declared after the layer, so it is destroyed
// before the fixture lets go of its layer pointer.
struct TableViewTest : tile_test::TileFixture {
  void build(double W, std::optional<int> background = std::nullopt) {
    layer = engine::Layer::create();
    // The layer sits at the screen centre, so the view's x values count from there and the left
    // table's x is negative.
    layer->set_position(W / 2, 375);
    scene->add_child(layer);
    view.init(*layer, {W, 750}, background);
  }
  engine::LayerPtr layer;
  table_3d_layout view;
};

TEST_F(TableViewTest, DesignScreenHasThreePiecesAndTheLayoutFilesAnchors) {
  build(1334);
  // ASSERT, because the indexing below would read past the end if there were fewer children.
  ASSERT_EQ(view.root()->children().size(), 6u);
  EXPECT_EQ(view.root()->children()[0].get(), view.background());
  EXPECT_EQ(view.root()->children()[5].get(), view.clock());
  EXPECT_TRUE(view.threePieceTable()->is_visible());
  EXPECT_FALSE(view.onePieceTable()->is_visible());
  EXPECT_EQ(picture(view.leftTable()), "layout3d/table/1/table1.png");
  EXPECT_DOUBLE_EQ(view.leftTableX(), -320 - 173.5);
  EXPECT_DOUBLE_EQ(view.rightTableX(), 320 + 173.5);
  EXPECT_DOUBLE_EQ(view.middleTable()->scale_x(), 1.0);
  EXPECT_FALSE(view.clock()->is_visible());
  EXPECT_EQ(view.timeLabel()->string(), "");
  // The side anchors that the table gives are those the layout files were made for.
  cards_3d_layout_files files;
  files.configLayoutOffset(1334, view.leftTableX(), view.rightTableX());
  EXPECT_DOUBLE_EQ(files.layoutOffset(LayoutIndex::heap_left).x, layout3d::kLeftAnchor);
  EXPECT_DOUBLE_EQ(files.layoutOffset(LayoutIndex::heap_right).x, layout3d::kRightAnchor);
}

TEST_F(TableViewTest, WideScreenShowsOnePieceAndMovesTheSidePiecesIn) {
  build(1624, 3);
  EXPECT_FALSE(view.threePieceTable()->is_visible());
  EXPECT_TRUE(view.onePieceTable()->is_visible());
  EXPECT_EQ(picture(view.onePieceTable()), "layout3d/table/4/table.png");
  const double M = 1624 - 2 * 347;
  EXPECT_DOUBLE_EQ(view.leftTableX(), -M / 2 - 173.5 + 130);
  // The three pieces are placed and scaled even while hidden: here M is 930, so the middle piece
  // is stretched by 930 / 640. The card layout below still relies on the side pieces' x.
  EXPECT_DOUBLE_EQ(view.middleTable()->scale_x(), M / 640);
  cards_3d_layout_files files;
  files.configLayoutOffset(1624, view.leftTableX(), view.rightTableX());
  // Layout offsets count from the left screen edge, so half the width, 812, is added to the
  // table's x: 812 - 508.5 + 40 = 343.5. The out_left offset below does not follow the side
  // piece's shift.
  EXPECT_DOUBLE_EQ(files.layoutOffset(LayoutIndex::wall_left).x, 812 - M / 2 - 173.5 + 130 + 40);
  EXPECT_DOUBLE_EQ(files.layoutOffset(LayoutIndex::out_left).x, 812 - 337.5);

  // Without a number updateTable uses the unnumbered folder, whereas init without one shows table
  // 1.
  view.updateTable(std::nullopt);
  EXPECT_EQ(picture(view.background()), "layout3d/table/room_bg1.jpg");
  EXPECT_EQ(picture(view.rightTable()), "layout3d/table/table3.png");
  // The name alone would not prove that a picture was found, so its frame is checked too.
  EXPECT_TRUE(view.rightTable()->picture().frame());
  view.updateTable(7);
  EXPECT_EQ(picture(view.middleTable()), "layout3d/table/8/table2.png");
  EXPECT_DOUBLE_EQ(view.leftTableX(), -M / 2 - 173.5 + 130);  // nothing moves
}

TEST_F(TableViewTest, WindClockLightsEverySeatForEveryWind) {
  build(1334);
  view.showDirectionClock(true);
  EXPECT_TRUE(view.clock()->is_visible());
  // Before a wind: no glyphs, and the highlights carry wind 0.
  EXPECT_EQ(view.glyph(UserIndex::down), nullptr);
  EXPECT_EQ(picture(view.highlight(UserIndex::up)), "clock_0_32.png");
  for (int feng = TableFeng::east; feng <= TableFeng::south; ++feng) {
    view.setSelfDirection(feng);
    for (int pos = UserIndex::left; pos <= UserIndex::up; ++pos) {
      // In a failure message the tens are the wind and the units the seat.
      SCOPED_TRACE(feng * 10 + pos);
      EXPECT_EQ(picture(view.glyph(pos)), clock_glyph_frame(feng, pos));
      EXPECT_EQ(picture(view.highlight(pos)), clock_highlight_frame(feng, pos));
      EXPECT_TRUE(view.highlight(pos)->picture().frame());
      EXPECT_EQ(view.highlight(pos)->opacity(), 0);
      EXPECT_EQ(view.light(pos)->opacity(), 0);
      EXPECT_DOUBLE_EQ(view.light(pos)->position_y(), -9);
    }
    // Only this wind's images: four glyphs, four highlights, four lights, the dial and the digits.
    EXPECT_EQ(view.clock()->child_count(), 14u);
  }

  // The seat to play: its light steady, its highlight blinking 1 s in and 1 s out.
  view.turnOffAllLight();
  view.turnOffAll();
  view.lightLightDirection(UserIndex::right);
  view.lightDirection(UserIndex::right);
  EXPECT_EQ(view.light(UserIndex::right)->opacity(), 255);
  EXPECT_TRUE(view.light(UserIndex::right)->is_visible());
  engine::director().advance(1.0);
  EXPECT_EQ(view.highlight(UserIndex::right)->opacity(), 255);
  engine::director().advance(1.0);
  EXPECT_EQ(view.highlight(UserIndex::right)->opacity(), 0);
  engine::director().advance(0.5);
  // Half a second into the second fade-in the opacity is about half of 255; the loose bound leaves
  // room for rounding.
  EXPECT_GT(view.highlight(UserIndex::right)->opacity(), 100);
  EXPECT_EQ(view.highlight(UserIndex::left)->opacity(), 0);

  // Another seat: everything goes out first; -1 (the ready countdown) lights nothing.
  for (int pos : {UserIndex::up, -1}) {
    view.turnOffAllLight();
    view.turnOffAll();
    view.lightLightDirection(pos);
    view.lightDirection(pos);
    // The right seat's blink had run 2.5 s. Had it gone on, it would now be at 5.5 s, halfway
    // through a fade-out, so an opacity of 0 shows that it really stopped.
    engine::director().advance(3.0);
    EXPECT_FALSE(view.light(UserIndex::right)->is_visible());
    EXPECT_EQ(view.highlight(UserIndex::right)->opacity(), 0);
    EXPECT_TRUE(view.highlight(UserIndex::right)->is_visible());  // shown, transparent
    EXPECT_EQ(view.highlight(UserIndex::right)->running_action_count(), 0u);
  }
  EXPECT_FALSE(view.light(UserIndex::up)->is_visible());
}

TEST_F(TableViewTest, CountdownRunsOnTheTenthSecondTick) {
  build(1334);
  int time_up = 0;
  view.setTimeUpFunc([&] { ++time_up; });
  view.setTimeUpFunc(nullptr);  // ignored
  view.setTime(7, true);
  EXPECT_EQ(view.timeLabel()->string(), "07");
  std::vector<std::string> shown = {"07"};
  for (int i = 0; i < 100 && view.countdownRunning(); ++i) {
    engine::director().step(0.1);
    if (shown.back() != view.timeLabel()->string()) shown.push_back(view.timeLabel()->string());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"07", "06", "05", "04", "03", "02", "01", "00"}));
  EXPECT_EQ(time_up, 1);
  // 7.2 s is 72 steps of 0.1 s. A tenth is not exact in binary, hence the tolerance.
  EXPECT_NEAR(engine::director().time(), 7.2, 1e-9);  // ends about n + 0.1 s after it began
  engine::director().advance(1.0);
  EXPECT_EQ(time_up, 1);

  // A new countdown replaces the running one without a time-up call; hiding goes on counting.
  view.setTime(5, true);
  engine::director().advance(0.55);
  view.showTime(false);
  view.setTime(3, true);
  EXPECT_EQ(view.timeLabel()->string(), "03");
  engine::director().advance(1.05);
  EXPECT_FALSE(view.timeLabel()->is_visible());
  EXPECT_EQ(view.timeLabel()->string(), "02");
  // A plain setTime only writes the text; the countdown writes its own at the next tick.
  view.setTime(150, false);
  EXPECT_EQ(view.timeLabel()->string(), "99");
  engine::director().step(0.1);
  EXPECT_EQ(view.timeLabel()->string(), "02");
  engine::director().advance(3.0);
  // 1.05 + 0.1 + 3.0 = 4.15 s have passed since the count from 3 began, more than it needs, so it
  // has run out and made the second call.
  EXPECT_EQ(time_up, 2);
  EXPECT_EQ(view.timeLabel()->string(), "00");

  // A view that goes while its layer stays takes its tick with it.
  {
    // This second view shares the layer and is destroyed in the middle of its count. A tick left
    // on the layer would then run on a dead object during the advance below.
    table_3d_layout gone;
    gone.init(*layer, {1334, 750}, std::nullopt);
    gone.setTime(5, true);
  }
  engine::director().advance(1.0);

  view.setTime(9, true);
  view.destroy();
  engine::director().advance(1.0);
  // destroy() stops the count, so the text stays as it was, and it also takes the clock's frames
  // out of the shared cache.
  EXPECT_EQ(view.timeLabel()->string(), "09");
  EXPECT_EQ(engine::SpriteFrameCache::instance().get_sprite_frame("clock_bg.png"), nullptr);
}

}  // namespace
