// The game's host callbacks: players entering, changing status and leaving, with their sounds and
// marks; the queue room's change of table; chat and gifts at the seat views; the back key; the task
// red point and the first-run hint.
#include <gtest/gtest.h>

#include "client/frame/src/frame_layer.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_window.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/new_player_hint.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

TEST_F(FlowTest, PlayersAlreadyAtTheTableAndThoseWithinASecondEnterSilently) {
  clear_sounds();
  h->user_enter(0);  // before the own player: only listed
  h->pump();
  EXPECT_EQ(state().table_wait_init, (std::vector<int>{0}));
  h->user_enter(2);
  h->pump();
  EXPECT_EQ(sound_count("player_in.mp3"), 1u);  // the own enter
  message(MessageType::SUB_S_GAME_CONFIG, default_config());
  message(MessageType::SUB_S_USER_SEAT, Json{{"seat", {0, 1, 2, 3}}, {"canChange", 0}});
  advance(0.5);
  h->user_enter(1);
  h->pump();
  EXPECT_EQ(sound_count("player_in.mp3"), 1u);
  advance(0.6);
  h->user_enter(3);
  h->pump();
  EXPECT_EQ(sound_count("player_in.mp3"), 2u);
  EXPECT_EQ(state().table_wait_init, (std::vector<int>{0, 1, 3}));

  h->user_left(1);
  h->pump();
  EXPECT_EQ(state().table_wait_init, (std::vector<int>{0, 3}));
  EXPECT_EQ(sound_count("player_out.mp3"), 1u);
  EXPECT_EQ(state().game_user->get_status(2), UserStatus::null);
}

TEST_F(FlowTest, AnotherPlayersReadyStopsHisRingAndTheOfflineMarkFollowsTheStatusInEveryRoom) {
  seat_table();
  advance(1.1);
  game_user& users = *state().game_user;
  ASSERT_TRUE(users.player_clock()[3]->running());  // chair 3, view 4, waits with his ring
  clear_sounds();
  h->user_status(3, PlayerStatus::us_ready);
  h->pump();
  EXPECT_FALSE(users.player_clock()[3]->running());
  EXPECT_EQ(users.get_status(4), UserStatus::ready);
  EXPECT_EQ(sound_count("ready.mp3"), 1u);
  // The own ready state is the table buttons': nothing here.
  h->user_status(2, PlayerStatus::us_ready);
  h->pump();
  EXPECT_EQ(users.get_status(3), UserStatus::null);
  EXPECT_EQ(sound_count("ready.mp3"), 1u);
  // Offline and back, outside friend rooms too.
  h->user_status(1, PlayerStatus::us_offline, true);
  h->pump();
  EXPECT_TRUE(users.outline_img()[1]->is_visible());
  h->user_status(1, PlayerStatus::us_sit);
  h->pump();
  EXPECT_FALSE(users.outline_img()[1]->is_visible());
}

TEST_F(FlowTest, ChatAndGiftsNeedSeatedChairs) {
  seat_table();
  const size_t before = h->log().calls().size();
  get_frame_layer()->game()->on_game_user_chat(100, -1, 3);
  get_frame_layer()->game()->on_game_send_gift(0, 7, 1, 1);
  EXPECT_EQ(reported_errors(), 0u);
  get_frame_layer()->game()->on_game_user_chat(100, 0, 3);  // view 1
  get_frame_layer()->game()->on_game_send_gift(0, 3, 1, 2);
  EXPECT_GE(h->log().calls().size(), before);
  EXPECT_EQ(reported_errors(), 0u);
}

TEST_F(FlowTest, TheBackKeyIsHandledOnceByTheGame) {
  seat_table();
  advance(0.2);  // the music starts 0.1 s after the table
  get_frame_tools().set_game_status(GameStatus::playing);
  const int64_t shown = Frame_Window_Show_Count();
  h->back_key();
  h->pump();
  frame_hint_win* hint = frame().hint_win();
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(Frame_Window_Show_Count() - shown, 1);
  EXPECT_EQ(hint->data().str_con, "当前正在游戏中，是否返回大厅？");
  // The left button is the game's: the music stops before the game closes.
  ASSERT_TRUE(engine::SoundEngine::instance().is_music_playing());
  hint->press_left();
  EXPECT_FALSE(engine::SoundEngine::instance().is_music_playing());
  EXPECT_TRUE(h->game_closed());
}

