// Own hand and own melds along the bottom edge: geometry from the screen shape, slots, the drawn
// tile's gap, selection offsets, meld piles with their arrows and the hand's start after them.
#include <gtest/gtest.h>

#include "engine/error.h"
#include "tests/client/tile/tile_own_hand_fixture.h"

namespace {

using namespace client;
using tile_test::OwnHandFixture;

constexpr double kEps = 1e-9;

using OwnHandLayout = OwnHandFixture;

// One screen with the numbers expected for it. The shift is half of what the screen has beyond the
// expected width: (1500 - 1334) / 2 = 83, and (1625 - 1500) / 2 = 62.5.
struct GeometryCase {
  double W, H;
  int largest;
  double vw, s, shift;
};

TEST_F(OwnHandLayout, GeometryFollowsTheScreenShape) {
  // Scale per unit of width for a largest hand of 17: a width of 1334 gives 1.05, and 1500 gives
  // about 1.181.
  const double k = 1.05 / 1334;
  const GeometryCase cases[] = {
      {1334, 750, 17, 1334, 1.05, 0},
      {1334, 750, 14, 1334, 1.28, 0},
      {1334, 750, 16, 1334, 1.15, 0},
      {1500, 750, 17, 1334, 1.05, 83},            // 2:1 is not above 18.5:9
      {1624, 750, 17, 1500, 1500 * k, 62},        // above 18.5:9: scaled for twice the height
      {1625, 750, 17, 1500, 1500 * k, 62.5},
      {1000, 750, 17, 1000, 1000 * k, 0},         // below 16:9: capped at the width
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " largest " << c.largest);
    make(c.W, c.H, c.largest);
    const auto& g = ctl->getGeometry();
    EXPECT_NEAR(g.vw, c.vw, kEps);
    EXPECT_NEAR(g.s, c.s, kEps);
    EXPECT_NEAR(g.w, 72 * c.s, kEps);
    EXPECT_NEAR(g.h, 108 * c.s, kEps);
    // Positions are tile centres, so half of the 72 wide tile, 36, is added to the left margin of
    // 90 before the shift.
    EXPECT_NEAR(g.base_x, 90 * c.s + 36 * c.s + c.shift, kEps);
    EXPECT_NEAR(g.base_y, 46 * c.s, kEps);
    // Melds use the hand's scale times 0.8, for the margin of 100 as well as for the half tile.
    // The shift is not scaled.
    EXPECT_NEAR(g.meld_base_x, 100 * 0.8 * c.s + 36 * 0.8 * c.s + c.shift, kEps);
    EXPECT_NEAR(ctl->getHandCardsStartX(), g.base_x, kEps);
    // make() adds a new root on every pass, so the old one leaves the scene before the next case.
    root->remove_from_parent();
  }
}

// Expected numbers written out, so that an error shared by the formulas above and the controller
// would still show. For 17 the width is 72 * 1.05 = 75.6 and the pitch 64 * 1.05 = 67.2, so
// neighbouring tiles overlap by 8.4.
TEST_F(OwnHandLayout, DesignScreenNumbers) {
  struct Row {
    int largest;
    double s, w, h, pitch, base_x, base_y, catch_space, wm, hm, meld_pitch, meld_x, meld_y, meld_step;
  };
  const Row rows[] = {
      {17, 1.05, 75.6, 113.4, 67.2, 132.3, 48.3, 21, 60.48, 90.72, 53.76, 114.24, 45.36, 171.78},
      {14, 1.28, 92.16, 138.24, 81.92, 161.28, 58.88, 25.6, 73.728, 110.592, 65.536, 139.264, 55.296, 209.408},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.largest);
    make(1334, 750, r.largest);
    const auto& g = ctl->getGeometry();
    EXPECT_NEAR(g.s, r.s, kEps);
    EXPECT_NEAR(g.w, r.w, kEps);
    EXPECT_NEAR(g.h, r.h, kEps);
    EXPECT_NEAR(g.w - g.e, r.pitch, kEps);
    EXPECT_NEAR(g.base_x, r.base_x, kEps);
    EXPECT_NEAR(g.base_y, r.base_y, kEps);
    EXPECT_NEAR(g.catch_space, r.catch_space, kEps);
    EXPECT_NEAR(g.wm, r.wm, kEps);
    EXPECT_NEAR(g.hm, r.hm, kEps);
    EXPECT_NEAR(g.wm - g.em, r.meld_pitch, kEps);
    EXPECT_NEAR(g.meld_base_x, r.meld_x, kEps);
    EXPECT_NEAR(g.meld_base_y, r.meld_y, kEps);
    // From the first tile of one meld to the first of the next: three pitches and the spacing, 3 *
    // 53.76 + 10.5 = 171.78 for a largest hand of 17.
    EXPECT_NEAR(3 * (g.wm - g.em) + g.meld_spacing, r.meld_step, kEps);
    root->remove_from_parent();
  }
}

