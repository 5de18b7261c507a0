// The running table's hot paths, in one process so that their ratios hold. Each benchmark sets the
// median of its iterations beside its target (counters median_us, target_us and frame_pct, the
// median's share of a 60 fps frame); the fresh-process ones give their parts in milliseconds.
//
//   first_start       the host's first entry callback to the table laid out, in a fresh process:
//                     frame, table view, layout object. Target: under 5 ms in all (counted_ms).
//   first_picture     the first picture of a fresh process at 1334 by 750: the drawing, the
//                     decoding of the art it meets (the first drawing less a second one) and the
//                     PNG. Target: drawing and PNG under 20 ms (counted_ms).
//   other_discard_layout_half   another seat's discard in the layout object alone: that seat's
//                     hand and discards redrawn and the flight, landed before the next one.
//                     Target: a tenth of a percent of a frame (16.7 us) for the whole discard.
//   table_frame_still / table_frame_busy   one frame (step plus visit) of the mid-hand table
//                     under the frame's layers, with nothing moving and with a discard flying, a
//                     claim animation, a chat emotion and a gift in the air. Target: 1% of a frame.
//   decode_*          game messages decoded from their JSON records.
//
// The discards through the host's callbacks stand beside the hand's flow in flow_messages.cpp;
// bench_running_table runs both files in one process.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/bench_support.h"
#include "client/frame/src/frame_interface.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_gift_play.h"
#include "client/frame/src/game_layer_base.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_define.h"
#include "client/src/game/game_protocol.h"
#include "client/src/table_3d_layout.h"
#include "client/src/table_scene_setup.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "host/host.h"

