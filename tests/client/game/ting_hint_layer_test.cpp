// The winning-tiles panel: its geometry by the number of tiles, the unseen counts it shows, the
// timed and untimed shows, and the auto-win switch.
#include <gtest/gtest.h>

#include <vector>

#include "client/src/game/game_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

class TingHint : public GameTest {
 protected:
  ting_hint_layer& panel() { return *state().ting_hint_layer; }
  // A cell's tile face: the value the tile shows.
  static int shown(const CTingCard& cell) { return cell.card()->getCardValue(); }
  size_t visible_lines() {
    size_t n = 0;
    for (const auto& line : panel().lines()) n += line->is_visible();
    return n;
  }
  size_t visible_cells() {
    size_t n = 0;
    for (const auto& cell : panel().cells()) n += cell->is_visible();
    return n;
  }
  int sent_count(MessageType id) const {
    int n = 0;
    for (int sent : sent_ids()) n += sent == to_id(id);
    return n;
  }
};

TEST_F(TingHint, GeometryFollowsTheTilesListed) {
  struct Case {
    std::vector<std::vector<int>> groups;
    double width, height;
    size_t lines;
    double line_height;
    engine::Vec2 last_cell;
  };
  // The title is 60 wide: width 30 + 60 + 200 per column + 30; height 50 + 108 per row + 30.
  const std::vector<Case> cases = {
      {{{25}}, 320, 188, 0, 108, {30, 15}},
      {{{11, 14}, {17, 21, 24}}, 920, 296, 3, 216, {-270, -39}},
      {{{11, 12, 13}}, 720, 188, 2, 108, {230, 15}},
  };
  for (const Case& c : cases) {
    panel().set_hu_card({2, 4}, c.groups, 99);
    SCOPED_TRACE(c.width);
    EXPECT_DOUBLE_EQ(panel().width_bg(), c.width);
    EXPECT_DOUBLE_EQ(panel().height_bg(), c.height);
    EXPECT_EQ(panel().background()->content_size(), (engine::Size{c.width, c.height}));
    // Its lower edge stays on a quarter of the screen's height.
    EXPECT_EQ(panel().background()->position(), (engine::Vec2{667, 750.0 / 4 + c.height / 2}));
    EXPECT_EQ(panel().card_holder()->position(), panel().background()->position());
    EXPECT_EQ(visible_lines(), c.lines);
    for (const auto& line : panel().lines()) {
      if (line->is_visible()) {
        EXPECT_DOUBLE_EQ(line->content_size().height, c.line_height);
      }
    }
    size_t tiles = 0;
    for (const auto& g : c.groups) tiles += g.size();
    EXPECT_EQ(visible_cells(), tiles);
    EXPECT_EQ(panel().cells()[tiles - 1]->position(), c.last_cell);
    EXPECT_EQ(panel().title()->position(), (engine::Vec2{-c.width / 2 + 60, (c.height - 158) / 2}));
    EXPECT_EQ(panel().auto_switch()->position(), (engine::Vec2{0, -c.height / 2 + 40}));
  }
  // Five tiles: the fifth sits in the first column of the second row; the lines run over both rows
  // at the right edges of columns 1 to 3.
  panel().set_hu_card({2, 4}, {{11, 14}, {17, 21, 24}}, 5);
  ASSERT_GE(panel().lines().size(), 3u);
  EXPECT_EQ(panel().lines()[0]->position(), (engine::Vec2{-170, 15}));
  EXPECT_EQ(panel().lines()[2]->position(), (engine::Vec2{230, 15}));
  EXPECT_EQ(panel().cells()[4]->position(), (engine::Vec2{-270, -39}));
  // A later fill with fewer tiles hides the surplus cells; nothing is made again.
  const size_t made = panel().cells().size();
  panel().set_hu_card({1}, {{19}}, 1);
  EXPECT_EQ(panel().cells().size(), made);
  EXPECT_EQ(visible_cells(), 1u);
}

