// The frame object driven through the client's entry callbacks: start-up, seat records, the
// back key, the one-second fan-out, the guard around every entry point and the tear-down.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/armature_data.h"
#include "engine/director.h"
#include "engine/scene.h"
#include "engine/sprite_frame_cache.h"
#include "engine/touch.h"
#include "client/frame/src/entry.h"
#include "client/frame/src/frame_layer.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/game_layer_base.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/frame_event_switch.h"
#include "client/frame/src/tools/frame_update_clock.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_bugle_bar.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_gift_play.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_config_win.h"
#include "client/frame/src/uilayer/frame_lose_compensate.h"
#include "client/frame/src/uilayer/frame_window.h"
#include "tests/client/frame/frame_core_fixture.h"

namespace client {
namespace {

using Json = engine::Json;

// A game that notes every call it gets, and can be told to throw.
class recording_game : public game_layer_base {
 public:
  explicit recording_game(std::vector<std::string>& log) : log_(log) {}
  void init(host::Layer layer, VisibleSize size) override {
    layer_ = layer;
    log_.push_back("init " + std::to_string(static_cast<int>(size.width)) + "x" +
                   std::to_string(static_cast<int>(size.height)));
  }
  void destroy() override {
    log_.push_back("destroy");
    if (throw_on_destroy) throw engine::RuntimeError("game destroy");
  }
  bool throw_on_destroy = false;
  void on_game_message(int id, const std::string& data) override {
    if (data == "throw") throw engine::RuntimeError("bad message " + std::to_string(id));
    log_.push_back("message " + std::to_string(id) + " " + data);
  }
  void on_game_user_enter(int64_t userid, int chairid, bool) override {
    // The record is stored before the game hears of the player.
    auto record = get_frame_logic().get_user_data(chairid);
    log_.push_back("enter " + std::to_string(userid) + " stored " + std::to_string(engine::json::get_int(*record, "user_id")));
  }
  void on_game_user_left(int64_t userid, int chairid, bool) override {
    log_.push_back("left " + std::to_string(userid) + " " + std::to_string(chairid));
  }
  void on_game_user_status(int64_t userid, int, bool, bool offline) override {
    log_.push_back("status " + std::to_string(userid) + (offline ? " offline" : " online"));
  }
  void on_game_user_data(int64_t userid, int, bool) override { log_.push_back("data " + std::to_string(userid)); }
  void on_game_user_score(int64_t userid, int, bool) override { log_.push_back("score " + std::to_string(userid)); }
  bool on_click_back() override {
    log_.push_back("back");
    return false;  // the frame handles the key
  }
  void on_click_menu() override { log_.push_back("menu"); }
  void on_tip_data(int id, bool show) override { log_.push_back("tip " + std::to_string(id) + (show ? " 1" : " 0")); }
  void on_game_scene_message(int status, bool, const std::string& data) override {
    log_.push_back("scene " + std::to_string(status) + " " + data);
  }
  void on_push_data(int id, const std::string&) override { log_.push_back("push " + std::to_string(id)); }
  void update() override {
    if (on_tick) on_tick();
    log_.push_back("game tick");
  }
  std::function<void()> on_tick;
  host::Layer layer_;

 private:
  std::vector<std::string>& log_;
};

// A window with a countdown, in the frame's window layer.
class ticking_window : public frame_window {
 public:
  explicit ticking_window(std::function<void()> tick) : frame_window(VisibleSize{1334, 750}), tick_(std::move(tick)) {}
  void update_second() override { tick_(); }

 private:
  std::function<void()> tick_;
};

class FrameLayerTest : public ::testing::Test {
 protected:
  void SetUp() override { start(1334, 750); }

  void start(double width, double height) {
    engine::director().reset();
    engine::director().set_visible_size(width, height);
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    host_layer = engine::Layer::create();
    scene->add_child(host_layer);
    scripted.users[0] = R"({"user_id":100,"chair_id":0,"gold":500,"user_status":1})";
    scripted.users[1] = R"({"user_id":101,"chair_id":1,"user_status":5})";
    cb = load_client(scripted.host);
    set_game_factory([this] {
      auto g = std::make_unique<recording_game>(log);
      game = g.get();
      return g;
    });
    cb->init(host_layer);
    ASSERT_NE(get_frame_layer(), nullptr);
    frame = static_cast<frame_layer*>(get_frame_layer());
  }