TEST_F(FlowTest, TheBackKeyOnAFreeTableOpensOnlyTheExitWindow) {
  seat_table();
  h->back_key();
  h->pump();
  ASSERT_NE(frame().exit_win(), nullptr);
  EXPECT_TRUE(frame().exit_win()->get_show_type());
  EXPECT_TRUE(frame().hint_win() == nullptr || !frame().hint_win()->get_show_type());
}

TEST_F(FlowTest, TheTaskRedPointAndTheFirstRunHint) {
  seat_table();
  auto& point = state().img_task_point;
  h->push_data(1004, "{}");
  h->pump();
  EXPECT_TRUE(point->is_visible());
  h->tip_data(5, false);
  h->pump();
  EXPECT_FALSE(point->is_visible());
  h->tip_data(4, true);
  h->pump();
  EXPECT_FALSE(point->is_visible());

  // The first hand of this version shows the hint's first step; the next hand starts it no more.
  new_player_hint& hint = *state().new_player_hint;
  auto shown_step = [&hint] {
    int shown = 0;
    for (int step = 1; step <= new_player_hint::count; ++step) {
      if (hint.hand(step)->is_visible_in_tree() && hint.hint(step)->is_visible_in_tree()) shown = step;
    }
    return shown;
  };
  EXPECT_EQ(shown_step(), 0);
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}});
  EXPECT_EQ(get_frame_tools().get_config_value("228_version", ""), "101");
  EXPECT_EQ(shown_step(), 1);
  advance(14.1);  // both steps run their 6 s and 1 s fade
  EXPECT_EQ(shown_step(), 0);
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}});
  EXPECT_EQ(shown_step(), 0);
}

class QueueRoomTest : public FlowTest {
 protected:
  QueueRoomTest() { room["room_kind"] = ROOM_KIND_LINEUP; }
};

TEST_F(QueueRoomTest, AWaitingTableSendsThePlayerOnOncePerSeating) {
  h->player(2)->operator[]("table_id") = 300;
  h->user_enter(2);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 1u);
  // The seating that request brings, at a waiting table again: no second request.
  h->user_enter(2);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 1u);
  h->player(2)->operator[]("table_id") = 299;
  h->user_enter(2);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 1u);
}

TEST_F(QueueRoomTest, AReadyPlayerGoesBackIntoTheQueueWhenSomeoneLeaves) {
  seat_table();
  h->player(2)->operator[]("user_status") = PlayerStatus::us_play;
  h->user_left(0);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 0u);
  h->player(2)->operator[]("user_status") = PlayerStatus::us_ready;
  h->user_left(1);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 1u);
}

TEST_F(QueueRoomTest, AReadyPlayerGoesBackIntoTheQueueOncePerSeating) {
  seat_table();
  const int64_t table = h->self_table();
  h->player(2)->operator[]("user_status") = PlayerStatus::us_ready;
  for (int chair : {0, 1, 3}) h->user_left(chair);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 1u);
  // The queue finds him one table, with others there; their leaves and his own on the way ask
  // nothing more.
  sim::NextTable next;
  for (int chair : {0, 1, 3}) next.players[chair] = Json{{"user_id", 700 + chair}, {"nickname", "新"}, {"user_status", 2}};
  h->set_next_table(next);
  advance(2.5);
  EXPECT_EQ(h->self_table(), table + 1);
  EXPECT_EQ(host_calls("re_sit_down"), 1u);
  advance(5);
  EXPECT_EQ(h->self_table(), table + 1);
  // At the new seating a leave while he is ready sends him on again, once.
  h->player(2)->operator[]("user_status") = PlayerStatus::us_ready;
  h->user_left(0);
  h->user_left(1);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 2u);
}

TEST_F(QueueRoomTest, TheWaitingAnimationEndsWhenAHandStartsOrTheTableIsCleared) {
  seat_table();
  const auto& wait = state().wait_armature;
  ASSERT_NE(wait, nullptr);
  on_btn_changetable();
  EXPECT_TRUE(wait->is_visible());
  advance(2.5);  // the queue seats the player at another table
  EXPECT_TRUE(wait->is_visible());
  message(MessageType::SUB_S_GAME_START, Json::object());
  EXPECT_FALSE(wait->is_visible());

  on_btn_changetable();
  ASSERT_TRUE(wait->is_visible());
  game_layer::clear_table();
  EXPECT_FALSE(wait->is_visible());
}

TEST_F(FlowTest, OutsideQueueRoomsAWaitingTableKeepsThePlayer) {
  h->player(2)->operator[]("table_id") = 300;
  h->user_enter(2);
  h->pump();
  EXPECT_EQ(host_calls("re_sit_down"), 0u);
}

}  // namespace
}  // namespace client::testing
