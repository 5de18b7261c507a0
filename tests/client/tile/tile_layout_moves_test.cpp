// The layout object's moves: draws, discards and their flight with the message hold, flower
// replacement, claims with their animations, the pointer, the grey mask and the claim bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/log.h"
#include "tests/client/tile/tile_layout_object_fixture.h"

namespace {

using namespace client;
using tile_test::LayoutObjectFixture;
namespace U = UserIndex;
namespace K = LayoutCardsType;
namespace H = HandleType;

// Adds to the base fixture a layout already built at the default 1334 by 750 size, a record of the
// end callbacks and the game's sort. The recorded ends pile up for the length of a test, so a test
// with several rounds has to clear them itself.
class LayoutMoves : public LayoutObjectFixture {
 protected:
  void SetUp() override {
    LayoutObjectFixture::SetUp();
    make();
    layout->setOutCardEndFunc([this](int seat, engine::Vec2 p) { ends.push_back({seat, p}); });
    // Returns a sorted copy and leaves the list it was given untouched, so a hand comes out in
    // order only if the layout keeps the returned list.
    layout->setSortCardsFunc([](CardList& c) {
      CardList sorted = c;
      std::sort(sorted.begin(), sorted.end());
      return sorted;
    });
  }
  // An own hand dealt and drawn, every tile touchable and playable.
  void deal_own(const CardList& hand) {
    layout->setHandCards(U::down, hand);
    layout->setHandCardsCanTouch(true);
    layout->setHandCardsCanOut(true);
  }
  // Slots here, like discard places in out(), count from 1 while the widget lists count from 0:
  // own(3) reads element 2.
  engine::Vec2 own(int slot) { return layout->selfHandWidgets()[slot - 1]->position(); }
  CTiledCard3D& out(int seat, int p) { return *layout->outWidgets(seat)[p - 1]; }
  // Moves straight up in twenty equal steps, the last one reaching to_y, so the release point is
  // exactly (from.x, to_y). From y 100 to y 400 each step is 15 points.
  void drag_up(engine::Vec2 from, double to_y) {
    touch().touch_began(from.x, from.y);
    for (int i = 1; i <= 20; ++i) touch().touch_moved(from.x, from.y + (to_y - from.y) * i / 20);
    touch().touch_ended(from.x, to_y);
  }
  void tap(engine::Vec2 p) {
    touch().touch_began(p.x, p.y);
    touch().touch_ended(p.x, p.y);
  }
  struct End {
    int seat;
    engine::Vec2 point;
  };
  std::vector<End> ends;
};

TEST_F(LayoutMoves, AnotherSeatsDiscardFliesFromItsLastHandTileWhileDeliveryIsHeld) {
  layout->setHandCards(U::left, CardList(13, 0));
  layout->catchCard(U::left, 0);
  ASSERT_EQ(pile(U::left, K::hand).size(), 14u);
  // Read before the discard, since that hides this widget: 13 dealt tiles and the drawn one make
  // 14, and the drawn one is element 13.
  const engine::Vec2 start = layout->handWidgets(U::left)[13]->position();
  // The hand is all zeros, so there is no 25 in it to find; the model gives up one hidden tile and
  // files the 25 among the discards.
  layout->outCard(U::left, 25);
  EXPECT_EQ(pile(U::left, K::hand).size(), 13u);
  EXPECT_EQ(pile(U::left, K::out), (CardList{25}));
  EXPECT_EQ(shown(layout->handWidgets(U::left)).size(), 13u);

  CTiledCard3D& tile = out(U::left, 1);
  const engine::Vec2 place = file_place(U::left, "out", "items", 1);
  EXPECT_EQ(holds(), 1);
  // A flying tile is raised above the rest of the table and must get its own order back on
  // landing, or it would go on covering its neighbours.
  EXPECT_EQ(tile.local_z_order(), LayoutZOrder::Topest);
  EXPECT_EQ(tile.position(), start);
  EXPECT_EQ(layout->flightCount(), 1);
  // Half-way along a cubic curve whose two control points stand at (E.x, start.y).
  play(0.1);
  // The flight lasts 0.2 s, so after 0.1 s the curve parameter is 0.5. The cubic weights there are
  // 1/8, 3/8, 3/8 and 1/8; as both control points coincide, theirs add up to 3/4.
  const engine::Vec2 control{place.x, start.y};
  const engine::Vec2 mid = start * 0.125 + control * 0.75 + place * 0.125;
  EXPECT_NEAR(tile.position().x, mid.x, 1e-6);
  EXPECT_NEAR(tile.position().y, mid.y, 1e-6);
  EXPECT_EQ(releases(), 0);
  EXPECT_TRUE(ends.empty());
  play(0.1);
  EXPECT_EQ(tile.position(), place);
  EXPECT_NE(tile.local_z_order(), LayoutZOrder::Topest);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].seat, U::left);
  // The callback gets the centre of the tile's face, not the tile's own position, so a caller can
  // put an effect on it without knowing the seat's tile shape.
  EXPECT_EQ(ends[0].point, place + tile.faceOffset());
  EXPECT_EQ(releases(), 1);
  EXPECT_EQ(layout->flightCount(), 0);
  // The up seat flies out vertically first: control points at (start.x, E.y).
  layout->setHandCards(U::up, CardList(2, 0));
  // The host's counters run on through the test, so this second flight must bring both holds and
  // releases to 2.
  layout->outCard(U::up, 31);
  EXPECT_EQ(holds(), 2);
  play(0.2);
  EXPECT_EQ(releases(), 2);
}

