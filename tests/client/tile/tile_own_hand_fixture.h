#pragma once
// The own-hand controller on a running scene, with its own tile model and widget lists, and
// touches delivered through the engine's touch dispatch.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/touch.h"
#include "client/src/Controls/3D/CSelfCardsController.h"
#include "client/src/cards_3d_logic.h"
#include "tests/client/tile/tile_fixture.h"

namespace tile_test {

class OwnHandFixture : public TileFixture {
 protected:
  using Ctl = client::CSelfCardsController;

  void make(double W = 1334, double H = 750, int largest = 17) {
    engine::director().set_visible_size(W, H);
    root = engine::Node::create();
    scene->add_child(root);
    hands = std::make_shared<Ctl::SelfHandList>();
    heaps = std::make_shared<Ctl::SelfHeapList>();
    model.init();
    ctl = Ctl::create();
    ctl->init(root.get(), {W, H}, largest, hands, heaps, &model);
  }
  void TearDown() override {
    ctl.reset();
    root.reset();
    TileFixture::TearDown();
  }

  // The hand goes into the model and is laid out, every tile touchable and playable or not.
  void deal(const client::CardList& cards, bool playable = true) {
    model.setCards(client::UserIndex::down, client::LayoutCardsType::hand, cards);
    ctl->setHandCards(hand());
    ctl->setHandCardsCanTouch(true);
    ctl->setHandCardsCanOut(playable);
  }
  client::CardList& hand() { return model.getCards(client::UserIndex::down, client::LayoutCardsType::hand); }
  client::CSelfHandCard3D& tile(int slot) { return *(*hands)[static_cast<size_t>(slot - 1)]; }
  engine::Vec2 at(int slot) { return tile(slot).position(); }
  // Values shown by the visible widgets, in slot order.
  client::CardList shown() {
    client::CardList out;
    for (const auto& t : *hands) {
      if (t->is_visible()) out.push_back(t->getCardValue());
    }
    return out;
  }

  // Plays the clock on to `t` seconds after the last reset of `elapsed`, in short frames.
  void frames_to(double t) {
    while (elapsed < t - 1e-12) {
      const double dt = std::min(1.0 / 240, t - elapsed);
      engine::director().step(dt);
      elapsed += dt;
    }
  }
  double elapsed = 0;

  static engine::TouchDispatcher& touch() { return engine::director().touch_dispatcher(); }
  static void tap(engine::Vec2 p) {
    touch().touch_began(p.x, p.y);
    touch().touch_ended(p.x, p.y);
  }
  // A press at `from`, moves in short steps (so the finger never leaves the tile it carries) to
  // `to`, and a release there.
  static void drag(engine::Vec2 from, engine::Vec2 to, bool release = true) {
    touch().touch_began(from.x, from.y);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
      const double f = static_cast<double>(i) / steps;
      touch().touch_moved(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
    }
    if (release) touch().touch_ended(to.x, to.y);
  }

  client::cards_3d_logic model;
  engine::NodePtr root;
  std::shared_ptr<Ctl::SelfHandList> hands;
  std::shared_ptr<Ctl::SelfHeapList> heaps;
  std::shared_ptr<Ctl> ctl;
};

}  // namespace tile_test
