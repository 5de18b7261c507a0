// The frame's services as a game reaches them: every call goes through `frame_tools`, against the
// client loaded by the simulated host.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/log.h"
#include "engine/sound.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_broke_win.h"
#include "client/frame/src/uilayer/frame_config_win.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_chat_win.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "client/frame/src/uilayer/frame_test_win.h"
#include "client/frame/src/uilayer/frame_user_info_other.h"
#include "client/frame/src/uilayer/frame_user_info_other_detail.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "client/frame_config/frame_config.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class FrameApiTest : public FrameSimTest {
 protected:
  // Fetches the tools on every call, so a test that unloads and restarts the client does not hold
  // on to the old ones.
  frame_tools& tools() { return get_frame_tools(); }
  size_t sent_with(int id) const {
    size_t n = 0;
    // The comparison counts as 0 or 1. Tests mostly compare the number before and after a step,
    // since the client may have sent messages of its own earlier.
    for (const auto& m : h.sent()) n += m.id == id;
    return n;
  }
};

// Names each entry after its score, 100 becoming "L100", so a test can tell that the whole entry
// was copied and not just its score.
Json levels(std::vector<int64_t> scores) {
  Json list = Json::array();
  for (int64_t s : scores) list.push_back(Json{{"score", s}, {"name", "L" + std::to_string(s)}});
  return list;
}

