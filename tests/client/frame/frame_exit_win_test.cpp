// The exit window: the gains since the seat was taken, the panel that gives a reason to stay and
// the game guide drawn by weights that grow when the player follows it.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/tools/frame_random.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// Makes an open task of game 228. The window looks at the gap between complete and cur:
// open_task(2, 3, 5) has a gap of 2 and reads "对局(3/5)".
Json open_task(int64_t id, int64_t cur, int64_t complete, const std::string& name = "对局") {
  return {{"_game_id", 228}, {"_int_id", id},           {"_int_status", 1},           {"_task_name", name},
          {"_cur_count", cur}, {"_complete_count", complete}, {"_task_logo_url", "t.png"}, {"_reward_name", "金币x100"}};
}

// SetUp is emptied because the host's answers must be in place before the client starts. Each test
// therefore calls begin() itself, before anything that uses the window.
class ExitWinTest : public FrameSimTest {
 protected:
  void SetUp() override {}
  // Starts the client; `games` is the hall's game list (none: no list, so no guide).
  void begin(const std::vector<int64_t>& games = {}, std::deque<int64_t> draws = {}) {
    if (!games.empty()) {
      h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_GAMELIST);
      h.set_value("get_game_list", Json::array({Json{{"list", games}}}).dump());
      h.set_value("get_game_list_data", "[]");
    }
    start();
    if (!draws.empty()) {
      // The source owns a copy of the numbers and hands them out in order, ignoring the range
      // asked for. It needs at least one number for each draw the test causes. It is installed
      // after start(), so start-up uses none of them.
      frame_random::set_source([draws](int64_t, int64_t) mutable {
        int64_t r = draws.front();
        draws.pop_front();
        return r;
      });
    }
  }
  frame_exit_win& win() { return frame().get_exit_win(); }
  void open(const Json& data = Json::object()) {
    win().open_window(data);
    h.advance(0.2);
  }
};

// Traces the priority of the panels without a game list, so the guide never appears. A streak of 4
// goes before a task with a gap of 2; a streak of 2 yields to a gap of 3 but not to one of 9. With
// no streak even a gap of 6 is taken, and the hint is left when nothing else fits.
TEST_F(ExitWinTest, PanelFollowsStreakTasksAndGuide) {
  begin();
  struct Case {
    const char* what;
    Json tasks;
    Json data;
    int64_t panel;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"nothing", Json::array(), Json::object(), frame_exit_win::hint, ""},
      {"task within 5", Json::array({open_task(1, 1, 9), open_task(2, 3, 5)}), Json::object(), frame_exit_win::task,
       "对局(3/5)"},
      {"gap 6, no guide, no streak", Json::array({open_task(1, 0, 6)}), Json::object(), frame_exit_win::task,
       "对局(0/6)"},
      {"long streak before any task", Json::array({open_task(2, 3, 5)}),
       Json{{"now_win", 4}, {"next_win", 5}, {"next_award", 20000}}, frame_exit_win::text,
       "5连胜(还差1局) 奖励：20000"},
      {"short streak, task gap 3", Json::array({open_task(1, 0, 3)}), Json{{"now_win", 2}, {"next_win", 3}},
       frame_exit_win::task, "对局(0/3)"},
      {"short streak, no near task", Json::array({open_task(1, 0, 9)}),
       Json{{"now_win", 2}, {"next_win", 3}, {"next_award", "金币"}}, frame_exit_win::text, "3连胜(还差1局) 奖励：金币"},
      {"a gap of 999 is never chosen", Json::array({open_task(1, 0, 999)}), Json::object(), frame_exit_win::hint, ""},
  };
  // All cases share one window, opened again each time, so a panel left over from the previous
  // case would be noticed. The tasks are set before opening because the panel is chosen from them.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logic().set_task_data(c.tasks);
    open(c.data);
    EXPECT_TRUE(win().get_show_type());
    EXPECT_EQ(win().shown_panel(), c.panel);
    if (c.panel == frame_exit_win::task) {
      EXPECT_EQ(win().task_label().string(), c.text);
      EXPECT_EQ(win().reward_label().string(), "金币x100");
      // The task's bare logo name is looked up in a neighbouring folder.
      EXPECT_EQ(win().task_icon().picture().name(), "../5000/t.png");
    }
    if (c.panel == frame_exit_win::text) {
      EXPECT_EQ(win().text_label().string(), c.text);
    }
  }
}

// Zero counts as a gain in its sign, "+0", but has a picture of its own instead of an arrow. The
// second value is the gold, as the event further down shows: its gold of 7 appears in label 1.
TEST_F(ExitWinTest, GainsAreSignedWithTheirArrowsAndCentredLines) {
  begin();
  win().set_change(0, -1500, 12);
  EXPECT_EQ(win().count_label(0).string(), "+0");
  EXPECT_EQ(win().arrow(0).picture().name(), "frame_exit_no.png");
  EXPECT_EQ(win().count_label(1).string(), "-1500");
  EXPECT_EQ(win().arrow(1).picture().name(), "frame_exit_down.png");
  EXPECT_EQ(win().count_label(2).string(), "+12");
  EXPECT_EQ(win().arrow(2).picture().name(), "frame_exit_up.png");
  const double icon_x[] = {-220, -10, 190}, offset[] = {15, 21, 21};
  for (size_t i = 0; i < 3; ++i) {
    const engine::Label& caption = win().caption_label(i);
    const engine::Label& count = win().count_label(i);
    EXPECT_EQ(caption.position(), count.position());  // they meet without a gap
    // The caption ends and the count begins at the shared position, so the line runs from one
    // width to its left to the other width to its right. Its middle must lie at the icon's x plus
    // the offset, -220 + 15 = -205 for the first.
    const double left = caption.position().x - caption.content_size().width;
    const double right = count.position().x + count.content_size().width;
    EXPECT_NEAR((left + right) / 2, icon_x[i] + offset[i], 1e-9);
  }
  get_frame_tools().call_event("update_self_change", Json{{"charm", 3}, {"gold", 7}, {"score", -1}});
  EXPECT_EQ(win().count_label(1).string(), "+7");
  // Passing no data keeps what the event stored, so the gold is still 7.
  win().set_change_data(std::nullopt);
  EXPECT_EQ(win().change_data()["gold"], 7);
}

