#pragma once
// A tile lying on the table: every tile of a discard pile, a flower pile and a meld pile, face up
// or, where its entry has a back image, face down. Laid out once, from its one entry.
#include <cstdint>
#include <memory>
#include <optional>

#include "client/src/Controls/3D/card_3d_tile.h"

namespace client {

class CTiledCard3D : public card_3d_tile {
 public:
  // Without an entry the tile stays an empty widget.
  static std::shared_ptr<CTiledCard3D> create(const std::optional<card_3d_place>& place);
  // From an entry the caller keeps, at a base point and draw order.
  static std::shared_ptr<CTiledCard3D> create(const card_3d_entry& entry, double x, double y, int zorder);

  void setCardValue(int value, int corner = 0, bool mask = false);
  // No value keeps the current one.
  void showCard(std::optional<int> value = std::nullopt, int corner = 0, bool mask = false);
  void hideCard();
  // Face down by the entry's back image; nothing without one.
  void showBack();
  bool hasBack() const { return _back && !_back->empty(); }
  void destroy() {}

 private:
  // What the last setCardValue that showed a face was asked besides the value, and the parts'
  // revision right after it.
  struct shown {
    int corner;
    bool mask;
    uint64_t revision;
  };
  std::optional<shown> _shown;

  card_3d_art_ptr _back;
};
using CTiledCard3DPtr = std::shared_ptr<CTiledCard3D>;

}  // namespace client