TEST_F(LayoutMoves, AnOwnDragDiscardFliesFromTheReleasePointWhileTheDrawnTileIsInserted) {
  std::vector<int> moved_out;
  // The callback runs while the touch is still being handled. Turning touch off and dropping the
  // selection at that moment must not stop the flight or the insert animation, both of which are
  // checked further down.
  layout->setMoveCardOutFunc([&](int v) {
    moved_out.push_back(v);
    // The game ends the own turn inside the callback.
    layout->setHandCardsCanTouch(false);
    layout->unselectAllHandCards();
  });
  // Seventeen tiles, the last 16 being the drawn one and out of order. Taking 13 from slot 3
  // leaves a gap, and the 16 has to travel from the end to its sorted place.
  deal_own({11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 16});
  const engine::Vec2 from = own(3);
  drag_up(from, 400);
  EXPECT_EQ(moved_out, (std::vector<int>{13}));
  EXPECT_EQ(pile(U::down, K::out), (CardList{13}));
  // The model is up to date as soon as the tile is released; the animations that follow concern
  // the widgets.
  EXPECT_EQ(pile(U::down, K::hand).size(), 16u);
  EXPECT_EQ(holds(), 1);
  // The flight starts where the finger let go, not at the slot the tile came from.
  EXPECT_EQ(out(U::down, 1).position(), engine::Vec2(from.x, 400));
  EXPECT_TRUE(layout->selfController()->isLocked());
  play(0.2);
  EXPECT_EQ(releases(), 1);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].seat, U::down);
  // The insert animation ends with the hand sorted by the game's sort and drawn again.
  play(0.3);
  // The lock has to be gone 0.5 s after the release, otherwise the player could not touch the hand
  // again.
  EXPECT_FALSE(layout->selfController()->isLocked());
  EXPECT_EQ(shown(layout->selfHandWidgets()), (CardList{11, 12, 14, 15, 16, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27}));
}