TEST(FrameScoreLevel, TheLastEntryInListOrderThatTheScoreReaches) {
  // The list is walked in its own order, not sorted: with {0, 500, 100} a score of 600 ends at the
  // third entry, because 100 comes last and is reached too. A score below all entries gets the
  // first one, so 10 against {200} gives id 1. Ids count from 1.
  struct Case {
    std::vector<int64_t> scores;
    int64_t score;
    int64_t id;  // 0: none
    int64_t level_score;
  };
  const std::vector<Case> cases = {
      {{0, 100, 500}, 250, 2, 100},  {{0, 100, 500}, -5, 1, 0},   {{0, 100, 500}, 500, 3, 500},
      {{0, 500, 100}, 600, 3, 100},  {{0, 500, 100}, 300, 3, 100}, {{0, 500, 100}, 50, 1, 0},
      {{200}, 10, 1, 200},
      {{}, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(levels(c.scores).dump() + " " + std::to_string(c.score));
    auto level = frame_tools::get_score_level(c.score, levels(c.scores));
    // Id 0 in the table means no level is expected, and there is nothing to read from an empty
    // optional.
    if (c.id == 0) {
      EXPECT_FALSE(level.has_value());
      continue;
    }
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ((*level)["id"], c.id);
    EXPECT_EQ((*level)["score"], c.level_score);
    EXPECT_EQ((*level)["name"], "L" + std::to_string(c.level_score));
  }
  // The list is not changed by the copies handed out.
  Json list = levels({0, 100});
  // The id belongs to the copy handed out. If it were written into the list, the game's own table
  // would change with every lookup.
  frame_tools::get_score_level(150, list);
  EXPECT_FALSE(list[1].contains("id"));
  // A null value in place of a list counts as no levels.
  EXPECT_FALSE(frame_tools::get_score_level(1, Json()).has_value());
}

TEST_F(FrameApiTest, FrameDataJsonAndTheGamesOwnScoreLevels) {
  EXPECT_EQ(tools().get_screen_gap(), 0);  // 1334 x 750 is not wider than 17:9
  EXPECT_EQ(tools().get_game_id(), 228);
  EXPECT_EQ(tools().get_chair_count(), 4);
  EXPECT_FALSE(tools().is_score_kind());
  // This form takes only the score and looks it up in the game's own levels; in this game it finds
  // none, whatever the score.
  for (int64_t score : {-100, 0, 1000000}) EXPECT_FALSE(tools().get_score_level(score).has_value());
  // Nothing encodes to an empty text, yet an empty text decodes to an empty object, so callers can
  // look up keys without a null check.
  EXPECT_EQ(tools().encode(std::nullopt), "");
  EXPECT_EQ(tools().encode(Json{{"a", 1}}), R"({"a":1})");
  EXPECT_EQ(tools().decode(std::nullopt), Json::object());
  EXPECT_EQ(tools().decode(""), Json::object());
  EXPECT_EQ(tools().decode("[1,2]"), Json::array({1, 2}));
  EXPECT_THROW(tools().decode("{oops"), engine::RuntimeError);

  // The host's button class when it offers one, else a plain button.
  h.set_widget_class("UIButtonExSmall", false);
  // The cast is null for a plain button. Switching the class on afterwards changes the next
  // button, so the host is asked on each call.
  EXPECT_EQ(dynamic_cast<engine::UIButtonExSmall*>(tools().get_a_btn().get()), nullptr);
  h.set_widget_class("UIButtonExSmall", true);
  EXPECT_NE(dynamic_cast<engine::UIButtonExSmall*>(tools().get_a_btn().get()), nullptr);

  // A task window of its own: built, hidden, on no layer; a seat portrait that builds itself.
  auto task_win = tools().get_task_win();
  ASSERT_NE(task_win, nullptr);
  EXPECT_FALSE(task_win->is_visible());
  EXPECT_EQ(task_win->parent(), nullptr);
  // The window must not be the one the frame manages itself, or a game moving it would move the
  // frame's own.
  EXPECT_NE(task_win.get(), windows().task_win());
  auto head = tools().create_head_item();
  ASSERT_NE(head, nullptr);
  // A user id of -1 marks a portrait with no player in it yet.
  EXPECT_EQ(head->userid(), -1);
}

TEST_F(FrameApiTest, SoundsGoToTheEnginesPlayerAndNonePathsPlayNothing) {
  engine::SoundEngine& sound = engine::SoundEngine::instance();
  // The sound engine is one shared object, so events from earlier play are cleared before
  // counting.
  sound.clear_events();
  EXPECT_FALSE(tools().playEffect(std::nullopt).has_value());
  tools().playBackground(std::nullopt);
  EXPECT_TRUE(sound.events().empty());

  auto a = tools().playEffect("sound/a.mp3", true);
  auto b = tools().playEffect("sound/b.mp3");
  ASSERT_TRUE(a && b);
  // Each played effect has its own handle; stopEffect needs it to stop one and leave the other.
  EXPECT_NE(*a, *b);
  tools().stopEffect(*a);
  // Leaves no event behind, which the exact count of six below confirms.
  tools().stopEffect(-1);  // no such effect: nothing
  tools().stopAllEffects();
  tools().playBackground("sound/bg.mp3");
  tools().endBackground();
  using K = engine::SoundEvent::Kind;
  struct Seen {
    K kind;
    std::string name;
    int handle;
    bool loop;
  };
  const std::vector<Seen> expected = {
      {K::play_effect, "sound/a.mp3", static_cast<int>(*a), true},
      {K::play_effect, "sound/b.mp3", static_cast<int>(*b), false},
      {K::stop_effect, "", static_cast<int>(*a), false},
      {K::stop_all_effects, "", 0, false},
      {K::play_music, "sound/bg.mp3", 0, true},  // background music loops
      {K::stop_music, "", 0, false},
  };
  // The sizes must match before the loop indexes both lists by the same number.
  ASSERT_EQ(sound.events().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sound.events()[i].kind, expected[i].kind);
    EXPECT_EQ(sound.events()[i].name, expected[i].name);
    EXPECT_EQ(sound.events()[i].handle, expected[i].handle);
    EXPECT_EQ(sound.events()[i].loop, expected[i].loop);
  }
}

