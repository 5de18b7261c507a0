// The ready rings of the other players: a ring belongs to a player waiting for the next hand, not
// to a panel. It follows him when the seat map moves him, keeping his time, and runs for nobody
// else: not for a ready player, not for one in a hand, not on an empty place.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "client/src/game/game_user.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

constexpr double kEps = 0.05;  // a frame or two of the virtual clock

class SeatRings : public FlowTest {
 protected:
  user_color& ring(int view) { return *state().game_user->player_clock()[static_cast<size_t>(view - 1)]; }
  bool drawn(int view) { return ring(view).progress()->is_visible(); }
  void seat_map(const std::vector<int>& seats) {
    message(MessageType::SUB_S_USER_SEAT, Json{{"seat", seats}, {"canChange", 0}});
  }
  void set_status(int chair, int status) { (*h->player(chair))["user_status"] = status; }
};

TEST_F(SeatRings, ASeatMapMovesEachRingWithItsPlayerAndLeavesNoneOnAReadyPlayer) {
  set_status(1, PlayerStatus::us_ready);
  seat_table();  // chair 0 at view 1 and chair 3 at view 4 wait; chair 1 at view 2 is ready
  ASSERT_TRUE(ring(1).running());
  ASSERT_TRUE(ring(4).running());
  ASSERT_FALSE(ring(2).running());
  advance(5);

  // Chairs 1 and 3 change places: the ready player at view 4, the waiting one at view 2.
  seat_map({0, 3, 2, 1});
  EXPECT_FALSE(ring(4).running());
  EXPECT_FALSE(drawn(4));
  ASSERT_TRUE(ring(2).running());
  EXPECT_NEAR(ring(2).remaining(), 10, kEps);  // his time, not a fresh countdown
  EXPECT_NEAR(ring(2).total(), 15, kEps);
  ASSERT_TRUE(ring(1).running());
  EXPECT_NEAR(ring(1).remaining(), 10, kEps);  // a player who stays keeps his time too

  // Both rings run out and stay drawn at their last share; then the ready player takes view 1.
  advance(10.5);
  ASSERT_TRUE(drawn(1));
  seat_map({3, 0, 2, 1});  // chair 0 at view 4, chair 1 at view 1, chair 3 at view 2
  for (int view : {1, 2, 4}) {
    EXPECT_FALSE(ring(view).running()) << view;
    EXPECT_FALSE(drawn(view)) << view;
  }
}

TEST_F(SeatRings, NobodyInARunningHandGetsAReadyRing) {
  // Back at a running hand: the others are playing, one of them offline.
  for (int chair : {0, 1, 3}) set_status(chair, PlayerStatus::us_play);
  set_status(1, PlayerStatus::us_offline);
  seat_table();
  for (int view : {1, 2, 4}) EXPECT_FALSE(ring(view).running()) << view;

  // A player who sits down while a hand runs waits without a ring until the server gives one.
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}, {"bool_action", true}});
  h->user_left(3);
  h->pump();
  h->seat(3, Json{{"user_id", 900}, {"nickname", "新人"}, {"user_status", PlayerStatus::us_sit}});
  h->user_enter(3);
  h->pump();
  EXPECT_FALSE(ring(4).running());
}

TEST_F(SeatRings, AHandThatStartsOrAPlayerWhoStartsPlayingStopsTheRings) {
  seat_table();
  ASSERT_TRUE(ring(1).running());
  h->user_status(0, PlayerStatus::us_play);
  h->pump();
  EXPECT_FALSE(ring(1).running());
  ASSERT_TRUE(ring(2).running());
  message(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}, {"bool_action", false}});
  for (int view : {1, 2, 4}) EXPECT_FALSE(ring(view).running()) << view;
}

// What the rings must show, kept apart from the client: who sits where, his status, whether the
// client has shown him on a panel yet, and when his countdown runs out.
struct Model {
  static constexpr int kOwn = 2;
  struct Player {
    int status = PlayerStatus::us_free;
    bool shown = false;                // on a panel since the seat map or his enter after it
    std::optional<double> deadline;    // host time at which his ring runs out
  };
  std::map<int, Player> seated;        // the other chairs
  std::optional<std::array<int, 4>> seats;  // the seat map, seat by chair
  bool hand = false;
  double ready_time = 10;

  static bool waiting(int status) {
    return status != PlayerStatus::us_ready && status != PlayerStatus::us_play && status != PlayerStatus::us_lookon &&
           status != PlayerStatus::us_offline;
  }
  bool waits(const Player& p) const { return waiting(p.status) && !hand; }
  // The view of a chair: own 3, the next seat 4, the opposite 1, the previous 2.
  int view(int chair) const {
    if (!seats) return -1;
    const int d = ((*seats)[static_cast<size_t>(chair)] - (*seats)[kOwn] + 4) % 4;
    return d == 0 ? 3 : d == 1 ? 4 : d == 2 ? 1 : 2;
  }

