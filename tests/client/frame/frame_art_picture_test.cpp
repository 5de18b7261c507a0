// Pictures of the frame's windows and widgets as a player sees them, on a 4:3 screen, the design
// screen and a wide one: the own information window, the relief hint of each kind, the defeat
// compensation, the broke offers, the task window, the chat with its bubbles and emotions, a
// gift's flight and hit, the oracle button at each grade, the settings window with each
// background chosen and the settlement's ticket hints. Written to TC_PICTURE_DIR when set.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_chat_win.h"
#include "client/frame/src/uilayer/frame_config_win.h"
#include "client/frame/src/uilayer/frame_finish_base.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "engine/image_view.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "tests/client/frame/frame_sim_fixture.h"
#include "tests/client/picture_folder.h"

namespace client::testing {
namespace {

struct Shot {
  const char* name;
  std::function<void(class FrameArtPicture&)> open;
  double settle = 0.5;  // seconds played before the picture
};

class FrameArtPicture : public FrameSimTest, public ::testing::WithParamInterface<std::tuple<double, int>> {
 public:
  FrameArtPicture() : FrameSimTest(options()) {}
  static sim::HostOptions options() {
    sim::HostOptions o;
    o.screen_width = std::get<0>(GetParam());
    return o;
  }
  using FrameSimTest::frame;
  using FrameSimTest::message;
  using FrameSimTest::windows;
  sim::SimHost& host() { return h; }
};

void task_list(FrameArtPicture& t) {
  const Json tasks = Json::array(
      {Json{{"gameid", 228}, {"task_id", 5}, {"status", 1}, {"task_name", "对局3次"}, {"complete_count", 3},
            {"curr_count", 1}, {"task_logo_url", "task_5.png"}, {"reward_name", "金币500"}},
       Json{{"gameid", 228}, {"task_id", 9}, {"status", 2}, {"task_name", "今日累计胡牌十次即可领取丰厚奖励"},
            {"complete_count", 10}, {"curr_count", 10}, {"task_logo_url", "task_9.png"}, {"reward_name", "奖券20"}}});
  t.host().hall().set_route("/task/list", sim::HallRoute{200, Json{{"resdata", tasks}}.dump()});
  t.windows().open_task_win(1, 228);
  t.host().pump();
}

// The five gifts, each from its own seat to the next (the second and fourth twice).
void gifts(FrameArtPicture& t) {
  std::vector<engine::Vec2> seats;
  const double w = get_frame_tools().get_visibleSize().width;
  for (int view = 1; view <= 4; ++view) seats.emplace_back(w * view / 5, view % 2 ? 250 : 520);
  get_frame_tools().init_gift_pos(seats);
  const int64_t users[] = {100, 200, 300};
  for (int g = 0; g < 5; ++g) {
    t.message(10011, Json{{"from", users[g % 3]}, {"to", users[(g + 1) % 3]}, {"gift_id", FRAME_USER_PROP_ID::egg + g},
                          {"count", 1 + g % 2}}
                         .dump());
  }
}

// A touch on a widget where it stands.
void touch(engine::Widget& w) {
  const engine::Vec2 at = w.convert_to_world_space_ar({0, 0});
  if (w.touch_began(at)) w.touch_ended(at);
}

// The right chat window on its emotion page (normal or noble), with an emotion playing at each seat.
void chat_emotions(FrameArtPicture& t, bool noble) {
  get_frame_tools().open_chat_win(2);
  t.host().advance(0.2);
  frame_chat_win& win = *t.windows().chat_win_right();
  touch(*win.emotions_tab());
  if (noble) touch(*win.noble_kind());
  const int ids[] = {1003, 1017, 2005, 1031};
  for (int view = 1; view <= 4; ++view) get_frame_tools().show_chat(view, noble ? 2000 + view * 2 : ids[view - 1]);
}

void choose_background(FrameArtPicture& t, int64_t bg) {
  get_frame_tools().open_config_win(2);
  dynamic_cast<frame_config_win_2&>(*t.windows().config_win()).press_bg(bg);
}

// The oracle button at a grade: 1 without the oracle's status, 2 to 4 with grades C, B and A.
void oracle_grade(FrameArtPicture& t, int grade) {
  t.host().set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE);
  t.host().set_value("get_version", 622);
  const int64_t later = get_frame_tools().get_epoch_seconds() + 3600;
  const int64_t grades[] = {0, FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_C, FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_B,
                            FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_A};
  Json ends = Json::object();
  if (grade > 1) {
    ends[std::to_string(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE)] = later;
    ends[std::to_string(grades[grade - 1])] = later;
  }
  t.host().set_value("get_status_time_by_id", ends);
  frame_mid_ui& mid = *t.frame().mid_ui();
  mid.set_btn_qiu_qian_pos(37, 215, 0.8);  // where the game puts it
  mid.set_btn_qiu_qian_visible(true);
  mid.update_second();
}

// The settlement's ticket label with its tip and hint: 1 waived, 2 a VIP's, 3 the VIP offer, 4 the
// plain ticket.
void ticket_hint(FrameArtPicture& t, int which) {
  t.host().user_data(2, Json{{"exp", 8}});
  t.host().pump();
  const auto size = get_frame_tools().get_visibleSize();
  auto base = std::make_shared<frame_finish_base>(size);
  base->set_position(size.width / 2, size.height / 2);
  t.frame().get_mid_layout()->add_child(base);
  base->set_visible(true);
  base->set_base_tax(100, 20);
  if (which == 2) t.host().set_value("get_prop_status", Json{{std::to_string(FRAME_USER_PROP_ID::vip_gold), 1}});
  if (which == 3) t.host().set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  t.host().set_value("get_version", 622);
  t.message(FRAME_MESSAGE::SUB_GAME_RESULT_NOTICE, std::string(R"({"userid":[100,200,300],"gold_change":[1,2,3],)") +
                                                       R"("free_tax_deducted":)" + (which == 1 ? "[0,0,500]" : "[]") + "}");
}

const std::vector<Shot>& shots() {
  static const std::vector<Shot> list = {
      {"user_info_self",
       [](FrameArtPicture& t) {
         t.host().set_value("get_version", 622);
         t.host().set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
         t.host().set_value("get_prop_count_by_id", Json{{std::to_string(FRAME_USER_PROP_ID::amulet), 1}});
         get_frame_tools().open_user_info_win_with_userid(300);
       }},
      {"relief_1",
       [](FrameArtPicture& t) {
         t.message(10013, R"({"award":{"threshold":5000,"total":3,"times":1,"value":1000}})");
         t.message(10015, R"({"flag":0,"type":1})");
       }},
      {"relief_2", [](FrameArtPicture& t) { t.message(10015, R"({"flag":0,"type":2})"); }},
      {"relief_3", [](FrameArtPicture& t) { t.message(10015, R"({"flag":0,"type":3})"); }},
      {"compensate",
       [](FrameArtPicture& t) {
         t.host().set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
         t.message(10022, R"({"key":"k","cost":[{"id":2,"cnt":60}],"reward":[{"id":1,"cnt":3000}],"timesleft":2})");
       }},
      {"broke_small_3", [](FrameArtPicture& t) { t.message(10019, R"({"type":1,"list":[3001,3002,3003]})"); }},
      {"broke_small_2", [](FrameArtPicture& t) { t.message(10019, R"({"type":1,"list":[3011,3012]})"); }},
      {"broke_big", [](FrameArtPicture& t) { t.message(10019, R"({"type":0,"list":[2001]})"); }},
      {"task", task_list},
      {"chat",
       [](FrameArtPicture&) {
         get_frame_tools().init_game_chat({"时间就是金钱我的朋友~", "快点出牌啊，脑子转快点嘛！"}, 5);
         get_frame_tools().open_chat_win(2);
         get_frame_tools().show_chat(1, 2);
         get_frame_tools().show_chat(2, 1001);
         get_frame_tools().show_chat(3, 1012);
         get_frame_tools().show_chat(4, 2003);
       }},
      {"chat_emotions", [](FrameArtPicture& t) { chat_emotions(t, false); }},
      {"chat_noble_emotions", [](FrameArtPicture& t) { chat_emotions(t, true); }},
      {"gift_flight", gifts, 0.25},
      {"gift_hit", gifts, 0.7},
      {"config_bg_1", [](FrameArtPicture& t) { choose_background(t, 1); }},
      {"config_bg_2", [](FrameArtPicture& t) { choose_background(t, 2); }},
      {"config_bg_3", [](FrameArtPicture& t) { choose_background(t, 3); }},
      {"oracle_1", [](FrameArtPicture& t) { oracle_grade(t, 1); }},
      {"oracle_2", [](FrameArtPicture& t) { oracle_grade(t, 2); }},
      {"oracle_3", [](FrameArtPicture& t) { oracle_grade(t, 3); }},
      {"oracle_4", [](FrameArtPicture& t) { oracle_grade(t, 4); }},
      {"ticket_hint_1", [](FrameArtPicture& t) { ticket_hint(t, 1); }},
      {"ticket_hint_2", [](FrameArtPicture& t) { ticket_hint(t, 2); }},
      {"ticket_hint_3", [](FrameArtPicture& t) { ticket_hint(t, 3); }},
      {"ticket_hint_4", [](FrameArtPicture& t) { ticket_hint(t, 4); }},
  };
  return list;
}

TEST_P(FrameArtPicture, Window) {
  const Shot& shot = shots()[static_cast<size_t>(std::get<1>(GetParam()))];
  shot.open(*this);
  h.advance(shot.settle);
  const double w = std::get<0>(GetParam());
  const double scale = std::getenv("TC_PICTURE_SCALE") ? std::atof(std::getenv("TC_PICTURE_SCALE")) : 1.0;
  engine::render::Canvas canvas({w, 750}, scale);
  canvas.clear(engine::Color4B{20, 90, 60, 255});  // the table's cloth, so that see-through art shows
  canvas.draw(*engine::director().running_scene());
  canvas.write_png((picture_folder() / (std::string("frame_") + shot.name + "_" + std::to_string(int(w)) + ".png")).string());
}

INSTANTIATE_TEST_SUITE_P(Widths, FrameArtPicture,
                         ::testing::Combine(::testing::Values(1000.0, 1334.0, 1624.0),
                                            ::testing::Range(0, static_cast<int>(shots().size()))),
                         [](const auto& info) {
                           return std::string(shots()[static_cast<size_t>(std::get<1>(info.param))].name) + "_" +
                                  std::to_string(static_cast<int>(std::get<0>(info.param)));
                         });

// The chat bubbles as the speech and emotion bubbles stretch them, at sizes and places that put the
// nine-slice seams between pixels: inside the outline, every pixel across the seams is the bubble's
// opaque white.
using ChatBubbleArt = FrameSimTest;

TEST_F(ChatBubbleArt, BubblesAreOpaqueWithoutSeamsAtTheirCaps) {
  struct Stretch {
    engine::Rect centre;
    engine::Size size;
  };
  const Stretch stretches[] = {{{50, 35, 135, 30}, {166.37, 86}},    // a short phrase
                               {{50, 35, 135, 30}, {206, 86}},       // a long one
                               {{50, 25, 88, 20}, {150, 150}}};      // an emotion
  for (const char* name : {"tips_left_top.png", "tips_left_bottom.png", "tips_right_top.png", "tips_right_bottom.png"}) {
    for (const Stretch& st : stretches) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(st.size.width) + "x" + std::to_string(st.size.height));
      auto bubble = engine::ImageView::create(name, engine::TextureResType::plist);
      bubble->set_scale9_enabled(true);
      bubble->set_cap_insets(st.centre);
      bubble->set_content_size(st.size);
      bubble->set_anchor_point(0, 0);
      bubble->set_position(100.37, 200.61);
      engine::render::Canvas canvas({600, 600});
      canvas.clear(engine::Color4B{20, 90, 60, 255});
      canvas.draw(*bubble);
      const bool top_tail = std::string(name).find("top") != std::string::npos;
      // The body without its outline and rounded corners: 11 points of tail, 2 of outline, 8 of corner.
      const int x0 = 100 + 4, x1 = static_cast<int>(100.37 + st.size.width) - 4;
      const int y0 = 200 + (top_tail ? 4 : 11 + 4), y1 = static_cast<int>(200.61 + st.size.height) - (top_tail ? 11 + 4 : 4);
      auto expect_white = [&](int x, int y) {
        const auto p = canvas.pixel(x, y);
        EXPECT_TRUE(p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255)
            << "at " << x << "," << y << ": " << int(p.r) << " " << int(p.g) << " " << int(p.b) << " " << int(p.a);
      };
      for (int x = x0 + 8; x <= x1 - 8; ++x) expect_white(x, (y0 + y1) / 2);
      const double right_cap = st.size.width - (206 - st.centre.max_x());
      for (double cx : {st.centre.origin.x, right_cap, st.size.width / 2}) {
        for (int y = y0 + 8; y <= y1 - 8; ++y) expect_white(static_cast<int>(100.37 + cx), y);
      }
    }
  }
}

}  // namespace
}  // namespace client::testing
