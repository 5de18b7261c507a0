// Redraws that find a tile as they left it skip their work; whatever changed a tile since (a
// move, a fade, another picture, a mask, a reloaded atlas) is put back by the next redraw, as a
// full redraw would.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/error.h"
#include "engine/sprite_frame_cache.h"
#include "tests/client/tile/tile_layout_object_fixture.h"
#include "tests/client/tile/tile_own_hand_fixture.h"

namespace tile_test {
namespace {

namespace U = client::UserIndex;
namespace K = client::LayoutCardsType;

// What a node and its subtree draw, as text.
void describe(const engine::Node& n, std::ostringstream& out) {
  out << '[' << n.position().x << ',' << n.position().y << " s" << n.scale_x() << ',' << n.scale_y() << " r"
      << n.rotation() << " z" << n.local_z_order() << " v" << n.is_visible() << " o" << int(n.opacity()) << " c"
      << int(n.color().r) << ',' << int(n.color().g) << ',' << int(n.color().b) << " i" << n.ignores_parent_opacity()
      << " " << n.content_size().width << 'x' << n.content_size().height;
  if (const auto* img = dynamic_cast<const engine::ImageView*>(&n)) {
    out << " p" << img->picture().name() << '@' << img->picture().frame().get();
  }
  for (const auto& c : n.children()) describe(*c, out);
  out << ']';
}
std::string describe(const engine::Node& n) {
  std::ostringstream out;
  describe(n, out);
  return out.str();
}

// Changes made to a tile from outside its redraws; a redraw of the own hand puts back all of
// them, a redraw of a pile those marked (it leaves opacity, draw order and tint as they are).
struct Change {
  const char* name;
  bool pile;
  std::function<void(client::card_3d_tile&)> apply;
};

const std::vector<Change>& changes() {
  static const std::vector<Change> all = {
      {"moved", true, [](client::card_3d_tile& t) { t.set_position(t.position_x() + 7, t.position_y() - 3); }},
      {"scaled", true, [](client::card_3d_tile& t) { t.set_scale(t.scale_x() * 1.5); }},
      {"hidden", true, [](client::card_3d_tile& t) { t.set_visible(false); }},
      {"faded", false, [](client::card_3d_tile& t) { t.set_opacity(90); }},
      {"raised", false, [](client::card_3d_tile& t) { t.set_local_z_order(t.local_z_order() + 40); }},
      {"another face", true, [](client::card_3d_tile& t) { t.faceImage()->load_texture("hand_card_41.png", engine::TextureResType::plist); }},
      {"face hidden", true, [](client::card_3d_tile& t) { t.faceImage()->set_visible(false); }},
      {"face moved", true, [](client::card_3d_tile& t) { t.faceImage()->set_position(1, 1); }},
      {"face faded", false, [](client::card_3d_tile& t) { t.faceImage()->set_opacity(10); }},
      {"corner shown", true, [](client::card_3d_tile& t) { t.cornerImage()->set_visible(true); }},
      {"mask shown", true, [](client::card_3d_tile& t) { t.maskImage()->set_visible(true); }},
      {"mask tinted", false, [](client::card_3d_tile& t) { t.maskImage()->set_color({200, 10, 10}); }},
  };
  return all;
}

class OwnHandRedraw : public OwnHandFixture {};

TEST_F(OwnHandRedraw, ARedrawPutsBackWhatChangedSince) {
  make();
  const client::CardList cards{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25};
  for (const Change& change : changes()) {
    SCOPED_TRACE(change.name);
    deal(cards);
    ctl->refreshHandCards();
    const std::string before = describe(tile(3));
    change.apply(tile(3));
    ASSERT_NE(describe(tile(3)), before);
    ctl->refreshHandCards();
    EXPECT_EQ(describe(tile(3)), before);
  }
  // The ting mark, a running fade, and an action that moves the tile between two redraws.
  deal(cards);
  tile(5).showTing(1);
  ctl->setHandCards(hand());
  EXPECT_FALSE(tile(5).tingImage()->is_visible());
  const std::string before = describe(tile(5));
  tile(5).fadeOut(0.5);
  frames(10);
  ctl->setHandCards(hand());
  tile(5).stop_all_actions();
  EXPECT_EQ(describe(tile(5)), before);
  tile(5).run_action(engine::MoveBy::create(1, {0, 40}));
  frames(6);
  tile(5).stop_all_actions();
  ctl->setHandCards(hand());
  EXPECT_EQ(describe(tile(5)), before);
}

TEST_F(OwnHandRedraw, ARedrawFollowsTheSelectionTheHandAndReloadedFrames) {
  make();
  deal({11, 12, 13, 14, 15});
  const std::string first = describe(tile(2));
  ctl->setSelectedIndex(2);
  ctl->refreshHandCards();
  EXPECT_NE(describe(tile(2)), first);
  ctl->setSelectedIndex(0);
  ctl->refreshHandCards();
  EXPECT_EQ(describe(tile(2)), first);

  hand()[1] = 29;
  ctl->refreshHandCards();
  EXPECT_EQ(tile(2).getCardValue(), 29);
  EXPECT_NE(describe(tile(2)), first);

  // The atlas loaded again: the same names, new frames, which the next redraw shows.
  auto& cache = engine::SpriteFrameCache::instance();
  const std::string atlas = std::string(client::Layout3DpListPath) + "cards.plist";
  const auto old_face = tile(2).faceImage()->picture().frame();
  cache.remove_sprite_frames_from_file(atlas);
  ASSERT_TRUE(cache.add_sprite_frames(atlas));
  ctl->refreshHandCards();
  const auto& face = tile(2).faceImage()->picture().frame();
  ASSERT_TRUE(face);
  EXPECT_NE(face, old_face);
  EXPECT_EQ(face, cache.get_sprite_frame(face->name));
}

class PileRedraw : public LayoutObjectFixture {};

TEST_F(PileRedraw, ARedrawOfAPilePutsBackWhatChangedSince) {
  make();
  layout->setOutCards(U::left, {11, 12, 13, 14, 15, 16});
  auto& tile = *layout->outWidgets(U::left)[2];
  for (const Change& change : changes()) {
    if (!change.pile) continue;
    SCOPED_TRACE(change.name);
    layout->refreshLayout(U::left, K::out);
    const std::string before = describe(tile);
    change.apply(tile);
    ASSERT_NE(describe(tile), before);
    layout->refreshLayout(U::left, K::out);
    EXPECT_EQ(describe(tile), before);
  }
}

TEST_F(PileRedraw, TheDarkValueMarksExactlyItsTilesAndGoesAgain) {
  make();
  layout->setOutCards(U::left, {11, 12, 11, 14});
  layout->setOutCards(U::up, {11, 19});
  auto masks = [&] {
    std::string out;
    for (int seat : {U::left, U::up}) {
      for (const auto& t : layout->outWidgets(seat)) {
        if (t->is_visible()) out += t->maskImage()->is_visible() ? '#' : '.';
      }
      out += '|';
    }
    return out;
  };
  EXPECT_EQ(masks(), "....|..|");
  layout->setDarkCardValue(11);
  EXPECT_EQ(masks(), "#.#.|#.|");
  layout->setDarkCardValue(19);
  EXPECT_EQ(masks(), "....|.#|");
  layout->setDarkCardValue(std::nullopt);
  EXPECT_EQ(masks(), "....|..|");
}

TEST_F(PileRedraw, AHoldRedrawsOnceWithTheLastDarkValue) {
  make();
  layout->setOutCards(U::left, {11, 12, 11});
  auto masks = [&] {
    std::string out;
    for (const auto& t : layout->outWidgets(U::left)) out += t->maskImage()->is_visible() ? '#' : '.';
    return out;
  };
  {
    const client::cards_3d_layout::dark_redraw_hold hold(*layout);
    layout->setDarkCardValue(12);
    {
      const client::cards_3d_layout::dark_redraw_hold inner(*layout);
      layout->setDarkCardValue(11);
    }
    EXPECT_EQ(masks(), "...");  // still held by the outer hold
    EXPECT_EQ(layout->darkCardValue(), 11);
  }
  EXPECT_EQ(masks(), "#.#");

  // Back to where it started: the piles are drawn again all the same, as two redraws would.
  auto& tile = *layout->outWidgets(U::left)[1];
  const engine::Vec2 place = tile.position();
  tile.set_position(place.x + 9, place.y);
  {
    const client::cards_3d_layout::dark_redraw_hold hold(*layout);
    layout->setDarkCardValue(std::nullopt);
    layout->setDarkCardValue(11);
  }
  EXPECT_EQ(tile.position(), place);

  // A hold that outlives the layout object, and one left by a failure, leave nothing behind.
  {
    const client::cards_3d_layout::dark_redraw_hold hold(*layout);
    layout->setDarkCardValue(12);
    module.reset();
  }
  module = std::make_unique<client::client_module>(host.host);
  make();
  layout->setOutCards(U::left, {11, 12});
  try {
    const client::cards_3d_layout::dark_redraw_hold hold(*layout);
    layout->setDarkCardValue(12);
    throw engine::RuntimeError("in the handler");
  } catch (const engine::RuntimeError&) {
  }
  EXPECT_EQ(masks(), ".#");
  layout->setDarkCardValue(11);
  EXPECT_EQ(masks(), "#.");
}

}  // namespace
}  // namespace tile_test
