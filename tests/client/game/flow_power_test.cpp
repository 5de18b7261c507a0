// Button power, the countdowns it starts (the own ready ring and the table lock), clearing the
// table, the ready countdown badge and the suggested-discard panel's strip.
#include <gtest/gtest.h>

#include "client/src/game/button_event.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/out_hint_layer.h"
#include "client/src/overlays/ready_clock.h"
#include "client/src/table_3d_layout.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

// One row of the table below. The defaults describe a call that shows nothing, starts no countdown
// and leaves the tiles discardable, so a row names only what differs. Designated initializers must
// follow the order of declaration, so a new field has to stand where the rows can still name their
// fields in order.
struct PowerCase {
  // Printed only when the discard check fails; the test names come from the row's index.
  const char* what;
  // The bits that show or start something, then those that qualify them: for a button, whether it
  // can be touched; for the own ring, whether running out closes the game.
  int64_t power, enable;
  bool friend_room = false;
  bool table_free = false;
  // Expected afterwards (buttons: shown, touchable).
  bool start_shown = false, start_touch = false, change_shown = false, change_touch = false;
  bool grade_shown = false, invite_shown = false;
  // The first is the own ready ring; ring_exit is looked at only in rows where ring is true,
  // because only those let the time run out.
  bool ring = false, ring_exit = false, table_clock = false, lock = false;
  bool waiting_hint = false;
  // Whether the own tiles may be discarded afterwards (none: not looked at); the turn had begun.
  std::optional<bool> can_out = true;
  // The number of send_ready_data host calls the power change itself must cause.
  size_t ready_requests = 0;
};

class PowerTest : public FlowTest, public ::testing::WithParamInterface<PowerCase> {};

// Each row starts from a seated table in the middle of the own turn, so that bits which end the
// turn have something to end, and makes a single power call.
TEST_P(PowerTest, TheBitsOfButtonPower) {
  const PowerCase& c = GetParam();
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  own_turn(25);  // the turn had begun: the tiles may be discarded
  // Set after seating and dealing, so these rows differ from the others only in the room mode and
  // table status the power call sees.
  if (c.friend_room) state().globals.ROOM_MODE = ROOM_MODE_FRIEND;
  if (c.table_free) get_frame_tools().set_game_status(GameStatus::free);
  // Hides the table clock beforehand, so if it is visible below, the power call has shown it.
  get_table_3d_layout().showTime(false);
  game_layer::update_button_power(c.power, c.enable);
  game_layer_state& s = state();
  EXPECT_EQ(s.ptr_btn_start->is_visible(), c.start_shown);
  EXPECT_EQ(s.ptr_btn_start->is_touch_enabled(), c.start_touch);
  // Brightness must follow touch: with BUTTON_START in power but not in enable, the button is
  // visible, untouchable and dimmed.
  EXPECT_EQ(s.ptr_btn_start->is_bright(), c.start_touch);
  EXPECT_EQ(s.ptr_btn_changetable->is_visible(), c.change_shown);
  EXPECT_EQ(s.ptr_btn_changetable->is_touch_enabled(), c.change_touch);
  EXPECT_EQ(s.btn_grade->is_visible(), c.grade_shown);
  EXPECT_EQ(s.btn_invite->is_visible(), c.invite_shown);
  // The clocks are indexed from 0 by view, so index 2 is view 3, the own seat.
  EXPECT_EQ(s.game_user->player_clock()[2]->running(), c.ring);
  EXPECT_EQ(get_table_3d_layout().timeLabel()->is_visible(), c.table_clock);
  EXPECT_EQ(s.ready_lock->counting(), c.lock);
  EXPECT_EQ(s.hint_wait_other_handle->is_visible(), c.waiting_hint);
  // An empty value skips the check, as in the row that presses ready on a free table.
  if (c.can_out) {
    EXPECT_EQ(layout().selfHandWidgets()[0]->canOut(), *c.can_out) << c.what;
  }
  EXPECT_EQ(host_calls("send_ready_data"), c.ready_requests);
  // The ready time at this table is 15 s, so 15.2 s outlasts the ring. It closes the game only if
  // the clock bit was also in enable.
  if (c.ring) {
    advance(15.2);
    EXPECT_EQ(h->game_closed(), c.ring_exit);
  }
}

