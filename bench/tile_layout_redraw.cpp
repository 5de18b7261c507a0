// A full redraw of all four seats' piles from the tile model, as after a reconnect: three hidden
// hands of 13 and the own hand of 14, 20 discards, 2 melds and 4 flowers (stacked) per seat.
// Target: under 2% of a 60 fps frame (333 us).
#include <benchmark/benchmark.h>

#include "engine/director.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "client/frame/src/module.h"
#include "host/host.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/table_3d_layout.h"

namespace {

using namespace client;

// The benchmark library may enter this function several times while it settles the iteration
// count, so each entry resets the director, empties both caches and builds the scene again.
void BM_FullRedrawOfFourSeats(benchmark::State& state) {
  engine::director().reset();
  engine::SpriteFrameCache::instance().remove_all();
  engine::TextureCache::instance().remove_all();
  auto scene = engine::Scene::create();
  engine::director().run_with_scene(scene);
  host::Host host;
  {
    // The inner block ends the module's life before the scene is released and the director reset,
    // while the host, declared outside it, outlives the module.
    client_module module(host);
    auto centre = engine::Node::create();
    centre->set_position(667, 375);
    scene->add_child(centre);
    table_3d_layout table;
    table.init(*centre, {1334, 750}, std::nullopt);
    auto root = engine::Node::create();
    scene->add_child(root);
    cards_3d_layout& layout = get_cards_3d_layout();
    layout.init(*root, {1334, 750}, &table, 4, 17);
    layout.setSortCardsFunc([](CardList& c) { return c; });
    for (int seat = UserIndex::left; seat <= UserIndex::up; ++seat) {
      const bool own = seat == UserIndex::down;
      layout.setHandCards(seat, own ? CardList{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25}
                                    : CardList(13, 0));
      CardList out;
      // Nine values repeat: i = 0, 1, 2 give 11, 28, 36, and i = 9 gives 11 again. All lie in 11
      // to 39, and 11 and 28 come up three times among the 20.
      for (int i = 0; i < 20; ++i) out.push_back(11 + (i * 7) % 9 + 10 * (i % 3));
      layout.setOutCards(seat, out);
      layout.setHeapCards(seat, {{HandleType::b_peng, 27, UserIndex::left}, {HandleType::b_chi_mid, 35, UserIndex::up}});
      layout.setHuaCards(seat, {51, 52, 52, 53});
    }
    // 27 and 35 are the values given to the melds above; neither occurs in the own hand or among
    // the discards.
    layout.setCornerCardValue({{27, CornerMarkGold}});
    layout.setDarkCardValue(35);
    // Only the refreshLayout calls are timed; the piles and marks are set once, before the loop.
    for (auto _ : state) {
      for (int seat = UserIndex::left; seat <= UserIndex::up; ++seat) {
        for (int pile = LayoutCardsType::hand; pile <= LayoutCardsType::hua; ++pile) layout.refreshLayout(seat, pile);
      }
    }
    layout.destroy();
  }
  scene.reset();
  engine::director().reset();
}
BENCHMARK(BM_FullRedrawOfFourSeats)->Unit(benchmark::kMicrosecond);

}  // namespace
