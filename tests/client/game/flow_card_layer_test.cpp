// The card layer: the own-hand mirror and the insert place of a drawn tile, the big discard tiles
// on the virtual clock, the deal's steps, the player's discard and the card effects.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

TEST_F(FlowTest, TheMirrorAndItsPlaces) {
  card_layer& cards = cards_overlay();
  // Unset before the first own hand: nothing goes in, every place is 1.
  cards.insert_hand_card(15);
  EXPECT_FALSE(cards.has_mirror());
  EXPECT_EQ(cards.get_cards_count(), 0);
  EXPECT_EQ(cards.get_card_index(15), 1);
  cards.remove_hand_card(15);

  cards.set_self_hand_card({11, 12, 12, 15}, 4, false, false);
  struct Case {
    int tile;
    int place;
  };
  for (Case c : {Case{12, 3}, Case{19, 1}, Case{11, 1}, Case{15, 4}}) EXPECT_EQ(cards.get_card_index(c.tile), c.place) << c.tile;
  cards.insert_hand_card(12);
  EXPECT_EQ(cards.get_hand_cards(), (CardList{11, 12, 12, 15, 12}));
  cards.remove_hand_card(12);  // the first copy
  cards.remove_hand_card(39);  // none: nothing
  EXPECT_EQ(cards.get_hand_cards(), (CardList{11, 12, 15, 12}));

  // A place beyond the hand's seventeen answers 1.
  CardList long_hand(17, 11);
  long_hand.push_back(13);
  cards.set_self_hand_card(long_hand, 18, true, false);
  EXPECT_EQ(cards.get_card_index(13), 1);
  EXPECT_EQ(cards.get_card_index(11), 17);
}

TEST_F(FlowTest, ADrawnTileGoesToItsPlaceInTheGamesOrder) {
  struct Case {
    int gold;
    CardList others;
    int drawn;
    int place;
  };
  const Case cases[] = {
      {25, {11, 13, 25}, 12, 3},      // sorted 25, 11, 12, 13
      {25, {11, 13, 25}, 25, 1},      // the gold goes to the front
      {25, {11, 24, 26, 25}, 47, 4},  // 47 takes the gold's place: 25, 11, 24, 47, 26
      {0, {11, 13}, 47, 1},           // no gold yet: 47 sorts first
      {0, {}, 31, 1},
  };
  for (const Case& c : cases) {
    state().byte_caishen_card = c.gold;
    CardList list = c.others;
    EXPECT_EQ(cards_overlay().find_new_card_index(list, c.drawn), c.place) << c.drawn << " gold " << c.gold;
    EXPECT_EQ(list.size(), c.others.size() + (c.drawn == c.gold ? 0 : 1));
  }
}

TEST_F(FlowTest, BigTilesShowFadeAfterTwoSecondsAndClear) {
  card_layer& cards = cards_overlay();
  cards.set_big_card(2, 23);
  big_card_sprite* big = cards.big_card(2);
  ASSERT_TRUE(big->is_visible());
  EXPECT_EQ(big->get_card(), 23);
  EXPECT_EQ(big->card()->getCardValue(), 23);

  // Out-of-range faces keep the old one.
  for (int bad : {0, 10, 59}) {
    cards.set_big_card(2, bad);
    EXPECT_EQ(big->get_card(), 23) << bad;
  }

  cards.hide_big_card(2);
  advance(1.9);
  EXPECT_EQ(big->opacity(), 255);
  advance(0.3);
  EXPECT_TRUE(big->is_visible());  // shown at opacity 0
  EXPECT_EQ(big->opacity(), 0);

  // A fade still waiting must not take a newer tile of the same view away.
  cards.set_big_card(4, 31);
  cards.hide_big_card(4);
  advance(1);
  cards.set_big_card(4, 32);
  advance(1.5);
  EXPECT_EQ(cards.big_card(4)->opacity(), 255);
  EXPECT_TRUE(cards.big_card(4)->is_visible());

  // Showing one tile hides the others; clearing ignores views outside 1 to 4.
  cards.set_big_card(3, 11);
  EXPECT_FALSE(cards.big_card(4)->is_visible());
  for (int none : {0, -1, 5}) {
    cards.clear_out_card(none);
    cards.hide_big_card(none);
  }
  EXPECT_TRUE(cards.big_card(3)->is_visible());
  cards.clear_out_cards();
  for (int view = 1; view <= 4; ++view) EXPECT_FALSE(cards.big_card(view)->is_visible()) << view;
}

TEST_F(FlowTest, TheAnimatedDealShowsFourMoreTilesAStepAndTheWholeHandAtTheEnd) {
  seat_table();
  clear_sounds();
  CardList own{11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28};  // the banker's 17
  cards_overlay().set_self_hand_card(own, 17, true, false);
  cards_overlay().set_other_hand_card(1, 16, true);
  EXPECT_EQ(cards_overlay().get_hand_cards(), own);  // the mirror at once
  auto shown = [](const auto& tiles) {
    return static_cast<size_t>(std::count_if(tiles.begin(), tiles.end(), [](const auto& t) { return t && t->is_visible(); }));
  };
  std::vector<size_t> shown_own, shown_up;
  double now = 0;
  for (double at : {0.4, 0.6, 0.9, 1.1, 1.6, 2.1, 2.6}) {
    advance(at - now);
    now = at;
    shown_own.push_back(shown(layout().selfHandWidgets()));
    shown_up.push_back(shown(layout().handWidgets(UserIndex::up)));
  }
  EXPECT_EQ(shown_own, (std::vector<size_t>{0, 4, 4, 8, 12, 17, 17}));
  EXPECT_EQ(shown_up, (std::vector<size_t>{4, 8, 12, 16, 16, 16, 16}));
  EXPECT_EQ(sound_count("get_hand_cards.mp3"), 4u);
  EXPECT_EQ(cards_overlay().deal_steps(3), 4);

  // A short hand never asks for more tiles than it has.
  cards_overlay().set_other_hand_card(4, 3, true);
  advance(1.1);
  EXPECT_EQ(pile(UserIndex::left, LayoutCardsType::hand).size(), 3u);
  EXPECT_TRUE(h->errors().empty());
  EXPECT_EQ(reported_errors(), 0u);
}