TEST_F(LayoutMoves, DiscardingTheDrawnTileByTwoTapsMovesNoOtherTile) {
  std::vector<int> clicked, clicked_out;
  layout->setClickCardFunc([&](int v) { clicked.push_back(v); });
  layout->setClickCardOutFunc([&](int v) { clicked_out.push_back(v); });
  // The 33 sits in the last slot, so discarding it leaves no gap to close: no insert animation
  // runs and the controller stays unlocked.
  deal_own({11, 12, 13, 14, 33});
  const engine::Vec2 first = own(1);
  tap(own(5));
  EXPECT_EQ(layout->darkCardValue(), 33);  // the selection greys the table's 33s
  // The first tap selects and the second one discards, so the click callback fires once over the
  // two. The position is read again because selecting may have moved the tile.
  tap(own(5));
  EXPECT_EQ(clicked, (std::vector<int>{33}));
  EXPECT_EQ(clicked_out, (std::vector<int>{33}));
  EXPECT_FALSE(layout->selfController()->isLocked());
  EXPECT_EQ(pile(U::down, K::hand), (CardList{11, 12, 13, 14}));
  EXPECT_EQ(own(1), first);
  EXPECT_EQ(layout->darkCardValue(), std::nullopt);
  play(0.2);
  EXPECT_EQ(holds(), 1);
  EXPECT_EQ(releases(), 1);
}

TEST_F(LayoutMoves, ADiscardWithoutStartOrWithoutPlaceNeitherFliesNorHolds) {
  // No hand tile to start from: the end callback at once.
  layout->outCard(U::up, 12);
  // No clock has run yet. The callback still has to come, since a game waiting for the end of the
  // discard would otherwise wait for ever.
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].point, out(U::up, 1).position() + out(U::up, 1).faceOffset());
  EXPECT_EQ(out(U::up, 1).position(), file_place(U::up, "out", "items", 1));
  // A 37th discard: the pile has no place for it; the model keeps it.
  layout->setOutCards(U::right, CardList(36, 11));
  layout->setHandCards(U::right, CardList(5, 0));
  layout->outCard(U::right, 12);
  EXPECT_EQ(pile(U::right, K::out).size(), 37u);
  // Still the one end from the up seat: a tile without a place reports no end and takes no hold.
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(holds(), 0);
  EXPECT_EQ(layout->flightCount(), 0);
}

TEST_F(LayoutMoves, AFlightCutShortStillGivesTheHoldBack) {
  // One way of disturbing a flight half-way. Zero ends means the flight is dropped and its
  // callback with it; one means the tile survives and lands. The hold must come back in both
  // cases, or message delivery would stay paused.
  struct Case {
    const char* name;
    std::function<void()> cut;
    size_t ends;  // end callbacks in the end
  };
  const Case cases[] = {
      {"reset", [this] { layout->reset(); }, 0},
      {"stopped actions", [this] { out(U::up, 1).stop_all_actions(); }, 0},
      {"tile removed", [this] { out(U::up, 1).remove_from_parent(); }, 0},
      {"pile redrawn without it", [this] { layout->setOutCards(U::up, {}); }, 0},
      {"destroy", [this] { layout->destroy(); }, 0},
      // Redraws that keep the tile: it flies on from where it was and lands in its place.
      {"pile redrawn", [this] { layout->setOutCards(U::up, {31, 11}); }, 1},
      {"grey mask", [this] { layout->setDarkCardValue(31); }, 1},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting up again gives the round a working layout, as an earlier case may have removed the
    // tile or destroyed the layout.
    layout->init(*root, {1334, 750}, table.get(), 4, 17);
    ends.clear();
    layout->setHandCards(U::up, CardList(3, 0));
    layout->outCard(U::up, 31);
    // The counter goes up by one a round because the host's record is not cleared. After the third
    // case, for instance, holds and releases must both stand at 3.
    ASSERT_EQ(holds(), ++n);
    play(0.1);
    const engine::Vec2 before = out(U::up, 1).position();
    c.cut();
    // Asked only where the tile survives: after destroy the widget list is empty and there is no
    // first discard to read.
    if (c.ends) {
      EXPECT_EQ(out(U::up, 1).position(), before);
    }
    // Completes the 0.2 s. A redraw must not restart the flight, or the tile would still be in the
    // air here.
    play(0.1);
    EXPECT_EQ(releases(), n);
    EXPECT_EQ(layout->flightCount(), 0);
    EXPECT_EQ(ends.size(), c.ends);
    if (c.ends) {
      EXPECT_EQ(out(U::up, 1).position(), file_place(U::up, "out", "items", 1));
    }
    play(0.3);
    EXPECT_EQ(releases(), n);  // once only
  }
}

