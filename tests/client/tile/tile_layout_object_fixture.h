#pragma once
// The layout object of a loaded client on a running scene: the table view on a layer at the
// screen's centre, the tile root at the bottom-left corner, the game's three switches set, and a
// host that records every call (message holds among them).
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/touch.h"
#include "client/frame/src/module.h"
#include "tests/client/recording_host.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/table_3d_layout.h"
#include "client/src/table_scene_setup.h"
#include "tests/client/tile/tile_fixture.h"

namespace tile_test {

class LayoutObjectFixture : public TileFixture {
 protected:
  void TearDown() override {
    module.reset();
    table.reset();
    root.reset();
    centre.reset();
    TileFixture::TearDown();
  }

  void make(double W = 1334, double H = 750) {
    engine::director().set_visible_size(W, H);
    centre = engine::Node::create();
    centre->set_position(W / 2, H / 2);
    scene->add_child(centre, 0);
    table = std::make_unique<client::table_3d_layout>();
    table->init(*centre, {W, H}, std::nullopt);
    root = engine::Node::create();
    scene->add_child(root, 1);
    layout = &client::get_cards_3d_layout();
    layout->init(*root, {W, H}, table.get(), 4, 17);
    client::set_table_scene_switches(client::LayoutConfig());
  }

  client::cards_3d_logic& model() { return layout->getLogic(); }
  const client::CardList& pile(int seat, int kind) { return model().getCards(seat, kind); }
  int holds() const { return host.count("pause_message"); }
  int releases() const { return host.count("restore_message"); }

  // Where the layout file puts a tile of another seat.
  engine::Vec2 file_place(int seat, const char* kind, const std::string& list, int position) const {
    const auto info = layout->layoutFiles().getLayoutInfo(seat, kind, list, position);
    const client::card_3d_entry& e = info.entry->tile;
    return {info.x + e.ground.x, info.y + e.ground.y};
  }
  // Visible widgets of a list, and their values in order.
  template <class List>
  static std::vector<int> shown(const List& list) {
    std::vector<int> out;
    for (const auto& w : list) {
      if (w && w->is_visible()) out.push_back(w->getCardValue());
    }
    return out;
  }

  static engine::TouchDispatcher& touch() { return engine::director().touch_dispatcher(); }
  // Plays `seconds` of the clock in frames of 1/240 s.
  static void play(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 240 + 0.5); i < n; ++i) engine::director().step(1.0 / 240);
  }

  std::unique_ptr<client::table_3d_layout> table;
  engine::NodePtr centre, root;
  client::cards_3d_layout* layout = nullptr;
};

}  // namespace tile_test
