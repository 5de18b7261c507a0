// The tile table's layout files: piece i of the input takes the place of layout file i (slot order,
// the rest keep the checked-in files) of a table laid out mid-hand, whose four seats' hands,
// discards, flowers and melds are then drawn again from it, with the discard pointer, the claim bar
// and a claim animation playing.
#include <memory>
#include <vector>

#include "engine/node.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/module.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_scene.h"
#include "sim/sim_host.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/table_3d_layout.h"
#include "client/src/table_scene_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  namespace U = client::UserIndex;
  namespace T = client::HandleType;
  const std::vector<std::string_view> files = fuzz::pieces(data, size);
  sim::SimHost host;
  client::client_module module(host.host());
  // As in the client, an error of the table ends the step that raised it, through the guard.
  client::run_guarded("fuzz", [&] {
    fuzz::FuzzScene scene;
    const engine::Size visible{1334, 750};
    engine::director().set_visible_size(visible.width, visible.height);
    auto centre = engine::Node::create();
    centre->set_position(visible.width / 2, visible.height / 2);
    scene.scene().add_child(centre);
    client::table_3d_layout table;
    table.init(*centre, visible, 0);
    auto root = engine::Node::create();
    scene.scene().add_child(root);
    client::cards_3d_layout& cards = client::get_cards_3d_layout();
    cards.init(*root, visible, &table, 4, 17);
    for (size_t i = 0; i < files.size() && i < client::LayoutIndex::count; ++i) {
      // An empty piece keeps the checked-in file of its slot.
      if (!files[i].empty()) cards.layoutFiles().readLayoutFromText(files[i], "fuzz", static_cast<int>(i) + 1);
    }
    client::set_table_scene_switches(client::LayoutConfig());
    cards.setCornerCardValue({{35, client::CornerMarkGold}});
    for (int seat = U::left; seat <= U::up; ++seat) {
      cards.setOutCards(seat, {41, 19, 29, 42, 31, 47, 18, 11, 39, 21, 45, 17, 33, 28, 43, 12, 26, 44, 37, 14, 32, 25});
      cards.setHuaCards(seat, {51, 52, 53, 54, 55, 56, 57, 58});
      cards.setHeapCards(seat, {{T::b_peng, 27, U::left}, {T::b_chi_left, 16, U::up}, {T::b_gang, 41, U::right},
                                {T::d_gang, 44, U::none}});
      if (seat == U::down) {
        cards.setHandCards(seat, client::CardList{11, 12, 13, 22, 23, 24, 35, 36, 38, 46, 35});
      } else {
        cards.setHandCards(seat, client::CardList(seat == U::up ? 17 : 10, 0));
      }
    }
    cards.setHandCardsCanTouch(true);
    cards.setHandCardsCanOut(true);
    cards.showLastOutCardIndicator(U::up);
    cards.showHandleSelect({{T::b_chi_mid, 23}, {T::b_peng, 23}, {T::b_gang, 23}, {T::hu, client::InvalidValue}});
    cards.playHandleAnimation(U::left, T::b_peng, 27);
    cards.playHandleAnimation(U::down, T::a_gang, 27);
    scene.play_and_draw(40);
    cards.destroy();
    table.destroy();
  });
  return 0;
}