// Rows with two bits pin the order in which they are applied. BUTTON_OUTCARD with
// BUTTON_NO_OUTCARD leaves the tiles discardable, so the end of a turn is handled before its
// beginning. A row inserted in the middle renumbers the test names after it.
INSTANTIATE_TEST_SUITE_P(
    Bits, PowerTest,
    ::testing::Values(
        // Nothing shown, no countdown, the turn ends (the queue room's change of table).
        PowerCase{.what = "none", .power = 0, .enable = 0, .can_out = false},
        PowerCase{.what = "ready, dimmed", .power = BUTTON_START, .enable = 0, .start_shown = true},
        PowerCase{.what = "ready", .power = BUTTON_START, .enable = BUTTON_START, .start_shown = true, .start_touch = true},
        PowerCase{.what = "change table, grades, invite",
                  .power = BUTTON_CHANGETABLE | BUTTON_GRADE | BUTTON_POWER_FRIEND,
                  .enable = BUTTON_CHANGETABLE,
                  .change_shown = true,
                  .change_touch = true,
                  .grade_shown = true,
                  .invite_shown = true},
        PowerCase{.what = "the own ring that leaves",
                  .power = BUTTON_POWER_CLOCK,
                  .enable = BUTTON_POWER_CLOCK,
                  .ring = true,
                  .ring_exit = true,
                  .table_clock = true},
        PowerCase{.what = "the own ring that does not leave", .power = BUTTON_POWER_CLOCK, .enable = 0, .ring = true, .table_clock = true},
        PowerCase{.what = "the table lock", .power = BUTTON_POWER_LOCK, .enable = 0, .lock = true},
        PowerCase{.what = "neither countdown in a friend room",
                  .power = BUTTON_POWER_CLOCK | BUTTON_POWER_LOCK,
                  .enable = BUTTON_POWER_CLOCK,
                  .friend_room = true},
        PowerCase{.what = "the turn begins over its end", .power = BUTTON_OUTCARD | BUTTON_NO_OUTCARD, .enable = 0},
        // The turn ends and the others are still deciding: the hint shows after the end that hides it.
        PowerCase{.what = "others deciding",
                  .power = BUTTON_HANDLE_WAIT | BUTTON_NO_OUTCARD,
                  .enable = 0,
                  .waiting_hint = true,
                  .can_out = false},
        // The ready press shows the ready button dimmed and the change-table button.
        PowerCase{.what = "press ready at once",
                  .power = BUTTON_AUTO_START,
                  .enable = 0,
                  .table_free = true,
                  .start_shown = true,
                  .change_shown = true,
                  .can_out = std::nullopt,
                  .ready_requests = 1}),
    [](const ::testing::TestParamInfo<PowerCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(FlowTest, TheTableLockBeepsInItsLastFiveSecondsAndEndsTheStay) {
  seat_table();
  clear_sounds();
  game_layer::update_button_power(BUTTON_POWER_LOCK, 0);
  // All the beeps have sounded by now, but the lock has not run out; the next 0.2 s takes it past
  // its end at about 8 s.
  advance(7.9);
  EXPECT_EQ(sound_count("time_soon.mp3"), 5u);  // at 5, 4, 3, 2 and 1 seconds left
  EXPECT_FALSE(h->game_closed());
  advance(0.2);
  EXPECT_TRUE(h->game_closed());
  EXPECT_EQ(host_calls("show_sysmessage_box"), 1u);
  // The own ring running out as well leaves only once.
  state().game_user->set_clock(VIEW_INDEX_SELF, 1, 1, true);
  // Outlasts the one-second ring, whose leave flag is set, so a second close_game would be counted
  // here.
  advance(1.5);
  EXPECT_EQ(host_calls("close_game"), 1u);
}

// The hint that others are deciding speaks of one decision: whatever ends it takes the hint away.
TEST_F(FlowTest, TheOthersAreDecidingHintGoesWhenTheirDecisionIsOver) {
  // A message is expected to take the hint away unless its row sets still_shown.
  struct Case {
    const char* what;
    MessageType id;
    Json data;
    bool still_shown = false;
  };
  // One hand for each of the four chairs, as the message that ends the hand carries them.
  const Json hands{{11, 12}, {13, 14}, {15, 16}, {17, 18}};
  const std::vector<Case> cases = {
      {"the turn clock of the next seat", MessageType::SUB_S_GAME_CLOCK, Json{{"chair", 3}, {"clock", 15}}, true},
      {"the next seat draws", MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", 3}}},
      {"the own draw", MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", 2}, {"card", 34}}},
      {"another discard", MessageType::SUB_S_OUT_CARD, Json{{"chair", 3}, {"card", 39}}},
      {"a chow of it", MessageType::SUB_S_CHI_RESULT,
       Json{{"chair_to", 3}, {"chair_from", 2}, {"handle_type", HT_MJ_LEFTCHI}, {"eye_card", 25},
            {"result_cards", {25, 26, 27}}}},
      {"a pung of it", MessageType::SUB_S_PENG_RESULT, Json{{"chair_to", 1}, {"chair_from", 2}, {"eye_card", 25}}},
      {"a kong of it", MessageType::SUB_S_GANG_RESULT,
       Json{{"chair_to", 0}, {"chair_from", 2}, {"handle_type", HT_MJ_MINGGANG1}, {"eye_card", 25}}},
      {"a win on it", MessageType::SUB_S_HU_RESULT,
       Json{{"chair_to", 0}, {"chair_from", 2}, {"cards", {{11, 12}, {}, {}, {}}}, {"eye_card", 25}, {"hu_type", 1}}},
      {"power without its bit: the own turn", MessageType::SUB_S_BUTTON_POWER,
       Json{{"visible", BUTTON_OUTCARD}, {"enable", BUTTON_OUTCARD}}},
      {"power that keeps its bit", MessageType::SUB_S_BUTTON_POWER,
       Json{{"visible", BUTTON_HANDLE_WAIT}, {"enable", 0}}, true},
      {"a claim offer to the player", MessageType::SUB_S_OPERATION,
       Json{{"card", 25}, {"handle_type", HT_MJ_PENG}, {"from", 3}, {"to", 2}}},
      {"the end of the hand", MessageType::SUB_S_GAME_FINISH, Json{{"hand_cards", hands}, {"winner", -1}, {"kind", 2}}},
  };
  // Seating happens once; each case then clears the table and plays its own hand up to the waiting
  // hint.
  seat_table();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_layer::clear_table();
    deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
    own_turn(25);
    // This discard from chair 2 is the tile that the chow, pung, kong and win rows claim, hence
    // their chair_from 2 and eye_card 25.
    message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 2}, {"card", 25}});
    advance(0.3);
    message(MessageType::SUB_S_BUTTON_POWER, Json{{"visible", BUTTON_NO_OUTCARD | BUTTON_HANDLE_WAIT}, {"enable", 0}});
    // Without this check, a hint that never appeared would pass every row that expects it gone.
    ASSERT_TRUE(state().hint_wait_other_handle->is_visible());
    message(c.id, c.data);
    EXPECT_EQ(state().hint_wait_other_handle->is_visible(), c.still_shown);
    EXPECT_EQ(reported_errors(), 0u);
    advance(2);
  }
}