TEST_F(LayoutMoves, UnloadingTheClientMidFlightGivesTheHoldBack) {
  int reported = 0;
  layout->setHandleClickedFunc([&](const HandleResult&) { ++reported; });
  layout->showHandleSelect({{H::pass, 0}});
  layout->playHandleAnimation(U::up, H::hu);
  layout->setHandCards(U::left, CardList(3, 0));
  layout->outCard(U::left, 31);
  play(0.05);
  // Fetched before the unload because the layout must not be used afterwards; the button itself
  // lives on in the root.
  engine::Button* pass = layout->getHandleSelectButton(HandleButtonIndex::Pass);
  module.reset();
  EXPECT_EQ(host.count("restore_message"), 1);
  // What stays in the root (the flight's remains, the claim animation, the bar) calls nothing.
  play(3);
  // The three seconds just played outlast both the 0.2 s flight and the 2 s win animation, so a
  // leftover callback would have fired by now.
  const engine::Size s = pass->content_size();
  tap(pass->convert_to_world_space({s.width / 2, s.height / 2}));
  EXPECT_EQ(host.count("restore_message"), 1);
  EXPECT_EQ(reported, 0);
}

TEST_F(LayoutMoves, AHostWithoutTheHoldRaisesBeforeAnythingFlies) {
  host.host.pause_message = nullptr;
  layout->setHandCards(U::left, CardList(3, 0));
  // The hold is asked for before the tile is raised or a flight is recorded, so the error leaves
  // nothing in the air. The discard is already drawn by then, which is why its widget can be read
  // below.
  EXPECT_THROW(layout->outCard(U::left, 31), engine::RuntimeError);
  EXPECT_EQ(layout->flightCount(), 0);
  EXPECT_EQ(out(U::left, 1).local_z_order(), layout->outWidgets(U::left)[0]->local_z_order());
  EXPECT_NE(out(U::left, 1).local_z_order(), LayoutZOrder::Topest);
}

TEST_F(LayoutMoves, FlowerReplacementSortsTheHandAndStacksTheFlower) {
  layout->setHandCards(U::down, CardList{21, 51, 11, 14});
  layout->buHua(U::down, 51);
  // Removing 51 leaves 21, 11, 14; the order seen here comes from the game's sort.
  EXPECT_EQ(pile(U::down, K::hand), (CardList{11, 14, 21}));
  EXPECT_EQ(shown(layout->selfHandWidgets()), (CardList{11, 14, 21}));
  EXPECT_EQ(shown(layout->huaWidgets(U::down)), (CardList{51}));
  // A hidden hand gives up its last tile.
  layout->setHandCards(U::right, CardList(5, 0));
  layout->buHua(U::right, 52);
  layout->buHua(U::right, 52);
  EXPECT_EQ(pile(U::right, K::hand).size(), 3u);
  // Two equal flowers share one tile, and the corner picture carries the count.
  EXPECT_EQ(shown(layout->huaWidgets(U::right)), (CardList{52}));
  EXPECT_EQ(picture(layout->huaWidgets(U::right)[0]->cornerImage()), "corner_4_right.png");
}

