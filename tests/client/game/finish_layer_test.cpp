// The settlement window: the rows' gold, names, places and gold-cap badges, the fan rows, the
// winner's melds and hand, the looks by result, the buttons by room kind and window type, and the
// countdown and task panel with their timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/src/uilayer/frame_task_win.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/ready_clock.h"
#include "engine/scroll_view.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using G = std::array<int64_t, GAME_PLAYER>;
using N = std::array<std::string, GAME_PLAYER>;

Json open_task() {
  return {{"gameid", 228},       {"task_id", 1},       {"style", {{"label", 1}}}, {"status", 1},
          {"task_name", "对局三次"}, {"task_count", 3},   {"complete_count", 5},   {"curr_count", 1},
          {"task_logo_url", "l.png"}, {"reward_name", "金币"}, {"reward", Json::array()}, {"task_model", "m"}};
}

class FinishLayer : public GameTest {
 protected:
  finish_layer& win() { return *state().finish_layer; }
  // The seat map as the server sends it: seats by chair; the own chair is 2.
  void seat_map(std::vector<int> seats) {
    state().table_user_seat = std::move(seats);
    state().selfSeat = state().table_user_seat[static_cast<size_t>(self_chair)];
    state().isGetSeat = true;
  }
  void rows(const G& gold, const G& gold_status = {}) {
    win().init_user_item(gold, N{"\xd5\xc5\xc8\xfd", "b", "c", "d"}, G{0, 2, 0, 0}, 1, gold_status);
  }
  // The frame asked for the game's tasks once as it started; these count the window's own asks.
  size_t task_requests() {
    size_t n = 0;
    for (const auto& r : h->hall().requests()) n += r.path == "/task/list";
    return n - 1;
  }
  static void expect_at(const CSelfHandCard3DPtr& tile, double x, double y) {
    EXPECT_NEAR(tile->position().x, x, 1e-9);
    EXPECT_NEAR(tile->position().y, y, 1e-9);
  }
};

TEST_F(FinishLayer, GoldIsWrittenWholeUpToAHundredThousandAndInTenThousandsBeyond) {
  struct Case {
    int64_t gold;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "+0"},
      {100000, "+100000"},
      {100001, "+10.0001万"},
      {123456, "+12.3456万"},
      {150000, "+15万"},
      {-100000, "-100000"},
      {-100001, "-10.0001万"},
      {-250000, "-25万"},
      {123456789012345678, "+12345678901235万"},  // 14 significant digits
  };
  for (const Case& c : cases) EXPECT_EQ(CUserInfoItem::gold_text(c.gold), c.text) << c.gold;
  seat_map({0, 1, 2, 3});
  rows(G{0, -100001, 100001, 5});
  EXPECT_EQ(win().rows()[0]->gold_label()->string(), "+0");
  EXPECT_EQ(win().rows()[0]->gold_label()->font()->name, "resources/number_gold/kotr_yjb.fnt");
  EXPECT_EQ(win().rows()[1]->gold_label()->string(), "-10.0001万");
  EXPECT_EQ(win().rows()[1]->gold_label()->font()->name, "resources/number_gold/kotr_sjb.fnt");
}

TEST_F(FinishLayer, RowsShowNamesBankerOwnRowAndPlacesByTheTablesSeatMap) {
  // Seats rotated: chair 2 (own) sits at seat 0, chair 3 at seat 1, chair 0 at seat 2, chair 1 at 3.
  seat_map({2, 3, 0, 1});
  rows(G{1, 2, 3, 4});
  const auto& r = win().rows();
  EXPECT_EQ(r[0]->name_label()->string(), "张三");  // converted from GBK
  EXPECT_EQ(r[0]->location_label()->string(), "(对家)");
  EXPECT_EQ(r[1]->location_label()->string(), "(上家)");
  EXPECT_EQ(r[2]->location_label()->string(), "(自己)");
  EXPECT_EQ(r[3]->location_label()->string(), "(下家)");
  EXPECT_TRUE(r[2]->is_self());
  EXPECT_TRUE(r[2]->highlight()->is_visible());
  EXPECT_FALSE(r[0]->highlight()->is_visible());
  EXPECT_TRUE(r[1]->banker_mark()->is_visible());
  EXPECT_FALSE(r[0]->banker_mark()->is_visible());
  EXPECT_TRUE(r[1]->status_image()->is_visible());
  EXPECT_EQ(r[1]->status_image()->picture().name(), "status2.png");
  EXPECT_FALSE(r[0]->status_image()->is_visible());
  // Rows 1 to 3 carry the separator, the last none; each stands 70 below the one before.
  EXPECT_TRUE(r[2]->separator());
  EXPECT_FALSE(r[3]->separator());
  EXPECT_DOUBLE_EQ(r[0]->position().y - r[1]->position().y, 70);
  EXPECT_EQ(r[0]->local_z_order(), 200);
  // The avatar shows the own player.
  EXPECT_EQ(win().avatar()->user_id(), 300);
}