TEST_F(FrameApiTest, EventsAndLayers) {
  std::vector<std::pair<Json, Json>> heard;
  // The last argument, "mine", is kept with the listener and handed back as `param` on each call,
  // beside the event's own data.
  int64_t id = tools().add_event_listen(
      "update_vip",
      [&](const Json& data, const Json& param) -> std::optional<int64_t> {
        heard.emplace_back(data, param);
        return std::nullopt;
      },
      "mine");
  engine::log::Capture printed;
  tools().call_event("update_vip", 3);
  EXPECT_TRUE(printed.contains("call_event:update_vip"));
  // Removal needs both the event's name and the id from add_event_listen. The second call_event
  // then reaches nobody, so 4 is not in `heard`.
  tools().delete_event_listen("update_vip", id);
  tools().call_event("update_vip", 4);
  EXPECT_EQ(heard, (std::vector<std::pair<Json, Json>>{{3, "mine"}}));

  auto a = engine::Node::create();
  auto b = engine::Node::create();
  auto c = engine::Node::create();
  tools().addChild_to_window_layout(a);
  tools().addChild_to_top_layout(b, 7);
  tools().addChild_to_mid_layout(c);
  EXPECT_EQ(a->parent(), frame().get_window_layout().get());
  EXPECT_EQ(b->parent(), frame().get_top_layout().get());
  // The optional number is the order among the children of that layer and has nothing to do with
  // the order of the layers.
  EXPECT_EQ(b->local_z_order(), 7);
  EXPECT_EQ(c->parent(), frame().get_mid_layout().get());
  // The layers are stacked mid 3, window 4, top 5, so windows cover the mid layer and the top
  // layer covers windows.
  EXPECT_EQ(frame().get_window_layout()->local_z_order(), 4);
  EXPECT_EQ(frame().get_top_layout()->local_z_order(), 5);
  EXPECT_EQ(frame().get_mid_layout()->local_z_order(), 3);
}

TEST_F(FrameApiTest, InformationWindowsOfTheOwnAndTheOtherPlayers) {
  tools().init_other_user_info_win_data(Json::array({Json{{"chair", 0}, {"x", 200}, {"y", 300}, {"scale", 0.8}},
                                                     Json{{"chair", 1}, {"x", 900}, {"y", 300}}}));
  ASSERT_NE(windows().user_info_other(0), nullptr);
  EXPECT_EQ(windows().user_info_other(0)->position(), engine::Vec2(200, 300));
  EXPECT_EQ(windows().user_info_other(0)->parent(), frame().get_mid_layout().get());
  EXPECT_EQ(windows().user_info_other(0)->gift_values(), logic().get_gift_info());
  // Only the chairs listed in the data get a window, so chair 3 has none.
  EXPECT_EQ(windows().user_info_other(3), nullptr);

  tools().open_user_info_win_with_chair(2);  // the own chair: the own window
  ASSERT_NE(windows().user_info_self(), nullptr);
  EXPECT_TRUE(windows().user_info_self()->get_show_type());
  EXPECT_EQ(windows().user_info_self()->user_data()["user_id"], 300);

  tools().open_user_info_win_with_chair(0);
  EXPECT_TRUE(tools().is_user_info_win_open(0));
  // User 200 sits on chair 1. One window of another player is open at a time, and the own window
  // is not part of that rule.
  tools().open_user_info_win_with_userid(200);  // hides chair 0's, leaves the own one
  EXPECT_FALSE(tools().is_user_info_win_open(0));
  EXPECT_TRUE(tools().is_user_info_win_open(1));
  EXPECT_EQ(windows().user_info_other(1)->user_data()["nickname"], "李四");
  EXPECT_TRUE(windows().user_info_self()->get_show_type());

  engine::log::Capture printed;
  // An unknown user only leaves a line in the log; the window already open stays open, as the next
  // check on chair 1 shows.
  tools().open_user_info_win_with_userid(999);
  EXPECT_TRUE(printed.contains("frame_log:do not find user data when open user info window"));
  EXPECT_TRUE(tools().is_user_info_win_open(1));

  tools().open_user_info_win_with_chair(0);
  tools().close_other_user_info_win(1);  // not open: nothing
  EXPECT_TRUE(tools().is_user_info_win_open(0));
  tools().open_user_info_win_with_chair(1);
  tools().close_other_user_info_win(1);
  EXPECT_FALSE(tools().is_user_info_win_open(1));
  tools().open_user_info_win_with_chair(0);
  // -1 closes the open window of whichever other player it belongs to.
  tools().close_other_user_info_win(-1);
  EXPECT_FALSE(tools().is_user_info_win_open(0));
  EXPECT_FALSE(tools().is_user_info_win_open(7));  // outside the table: never open

  tools().open_other_user_info_detail(100);
  ASSERT_NE(windows().user_info_other_detail(), nullptr);
  EXPECT_TRUE(windows().user_info_other_detail()->get_show_type());
  EXPECT_EQ(windows().user_info_other_detail()->user_data()["user_id"], 100);
  // An unknown user must not empty the detail window: it keeps the data of user 100.
  tools().open_other_user_info_detail(999);
  EXPECT_TRUE(printed.contains("frame_log:do not find user data when open user detail info window"));
  EXPECT_EQ(windows().user_info_other_detail()->user_data()["user_id"], 100);
}

