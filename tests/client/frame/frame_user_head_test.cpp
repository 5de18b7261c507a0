// Seat heads at a simulated table: the short amount, binding and redraws, the noble badge and the
// head frame, the rising charm and gold labels, the tap, and listeners that outlive their head.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host_widgets.h"
#include "engine/sound.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/tools/frame_event_switch.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class SeatHeadTest : public FrameSimTest {
 protected:
  // Each test sets up the host first and then starts the table itself.
  void SetUp() override {}

  // A head bound to the user, in the window-middle layer at (300, 300).
  std::shared_ptr<frame_user_head> head_of(int64_t userid) {
    auto head = get_frame_tools().create_head_item();
    head->set_position(300, 300);
    frame().get_mid_layout()->add_child(head);
    head->set_userid(userid);
    return head;
  }
  std::string badge(const frame_user_head& head) const {
    const engine::ImageView* slot = head.img_corner(4);
    return slot->is_visible() ? slot->picture().name() : "";
  }
  int64_t now() const { return get_frame_tools().get_epoch_seconds(); }
};

TEST(SeatHeadAmount, ShortFormInWanCutNotRounded) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "0"},
      {9999, "9999"},
      {10000, "1万"},
      {10099, "1万"},
      {10100, "1.01万"},
      {12300, "1.23万"},
      {12345, "1.23万"},
      {12000, "1.2万"},
      {19999, "1.99万"},
      {99999, "9.99万"},
      {100000, "10万"},
      {100999, "10万"},
      {101000, "10.1万"},
      {1230567, "123万"},
      {1234567, "123.4万"},
      {9999999, "999.9万"},
      {10000000, "1000万"},
      {12345678, "1234万"},
      {123456789012, "12345678万"},
      {-123456, "-123456"},
  };
  for (const auto& [amount, text] : cases) EXPECT_EQ(frame_user_head::gold_text(amount), text) << amount;
}

TEST_F(SeatHeadTest, BindingShowsTheRecordAndAnUnknownIdChangesNothing) {
  start();
  auto head = head_of(200);
  EXPECT_EQ(head->userid(), 200);
  EXPECT_EQ(head->chair_id(), 1);
  EXPECT_EQ(head->name(), "李四");
  EXPECT_EQ(head->name_label()->string(), "李四");
  EXPECT_EQ(head->gold_label()->string(), "7000");
  EXPECT_EQ(head->head_frame_id(), 3000);
  auto* avatar = dynamic_cast<engine::UICustomImage*>(head->head());
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->user_id(), 200);
  EXPECT_EQ(avatar->content_size(), engine::Size(95, 95));
  // Every picture and the font of the head are among the frame's resources.
  EXPECT_NE(head->img_charm_up()->picture().frame(), nullptr);
  EXPECT_NE(head->gold_img()->picture().frame(), nullptr);
  EXPECT_NE(head->gold_label()->font(), nullptr);

  head->set_userid(999);
  EXPECT_EQ(head->userid(), 200);
  EXPECT_EQ(head->name(), "李四");

  // Icon and amount are centred together 3 points left of the axis.
  double wi = head->gold_img()->content_size().width * 0.6;
  double wl = head->gold_label()->content_size().width;
  ASSERT_GT(wl, 0);
  EXPECT_EQ(head->gold_img()->position(), engine::Vec2(-wl / 2 - 3, 7));
  EXPECT_EQ(head->gold_label()->position(), engine::Vec2(wi - (wi + wl) / 2 - 3, 6));

  // A long name is cut to 150 points with "...".
  h.user_data(1, Json{{"nickname", "一二三四五六七八九十一二三四五六七八九十"}});
  h.pump();
  EXPECT_EQ(head->name(), "一二三四五六七八九十一二三四五六七八九十");
  EXPECT_NE(head->name_label()->string(), head->name());
  EXPECT_EQ(head->name_label()->string().substr(head->name_label()->string().size() - 3), "...");
}

TEST_F(SeatHeadTest, ScoreRoomsShowTheScoreInFullWithTheScoreIcon) {
  h.seat(3, Json{{"user_id", 400}, {"nickname", "王五"}, {"socre", -123456}, {"gold", 80000}});
  start(false, Json{{"room_kind", FRAME_ROOM_KIND::ROOM_KIND_SCORE}});
  h.user_enter(3);
  h.pump();
  auto head = head_of(400);
  EXPECT_EQ(head->gold_label()->string(), "-123456");
  EXPECT_EQ(head->gold_img()->picture().name(), "frame/image/frame_user_head_score.png");
}

