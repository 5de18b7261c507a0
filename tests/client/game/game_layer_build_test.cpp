// The table scene's builders and the operations that live with them: the top buttons, the chat
// and gift anchors and the information-window anchors.
#include <gtest/gtest.h>

#include "client/frame/src/frame_layer.h"
#include "client/frame/src/frame_window_services.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_user_info_other.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/MenuLayer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/winning_streak.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using engine::Vec2;

// The values are set in the constructor because the test framework builds the fixture before it
// calls SetUp(), and start() hands them to the host there. Set in a test body they would come too
// late for the scene's builders.
class TopButtonsTest : public GameTest {
 public:
  TopButtonsTest() {
    values["kqversion"] = 113;
    values["get_module_mask"] = 0x00000100;  // exchange, no task
    options.start_time = "2026-01-05 09:00:00";
    // The text is year, month, day and hour: an entry at 07 on the same day, before the 08:00
    // border, so the entry at 09:00 counts as the day's first.
    settings["kotr_lastTime"] = "2026010507";
  }
};

TEST_F(TopButtonsTest, WithoutTheTaskButtonTheExchangeTakesTheRowsAnchor) {
  EXPECT_FALSE(state().btn_game_task->is_visible());
  ASSERT_TRUE(state().img_loot->is_visible());
  EXPECT_EQ(state().img_loot->position(), Vec2(115, 705));
  EXPECT_TRUE(state().img_loot_point->is_visible());  // the first entry today after 08:00
  // Showing the button also stores the hour of this entry, which the next entry is compared with.
  EXPECT_EQ(h->settings().get("kotr_lastTime"), "2026010509");
  game_layer::show_win_streak(true);
  // The streak button stands to the right of the exchange, at 115 + 70 + 5 = 190.
  EXPECT_EQ(state().btn_win_streak->position(), Vec2(115 + 70 + 5, 710));
  EXPECT_TRUE(state().layer_winning_streak->is_visible());
}

// The base constructor runs first, so these two assignments replace its times while the hall
// version and the module mask stay. Now both the last entry, at 09, and this one, at 10, lie after
// 08:00 on one day.
class LaterTopButtonsTest : public TopButtonsTest {
 public:
  LaterTopButtonsTest() {
    options.start_time = "2026-01-05 10:00:00";
    settings["kotr_lastTime"] = "2026010509";
  }
};

TEST_F(LaterTopButtonsTest, ASecondEntryTheSameDayShowsNoRedPoint) {
  EXPECT_TRUE(state().img_loot->is_visible());
  EXPECT_FALSE(state().img_loot_point->is_visible());
  EXPECT_EQ(h->settings().get("kotr_lastTime"), "2026010510");
}

class OldHallTopButtonsTest : public GameTest {
 public:
  OldHallTopButtonsTest() {
    values["kqversion"] = 112;
    // Both module bits are set, so the hall version alone can be what hides the exchange.
    values["get_module_mask"] = 0x00010000 | 0x00000100;
  }
};

TEST_F(OldHallTopButtonsTest, AtHallVersion112TheTaskShowsAndTheExchangeStaysHidden) {
  EXPECT_TRUE(state().btn_game_task->is_visible());
  EXPECT_FALSE(state().img_loot->is_visible());
  // A hidden exchange leaves the stored time alone; no value has been written at all.
  EXPECT_FALSE(h->settings().get("kotr_lastTime").has_value());
}

TEST_F(GameTest, TopButtonPressesSendTheirHallCommands) {
  // A press counts when the finger lifts: the began event sends nothing.
  game_layer::on_btn_task(nullptr, engine::TouchEventType::began);
  EXPECT_EQ(h->log().count("on_do_task"), 0u);
  game_layer::on_btn_task(nullptr, engine::TouchEventType::ended);
  ASSERT_EQ(h->log().count("on_do_task"), 1u);
  EXPECT_EQ(h->log().last("on_do_task")->args[0], "open:5");
  game_layer::OnBtnLoot(nullptr, engine::TouchEventType::ended);
  EXPECT_EQ(h->log().last("on_do_task")->args[0], "open:6");
  // The second mask is asked for at the press and not kept from loading, so changing it now turns
  // the command from open:6 into open:14.
  h->set_value("get_module_mask2", 0x10);
  game_layer::OnBtnLoot(nullptr, engine::TouchEventType::ended);
  EXPECT_EQ(h->log().last("on_do_task")->args[0], "open:14");
}