TEST_F(OwnHandLayout, TheCustomScaleMultipliesTheHandScale) {
  // Set before make(), so the controller is initialised with it: 1.05 * 0.5 = 0.525.
  LayoutConfig().custom_self_handcard_scale = 0.5;
  make();
  EXPECT_NEAR(ctl->getGeometry().s, 0.525, kEps);
}

TEST_F(OwnHandLayout, SlotsAndTheDrawnTilesGap) {
  make();
  CardList seventeen;
  for (int i = 0; i < 17; ++i) seventeen.push_back(11 + i % 9);
  deal(seventeen);
  ASSERT_EQ(hands->size(), 17u);
  for (int p = 1; p <= 16; ++p) {
    // Slot 16 comes to 132.3 + 15 * 67.2 = 1140.3. Slot 17 would follow at 1207.5 and stands at
    // 1228.5 with its gap of 21.
    EXPECT_NEAR(at(p).x, 132.3 + (p - 1) * 67.2, 1e-9) << p;
    EXPECT_NEAR(at(p).y, 48.3, kEps);
  }
  // 17 leaves 2 on division by 3: the last tile stands apart.
  EXPECT_NEAR(at(17).x, 132.3 + 16 * 67.2 + 21, 1e-9);
  const CSelfHandCard3D& t = tile(1);
  EXPECT_TRUE(t.is_visible());
  EXPECT_EQ(t.local_z_order(), 1016);
  EXPECT_NEAR(t.scale(), 1.05, kEps);
  EXPECT_EQ(picture(&t), "bottom_hand_1.png");
  EXPECT_EQ(picture(t.faceImage()), "hand_card_11.png");
  // In the tile's own unscaled units: 54 - 55 puts the face 1 below the centre.
  EXPECT_EQ(t.faceImage()->position_y(), 108.0 / 2 - 55);
  EXPECT_TRUE(t.is_touch_enabled());

  // 16 tiles: evenly spaced.
  hand().pop_back();
  // hand() is the model's own list, so the removal alone draws nothing. 16 leaves 1 on division by
  // 3, which gives no gap.
  ctl->refreshHandCards();
  EXPECT_NEAR(at(16).x, 132.3 + 15 * 67.2, 1e-9);
  EXPECT_FALSE(tile(17).is_visible());
  // The surplus widget stays in the list for reuse, but its value is emptied along with its
  // picture being hidden.
  EXPECT_EQ(tile(17).getCardValue(), InvalidValue);

  // The deal shows fewer tiles than the model holds: no gap anywhere.
  hand().push_back(19);
  ctl->setHandCards(hand(), 16);
  EXPECT_EQ(shown().size(), 16u);
  EXPECT_NEAR(at(16).x, 132.3 + 15 * 67.2, 1e-9);
  // A count above the list is held to the list.
  ctl->setHandCards({21, 22}, 5);
  EXPECT_EQ(shown(), (CardList{21, 22}));
}

TEST_F(OwnHandLayout, LaidOpenHandsAndTheGoldMark) {
  make();
  deal({11, 12, 13, 14});
  ctl->setCornerCardValue({{12, CornerMarkGold}});
  EXPECT_FALSE(tile(2).cornerImage()->is_visible());  // redraws nothing by itself
  // Laying the hand open redraws it, which is also when the gold mark set above appears.
  ctl->layHandCards(true);
  EXPECT_EQ(picture(&tile(1)), "bottom_extra_bg.png");
  // The face sits higher on a laid tile: 54 - 38 = 16 above the centre, against 1 below it on a
  // standing one.
  EXPECT_EQ(tile(1).faceImage()->position_y(), 108.0 / 2 - 38);
  EXPECT_TRUE(tile(2).cornerImage()->is_visible());
  EXPECT_EQ(picture(tile(2).cornerImage()), "corner_7_7.png");
  ctl->layHandCards(false);
  // Lays slot 3 open while the hand as a whole stands, so slot 2 keeps its standing picture.
  ctl->setLayIndex(3);
  EXPECT_EQ(picture(&tile(2)), "bottom_hand_1.png");
  EXPECT_EQ(picture(&tile(3)), "bottom_extra_bg.png");
}