TEST_F(SeatHeadTest, NobleBadgeFollowsTheStatusOfEachPlayer) {
  start();
  // The own player (300, level 2): the status prop decides.
  h.set_value("get_status_time_by_id",
              Json{{std::to_string(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_NOBLE_ACTIVE), now() + 60}});
  auto own = head_of(300);
  EXPECT_EQ(badge(*own), "frame_userinfo_vip2.png");
  h.set_value("get_status_time_by_id",
              Json{{std::to_string(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_NOBLE_ACTIVE), now()}});
  get_frame_tools().call_event("update_vip");
  EXPECT_EQ(badge(*own), "frame_userinfo_unable_vip2.png");

  // Another player: the activation bit of his master rights decides; level 0 shows none.
  h.user_data(0, Json{{"member", 3}, {"master_right", MASTER_RIGHT_MASK::UMR_MASK_NOBLE_ACTIVATED}});
  h.user_data(1, Json{{"member", 3}, {"master_right", 0}});
  h.pump();
  auto east = head_of(100);
  auto west = head_of(200);
  EXPECT_EQ(badge(*east), "frame_userinfo_vip3.png");
  EXPECT_EQ(badge(*west), "frame_userinfo_unable_vip3.png");
  h.user_data(0, Json{{"member", 0}});
  h.pump();
  EXPECT_EQ(badge(*east), "");
  EXPECT_EQ(own->img_corner(1)->is_visible() || own->img_corner(2)->is_visible() || own->img_corner(3)->is_visible(),
            false);
}

TEST_F(SeatHeadTest, NoBadgeWhileTheSettingHidesThem) {
  h.settings().set("bool_show_noble", "0");
  start();
  h.user_data(0, Json{{"member", 3}, {"master_right", MASTER_RIGHT_MASK::UMR_MASK_NOBLE_ACTIVATED}});
  h.pump();
  EXPECT_EQ(badge(*head_of(100)), "");
}

TEST_F(SeatHeadTest, HeadFrameImageFromAppVersion622) {
  h.set_value("get_version", 621);
  start();
  auto old_app = head_of(100);
  EXPECT_EQ(old_app->head_fg()->picture().name(), "frame_userinfo_head_bg.png");
  EXPECT_NE(old_app->head_fg()->picture().frame(), nullptr);
  TearDown();
  h.set_value("get_version", 622);
  start();
  EXPECT_EQ(head_of(100)->head_fg()->picture().name(), "../5000/prop_3000.png");
}

TEST_F(SeatHeadTest, UserDataEventsRefreshOnlyTheirHead) {
  start();
  auto east = head_of(100);
  auto west = head_of(200);
  h.user_score(0, Json{{"gold", 25000}});
  h.pump();
  EXPECT_EQ(east->gold_label()->string(), "2.5万");
  // Stored without an event: nothing redraws until the event names the head or everyone.
  get_frame_logic().set_user_data(1, Json{{"user_id", 200}, {"chair_id", 1}, {"nickname", "李四"}, {"gold", 130000}});
  get_frame_tools().call_event("update_user_data", 100);
  EXPECT_EQ(west->gold_label()->string(), "7000");
  get_frame_tools().call_event("update_user_data", -1);
  EXPECT_EQ(west->gold_label()->string(), "13万");
  // An unbound head stays unbound.
  auto unbound = get_frame_tools().create_head_item();
  get_frame_tools().call_event("update_user_data", -1);
  EXPECT_EQ(unbound->userid(), -1);
}

TEST_F(SeatHeadTest, GiftCharmRisesOnSenderAndReceiver) {
  start();
  auto east = head_of(100);
  auto west = head_of(200);
  auto& badge_east = *east->img_charm_up();
  auto& badge_west = *west->img_charm_up();
  get_frame_tools().call_event("update_gift_charm", Json{{"userid", 100}, {"touserid", 200}, {"charm", -2}});
  EXPECT_EQ(east->label_charm_up()->string(), "+2");
  EXPECT_EQ(west->label_charm_up()->string(), "-2");
  EXPECT_TRUE(badge_east.is_visible());
  EXPECT_EQ(badge_east.opacity(), 0);
  EXPECT_EQ(badge_east.position(), engine::Vec2(0, 0));

  h.advance(1.45);
  EXPECT_EQ(badge_east.position(), engine::Vec2(0, 0));
  h.advance(0.6);  // 2.05 s: faded in and risen to 5 points above the avatar
  EXPECT_EQ(badge_east.opacity(), 255);
  EXPECT_EQ(badge_east.position(), engine::Vec2(0, 95.0 / 2 + 5));
  // A second gift restarts the rise from the centre.
  get_frame_tools().call_event("update_gift_charm", Json{{"userid", 200}, {"touserid", 200}, {"charm", -5}});
  EXPECT_EQ(west->label_charm_up()->string(), "+5");  // to oneself: the absolute value
  EXPECT_EQ(badge_west.position(), engine::Vec2(0, 0));
  h.advance(2.2);  // 4.25 s after the first: the first badge is gone
  EXPECT_FALSE(badge_east.is_visible());
  EXPECT_TRUE(badge_west.is_visible());
  h.advance(2);
  EXPECT_FALSE(badge_west.is_visible());

  // A charm of 0 or a missing payload shows nothing.
  get_frame_tools().call_event("update_gift_charm", Json{{"userid", 100}, {"touserid", 200}, {"charm", 0}});
  get_frame_tools().call_event("update_gift_charm");
  EXPECT_FALSE(badge_east.is_visible());
}