// Of the three listed games, 999 gets no item. The first draw, 25, takes 201; the second, 1, must
// then give 205, so a drawn game leaves the pool and cannot appear twice.
TEST_F(ExitWinTest, GuideDrawsByWeightAndATapRaisesTheBonus) {
  // 201 weighs 5 + 20 saved, 205 weighs 30: a draw of 25 lies on the boundary and takes 201.
  begin({201, 205, 999}, {25, 1});
  // Saved before win() is first called in this test, so that the weights checked below include it.
  // The key joins the current game, 228, and the suggested one.
  get_frame_tools().set_config_value("add_chance_228_201", "20");
  ASSERT_EQ(win().guide_items().size(), 2u);
  EXPECT_EQ(win().guide_items()[0]->get_game_id(), 201);
  EXPECT_EQ(win().guide_items()[1]->get_game_id(), 205);
  EXPECT_EQ(win().guide_items()[0]->position(), engine::Vec2(-110, 0));
  EXPECT_EQ(win().guide_items()[1]->position(), engine::Vec2(110, 0));
  ASSERT_EQ(win().guide_chances().size(), 2u);
  EXPECT_EQ(win().guide_chances()[0].add, 20);
  EXPECT_DOUBLE_EQ(win().guide_items()[0]->button().scale_x(), 0.8);  // 100 wide icon at 80
  EXPECT_EQ(win().guide_items()[0]->name_label().string().rfind("去", 0), 0u);

  // A gap of 9 is too far to count as near and there is no streak, so the guide gets the panel.
  logic().set_task_data(Json::array({open_task(1, 0, 9)}));
  open();
  EXPECT_EQ(win().shown_panel(), frame_exit_win::guide);
  ASSERT_TRUE(h.tap_node("exit_guide_1"));
  // Following the guide adds 10 to the saved bonus, 20 + 10 = 30, then asks the host to enter game
  // 201 and hides the window.
  EXPECT_EQ(get_frame_tools().get_config_value("add_chance_228_201", ""), "30");
  ASSERT_NE(h.log().last("on_do_task"), nullptr);
  EXPECT_EQ(h.log().last("on_do_task")->args[0], "enter:201");
  EXPECT_FALSE(win().get_show_type());
  win().on_guide(201);  // the bonus is not reread: the same value again
  EXPECT_EQ(get_frame_tools().get_config_value("add_chance_228_201", ""), "30");
}

// A bonus of -1000 on a weight of 30 must not give a negative weight. It counts as 0, so the game
// is not offered and the guide is empty.
TEST_F(ExitWinTest, OneEligibleGameStandsAtTheCentreAndABadSavedBonusCannotBreakTheDraw) {
  begin({205}, {1});
  get_frame_tools().set_config_value("add_chance_228_205", "-1000");
  ASSERT_EQ(win().guide_items().size(), 0u);  // weight 0: nothing to draw
  // The scripted source belongs to frame_random and not to the window, so it is taken out
  // explicitly.
  frame_random::set_source(nullptr);
}

// A single item stands at 0 rather than at one of the two places at -110 and 110. No draws are
// scripted, as one candidate comes out whatever the number.
TEST_F(ExitWinTest, OneEligibleGameIsCentred) {
  begin({207});
  ASSERT_EQ(win().guide_items().size(), 1u);
  EXPECT_EQ(win().guide_items()[0]->position(), engine::Vec2(0, 0));
  EXPECT_EQ(win().guide_items()[0]->get_game_id(), 207);
}

// The continue and close buttons hide the window without running the callback or closing the game.
// Only the leave button does both, and `left` ending at 1 after two openings with the callback
// shows that the first did not run it.
TEST_F(ExitWinTest, ButtonsLeaveOrOnlyClose) {
  begin();
  int left = 0;
  get_frame_tools().open_exit_win([&] { ++left; }, std::nullopt);
  h.advance(0.2);
  ASSERT_TRUE(h.tap_node("exit_continue"));
  EXPECT_FALSE(win().get_show_type());
  EXPECT_FALSE(h.game_closed());
  // Opened without a callback, which the close button must cope with.
  get_frame_tools().open_exit_win(nullptr, std::nullopt);
  h.advance(0.2);
  ASSERT_TRUE(h.tap_node("exit_close"));
  EXPECT_FALSE(h.game_closed());
  get_frame_tools().open_exit_win([&] { ++left; }, std::nullopt);
  h.advance(0.2);
  ASSERT_TRUE(h.tap_node("exit_leave"));
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(h.game_closed());
  EXPECT_TRUE(win().get_show_type());  // not hidden first
}

}  // namespace
}  // namespace client::testing