namespace {

using engine::Json;
namespace U = client::UserIndex;
using bench::Clock;
using bench::micros_since;

constexpr engine::Size kScreen{1334, 750};

// ---- the first start and the first picture, each in a fresh process -------------------------

// The parts of the start, each a function of its own for callgrind. clang knows no noipa; not
// inlining is what it has.
#if defined(__clang__)
#define BENCH_OWN_FUNCTION [[gnu::noinline]]
#else
#define BENCH_OWN_FUNCTION [[gnu::noipa]]
#endif
BENCH_OWN_FUNCTION void start_frame(sim::SimHost& h) { h.init_client(); }
BENCH_OWN_FUNCTION void start_table_view(engine::Node& centre) { client::get_table_3d_layout().init(centre, kScreen, 0); }
BENCH_OWN_FUNCTION void start_layout_object(engine::Node& root) {
  client::get_cards_3d_layout().init(root, kScreen, &client::get_table_3d_layout(), client::GAME_PLAYER,
                                     client::MAX_HANDCARD_COUNT);
}
BENCH_OWN_FUNCTION void start_with_game(sim::SimHost& h) { h.init_client(); }

// Frame, table view and layout object, in milliseconds.
std::array<double, 3> start_once() {
  bench::quiet();
  sim::SimHost h;
  bench::seat_table(h);
  // The frame's own part: the table scene the module registered gives way to the minimal game, and
  // the table view and the layout object are made here as the table scene makes them, below the
  // frame's layers.
  client::set_game_factory([] { return std::unique_ptr<client::game_layer_base>(); });
  const auto t0 = Clock::now();
  start_frame(h);
  const double frame = micros_since(t0);
  const engine::ScenePtr& scene = engine::director().running_scene();
  auto centre = engine::Node::create();
  centre->set_position(kScreen.width / 2, kScreen.height / 2);
  scene->add_child(centre, -1);
  auto root = engine::Node::create();
  scene->add_child(root, -1);
  const auto t1 = Clock::now();
  start_table_view(*centre);
  const double table_view = micros_since(t1);
  const auto t2 = Clock::now();
  start_layout_object(*root);
  const double layout_object = micros_since(t2);
  return {frame / 1000, table_view / 1000, layout_object / 1000};
}

void first_start(benchmark::State& state) {
  bench::run_fresh<3>(state, start_once, {"frame_ms", "table_view_ms", "layout_object_ms"}, {true, true, true}, 5);
}
BENCHMARK(first_start)->Name("first_start/target:5ms")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// The whole start as the host sees it: the frame with the table scene and the game's resources.
std::array<double, 1> start_game_once() {
  bench::quiet();
  sim::SimHost h;
  bench::seat_table(h);
  const auto t = Clock::now();
  start_with_game(h);
  return {micros_since(t) / 1000};
}

void first_start_with_game(benchmark::State& state) {
  bench::run_fresh<1>(state, start_game_once, {"start_ms"}, {true}, 0);
}
BENCHMARK(first_start_with_game)->Name("first_start_with_game/no_target")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

BENCH_OWN_FUNCTION void first_draw(engine::render::Canvas& canvas, const engine::Node& scene) { canvas.draw(scene); }
BENCH_OWN_FUNCTION void second_draw(engine::render::Canvas& canvas, const engine::Node& scene) { canvas.draw(scene); }
BENCH_OWN_FUNCTION void write_picture(const engine::render::Canvas& canvas, const std::string& path) {
  canvas.write_png(path);
}

// Drawing (a second time), the decoding in the first drawing, and the PNG, in milliseconds.
std::array<double, 3> picture_once() {
  bench::quiet();
  const Json table = bench::scenario_table("table_midhand.json");
  engine::director().reset();
  engine::director().set_visible_size(kScreen.width, kScreen.height);
  auto scene = engine::Scene::create();
  engine::director().run_with_scene(scene);
  auto stage = sim::build_table(*scene, table, kScreen);
  const auto path = std::filesystem::temp_directory_path() / ("tc_bench_first_" + std::to_string(getpid()) + ".png");
  auto draw = [&](void (*drawing)(engine::render::Canvas&, const engine::Node&)) {
    engine::render::Canvas canvas(kScreen);
    canvas.clear(engine::Color4B(0, 0, 0, 255));
    const auto t = Clock::now();
    drawing(canvas, *scene);
    return std::pair(micros_since(t), std::move(canvas));
  };
  auto [first, canvas] = draw(first_draw);
  const auto t = Clock::now();
  write_picture(canvas, path.string());
  const double png = micros_since(t);
  std::filesystem::remove(path);
  const double again = draw(second_draw).first;
  return {again / 1000, (first - again) / 1000, png / 1000};
}

// The target counts the drawing and the PNG; the decoding is the process's once.
void first_picture(benchmark::State& state) {
  bench::run_fresh<3>(state, picture_once, {"draw_ms", "decode_ms", "png_ms"}, {true, false, true}, 20);
}
BENCHMARK(first_picture)->Name("first_picture/target:20ms")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// ---- another seat's discard in the layout object ----------------------------------------------

// The mid-hand table of the scenario table_midhand.json, laid on a layout object that is set up.
void lay_mid_hand(client::cards_3d_layout& layout) {
  namespace H = client::HandleType;
  layout.setSortCardsFunc([](client::CardList& c) { return c; });
  client::set_table_scene_switches(client::LayoutConfig());
  layout.setCornerCardValue({{35, client::CornerMarkGold}});
  struct seat_state {
    int seat;
    client::CardList hand, out, hua;
    std::vector<client::HeapDescription> melds;
  };
  const seat_state seats[] = {
      {U::down, {11, 12, 13, 22, 23, 24, 35, 36, 38, 46, 35}, {41, 19, 29, 42, 31, 47, 18}, {51, 53},
       {{H::b_peng, 27, U::left}, {H::b_chi_left, 16, U::left}}},
      {U::left, client::CardList(13, 0), {43, 11, 39, 21, 45, 17, 33, 28}, {52}, {{H::b_gang, 41, U::up}}},
      {U::right, client::CardList(10, 0), {47, 12, 26, 44, 37, 14, 32}, {55, 55, 56},
       {{H::b_chi_mid, 23, U::down}, {H::b_peng, 34, U::up}}},
      {U::up, client::CardList(13, 0), {42, 15, 38, 21, 46, 13, 39, 25}, {57, 58, 54}, {{H::d_gang, 44, U::none}}},
  };
  for (const seat_state& s : seats) {
    layout.setOutCards(s.seat, s.out);
    layout.setHuaCards(s.seat, s.hua);
    layout.setHeapCards(s.seat, s.melds);
    layout.setHandCards(s.seat, s.hand);
  }
  layout.setHandCardsCanTouch(true);
  layout.setHandCardsCanOut(true);
  layout.showLastOutCardIndicator(U::up);
}

// The layout object of a loaded client on a running scene, the table mid-hand, with a host that
// only holds and releases messages.
struct LayoutTable {
  host::Host host;
  engine::ScenePtr scene;
  std::unique_ptr<client::client_module> module;
  std::unique_ptr<client::table_3d_layout> view;
  engine::NodePtr centre, root;
  client::cards_3d_layout* layout = nullptr;