class SeatedTest : public GameTest {
 protected:
  // Writes the seat map straight into the state in place of the server's messages. Chair and table
  // seat are the same number here, with the own player at 2.
  void seats() {
    state().isGetSeat = true;
    state().table_user_seat = {0, 1, 2, 3};
    state().selfSeat = 2;
  }
  frame_window_services& windows() { return frame().windows(); }
};

TEST_F(SeatedTest, InformationAnchorsWaitForTheSeatMapAndFollowThePanels) {
  // The flag chooses the places: true for those of play, false for those of waiting. Without a
  // seat map the call returns without creating a window.
  game_layer::initOtherUserinfoPos(true);
  EXPECT_EQ(windows().user_info_other(0), nullptr);  // nothing placed before the seat map
  seats();
  game_layer::initOtherUserinfoPos(false);
  // Chair 0 sits opposite (view 1): 230 below its waiting place.
  ASSERT_NE(windows().user_info_other(0), nullptr);
  EXPECT_EQ(windows().user_info_other(0)->position(), Vec2(667, 650 - 230));
  // The same windows are moved, not made anew. Chair 3 comes to 46 + 330 = 376 and chair 1 to 1334
  // - 46 - 330 = 958.
  game_layer::initOtherUserinfoPos(true);
  // Chair 3 sits at the next seat (view 4): 330 right of its playing place.
  EXPECT_EQ(windows().user_info_other(3)->position(), Vec2(46 + 330, 380));
  // Chair 1 (view 2): 330 left of its playing place, 150 down for view 1 in play.
  EXPECT_EQ(windows().user_info_other(1)->position(), Vec2(1334 - 46 - 330, 380));
  EXPECT_EQ(windows().user_info_other(0)->position(), Vec2(0.84 * 1334 - 330, 700 - 150));
}

TEST_F(SeatedTest, ChatAnchorsAreLaidOutFromThePanelsOnlyOnceTheyHaveMoved) {
  const auto& bubbles = frame().chat_player()->chat_list();
  ASSERT_EQ(bubbles.size(), 4u);
  EXPECT_EQ(bubbles[2]->position(), Vec2(667, 160 + 80));
  state().game_user->move_head();
  // The two waits straddle the end of the panels' move: at 0.25 seconds the own bubble is still at
  // (667, 240), at 0.65 it is at (41, 185).
  advance(0.25);
  EXPECT_EQ(bubbles[2]->position(), Vec2(667, 160 + 80));  // a chat during the move uses the waiting places
  advance(0.4);
  EXPECT_EQ(bubbles[2]->position(), Vec2(46 - 5, 115 + 70));
  EXPECT_EQ(bubbles[0]->position(), Vec2(0.84 * 1334 + 10, 700 - 55));
}

TEST_F(GameTest, TheFriendRoomCounterStaysHiddenAndTheTableStartsFree) {
  EXPECT_FALSE(state().left_count_bg->is_visible());
  EXPECT_FALSE(state().ptr_btn_start->is_visible());
  EXPECT_TRUE(state().btn_chat->is_visible());
  EXPECT_FALSE(state().trust_layer->is_visible());
  EXPECT_FALSE(state().back_layer->is_visible());
  EXPECT_FALSE(state().dissolve_layer->is_visible());
  EXPECT_EQ(state().string_chat.size(), 10u);
  // Seven single bits, turned by one place: entry 0 holds the highest, 0x40, and entry n holds 1
  // << (n - 1), so entry 5 is 0x10.
  EXPECT_EQ(state().table_week_index, (std::array<int64_t, 7>{0x40, 1, 2, 4, 8, 0x10, 0x20}));
  ASSERT_EQ(h->log().count("set_bugle_custom"), 1u);
  // The area travels as JSON text and is parsed before comparing, so key order does not matter. It
  // reaches 20 beyond each side (1334 + 40 = 1374), and 714 + 36 = 750 meets the screen's height.
  EXPECT_EQ(engine::json::parse(h->log().last("set_bugle_custom")->args[0].get<std::string>(), "area"),
            (Json{{"width", 1374}, {"height", 36}, {"x", -20}, {"y", 714}, {"bool_touch", true}}));
}

}  // namespace
}  // namespace client::testing
