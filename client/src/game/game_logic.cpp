/*
 * Does the arithmetic and list work on tiles in two codings. A tile value holds the colour plus
 * one in its tens and the rank in its units; an index numbers the kinds without gaps, nine to a
 * suit, with the flowers from CARD_INDEX_34 on. Conversions go through colour and rank, so the
 * splitting and the building functions must change together. Functions that take a count check it
 * before they touch an entry, and removal and sorting work in place on the caller's vector.
 * Nothing is kept between calls.
 */
#include "client/src/game/game_logic.h"

#include <algorithm>
#include <string>

#include "engine/error.h"

namespace client::GameLogic {
namespace {

// Floor division, so that a negative number never lands in colour 0.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A negative count is caught before the cast, which would turn it into a huge size.
void check_count(int count, size_t size, const char* what) {
  if (count < 0 || static_cast<size_t>(count) > size) {
    throw engine::RuntimeError(std::string(what) + ": count " + std::to_string(count) + " outside the list's " +
                               std::to_string(size) + " entries");
  }
}

// Grows the list just far enough, filling new places with INVALID_CARD; an entry already there is
// overwritten.
void put(std::vector<int>& out, size_t at, int value) {
  if (out.size() <= at) out.resize(at + 1, INVALID_CARD);
  out[at] = value;
}

}  // namespace

// Card 37 gives colour 3 - 1 = 2 and value 37 - 30 = 7; 0 gives colour -1, which isValidCard
// refuses.
int getColorByData(int card) { return floor_div(card, 10) - 1; }
int getValueByData(int card) { return card - floor_div(card, 10) * 10; }

// Index 20 has colour 20 / 9 = 2 and value 20 - 18 + 1 = 3, that is card 33; makeCardIndex(2, 3)
// leads back to 18 + 3 - 1 = 20.
int getColorByIndex(int index) { return index < CARD_INDEX_34 ? floor_div(index, 9) : CR_HUA; }
int getValueByIndex(int index) {
  return index < CARD_INDEX_34 ? index - floor_div(index, 9) * 9 + 1 : index - (CARD_INDEX_34 - 1);
}

int makeCardData(int color, int value) { return (color + 1) * 10 + value; }
int makeCardIndex(int color, int value) {
  return color < CR_HUA ? color * 9 + value - 1 : CARD_INDEX_34 + value - 1;
}

bool isValidCard(int card) {
  const int color = getColorByData(card);
  const int value = getValueByData(card);
  if (value < 1) return false;
  if (color >= CR_WAN && color <= CR_SUO) return value <= 9;
  if (color == CR_ZI) return value <= 7;
  if (color == CR_HUA) return value <= 8;
  return false;
}

int switchToCardData(int index) {
  if (index < 0 || index >= CARD_INDEX_MAX) return INVALID_CARD;
  return makeCardData(getColorByIndex(index), getValueByIndex(index));
}

int switchToCardDataArray(const CardIndexCounts& counts, std::vector<int>& out) {
  size_t written = 0;
  for (int index = 0; index < CARD_INDEX_MAX; ++index) {
    const int value = switchToCardData(index);
    // A count of 2 at index 0 and of 1 at index 9 writes 11, 11, 21 and returns 3.
    for (int n = 0; n < counts[static_cast<size_t>(index)]; ++n) put(out, written++, value);
  }
  return static_cast<int>(written);
}

int switchToCardIndex(int card) {
  if (card == INVALID_CARD) return INVALID_BYTE;
  return makeCardIndex(getColorByData(card), getValueByData(card));
}

CardIndexCounts switchToCardIndexArray(const std::vector<int>& cards, int count) {
  check_count(count, cards.size(), "switchToCardIndexArray");
  CardIndexCounts counts{};
  for (int i = 0; i < count; ++i) {
    const int card = cards[static_cast<size_t>(i)];
    // Only tiles have a slot: 0 would index 255 and a value like 10 the slot before its colour.
    if (!isValidCard(card)) {
      throw engine::RuntimeError("switchToCardIndexArray: " + std::to_string(card) + " is no tile");
    }
    ++counts[static_cast<size_t>(switchToCardIndex(card))];
  }
  return counts;
}

bool removeCard(std::vector<int>& cards, int count, const std::vector<int>& remove, int remove_count) {
  check_count(count, cards.size(), "removeCard");
  check_count(remove_count, remove.size(), "removeCard removal");
  const auto first = cards.begin();
  std::vector<int> copy(first, first + count);
  // The marks keep one entry from serving two removals: taking {12, 12} needs two separate 12s.
  // Marking on the side also means that a failed search leaves cards untouched.
  std::vector<bool> taken(copy.size(), false);
  int marked = 0;
  for (int r = 0; r < remove_count; ++r) {
    for (size_t i = 0; i < copy.size(); ++i) {
      if (!taken[i] && copy[i] == remove[static_cast<size_t>(r)]) {
        taken[i] = true;
        ++marked;
        break;
      }
    }
  }
  if (marked < remove_count) return false;
  size_t kept = 0;
  for (size_t i = 0; i < copy.size(); ++i) {
    // {11, 0, 12, 12} without one 12 becomes {11, 12, 0, 0}. Reading from the copy keeps the
    // source intact while cards is overwritten from the front.
    if (!taken[i] && copy[i] != INVALID_CARD) cards[kept++] = copy[i];
  }
  // Clear every place the kept tiles no longer fill. Clearing only `remove_count` places would leave
  // a stale copy of a moved tile behind when the list held empty places (0) as well.
  std::fill(first + static_cast<std::ptrdiff_t>(kept), first + count, INVALID_CARD);
  return true;
}

bool removeCardSingle(std::vector<int>& cards, int count, int card) {
  return removeCard(cards, count, std::vector<int>{card}, 1);
}

int getCardCount(const CardIndexCounts& counts) {
  int sum = 0;
  for (int c : counts) sum += c;
  return sum;
}

void sortCard(std::vector<int>& cards, int count, int caishen) {
  if (count < 2) return;
  if (caishen != INVALID_CARD) {
    sortCardByCaishen(cards, count, caishen);
  } else {
    sortCardNoCaishen(cards, count);
  }
}

void sortCardNoCaishen(std::vector<int>& cards, int count) {
  if (count < 2) return;
  check_count(count, cards.size(), "sortCardNoCaishen");
  // Empty places hold 0 and sort to the front, so a count that spans them pushes the tiles back.
  std::stable_sort(cards.begin(), cards.begin() + count);
}

void sortCardByCaishen(std::vector<int>& cards, int count, int caishen) {
  if (count < 2) return;
  check_count(count, cards.size(), "sortCardByCaishen");
  const auto end = cards.begin() + count;
  // The result points at the first tile that is not gold, so just the rest is sorted: {35, 22, 11,
  // 22} with gold 22 becomes {22, 22, 11, 35}.
  const auto others = std::stable_partition(cards.begin(), end, [caishen](int c) { return c == caishen; });
  std::stable_sort(others, end);
}

std::vector<int> reverseTable(const std::vector<int>& cards, int count) {
  if (count <= 1) return cards;
  check_count(count, cards.size(), "reverseTable");
  std::vector<int> out(cards.size(), 0);
  // {11, 12, 13, 14} with a count of 3 gives {13, 12, 11, 0}.
  std::reverse_copy(cards.begin(), cards.begin() + count, out.begin());
  return out;
}

int switchClientHandleType(int bits) {
  struct Rule {
    int bit;
    int kind;
  };
  static constexpr Rule order[] = {
      {HT_MJ_HU, HandleType::hu},           {HT_MJ_ANGANG, HandleType::d_gang},
      {HT_MJ_MINGGANG1, HandleType::b_gang}, {HT_MJ_MINGGANG2, HandleType::a_gang},
      {HT_MJ_PENG, HandleType::b_peng},      {HT_MJ_RIGHTCHI, HandleType::b_chi_right},
      {HT_MJ_ZHONGCHI, HandleType::b_chi_mid}, {HT_MJ_LEFTCHI, HandleType::b_chi_left},
  };
  // The table's order is the priority: with peng and hu both set, hu is returned.
  for (const Rule& r : order) {
    if (bits & r.bit) return r.kind;
  }
  return HandleType::null;
}

std::optional<int> switchServerHandleType(int handle_type) {
  if (handle_type < 0 || static_cast<size_t>(handle_type) >= SERVER_HANDLE_BY_KIND.size()) return std::nullopt;
  const int bit = SERVER_HANDLE_BY_KIND[static_cast<size_t>(handle_type)];
  if (bit < 0) return std::nullopt;
  return bit;
}

int getCardsByHandleType(std::vector<int>& out, int bits, int card, bool exclude) {
  std::vector<int> tiles;
  // Compares the whole number, not single bits, so a mask of two claims ends in the default
  // branch. For card 15 the right, middle and left chi give 13 to 15, 14 to 16 and 15 to 17; the
  // results are not tested for being real tiles.
  switch (bits) {
    case HT_MJ_RIGHTCHI:
      tiles = exclude ? std::vector<int>{card - 2, card - 1} : std::vector<int>{card - 2, card - 1, card};
      break;
    case HT_MJ_ZHONGCHI:
      tiles = exclude ? std::vector<int>{card - 1, card + 1} : std::vector<int>{card - 1, card, card + 1};
      break;
    case HT_MJ_LEFTCHI:
      tiles = exclude ? std::vector<int>{card + 1, card + 2} : std::vector<int>{card, card + 1, card + 2};
      break;
    case HT_MJ_PENG:
      tiles.assign(exclude ? 2 : 3, card);
      break;
    case HT_MJ_MINGGANG2:
      // Just the added fourth tile leaves the hand, as the other three already lie in the peng.
      tiles.assign(exclude ? 1 : 4, card);
      break;
    case HT_MJ_ANGANG:
      // All four come from the own hand, so exclude changes nothing here.
      tiles.assign(4, card);
      break;
    default:  // the exposed kong and anything else
      tiles.assign(exclude ? 3 : 4, card);
      break;
  }
  for (size_t i = 0; i < tiles.size(); ++i) put(out, i, tiles[i]);
  return static_cast<int>(tiles.size());
}

}  // namespace client::GameLogic
