// The handlers around the hand: room settings, friend-room data, the banker's run, trust, the
// tiles-left hint, the ready countdowns of the others, a robot's open hand and festival ownership.
#include <gtest/gtest.h>

#include "client/src/game/button_event.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/background_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

// The hand status decides what a settings message does to the table: while it is free the numbers
// are only stored, so the first half checks the state and a hidden plate. The second half sends
// the settings again in play and checks what is drawn.
TEST_F(FlowTest, RoomSettingsWhileFreeAreKeptWithoutTouchingTheTable) {
  seat_table();
  const game_layer_state& s = state();
  EXPECT_EQ(s.base_gold, 100);
  EXPECT_EQ(s.consume_gold, 20);
  EXPECT_EQ(s.ready_time, 15);
  EXPECT_EQ(s.lock_time, 8);
  EXPECT_EQ(s.ting_da, 3);
  EXPECT_EQ(s.ws_max_award_count, 3);
  EXPECT_FALSE(s.table_id_bg->is_visible());
  // Saved so that the last check can prove the stake text came with the second message and did not
  // stand there before.
  const std::string label = s.table_id->string();

  // During a hand (a reconnect): the plate drops in from above with the stake.
  get_frame_tools().set_game_status(GameStatus::playing);
  Json config = default_config();
  // With ws_day missing the message is still handled, and the field reads 0.
  config.erase("ws_day");
  message(MessageType::SUB_S_GAME_CONFIG, config);
  EXPECT_EQ(s.ws_day, 0);
  EXPECT_TRUE(s.table_id_bg->is_visible());
  // The plate starts 20 above the top edge, at 770, and after 1.1 seconds rests 17 below it, at
  // 733.
  EXPECT_DOUBLE_EQ(s.table_id_bg->position().y, 750 + 20);
  advance(1.1);
  EXPECT_DOUBLE_EQ(s.table_id_bg->position().y, 750 - 17);
  EXPECT_EQ(s.table_id->string(), "底分:100");
  EXPECT_NE(label, "底分:100");
}

TEST_F(FlowTest, TheBankersRunAndTheFriendRoomsLabels) {
  seat_table();
  const game_layer_state& s = state();
  message(MessageType::SUB_S_LIAN_ZHUANG_COUNT, Json{{"zhuang", 2}, {"ani", true}});
  EXPECT_TRUE(s.label_lian_zhuang->is_visible());
  EXPECT_EQ(s.label_lian_zhuang->string(), "连庄x2");
  // The message may come without its ani field. A run of 0 hides the label.
  message(MessageType::SUB_S_LIAN_ZHUANG_COUNT, Json{{"zhuang", 0}});
  EXPECT_FALSE(s.label_lian_zhuang->is_visible());

  // A friend room: the run goes into the stake label, whose visibility stays.
  state().globals.ROOM_MODE = ROOM_MODE_FRIEND;
  // Room mode and status are set first because message() delivers at once, so the handler meets
  // whatever the state holds at that moment.
  get_frame_tools().set_game_status(GameStatus::playing);
  message(MessageType::SUB_S_GAME_CONFIG, default_config());
  ASSERT_TRUE(s.friends_base_label->is_visible());
  EXPECT_EQ(s.friends_base_label->string(), "底分:100");
  // Hidden by hand so that the next message can show that the run rewrites the text and leaves
  // visibility alone.
  state().friends_base_label->set_visible(false);
  message(MessageType::SUB_S_LIAN_ZHUANG_COUNT, Json{{"zhuang", 3}, {"ani", false}});
  EXPECT_EQ(s.friends_base_label->string(), "底分:100  连庄x3");
  EXPECT_FALSE(s.friends_base_label->is_visible());
  EXPECT_FALSE(s.label_lian_zhuang->is_visible());
}