TEST_F(FrameApiTest, ChatWindowsSlideInAndOutAndChatShowsAtTheView) {
  // The second argument is the wait between two chats in seconds.
  tools().init_game_chat({"快点吧", "你好", "再来"}, 5);
  // open_chat_win takes 1 for the left side and 2 for the right; 3 is refused and builds no
  // window.
  tools().open_chat_win(3);  // neither side
  EXPECT_EQ(tools().is_chat_win_open(), 0);
  EXPECT_EQ(windows().chat_win_left(), nullptr);

  tools().open_chat_win(2);
  frame_chat_win& right = *windows().chat_win_right();
  EXPECT_EQ(right.text_list().size(), 3u);
  EXPECT_FALSE(right.noble_lock()->is_visible());  // the own noble level is 2
  // The window starts 240 beyond the right edge and slides to 240 inside it, from 1574 to 1094 in
  // a quarter of a second. The clock moves only through h.advance().
  EXPECT_EQ(right.position(), engine::Vec2(1334 + 240, 375));
  h.advance(0.25);
  EXPECT_EQ(right.position(), engine::Vec2(1334 - 240, 375));
  tools().open_chat_win(2);  // open already: stays where it is
  EXPECT_EQ(right.position(), engine::Vec2(1334 - 240, 375));
  tools().open_chat_win(1);
  h.advance(0.25);
  EXPECT_EQ(windows().chat_win_left()->position(), engine::Vec2(240, 375));
  // The result adds up the sides: 1 for left and 2 for right, so 3 means that both are open.
  EXPECT_EQ(tools().is_chat_win_open(), 3);
  tools().close_chat_win();
  EXPECT_EQ(tools().is_chat_win_open(), 3);  // still sliding out
  h.advance(0.25);
  EXPECT_EQ(tools().is_chat_win_open(), 0);
  EXPECT_EQ(right.position(), engine::Vec2(1334 + 240, 375));

  // The chat cool-down takes the wait: a second chat within 5 s is refused.
  tools().send_user_chat_data(Json{{"userid", 300}, {"touserid", 0}, {"id", 1}, {"mask", 0}});
  // No time passes between the two sends, so only the first one reaches the server.
  tools().send_user_chat_data(Json{{"userid", 300}, {"touserid", 0}, {"id", 2}, {"mask", 0}});
  EXPECT_EQ(sent_with(10001), 1u);

  // Chat ids count from 1, so 2 shows the second of the three texts given to init_game_chat. An id
  // such as 1005 shows emotion 05 instead of a text.
  tools().show_chat(3, 2);
  tools().show_chat(3, 1005);
  tools().show_chat(9, 1);  // no such view: nothing
  EXPECT_EQ(chat_shown(3), "你好emotion biaoqingdhxz05");

  tools().play_gift(1, 3, 0, 10);
  // The last argument of play_gift is how many are thrown, and each one gets a picture of its own.
  ASSERT_EQ(gift_pictures().size(), 10u);
  EXPECT_EQ(gift_pictures()[9], (std::pair<std::string, engine::Vec2>("frame/hudongbiaoqing/move_img/0.png", {100, 200})));
}