TEST_F(FinishLayer, GoldCapBadgesAndTheirBubble) {
  seat_map({0, 1, 2, 3});
  state().max_win = 5000;
  rows(G{}, G{0, 1, 2, 3});
  const auto& r = win().rows();
  EXPECT_FALSE(r[0]->gold_status_button()->is_visible());
  EXPECT_TRUE(r[1]->gold_status_button()->is_visible());
  EXPECT_EQ(r[2]->hint_label()->string(), "单人赢钱不超过自身携带数目");
  EXPECT_EQ(r[3]->hint_label()->string(), "单局每人最多输5000金币");
  // State 4 keeps the previous text; state 3 without a known maximum keeps it too.
  r[3]->set_gold_status(4);
  EXPECT_EQ(r[3]->hint_label()->string(), "单局每人最多输5000金币");
  state().max_win.reset();
  r[2]->set_gold_status(3);
  EXPECT_EQ(r[2]->hint_label()->string(), "单人赢钱不超过自身携带数目");

  // A tap on a broke badge shows nothing; on a capped one the bubble fades in, stays, fades out.
  r[1]->on_btn_gold_status(engine::TouchEventType::ended);
  EXPECT_FALSE(r[1]->hint_bubble()->is_visible());
  r[3]->on_btn_gold_status(engine::TouchEventType::ended);
  EXPECT_TRUE(r[3]->hint_bubble()->is_visible());
  EXPECT_EQ(r[3]->hint_bubble()->opacity(), 0);
  advance(0.6);
  EXPECT_EQ(r[3]->hint_bubble()->opacity(), 255);
  advance(4.5);
  EXPECT_EQ(r[3]->hint_bubble()->opacity(), 0);
}

TEST_F(FinishLayer, FanRowsHideTheirMissingOrZeroItems) {
  win().set_fan_count({12, 0, 3});
  EXPECT_EQ(win().fan_total()->string(), "12");
  EXPECT_FALSE(win().fan_row(1)->is_visible());
  EXPECT_TRUE(win().fan_row(2)->is_visible());
  EXPECT_EQ(win().fan_row(2)->string(), "3");
  for (int row : {3, 4, 5}) EXPECT_FALSE(win().fan_row(row)->is_visible());
  // Rows keep their places: 37 apart from the top.
  EXPECT_DOUBLE_EQ(win().fan_row(1)->position().y - win().fan_row(2)->position().y, 37);
  win().set_fan_count({});
  EXPECT_EQ(win().fan_total()->string(), "0");
  for (int row = 1; row <= 5; ++row) EXPECT_FALSE(win().fan_row(row)->is_visible());
}

