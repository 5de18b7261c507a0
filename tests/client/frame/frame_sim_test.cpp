// The client loaded by the simulated host from its module and driven through its entry callbacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/director.h"
#include "client/frame/src/frame_layer.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "client/frame/src/frame_window_services.h"
#include "sim/sim_host.h"

namespace client {
namespace {

using Json = engine::Json;

class FrameThroughSimHost : public ::testing::Test {
 protected:
  void SetUp() override {
    h.set_room(Json{{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}, {"rule", "gift_cost=\"1,2\";"}});
    h.seat(0, Json{{"user_id", 100}, {"nickname", "东家"}, {"user_status", 1}});
    h.seat(2, Json{{"user_id", 300}, {"nickname", "张三"}, {"gold", 900}, {"user_status", 1}});
    h.set_self_chair(2);
    h.load_client();
    h.init_client();
    layer = h.layer();
    ASSERT_NE(get_frame_layer(), nullptr);
  }

  size_t online_log_lines() const { return h.log().count("write_online_logs"); }
  static frame_layer& frame() { return static_cast<frame_layer&>(*get_frame_layer()); }

  sim::SimHost h;
  host::Layer layer;
};

TEST_F(FrameThroughSimHost, StartsTicksAndTearsDownCleanly) {
  std::vector<int> zs;
  for (const auto& child : layer->children()) zs.push_back(child->local_z_order());
  EXPECT_EQ(zs, (std::vector<int>{0, 2, 3, 3, 4, 5}));  // the loudspeaker bar over the window-middle layer
  ASSERT_FALSE(h.sent().empty());
  EXPECT_EQ(h.sent()[0].id, 10012);
  EXPECT_EQ(h.sent()[0].text, "\"\"");
  EXPECT_EQ(h.log().count("http_request_get"), 1u);  // the task list, asked for at start-up
  EXPECT_EQ(get_frame_logic().get_gift_info(), (std::vector<double>{1, 2}));

  h.advance(3.05);
  EXPECT_EQ(frame().mid_ui()->update_count(), 1);  // three ticks: checked at the first

  h.back_key();  // the hint window, with its touch-swallowing backdrop
  h.unload_client();  // destroy, then the module goes
  EXPECT_EQ(client_module::current(), nullptr);
  EXPECT_EQ(layer->child_count(), 0u);
  EXPECT_EQ(engine::director().scheduler().timer_count() + engine::director().scheduler().update_count(), 0u);
  EXPECT_EQ(engine::director().action_manager().total_action_count(), 0u);
  EXPECT_EQ(engine::director().touch_dispatcher().listener_count(), 0u);
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(FrameThroughSimHost, TheOwnPlayerIsTheHostsOwnChairAndNicknamesArriveInUtf8) {
  h.user_enter(0);  // another player reported first
  h.user_enter(2);
  h.pump();
  frame_logic& logic = get_frame_logic();
  EXPECT_EQ(logic.get_self_chair(), 2);
  EXPECT_EQ(logic.get_self_user_id(), 300);
  EXPECT_EQ(logic.get_user_data(0)->at("nickname"), "东家");
  EXPECT_EQ(logic.get_self_user_data()->at("nickname"), "张三");
  EXPECT_EQ(logic.get_self_gold(), 900);

  h.user_status(2, 5);  // playing
  h.pump();
  EXPECT_EQ(logic.get_game_status(), 5);
  // The game takes the back key and asks by the host's table status, which a hand sets.
  get_frame_tools().set_game_status(1);
  h.back_key();  // while playing: the question, not the exit window
  ASSERT_NE(frame().hint_win(), nullptr);
  EXPECT_TRUE(frame().hint_win()->get_show_type());
  frame().hint_win()->press_left();
  EXPECT_TRUE(h.game_closed());
}

TEST_F(FrameThroughSimHost, OnlyTheImmediateRepeatOfAnErrorIsDropped) {
  // A: a system message while the host cannot convert GBK; B: a player entering while the host
  // cannot hand out user records. Both are required host functions.
  h.switch_off("gbk_to_utf8");
  h.switch_off("get_user_data");
  h.system_message(0, "A");
  h.system_message(0, "A");
  h.user_enter(0);
  h.system_message(0, "A");
  h.pump();
  auto logs = h.log().to_host("write_online_logs");
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_NE(logs[0]->args.dump().find("gbk_to_utf8"), std::string::npos);
  EXPECT_NE(logs[1]->args.dump().find("get_user_data"), std::string::npos);
  EXPECT_NE(logs[2]->args.dump().find("gbk_to_utf8"), std::string::npos);
  EXPECT_TRUE(h.errors().empty());  // every error stayed inside the client

  // Without the digest every error is reported, repeats included; the client goes on.
  h.switch_off("string_md5");
  h.system_message(0, "A");
  h.system_message(0, "A");
  h.pump();
  EXPECT_EQ(online_log_lines(), 5u);
  h.back_key();  // the table is free: the game opens the exit window
  EXPECT_NE(frame().exit_win(), nullptr);
}

// The own player is where the host says he sits: after a change of chair, the stranger who takes the
// chair he left is not read as him anywhere.
TEST_F(FrameThroughSimHost, TheOwnChairFollowsTheHostWhenThePlayerChangesChair) {
  h.user_enter(2);
  h.user_enter(0);
  h.pump();
  h.server_message(10013, R"({"original":{"gold":1000,"charm":0,"score":0}})");
  h.pump();
  h.host().sit_down(host::SeatPlace{0, 1});  // the hall moves him from chair 2 to chair 1
  h.pump();
  h.seat(2, Json{{"user_id", 999}, {"nickname", "路人"}, {"gold", 0}, {"user_status", 1}});
  h.user_enter(2);
  h.pump();

  frame_logic& logic = get_frame_logic();
  EXPECT_EQ(logic.get_self_chair(), 1);
  EXPECT_EQ(logic.get_self_user_id(), 300);
  EXPECT_EQ(logic.get_self_gold(), 900);
  EXPECT_EQ(logic.get_self_data_changed()["gold"], -100);  // the exit window's gains
  EXPECT_FALSE(get_frame_tools().is_short_of_gold());      // no broke guide for 900 gold
  EXPECT_EQ(frame().windows().broke_win_1(), nullptr);

  get_frame_tools().open_user_info_win_with_userid(300);
  ASSERT_NE(frame().windows().user_info_self(), nullptr);
  EXPECT_EQ(frame().windows().user_info_self()->fields().m_userid, 300);
  frame().windows().open_report_win();
  std::vector<int64_t> listed;
  for (const auto& r : frame().windows().report_win()->user_items()) listed.push_back(r.value("user_id", 0));
  EXPECT_EQ(listed, (std::vector<int64_t>{100, 999}));
  EXPECT_TRUE(h.errors().empty());
}

// The host's clock is the device's local time; the client's epoch of it is the true instant in
// whatever zone the device keeps.
TEST(FrameClockThroughSimHost, TheEpochOfTheHostsTimeIsTheTrueInstantInAnyZone) {
  const char* was = std::getenv("TZ");
  std::string saved = was ? was : "";
  for (const char* zone : {"Asia/Shanghai", "UTC"}) {
    SCOPED_TRACE(zone);
    setenv("TZ", zone, 1);
    tzset();
    {
      sim::HostOptions options;
      options.start_time = "2026-01-05 09:00:00";
      sim::SimHost h(options);
      h.set_room(Json{{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}});
      h.load_client();
      h.init_client();
      int64_t utc_nine = 1767603600;  // 2026-01-05 09:00:00 UTC
      EXPECT_EQ(h.epoch_seconds(), std::string(zone) == "UTC" ? utc_nine : utc_nine - 8 * 3600);
      EXPECT_EQ(get_frame_tools().get_epoch_seconds(), h.epoch_seconds());
      h.advance(61);
      EXPECT_EQ(get_frame_tools().get_epoch_seconds(), h.epoch_seconds());
      h.unload_client();
    }
  }
  if (was) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace client
