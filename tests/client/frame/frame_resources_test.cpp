// Every picture the frame's windows and seat widgets can ask for is drawn: with each window opened
// in its states, no image, button, bar or sprite anywhere in the scene names a frame or file that is
// missing or that has no picture (which the renderer would draw as a box with its name).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/button.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sprite_frame_cache.h"
#include "engine/image_view.h"
#include "engine/layout.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_resources.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/frame/src/uilayer/frame_user_info_other_detail.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// A picture as the renderer finds it: drawn, or the name of what it would draw as a box.
void check(const engine::PictureBox& box, std::set<std::string>& boxes) {
  if (box.name().empty()) return;  // none asked for
  if (!box.frame() || !box.frame()->has_picture()) boxes.insert(box.name());
}

void collect(const engine::Node& n, std::set<std::string>& boxes) {
  if (const auto* b = dynamic_cast<const engine::Button*>(&n)) {
    for (auto s : {engine::Button::State::normal, engine::Button::State::pressed, engine::Button::State::disabled}) {
      check(b->picture(s), boxes);
    }
  } else if (const auto* bar = dynamic_cast<const engine::LoadingBar*>(&n)) {
    check(bar->picture(), boxes);
  } else if (const auto* image = dynamic_cast<const engine::ImageView*>(&n)) {
    check(image->picture(), boxes);
  } else if (const auto* layout = dynamic_cast<const engine::Layout*>(&n)) {
    check(layout->background_image(), boxes);
  } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) {
    if (!sprite->picture_name().empty() && (!sprite->sprite_frame() || !sprite->sprite_frame()->has_picture())) {
      boxes.insert(sprite->picture_name());
    }
  }
  for (const auto& c : n.children()) collect(*c, boxes);
}

class FrameResources : public FrameSimTest {
 protected:
  std::set<std::string> boxes() {
    std::set<std::string> out;
    collect(*engine::director().running_scene(), out);
    return out;
  }
};

TEST_F(FrameResources, EveryPictureOfTheWindowsAndSeatWidgetsIsDrawn) {
  std::set<std::string> found;
  auto look = [&] {
    h.advance(0.3);
    for (const auto& b : boxes()) found.insert(b);
  };
  frame_tools& tools = get_frame_tools();

  // Seat heads with every noble level, active and not, and head frames.
  h.set_value("get_version", 622);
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
  tools.open_user_info_win_with_chair(0);
  windows().open_single_report_win(100, "东家");
  windows().open_report_win();
  look();

  // Popups and panels.
  tools.open_hint_win(Json{{"str_con", "当前正在游戏中，是否返回大厅？"}, {"type", 1}});
  tools.open_config_win(2);
  for (int64_t bg = 1; bg <= 3; ++bg) {
    windows().on_btn_select_bg(bg);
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
  windows().open_exit_win(nullptr, Json{{"now_win", 4}, {"next_win", 5}, {"next_award", 100}});
  look();
  for (int type = 1; type <= 4; ++type) {
    frame().exit_win()->set_type(type);
    look();
  }
  message(10013, R"({"award":{"threshold":5000,"total":3,"times":1,"value":1000}})");
  message(10015, R"({"flag":0,"type":1})");
  look();
  message(10015, R"({"flag":0,"type":2})");
  look();
  message(10019, R"({"type":0,"list":[2001]})");
  look();
  message(10019, R"({"type":1,"list":[3001,3002,3003]})");
  look();
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  message(10022, R"({"key":"k","cost":[{"id":2,"cnt":60}],"reward":[{"id":1,"cnt":3000}],"timesleft":2})");
  look();

  // Over the table: bubbles, gifts, the rain and its banner, the task and oracle buttons.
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
  frame().mid_ui()->set_btn_qiu_qian_visible(true);
  look();

  std::string all;
  for (const auto& f : found) all += "\n  " + f;
  EXPECT_TRUE(found.empty()) << found.size() << " pictures not drawn:" << all;
}

// Every frame the frame's atlases list has its picture on the atlas's sheet.
TEST_F(FrameResources, EveryFrameOfTheFrameAtlasesIsDrawnOnItsSheet) {
  std::vector<std::string> atlases = frame_atlases();
  atlases.push_back(kRedpackAtlas);
  std::set<std::string> undrawn;
  size_t frames = 0;
  for (const auto& atlas : atlases) {
    const Json doc = engine::json::parse(engine::FileUtils::instance().get_string_from_file(atlas), atlas);
    for (const auto& [name, f] : engine::json::need_object(doc, "frames").items()) {
      ++frames;
      auto frame = engine::SpriteFrameCache::instance().get_sprite_frame(name);
      if (!frame || !frame->has_picture()) undrawn.insert(atlas + ": " + name);
    }
  }
  EXPECT_GT(frames, 150u);
  std::string all;
  for (const auto& u : undrawn) all += "\n  " + u;
  EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " frames without a picture:" << all;
}

}  // namespace
}  // namespace client::testing
