// The card record: the unseen copies of each of the 34 kinds over a small table state, the badge
// and the mask, and its opening and closing.
#include <gtest/gtest.h>

#include <string>

#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/CardRecordLayer.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

namespace U = UserIndex;
namespace H = HandleType;

class CardRecord : public GameTest {
 protected:
  CardRecordLayer& record() {
    if (!state().m_pCardRecordLayer) game_layer::showCardRecordLayer(false);
    return *state().m_pCardRecordLayer;
  }
  RecordCard& item(int tile) { return *record().items()[static_cast<size_t>(*CardRecordLayer::kind_of(tile))]; }
  // The badge's text, or "masked" for a kind whose every copy is seen.
  std::string shown(int tile) {
    RecordCard& i = item(tile);
    if (i.mask()->is_visible()) return i.badge()->is_visible() ? "both" : "masked";
    return i.badge()->is_visible() ? i.badge_label()->string() : "none";
  }
  cards_3d_layout& layout() { return get_cards_3d_layout(); }
};

TEST_F(CardRecord, KindsRunInRowsOfNineFromTheCharactersToTheHonours) {
  EXPECT_EQ(CardRecordLayer::kind_of(11), 0);
  EXPECT_EQ(CardRecordLayer::kind_of(29), 17);
  EXPECT_EQ(CardRecordLayer::kind_of(41), 27);
  EXPECT_EQ(CardRecordLayer::kind_of(47), 33);
  for (int tile : {0, 10, 20, 40, 48, 51, 58}) EXPECT_FALSE(CardRecordLayer::kind_of(tile)) << tile;
  for (int kind = 0; kind < CardRecordLayer::kinds; ++kind) {
    EXPECT_EQ(CardRecordLayer::kind_of(CardRecordLayer::tile_of(kind)), kind);
  }
  // Items of a row stand 2 apart; rows overlap by 2; the grid's centre is 30 below the dialog's.
  const auto& items = record().items();
  EXPECT_NEAR(items[1]->position().x - items[0]->position().x, 66.8, 1e-9);
  EXPECT_NEAR(items[0]->position().y - items[9]->position().y, 95.2, 1e-9);
  EXPECT_NEAR((items[0]->position().x + items[8]->position().x) / 2, 0, 1e-9);
  EXPECT_NEAR((items[0]->position().y + items[27]->position().y) / 2, -30, 1e-9);
  EXPECT_EQ(items[27]->position().x, items[0]->position().x);  // the honours' row starts at the left
  EXPECT_EQ(item(13).card()->getCardValue(), 13);
}

TEST_F(CardRecord, CountsEveryCopyThisClientCanSee) {
  state().byte_caishen_card = 25;  // the tile turned up for the gold counts once
  layout().setHandCards(U::down, CardList{25, 25, 33, 11, 12});
  layout().setHeapCards(U::left, {{H::b_peng, 33, U::up}, {H::b_chi_mid, 24, U::up}});
  layout().setHeapCards(U::right, {{H::d_gang, 16, -1}, {H::a_gang, 17, -1}});
  layout().setHeapCards(U::up, {{H::b_chi_left, 37, U::right}, {H::b_chi_right, 43, U::right}});
  layout().setOutCards(U::up, CardList{11, 11, 11, 11, 12, 0});
  layout().setHuaCards(U::right, CardList{51, 52});
  record().showUI(true);
  EXPECT_EQ(shown(25), "masked");  // gold 1 + hand 2 + the chow 23-24-25 = 4
  EXPECT_EQ(shown(33), "masked");  // a peng of 33 and the own single 33
  EXPECT_EQ(shown(23), "x3");
  EXPECT_EQ(shown(24), "x3");
  EXPECT_EQ(shown(16), "masked");
  EXPECT_EQ(shown(17), "masked");
  EXPECT_EQ(shown(37), "x3");
  EXPECT_EQ(shown(39), "x3");
  EXPECT_EQ(shown(41), "x3");
  EXPECT_EQ(shown(43), "x3");
  EXPECT_EQ(shown(11), "masked");  // five counted copies show 0, never a negative count
  EXPECT_EQ(record().visible_counts()[0], 5);
  EXPECT_EQ(shown(12), "x2");
  EXPECT_EQ(shown(47), "x4");
}

TEST_F(CardRecord, CountsTakenAtOpeningStayWhileOpenAndTheCloseButtonHidesIt) {
  layout().setOutCards(U::left, CardList{45});
  game_layer::showCardRecordLayer();
  ASSERT_TRUE(record().is_visible());
  EXPECT_EQ(state().m_pCardRecordLayer->local_z_order(), LAYER_ZORDER::TOP);
  EXPECT_EQ(shown(45), "x3");
  layout().setOutCards(U::left, CardList{45, 45});
  EXPECT_EQ(shown(45), "x3");
  // The backdrop takes taps on the table under the record.
  h->tap(600, 100);
  h->pump();
  EXPECT_TRUE(record().is_visible());
  const engine::Vec2 close = record().close_button()->convert_to_world_space_ar({0, 0});
  h->tap(close.x, close.y);
  h->pump();
  EXPECT_FALSE(record().is_visible());
  game_layer::showCardRecordLayer(true);
  EXPECT_EQ(shown(45), "x2");
}

}  // namespace
}  // namespace client::testing
