/*
 * Checks the rules of tiles as plain functions on lists, without a scene or host. A tile is a
 * two-digit value, its tens giving the colour and its units the rank, and it maps to an index from
 * 0 to 41 used for counting. Most list functions take a count beside the list: they work on that
 * many entries from the front, leave the rest alone and raise when the count exceeds the list. The
 * claim tests tie the server's bits to the client's kinds and to the tiles of each meld.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/src/game/game_logic.h"

using namespace client;
using engine::RuntimeError;
namespace gl = client::GameLogic;
using V = std::vector<int>;

namespace {

// The 42 tile values in index order: characters, dots, bamboo, honours, flowers.
V all_tiles() {
  V out;
  for (int color = CR_WAN; color <= CR_HUA; ++color) {
    // Nine ranks in each of three suits, seven honours and eight flowers: 27 + 7 + 8 = 42.
    const int ranks = color <= CR_SUO ? 9 : color == CR_ZI ? 7 : 8;
    // Colour 0 with rank 1 gives 11, and the last flower gives 58. Index order is therefore
    // ascending value order.
    for (int rank = 1; rank <= ranks; ++rank) out.push_back((color + 1) * 10 + rank);
  }
  return out;
}

}  // namespace

TEST(GameLogic, EveryTileValueConvertsToItsIndexAndBack) {
  const V tiles = all_tiles();
  // The loop below indexes this list up to CARD_INDEX_MAX, so a difference in size must stop the
  // test here.
  ASSERT_EQ(tiles.size(), static_cast<size_t>(CARD_INDEX_MAX));
  for (int index = 0; index < CARD_INDEX_MAX; ++index) {
    const int v = tiles[static_cast<size_t>(index)];
    SCOPED_TRACE(v);
    EXPECT_TRUE(gl::isValidCard(v));
    EXPECT_EQ(gl::switchToCardIndex(v), index);
    EXPECT_EQ(gl::switchToCardData(index), v);
    EXPECT_EQ(gl::getColorByIndex(index), gl::getColorByData(v));
    EXPECT_EQ(gl::getValueByIndex(index), gl::getValueByData(v));
    EXPECT_EQ(gl::makeCardData(gl::getColorByData(v), gl::getValueByData(v)), v);
    EXPECT_EQ(gl::makeCardIndex(gl::getColorByData(v), gl::getValueByData(v)), index);
  }
  EXPECT_EQ(gl::switchToCardIndex(58), 41);
  EXPECT_EQ(gl::switchToCardIndex(51), CARD_INDEX_34);
  // The two directions have separate failure values: no index for a value of 0, no tile for an
  // index below 0 or from 42 on.
  EXPECT_EQ(gl::switchToCardIndex(0), INVALID_BYTE);
  EXPECT_EQ(gl::switchToCardData(INVALID_BYTE), INVALID_CARD);
  EXPECT_EQ(gl::switchToCardData(42), INVALID_CARD);
  EXPECT_EQ(gl::switchToCardData(-1), INVALID_CARD);
  // No validity test: a tens value lands just before its colour's first kind.
  for (auto [v, index] : {std::pair{10, -1}, {20, 8}, {30, 17}, {40, 26}, {50, 33}}) {
    // So 30 gives 17, which is also the index of 29. A caller that cannot rule out such values has
    // to ask isValidCard() first, as the index alone does not betray them.
    EXPECT_EQ(gl::switchToCardIndex(v), index) << v;
  }
}

TEST(GameLogic, OnlyTheFortyTwoTilesAreValid) {
  const V tiles = all_tiles();
  for (int v = -20; v < 120; ++v) {
    // Compares with the list over a range wider than the tiles on both sides, which also covers
    // the gaps such as 20, 48 and 59.
    EXPECT_EQ(gl::isValidCard(v), std::count(tiles.begin(), tiles.end(), v) == 1) << v;
  }
  // Called without a tile, the default argument counts as invalid.
  EXPECT_FALSE(gl::isValidCard());
}

TEST(GameLogic, CountsByIndexRoundTrip) {
  const V tiles = all_tiles();
  V hand = tiles;
  // Two more 11s and one more 58 make 45 tiles, with counts of 3 and 2 at the ends. The reversal
  // shows that counting does not depend on order.
  hand.insert(hand.end(), {11, 11, 58});
  std::reverse(hand.begin(), hand.end());
  const CardIndexCounts counts = gl::switchToCardIndexArray(hand, static_cast<int>(hand.size()));
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(counts[41], 2);
  EXPECT_EQ(counts[20], 1);
  EXPECT_EQ(gl::getCardCount(counts), 45);

  // Larger than needed and filled with 99, so that a write beyond the 45 tiles would show.
  V out(50, 99);
  EXPECT_EQ(gl::switchToCardDataArray(counts, out), 45);
  V expected = tiles;
  expected.insert(expected.begin(), {11, 11});
  // The second 58 goes in before the last entry, which is a 58 too, so the list stays ascending.
  expected.insert(expected.end() - 1, 58);
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin()));
  EXPECT_EQ(out[45], 99);  // behind the written values nothing changes
  V grown;
  EXPECT_EQ(gl::switchToCardDataArray(counts, grown), 45);
  EXPECT_EQ(grown.size(), 45u);

  // Only the first `count` values are counted; no tile and beyond the list raise.
  EXPECT_EQ(gl::getCardCount(gl::switchToCardIndexArray({11, 0}, 1)), 1);
  EXPECT_THROW(gl::switchToCardIndexArray({11, 0}, 2), RuntimeError);
  // A value of 10 would have index -1, so it raises instead of writing in front of the counts.
  EXPECT_THROW(gl::switchToCardIndexArray({11, 10}, 2), RuntimeError);
  EXPECT_THROW(gl::switchToCardIndexArray({11}, 2), RuntimeError);
}

TEST(GameLogic, RemovalIsAllOrNothing) {
  struct Case {
    V cards;
    int count;
    V remove;
    bool ok;
    V after;
  };
  const Case cases[] = {
      {{11, 12, 12, 13}, 4, {12, 14}, false, {11, 12, 12, 13}},
      {{11, 12, 12, 13}, 4, {12}, true, {11, 12, 13, 0}},
      {{11, 12, 12, 13}, 4, {12, 12}, true, {11, 13, 0, 0}},
      {{11, 12, 12, 13}, 4, {12, 12, 12}, false, {11, 12, 12, 13}},
      {{11, 12, 13, 14}, 2, {13}, false, {11, 12, 13, 14}},    // beyond the count is not searched
      {{11, 12, 13, 14}, 3, {11}, true, {12, 13, 0, 14}},      // nor written
      // Empty places are dropped, and no stale copy of a moved tile stays behind them.
      {{11, 0, 12, 13}, 4, {12}, true, {11, 13, 0, 0}},
      {{0, 0, 21, 22, 23}, 5, {22}, true, {21, 23, 0, 0, 0}},
      {{11, 12}, 2, {}, true, {11, 12}},
  };
  // One copy goes for each entry of the remove list, and the places freed within the count become
  // 0: {11, 12, 12, 13} without one 12 is {11, 12, 13, 0}. On failure the list is untouched, even
  // where one of the wanted tiles was found, as with {12, 14}.
  for (const Case& c : cases) {
    V cards = c.cards;
    EXPECT_EQ(gl::removeCard(cards, c.count, c.remove, static_cast<int>(c.remove.size())), c.ok);
    EXPECT_EQ(cards, c.after);
  }
  V cards{35, 35, 21};
  EXPECT_TRUE(gl::removeCardSingle(cards, 3, 35));
  EXPECT_EQ(cards, (V{35, 21, 0}));
  // Either count may be the one too large: 4 for three cards, then 2 for a remove list of one.
  EXPECT_THROW(gl::removeCard(cards, 4, {21}, 1), RuntimeError);
  EXPECT_THROW(gl::removeCard(cards, 3, {21}, 2), RuntimeError);
}

TEST(GameLogic, SortsAscendingWithTheGoldTileFirst) {
  V cards{35, 12, 35, 21};
  gl::sortCard(cards, 4, 35);
  EXPECT_EQ(cards, (V{35, 35, 12, 21}));
  cards = {35, 12, 35, 21};
  gl::sortCard(cards, 4);
  EXPECT_EQ(cards, (V{12, 21, 35, 35}));
  cards = {47, 12, 23, 31, 23};
  gl::sortCard(cards, 5, 23);
  EXPECT_EQ(cards, (V{23, 23, 12, 31, 47}));  // 47 takes no special place here
  cards = {29, 11, 18, 5};
  // The count of 3 leaves the 5 in last place although it is the smallest.
  gl::sortCard(cards, 3, 44);  // no copy of the gold: a plain sort of the first three
  EXPECT_EQ(cards, (V{11, 18, 29, 5}));
  cards = {29};
  gl::sortCard(cards, 1, 29);
  EXPECT_EQ(cards, (V{29}));
  // The two inner sorts keep the same bound when called directly: a count of 2 on one tile raises.
  EXPECT_THROW(gl::sortCardNoCaishen(cards, 2), RuntimeError);
  EXPECT_THROW(gl::sortCardByCaishen(cards, 2, 29), RuntimeError);
}

TEST(GameLogic, ReverseMakesANewListAndKeepsTheSource) {
  const V source{1, 2, 3, 4};
  // The result has the source's length, but the entries behind the count are 0 and not copies: the
  // 4 becomes 0.
  EXPECT_EQ(gl::reverseTable(source, 3), (V{3, 2, 1, 0}));
  EXPECT_EQ(gl::reverseTable(source, 4), (V{4, 3, 2, 1}));
  // With a count of 1 or 0 there is nothing to turn and the whole source comes back, tail
  // included, unlike the case of 3 above.
  EXPECT_EQ(gl::reverseTable(source, 1), source);
  EXPECT_EQ(gl::reverseTable(source, 0), source);
  EXPECT_THROW(gl::reverseTable(source, 5), RuntimeError);
}

TEST(GameLogic, ClaimKindsMapBothWays) {
  // The mixed rows fix the precedence when several bits are set: win, ANGANG, MINGGANG1,
  // MINGGANG2, pung, then the right, middle and left run. An offer of win and pung therefore reads
  // as a win.
  const std::pair<int, int> to_client[] = {
      {HT_MJ_HU | HT_MJ_PENG, HandleType::hu},
      {HT_MJ_ANGANG | HT_MJ_MINGGANG2, HandleType::d_gang},
      {HT_MJ_MINGGANG1 | HT_MJ_MINGGANG2 | HT_MJ_PENG, HandleType::b_gang},
      {HT_MJ_MINGGANG2 | HT_MJ_LEFTCHI, HandleType::a_gang},
      {HT_MJ_PENG | HT_MJ_RIGHTCHI, HandleType::b_peng},
      {HT_MJ_RIGHTCHI | HT_MJ_ZHONGCHI | HT_MJ_LEFTCHI, HandleType::b_chi_right},
      {HT_MJ_ZHONGCHI | HT_MJ_LEFTCHI, HandleType::b_chi_mid},
      {HT_MJ_LEFTCHI, HandleType::b_chi_left},
      {HT_MJ_NULL, HandleType::null},
      {HT_MJ_CANCEL, HandleType::null},
      {HT_MJ_DUOGANG, HandleType::null},
      {HT_MJ_HU_MINGGANG2, HandleType::null},
  };
  for (auto [bits, kind] : to_client) EXPECT_EQ(gl::switchClientHandleType(bits), kind) << bits;

  // Two kinds of no claim are kept apart: HT_MJ_NULL is a real answer, as for a pass, while an
  // empty result means the kind has no server value, as for ting or a number outside the range.
  const std::pair<int, std::optional<int>> to_server[] = {
      {HandleType::null, std::nullopt},       {HandleType::pass, HT_MJ_NULL},
      {HandleType::jiang, HT_MJ_NULL},        {HandleType::b_chi_left, HT_MJ_LEFTCHI},
      {HandleType::b_chi_mid, HT_MJ_ZHONGCHI}, {HandleType::b_chi_right, HT_MJ_RIGHTCHI},
      {HandleType::b_peng, HT_MJ_PENG},       {HandleType::b_gang, HT_MJ_MINGGANG1},
      {HandleType::d_chi, HT_MJ_NULL},        {HandleType::d_peng, HT_MJ_NULL},
      {HandleType::d_gang, HT_MJ_ANGANG},     {HandleType::a_gang, HT_MJ_MINGGANG2},
      {HandleType::hu, HT_MJ_HU},             {HandleType::ting, std::nullopt},
      {-1, std::nullopt},                     {14, std::nullopt},
  };
  for (auto [kind, bits] : to_server) EXPECT_EQ(gl::switchServerHandleType(kind), bits) << kind;

  // Every kind this game claims comes back from its own server bit.
  for (int kind : {HandleType::b_chi_left, HandleType::b_chi_mid, HandleType::b_chi_right, HandleType::b_peng,
                   HandleType::b_gang, HandleType::d_gang, HandleType::a_gang, HandleType::hu}) {
    // The letters do not line up: d_gang belongs to HT_MJ_ANGANG and a_gang to HT_MJ_MINGGANG2.
    // Swapping the pair on one side alone would break this round trip.
    EXPECT_EQ(gl::switchClientHandleType(*gl::switchServerHandleType(kind)), kind) << kind;
  }
}

TEST(GameLogic, MeldTilesByClaimKind) {
  struct Case {
    int bits;
    // The full meld in ascending order, claimed tile included.
    V whole;
    // The part of the meld that comes out of the player's own hand.
    V own;
  };
  // The run's name tells where the claimed tile stands: for 25, RIGHTCHI gives 23, 24, 25 and
  // LEFTCHI gives 25, 26, 27. Bits with no meld of their own, such as HT_MJ_NULL and HT_MJ_HU,
  // give the same tiles as HT_MJ_MINGGANG1.
  const Case cases[] = {
      {HT_MJ_RIGHTCHI, {23, 24, 25}, {23, 24}},
      {HT_MJ_ZHONGCHI, {24, 25, 26}, {24, 26}},
      {HT_MJ_LEFTCHI, {25, 26, 27}, {26, 27}},
      {HT_MJ_PENG, {25, 25, 25}, {25, 25}},
      {HT_MJ_MINGGANG2, {25, 25, 25, 25}, {25}},
      {HT_MJ_ANGANG, {25, 25, 25, 25}, {25, 25, 25, 25}},
      {HT_MJ_MINGGANG1, {25, 25, 25, 25}, {25, 25, 25}},
      {HT_MJ_NULL, {25, 25, 25, 25}, {25, 25, 25}},
      {HT_MJ_HU, {25, 25, 25, 25}, {25, 25, 25}},
  };
  for (const Case& c : cases) {
    // Six places, while the longest meld writes four, so the last must keep its -1.
    V out(6, -1);
    EXPECT_EQ(gl::getCardsByHandleType(out, c.bits, 25), static_cast<int>(c.whole.size()));
    EXPECT_TRUE(std::equal(c.whole.begin(), c.whole.end(), out.begin())) << c.bits;
    EXPECT_EQ(out[5], -1);
    V own;
    EXPECT_EQ(gl::getCardsByHandleType(own, c.bits, 25, true), static_cast<int>(c.own.size()));
    EXPECT_EQ(own, c.own) << c.bits;
  }

  // Over every tile: the whole meld is the own part plus what the claim adds, which is the claimed
  // tile for a claim on a discard, the standing pung for an added kong and nothing for a concealed one.
  for (int v : all_tiles()) {
    for (int bits : {HT_MJ_RIGHTCHI, HT_MJ_ZHONGCHI, HT_MJ_LEFTCHI, HT_MJ_PENG, HT_MJ_MINGGANG1, HT_MJ_MINGGANG2,
                     HT_MJ_ANGANG}) {
      V whole, own;
      // Runs are plain arithmetic with no look at the suit's ends: RIGHTCHI on 11 yields 9, 10,
      // 11. Whether a run exists has to be settled before the call.
      gl::getCardsByHandleType(whole, bits, v);
      gl::getCardsByHandleType(own, bits, v, true);
      V added = bits == HT_MJ_MINGGANG2 ? V{v, v, v} : bits == HT_MJ_ANGANG ? V{} : V{v};
      V joined = own;
      joined.insert(joined.end(), added.begin(), added.end());
      // Needed because the claimed tile was appended at the end, while in a ZHONGCHI run it
      // belongs in the middle: 24, 26, 25 becomes 24, 25, 26.
      std::sort(joined.begin(), joined.end());
      EXPECT_EQ(joined, whole) << v << " " << bits;
      EXPECT_TRUE(std::is_sorted(whole.begin(), whole.end()));
    }
  }
}
