// The seat panels: their places waiting and in play, the leave animation, the countdown ring on
// the virtual clock, the change-seat buttons and the once-per-hand move.
#include <gtest/gtest.h>

#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/ready_clock.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using engine::Vec2;

// Views run from 1 to 4 and the arrays of game_user from 0 to 3, so view v is found at index v -
// 1. View 3 is the own player's.
class GameUserTest : public GameTest {
 protected:
  game_user& users() { return *state().game_user; }
  // The seat map of a table whose chair c sits at seat c, the own seat `self`.
  void seats(int self) {
    // The seat map is filled in by hand, as no server message arrives in these tests. With chair
    // and seat numbers equal, only the own seat decides which view shows which seat.
    state().isGetSeat = true;
    state().table_user_seat = {0, 1, 2, 3};
    state().selfSeat = self;
  }
  // Leaving the table is seen as a close_game entry in the harness log, so a test can tell one
  // exit from none or two.
  size_t closes() const { return h->log().count("close_game"); }
};

TEST_F(GameUserTest, PanelsStandAroundTheMiddleWaitingAndInTheCornersInPlay) {
  // Ordered by view. On the 1334 wide screen the waiting side panels stand 200 from each edge
  // (1334 - 200 = 1134) and the playing ones 46 (1334 - 46 = 1288).
  const std::array<Vec2, 4> waiting = {Vec2(667, 650), Vec2(1134, 380), Vec2(667, 160), Vec2(200, 380)};
  const std::array<Vec2, 4> in_play = {Vec2(0.84 * 1334, 700), Vec2(1288, 380), Vec2(46, 115), Vec2(46, 380)};
  EXPECT_EQ(users().player_pos_1(), waiting);
  EXPECT_EQ(users().player_pos(), in_play);
  for (int view = 1; view <= 4; ++view) {
    EXPECT_EQ(users().panel_position(view), waiting[static_cast<size_t>(view - 1)]);
    // Only the own player's panel shows before the seat map gives the others their views.
    EXPECT_EQ(users().player_background()[static_cast<size_t>(view - 1)]->is_visible(), view == VIEW_INDEX_SELF);
  }
}

class WideGameUserTest : public GameUserTest {
 public:
  // Set in the constructor because it runs before any SetUp, so the width is in place before the
  // scene can be built.
  WideGameUserTest() { options.screen_width = 1624; }
};

TEST_F(WideGameUserTest, OnAWideScreenThePlayingPlacesMoveInwards) {
  // The side places come in by a further 60 on each side: 1624 - 46 - 60 = 1518 on the right and
  // 46 + 60 = 106 on the left.
  EXPECT_EQ(users().player_pos()[1], Vec2(1624 - 46 - 60, 380));
  EXPECT_EQ(users().player_pos()[2], Vec2(106, 115));
  EXPECT_EQ(users().player_pos()[3], Vec2(106, 380));
}

TEST_F(GameUserTest, MovingToPlayHappensOncePerHandUntilTheReset) {
  for (int view = 1; view <= 4; ++view) users().show_user(view, true);
  users().move_head();
  // Long enough for the move to end, so the exact positions and the 0.75 scale can be compared.
  advance(0.6);
  for (int view = 1; view <= 4; ++view) {
    const auto& root = users().player_background()[static_cast<size_t>(view - 1)];
    EXPECT_EQ(root->position(), users().player_pos()[static_cast<size_t>(view - 1)]) << view;
    EXPECT_DOUBLE_EQ(root->scale(), 0.75);
    EXPECT_FALSE(users().player_heads()[static_cast<size_t>(view - 1)]->name_label()->is_visible());
  }
  EXPECT_TRUE(users().have_move());
  // A second move in the same hand starts nothing.
  users().move_head();
  // Zero running actions shows that the second call was turned away by the have_move flag; after
  // the reset below, the same call starts one action again.
  EXPECT_EQ(users().player_background()[0]->running_action_count(), 0u);
  users().reset();
  EXPECT_FALSE(users().have_move());
  EXPECT_EQ(users().panel_position(1), users().player_pos_1()[0]);
  EXPECT_DOUBLE_EQ(users().player_background()[0]->scale(), 1);
  users().move_head();
  EXPECT_EQ(users().player_background()[0]->running_action_count(), 1u);
}

TEST_F(GameUserTest, AResetDuringTheMoveKeepsThePanelsWaiting) {
  // The reset comes 0.2 seconds into the move and the clock then runs well past its end. If the
  // reset left the move running, the panel would still slide to its playing place.
  users().move_head();
  advance(0.2);
  users().reset();
  advance(1);
  EXPECT_EQ(users().panel_position(2), users().player_pos_1()[1]);
}