TEST_F(FinishLayer, MeldsAndHandLaidOutWithBacksTopTilesGoldMarksAndTheWinningTileApart) {
  state().byte_caishen_card = 19;
  const std::vector<Meld> melds = {{{23, 23, 23, 23}, HT_MJ_ANGANG}, {{31, 31, 31, 31}, HT_MJ_MINGGANG1},
                                   {{15, 16, 17}, HT_MJ_LEFTCHI}};
  win().set_show_cards(melds, {11, 12, 19, 41, 42, 13, 14}, {0, 5}, true);
  const auto& heap = win().heap_tiles();
  ASSERT_EQ(heap.size(), 11u);
  const double step = 72 * 0.6 - 5;
  // A concealed kong: three backs and the fourth face up, 15 over the middle one.
  for (int j = 0; j < 3; ++j) EXPECT_EQ(heap[static_cast<size_t>(j)]->getCardValue(), 0) << j;
  EXPECT_EQ(heap[3]->getCardValue(), 23);
  expect_at(heap[3], -320 + step, 65);
  expect_at(heap[0], -320, 50);
  // The next meld starts 10 further on; an exposed kong shows four faces the same way.
  expect_at(heap[4], -320 + 3 * step + 10, 50);
  EXPECT_EQ(heap[4]->getCardValue(), 31);
  expect_at(heap[7], -320 + 4 * step + 10, 65);
  EXPECT_EQ(heap[8]->getCardValue(), 15);
  // Later tiles lie over earlier ones.
  EXPECT_EQ(heap[0]->local_z_order(), 101);
  EXPECT_EQ(heap[1]->local_z_order(), 102);

  const auto& hand = win().hand_tiles();
  ASSERT_EQ(hand.size(), 7u);
  const double start = -320 + 9 * step + 30;
  expect_at(hand[0], start, 50);
  // King places 0 and 5 show the gold with its mark whatever the list holds there.
  EXPECT_EQ(hand[0]->getCardValue(), 19);
  EXPECT_TRUE(hand[0]->cornerImage()->is_visible());
  EXPECT_EQ(hand[5]->getCardValue(), 19);
  EXPECT_TRUE(hand[5]->cornerImage()->is_visible());
  // A listed gold tile elsewhere carries the mark too; others none.
  EXPECT_TRUE(hand[2]->cornerImage()->is_visible());
  EXPECT_FALSE(hand[1]->cornerImage()->is_visible());
  // The winning tile stands 10 apart.
  EXPECT_NEAR(hand[6]->position().x - hand[5]->position().x, step + 10, 1e-9);

  // Robbing the gold: no gap. The tiles go back to the reuse list and come out again.
  win().set_show_cards({}, {11, 12, 13}, {}, false);
  EXPECT_NEAR(win().hand_tiles()[2]->position().x - win().hand_tiles()[1]->position().x, step, 1e-9);
  expect_at(win().hand_tiles()[0], -320, 50);
  EXPECT_EQ(win().free_tiles().size(), 15u);
  // Every tile comes out of the reuse list with the face-up body, the backs of a former call too.
  win().set_show_cards({}, std::vector<int>(18, 21), {}, false);
  EXPECT_TRUE(win().free_tiles().empty());
  for (const auto& tile : win().hand_tiles()) {
    EXPECT_EQ(tile->picture().name(), "bottom_extra_bg.png");
    EXPECT_EQ(tile->getCardValue(), 21);
  }
}

TEST_F(FinishLayer, LooksByResult) {
  win().play_animation(RESULT_KIND_WIN);
  EXPECT_TRUE(win().is_visible());
  EXPECT_TRUE(win().win_title()->is_visible());
  EXPECT_EQ(win().win_title()->string(), "胜利");
  EXPECT_EQ(win().panel()->picture().name(), "resources/result_bg_win.png");
  EXPECT_EQ(win().level_bar_background()->picture().name(), "progress_bg_win.png");
  state().win_count = 2;
  win().play_animation(RESULT_KIND_WIN);
  EXPECT_EQ(win().win_title()->string(), "2连胜");
  win().play_animation(RESULT_KIND_LOST);
  EXPECT_FALSE(win().win_title()->is_visible());
  EXPECT_TRUE(win().result_title()->is_visible());
  EXPECT_EQ(win().result_title()->picture().name(), "result_fail.png");
  EXPECT_EQ(win().panel()->picture().name(), "resources/result_bg_fail.png");
  // Fled: both titles hidden, the panel keeps the last look.
  win().play_animation(RESULT_KIND_FLEE);
  EXPECT_FALSE(win().result_title()->is_visible());
  EXPECT_FALSE(win().win_title()->is_visible());
  EXPECT_EQ(win().panel()->picture().name(), "resources/result_bg_fail.png");
  win().play_animation(RESULT_KIND_DRAW);
  EXPECT_EQ(win().result_title()->picture().name(), "result_draw.png");

  // The game's level table is empty: only the score change shows.
  win().set_score(12);
  EXPECT_EQ(win().score_label()->string(), "+12");
  win().set_score(-5);
  EXPECT_EQ(win().score_label()->string(), "-5");
  EXPECT_EQ(win().level_image()->picture().name(), "score_level_1.png");
  EXPECT_EQ(win().level_bar()->percentage(), 0);
  win().set_hu_type(3);
  EXPECT_EQ(win().hu_type_image()->picture().name(), "hutype3.png");
  win().set_hu_type(0);
  EXPECT_FALSE(win().hu_type_image()->is_visible());
}

