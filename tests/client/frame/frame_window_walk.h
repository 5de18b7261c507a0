#pragma once
// A walk through every window and seat widget of the frame in its states, for the checks that look
// at what the frame shows (its pictures, and the labels on them): `look` is called in each state.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_config_win.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_finish_base.h"
#include "client/frame/src/uilayer/frame_lose_compensate.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/frame/src/uilayer/frame_user_info_other_detail.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "client/frame/src/uilayer/frame_bugle_bar.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {

class FrameWalkTest : public FrameSimTest {
 protected:
  // The task lists of the stories' halls (resources/scenarios), as the task service answers them.
  static std::vector<Json> story_task_lists() {
    std::vector<Json> lists;
    for (const auto& e : std::filesystem::directory_iterator(TC_RESOURCE_DIR "/scenarios")) {
      if (e.path().extension() != ".json") continue;
      std::ifstream in(e.path());
      const Json doc = Json::parse(in, nullptr, false);
      if (doc.is_object() && doc.contains("hall") && doc["hall"].contains("/task/list")) {
        lists.push_back(doc["hall"]["/task/list"]["body"]);
      }
    }
    return lists;
  }

  void open_every_window(const std::function<void()>& look) {
  frame_tools& tools = get_frame_tools();

  // Seat heads with every noble level, active and not, and head frames; the own information
  // window with its prop buttons: an amulet to use, the double card running.
  h.set_value("get_version", 622);
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  h.set_value("get_prop_count_by_id", Json{{std::to_string(FRAME_USER_PROP_ID::amulet), 1}});
  h.set_value("get_status_time_by_id",
              Json{{std::to_string(FRAME_USER_PROP_ID::double_card), tools.get_epoch_seconds() + 3600}});
  for (int64_t level = 1; level <= 8; ++level) {
    h.user_data(0, Json{{"member", level}});
    h.user_data(1, Json{{"member", level}, {"master_right", MASTER_RIGHT_MASK::UMR_MASK_NOBLE_ACTIVATED}});
    h.pump();
    for (int64_t user : {100, 200}) {
      auto head = tools.create_head_item();
      frame().get_mid_layout()->add_child(head);
      head->set_userid(user);
    }
    tools.open_user_info_win_with_userid(300);
    windows().user_info_self()->set_vip(level, 0);
    look();
    windows().user_info_self()->set_vip(level, tools.get_epoch_seconds() + 60);
    tools.open_other_user_info_detail(100);
    tools.open_other_user_info_detail(200);
    look();
  }
  h.set_value("get_module_mask", 0);
  h.set_value("get_prop_count_by_id", Json::object());
  h.set_value("get_status_time_by_id", Json::object());
  tools.open_user_info_win_with_chair(0);
  windows().open_single_report_win(100, "东家");
  windows().open_report_win();
  look();

  // Popups and panels.
  tools.open_hint_win(Json{{"str_con", "当前正在游戏中，是否返回大厅？"}, {"type", 1}});
  tools.open_config_win(2);
  auto& config = dynamic_cast<frame_config_win_2&>(*windows().config_win());
  for (int64_t bg = 1; bg <= 3; ++bg) {
    config.press_bg(bg);
    look();
  }
  tools.init_game_chat({"你好", "快点吧"}, 5);
  tools.open_chat_win(1);
  look();
  tools.open_chat_win(2);
  look();
  h.hall().set_route("/task/list",
                     sim::HallRoute{200, Json{{"resdata", Json::array({Json{{"gameid", 228}, {"task_id", 1}, {"status", 2},
                                                                               {"complete_count", 5}, {"curr_count", 3},
                                                                               {"task_logo_url", "task_icon_1.png"}}})}}
                                             .dump()});
  windows().open_task_win(1, 228);
  h.pump();
  look();
  // The task lists the stories' hall answers with, and a logo the demo's hall names.
  for (const Json& list : story_task_lists()) {
    h.hall().set_route("/task/list", sim::HallRoute{200, list.dump()});
    windows().open_task_win(1, 228);
    h.pump();
    look();
  }
  h.hall().set_route("/task/list", sim::HallRoute{200, Json{{"resdata", Json::array({Json{{"gameid", 228}, {"task_id", 9},
                                                                                          {"status", 1},
                                                                                          {"task_logo_url", "task_9.png"}}})}}
                                                           .dump()});
  windows().open_task_win(1, 228);
  h.pump();
  look();
  windows().open_exit_win(nullptr, Json{{"now_win", 4}, {"next_win", 5}, {"next_award", 100}});
  look();
  for (int type = 1; type <= 4; ++type) {
    frame().exit_win()->set_type(type);
    look();
  }
  // The relief hint of each kind; the broke offers: the big one, then two small ones (the third
  // button keeps its first picture), then three.
  message(10013, R"({"award":{"threshold":5000,"total":3,"times":1,"value":1000}})");
  for (const char* shown : {R"({"flag":0,"type":1})", R"({"flag":0,"type":2})", R"({"flag":0,"type":3})"}) {
    message(10015, shown);
    look();
  }
  for (const char* offers : {R"({"type":0,"list":[2001]})", R"({"type":1,"list":[3011,3012]})",
                             R"({"type":1,"list":[3001,3002,3003]})"}) {
    message(10019, offers);
    look();
  }
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  message(10022, R"({"key":"k","cost":[{"id":2,"cnt":60}],"reward":[{"id":1,"cnt":3000}],"timesleft":2})");
  look();
  // Ingots short: the ingot hint over the compensation.
  h.set_value("get_products", R"([{"id":3005,"type":2,"price":12,"name":"超值元宝"}])");
  windows().lose_compensate()->on_btn_buy();
  look();
  windows().lose_compensate()->close_win();

  // The settlement's ticket hints, in each of their four cases.
  auto base = std::make_shared<frame_finish_base>(tools.get_visibleSize());
  base->set_position(tools.get_visibleSize().width / 2, 375);
  frame().get_mid_layout()->add_child(base);
  base->set_visible(true);
  h.user_data(2, Json{{"exp", 8}});
  h.pump();
  base->set_base_tax(100, 20);
  auto result = [&](const char* deducted) {
    message(FRAME_MESSAGE::SUB_GAME_RESULT_NOTICE,
            std::string(R"({"userid":[100,200,300],"gold_change":[1,2,3],"free_tax_deducted":)") + deducted + "}");
    look();
  };
  result("[0,0,500]");
  h.set_value("get_prop_status", Json{{std::to_string(FRAME_USER_PROP_ID::vip_gold), 1}});
  result("[]");
  h.set_value("get_prop_status", Json::object());
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  result("[]");
  h.set_value("get_module_mask", 0);
  result("[]");
  base->remove_from_parent();

  // Over the table: bubbles, gifts, the loudspeaker, the rain and its banner, the task and oracle
  // buttons.
  frame().bugle_bar()->show_text("恭喜玩家张三赢得一百万金币");
  frame().chat_player()->set_chat_list({"快点吧", "你好"});
  tools.show_chat(1, 1);
  tools.show_chat(2, 1005);
  tools.show_chat(4, 2003);
  message(10011, R"({"from":100,"to":300,"gift_id":1011,"count":1})");
  push(1008, Json{{"status", 0}, {"start_time", tools.get_epoch_seconds() + 60}, {"message", "{TIME}"}}.dump());
  push(1008, R"({"status":1,"redpacketid":5})");
  look();
  h.advance(2.1);
  look();
  // The oracle button at each grade.
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE);
  frame().mid_ui()->set_btn_qiu_qian_visible(true);
  const int64_t later = tools.get_epoch_seconds() + 3600;
  const std::string oracle = std::to_string(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE);
  for (int64_t grade : {int64_t{0}, FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_C, FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_B,
                        FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_A}) {
    Json ends{{oracle, grade ? later : 0}};
    if (grade) ends[std::to_string(grade)] = later;
    h.set_value("get_status_time_by_id", ends);
    for (int tick = 0; tick < 3; ++tick) frame().mid_ui()->update_second();
    look();
  }

  }
};

}  // namespace client::testing
