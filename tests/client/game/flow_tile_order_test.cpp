// Tile order, the claim mapping both ways, the answer to a claim choice, the taps on one own tile
// and on the bare table, and the unseen copies of a tile.
#include <gtest/gtest.h>

#include "client/src/overlays/MenuLayer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "client/src/overlays/winning_streak.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

TEST(TileOrder, ForwardAndReverseSortsByTheGoldTile) {
  struct Case {
    CardList hand;
    int count;
    int gold;
    CardList forward, reverse;
  };
  const Case cases[] = {
      // Gold first; 47 at the gold's place; reverse: descending with the golds last.
      {{47, 12, 23, 31, 23}, 5, 23, {23, 23, 12, 47, 31}, {47, 31, 12, 23, 23}},
      // No gold yet: 47 has key 0 and goes first, with hidden tiles.
      {{11, 47, 21}, 3, 0, {47, 11, 21}, {47, 21, 11}},
      {{0, 35, 47, 11}, 4, 0, {0, 47, 11, 35}, {47, 35, 11, 0}},
      // The gold is 47 itself: every 47 is a gold tile.
      {{31, 47, 12, 47}, 4, 47, {47, 47, 12, 31}, {31, 12, 47, 47}},
      // One less than the list: the last tile (the drawn one) stays last.
      {{19, 15, 11, 13, 12}, 4, 0, {11, 13, 15, 19, 12}, {19, 15, 13, 11, 12}},
      // A count beyond the list sorts the list and nothing more.
      {{22, 21}, 9, 0, {21, 22}, {22, 21}},
  };
  for (const Case& c : cases) {
    CardList forward = c.hand, reverse = c.hand;
    const CardList returned = game_layer::sort_cards_by_size(forward, c.count, c.gold);
    game_layer::sort_cards_by_size_reverse(reverse, c.count, c.gold);
    EXPECT_EQ(forward, c.forward) << ::testing::PrintToString(c.hand) << " gold " << c.gold;
    EXPECT_EQ(returned, c.forward);
    EXPECT_EQ(reverse, c.reverse) << ::testing::PrintToString(c.hand) << " gold " << c.gold;
  }
  CardList untouched{13, 12};
  EXPECT_TRUE(game_layer::sort_cards_by_size(untouched, 0, 0).empty());
  EXPECT_EQ(untouched, (CardList{13, 12}));
}

TEST(ClaimMapping, ServerBitsToClaimKindsAndBack) {
  const std::pair<int, int> to_client[] = {
      {0x0110, HandleType::hu},       {0x00C0, HandleType::d_gang},    {0x0020, HandleType::b_gang},
      {0x0040, HandleType::a_gang},   {0x0010, HandleType::b_peng},    {0x000E, HandleType::b_chi_right},
      {0x000C, HandleType::b_chi_mid}, {0x0008, HandleType::b_chi_left}, {0x0001, HandleType::null},
      {0x0200, HandleType::null},     {0x0400, HandleType::null},      {0, HandleType::null},
  };
  for (auto [bits, kind] : to_client) EXPECT_EQ(game_layer::switch_handle_type_to_client(bits), kind) << bits;
}

TEST_F(FlowTest, TheClaimAnswerCarriesTheServerBitAndTheOffersPlaces) {
  struct Case {
    int offer;
    HandleResult choice;
    int handle_type;
  };
  const Case cases[] = {
      {0x0110, {HandleType::pass, 0}, 0},  // a pass is 0, not the cancel bit
      {0x0110, {HandleType::b_peng, 27}, 0x0010},
      {0x0110, {HandleType::hu, 0}, 0x0100},
      {0x000E, {HandleType::b_chi_mid, 24}, 0x0004},
      {0x0200, {HandleType::a_gang, 15}, 0x0200},  // taken from a several-kong offer
      {0x0200, {HandleType::d_gang, 16}, 0x0200},
      {0x0200, {HandleType::b_gang, 17}, 0x0020},
      {0x0040, {HandleType::a_gang, 15}, 0x0040},
      {0x0080, {HandleType::d_gang, 16}, 0x0080},
  };
  for (const Case& c : cases) {
    S_Operation offer;
    offer.handle_type = c.offer;
    offer.from = 3;
    offer.to = 2;
    state().table_handle_type = offer;
    game_layer::onclick_handle_btn(c.choice);
    const auto answers = sent_of(MessageType::SUB_C_OPERATION);
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back(), (Json{{"card", c.choice.card_value}, {"handle_type", c.handle_type}, {"from", 3}, {"to", 2}}))
        << "offer " << c.offer << " kind " << c.choice.handle_type;
  }
}

TEST_F(FlowTest, ATapOnAnOwnTileShowsItsWinningTilesOrHidesThem) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  message(MessageType::SUB_S_TING_HINT,
          Json{{"cards", {45, 46}}, {"data", {{{"type", {2}}, {"cards", {{41}}}, {"count", 1}},
                                             {{"type", {1}}, {"cards", {{45, 46}}}, {"count", 2}}}}});
  state().hint_wait_other_handle->set_visible(true);
  clear_sounds();
  game_layer::onclick_card_once(46);
  EXPECT_FALSE(state().hint_wait_other_handle->is_visible());
  EXPECT_EQ(sound_count("hit_card.mp3"), 1u);
  EXPECT_TRUE(state().ting_hint_layer->is_visible());
  game_layer::onclick_card_once(12);
  EXPECT_FALSE(state().ting_hint_layer->is_visible());
}

TEST_F(FlowTest, ATapOnTheBareTableClosesWindowsAndUnselectsOnlyAboveTheHandWhileDiscarding) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  // Drawn without the power to discard: a tap on a tile only selects it.
  message(MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", self_chair}, {"card", 25}});
  struct Case {
    double y;
    int status;
    bool kept;
  };
  for (const Case c : {Case{250, GameStatus::free, true}, Case{150, GameStatus::out_card, true},
                       Case{250, GameStatus::out_card, false}}) {
    const auto at = tile_centre(2);
    h->tap(at->x, at->y);
    h->pump();
    ASSERT_EQ(layout().selfController()->getSelectedIndex(), 2);
    state().int_game_status = c.status;
    state().m_pMenuLayer->showMenu();
    h->tap(200, c.y);
    h->pump();
    EXPECT_EQ(layout().selfController()->getSelectedIndex() == 2, c.kept) << c.y << " status " << c.status;
    EXPECT_FALSE(state().m_pMenuLayer->is_open());
  }
}

TEST_F(FlowTest, TheUnseenCopiesOfATileLeaveOutTheOwnHand) {
  seat_table();
  deal({11, 11, 12, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  EXPECT_EQ(game_layer::get_remain_card_count(11), 2);
  EXPECT_EQ(game_layer::get_remain_card_count(13), 4);
  state().add_remain_card_count(13, -5);  // never clamped here
  EXPECT_EQ(game_layer::get_remain_card_count(13), -1);
}

}  // namespace
}  // namespace client::testing
