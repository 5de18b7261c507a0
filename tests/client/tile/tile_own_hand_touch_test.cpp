// The own hand's input through the engine's touch dispatch: taps, second taps, drags over and
// under the discard line, locked and untouchable hands, per-slot flags and marks, the insert
// animation of the drawn tile and multi-selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "tests/client/tile/tile_own_hand_fixture.h"

namespace {

using namespace client;
using tile_test::OwnHandFixture;

// What the callbacks saw, in order.
struct Calls {
  std::vector<std::string> log;
  std::vector<int> selected;
  int any = 0;
};

class OwnHandTouch : public OwnHandFixture {
 protected:
  void SetUp() override {
    OwnHandFixture::SetUp();
    make();
    ctl->setSelectedIndexFunc([this](int slot) { calls.selected.push_back(slot); });
    ctl->setOnAnyTouchEventFunc([this](engine::Widget*, engine::TouchEventType) { ++calls.any; });
    auto named = [this](const char* what) {
      return [this, what](CSelfHandCard3D* t) { calls.log.push_back(std::string(what) + ":" + std::to_string(ctl->FindCardIndex(t))); };
    };
    ctl->setOnClickCardFunc(named("click"));
    ctl->setOnClickCardOutFunc(named("out"));
    ctl->setOnMoveCardOutFunc(named("move"));
    ctl->setOnInsertHandCardFinishFunc([this] { calls.log.push_back("finish"); });
  }
  // Touch points on a slot: its centre and a point above it on the same tile.
  engine::Vec2 on(int slot) { return at(slot); }
  Calls calls;
};

TEST_F(OwnHandTouch, TapSelectsASecondTapDiscardsAPlayableTile) {
  deal({11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22});
  const double x6 = at(6).x;
  tap(on(5));
  EXPECT_EQ(calls.log, (std::vector<std::string>{"click:5"}));
  EXPECT_EQ(ctl->getSelectedIndex(), 5);
  // It grows by a fifth; the tiles right of it move right by 0.2 tile widths.
  EXPECT_NEAR(tile(5).scale(), 1.26, 1e-12);
  EXPECT_NEAR(at(6).x - x6, 0.2 * 75.6, 1e-9);

  // The selection moves to another tile.
  tap(on(9));
  EXPECT_EQ(ctl->getSelectedIndex(), 9);
  EXPECT_NEAR(at(6).x, x6, 1e-9);

  tap(on(9));
  EXPECT_EQ(calls.log, (std::vector<std::string>{"click:5", "click:9", "out:9"}));
  EXPECT_EQ(ctl->getSelectedIndex(), 0);
  EXPECT_EQ(calls.selected, (std::vector<int>{5, 9, 0}));
  EXPECT_GE(calls.any, 6);  // began and ended of three taps
}

TEST_F(OwnHandTouch, ASecondTapOnAnUnplayableTileSelectsItAgain) {
  deal({11, 12, 13, 14, 15}, /*playable=*/false);
  tap(on(3));
  tap(on(3));
  EXPECT_EQ(calls.log, (std::vector<std::string>{"click:3", "click:3"}));
  EXPECT_EQ(ctl->getSelectedIndex(), 3);
}

TEST_F(OwnHandTouch, MovesUpToTwentyPointsAreATapMoreStartADrag) {
  deal({11, 12, 13, 14, 15});
  const engine::Vec2 p = on(2);
  // |dx| + |dy| = 20 is still a tap.
  touch().touch_began(p.x, p.y);
  touch().touch_moved(p.x + 14, p.y + 6);
  EXPECT_FALSE(ctl->isDragging());
  touch().touch_ended(p.x + 14, p.y + 6);
  EXPECT_EQ(calls.log, (std::vector<std::string>{"click:2"}));
  // 21 (15 across, 6 up) starts a drag: the single selection is cleared, the tile rises above
  // the row and follows the finger; the selected look stays until the release.
  const double scale_before = tile(2).scale();
  touch().touch_began(p.x, p.y);
  touch().touch_moved(p.x + 15, p.y + 6);
  EXPECT_TRUE(ctl->isDragging());
  EXPECT_EQ(calls.selected.back(), 0);
  EXPECT_EQ(tile(2).local_z_order(), Ctl::DragZOrder);
  EXPECT_EQ(at(2), (engine::Vec2{p.x + 15, p.y + 6}));
  EXPECT_EQ(tile(2).scale(), scale_before);
  touch().touch_ended(p.x + 15, p.y + 6);
  EXPECT_FALSE(ctl->isDragging());
  // Released low: back into its slot at once, at normal scale, no discard.
  EXPECT_EQ(calls.log.size(), 1u);
  EXPECT_EQ(tile(2).local_z_order(), 1016);
  EXPECT_NEAR(tile(2).scale(), 1.05, 1e-12);
}

TEST_F(OwnHandTouch, ADragDiscardsOnlyAPlayableTileReleasedAboveTheLine) {
  struct Case {
    double release_y;
    bool playable;
    bool discarded;
  };
  const Case cases[] = {{200, true, false}, {201, true, true}, {400, false, false}, {120, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.release_y << " playable " << c.playable);
    calls.log.clear();
    deal({11, 12, 13, 14, 15}, c.playable);
    const engine::Vec2 home = at(4);
    drag(home, {home.x + 30, c.release_y});
    if (c.discarded) {
      EXPECT_EQ(calls.log, (std::vector<std::string>{"move:4"}));
      // Not redrawn: the tile stays where it was let go, for the flight to start from.
      EXPECT_EQ(at(4), (engine::Vec2{home.x + 30, c.release_y}));
      EXPECT_EQ(tile(4).touchPos(), (engine::Vec2{home.x + 30, c.release_y}));
    } else {
      EXPECT_TRUE(calls.log.empty());
      EXPECT_EQ(at(4), home);
    }
  }
}

// A fast flick: the drag has begun, and the last move jumps far beyond the tile's place before it.
TEST_F(OwnHandTouch, AFlickWhoseLastMoveOutrunsTheTileIsJudgedWhereTheTileStands) {
  struct Case {
    double release_y;
    bool playable;
    bool discarded;
  };
  const Case cases[] = {{500, true, true}, {500, false, false}, {150, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.release_y << " playable " << c.playable);
    calls.log.clear();
    deal({11, 12, 13, 14, 15}, c.playable);
    const engine::Vec2 home = at(2);
    touch().touch_began(home.x, home.y);
    touch().touch_moved(home.x, home.y + 25);  // the drag begins; the tile follows the finger
    touch().touch_moved(home.x, c.release_y);  // one frame later, far above (or below) the tile
    touch().touch_ended(home.x, c.release_y);
    EXPECT_FALSE(ctl->isDragging());
    if (c.discarded) {
      EXPECT_EQ(calls.log, (std::vector<std::string>{"move:2"}));
      EXPECT_EQ(at(2), (engine::Vec2{home.x, c.release_y}));
    } else {
      EXPECT_TRUE(calls.log.empty());
      EXPECT_EQ(at(2), home);  // snapped back, not left under the finger
    }
  }
}

TEST_F(OwnHandTouch, ACancelledDragPutsTheTileBack) {
  deal({11, 12, 13});
  const engine::Vec2 home = at(1);
  drag(home, {home.x, 400}, /*release=*/false);
  touch().touch_cancelled(home.x, 400);
  EXPECT_FALSE(ctl->isDragging());
  EXPECT_EQ(at(1), home);
  EXPECT_TRUE(calls.log.empty());
}

TEST_F(OwnHandTouch, UntouchableAndLockedHandsIgnoreTouches) {
  deal({11, 12, 13});
  ctl->setHandCardsCanTouch(false);
  tap(on(2));
  drag(at(1), {at(1).x, 400});
  EXPECT_EQ(calls.any, 0);
  EXPECT_TRUE(calls.log.empty());

  // Only slot 2 touchable again.
  ctl->setHandCardsCanTouch(true, std::vector<int>{2, 99, -1});
  tap(on(1));
  tap(on(2));
  EXPECT_EQ(calls.log, (std::vector<std::string>{"click:2"}));

  // Locked: dropped before the any-touch callback.
  ctl->lockHandCards();
  const int any = calls.any;
  tap(on(2));
  EXPECT_EQ(calls.any, any);
  EXPECT_EQ(calls.log.size(), 1u);
}

TEST_F(OwnHandTouch, FlagsByValueAndBySlot) {
  deal({11, 12, 12, 13}, /*playable=*/false);
  // Values no tile shows change nothing.
  ctl->setHandCardsCanOutByValue(true, CardList{45});
  ctl->setHandCardsDarkByValue(true, std::nullopt);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_FALSE(tile(p).canOut());
    EXPECT_FALSE(tile(p).isDark());
  }
  ctl->setHandCardsCanOutByValue(true, CardList{12});
  EXPECT_EQ((std::vector<bool>{tile(1).canOut(), tile(2).canOut(), tile(3).canOut(), tile(4).canOut()}),
            (std::vector<bool>{false, true, true, false}));
  // By slot without a list: every tile.
  ctl->setHandCardsDark(true);
  for (int p = 1; p <= 4; ++p) EXPECT_TRUE(tile(p).isDark());
  // The dark mark survives a redraw.
  ctl->refreshHandCards();
  EXPECT_TRUE(tile(1).maskImage()->is_visible());
  EXPECT_EQ(ctl->getHandCardsIndexByValue(CardList{13, 11}), (std::vector<int>{1, 4}));
  EXPECT_TRUE(ctl->getHandCardsIndexByValue(std::nullopt).empty());
  // Hidden widgets show no tile and match nothing, not even the empty value.
  hand().pop_back();
  ctl->refreshHandCards();
  EXPECT_TRUE(ctl->getHandCardsIndexByValue(CardList{13, InvalidValue}).empty());
}