TEST_F(LayoutMoves, EachClaimKindMovesItsTilesAndPlaysItsAnimation) {
  struct Case {
    int kind;
    int value;
    // The giver starts with two discards. A claim takes the last one and leaves 1; a concealed
    // kong and a win take none and leave 2.
    size_t giver_out;   // the giver's discards left
    // The claimed tile comes from the giver, so a pung or chow costs the taker two tiles (13 to
    // 11) and an open kong three (10). A concealed kong costs all four (9).
    size_t hand_left;   // of the taker's 13
    CardList bones;     // values on bones 1 to 4, 0 for none shown
    const char* movement;
    double visible_for;
  };
  // For a chow the value is the claimed tile and the kind says where it stands in the run: 23 on
  // the left gives 23 24 25, 25 in the middle gives 24 25 26, and 23 on the right gives 21 22 23.
  const Case cases[] = {
      {H::b_peng, 27, 1, 11, {27, 27, 27, 0}, "dh_peng", 0.8},
      {H::b_chi_left, 23, 1, 11, {23, 24, 25, 0}, "dh_chi", 0.8},
      {H::b_chi_mid, 25, 1, 11, {24, 25, 26, 0}, "dh_chi", 0.8},
      {H::b_chi_right, 23, 1, 11, {21, 22, 23, 0}, "dh_chi", 0.8},
      {H::b_gang, 35, 1, 10, {35, 35, 35, 35}, "dh_gang", 0.8},
      {H::d_gang, 16, 2, 9, {0, 0, 0, 0}, "dh_gang_an", 0.8},
      {H::hu, 0, 2, 13, {0, 0, 0, 0}, "dh_hu", 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.movement);
    layout->setOutCards(U::left, {14, c.value});
    layout->setHandCards(U::right, CardList(13, 0));
    // Emptied so that the meld list compared below holds this round's claim and nothing from the
    // round before.
    layout->setHeapCards(U::right, {});
    layout->handle(U::right, c.kind == H::d_gang ? -1 : U::left, c.kind, c.value);
    EXPECT_EQ(shown(layout->outWidgets(U::left)).size(), c.giver_out);
    EXPECT_EQ(shown(layout->handWidgets(U::right)).size(), c.hand_left);
    if (c.kind != H::hu) {
      EXPECT_EQ(model().getHeaps(U::right),
                (HeapList{{c.kind, c.value, c.kind == H::d_gang ? -1 : U::left}}));
    }
    // A win passes no value. The concealed kong does pass one, yet its bones must stay bare.
    layout->playHandleAnimation(U::right, c.kind, c.kind == H::hu ? std::nullopt : std::optional(c.value));
    engine::Armature* ani = layout->handleAni(U::right);
    ASSERT_NE(ani, nullptr);
    EXPECT_TRUE(ani->is_visible());
    EXPECT_EQ(ani->animation()->current_movement_id(), c.movement);
    CardList on_bones;
    for (const char* name : cards_3d_layout::HandleAniBones) {
      // The cast gives null for a bone that displays no hand tile, and that is recorded as 0 to
      // match the table.
      auto* tile = dynamic_cast<CSelfHandCard3D*>(ani->get_bone(name)->display_render_node());
      on_bones.push_back(tile ? tile->getCardValue() : 0);
    }
    EXPECT_EQ(on_bones, c.bones);
    // Looks 0.05 s either side of the limit: for 0.8 s, still visible at 0.75 and hidden by 0.85.
    play(c.visible_for - 0.05);
    EXPECT_TRUE(ani->is_visible());
    play(0.1);
    EXPECT_FALSE(ani->is_visible());
  }
  // An added kong turns the pung in place; a kind outside the table plays nothing.
  layout->setHeapCards(U::right, {{H::b_peng, 27, U::left}});
  layout->handle(U::right, std::nullopt, H::a_gang, 27);
  EXPECT_EQ(model().getHeaps(U::right)[0].type, H::a_gang);
  EXPECT_EQ(layout->heapWidgets(U::right)[0]->tiles()[3]->getCardValue(), 27);
  layout->playHandleAnimation(U::up, H::pass, 0);
  EXPECT_EQ(layout->handleAni(U::up), nullptr);
  // The side animations stand 240 points in on the design screen.
  EXPECT_EQ(layout->handleAniPosition(U::left), engine::Vec2(240, 525));
  EXPECT_EQ(layout->handleAniPosition(U::right), engine::Vec2(1094, 525));
  EXPECT_NEAR(layout->handleAniPosition(U::down).y, 125 * 2134 / 750.0, 1e-9);
}

