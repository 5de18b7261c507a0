// A picture of the frame's widgets at the seats and over the table: four seat heads, a speech and
// an emotion bubble, the right chat window, the loudspeaker bar, the red-packet banner and the
// oracle button. Written to a folder of the process's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_bugle_bar.h"
#include "client/frame/src/uilayer/frame_chat_win.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

namespace fs = std::filesystem;

using SeatWidgetsPicture = FrameSimTest;

TEST_F(SeatWidgetsPicture, HeadsBubblesChatWindowAndBarsOverTheTable) {
  const engine::Vec2 seats[] = {{667, 640}, {120, 375}, {667, 110}, {1214, 375}};
  std::vector<std::shared_ptr<frame_user_head>> heads;
  const int64_t users[] = {100, 200, 300, 100};
  for (int i = 0; i < 4; ++i) {
    auto head = get_frame_tools().create_head_item();
    head->set_position(seats[i]);
    head->set_head_scale(80.0 / 95);
    frame().get_mid_layout()->add_child(head);
    head->set_userid(users[i]);
    heads.push_back(head);
  }
  Json places = Json::array();
  const int64_t directions[] = {FRAME_CHAT_DIRECTION::right_top, FRAME_CHAT_DIRECTION::right_down,
                                FRAME_CHAT_DIRECTION::left_down, FRAME_CHAT_DIRECTION::left_down};
  for (int i = 0; i < 4; ++i) {
    places.push_back(Json{{"text_x", seats[i].x + (i < 2 ? -60 : 60)}, {"text_y", seats[i].y},
                          {"em_x", seats[i].x + (i < 2 ? -60 : 60)}, {"em_y", seats[i].y}, {"direction", directions[i]}});
  }
  get_frame_tools().init_chat_play(places);
  get_frame_tools().init_game_chat({"时间就是金钱我的朋友~", "快点出牌啊，脑子转快点嘛！"}, 5);
  get_frame_tools().show_chat(3, 1);
  get_frame_tools().show_chat(2, 1005);
  get_frame_tools().open_chat_win(2);
  frame().bugle_bar()->show_text("恭喜玩家张三在麻将中赢得一百万金币");
  frame().redpack_rain_hint()->setStartTime(get_frame_tools().get_epoch_seconds() + 125, "{TIME}后开始第三波红包雨");
  frame().mid_ui()->set_btn_qiu_qian_visible(true);
  get_frame_tools().call_event("update_gift_charm", Json{{"userid", 100}, {"touserid", 200}, {"charm", -2}});
  h.advance(2.1);

  engine::render::Canvas canvas({1334, 750});
  canvas.draw(*engine::director().running_scene());
  const fs::path folder = fs::temp_directory_path() / ("tc_seat_widgets_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  canvas.write_png((folder / "seat_widgets.png").string());
  // The chat window rests at the right edge: its background covers the point 240 from the edge.
  EXPECT_EQ(windows().chat_win_right()->position(), engine::Vec2(1334 - 240, 375));
  EXPECT_EQ(canvas.pixel(1334 - 240, 375).a, 255);
  // Nothing of the widgets reaches the screen's middle.
  EXPECT_EQ(canvas.pixel(667, 375).a, 0);
}

}  // namespace
}  // namespace client::testing