TEST_F(FrameApiTest, SettingsWindowWithBackgroundsSavesTheChoice) {
  tools().open_config_win(2);
  // The window kind follows from the type passed in; the kind with backgrounds is needed to press
  // one.
  auto* win = dynamic_cast<frame_config_win_2*>(windows().config_win());
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->get_show_type());
  EXPECT_EQ(win->bg_count(), 3);
  EXPECT_EQ(win->selected_bg(), 1);
  EXPECT_EQ(windows().bg_img(), nullptr);  // no background until one is chosen
  // A press loads the picture at once, places it behind the rest of the background layer with
  // order -1, and stores the choice.
  win->press_bg(3);
  ASSERT_NE(windows().bg_img(), nullptr);
  EXPECT_EQ(windows().bg_img()->picture().name(), "frame_config/frame_bg/game_bg_3.jpg");
  EXPECT_EQ(windows().bg_img()->parent(), frame().get_bg_layout().get());
  EXPECT_EQ(windows().bg_img()->local_z_order(), -1);
  // The key ends in the game's id, 228, so each game remembers its own background.
  EXPECT_EQ(h.settings().get("frame_bg_select_228"), "3");
  win->press_bg(4);  // beyond the configured backgrounds: nothing
  EXPECT_EQ(h.settings().get("frame_bg_select_228"), "3");
  // The first type decides for good.
  win->show_window(false, false);
  // Asking for type 1 now only shows the existing window again; the window made first is reused
  // whatever type is passed.
  tools().open_config_win(1);
  EXPECT_EQ(windows().config_win(), win);
  EXPECT_TRUE(win->get_show_type());
}

TEST_F(FrameApiTest, HintExitAndReportWindows) {
  int left = 0;
  tools().open_hint_win(Json{{"str_con", "一"}, {"type", 1}}, [&] { ++left; });
  frame_hint_win& hint = frame().get_hint_win();
  // The second request gives no texts, so the content is empty and the buttons take their default
  // words.
  tools().open_hint_win(Json{{"type", 0}});  // replaces the first request
  EXPECT_EQ(hint.data().str_con, "");
  EXPECT_EQ(hint.data().str_left, "确定");
  EXPECT_EQ(hint.data().str_right, "取消");
  hint.press_left();
  // The first request's callback went away with its texts, so pressing left runs nothing and just
  // closes the window.
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(hint.get_show_type());

  // Back while the table is free: the exit window with the own changes and a fresh task request.
  logic().set_original_data(Json{{"gold", 1000}, {"charm", 0}, {"score", 0}});
  h.user_status(2, FRAME_USER_STATUS::US_FREE);
  // Status messages take effect when the host is pumped; without it the back button would still
  // act on the old status.
  h.pump();
  size_t task_requests = h.log().count("http_request_get");
  tools().on_menu_btn_back();
  frame_exit_win& exit = frame().get_exit_win();
  EXPECT_TRUE(exit.get_show_type());
  EXPECT_EQ(exit.change_data()["gold"], -100);
  // Opening the exit window asks for the tasks again, so the player sees their present state and
  // not what was loaded before.
  EXPECT_EQ(h.log().count("http_request_get"), task_requests + 1);
  // The window is hidden first, so the later check proves that back did not open it during play.
  exit.show_window(false, false);
  // While playing: the question, whose left button closes the game.
  h.user_status(2, FRAME_USER_STATUS::US_PLAY);
  h.pump();
  tools().on_menu_btn_back();
  EXPECT_FALSE(exit.get_show_type());
  EXPECT_EQ(hint.data().str_con, "当前正在游戏中，是否返回大厅？");
  EXPECT_EQ(hint.data().type, 1);
  // Right means staying: the question closes and the game goes on, so back has to ask again before
  // left can close it.
  hint.press_right();
  EXPECT_FALSE(h.game_closed());
  tools().on_menu_btn_back();
  hint.press_left();
  EXPECT_TRUE(h.game_closed());

  int left_through_exit = 0;
  // The callback given to open_exit_win runs when the exit button is pressed, not when the window
  // opens.
  tools().open_exit_win([&] { ++left_through_exit; }, Json{{"now_win", 2}, {"next_win", 3}});
  exit.on_btn_exit();
  EXPECT_EQ(left_through_exit, 1);

  tools().open_single_report_win(200, "李四");
  frame_report_win_single& single = *windows().single_report_win();
  EXPECT_EQ(single.user_id(), 200);
  EXPECT_EQ(single.name(), "李四");
  EXPECT_FALSE(single.report_enabled());
  tools().open_report_win();
  const auto& rows = windows().report_win()->user_items();
  ASSERT_EQ(rows.size(), 2u);  // chairs 0 and 1; the own chair and the empty one left out
  EXPECT_EQ(rows[0]["user_id"], 100);
  EXPECT_EQ(rows[1]["user_id"], 200);
}