TEST_F(LayoutMoves, AnOwnConcealedKongAfterADrawSortsTheHandFirst) {
  layout->setHandCards(U::down, CardList{11, 16, 16, 16, 12});
  // The drawn 16 lands behind the 12, apart from the other three, so the kong's tiles are not
  // neighbours until the hand is sorted.
  layout->catchCard(U::down, 16);
  layout->handle(U::down, -1, H::d_gang, 16);
  EXPECT_EQ(pile(U::down, K::hand), (CardList{11, 12}));
  // A reference into the widget list, read again after the meld is redrawn below; that works
  // because the redraw fills the same widget instead of making a new one.
  const auto& meld = layout->heapWidgets(U::down).at(0);
  EXPECT_EQ(meld->tiles()[0]->getCardValue(), 0);   // a back
  EXPECT_EQ(meld->tiles()[3]->getCardValue(), 16);  // the own kong shows its top tile
  // A display callback registered later reaches the own piles and the other seats' alike.
  layout->setOnConfigDarkGangFunc([](int) {
    return std::vector<int>{DarkGangConfig::Value, DarkGangConfig::Back, DarkGangConfig::Back, DarkGangConfig::Back};
  });
  // The callback's list has one entry for each of the four tiles, so the value moves from the top
  // tile to the first and the other three turn to backs. The melds are set again to have them
  // drawn by it.
  layout->setHeapCards(U::down, {{H::d_gang, 16, -1}});
  layout->setHeapCards(U::up, {{H::d_gang, 21, -1}});
  EXPECT_EQ(meld->tiles()[0]->getCardValue(), 16);
  EXPECT_EQ(meld->tiles()[1]->getCardValue(), 0);
  EXPECT_EQ(layout->heapWidgets(U::up)[0]->tiles()[0]->getCardValue(), 21);
  EXPECT_EQ(layout->heapWidgets(U::up)[0]->tiles()[3]->getCardValue(), 0);
}

TEST_F(LayoutMoves, TheClaimFacesFadeOnOneTick) {
  layout->playHandleAnimation(U::left, H::b_peng, 27);
  ASSERT_EQ(layout->cardImgs().size(), 3u);
  // Looks the list up at the moment of the call, so after a second claim it means the new faces;
  // the old ones need the copy taken below.
  auto face = [&](size_t i) { return layout->cardImgs()[i]->faceImage(); };
  play(0.4);
  EXPECT_NEAR(face(0)->opacity(), 0.4 / 0.8 * 255, 1);
  EXPECT_TRUE(layout->fadeTickRunning());
  // A second claim takes the tick over; the first faces keep what they had.
  const auto first = layout->cardImgs();
  layout->playHandleAnimation(U::up, H::b_chi_left, 11);
  play(0.3);
  // Left on the tick, the first faces would by now be at 0.1 / 0.8 * 255, about 32. They hold the
  // 127 they had when the second claim began.
  EXPECT_NEAR(first[0]->faceImage()->opacity(), 127, 1);
  // Opacity falls with the time left: 0.3 s into 0.8 s leaves 0.5 s, which gives about 159.
  EXPECT_NEAR(face(0)->opacity(), 0.5 / 0.8 * 255, 1);
  play(0.6);
  EXPECT_FALSE(layout->fadeTickRunning());
  EXPECT_FALSE(face(0)->is_visible());
}