TEST_F(FlowTest, WithoutRoomSettingsTheLockBitStopsTheLockClock) {
  // The own chair 2 enters first, and no room settings message follows, unlike in seat_table.
  for (int chair : {2, 0, 1, 3}) h->user_enter(chair);
  h->pump();
  // Gives the lock clock a running count, so the checks show that the power call stopped it.
  state().ready_lock->set_ready_clock(30, true);
  game_layer::update_button_power(BUTTON_POWER_LOCK | BUTTON_POWER_CLOCK, BUTTON_POWER_CLOCK);
  EXPECT_FALSE(state().ready_lock->counting());
  EXPECT_FALSE(state().ready_lock->is_visible());
  EXPECT_FALSE(state().game_user->player_clock()[2]->running());  // no ready time yet: no ring
}

// The lines before clear_table move each checked value away from its cleared state, so that a
// reset which is skipped shows up.
TEST_F(FlowTest, ClearingTheTableResetsTheHandAndKeepsTheRoom) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46}, 23);
  own_turn(25);
  message(MessageType::SUB_S_CARD_COUNT, Json{{"card_count", 60}});
  // Takes one from the count of tile 55; the 3 expected after clearing shows that this count is
  // not refilled to 4 like those from 11 to 49.
  state().add_remain_card_count(55, -1);
  state().int_hu_view = 2;
  state().ready_lock->set_ready_clock(8, true);
  game_layer::clear_table();
  const game_layer_state& s = state();
  EXPECT_EQ(s.byte_caishen_card, 0);
  EXPECT_EQ(s.int_hu_view, -1);
  EXPECT_EQ(s.int_hand_card_count, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(s.int_game_status, GameStatus::free);
  for (int tile = 11; tile <= 49; ++tile) EXPECT_EQ(s.remain_card_count(tile), 4) << tile;
  EXPECT_EQ(s.remain_card_count(55), 3);  // the flowers' counts stay
  EXPECT_EQ(s.int_residue_cards, 60);      // so does the wall
  EXPECT_TRUE(s.isGetSeat);
  EXPECT_EQ(s.ready_time, 15);
  EXPECT_FALSE(s.ready_lock->counting());
  EXPECT_FALSE(s.caishen_img->is_visible());
  EXPECT_FALSE(s.left_card_bg->is_visible());
  EXPECT_TRUE(pile(UserIndex::down, LayoutCardsType::hand).empty());
  EXPECT_TRUE(layout().cornerConfig().empty());
  // The last hand's gold no longer sorts first.
  CardList hand{31, 23, 11};
  // The gold is 0 by now, so 23 sorts by its value between 11 and 31 instead of coming first.
  game_layer::sort_cards_by_size(hand, 3, s.byte_caishen_card);
  EXPECT_EQ(hand, (CardList{11, 23, 31}));
}