TEST_F(GameUserTest, HidingAnotherPlayersPanelPlaysTheLeaveAnimationAndTheOwnDoesNot) {
  users().show_user(2, true);
  users().show_user(3, true);
  // The third argument asks for the leave animation. It plays on a separate sprite, since the
  // panel itself is hidden at once, and view 3 is exempt although it is asked in the same way.
  users().show_user(2, false, true);
  users().show_user(3, false, true);
  EXPECT_FALSE(users().player_background()[1]->is_visible());
  EXPECT_EQ(users().player_sprite()[1]->running_action_count(), 1u);
  // The sprite stands 13 above the waiting place, here at (1134, 393).
  EXPECT_EQ(users().player_sprite()[1]->position(), users().player_pos_1()[1] + Vec2(0, 13));
  EXPECT_EQ(users().player_sprite()[2]->running_action_count(), 0u);
  advance(0.8);
  EXPECT_EQ(users().player_sprite()[1]->running_action_count(), 0u);
  // Hiding without the flag plays nothing.
  users().show_user(4, true);
  users().show_user(4, false);
  EXPECT_EQ(users().player_sprite()[3]->running_action_count(), 0u);
}

TEST_F(GameUserTest, TheOwnRingShrinksOnTheClockAndLeavesTheTableWhenAsked) {
  // Five seconds left of ten. The ring stays full until its first tick and then shows the share
  // left: 50 percent at the start, 25 after 2.5 seconds. The last advance brings the total to
  // about 5.1 seconds, past the end, and the table is left.
  users().set_clock(3, 5, 10, true);
  auto& ring = *users().player_clock()[2];
  EXPECT_TRUE(ring.progress()->is_visible());
  EXPECT_DOUBLE_EQ(ring.progress()->percentage(), 100);
  advance(1.0 / 60);
  EXPECT_NEAR(ring.progress()->percentage(), 50, 0.5);
  advance(2.5);
  EXPECT_NEAR(ring.progress()->percentage(), 25, 1);
  EXPECT_EQ(closes(), 0u);
  advance(2.6);
  EXPECT_EQ(closes(), 1u);
  ASSERT_FALSE(h->open_boxes().empty());
  EXPECT_EQ(h->open_boxes().back().box.content, "长时间未开始，已自动离开房间");
  EXPECT_EQ(h->open_boxes().back().box.title, "提示");
}

TEST_F(GameUserTest, ARingWithoutTheExitFlagOrOfAnotherViewOnlyStops) {
  // Each call lacks one condition for leaving: the first has the own view without the flag, the
  // second has the flag on another player's view.
  users().set_clock(3, 1, 1, false);
  users().set_clock(2, 1, 1, true);
  advance(2);
  EXPECT_EQ(closes(), 0u);
  EXPECT_FALSE(users().player_clock()[2]->running());
  EXPECT_TRUE(users().player_clock()[2]->progress()->is_visible());  // run out: stays at its last share
}

class FriendRoomGameUserTest : public GameUserTest {
 public:
  // The room mode has to be set before SetUp, hence in the constructor.
  FriendRoomGameUserTest() { room["room_mode"] = 4; }
};

TEST_F(FriendRoomGameUserTest, InAFriendRoomTheOwnRingNeverLeaves) {
  // The same kind of call, own view with the exit flag, does leave the table in an ordinary room.
  users().set_clock(3, 1, 1, true);
  advance(2);
  EXPECT_EQ(closes(), 0u);
}

TEST_F(GameUserTest, TheRingHidesForNoTimeOrNoTotalAndStopsWhenItsPlayerLeaves) {
  auto& ring = *users().player_clock()[1];
  for (auto [time, total] : {std::pair{0.0, 10.0}, std::pair{5.0, 0.0}, std::pair{-1.0, -1.0}}) {
    // The ring is started afresh for each case, so that its hiding can only come from the call
    // that follows.
    users().set_clock(2, 5, 10);
    users().set_clock(2, time, total);
    EXPECT_FALSE(ring.progress()->is_visible()) << time << " " << total;
    EXPECT_FALSE(ring.running());
  }
  users().set_clock(2, 5, 10);
  users().set_clock(2, std::nullopt, 10);  // an argument missing changes nothing
  EXPECT_TRUE(ring.running());
  users().show_user(2, true);
  users().show_user(2, false, true);
  EXPECT_FALSE(ring.running());
}