TEST_F(FlowTest, AHandShownAtOnceIsSortedGoldFirstAndAReconnectKeepsTheDrawnTileLast) {
  seat_table();
  state().byte_caishen_card = 25;
  struct Case {
    CardList tiles;
    bool reconnect;
    CardList shown;
  };
  const Case cases[] = {
      {{13, 25, 11, 31, 12, 14, 15, 16, 17, 18, 19, 21, 22, 21}, true, {25, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 31, 21}},
      {{13, 25, 11, 31, 12, 14, 15, 16, 17, 18, 19, 21, 22, 21}, false, {25, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 21, 22, 31}},
      {{13, 25, 11, 31, 12, 14, 15, 16, 17, 18, 19, 21, 22}, true, {25, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 31}},
  };
  for (const Case& c : cases) {
    cards_overlay().set_self_hand_card(c.tiles, static_cast<int>(c.tiles.size()), false, c.reconnect);
    EXPECT_EQ(pile(UserIndex::down, LayoutCardsType::hand), c.shown) << c.tiles.size() << " reconnect " << c.reconnect;
    EXPECT_EQ(cards_overlay().get_hand_cards(), c.shown);
  }
}

TEST_F(FlowTest, ThePlayersDiscardEndsTheTurnSendsTheTileAndShowsItBig) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 46});
  own_turn(25);
  state().hint_wait_other_handle->set_visible(true);
  clear_sounds();
  tap_discard(31);
  EXPECT_EQ(sent_of(MessageType::SUB_C_OUTCARD), (std::vector<Json>{Json{{"out_card", 31}}}));
  EXPECT_EQ(state().client_out_card, 31);
  EXPECT_TRUE(cards_overlay().big_card(3)->is_visible());
  EXPECT_EQ(cards_overlay().big_card(3)->get_card(), 31);
  EXPECT_FALSE(state().hint_wait_other_handle->is_visible());
  for (const auto& tile : layout().selfHandWidgets()) {
    if (tile && tile->is_visible()) {
      EXPECT_FALSE(tile->canOut());  // the turn is over
    }
  }
  EXPECT_EQ(sound_count("out_cards.mp3"), 1u);
  EXPECT_EQ(sound_count("nv/31.mp3"), 1u);  // the own player (chair 2) is a woman
  // The mirror keeps the tile until the echo.
  EXPECT_EQ(cards_overlay().get_card_index(31), 7);
  advance(0.3);
  EXPECT_EQ(sound_count("heap_out_card.mp3"), 1u);  // landed: the pointer sound
  ASSERT_NE(layout().lastOutCardIndicator(), nullptr);
  EXPECT_TRUE(layout().lastOutCardIndicator()->is_visible());
}

TEST_F(FlowTest, FlowersAndEffectsAtTheirViews) {
  seat_table();
  card_layer& cards = cards_overlay();
  cards.set_bu_hua(2, {51, 52}, 2, true, true);  // during the reveal: no effect
  EXPECT_EQ(pile(UserIndex::right, LayoutCardsType::hua), (CardList{51, 52}));
  EXPECT_EQ(cards.flower_effect(2), nullptr);
  cards.set_bu_hua(2, {51, 52, 53}, 3, true, false);
  ASSERT_NE(cards.flower_effect(2), nullptr);
  EXPECT_EQ(cards.flower_effect(2)->position(), cards.bu_hua_point(2));
  EXPECT_EQ(cards.flower_effect(2)->get_animation()->current_movement_index(), 1);

  cards.player_kaijin(-1);
  EXPECT_EQ(cards.kaijin_effect(), nullptr);
  cards.player_kaijin(1);
  ASSERT_NE(cards.kaijin_effect(), nullptr);
  EXPECT_EQ(cards.kaijin_effect()->get_animation()->current_movement_id(), "velmar_kaijin");
  const engine::Vec2 gold = state().caishen_img->position();
  EXPECT_DOUBLE_EQ(gold.x, cards.kaijin_point(1).x);
  EXPECT_DOUBLE_EQ(gold.y, cards.kaijin_point(1).y + 80);
  cards.player_lianzhuang(4);
  EXPECT_EQ(cards.lianzhuang_effect()->position(), cards.bu_hua_point(4));

  // The strike at a discard with no tile there plays nothing, not even its sound.
  clear_sounds();
  cards.showAniShuShan(UserIndex::down, UserIndex::up);
  EXPECT_EQ(cards.strike(), nullptr);
  EXPECT_EQ(sound_count("shudian.mp3"), 0u);
  layout().setOutCards(UserIndex::up, {11, 12});
  cards.showAniShuShan(UserIndex::down, UserIndex::up);
  ASSERT_NE(cards.strike(), nullptr);
  EXPECT_EQ(sound_count("shudian.mp3"), 1u);
  advance(1.3);
  EXPECT_EQ(cards.strike()->sprite_frame(), nullptr);  // back to the empty frame
}

}  // namespace
}  // namespace client::testing