TEST_F(OwnHandTouch, HintMarksNameSlotsAndTheLastKindAppliedWins) {
  deal({13, 11, 12, 14});
  ctl->setHandCardsTingByValue(CardList{11, 12});
  ctl->setHandCardsTingDaByValue(CardList{12});
  EXPECT_EQ(ctl->getTingList(), (std::vector<int>{2, 3}));
  EXPECT_TRUE(tile(2).tingImage()->is_visible());
  EXPECT_EQ(picture(tile(2).tingImage()), "ting_tip.png");
  EXPECT_EQ(picture(tile(3).tingImage()), "ting_tip_da.png");
  EXPECT_FALSE(tile(1).tingImage()->is_visible());
  // A re-sort of the hand keeps the marks on their slots.
  std::sort(hand().begin(), hand().end());
  ctl->refreshHandCards();
  EXPECT_TRUE(tile(2).tingImage()->is_visible());
  EXPECT_TRUE(tile(3).tingImage()->is_visible());
  EXPECT_EQ(tile(2).getCardValue(), 12);
  // A tap hides the tapped tile's mark.
  tap(on(2));
  tap(on(4));
  EXPECT_FALSE(tile(4).tingImage()->is_visible());
  ctl->setHandCardsTing();
  ctl->setHandCardsTingDaByValue();
  for (int p = 1; p <= 4; ++p) EXPECT_FALSE(tile(p).tingImage()->is_visible());
}