TEST_F(SeatHeadTest, OracleGoldRisesOnlyOnTheOwnHead) {
  start();
  auto own = head_of(300);
  auto east = head_of(100);
  frame().mid_ui()->set_btn_qiu_qian_visible(true);
  get_frame_tools().call_event("oracle_gold_ani", 500);
  EXPECT_TRUE(own->gold_up_label()->is_visible());
  EXPECT_EQ(own->gold_up_label()->string(), "500");
  EXPECT_FALSE(east->gold_up_label()->is_visible());
  EXPECT_TRUE(frame().mid_ui()->gold()[0]->is_visible());  // the coins fly
  h.advance(4.2);
  EXPECT_FALSE(frame().mid_ui()->gold()[0]->is_visible());
  EXPECT_FALSE(own->gold_up_label()->is_visible());
  // An amount of 0 still asks for the coins but raises no label.
  get_frame_tools().call_event("oracle_gold_ani", 0);
  EXPECT_FALSE(own->gold_up_label()->is_visible());
  EXPECT_TRUE(frame().mid_ui()->gold()[0]->is_visible());
}

TEST_F(SeatHeadTest, TapOpensTheInformationWindowOrClosesTheOpenPanel) {
  start();
  engine::SoundEngine::instance().clear_events();
  auto own = head_of(300);
  h.tap(300, 300);
  ASSERT_NE(windows().user_info_self(), nullptr);
  EXPECT_TRUE(windows().user_info_self()->get_show_type());
  own->remove_from_parent();
  windows().user_info_self()->show_window(false, false);  // its backdrop would take the next tap

  auto east = head_of(100);
  auto* avatar = dynamic_cast<engine::UICustomImage*>(east->head());
  int loads = avatar->load_count();
  h.tap(300, 300);
  EXPECT_TRUE(windows().is_user_info_win_open(0));
  // The panel may now cover the head: the second tap goes to the avatar itself.
  east->head()->touch_began(east->head()->convert_to_world_space_ar({0, 0}));
  east->head()->touch_ended(east->head()->convert_to_world_space_ar({0, 0}));
  EXPECT_FALSE(windows().is_user_info_win_open(0));
  EXPECT_EQ(avatar->load_count(), loads + 2);  // app version 622 reloads the portrait at each tap

  // An unbound head only clicks and reloads.
  auto unbound = get_frame_tools().create_head_item();
  unbound->head()->touch_began({0, 0});
  unbound->head()->touch_ended({0, 0});
  size_t clicks = 0;
  for (const auto& e : engine::SoundEngine::instance().events()) clicks += e.name == "frame/sound/click.mp3";
  EXPECT_EQ(clicks, 4u);
}

TEST_F(SeatHeadTest, ListenersOfAGoneHeadAreRemovedAtTheNextRaise) {
  start();
  frame_event_switch& events = *get_frame_tools().event_switch();
  const char* names[] = {"update_user_data", "update_vip", "update_gift_charm", "oracle_gold_ani"};
  std::vector<size_t> before;
  for (const char* name : names) before.push_back(events.listener_count(name));
  {
    auto head = head_of(100);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(events.listener_count(names[i]), before[i] + 1) << names[i];
    head->remove_from_parent();
  }
  get_frame_tools().call_event("update_gift_charm", Json{{"userid", 100}, {"touserid", 200}, {"charm", 2}});
  get_frame_tools().call_event("update_user_data", -1);
  get_frame_tools().call_event("update_vip");
  get_frame_tools().call_event("oracle_gold_ani", 10);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(events.listener_count(names[i]), before[i]) << names[i];
}

TEST_F(SeatHeadTest, WithoutTheHostsAvatarClassThePortraitIsAPlainImage) {
  h.set_widget_class("UICustomImage", false);
  start();
  auto head = head_of(100);
  EXPECT_EQ(dynamic_cast<engine::UICustomImage*>(head->head()), nullptr);
  EXPECT_EQ(head->head()->content_size(), engine::Size(95, 95));
  EXPECT_EQ(head->name(), "东家");
  h.tap(300, 300);
  EXPECT_TRUE(windows().is_user_info_win_open(0));
}

}  // namespace
}  // namespace client::testing