TEST_F(OwnHandLayout, SelectionOffsets) {
  make();
  CardList seventeen(17, 11);
  deal(seventeen);
  std::vector<engine::Vec2> before;
  // Home positions, taken while nothing is selected; the offsets below are measured from them.
  for (int p = 1; p <= 17; ++p) before.push_back(at(p));
  ctl->setSelectedIndex(3);
  ctl->refreshHandCards();
  EXPECT_EQ(at(1), before[0]);
  EXPECT_EQ(at(2), before[1]);
  // The tile grows by a fifth, from 1.05 to 1.26, which adds 15.12 to its width and 22.68 to its
  // height. Moving the centre by half of each, 7.56 and 11.34, keeps the left and bottom edges in
  // place.
  EXPECT_NEAR(at(3).x - before[2].x, 7.56, 1e-9);
  EXPECT_NEAR(at(3).y - before[2].y, 11.34, 1e-9);
  EXPECT_NEAR(tile(3).scale(), 1.26, 1e-12);
  // Tiles to the right give way by the whole added width, 0.2 * 75.6 = 15.12.
  for (int p = 4; p <= 17; ++p) EXPECT_NEAR(at(p).x - before[p - 1].x, 15.12, 1e-9) << p;

  // Without a single selection the raised slots go up by a fifth of the height.
  ctl->setSelectedIndex(0);
  // The list is sorted in place, so it has to be a variable and not a temporary.
  std::vector<int> raised = {9, 2};
  ctl->setSelectedTable(raised);
  EXPECT_EQ(raised, (std::vector<int>{2, 9}));
  ctl->refreshHandCards();
  EXPECT_NEAR(at(2).y - before[1].y, 0.2 * 113.4, 1e-9);
  EXPECT_NEAR(at(9).y - before[8].y, 0.2 * 113.4, 1e-9);
  EXPECT_EQ(at(3), before[2]);
  // The answer holds tile values, not slots: slots 2 and 9 both show 11.
  EXPECT_EQ(ctl->getSelectedTable(), (CardList{11, 11}));
}

TEST_F(OwnHandLayout, MeldsArrowsAndTheHandsStart) {
  LayoutConfig().show_card_value_on_dark_gang = false;  // as the game sets it
  make();
  HeapList melds = {{HandleType::b_peng, 15, UserIndex::left}, {HandleType::d_gang, 23, UserIndex::none}};
  model.setHeaps(UserIndex::down, melds);
  model.setCards(UserIndex::down, LayoutCardsType::hand, CardList{31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42});
  // No setHandCards call follows: laying out the melds lays out the model's hand as well, which is
  // why the model is filled first.
  ctl->setHeapCards(melds);
  ASSERT_EQ(heaps->size(), 2u);
  const auto& g = ctl->getGeometry();
  // These references stay good below because the controller keeps its piles and fills them anew
  // instead of replacing them.
  const CHandledCards3D& pung = *(*heaps)[0];
  const CHandledCards3D& kong = *(*heaps)[1];
  // Tile 1 of meld 2 one meld with its spacing to the right; the fourth tile on the middle one.
  EXPECT_NEAR(pung.tiles()[0]->position_x(), 114.24, 1e-9);
  EXPECT_NEAR(kong.tiles()[0]->position_x(), 114.24 + 171.78, 1e-9);
  // Two pitches right of the kong's first tile: 286.02 + 2 * 53.76.
  EXPECT_NEAR(kong.tiles()[2]->position_x(), 393.54, 1e-9);
  EXPECT_NEAR(kong.tiles()[3]->position_x(), kong.tiles()[1]->position_x(), 1e-9);
  EXPECT_NEAR(kong.tiles()[3]->position_y(), 45.36 + 22 * 1.05, 1e-9);
  EXPECT_NEAR(pung.tiles()[0]->scale(), 0.84, 1e-12);
  EXPECT_EQ(kong.tiles()[3]->local_z_order(), 1000 + 4 + 3);
  // The hand starts after the last meld.
  EXPECT_NEAR(ctl->getHandCardsStartX(), 472.08, 1e-9);
  EXPECT_NEAR(at(1).x, 472.08, 1e-9);

  // An own concealed kong: three backs and the fourth face up.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(picture(kong.tiles()[k].get()), "bottom_extra_an.png") << k;
  // The value shows although the switch is off, unlike on the left seat's pile, where the switch
  // decides.
  EXPECT_EQ(kong.tiles()[3]->getCardValue(), 23);
  EXPECT_TRUE(kong.tiles()[3]->faceImage()->is_visible());
  // The arrow of a pung above the middle tile; a kong without a giver shows none.
  ASSERT_NE(pung.arrow(), nullptr);
  EXPECT_TRUE(pung.arrow()->is_visible());
  EXPECT_EQ(picture(pung.arrow()), "direct_bottom_1.png");
  EXPECT_NEAR(pung.arrow()->position_x(), pung.tiles()[1]->position_x(), 1e-9);
  EXPECT_NEAR(pung.arrow()->position_y(), pung.tiles()[1]->position_y() + 60 * g.m, 1e-9);
  EXPECT_NEAR(pung.arrow()->scale(), 0.7 * g.m, 1e-12);
  EXPECT_EQ(pung.arrow()->local_z_order(), pung.tiles()[1]->local_z_order() + 1);
  EXPECT_FALSE(kong.arrow()->is_visible());

  // An exposed kong's arrow stands over its fourth tile.
  ctl->addHeapCard(UserIndex::up, HandleType::b_gang, 27, 2);
  EXPECT_TRUE(kong.arrow()->is_visible());
  EXPECT_NEAR(kong.arrow()->position_x(), kong.tiles()[3]->position_x(), 1e-9);
  // The fourth tile covers the middle one, so the arrow has to be ordered above the fourth.
  EXPECT_EQ(kong.arrow()->local_z_order(), kong.tiles()[3]->local_z_order() + 1);

  // Fewer melds hide the surplus pile.
  model.setHeaps(UserIndex::down, {melds[0]});
  ctl->setHeapCards({melds[0]});
  for (const auto& t : kong.tiles()) EXPECT_FALSE(t->is_visible());
  // The same sum with the pung as last meld: its third tile stands at 221.76, and the hand starts
  // at 300.3.
  EXPECT_NEAR(ctl->getHandCardsStartX(), 114.24 + 2 * 53.76 + 30.24 + 10.5 + 37.8, 1e-9);
}