  void TearDown() override {
    if (client_module::current() != nullptr) {
      cb->destroy();
      unload_client();
    }
    engine::director().reset();
  }

  testing::ScriptedHost scripted;
  engine::ScenePtr scene;
  engine::LayerPtr host_layer;
  host::ClientCallbacks* cb = nullptr;
  frame_layer* frame = nullptr;
  recording_game* game = nullptr;
  std::vector<std::string> log;
};

TEST_F(FrameLayerTest, InitStacksTheLayersCreatesTheGameAndAsksForReliefAndTasks) {
  struct Expect {
    const std::shared_ptr<engine::Node>* layer;
    int z;
  };
  const std::vector<Expect> layers = {{&frame->get_bg_layout(), 0},
                                      {&frame->get_game_layout(), 2},
                                      {&frame->get_mid_layout(), 3},
                                      {&frame->get_window_layout(), 4},
                                      {&frame->get_top_layout(), 5}};
  // Beside the layers the loudspeaker bar, on the host's layer itself, over the window-middle layer.
  std::vector<engine::NodePtr> stacked;
  for (const auto& child : host_layer->children()) {
    if (child.get() != frame->bugle_bar()) stacked.push_back(child);
  }
  ASSERT_EQ(host_layer->child_count(), layers.size() + 1);
  EXPECT_EQ(host_layer->children()[3].get(), frame->bugle_bar());
  EXPECT_EQ(frame->bugle_bar()->position(), engine::Vec2(667, 670));
  EXPECT_FALSE(frame->bugle_bar()->is_visible());
  for (size_t i = 0; i < layers.size(); ++i) {
    EXPECT_EQ(stacked[i], *layers[i].layer) << i;  // draw order follows the z-orders
    EXPECT_EQ((*layers[i].layer)->local_z_order(), layers[i].z) << i;
  }
  EXPECT_EQ(frame->get_game_layout()->content_size(), engine::Size(1334, 750));
  EXPECT_EQ(game->layer_, frame->get_game_layout());
  EXPECT_EQ(log, (std::vector<std::string>{"init 1334x750"}));
  // The clock sits in the background layer; the three widgets in the window-middle layer in order.
  EXPECT_EQ(frame->get_bg_layout()->children().at(0).get(), frame->clock());
  const auto& mid = frame->get_mid_layout()->children();
  ASSERT_EQ(mid.size(), 3u);
  EXPECT_EQ(mid[0].get(), frame->mid_ui());
  EXPECT_EQ(mid[1].get(), frame->gift_player());
  EXPECT_EQ(mid[2].get(), frame->chat_player());
  EXPECT_EQ(frame->redpack_rain_hint()->position(), engine::Vec2(667, 675));
  EXPECT_EQ(frame->redpack_rain()->position(), engine::Vec2(667, 375));
  EXPECT_FALSE(frame->redpack_rain_hint()->is_visible());
  EXPECT_FALSE(frame->redpack_rain()->is_visible());

  ASSERT_EQ(scripted.sent.size(), 1u);
  EXPECT_EQ(scripted.sent[0], (std::pair<int, std::string>{10012, "\"\""}));
  ASSERT_EQ(scripted.http_gets.size(), 1u);  // the task list, asked for at start-up
  EXPECT_NE(scripted.http_gets[0].find("/task/list"), std::string::npos);
  EXPECT_EQ(get_frame_logic().get_user_count(), 4);
  EXPECT_EQ(get_frame_tools().get_visibleSize().width, 1334);
}

TEST_F(FrameLayerTest, ScreenGapOnlyBeyondSeventeenToNine) {
  struct Case {
    double width, height, gap;
  };
  for (const Case& c : std::vector<Case>{{1334, 750, 0}, {1334, 600, 60}, {1700, 900, 0}, {1701, 900, 60}, {1417.4, 750, 60}}) {
    cb->destroy();
    unload_client();
    start(c.width, c.height);
    EXPECT_EQ(frame->get_screen_gap(), c.gap) << c.width << "x" << c.height;
  }
}

TEST_F(FrameLayerTest, TicksOnceASecondAndFansOutInOrder) {
  std::vector<std::string> order;
  auto window = std::make_shared<ticking_window>([&] {
    order.push_back("window mid_ui=" + std::to_string(frame->mid_ui()->update_count()));
  });
  frame->get_window_layout()->add_child(window);
  frame->get_window_layout()->add_child(engine::Node::create());  // a child without a tick is skipped
  // Windows of other layers get no tick.
  frame->get_mid_layout()->add_child(std::make_shared<ticking_window>([&] { order.push_back("mid window"); }));
  get_frame_tools().set_chat_wait_time(5);
  get_frame_tools().send_user_chat_data(Json{{"chat_id", 1}});
  // A red-packet countdown on a clock that the game's tick moves on: the banner redraws after it.
  std::time_t clock = 1000000;
  get_frame_tools().set_local_clock([&clock] { return clock; });
  frame->redpack_rain_hint()->setStartTime(get_frame_tools().get_epoch_seconds() + 10, "{TIME}");
  game->on_tick = [&] {
    order.push_back("game mid_ui=" + std::to_string(frame->mid_ui()->update_count()) +
                    " hint=" + frame->redpack_rain_hint()->shown_text() +
                    " chat=" + std::to_string(get_frame_tools().chat_wait_count()));
    ++clock;
  };
  for (int i = 0; i < 3; ++i) engine::director().step(0.4);
  // The button layer's countdown to its next check: 0 at first, 3 once the first tick checked.
  EXPECT_EQ(order, (std::vector<std::string>{"window mid_ui=0", "game mid_ui=3 hint=00:10 chat=5"}));
  EXPECT_EQ(frame->redpack_rain_hint()->shown_text(), "00:09");
  EXPECT_EQ(get_frame_tools().chat_wait_count(), 4);

  // A stall of 3.2 s: one tick on that frame and on each of the next two, then none.
  order.clear();
  engine::director().step(3.2);
  for (int i = 0; i < 4; ++i) engine::director().step(0.01);
  // Four ticks: the checks ran at the first and again at the fourth, which set the countdown back.
  EXPECT_EQ(frame->mid_ui()->update_count(), 3);
}

TEST_F(FrameLayerTest, SeatRecordsAreStoredBeforeTheGameHears) {
  frame_event_switch& events = *get_frame_tools().event_switch();
  std::vector<Json> user_data_events;
  events.add_event_listen("update_user_data", [&](const Json& data, const Json&) {
    user_data_events.push_back(data);
    return std::nullopt;
  });
  cb->on_game_user_enter(100, 0, false);
  EXPECT_EQ(get_frame_logic().get_self_chair(), 0);
  cb->on_game_user_left(100, 0, false);
  EXPECT_EQ(engine::json::get_int(*get_frame_logic().get_user_data(0), "user_id"), 100);  // kept
  scripted.users[0] = R"({"user_id":200,"chair_id":0})";
  cb->on_game_user_enter(200, 0, false);
  EXPECT_EQ(engine::json::get_int(*get_frame_logic().get_user_data(0), "user_id"), 200);  // replaced
  cb->on_game_user_data(200, 0, false);
  cb->on_game_user_score(200, 0, false);
  EXPECT_EQ(user_data_events, (std::vector<Json>{200, 200}));
  EXPECT_EQ(log, (std::vector<std::string>{"init 1334x750", "enter 100 stored 100", "left 100 0",
                                           "enter 200 stored 200", "data 200", "score 200"}));
}

TEST_F(FrameLayerTest, StatusFollowsTheOwnChair) {
  frame_logic& logic = get_frame_logic();
  EXPECT_EQ(logic.get_game_status(), 0);
  logic.set_broke_guide_info(Json{{"cached", 1}});
  cb->on_game_user_status(101, 1, false, false);  // the own player (reported first), playing
  EXPECT_EQ(logic.get_self_chair(), 1);
  EXPECT_EQ(logic.get_game_status(), 5);
  EXPECT_FALSE(logic.get_broke_guide_info().has_value());
  logic.set_broke_guide_info(Json{{"cached", 2}});
  cb->on_game_user_status(101, 1, false, false);  // still playing: the cache stays
  EXPECT_TRUE(logic.get_broke_guide_info().has_value());
  // Another player going offline mid-hand leaves the table busy: the back key still asks.
  cb->on_game_user_status(100, 0, false, true);
  EXPECT_EQ(logic.get_game_status(), 5);
  EXPECT_EQ(log.back(), "status 100 offline");
  cb->on_click_back();
  ASSERT_NE(frame->hint_win(), nullptr);
  EXPECT_EQ(frame->exit_win(), nullptr);
  // The own hand over: free.
  scripted.users[1] = R"({"user_id":101,"chair_id":1,"user_status":1})";
  cb->on_game_user_status(101, 1, false, false);
  EXPECT_EQ(logic.get_game_status(), 1);
}

TEST_F(FrameLayerTest, BackKeyAsksWhileNotFreeAndOpensTheExitWindowWhenFree) {
  // Status 0 before any report is not free: the question, whose left button closes the game.
  cb->on_click_back();
  EXPECT_EQ(log.back(), "back");
  ASSERT_NE(frame->hint_win(), nullptr);
  EXPECT_TRUE(frame->hint_win()->get_show_type());
  EXPECT_EQ(Frame_Window_Show_Count(), 1);
  EXPECT_EQ(frame->hint_win()->local_z_order(), 100);
  EXPECT_EQ(frame->hint_win()->data().str_con, "当前正在游戏中，是否返回大厅？");
  EXPECT_EQ(frame->hint_win()->data().type, 1);
  frame->hint_win()->press_right();
  EXPECT_TRUE(scripted.calls.empty());
  cb->on_click_back();
  frame->hint_win()->press_left();
  EXPECT_EQ(scripted.calls, (std::vector<std::string>{"close_game"}));
  EXPECT_FALSE(frame->hint_win()->get_show_type());
  EXPECT_EQ(frame->hint_win()->local_z_order(), 101);  // the counter never goes back
  EXPECT_TRUE(frame->hint_win()->is_visible());        // still scaling out
  engine::director().step(0.2);
  EXPECT_FALSE(frame->hint_win()->is_visible());

  cb->on_game_user_status(100, 0, false, false);  // free
  cb->on_click_back();
  ASSERT_NE(frame->exit_win(), nullptr);
  EXPECT_TRUE(frame->exit_win()->get_show_type());
  EXPECT_EQ(frame->exit_win()->local_z_order(), 102);
}

TEST_F(FrameLayerTest, OtherCallbacksReachTheGameOrStayInTheFrame) {
  cb->on_system_message(0, "a");
  cb->on_system_message(1, "b");
  cb->on_system_message(2, "c");
  cb->on_system_message(3, "d");
  EXPECT_EQ(scripted.toasts, (std::vector<std::string>{"utf8(a)", "utf8(c)"}));
  cb->on_game_user_chat(100, 0, "hello");  // no effect whatever it is given
  cb->on_click_menu();
  cb->on_tip_data(3, true);
  cb->on_game_scene_message(2, false, "{}");
  cb->on_game_message(10000, "x");
  cb->on_game_message(10001, "y");  // a frame message never reaches the game
  cb->on_push_data(1008, "{}");
  EXPECT_EQ(log, (std::vector<std::string>{"init 1334x750", "menu", "tip 3 1", "scene 2 {}", "message 10000 x",
                                           "push 1008"}));
  auto shot = engine::Layer::create();
  cb->initScreenshot(shot, "unused");
  EXPECT_FALSE(shot->is_visible());
}

TEST_F(FrameLayerTest, GameDefaultsShowChatAndGiftsAtTheHostsViews) {
  game_layer_base plain;
  Json places = Json::array();
  for (int view = 1; view <= 4; ++view) {
    places.push_back(Json{{"text_x", 100 * view}, {"text_y", 300}, {"em_x", 100 * view}, {"em_y", 300}, {"direction", 1}});
  }
  frame->chat_player()->init_chat_play(places);
  frame->chat_player()->set_chat_list({"hi", "bye"});
  frame->gift_player()->init_gift_pos(std::vector<engine::Vec2>(4));
  plain.on_game_user_chat(100, 1, 2);     // host view 1 -> view 2
  plain.on_game_user_chat(100, 3, 1005);  // an emotion
  plain.on_game_send_gift(0, 2, 4, 3);
  const auto& bubbles = frame->chat_player()->chat_list();
  const auto& emotions = frame->chat_player()->emotion_list();
  EXPECT_TRUE(bubbles[1]->is_visible());
  EXPECT_EQ(bubbles[1]->text()->string(), "bye");
  EXPECT_FALSE(bubbles[3]->is_visible());
  EXPECT_TRUE(emotions[3]->is_visible());
  ASSERT_NE(emotions[3]->animation(), nullptr);
  EXPECT_EQ(emotions[3]->animation()->armature_name(), "biaoqingdhxz05");
  // Three flights of gift 4, each with its picture and its hit animation.
  const auto& flying = frame->gift_player()->children();
  ASSERT_EQ(flying.size(), 6u);
  size_t pictures = 0;
  for (const auto& node : flying) {
    auto* picture = dynamic_cast<engine::ImageView*>(node.get());
    if (!picture) continue;
    ++pictures;
    EXPECT_EQ(picture->picture().name(), "frame/hudongbiaoqing/move_img/4.png");
    EXPECT_EQ(picture->scale(), 1);
  }
  EXPECT_EQ(pictures, 3u);
}

TEST_F(FrameLayerTest, EveryEntryPointIsGuardedAndTheClientGoesOn) {
  // A game message that throws.
  cb->on_game_message(101, "throw");
  cb->on_game_message(102, "fine");
  // A required host function that is absent.
  scripted.host.get_user_data = nullptr;
  cb->on_game_user_enter(5, 0, false);
  // A timer, an action callback and a touch handler that throw.
  auto node = engine::Node::create();
  frame->get_game_layout()->add_child(node);
  node->schedule_once([](double) { throw engine::RuntimeError("timer"); }, "t", 0.1);
  node->run_action(engine::Sequence::create(
      {engine::DelayTime::create(0.2), engine::CallFunc::create([] { throw engine::RuntimeError("action"); })}));
  auto touch = engine::TouchListener::create();
  touch->on_began = [](const engine::Touch&) -> bool { throw engine::RuntimeError("touch"); };
  node->set_content_size(100, 100);
  engine::director().touch_dispatcher().add_listener(touch, node.get());
  engine::director().step(0.15);
  engine::director().step(0.15);
  engine::director().touch_dispatcher().touch_began(10, 10);
  // The tick too: the game's tick throws, the window tick before it still ran.
  game->on_tick = [] { throw engine::RuntimeError("tick"); };
  engine::director().step(1.0);
  engine::director().step(1.0);  // the same error twice in a row is reported once

  std::vector<std::string> firsts;
  for (const auto& line : scripted.online_log) firsts.push_back(line.substr(0, line.find('\n')));
  ASSERT_EQ(firsts.size(), 6u);
  EXPECT_EQ(firsts[0], "bad message 101");
  EXPECT_NE(firsts[1].find("get_user_data"), std::string::npos);
  EXPECT_EQ((std::vector<std::string>(firsts.begin() + 2, firsts.end())),
            (std::vector<std::string>{"timer", "action", "touch", "tick"}));
  EXPECT_NE(std::find(log.begin(), log.end(), "message 102 fine"), log.end());
  engine::director().touch_dispatcher().remove_listener(touch);
}

TEST_F(FrameLayerTest, OddSeatsFromTheHostAreReportedOrIgnoredNeverStored) {
  scripted.users[9] = R"({"user_id":900,"chair_id":9})";
  scripted.users[-1] = R"({"user_id":901})";
  scripted.users[3] = "not json";
  for (int chair : {9, -1, 3}) {
    cb->on_game_user_enter(1, chair, false);
    cb->on_game_user_status(1, chair, false, false);
  }
  frame_logic& logic = get_frame_logic();
  EXPECT_EQ(logic.get_self_chair(), -1);
  EXPECT_EQ(logic.get_chair_id_with_userid(900), -1);
  EXPECT_EQ(logic.get_chair_id_with_userid(901), -1);
  // The text that is no JSON is the runtime error: reported for each of the two callbacks.
  EXPECT_EQ(scripted.online_log.size(), 2u);
  cb->on_game_user_enter(100, 0, false);
  EXPECT_EQ(logic.get_self_chair(), 0);
}

TEST_F(FrameLayerTest, AStartUpThatFailsLeavesNoHalfMadeFrame) {
  cb->destroy();
  unload_client();
  cb = load_client(scripted.host);
  scripted.host.get_room_data = nullptr;  // the frame state cannot start
  cb->init(host_layer);
  EXPECT_EQ(get_frame_layer(), nullptr);
  EXPECT_EQ(host_layer->child_count(), 0u);
  engine::director().step(2);
  cb->on_game_user_enter(100, 0, false);  // reported, no crash
  cb->on_click_back();
  ASSERT_EQ(scripted.online_log.size(), 3u);
  EXPECT_NE(scripted.online_log[0].find("get_room_data"), std::string::npos);
  EXPECT_NE(scripted.online_log[1].find("not made"), std::string::npos);
}

// The atlases and animations are loaded at start-up and removed under the same names at the end.
TEST_F(FrameLayerTest, AtlasesAndAnimationsLiveFromInitToDestroy) {
  const std::vector<std::string> atlases = {"frame/image/frame_config_win/frame_config_win.plist",
                                            "frame/image/frame_lose_compensate/frame_lose_compensate.plist",
                                            "frame/ani_redpackage/hall_hongbao0.plist"};
  const std::vector<std::string> armatures = {"biaoqingdhxz01", "biaoqingdhxz31", "guizu", "hudong",
                                              "hall_pochan", "hall_hongbao_2"};
  auto& frames = engine::SpriteFrameCache::instance();
  auto& bones = engine::ArmatureDataManager::instance();
  for (const auto& a : atlases) EXPECT_TRUE(frames.is_loaded(a)) << a;
  for (const auto& a : armatures) EXPECT_NE(bones.get_armature_data(a), nullptr) << a;
  EXPECT_NE(frames.get_sprite_frame("hall_hongbao_packet.png"), nullptr);
  cb->destroy();
  for (const auto& a : atlases) EXPECT_FALSE(frames.is_loaded(a)) << a;
  for (const auto& a : armatures) EXPECT_EQ(bones.get_armature_data(a), nullptr) << a;
}

TEST_F(FrameLayerTest, DestroyLeavesNoTimerListenerOrActionBehind) {
  cb->on_game_user_enter(100, 0, false);
  cb->on_click_back();  // makes the hint window, with its touch-swallowing backdrop
  EXPECT_GT(engine::director().touch_dispatcher().listener_count(), 0u);
  frame->get_game_layout()->run_action(engine::DelayTime::create(10));
  frame->get_top_layout()->schedule_once([](double) {}, "later", 5);
  engine::director().step(0.5);
  game->throw_on_destroy = true;  // a failing game still leaves the frame torn down
  cb->destroy();
  ASSERT_EQ(scripted.online_log.size(), 1u);
  EXPECT_EQ(scripted.online_log[0].substr(0, 12), "game destroy");
  EXPECT_EQ(log.back(), "destroy");
  EXPECT_EQ(get_frame_layer(), nullptr);
  EXPECT_EQ(host_layer->child_count(), 0u);
  EXPECT_EQ(engine::director().scheduler().timer_count(), 0u);
  EXPECT_EQ(engine::director().scheduler().update_count(), 0u);
  EXPECT_EQ(engine::director().action_manager().total_action_count(), 0u);
  EXPECT_EQ(engine::director().touch_dispatcher().listener_count(), 0u);
  engine::director().step(2.0);  // nothing left to tick
  unload_client();
  EXPECT_EQ(client_module::current(), nullptr);
}

}  // namespace
}  // namespace client
