#pragma once
// The tile model: which tiles lie where, per seat (UserIndex 1..4) and pile kind (LayoutCardsType
// 1..4), kept apart from their images. Positions and kinds outside 1..4 raise the runtime error;
// everything else is forgiving, as the table must survive any sequence of server moves.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "client/src/cards_3d_config.h"

namespace client {

// One meld of a seat. `from` is the giver's UserIndex, -1 where no discard was claimed.
struct HeapEntry {
  int type = HandleType::null;
  int value = InvalidValue;
  int from = UserIndex::none;
  bool operator==(const HeapEntry&) const = default;
};

using CardList = std::vector<int>;
using HeapList = std::vector<HeapEntry>;

class cards_3d_logic {
 public:
  // Gets the live hand list, may reorder it in place, returns the new order; no answer (nullopt)
  // leaves the hand as it is rather than emptying it.
  using SortFunc = std::function<std::optional<CardList>(CardList&)>;

  void init() { reset(); }
  void reset();
  void destroy() { reset(); }

  void catchCard(int position, int value);
  void outCard(int position, int value);
  void buHua(int position, int value);
  // `giver` is none for a concealed kong, or where no discard was taken; a giver that is given
  // must be 1..4.
  void handle(int claimer, std::optional<int> giver, int handle_type, int value);

  // The live lists: valid until the next change. `getCards` serves hand, out and hua.
  CardList& getCards(int position, int kind);
  HeapList& getHeaps(int position);
  int getCardsLength(int position, int kind) const;

  void moveCard(int position, int kind, int from_slot, int to_slot);
  void setSortCardsFunc(SortFunc func);
  void sortHandCards(std::optional<int> position);
  // No list (nullopt) prints "error cards" and empties the pile; the heap kind is ignored.
  void setCards(int position, int kind, std::optional<CardList> cards);
  void addCard(int position, int kind, int value, std::optional<int> slot = std::nullopt);
  void removeCard(int position, int kind, std::optional<int> slot = std::nullopt);
  void removeCardByValue(int position, int kind, int value);
  void setHeaps(int position, HeapList heaps);
  void addHeap(int claimer, std::optional<int> giver, int handle_type, int value);
  void removeHeap(int position, std::optional<int> slot = std::nullopt);

 private:
  CardList& tiles(int position, int kind);
  const CardList& tiles(int position, int kind) const;
  HeapList& heaps(int position);
  const HeapList& heaps(int position) const;

  // Index 0 of each is unused so that positions index directly.
  std::array<std::array<CardList, 5>, 5> cards_{};  // [kind][position], heap kind unused
  std::array<HeapList, 5> heaps_{};
  SortFunc sort_;
};

}  // namespace client
