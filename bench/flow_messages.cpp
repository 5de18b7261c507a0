// The hand's flow on the simulated host.
//
// One game message handled end to end: the host's callback, the frame, the game's dispatcher and
// decoder, the handler's state and the tile table's redraw, timed alone (the table is put back
// between runs, outside the timing). Target: a median under 0.1% of a 60 fps frame (16.7 us).
//
// The demo's whole hand (resources/scenarios/demo.json) played with its animations fast-forwarded.
// Target: under 10 ms.
//
// The running table's discards through the host, each with its median beside the target (a tenth
// of a percent of a frame, 16.7 us): another seat's discard message, its flight landing between
// messages as in play; the own draw and discard (the draw message, the two taps that lift and
// discard the drawn tile, the server's echo). bench_running_table runs them in one process with
// the benchmarks of table_speed.cpp.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/bench_support.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_define.h"
#include "engine/json.h"
#include "engine/log.h"
#include "sim/scenario.h"
#include "sim/sim_host.h"

namespace {

using engine::Json;
using client::MessageType;
using client::to_id;

// A table in the middle of a hand: four players seated (the own at chair 2), the room settings,
// the seat map, the hands dealt, a gold tile and a few discards on every pile.
class Table {
 public:
  Table() {
    bench::quiet();
    h.set_room(Json{{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}, {"rule", ""}, {"room_kind", 0}, {"room_mode", 0}});
    for (int chair = 0; chair < 4; ++chair) {
      h.seat(chair, Json{{"user_id", 100 * (chair + 1)}, {"nickname", "玩家"}, {"gold", 50000}, {"user_status", 5},
                         {"sex", chair % 2}, {"face_id", chair}});
    }
    h.set_self_chair(2);
    h.load_client();
    h.init_client();
    for (int chair : {2, 0, 1, 3}) h.user_enter(chair);
    send(MessageType::SUB_S_GAME_CONFIG, Json{{"base_gold", 100}, {"consume", 20}, {"ready", 15}, {"lock_time", 30},
                                              {"max_win", 100000}, {"ting_da", 3}, {"ting_duo", 4}, {"ws_start", 9},
                                              {"ws_end", 23}, {"ws_max", 3}});
    send(MessageType::SUB_S_USER_SEAT, Json{{"seat", {0, 1, 2, 3}}, {"canChange", 0}});
    send(MessageType::SUB_S_GAME_START, Json::object());
    send(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}, {"bool_action", false}});
    send(MessageType::SUB_S_HAND_CARDS, Json{{"cards", {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 41, 45}},
                                             {"card_count", 13}, {"bool_ani", false}});
    for (int chair : {0, 1, 3}) {
      send(MessageType::SUB_S_HAND_CARDS_COUNT, Json{{"chair", chair}, {"card_count", 13}, {"bool_ani", false}});
    }
    send(MessageType::SUB_S_CAISHEN_CARD, Json{{"caishen", 25}, {"kaijin", false}});
    for (int chair = 0; chair < 4; ++chair) {
      send(MessageType::SUB_S_HEAP_OUT_CARD, Json{{"chair", chair}, {"cards", {19, 28, 37, 46, 17, 26}}, {"islast", 0}});
    }
    h.advance(0.5);
  }
  ~Table() { h.unload_client(); }

  void send(MessageType id, const Json& data) {
    h.server_message(to_id(id), data.dump());
    h.pump();
  }
  // One message through the host's callback, timed alone.
  double timed(MessageType id, const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    h.client().on_game_message(to_id(id), text);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
  }

  sim::SimHost h;
};