TEST_F(OwnHandLayout, LayingOutWhileLockedIsDropped) {
  make();
  deal({11, 12, 13});
  ctl->lockHandCards();
  // This and the next two calls are made while locked; none may change a tile or create a pile.
  ctl->setHandCards({21, 22, 23, 24});
  ctl->setHeapCards({{HandleType::b_peng, 15, UserIndex::left}});
  ctl->refreshHandCards();
  EXPECT_EQ(shown(), (CardList{11, 12, 13}));
  EXPECT_TRUE(heaps->empty());
  EXPECT_TRUE(tile(1).touchPaused());
  ctl->unlockHandCards();
  EXPECT_FALSE(tile(1).touchPaused());
}

TEST_F(OwnHandLayout, SlotsOutOfRangeRaiseTheRuntimeErrorAndRemovalsOfNothingAreHarmless) {
  make();
  // Slots count from 1, so 0 is already outside, as is the first number past MaxSlot.
  EXPECT_THROW(ctl->getHandCard(0), engine::RuntimeError);
  EXPECT_THROW(ctl->getHandCard(Ctl::MaxSlot + 1), engine::RuntimeError);
  EXPECT_THROW(ctl->getHeapCard(-3), engine::RuntimeError);
  // The slot is checked before the list grows, so even this number creates no widgets and the list
  // stays empty.
  EXPECT_THROW(ctl->addHandCard(11, 100000000), engine::RuntimeError);
  EXPECT_TRUE(hands->empty());
  ctl->removeHandCard();
  ctl->removeHeapCard(4);
  // The result can be null, so a caller has to test it before use.
  EXPECT_EQ(ctl->newHeapCard(), nullptr);
  // A free tile for single pictures belongs to no node.
  auto free_tile = ctl->newHandCard();
  EXPECT_EQ(free_tile->parent(), nullptr);
  EXPECT_EQ(free_tile->local_z_order(), 316);
}

TEST_F(OwnHandLayout, ResetLeavesEveryTileHiddenUntouchableAndUnplayable) {
  make();
  deal({11, 12, 13, 14});
  ctl->setHandCardsDark(true, std::vector<int>{2});
  ctl->setSelectedIndex(2);
  ctl->layHandCards(true);
  ctl->setDarkCardValue(12);
  // Locking comes last, since a locked hand drops layouts and the states set above have to take
  // hold first.
  ctl->lockHandCards();
  // The model is emptied before the controller, so the controller's reset has no tiles left to
  // draw from it.
  model.reset();
  // Must work on a locked hand too, and release the lock and the paused touches.
  ctl->reset();
  EXPECT_TRUE(shown().empty());
  for (const auto& t : *hands) {
    EXPECT_FALSE(t->is_touch_enabled());
    EXPECT_FALSE(t->canOut());
    EXPECT_FALSE(t->isDark());
    EXPECT_FALSE(t->touchPaused());
  }
  EXPECT_EQ(ctl->getSelectedIndex(), 0);
  EXPECT_FALSE(ctl->isLaid());
  EXPECT_FALSE(ctl->isLocked());
  // Back to no value at all, so 12 is no longer darkened in the next hand.
  EXPECT_EQ(ctl->getDarkCardValue(), std::nullopt);
}

}  // namespace
