/*
 * Keeps each seat's tiles as plain lists of values, with the melds in a separate list, and changes
 * them as tiles are drawn, discarded and claimed. The game moves are built from the small add and
 * remove steps further down, which reach the storage through two checked accessors. Slots are
 * counted from 1, and a slot out of range leaves the pile unchanged. A claim first removes tiles
 * from the giver's discards and the claimer's hand, then records the meld.
 */
#include "client/src/cards_3d_logic.h"

#include <string>
#include <utility>

#include "engine/error.h"
#include "engine/log.h"

namespace client {
namespace {

void check_position(int position) {
  if (!is_user_index(position)) {
    throw engine::RuntimeError("cards_3d_logic: seat position " + std::to_string(position) +
                               " is not 1..4");
  }
}

// The range test relies on hand and hua being the lowest and highest kinds; the kind then indexes
// cards_ directly.
void check_kind(int kind) {
  if (kind < LayoutCardsType::hand || kind > LayoutCardsType::hua) {
    throw engine::RuntimeError("cards_3d_logic: pile kind " + std::to_string(kind) + " is not 1..4");
  }
}

// Must name the same types whose cases in handle call take_discard, since handle checks the giver
// up front on this answer.
bool claims_discard(int handle_type) {
  switch (handle_type) {
    case HandleType::b_chi_left:
    case HandleType::b_chi_mid:
    case HandleType::b_chi_right:
    case HandleType::b_peng:
    case HandleType::b_gang:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Empties the piles but keeps the sort function, so it need not be set again after a reset.
void cards_3d_logic::reset() {
  for (auto& kind : cards_) {
    for (auto& pile : kind) pile.clear();
  }
  for (auto& pile : heaps_) pile.clear();
}

// Throws for the heap kind, so callers that ignore or redirect that kind must test for it first;
// getCards does not, and passes the error on.
CardList& cards_3d_logic::tiles(int position, int kind) {
  check_position(position);
  check_kind(kind);
  if (kind == LayoutCardsType::heap) {
    throw engine::RuntimeError("cards_3d_logic: the melds are not a list of tile values");
  }
  return cards_[kind][position];
}

const CardList& cards_3d_logic::tiles(int position, int kind) const {
  // The non-const overload only checks and indexes. It must not start changing the model, or const
  // callers would change it too.
  return const_cast<cards_3d_logic*>(this)->tiles(position, kind);
}

HeapList& cards_3d_logic::heaps(int position) {
  check_position(position);
  return heaps_[position];
}

const HeapList& cards_3d_logic::heaps(int position) const {
  return const_cast<cards_3d_logic*>(this)->heaps(position);
}

void cards_3d_logic::catchCard(int position, int value) {
  addCard(position, LayoutCardsType::hand, value);
}

// The discard is added even if the hand did not hold that value; the hand then gives up its last
// tile, if it has one.
void cards_3d_logic::outCard(int position, int value) {
  removeCardByValue(position, LayoutCardsType::hand, value);
  addCard(position, LayoutCardsType::out, value);
}

void cards_3d_logic::buHua(int position, int value) {
  removeCardByValue(position, LayoutCardsType::hand, value);
  addCard(position, LayoutCardsType::hua, value);
}

void cards_3d_logic::handle(int claimer, std::optional<int> giver, int handle_type, int value) {
  check_position(claimer);
  const int v = value;
  // The claimed discard is the giver's last one; check the giver before anything changes, so that
  // a bad giver leaves the model as it was. A claim without a giver takes no discard.
  if (claims_discard(handle_type) && giver) check_position(*giver);
  auto take = [&](std::initializer_list<int> values) {
    for (int t : values) removeCardByValue(claimer, LayoutCardsType::hand, t);
  };
  // Takes the giver's newest discard without comparing it with the claimed value; an empty discard
  // pile stays empty.
  auto take_discard = [&] {
    if (giver) removeCard(*giver, LayoutCardsType::out);
  };
  switch (handle_type) {
    // The claimed tile is the lowest, middle or highest of the run: with v = 3 the hand gives 4
    // and 5, 2 and 4, or 1 and 2.
    case HandleType::b_chi_left:
      take_discard();
      take({v + 1, v + 2});
      break;
    case HandleType::b_chi_mid:
      take_discard();
      take({v - 1, v + 1});
      break;
    case HandleType::b_chi_right:
      take_discard();
      take({v - 2, v - 1});
      break;
    case HandleType::b_peng:
      take_discard();
      take({v, v});
      break;
    case HandleType::b_gang:
      take_discard();
      take({v, v, v});
      break;
    case HandleType::d_gang:
      take({v, v, v, v});
      break;
    // Upgrades the matching b_peng entry in place, so it keeps its slot and its original giver.
    // Returning here avoids adding a second meld for the same tiles.
    case HandleType::a_gang: {
      take({v});
      for (auto& heap : heaps(claimer)) {
        if (heap.type == HandleType::b_peng && heap.value == v) {
          heap.type = HandleType::a_gang;
          break;
        }
      }
      return;
    }
    default:
      return;
  }
  addHeap(claimer, giver, handle_type, v);
}

CardList& cards_3d_logic::getCards(int position, int kind) { return tiles(position, kind); }

HeapList& cards_3d_logic::getHeaps(int position) { return heaps(position); }

int cards_3d_logic::getCardsLength(int position, int kind) const {
  check_kind(kind);
  if (kind == LayoutCardsType::heap) return static_cast<int>(heaps(position).size());
  return static_cast<int>(tiles(position, kind).size());
}

void cards_3d_logic::moveCard(int position, int kind, int from_slot, int to_slot) {
  check_kind(kind);
  auto move = [&](auto& pile) {
    const int n = static_cast<int>(pile.size());
    if (from_slot < 1 || from_slot > n || to_slot < 1 || to_slot > n + 1 || from_slot == to_slot) return;
    auto element = pile[from_slot - 1];
    pile.erase(pile.begin() + (from_slot - 1));
    // Put it before the element that stood at to_slot before the move.
    const int at = from_slot < to_slot ? to_slot - 2 : to_slot - 1;
    // With a, b, c, d, moving slot 1 to 3 gives at = 1 after the erase, hence b, a, c, d; moving
    // slot 4 to 2 also gives at = 1, hence a, d, b, c. A to_slot of n + 1 moves the element to the
    // end.
    pile.insert(pile.begin() + at, std::move(element));
  };
  if (kind == LayoutCardsType::heap) {
    move(heaps(position));
  } else {
    move(tiles(position, kind));
  }
}

// An empty function is ignored, so the one set before stays in use.
void cards_3d_logic::setSortCardsFunc(SortFunc func) {
  if (func) sort_ = std::move(func);
}

void cards_3d_logic::sortHandCards(std::optional<int> position) {
  if (!sort_ || !position) return;
  std::optional<CardList> sorted = sort_(tiles(*position, LayoutCardsType::hand));
  if (sorted) setCards(*position, LayoutCardsType::hand, std::move(*sorted));
}

void cards_3d_logic::setCards(int position, int kind, std::optional<CardList> cards) {
  check_kind(kind);
  if (kind == LayoutCardsType::heap) return;
  CardList& pile = tiles(position, kind);
  if (!cards) {
    engine::log::print("error cards");
    pile.clear();
    return;
  }
  pile = std::move(*cards);
}

void cards_3d_logic::addCard(int position, int kind, int value, std::optional<int> slot) {
  check_kind(kind);
  if (kind == LayoutCardsType::heap) return;
  CardList& pile = tiles(position, kind);
  if (!slot) {
    pile.push_back(value);
    return;
  }
  // Slot size + 1 is allowed and appends; beyond that the tile is dropped.
  if (*slot < 1 || *slot > static_cast<int>(pile.size()) + 1) return;
  pile.insert(pile.begin() + (*slot - 1), value);
}

void cards_3d_logic::removeCard(int position, int kind, std::optional<int> slot) {
  check_kind(kind);
  if (kind == LayoutCardsType::heap) return;
  CardList& pile = tiles(position, kind);
  if (pile.empty()) return;
  const int at = slot.value_or(static_cast<int>(pile.size()));
  if (at < 1 || at > static_cast<int>(pile.size())) return;
  pile.erase(pile.begin() + (at - 1));
}

void cards_3d_logic::removeCardByValue(int position, int kind, int value) {
  check_kind(kind);
  if (kind == LayoutCardsType::heap) return;
  CardList& pile = tiles(position, kind);
  // The last occurrence goes, so that discarding the just-drawn tile keeps the shown order.
  for (auto it = pile.rbegin(); it != pile.rend(); ++it) {
    if (*it == value) {
      // A reverse iterator's base is one past its element, so stepping on first makes base point
      // at the match: removing 5 from 5, 7, 5, 9 erases index 2.
      pile.erase(std::next(it).base());
      return;
    }
  }
  // Hidden hands hold only 0: they lose their last tile instead.
  if (kind == LayoutCardsType::hand && !pile.empty()) pile.pop_back();
}

void cards_3d_logic::setHeaps(int position, HeapList list) { heaps(position) = std::move(list); }

// Checks the claimer through heaps, but stores giver and type as passed.
void cards_3d_logic::addHeap(int claimer, std::optional<int> giver, int handle_type, int value) {
  heaps(claimer).push_back(HeapEntry{handle_type, value, giver.value_or(UserIndex::none)});
}

void cards_3d_logic::removeHeap(int position, std::optional<int> slot) {
  HeapList& pile = heaps(position);
  if (pile.empty()) return;
  const int at = slot.value_or(static_cast<int>(pile.size()));
  if (at < 1 || at > static_cast<int>(pile.size())) return;
  pile.erase(pile.begin() + (at - 1));
}

}  // namespace client