TEST_F(FlowTest, TheReadyBadgeCountsWholeSecondsWithTicksInTheLastFive) {
  ready_clock& clock = *state().ready_lock;
  clear_sounds();
  clock.set_ready_clock(10, false);
  // The starting value is written without padding, later steps with two digits, and the end as a
  // single 0.
  std::vector<std::string> shown{clock.clock_num()->string()};
  for (int second = 0; second < 10; ++second) {
    advance(1);
    shown.push_back(clock.clock_num()->string());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "09", "08", "07", "06", "05", "04", "03", "02", "01", "0"}));
  EXPECT_EQ(sound_count("time_soon.mp3"), 5u);
  EXPECT_TRUE(clock.is_visible());  // it stays at 0 until the next call
  EXPECT_FALSE(h->game_closed());   // no leave flag

  clear_sounds();
  clock.set_ready_clock(3, false);
  // Three steps pass, to 2, 1 and 0, and only 2 and 1 tick.
  advance(3.05);
  EXPECT_EQ(sound_count("time_soon.mp3"), 2u);  // the starting value never ticks

  clock.set_ready_clock(8, false);
  EXPECT_EQ(clock.clock_num()->string(), "8");
  // Zero, a negative time and no time at all each stop a running count and hide the badge, even
  // with the leave flag set.
  for (std::optional<int64_t> off : {std::optional<int64_t>(0), std::optional<int64_t>(-1), std::optional<int64_t>()}) {
    clock.set_ready_clock(8, false);
    clock.set_ready_clock(off, true);
    EXPECT_FALSE(clock.is_visible());
    EXPECT_FALSE(clock.counting());
  }
  // Stopped 0.7 s into a second, started again: its first step comes 0.3 s later.
  clock.set_ready_clock(20, false);
  advance(0.7);
  clock.set_ready_clock(-1);
  clock.set_ready_clock(20, false);
  // The one-second step keeps its phase across the stop: 0.7 + 0.25 = 0.95 s is still short of a
  // step, and the next 0.1 s crosses it, giving 19.
  advance(0.25);
  EXPECT_EQ(clock.int_time(), 20);
  advance(0.1);
  EXPECT_EQ(clock.int_time(), 19);
}

TEST_F(FlowTest, TheSuggestionsStripClosesItAndTellsTheServer) {
  seat_table();
  out_hint_layer& hint = *state().out_hint_layer;
  // With 0 the panel shows but holds no tile, so touching it must send no discard.
  hint.set_hint_card(0);
  EXPECT_TRUE(hint.is_visible());
  hint.on_panel_touch(engine::TouchEventType::ended);
  EXPECT_TRUE(sent_of(MessageType::SUB_C_OUTCARD).empty());  // no suggestion to discard

  hint.set_hint_card(27);
  hint.set_hint_card(28);  // replaces the first, still shown
  EXPECT_EQ(hint.out_card(), 28);
  EXPECT_EQ(hint.card()->getCardValue(), 28);
  hint.on_strip_touch(engine::TouchEventType::began);
  EXPECT_TRUE(hint.is_visible());  // the end of the touch acts
  hint.on_strip_touch(engine::TouchEventType::ended);
  EXPECT_FALSE(hint.is_visible());
  EXPECT_TRUE(hint.tick()->is_visible());
  // Stops the test here if nothing was sent, since back() needs at least one entry.
  ASSERT_FALSE(h->sent().empty());
  EXPECT_EQ(h->sent().back().id, to_id(MessageType::SUB_C_OUT_HINT_CLOSE));
  EXPECT_EQ(h->sent().back().text, "\"\"");
  // A new suggestion opens the panel again and hides the tick that closing it had shown.
  hint.set_hint_card(29);
  EXPECT_TRUE(hint.is_visible());
  EXPECT_FALSE(hint.tick()->is_visible());
}

TEST_F(FlowTest, AHintImageRisesThenFadesOut) {
  seat_table();
  auto& image = state().img_fen_zhang_hint;
  game_layer::play_aniUpOut(image, std::nullopt, 1.0);
  EXPECT_TRUE(image->is_visible());
  // The image is at (108 + 65) * 1.05 = 181.65 before any time has passed.
  EXPECT_NEAR(image->position().y, (108 + 65) * 1.05, 1e-9);
  advance(0.9);
  EXPECT_EQ(image->opacity(), 255);
  advance(1.2);
  EXPECT_EQ(image->opacity(), 0);
  // The fade lowers only the opacity; the image stays visible at opacity 0, so visibility does not
  // tell whether it can be seen.
  EXPECT_TRUE(image->is_visible());
  game_layer::play_aniUpOut(nullptr);  // no sprite: nothing
}

}  // namespace
}  // namespace client::testing