  LayoutTable() {
    bench::quiet();
    host.pause_message = [] {};
    host.restore_message = [] {};
    engine::director().reset();
    engine::director().set_visible_size(kScreen.width, kScreen.height);
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    module = std::make_unique<client::client_module>(host);
    centre = engine::Node::create();
    centre->set_position(kScreen.width / 2, kScreen.height / 2);
    scene->add_child(centre);
    view = std::make_unique<client::table_3d_layout>();
    view->init(*centre, kScreen, 0);
    root = engine::Node::create();
    scene->add_child(root);
    layout = &client::get_cards_3d_layout();
    layout->init(*root, kScreen, view.get(), client::GAME_PLAYER, client::MAX_HANDCARD_COUNT);
    lay_mid_hand(*layout);
  }
  ~LayoutTable() {
    layout->destroy();
    view->destroy();
    module.reset();
    scene.reset();
    engine::director().reset();
  }
};

// One discard of the left seat, landed as it lands in play: its flight ends within the frames
// before the next message.
BENCH_OWN_FUNCTION void left_discards(client::cards_3d_layout& layout, int value) {
  layout.outCard(U::left, value);
  engine::director().step(client::cards_3d_layout::OutCardFlightTime + 0.01);
}

void other_discard_layout_half(benchmark::State& state) {
  LayoutTable t;
  // Untimed: a pile's worth of discards first, so that every widget the loop meets exists.
  for (int i = 0; i < 24; ++i) {
    t.layout->catchCard(U::left, 0);
    t.layout->outCard(U::left, 11 + i % 9);
    engine::director().step(client::cards_3d_layout::OutCardFlightTime + 0.01);
  }
  int n = 0, value = 0;
  bench::timed_loop(
      state, bench::kFrameUs / 1000,
      [&] {
        // The draw that comes before, and a fresh pile once it is full.
        if (n % 24 == 0) t.layout->setOutCards(U::left, {});
        t.layout->catchCard(U::left, 0);
        value = 11 + (n * 7) % 9 + 10 * (n % 3);
        ++n;
      },
      [&] { left_discards(*t.layout, value); });
}
BENCHMARK(other_discard_layout_half)->Name("other_discard_layout_half/target:16.7us")->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- a frame of the real table under the frame's layers ---------------------------------------

// The client started by the simulated host: the table scene under the frame's layers, four players
// seated, and the mid-hand table laid on the table scene's own layout object.
struct FramedTable {
  sim::SimHost h;