TEST_F(FrameApiTest, GoldShortageOpensTheBrokeGuide) {
  struct Case {
    int64_t gold;
    int64_t limit_mask;
    int64_t min_gold;
    bool short_of_gold;
  };
  // The room's minimum counts only when this bit is set in limit_mask. With 500 gold and a minimum
  // of 1000, the player is short with the bit and not without it.
  const int64_t floor = Frame_Room_Limit::gold_min;
  const std::vector<Case> cases = {
      {0, 0, 0, true},            // no gold at all, even without a gold limit
      {500, 0, 1000, false},      // the room's minimum does not apply
      {500, floor, 1000, true},   //
      {1000, floor, 1000, false}, //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    // Drops the guide info left by the previous case, so each case begins without any offers.
    logic().set_broke_guide_info(std::nullopt);
    h.user_data(2, Json{{"gold", c.gold}});
    h.pump();
    // room() is read into a local value and written back whole, so the other room settings stay as
    // they are.
    Json room = h.room();
    room["limit_mask"] = c.limit_mask;
    room["min_gold"] = c.min_gold;
    h.set_room(room);
    size_t asked = sent_with(10018);
    EXPECT_EQ(tools().is_short_of_gold(), c.short_of_gold);
    // is_short_of_gold() does more than answer: when gold is short it also sends 10018, exactly
    // once per call.
    EXPECT_EQ(sent_with(10018), asked + (c.short_of_gold ? 1 : 0));
  }

  // Gold that is back closes the offers; gold still below the room's minimum keeps them.
  message(10019, R"({"type":1,"list":[11,12]})");
  // The room still has the last case's minimum of 1000, so 900 keeps the offers open and 1200
  // closes them.
  h.user_data(2, Json{{"gold", 900}});
  h.pump();
  EXPECT_TRUE(windows().broke_win_1()->get_show_type());
  h.user_data(2, Json{{"gold", 1200}});
  h.pump();
  EXPECT_FALSE(windows().broke_win_1()->get_show_type());

  // An older hall has no offers: the simple shop, or only its title without the shop.
  h.set_value("kqversion", 111);
  size_t asked = sent_with(10018);
  // With the shop bit off, the player gets only the title as a toast. Once the mask holds the bit,
  // the same call opens the shop and adds no toast.
  tools().open_broke_win();
  EXPECT_EQ(h.log().count("show_simple_shop"), 0u);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"金币不足"}));  // the shop bit is off
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  tools().open_broke_win();
  EXPECT_EQ(h.log().count("show_simple_shop"), 1u);
  EXPECT_EQ(toasts().size(), 1u);
  // Neither way asks the server for offers.
  EXPECT_EQ(sent_with(10018), asked);
}