TEST_F(LayoutMoves, TheGreyMaskMarksOneValueOnEverySeat) {
  layout->setOutCards(U::up, {11, 27});
  layout->setOutCards(U::left, {27});
  layout->setHeapCards(U::right, {{H::b_peng, 27, U::up}});
  layout->setHuaCards(U::left, {51});
  auto masked = [](const card_3d_tile& t) { return t.maskImage()->is_visible(); };
  layout->setDarkCardValue(27);
  EXPECT_FALSE(masked(out(U::up, 1)));
  EXPECT_TRUE(masked(out(U::up, 2)));
  EXPECT_TRUE(masked(out(U::left, 1)));
  EXPECT_TRUE(masked(*layout->heapWidgets(U::right)[0]->tiles()[1]));
  layout->setDarkCardValue(51);
  EXPECT_TRUE(masked(*layout->huaWidgets(U::left)[0]));
  // Only one value is marked at a time, so choosing 51 has to clear the 27s.
  EXPECT_FALSE(masked(out(U::left, 1)));
  layout->setDarkCardValue(std::nullopt);
  EXPECT_FALSE(masked(*layout->huaWidgets(U::left)[0]));
  // The last draw sets it; clearing the selection clears it.
  deal_own({11, 12});
  layout->catchCard(U::down, 27);
  layout->setDarkCardValue(27);
  layout->unselectAllHandCards();
  EXPECT_EQ(layout->darkCardValue(), std::nullopt);
  EXPECT_FALSE(masked(out(U::left, 1)));
}

TEST_F(LayoutMoves, TheLastDiscardPointerStandsOnTheLastVisibleFace) {
  layout->setOutCards(U::up, {11, 12});
  layout->showLastOutCardIndicator(U::up);
  CCardPoint3D* pointer = layout->lastOutCardIndicator();
  ASSERT_NE(pointer, nullptr);
  EXPECT_TRUE(pointer->is_visible());
  EXPECT_EQ(pointer->local_z_order(), LayoutZOrder::LastOutCardIndicator);
  EXPECT_EQ(pointer->position(), out(U::up, 2).position() + out(U::up, 2).faceOffset());
  layout->showLastOutCardIndicator(U::right);  // no discard there: left as it is
  EXPECT_TRUE(pointer->is_visible());
  EXPECT_EQ(pointer->position(), out(U::up, 2).position() + out(U::up, 2).faceOffset());
  // Seat 0 hides the pointer, unlike a real seat with no discards, which leaves it where it was.
  layout->showLastOutCardIndicator(0);
  EXPECT_FALSE(pointer->is_visible());

  // Set up again on another root, the table's pointer stands on that root.
  auto other = engine::Node::create();
  scene->add_child(other, 2);
  layout->init(*other, {1334, 750}, table.get(), 4, 17);
  layout->setOutCards(U::up, {11});
  layout->showLastOutCardIndicator(U::up);
  ASSERT_NE(layout->lastOutCardIndicator(), nullptr);
  // A pointer kept from the first set-up would still hang on the old root.
  EXPECT_EQ(layout->lastOutCardIndicator()->parent(), other.get());
  EXPECT_TRUE(layout->lastOutCardIndicator()->is_visible());
}

TEST_F(LayoutMoves, TheClaimBarReportsTheChoiceToTheGame) {
  std::vector<HandleResult> results;
  layout->setHandleClickedFunc([&](const HandleResult& r) { results.push_back(r); });
  layout->showHandleSelect({{H::pass, 0}, {H::b_peng, 27}});
  EXPECT_TRUE(layout->handleSelect()->is_visible());
  EXPECT_EQ(layout->handleSelect()->local_z_order(), LayoutZOrder::HandleSelect);
  engine::Button* peng = layout->getHandleSelectButton(HandleButtonIndex::Peng);
  ASSERT_NE(peng, nullptr);
  const engine::Size s = peng->content_size();
  // Touches are given in world coordinates, so the button's centre is converted from its own space
  // first.
  tap(peng->convert_to_world_space({s.width / 2, s.height / 2}));
  EXPECT_EQ(results, (std::vector<HandleResult>{{H::b_peng, 27}}));
  EXPECT_FALSE(layout->handleSelect()->is_visible());
  layout->showHandleSelect({{H::pass, 0}});
  layout->hideHandleSelect();
  EXPECT_FALSE(layout->handleSelect()->is_visible());
}

}  // namespace
