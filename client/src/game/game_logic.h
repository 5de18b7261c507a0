#pragma once
// Stateless operations on tiles: split and build tile values, convert between values and indexes,
// count, remove, sort and reverse tile lists, map claim kinds between the server's claim bits and the
// tile table's claim kinds, and list the tiles of a meld. No rules of play: the room server judges
// wins and waiting hands.
//
// A tile list is a vector read and written up to a count; a count beyond the list raises the runtime
// error rather than reading past its end.
#include <array>
#include <optional>
#include <vector>

#include "client/src/cards_3d_config.h"
#include "client/src/game/game_define.h"

namespace client {

// One count per tile index, in index order.
using CardIndexCounts = std::array<int, CARD_INDEX_MAX>;

// Server claim bit of each claim kind, by HandleType; kinds without one (null, ting) hold -1.
// The table scene's claim answer takes its bits from here.
inline constexpr std::array<int, 14> SERVER_HANDLE_BY_KIND{
    -1,               // null
    HT_MJ_NULL,       // pass
    HT_MJ_NULL,       // jiang
    HT_MJ_LEFTCHI,    // b_chi_left
    HT_MJ_ZHONGCHI,   // b_chi_mid
    HT_MJ_RIGHTCHI,   // b_chi_right
    HT_MJ_PENG,       // b_peng
    HT_MJ_MINGGANG1,  // b_gang
    HT_MJ_NULL,       // d_chi
    HT_MJ_NULL,       // d_peng
    HT_MJ_ANGANG,     // d_gang
    HT_MJ_MINGGANG2,  // a_gang
    HT_MJ_HU,         // hu
    -1,               // ting
};

namespace GameLogic {

int getColorByData(int card);
int getValueByData(int card);
int getColorByIndex(int index);
int getValueByIndex(int index);
int makeCardData(int color, int value);
int makeCardIndex(int color, int value);
bool isValidCard(int card = INVALID_CARD);

// INVALID_CARD for an index outside 0..41.
int switchToCardData(int index);
// Writes each kind's value as often as its count from the first entry on (growing `out` when short)
// and returns how many were written; entries behind them keep what they held.
int switchToCardDataArray(const CardIndexCounts& counts, std::vector<int>& out);
// No validity test: 0 gives INVALID_BYTE, a value ending in 0 the index before its colour's first.
int switchToCardIndex(int card);
// Every one of the first `count` values must be a tile (0 and non-tiles raise the runtime error).
CardIndexCounts switchToCardIndexArray(const std::vector<int>& cards, int count);

// Removes the tiles of `remove` (its first `remove_count`) from the first `count` entries of `cards`:
// all or nothing. On success the remaining tiles move to the front in their order and every other
// one of the first `count` entries becomes INVALID_CARD; a 0 among them counts as an empty place.
bool removeCard(std::vector<int>& cards, int count, const std::vector<int>& remove, int remove_count);
bool removeCardSingle(std::vector<int>& cards, int count, int card);

int getCardCount(const CardIndexCounts& counts);

// Ascending, equal tiles keep their order; with a gold tile its copies come first.
void sortCard(std::vector<int>& cards, int count, int caishen = INVALID_CARD);
void sortCardNoCaishen(std::vector<int>& cards, int count);
void sortCardByCaishen(std::vector<int>& cards, int count, int caishen);

// A list as long as the source, its first `count` entries reversed and the rest 0; a count of one or
// less gives the list as it is.
std::vector<int> reverseTable(const std::vector<int>& cards, int count);

// The first of hu, concealed, exposed and added kong, peng, right, middle and left chi that is set
// decides; none of them gives HandleType::null.
int switchClientHandleType(int handle_bits);
// The server bit of a claim kind 1..12; none for null, ting and anything else.
std::optional<int> switchServerHandleType(int handle_type);

// Writes the meld's tiles (or with `exclude` the part the claimer's own hand gives up) from the first
// entry of `out` on, growing it when short, and returns their number.
int getCardsByHandleType(std::vector<int>& out, int handle_bits, int card, bool exclude = false);

}  // namespace GameLogic
}  // namespace client
