// The seat conversions, the wind clock and dice, the battery and network icons and the version.
#include <gtest/gtest.h>

#include "engine/armature_animation.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/table_3d_layout.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using UIHelperTest = GameTest;

TEST_F(UIHelperTest, ViewsOfChairsFollowTheOwnSeatAndInvertToSeats) {
  // Before the seat map every chair, the own one too, has no view.
  for (int chair = 0; chair < 4; ++chair) EXPECT_EQ(UIHelper::switch_to_view_id(chair), -1);
  // View 3 is the player's own place in every case below, yet without a seat map even that one
  // leads to no seat.
  EXPECT_EQ(UIHelper::switch_to_seat_id(3), -1);
  struct Case {
    int self_seat;
    std::array<int, 4> views;  // of seats 0..3 (chair c sits at seat c)
  };
  // The views follow from the seat's distance d = (seat - own seat + 4) % 4, where 0, 1, 2, 3 give
  // views 3, 4, 1, 2. With own seat 1, seat 0 has d = 3 and so view 2.
  for (const Case& c : {Case{0, {3, 4, 1, 2}}, Case{1, {2, 3, 4, 1}}, Case{2, {1, 2, 3, 4}}, Case{3, {4, 1, 2, 3}}}) {
    state().isGetSeat = true;
    state().table_user_seat = {0, 1, 2, 3};
    state().selfSeat = c.self_seat;
    for (int chair = 0; chair < 4; ++chair) {
      const int view = UIHelper::switch_to_view_id(chair);
      EXPECT_EQ(view, c.views[static_cast<size_t>(chair)]) << "own seat " << c.self_seat << " chair " << chair;
      // With this map chair and seat numbers are equal, so the way back from the view can be
      // compared with the chair.
      EXPECT_EQ(UIHelper::switch_to_seat_id(view), chair) << "own seat " << c.self_seat;
    }
  }
  EXPECT_EQ(UIHelper::switch_to_view_id(-1), -1);
  // A chair the seat map does not hold, or a short map, has no view and indexes nothing.
  EXPECT_EQ(UIHelper::switch_to_view_id(4), -1);
  EXPECT_EQ(UIHelper::switch_to_view_id(-7), -1);
  // Two entries only: chair 3 is a valid chair number but lies past the end of the map.
  state().table_user_seat = {0, 1};
  EXPECT_EQ(UIHelper::switch_to_view_id(3), -1);
  EXPECT_EQ(UIHelper::switch_to_seat_id(-1), -1);
  EXPECT_EQ(UIHelper::Switch_view_to_view(-1), -1);
  for (int view = 1; view <= 4; ++view) EXPECT_EQ(UIHelper::Switch_view_to_view(view), 5 - view);
}

TEST_F(UIHelperTest, TheBatteryBarShrinksByLevelAndOnlyWhenTheLevelChanges) {
  engine::Node bar;
  struct Case {
    int percent;
    double scale;
  };
  // Neighbouring readings fall in different levels, since one that keeps the level would not set
  // the bar. 76 and 75 lie on either side of one boundary, 5 and 4 of another. Ending at 100
  // leaves the full level in force, which the reading of 90 below shares.
  for (const Case& c : {Case{76, 1.0}, Case{75, 0.8}, Case{26, 0.6}, Case{5, 0.4}, Case{4, 0.2}, Case{100, 1.0}}) {
    h->set_value("get_curr_battery", c.percent);
    UIHelper::setBattary(bar);
    EXPECT_DOUBLE_EQ(bar.scale_x(), c.scale) << c.percent;
  }
  bar.set_scale_x(0.5);  // a reading that keeps the level leaves the bar alone
  h->set_value("get_curr_battery", 90);
  UIHelper::setBattary(bar);
  EXPECT_DOUBLE_EQ(bar.scale_x(), 0.5);
}

TEST_F(UIHelperTest, TheNetworkIconFollowsTheStatusAndStaysWithoutOne) {
  engine::ImageView icon;
  h->set_value("get_wifi_status", 0);
  UIHelper::setWifi(icon);
  EXPECT_EQ(icon.picture().name(), "signal.png");
  h->set_value("get_wifi_status", 1);
  UIHelper::setWifi(icon);
  EXPECT_EQ(icon.picture().name(), "wifi.png");
  h->switch_off("get_wifi_status");
  // The last status read was 1, which shows wifi.png. Starting from the other picture makes a
  // reuse of that old status visible.
  icon.load_texture("signal.png", engine::TextureResType::plist);
  UIHelper::setWifi(icon);
  EXPECT_EQ(icon.picture().name(), "signal.png");
}

TEST_F(UIHelperTest, TheClockCountsDownAndLightsTheViewsWind) {
  table_3d_layout& table = get_table_3d_layout();
  // With no view the countdown still starts, but no wind is lit.
  UIHelper::show_clock(-1, 15);
  EXPECT_EQ(table.timeLabel()->string(), "15");
  EXPECT_TRUE(table.countdownRunning());
  for (int p = 1; p <= 4; ++p) EXPECT_FALSE(table.light(p) && table.light(p)->is_visible()) << p;
  // The label shows at most 99, so 150 is cut to that.
  UIHelper::show_clock(2, 150);
  EXPECT_EQ(table.timeLabel()->string(), "99");
  ASSERT_NE(table.light(3), nullptr);
  EXPECT_TRUE(table.light(3)->is_visible());  // view 2 is the right-hand position 3
  EXPECT_FALSE(table.light(2)->is_visible());
}

TEST_F(UIHelperTest, TheDiceRollTwoSecondsWithDeliveryHeld) {
  ASSERT_EQ(state().tou_zi.size(), 2u);
  state().dice_tbl = std::array<int, 2>{3, 5};
  state().banker_viewid = 4;
  // Counted beforehand because the setup may already have logged pauses; only the one added by the
  // roll matters.
  const size_t pauses = h->log().count("pause_message");
  UIHelper::play_start_action(0);
  EXPECT_EQ(h->log().count("pause_message"), pauses + 1);
  advance(0.02);
  // The first die's 3 plays movement 3 - 1 = 2; the second die's 5 plays 5 - 1 + 6 = 10, six
  // further on.
  EXPECT_EQ(state().tou_zi[0]->get_animation()->current_movement_index(), 2);
  EXPECT_EQ(state().tou_zi[1]->get_animation()->current_movement_index(), 10);
  EXPECT_TRUE(state().tou_zi[0]->is_visible());
  // This brings the roll to 1.87 s, just short of its two seconds; the next step ends at 2.07 s,
  // just past them.
  advance(1.85);
  EXPECT_EQ(h->log().count("restore_message"), 0u);
  advance(0.2);
  EXPECT_EQ(h->log().count("restore_message"), 1u);
  EXPECT_FALSE(state().tou_zi[0]->is_visible());
  EXPECT_TRUE(get_table_3d_layout().light(1)->is_visible());  // the banker at view 4: position 1
}

TEST_F(UIHelperTest, TheClientVersionGoesOutAsElevenAlone) {
  UIHelper::check_client_version();
  // Stops the test here if nothing was sent, as back() on an empty list is undefined.
  ASSERT_FALSE(h->sent().empty());
  EXPECT_EQ(h->sent().back().id, to_id(MessageType::SUB_C_CHECK_VERSION));
  // Comparing parsed JSON ignores spacing in the text but fails on any additional field.
  EXPECT_EQ(engine::json::parse(h->sent().back().text, "sent"), (Json{{"client_version", 11}}));
}

}  // namespace
}  // namespace client::testing
