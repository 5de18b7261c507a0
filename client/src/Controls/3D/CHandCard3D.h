#pragma once
// One hand tile of another seat: standing and seen from the back while the hand is concealed,
// lying face up when it is laid open. Laid out again from its entry at every redraw.
#include <memory>
#include <optional>

#include "client/src/Controls/3D/card_3d_tile.h"

namespace client {

class CHandCard3D : public card_3d_tile {
 public:
  static std::shared_ptr<CHandCard3D> create() { return std::make_shared<CHandCard3D>(); }

  // Any number of times; the tile ends hidden. Without an entry it only hides the tile.
  void init(const std::optional<card_3d_place>& place);
  // The same from an entry the caller keeps, at a base point and draw order.
  void init(const card_3d_entry& entry, double x, double y, int zorder) { layOut(entry, x, y, zorder); }
  void setCardValue(int value, int corner = 0, bool mask = false);
  void showCard(int value, int corner = 0, bool mask = false);
  void hideCard();
  void destroy() {}
};
using CHandCard3DPtr = std::shared_ptr<CHandCard3D>;

}  // namespace client