TEST_F(FinishLayer, AWonHandShowsThePanelAndCountsDownTheReadyTimeOrTenSeconds) {
  win().set_liuju(false);
  EXPECT_TRUE(win().is_visible());
  EXPECT_TRUE(win().panel()->is_visible());
  EXPECT_FALSE(win().liuju_image()->is_visible());
  EXPECT_DOUBLE_EQ(win().bottom_bar()->position().y, -256);
  EXPECT_EQ(win().end_clock()->int_time(), 10);  // no room settings yet
  EXPECT_TRUE(win().end_clock()->is_visible());
  EXPECT_TRUE(win().change_table_button()->is_visible());
  EXPECT_TRUE(win().continue_button()->is_visible());
  EXPECT_FALSE(win().again_button()->is_visible());
  EXPECT_FALSE(win().grade_button()->is_visible());
  win().hide_layer();
  EXPECT_FALSE(win().is_visible());
  EXPECT_FALSE(win().end_clock()->is_visible());

  state().ready_time = 15;
  win().set_liuju(true);
  EXPECT_EQ(win().end_clock()->int_time(), 15);
  EXPECT_TRUE(win().liuju_image()->is_visible());
  EXPECT_FALSE(win().panel()->is_visible());
  EXPECT_DOUBLE_EQ(win().bottom_bar()->position().y, -100);
  // The clock never leaves the table.
  advance(16);
  EXPECT_FALSE(h->game_closed());
  EXPECT_TRUE(win().is_visible());
}

TEST_F(FinishLayer, WindowTypesChooseTheButtons) {
  struct Case {
    std::optional<int> type;
    bool change, cont, again, grade;
  };
  const std::vector<Case> cases = {
      {std::nullopt, true, true, false, false}, {1, false, false, true, false}, {7, false, false, true, false},
      {2, false, false, false, true},           {0, true, true, true, true},
  };
  for (const Case& c : cases) {
    win().set_window_type(c.type);
    SCOPED_TRACE(c.type.value_or(-1));
    EXPECT_EQ(win().change_table_button()->is_visible(), c.change);
    EXPECT_EQ(win().continue_button()->is_visible(), c.cont);
    EXPECT_EQ(win().again_button()->is_visible(), c.again);
    EXPECT_EQ(win().grade_button()->is_visible(), c.grade);
  }
}

TEST_F(FinishLayer, TheBackButtonOnlyHidesTheWindow) {
  win().set_liuju(false);
  const engine::Vec2 back = win().back_button()->convert_to_world_space_ar({0, 0});
  h->tap(back.x, back.y);
  h->pump();
  EXPECT_FALSE(win().is_visible());
  EXPECT_TRUE(win().end_clock()->counting());
}

TEST_F(FinishLayer, TheTaskPanelShowsItsRowsForTwoSecondsOutsideFriendRooms) {
  h->hall().set_route("/task/list", sim::HallRoute{200, Json{{"resdata", Json::array({open_task()})}}.dump()});
  win().set_liuju(false);
  h->pump();
  EXPECT_EQ(task_requests(), 1u);
  frame_task_win& task = *win().get_task_win();
  EXPECT_DOUBLE_EQ(task.scale(), 0.85);
  EXPECT_TRUE(win().task_timer_pending());
  advance(1.9);
  EXPECT_FALSE(task.open_button().is_visible());
  advance(0.5);
  EXPECT_FALSE(win().task_timer_pending());
  EXPECT_TRUE(task.open_button().is_visible());  // the rows slid out
}

TEST_F(FinishLayer, HidingOrTearingDownCancelsThePendingTaskTimer) {
  h->hall().set_route("/task/list", sim::HallRoute{200, Json{{"resdata", Json::array({open_task()})}}.dump()});
  win().set_liuju(false);
  h->pump();
  advance(1);
  win().hide_layer();  // the next hand begins before the timer is due
  EXPECT_FALSE(win().task_timer_pending());
  win().get_task_win()->on_btn_open();
  advance(3);
  EXPECT_FALSE(win().get_task_win()->open_button().is_visible());

  win().set_liuju(false);
  h->pump();
  win().shut_clock();
  EXPECT_FALSE(win().task_timer_pending());
  EXPECT_FALSE(win().end_clock()->counting());

  // A timer pending when the client is torn down goes with the window.
  win().set_liuju(false);
  h->unload_client();
  h->advance(3);
}

class FriendRoomFinish : public FinishLayer {
 protected:
  FriendRoomFinish() { room["room_mode"] = ROOM_MODE_FRIEND; }
};

TEST_F(FriendRoomFinish, NoCountdownAndNoTaskPanel) {
  win().set_liuju(true);
  h->pump();
  EXPECT_TRUE(win().is_visible());
  EXPECT_FALSE(win().end_clock()->is_visible());
  EXPECT_EQ(task_requests(), 0u);
  EXPECT_FALSE(win().task_timer_pending());
  // A drawn hand before any window type keeps change table and continue.
  EXPECT_TRUE(win().change_table_button()->is_visible());
  EXPECT_TRUE(win().continue_button()->is_visible());
}

}  // namespace
}  // namespace client::testing