  void enter(int chair, int status, double now) {
    Player p;
    p.status = status;
    if (seats) {
      p.shown = true;
      if (waits(p)) p.deadline = now + ready_time;
    }
    seated[chair] = p;
  }
  void leave(int chair) { seated.erase(chair); }
  void status(int chair, int status) {
    Player& p = seated.at(chair);
    p.status = status;
    if (seats && !waits(p)) p.deadline.reset();
  }
  void seat_map(const std::array<int, 4>& map, double now) {
    seats = map;
    for (auto& [chair, p] : seated) {
      if (!waits(p)) {
        p.deadline.reset();
      } else if (!p.shown) {
        p.deadline = now + ready_time;
      } else if (p.deadline && *p.deadline <= now) {
        p.deadline.reset();  // a ring that ran out does not go along
      }
      p.shown = true;
    }
  }
  void banker() {
    hand = true;
    for (auto& [chair, p] : seated) p.deadline.reset();
  }
};

class SeatRingStories : public SeatRings, public ::testing::WithParamInterface<unsigned> {};

TEST_P(SeatRingStories, AfterAnyOrderOfEventsARingRunsOnlyForAWaitingPlayerAndShowsHisTime) {
  const unsigned seed = GetParam();
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  // Waiting statuses more often than the others, so that rings have time to run and move.
  const std::array<int, 7> statuses = {PlayerStatus::us_free, PlayerStatus::us_sit,   PlayerStatus::us_sit,
                                       PlayerStatus::us_free, PlayerStatus::us_ready, PlayerStatus::us_play,
                                       PlayerStatus::us_offline};
  auto any_status = [&] { return statuses[static_cast<size_t>(pick(static_cast<int>(statuses.size())))]; };
  Json config = default_config();
  config["ready"] = 10;
  h->user_enter(Model::kOwn);
  h->pump();
  message(MessageType::SUB_S_GAME_CONFIG, config);
  for (int chair : {0, 1, 3}) h->unseat(chair);
  Model model;
  int64_t next_user = 500;

  std::ostringstream story;
  // How much of the property the story put to the test: rings seen running, and rings that a seat
  // map carried along with part of their time gone.
  int running = 0, carried = 0;
  for (int event = 0; event < 600; ++event) {
    bool moved = false;
    std::vector<int> absent, present;
    for (int chair : {0, 1, 3}) (model.seated.count(chair) ? present : absent).push_back(chair);
    const int kind = pick(10);
    if (kind <= 1 && !absent.empty()) {
      const int chair = absent[static_cast<size_t>(pick(static_cast<int>(absent.size())))];
      const int status = any_status();
      story << "enter " << chair << " status " << status << "; ";
      h->seat(chair, Json{{"user_id", next_user++}, {"nickname", "p"}, {"user_status", status}});
      h->user_enter(chair);
      model.enter(chair, status, h->now());
    } else if (kind == 2 && !present.empty()) {
      const int chair = present[static_cast<size_t>(pick(static_cast<int>(present.size())))];
      story << "leave " << chair << "; ";
      h->user_left(chair);
      model.leave(chair);
    } else if (kind <= 4 && !present.empty()) {
      const int chair = present[static_cast<size_t>(pick(static_cast<int>(present.size())))];
      const int status = any_status();
      story << "status " << chair << " " << status << "; ";
      h->user_status(chair, status);
      model.status(chair, status);
    } else if (kind == 5) {
      std::array<int, 4> map = {0, 1, 2, 3};
      std::shuffle(map.begin(), map.end(), random);
      story << "seat map " << map[0] << map[1] << map[2] << map[3] << "; ";
      message(MessageType::SUB_S_USER_SEAT, Json{{"seat", map}, {"canChange", 0}});
      model.seat_map(map, h->now());
      moved = true;
    } else if (kind == 6 && model.seats && pick(model.hand ? 2 : 4) == 0) {
      story << (model.hand ? "hand ends; " : "hand starts; ");
      if (model.hand) {
        message(MessageType::SUB_S_GAME_FINISH,
                Json{{"hand_cards", {{11}, {12}, {13}, {14}}}, {"winner", -1}, {"kind", 2}});
        model.hand = false;
      } else {
        message(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}, {"bool_action", true}});
        model.banker();
      }
    } else {
      const double seconds = pick(30) / 10.0;
      story << "advance " << seconds << "; ";
      advance(seconds);
    }
    h->pump();
    ASSERT_TRUE(h->errors().empty()) << h->errors().front();

    const double now = h->now();
    for (int view : {1, 2, 4}) {
      const Model::Player* at = nullptr;
      for (const auto& [chair, p] : model.seated) {
        if (model.view(chair) == view) at = &p;
      }
      const bool waits = at && model.waits(*at) && at->deadline;
      if (ring(view).running()) {
        ++running;
        carried += moved && ring(view).remaining() < model.ready_time - 0.5;
        ASSERT_TRUE(waits) << "a ring runs at view " << view << " for nobody waiting, seed " << seed << ": " << story.str();
        ASSERT_NEAR(ring(view).remaining(), *at->deadline - now, kEps)
            << "view " << view << ", seed " << seed << ": " << story.str();
      } else if (drawn(view)) {
        ASSERT_TRUE(waits && *at->deadline <= now + kEps)
            << "a ring is drawn at view " << view << " for nobody whose time ran out, seed " << seed << ": "
            << story.str();
      } else if (waits) {
        ASSERT_LE(*at->deadline, now + kEps)
            << "the waiting player at view " << view << " lost his ring, seed " << seed << ": " << story.str();
      }
    }
  }
  EXPECT_GT(running, 100);
  EXPECT_GT(carried, 5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeatRingStories, ::testing::Values(11u, 16u, 8u));

}  // namespace
}  // namespace client::testing