TEST_F(FrameApiTest, AScoreRoomIsNeverShortOfGold) {
  // The client started by the fixture is unloaded first, so that the next one starts in a room of
  // the score kind.
  h.unload_client();
  start(false, Json{{"room_kind", FRAME_ROOM_KIND::ROOM_KIND_SCORE}});
  // No gold at all would count as short in a gold room, so only the room kind can explain the
  // answers below.
  h.user_data(2, Json{{"gold", 0}});
  h.pump();
  EXPECT_TRUE(tools().is_score_kind());
  EXPECT_FALSE(tools().is_short_of_gold());
  // Even a direct call to open the guide sends no request in a score room.
  tools().open_broke_win();
  message(10015, R"({"flag":0,"type":1})");  // and shows no relief hint
  EXPECT_EQ(sent_with(10018), 0u);
  EXPECT_EQ(windows().relief_win(), nullptr);
}

TEST_F(FrameApiTest, SeatSideButtonsTheOracleFlightAndTheDebugText) {
  tools().set_qiu_qian_btn_pos(37, 215, 0.8);
  tools().reset_btn_new_player(std::nullopt, 1334 - 40 - 60, 200, 1);
  frame_mid_ui& ui = *frame().mid_ui();
  EXPECT_EQ(ui.get_btn_qiu_qian_pos(), engine::Vec2(37, 215));
  // The x of 1234 is 1334 - 40 - 60, so the position is taken as given and not shifted again.
  EXPECT_EQ(ui.btn_new_player().position(), engine::Vec2(1234, 200));
  tools().set_btn_new_player_visible(true);
  EXPECT_TRUE(ui.btn_new_player().is_visible());

  tools().play_oracle_gold_ani(engine::Vec2(600, 400));  // the oracle button is hidden: nothing
  EXPECT_FALSE(ui.gold()[0]->is_visible());
  tools().set_btn_qiu_qian_visible(true);
  // The same call as before now shows the gold, because the flight depends on the oracle button
  // being visible.
  tools().play_oracle_gold_ani(engine::Vec2(600, 400));
  EXPECT_TRUE(ui.gold()[0]->is_visible());

  tools().set_redpack_win_size(1200, 700);
  tools().set_redpack_win_pos(667, 375);
  tools().set_redpack_hint_pos(667, 700);
  // The size goes to the rain area inside the window, while the position moves the whole window;
  // the hint is a separate node with its own place.
  EXPECT_EQ(frame().redpack_rain()->rain_area()->content_size(), engine::Size(1200, 700));
  EXPECT_EQ(frame().redpack_rain()->position(), engine::Vec2(667, 375));
  EXPECT_EQ(frame().redpack_rain_hint()->position(), engine::Vec2(667, 700));

  engine::log::Capture printed;
  // The text is printed to the log even while the window does not exist.
  tools().add_test_win_text("line one");
  EXPECT_TRUE(printed.contains("line one"));
  EXPECT_EQ(frame().test_win(), nullptr);  // switched off in this game
  frame().start_test_win();
  ASSERT_NE(frame().test_win(), nullptr);
  EXPECT_EQ(frame().test_win()->position(), engine::Vec2(170, 160));
  tools().add_test_win_text("line two");
  tools().add_test_win_text(std::nullopt);
  // "line one" came before the window was started and is not added later, and a missing text adds
  // no line.
  EXPECT_EQ(frame().test_win()->text_list(), (std::deque<std::string>{"line two"}));
  tools().test_add_broke_log("ready");
  // The broke log puts the own user id, 300, behind the text.
  EXPECT_TRUE(printed.contains("broke_log:ready,userid:300"));
}

}  // namespace
}  // namespace client::testing