  FramedTable() {
    bench::quiet();
    bench::seat_table(h);
    h.init_client();
    for (int chair : {2, 0, 1, 3}) h.user_enter(chair);
    h.pump();
    lay_mid_hand(client::get_cards_3d_layout());
    // The bubbles and gift points of the four seats.
    client::frame_interface& frame = *client::get_frame_layer();
    Json places = Json::array();
    for (int view = 1; view <= 4; ++view) {
      places.push_back(Json{{"text_x", 200 * view}, {"text_y", 400}, {"em_x", 200 * view}, {"em_y", 400},
                            {"direction", view == 1 ? 2 : view == 2 ? 3 : 1}});
    }
    frame.chat_player()->init_chat_play(places);
    std::vector<engine::Vec2> gifts;
    for (int view = 1; view <= 4; ++view) gifts.emplace_back(300 * view, 300);
    frame.gift_player()->init_gift_pos(gifts);
    engine::director().step(1.0 / 60);
  }
  ~FramedTable() {
    if (h.client_loaded()) h.unload_client();
  }
};

BENCH_OWN_FUNCTION void table_frame(const engine::Director& d) {
  engine::director().step(1.0 / 60);
  int nodes = 0;
  d.visit([&nodes](const engine::VisitState&) { ++nodes; });
  benchmark::DoNotOptimize(nodes);
}

// The scene's nodes, and those a visit reaches (the shown ones).
void count_nodes(benchmark::State& state) {
  std::function<size_t(const engine::Node&)> all = [&](const engine::Node& n) {
    size_t k = 1;
    for (const auto& c : n.children()) k += all(*c);
    return k;
  };
  size_t shown = 0;
  engine::director().visit([&shown](const engine::VisitState&) { ++shown; });
  state.counters["nodes"] = static_cast<double>(all(*engine::director().running_scene()));
  state.counters["nodes_shown"] = static_cast<double>(shown);
}

void table_frame_still(benchmark::State& state) {
  FramedTable t;
  for (int i = 0; i < 10; ++i) engine::director().step(1.0 / 60);
  bench::timed_loop(state, bench::kFrameUs / 100, [] {}, [] { table_frame(engine::director()); });
  count_nodes(state);
}
BENCHMARK(table_frame_still)->Name("table_frame_still/target:167us")->UseManualTime()->Unit(benchmark::kMicrosecond);

void table_frame_busy(benchmark::State& state) {
  FramedTable t;
  client::cards_3d_layout& layout = client::get_cards_3d_layout();
  client::frame_interface& frame = *client::get_frame_layer();
  int frames = 0, discards = 0;
  // Untimed: what a busy table keeps starting, each as the one before it ends.
  auto keep_busy = [&] {
    if (frames % 30 == 0) {
      if (discards % 20 == 0) layout.setOutCards(U::right, {47, 12, 26});
      layout.outCard(U::right, 11 + (discards * 7) % 9);
      layout.showLastOutCardIndicator(U::right);
      ++discards;
    }
    if (frames % 90 == 0) layout.playHandleAnimation(U::up, client::HandleType::b_peng, 23);
    if (frames % 120 == 0) {
      frame.show_chat(1, 1003);
      frame.play_gift(1, 3, 1, 1, 1);
    }
    ++frames;
  };
  bench::timed_loop(state, bench::kFrameUs / 100, keep_busy, [] { table_frame(engine::director()); });
  count_nodes(state);
}
BENCHMARK(table_frame_busy)->Name("table_frame_busy/target:167us")->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- game messages decoded ---------------------------------------------------------------------

void decode_hand_cards(benchmark::State& state) {
  const Json j = Json::parse(
      R"({"cards": [11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25], "card_count": 14, "bool_ani": true})");
  for (auto _ : state) benchmark::DoNotOptimize(client::S_HandCards::decode(j));
}
BENCHMARK(decode_hand_cards)->Unit(benchmark::kMicrosecond);

void decode_game_finish(benchmark::State& state) {
  const Json j = Json::parse(R"({
    "hand_cards": [[11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24], [31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44],
                   [11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17], [21, 22, 23, 24, 25, 26, 27, 28, 29, 45, 46, 47, 47]],
    "winner": 2, "kind": 0, "gold": [-300, -300, 900, -300], "name": ["a", "b", "c", "d"], "status": [0, 0, 1, 0],
    "banker": 0, "gold_status": [0, 0, 0, 0], "hu_statu": 1, "fan": [12, 4, 8], "int_score": 12, "hu_type": 1,
    "heap_cards": [[{"cards": [27, 27, 27], "type": 6}], [], [{"cards": [16, 17, 18], "type": 3}], [{"cards": [41, 41, 41, 41], "type": 10}]],
    "show_cards": [11, 11, 12, 12, 13, 13, 14, 14, 15, 15, 16, 16, 17, 17], "king_cards": [0, 1]})");
  for (auto _ : state) benchmark::DoNotOptimize(client::S_GameFinish::decode(j));
}
BENCHMARK(decode_game_finish)->Unit(benchmark::kMicrosecond);

}  // namespace