// Another seat draws: the model, that seat's hand redrawn, the wall count; the hand is put back.
void BM_AnotherSeatDraws(benchmark::State& state) {
  Table table;
  const std::string draw = Json{{"card_chair", 1}}.dump();
  auto& layout = client::get_cards_3d_layout();
  for (auto _ : state) {
    state.SetIterationTime(table.timed(MessageType::SUB_S_A_HAND_CARDS, draw));
    layout.setHandCards(client::UserIndex::right, client::CardList(13, 0));
  }
}
BENCHMARK(BM_AnotherSeatDraws)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Another seat discards: the sounds, the tile's flight started with delivery held, the big tile;
// the flight lands and the pile is put back outside the timing.
void BM_AnotherSeatDiscards(benchmark::State& state) {
  Table table;
  const std::string discard = Json{{"chair", 3}, {"card", 39}}.dump();
  auto& layout = client::get_cards_3d_layout();
  for (auto _ : state) {
    state.SetIterationTime(table.timed(MessageType::SUB_S_OUT_CARD, discard));
    table.h.advance(0.25);
    layout.setHandCards(client::UserIndex::left, client::CardList(13, 0));
    layout.setOutCards(client::UserIndex::left, {19, 28, 37, 46, 17, 26});
  }
}
BENCHMARK(BM_AnotherSeatDiscards)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The turn's clock: the countdown and the wind lights.
void BM_TurnClock(benchmark::State& state) {
  Table table;
  const std::string clock = Json{{"chair", 0}, {"clock", 15}}.dump();
  for (auto _ : state) state.SetIterationTime(table.timed(MessageType::SUB_S_GAME_CLOCK, clock));
}
BENCHMARK(BM_TurnClock)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The demo's whole hand, fast-forwarded: timed from the first game message to the tear-down, so
// the host's set-up and the client's loading, start-up, seating and unloading are left out, and so
// are the simulated hall's loopback HTTP round trips (the time from a request to the next call, and
// up to a reply's delivery), which are the host's waits, not the client's work. The dice, the deal
// and every discard's flight run their course on the virtual clock in frames of 1/20 s.
void BM_WholeHandScenario(benchmark::State& state) {
  engine::log::Capture quiet;
  const auto scenario = sim::Scenario::load(TC_RESOURCE_DIR "/scenarios/demo.json");
  using Clock = std::chrono::steady_clock;
  Clock::time_point first, last, previous;
  Clock::duration waited{};
  bool started = false, after_request = false;
  sim::RunOptions options;
  options.frame_seconds = 0.05;
  options.prepare = [&](sim::SimHost& h) {
    h.log().set_listener([&](const sim::Call& call) {
      const Clock::time_point now = Clock::now();
      const bool to_client = call.direction == sim::Call::Direction::to_client;
      if (!started && to_client && call.name == "on_game_message") {
        started = true;
        first = now;
      } else if (started) {
        if (after_request || (to_client && call.name == "http_reply")) waited += now - previous;
        if (to_client && call.name == "destroy") last = now;
      }
      after_request = !to_client && call.name == "http_request_get";
      previous = now;
    });
  };
  for (auto _ : state) {
    started = false;
    after_request = false;
    waited = Clock::duration{};
    sim::Runner runner(scenario, options);
    const sim::RunReport report = runner.run();
    if (!report.ok()) {
      state.SkipWithError(report.lines().front().c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(last - first - waited).count());
  }
}
BENCHMARK(BM_WholeHandScenario)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);


// ---- the running table's discards, end to end through the host ------------------------------

// The centre of the own hand's tile at a 1-based slot, where a finger taps it.
engine::Vec2 own_tile(int slot) {
  const auto& tiles = client::get_cards_3d_layout().selfHandWidgets();
  const engine::Rect box = tiles.at(static_cast<size_t>(slot) - 1)->world_bounding_box();
  return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// The measured steps, each a function of its own for callgrind.
[[gnu::noipa]] void other_discards(Table& table, const std::string& discard) {
  table.h.client().on_game_message(to_id(MessageType::SUB_S_OUT_CARD), discard);
}
[[gnu::noipa]] void own_draws_and_discards(Table& table, const std::string& draw, const std::string& echo) {
  auto& layout = client::get_cards_3d_layout();
  table.h.client().on_game_message(to_id(MessageType::SUB_S_A_HAND_CARDS), draw);
  const int drawn = layout.getLogic().getCardsLength(client::UserIndex::down, client::LayoutCardsType::hand);
  const engine::Vec2 at = own_tile(drawn);
  table.h.tap(at.x, at.y, 0);
  table.h.tap(at.x, at.y, 0);
  table.h.client().on_game_message(to_id(MessageType::SUB_S_OUT_CARD), echo);
}

// Another seat's discard through the host's callback, the seat's draw before it and the flight's
// landing after it between messages, as in play, outside the timing.
void other_discard_through_host(benchmark::State& state) {
  Table table;
  auto& layout = client::get_cards_3d_layout();
  const std::string draw = Json{{"card_chair", 3}}.dump();
  int n = 0;
  std::string discard;
  bench::timed_loop(
      state, bench::kFrameUs / 1000,
      [&] {
        table.h.advance(0.25);
        if (n % 20 == 0) layout.setOutCards(client::UserIndex::left, {19, 28, 37, 46, 17, 26});
        table.h.client().on_game_message(to_id(MessageType::SUB_S_A_HAND_CARDS), draw);
        discard = Json{{"chair", 3}, {"card", 11 + (n * 7) % 9}}.dump();
        ++n;
      },
      [&] { other_discards(table, discard); });
}
BENCHMARK(other_discard_through_host)->Name("other_discard_through_host/target:16.7us")->UseManualTime()->Unit(benchmark::kMicrosecond);

// The own draw and discard through the host: the draw message, two taps on the drawn tile (the
// first lifts it, the second discards it and sends the move), and the server's echo; the flight
// and the hand closing up land between messages, outside the timing.
void own_draw_and_discard_through_host(benchmark::State& state) {
  Table table;
  auto& layout = client::get_cards_3d_layout();
  int n = 0;
  std::string draw, echo;
  bench::timed_loop(
      state, bench::kFrameUs / 1000,
      [&] {
        table.h.advance(0.5);
        if (n % 20 == 0) layout.setOutCards(client::UserIndex::down, {19, 28, 37, 46, 17, 26});
        const int tile = 36 + n % 3;
        draw = Json{{"card_chair", 2}, {"card", tile}}.dump();
        echo = Json{{"chair", 2}, {"card", tile}}.dump();
        ++n;
      },
      [&] { own_draws_and_discards(table, draw, echo); });
}
BENCHMARK(own_draw_and_discard_through_host)->Name("own_draw_and_discard_through_host/target:16.7us")->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