TEST_F(FlowTest, FriendRoomDataShowsTheCodeTheRoundsAndTheGradesTipOnce) {
  seat_table();
  const game_layer_state& s = state();
  // Only the round numbers vary; data_count has to match the two names and two grades.
  auto info = [](int64_t current, int64_t total) {
    return Json{{"code", "807311"}, {"currcount", current}, {"totalcount", total}, {"data_count", 2},
                {"name", {"甲", "乙"}},  {"grade", {12, -12}}};
  };
  message(MessageType::SUB_S_FRIENDPARAMRTER_INFO, info(0, 8));
  EXPECT_EQ(s.table_id->string(), "房间号:807311");
  EXPECT_TRUE(s.left_count_bg->is_visible());
  EXPECT_EQ(s.left_count->string(), "0/8");
  EXPECT_FALSE(s.tips_bg->is_visible());
  ASSERT_TRUE(s.grade_list);
  ASSERT_EQ(s.grade_list->size(), 2u);
  // The second row carries the second grade with its sign, so the parallel name and grade lists
  // are joined by position.
  EXPECT_EQ((*s.grade_list)[1].grade, -12);

  message(MessageType::SUB_S_FRIENDPARAMRTER_INFO, info(1, 8));
  EXPECT_TRUE(s.tips_bg->is_visible());
  // Hidden by hand, otherwise a tip left open from the first round could not be told from one
  // shown again.
  state().tips_bg->set_visible(false);
  message(MessageType::SUB_S_FRIENDPARAMRTER_INFO, info(2, 8));
  EXPECT_FALSE(s.tips_bg->is_visible());  // never twice in a table scene
  // When current equals total the text is not rewritten: it stays at 2/8 although the stored
  // currcount becomes 8, as the check after the refused message confirms.
  message(MessageType::SUB_S_FRIENDPARAMRTER_INFO, info(8, 8));
  EXPECT_EQ(s.left_count->string(), "2/8");  // the last hand keeps the label

  // More rows than the lists hold is refused whole.
  Json bad = info(3, 8);
  bad["data_count"] = 5;
  const size_t errors = reported_errors();
  message(MessageType::SUB_S_FRIENDPARAMRTER_INFO, bad);
  // The refusal comes before anything is stored: currcount is still 8, not the 3 of the bad
  // message, and the two old rows survive. It is reported as exactly one error.
  EXPECT_EQ(reported_errors(), errors + 1);
  EXPECT_EQ(s.friend_info->currcount, 8);
  EXPECT_EQ(s.grade_list->size(), 2u);

  // The banker of the next hand counts it in.
  message(MessageType::SUB_S_FRIENDPARAMRTER_INFO, info(3, 8));
  // The data says 3 of 8, and the banker message raises the shown number by one, to 4/8.
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 1}});
  EXPECT_EQ(s.left_count->string(), "4/8");
}

TEST_F(FlowTest, TrustRobotHandsReadyRingsTheTilesLeftHintAndFestivalOwnership) {
  seat_table();
  game_layer_state& s = state();
  // The own player sits at chair 2, so trust for chair 1 must change neither the trust layer nor
  // the automatic win; the same message for chair 2 switches both on.
  message(MessageType::SUB_S_USER_TRUST, Json{{"chair", 1}, {"trust", true}});
  EXPECT_FALSE(s.trust_layer->is_visible());
  EXPECT_FALSE(s.ting_hint_layer->auto_hu());
  message(MessageType::SUB_S_USER_TRUST, Json{{"chair", 2}, {"trust", true}});
  EXPECT_TRUE(s.trust_layer->is_visible());
  EXPECT_TRUE(s.ting_hint_layer->auto_hu());

  message(MessageType::SUB_S_SHOW_ROBOT_CARDS, Json{{"nChairId", 2}, {"cbCardsData", {11, 12}}});
  EXPECT_TRUE(pile(UserIndex::down, LayoutCardsType::hand).empty());  // the own hand is not a robot's
  message(MessageType::SUB_S_SHOW_ROBOT_CARDS, Json{{"nChairId", 3}, {"cbCardsData", {11, 12}}});
  EXPECT_EQ(pile(UserIndex::left, LayoutCardsType::hand), (CardList{11, 12}));

  // Times are listed by chair and clocks by view less one, so chair 0 with 9 seconds drives clock
  // 0. The last clock's total is 15, the configured ready time, and not the 6 seconds sent for
  // chair 3.
  message(MessageType::SUB_S_READY_TIME, Json{{"time", {9, 8, 7, 6}}});
  EXPECT_DOUBLE_EQ(s.game_user->player_clock()[0]->remaining(), 9);  // chair 0 at view 1
  EXPECT_FALSE(s.game_user->player_clock()[2]->running());          // not the own view
  EXPECT_DOUBLE_EQ(s.game_user->player_clock()[3]->total(), 15);

  message(MessageType::SUB_S_LEAVE_CARDS_HINT, Json{{"count", 10}});
  EXPECT_TRUE(s.hint_leave_count_bg->is_visible());
  EXPECT_EQ(s.hint_leave_count->string(), "10");
  // After 2.1 seconds the hint has faded out and stands at 562.5 + 70 = 632.5.
  advance(2.1);
  EXPECT_EQ(s.hint_leave_count_bg->opacity(), 0);
  EXPECT_DOUBLE_EQ(s.hint_leave_count_bg->position().y, 750 * 3 / 4.0 + 70);

  // The background layer does not exist until festival data arrives. That message creates it
  // hidden, at the top order, so code using the pointer earlier must allow for null.
  EXPECT_FALSE(s.m_pSetBackgroundLayer);
  message(MessageType::SUB_S_MID_AUTUMN, Json{{"data", {{{"index", 4}, {"status", 1}, {"ingot", 60}}}}});
  ASSERT_TRUE(s.m_pSetBackgroundLayer);
  EXPECT_FALSE(s.m_pSetBackgroundLayer->is_visible());
  EXPECT_EQ(s.m_pSetBackgroundLayer->local_z_order(), LAYER_ZORDER::TOP);
}

}  // namespace
}  // namespace client::testing
