#include <gtest/gtest.h>

#include <algorithm>

#include "engine/error.h"
#include "engine/log.h"
#include "client/src/cards_3d_logic.h"

namespace {

using namespace client;
namespace U = UserIndex;
namespace K = LayoutCardsType;
namespace H = HandleType;

TEST(TileModel, DrawsDiscardsAndFlowersMoveTilesBetweenPiles) {
  cards_3d_logic m;
  m.init();
  // Own hand: the last occurrence of a value goes.
  m.setCards(U::down, K::hand, CardList{11, 11, 23, 11});
  m.outCard(U::down, 11);
  EXPECT_EQ(m.getCards(U::down, K::hand), (CardList{11, 11, 23}));
  EXPECT_EQ(m.getCards(U::down, K::out), (CardList{11}));

  // Hidden hand: a value it does not hold costs its last tile.
  m.setCards(U::left, K::hand, CardList(5, 0));
  m.outCard(U::left, 25);
  EXPECT_EQ(m.getCards(U::left, K::hand), CardList(4, 0));
  EXPECT_EQ(m.getCards(U::left, K::out), (CardList{25}));

  m.catchCard(U::up, 0);
  m.catchCard(U::up, 51);
  m.buHua(U::up, 51);
  EXPECT_EQ(m.getCards(U::up, K::hand), (CardList{0}));
  EXPECT_EQ(m.getCards(U::up, K::hua), (CardList{51}));
  m.buHua(U::up, 52);  // not in hand: the hidden tile goes, the flower is still laid down
  EXPECT_TRUE(m.getCards(U::up, K::hand).empty());
  EXPECT_EQ(m.getCardsLength(U::up, K::hua), 2);

  // A value missing from discards or flowers removes nothing.
  m.removeCardByValue(U::up, K::hua, 58);
  EXPECT_EQ(m.getCardsLength(U::up, K::hua), 2);
}

struct ClaimCase {
  const char* name;
  int kind;
  int value;
  CardList hand;
  CardList hand_after;
  CardList giver_out_after;  // giver's discards start as {14, 27}
  HeapList heaps_after;      // claimer's melds start empty
};

TEST(TileModel, ClaimBookkeepingForEveryKind) {
  const ClaimCase cases[] = {
      {"chi_left", H::b_chi_left, 23, {24, 25, 26, 11}, {26, 11}, {14}, {{H::b_chi_left, 23, U::left}}},
      {"chi_mid", H::b_chi_mid, 23, {22, 24, 24}, {24}, {14}, {{H::b_chi_mid, 23, U::left}}},
      {"chi_right", H::b_chi_right, 23, {21, 22, 29}, {29}, {14}, {{H::b_chi_right, 23, U::left}}},
      // The last discard goes whatever its value.
      {"peng", H::b_peng, 31, {31, 31, 31, 12}, {31, 12}, {14}, {{H::b_peng, 31, U::left}}},
      {"gang", H::b_gang, 27, {27, 27, 27, 12}, {12}, {14}, {{H::b_gang, 27, U::left}}},
      {"dark_gang", H::d_gang, 27, {27, 12, 27, 27, 27}, {12}, {14, 27}, {{H::d_gang, 27, U::left}}},
      {"add_gang_without_pung", H::a_gang, 27, {27, 12}, {12}, {14, 27}, {}},
      {"hu_is_no_meld", H::hu, 27, {27, 12}, {27, 12}, {14, 27}, {}},
      {"unknown_kind", 99, 27, {27, 12}, {27, 12}, {14, 27}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cards_3d_logic m;
    m.init();
    m.setCards(U::down, K::hand, c.hand);
    m.setCards(U::left, K::out, CardList{14, 27});
    m.handle(U::down, U::left, c.kind, c.value);
    EXPECT_EQ(m.getCards(U::down, K::hand), c.hand_after);
    EXPECT_EQ(m.getCards(U::left, K::out), c.giver_out_after);
    EXPECT_EQ(m.getHeaps(U::down), c.heaps_after);
  }
}

TEST(TileModel, AddedKongTurnsTheFirstMatchingPungInPlace) {
  cards_3d_logic m;
  m.init();
  m.setHeaps(U::right, {{H::b_chi_left, 11, U::down}, {H::b_peng, 27, U::up}, {H::b_peng, 27, U::left}});
  m.setCards(U::right, K::hand, CardList{0, 0, 0});
  m.handle(U::right, std::nullopt, H::a_gang, 27);
  EXPECT_EQ(m.getHeaps(U::right),
            (HeapList{{H::b_chi_left, 11, U::down}, {H::a_gang, 27, U::up}, {H::b_peng, 27, U::left}}));
  EXPECT_EQ(m.getCardsLength(U::right, K::hand), 2);
}

TEST(TileModel, GiverOutsideTheFourPositions) {
  cards_3d_logic m;
  m.init();
  m.setCards(U::down, K::hand, CardList{31, 31, 12});
  m.setCards(U::left, K::out, CardList{31});
  // A claim of a discard names whose discard it is; a bad giver changes nothing.
  for (std::optional<int> giver : {std::optional<int>(-1), std::optional<int>(0), std::optional<int>(5)}) {
    EXPECT_THROW(m.handle(U::down, giver, H::b_peng, 31), engine::RuntimeError);
  }
  EXPECT_EQ(m.getCards(U::down, K::hand), (CardList{31, 31, 12}));
  EXPECT_EQ(m.getCards(U::left, K::out), (CardList{31}));
  EXPECT_TRUE(m.getHeaps(U::down).empty());
  // Without a giver the claim takes no discard: the hand gives its tiles and the meld has no giver.
  m.handle(U::down, std::nullopt, H::b_peng, 31);
  EXPECT_EQ(m.getCards(U::down, K::hand), (CardList{12}));
  EXPECT_EQ(m.getCards(U::left, K::out), (CardList{31}));
  EXPECT_EQ(m.getHeaps(U::down), (HeapList{{H::b_peng, 31, -1}}));
  m.setHeaps(U::down, {});

  // A concealed kong keeps whatever giver it was given, none included.
  m.setCards(U::down, K::hand, CardList{12, 12, 12, 12, 12, 12, 12, 12});
  m.handle(U::down, -1, H::d_gang, 12);
  m.handle(U::down, std::nullopt, H::d_gang, 12);
  EXPECT_EQ(m.getHeaps(U::down), (HeapList{{H::d_gang, 12, -1}, {H::d_gang, 12, -1}}));
  EXPECT_TRUE(m.getCards(U::down, K::hand).empty());

  // Seats and kinds outside 1..4 are refused everywhere.
  EXPECT_THROW(m.catchCard(0, 11), engine::RuntimeError);
  EXPECT_THROW(m.getCards(5, K::hand), engine::RuntimeError);
  EXPECT_THROW(m.getCardsLength(U::down, 0), engine::RuntimeError);
  EXPECT_THROW(m.handle(7, U::left, H::b_peng, 31), engine::RuntimeError);
}

TEST(TileModel, MeldsChangeOnlyThroughTheMeldOperations) {
  cards_3d_logic m;
  m.init();
  m.addHeap(U::up, U::left, H::b_peng, 21);
  m.setCards(U::up, K::heap, CardList{1, 2});
  m.addCard(U::up, K::heap, 5);
  m.removeCard(U::up, K::heap);
  m.removeCardByValue(U::up, K::heap, 21);
  EXPECT_EQ(m.getHeaps(U::up), (HeapList{{H::b_peng, 21, U::left}}));
  EXPECT_EQ(m.getCardsLength(U::up, K::heap), 1);
  m.addHeap(U::up, std::nullopt, H::d_gang, 33);
  m.removeHeap(U::up, 1);
  EXPECT_EQ(m.getHeaps(U::up), (HeapList{{H::d_gang, 33, -1}}));
  m.removeHeap(U::up, 4);  // outside: nothing
  m.removeHeap(U::up);
  m.removeHeap(U::up);  // empty: nothing
  EXPECT_TRUE(m.getHeaps(U::up).empty());
}

TEST(TileModel, SlotOperations) {
  cards_3d_logic m;
  m.init();
  auto& hand = m.getCards(U::down, K::hand);
  m.setCards(U::down, K::hand, CardList{11, 12, 13, 14});
  m.moveCard(U::down, K::hand, 1, 3);
  EXPECT_EQ(hand, (CardList{12, 11, 13, 14}));
  m.setCards(U::down, K::hand, CardList{11, 12, 13, 14});
  m.moveCard(U::down, K::hand, 4, 2);
  EXPECT_EQ(hand, (CardList{11, 14, 12, 13}));
  m.moveCard(U::down, K::hand, 1, 5);  // length + 1: to the end
  EXPECT_EQ(hand, (CardList{14, 12, 13, 11}));
  m.moveCard(U::down, K::hand, 2, 2);
  m.moveCard(U::down, K::hand, 0, 2);
  m.moveCard(U::down, K::hand, 2, 6);
  EXPECT_EQ(hand, (CardList{14, 12, 13, 11}));

  m.addCard(U::down, K::hand, 99, 1);
  m.addCard(U::down, K::hand, 98, 6);
  m.addCard(U::down, K::hand, 97, 8);  // beyond length + 1: nothing
  m.addCard(U::down, K::hand, 96, 0);
  EXPECT_EQ(hand, (CardList{99, 14, 12, 13, 11, 98}));
  m.removeCard(U::down, K::hand, 2);
  m.removeCard(U::down, K::hand);
  m.removeCard(U::down, K::hand, 9);
  EXPECT_EQ(hand, (CardList{99, 12, 13, 11}));
  m.setCards(U::down, K::out, CardList{});
  m.removeCard(U::down, K::out);  // empty: nothing
  EXPECT_TRUE(m.getCards(U::down, K::out).empty());

  engine::log::Capture log;
  m.setCards(U::down, K::hand, std::nullopt);
  EXPECT_TRUE(log.contains("error cards"));
  EXPECT_TRUE(hand.empty());
}

TEST(TileModel, SortingGoesThroughTheRegisteredCallbackAndSurvivesReset) {
  cards_3d_logic m;
  m.init();
  m.setCards(U::down, K::hand, CardList{23, 11, 35});
  m.sortHandCards(U::down);  // no callback yet
  EXPECT_EQ(m.getCards(U::down, K::hand), (CardList{23, 11, 35}));

  int calls = 0;
  m.setSortCardsFunc([&](CardList& live) -> std::optional<CardList> {
    ++calls;
    CardList sorted = live;
    std::sort(sorted.begin(), sorted.end());
    live.clear();  // the live list may be touched; the answer replaces it
    return sorted;
  });
  m.setSortCardsFunc(nullptr);  // not a function: the earlier one stays
  m.sortHandCards(std::nullopt);
  EXPECT_EQ(calls, 0);
  m.sortHandCards(U::down);
  EXPECT_EQ(m.getCards(U::down, K::hand), (CardList{11, 23, 35}));

  m.reset();
  EXPECT_EQ(m.getCardsLength(U::down, K::hand), 0);
  m.setCards(U::down, K::hand, CardList{3, 1, 2});
  m.sortHandCards(U::down);
  EXPECT_EQ(m.getCards(U::down, K::hand), (CardList{1, 2, 3}));
  EXPECT_EQ(calls, 2);

  // A callback without an answer keeps the hand rather than emptying it.
  m.setSortCardsFunc([](CardList&) -> std::optional<CardList> { return std::nullopt; });
  m.sortHandCards(U::down);
  EXPECT_EQ(m.getCards(U::down, K::hand), (CardList{1, 2, 3}));
}

}  // namespace