TEST_F(TingHint, CellsShowTheTileTheFanAndTheUnseenCount) {
  state().int_residue_cards = 40;
  state().add_remain_card_count(23, -3);  // one copy left of 23
  state().add_remain_card_count(15, -6);  // driven below zero
  state().byte_caishen_card = 15;
  panel().set_hu_card({3, 8}, {{23, 20}, {15}}, 3);
  const auto& cells = panel().cells();
  EXPECT_EQ(shown(*cells[0]), 23);
  EXPECT_EQ(cells[0]->count_label()->string(), "1");
  EXPECT_EQ(cells[0]->fan_label()->string(), "3");
  // The dots' tens value counts the nine dots together: 8 x 4 + the one 23 left.
  EXPECT_EQ(shown(*cells[1]), 20);
  EXPECT_EQ(cells[1]->count_label()->string(), "33");
  EXPECT_EQ(cells[1]->fan_label()->string(), "3");
  // Below zero shows 0; the gold tile carries mark 7.
  EXPECT_EQ(cells[2]->count_label()->string(), "0");
  EXPECT_EQ(cells[2]->fan_label()->string(), "8");
  EXPECT_TRUE(cells[2]->card()->cornerImage()->is_visible());

  // The wall caps every count, the suit's sum too.
  state().int_residue_cards = 3;
  panel().set_hu_card({1}, {{21, 30}}, 2);
  EXPECT_EQ(cells[0]->count_label()->string(), "3");
  EXPECT_EQ(cells[1]->count_label()->string(), "3");
  // The cell that carried the gold mark carries none for another tile.
  state().int_residue_cards = 50;
  panel().set_hu_card({1}, {{11, 12, 16}}, 3);
  EXPECT_FALSE(cells[2]->card()->cornerImage()->is_visible());
  // Only the suits' tens values sum: 40 is counted as itself.
  EXPECT_EQ(ting_hint_layer::unseen_count(40), 4);
}

TEST_F(TingHint, ACountThatDisagreesWithTheTilesListedIsNotTrusted) {
  panel().set_hu_card({2}, {{11, 12, 13, 14, 15, 16}}, 2);
  EXPECT_EQ(visible_cells(), 6u);
  EXPECT_DOUBLE_EQ(panel().height_bg(), 296);
  panel().set_hu_card({2}, {{11}}, 9);
  EXPECT_EQ(visible_cells(), 1u);
  EXPECT_DOUBLE_EQ(panel().height_bg(), 188);
}

TEST_F(TingHint, TheTimedShowClosesAfterItsFadeAndRestartsOnAnotherShow) {
  panel().set_hu_card({2}, {{25}}, 1);
  EXPECT_FALSE(panel().is_visible());  // filling does not show
  panel().showUI(true, true);
  EXPECT_TRUE(panel().is_visible());
  EXPECT_TRUE(panel().is_touch_enabled());
  advance(3);
  panel().showUI(true, true);  // the wait starts again from full opacity
  advance(4.4);
  EXPECT_TRUE(panel().is_visible());
  EXPECT_EQ(panel().opacity(), 255);
  advance(0.35);
  EXPECT_LT(panel().opacity(), 255);
  advance(0.3);
  EXPECT_FALSE(panel().is_visible());
  EXPECT_FALSE(panel().is_touch_enabled());
  EXPECT_EQ(panel().opacity(), 255);

  // Untimed: stays, and lets taps through to the table.
  panel().showUI(true, true);
  advance(2);
  panel().showUI(true, false);
  advance(10);
  EXPECT_TRUE(panel().is_visible());
  EXPECT_FALSE(panel().is_touch_enabled());
  panel().showUI(false);
  EXPECT_FALSE(panel().is_visible());
}

TEST_F(TingHint, ATapClosesATimedShowAndTheSwitchAsksForTrustWithoutTicking) {
  panel().set_hu_card({2}, {{25}}, 1);
  panel().showUI(true, true);
  const engine::Vec2 at = panel().auto_switch()->convert_to_world_space_ar({0, 0});
  h->tap(at.x, at.y);
  h->pump();
  EXPECT_TRUE(panel().is_visible());  // the switch leaves the panel open
  EXPECT_EQ(sent_count(MessageType::SUB_C_TRUST), 1);
  EXPECT_FALSE(panel().auto_tick()->is_visible());  // until the server's report
  panel().setAutoHu(true);
  EXPECT_TRUE(panel().auto_tick()->is_visible());
  h->tap(at.x, at.y);
  h->pump();
  EXPECT_EQ(sent_count(MessageType::SUB_C_NO_TRUST), 1);
  EXPECT_TRUE(panel().auto_tick()->is_visible());
  h->tap(400, 560);
  h->pump();
  EXPECT_FALSE(panel().is_visible());
}

}  // namespace
}  // namespace client::testing