TEST_F(OwnHandTouch, MultiSelectionTogglesTilesAndNeverDiscards) {
  deal({11, 12, 13, 14, 15});
  ctl->setSelectType(1);
  engine::log::Capture printed;
  const engine::Vec2 low3 = at(3);
  tap(on(3));
  tap(on(1));
  tap(on(5));
  EXPECT_EQ(ctl->getSelectIndexTable(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(printed.lines(), (std::vector<std::string>{"findIndex:0", "findIndex:0", "findIndex:2"}));
  EXPECT_NEAR(at(3).y - low3.y, 0.2 * 113.4, 1e-9);
  tap(at(3));
  EXPECT_EQ(ctl->getSelectIndexTable(), (std::vector<int>{1, 5}));
  EXPECT_EQ(at(3), low3);
  drag(at(1), {at(1).x, 500});
  EXPECT_TRUE(calls.log.empty());
  EXPECT_EQ(ctl->getSelectedTable(), (CardList{11, 15}));
}

// The game's insertion callback: the drawn tile joins the list in order (after equal values).
int sorted_place(CardList& cards, int value) {
  auto it = std::upper_bound(cards.begin(), cards.end(), value);
  const int slot = static_cast<int>(it - cards.begin()) + 1;
  cards.insert(it, value);
  return slot;
}

TEST_F(OwnHandTouch, TheDrawnTileTravelsToItsSortedPlace) {
  model.setSortCardsFunc([](CardList& c) -> std::optional<CardList> {
    std::sort(c.begin(), c.end());
    return c;
  });
  ctl->setFindCardInHandPositionFunc(sorted_place);
  // 16 in order and the drawn 21; slot 3 (13) goes out, the 21 lands on slot 10.
  deal({11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 21});
  std::vector<engine::Vec2> slot;
  for (int p = 0; p <= 17; ++p) slot.push_back(p == 0 ? engine::Vec2{} : ctl->getHandCardPosition(p));
  const engine::Vec2 drawn = at(17);

  tile(3).hideCard();
  ctl->insertLastCardInHandCards(3);
  model.outCard(UserIndex::down, 13);
  EXPECT_TRUE(ctl->isLocked());

  frames_to(0.075);
  for (int p = 4; p <= 10; ++p) EXPECT_NEAR(at(p).x, slot[p - 1].x, 1e-6) << p;
  EXPECT_NEAR(at(11).x, slot[11].x, 1e-9);  // right of the target nothing moves
  EXPECT_NEAR(at(17).x, drawn.x, 1e-6);
  EXPECT_NEAR(at(17).y, slot[10].y + 100, 1e-6);
  // Taps during the animation are dropped before the any-touch callback; so are layouts.
  const int any = calls.any;
  tap(at(1));
  EXPECT_EQ(calls.any, any);
  ctl->setHandCards({41, 42});
  EXPECT_EQ(tile(1).getCardValue(), 11);

  frames_to(0.075 + 0.225);  // across, 0.0375 s for each of the 6 tiles right of it
  EXPECT_NEAR(at(17).x, slot[10].x, 1e-6);
  EXPECT_NEAR(at(17).y, slot[10].y + 100, 1e-6);
  frames_to(0.374);
  EXPECT_TRUE(ctl->isLocked());
  EXPECT_TRUE(std::find(calls.log.begin(), calls.log.end(), "finish") == calls.log.end());
  frames_to(0.376);
  EXPECT_FALSE(ctl->isLocked());
  EXPECT_EQ(calls.log.back(), "finish");
  const CardList sorted = {11, 12, 14, 15, 16, 17, 18, 19, 21, 21, 22, 23, 24, 25, 26, 27};
  EXPECT_EQ(hand(), sorted);
  EXPECT_EQ(shown(), sorted);
  for (int p = 1; p <= 16; ++p) EXPECT_EQ(at(p), slot[p]) << p;  // 16 tiles: no gap
  EXPECT_FALSE(tile(17).is_visible());
}

TEST_F(OwnHandTouch, InsertMovesLeftwardsAndStraight) {
  model.setSortCardsFunc([](CardList& c) -> std::optional<CardList> {
    std::sort(c.begin(), c.end());
    return c;
  });
  // Without the game's callback: the first slot of a greater value. The drawn 12 goes from
  // slot 5 to slot 2 after slot 4 went out; tiles 2 and 3 make room to the right.
  deal({11, 13, 14, 15, 12});
  const engine::Vec2 s3 = ctl->getHandCardPosition(3), s4 = ctl->getHandCardPosition(4);
  tile(4).hideCard();
  ctl->insertLastCardInHandCards(4);
  model.outCard(UserIndex::down, 15);
  frames_to(0.075);
  EXPECT_NEAR(at(2).x, s3.x, 1e-6);
  EXPECT_NEAR(at(3).x, s4.x, 1e-6);
  frames_to(0.075 + 0.0375 * 1 + 0.075 + 0.001);  // L = 3, t = 2: one tile to cross
  EXPECT_EQ(shown(), (CardList{11, 12, 13, 14}));
  EXPECT_FALSE(ctl->isLocked());

  // A target one past the list is reached in one straight move of 0.175 s.
  ctl->setFindCardInHandPositionFunc([](CardList& cards, int) { return static_cast<int>(cards.size()) + 1; });
  deal({11, 12, 13, 14, 15});
  const engine::Vec2 target = ctl->getHandCardPosition(4), start = at(5);
  tile(1).hideCard();
  elapsed = 0;
  ctl->insertLastCardInHandCards(1);
  model.outCard(UserIndex::down, 11);
  frames_to(0.0875);
  EXPECT_NEAR(at(5).x, (target.x + start.x) / 2, 1e-6);
  EXPECT_NEAR(at(5).y, start.y, 1e-6);
  frames_to(0.176);
  EXPECT_FALSE(ctl->isLocked());
}

TEST_F(OwnHandTouch, DiscardingTheDrawnTileItselfMovesNothing) {
  deal({11, 12, 13, 14, 15});
  const engine::Vec2 p1 = at(1);
  ctl->insertLastCardInHandCards(5);
  EXPECT_FALSE(ctl->isLocked());
  EXPECT_EQ(tile(1).running_action_count(), 0u);
  EXPECT_EQ(at(1), p1);
  // Out of range and empty hands: nothing either.
  ctl->insertLastCardInHandCards(0);
  ctl->insertLastCardInHandCards(9);
  EXPECT_FALSE(ctl->isLocked());
  model.reset();
  ctl->insertLastCardInHandCards(1);
  EXPECT_FALSE(ctl->isLocked());
}

TEST_F(OwnHandTouch, WithoutASortCallbackTheHandStaysAsItIs) {
  deal({11, 14, 15, 16, 12});
  tile(2).hideCard();
  ctl->insertLastCardInHandCards(2);
  model.outCard(UserIndex::down, 14);
  frames_to(1);
  EXPECT_FALSE(ctl->isLocked());
  EXPECT_EQ(hand(), (CardList{11, 15, 16, 12}));
  EXPECT_EQ(shown(), (CardList{11, 15, 16, 12}));
  EXPECT_EQ(calls.log.back(), "finish");
}

TEST_F(OwnHandTouch, AJumpCanLockAndUnlockTheHand) {
  deal({11, 12, 13});
  const engine::Vec2 p2 = at(2);
  ctl->setSelfHandJump(-1, 0.5, 30, 2, true, true);
  EXPECT_TRUE(ctl->isLocked());
  frames_to(0.125);
  EXPECT_GT(at(2).y, p2.y);
  frames_to(0.55);
  EXPECT_TRUE(ctl->isLocked());
  frames_to(0.61);
  EXPECT_FALSE(ctl->isLocked());
  EXPECT_EQ(at(2), p2);
  // One slot, without lock: only that tile moves.
  ctl->setSelfHandJump(3, 0.5, 30, 1, false, false);
  EXPECT_FALSE(ctl->isLocked());
  EXPECT_GT(tile(3).running_action_count(), 0u);
  EXPECT_EQ(tile(1).running_action_count(), 0u);
}

}  // namespace