TEST_F(GameUserTest, EachChangeSeatButtonAsksForTheSeatShownAtItsView) {
  // Must come before the panels are hidden, because hiding a panel is what decides whether its
  // button shows.
  state().isCanChangeSeat = 1;
  for (int view = 1; view <= 4; ++view) users().show_user(view, false);  // every place empty
  struct Case {
    int self;
    std::array<int, 4> seat_of_view;  // views 1..4
  };
  // The seat at a view is (view + self + 1) % 4. With own seat 1, view 1 gives 3 and view 4 gives
  // 6 % 4 = 2, while view 3 always gives the own seat.
  for (const Case& c : {Case{0, {2, 3, 0, 1}}, Case{1, {3, 0, 1, 2}}, Case{2, {0, 1, 2, 3}}, Case{3, {1, 2, 3, 0}}}) {
    seats(c.self);
    users().resetChangeSeat();
    for (int view = 1; view <= 4; ++view) {
      const auto& button = users().changeSeat()[static_cast<size_t>(view - 1)];
      ASSERT_TRUE(button->is_visible());
      // The count before the tap proves that exactly one message went out for it, so the last one
      // sent belongs to this button.
      const size_t before = h->sent().size();
      const Vec2 at = button->convert_to_world_space_ar(Vec2());
      h->tap(at.x, at.y);
      ASSERT_EQ(h->sent().size(), before + 1) << "own seat " << c.self << " view " << view;
      EXPECT_EQ(h->sent().back().id, to_id(MessageType::SUB_C_CHANGE_SEAT));
      EXPECT_EQ(engine::json::parse(h->sent().back().text, "sent"),
                (Json{{"seat", c.seat_of_view[static_cast<size_t>(view - 1)]}}));
    }
  }
}

TEST_F(GameUserTest, ChangeSeatButtonsFollowThePanelsOnlyWhileChangingIsAllowed) {
  users().show_user(1, false);
  EXPECT_FALSE(users().changeSeat()[0]->is_visible());
  // Setting the flag alone does not bring the button up; the panel has to be hidden again for it
  // to be looked at.
  state().isCanChangeSeat = 1;
  users().show_user(1, false);
  EXPECT_TRUE(users().changeSeat()[0]->is_visible());
  users().show_user(1, true);
  EXPECT_FALSE(users().changeSeat()[0]->is_visible());
}

TEST_F(GameUserTest, MarksFollowTheirOperations) {
  users().set_identity(1, 0);  // a hidden panel keeps its banker mark as it was
  EXPECT_FALSE(users().player_identity()[0]->is_visible());
  users().show_user(1, true);
  users().set_identity(1, 0);
  EXPECT_TRUE(users().player_identity()[0]->is_visible());
  users().clear_user_data();
  EXPECT_FALSE(users().player_identity()[0]->is_visible());
  // False here means offline, and that is what brings the offline mark up.
  users().turn_outline_status(4, false);
  EXPECT_TRUE(users().outline_img()[3]->is_visible());
  users().set_status(2, UserStatus::ready);
  EXPECT_EQ(users().get_status(2), UserStatus::ready);
  ASSERT_TRUE(users().player_status()[1]);
  EXPECT_TRUE(users().player_status()[1]->is_visible());
  users().set_hua_count(4, 3);
  EXPECT_EQ(users().player_hua_label()[3]->string(), "x3");
  EXPECT_TRUE(users().player_hua_bg()[3]->is_visible());
  // Showing the counters also sets them back to x0, so a count has to be set after this call or it
  // is lost.
  users().show_hua_count(true);
  EXPECT_EQ(users().player_hua_label()[3]->string(), "x0");
  // Views outside 1..4 are ignored.
  users().set_status(5, UserStatus::ready);
  users().set_clock(0, 5, 5, true);
  EXPECT_EQ(users().get_status(5), 0);
  // This game has no score levels: no mark.
  seats(2);
  // A seat map is given first, so that the marks do not stay hidden merely for want of seats.
  users().show_score(true);
  for (const auto& mark : users().player_score_level()) EXPECT_FALSE(mark->is_visible());
}


TEST_F(GameUserTest, WhenTheOwnRingAndTheLockClockBothRunOutTheTableIsLeftOnce) {
  // Both clocks run out at two seconds and each could leave the table by itself. One close_game
  // entry and one box show that whichever ends second does nothing more.
  users().set_clock(3, 2, 2, true);
  state().ready_lock->set_ready_clock(2, true);
  advance(3);
  EXPECT_EQ(closes(), 1u);
  EXPECT_EQ(h->open_boxes().size(), 1u);
}

}  // namespace
}  // namespace client::testing
