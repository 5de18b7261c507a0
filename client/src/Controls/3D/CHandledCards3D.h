#pragma once
// One claimed meld of a seat: three or four lying tiles and an arrow pointing at the seat the
// claimed tile came from. A grouping widget without a picture: its tiles and its arrow are not
// its children but the root layer's, each at the draw order of its entry.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/image_view.h"
#include "client/src/Controls/3D/CTiledCard3D.h"
#include "client/src/Controls/3D/card_3d_entry.h"

namespace client {

// Display codes of a concealed kong's four tiles for a value (DarkGangConfig), or none.
using DarkGangFunc = std::function<std::optional<std::vector<int>>(int value)>;

class CHandledCards3D : public engine::ImageView {
 public:
  struct meld_place {
    card_3d_meld_entry entry;
    double x = 0;
    double y = 0;
    int zorder = 0;
  };

  static std::shared_ptr<CHandledCards3D> create(const std::optional<meld_place>& place);
  // From an entry the caller keeps, at a base point and draw order.
  static std::shared_ptr<CHandledCards3D> create(const card_3d_meld_entry& entry, double x, double y, int zorder);

  // Makes the missing tiles and the arrow; nothing without an entry.
  void init(const std::optional<meld_place>& place);
  void init(const card_3d_meld_entry& entry, double x, double y, int zorder);
  // Adds the four tiles, the pile itself and the arrow to `root`, in this order.
  void addTo(engine::Node& root);
  // The layout object's concealed-kong callback slot, shared so that a later registration counts.
  void setDarkGangFunc(std::shared_ptr<const DarkGangFunc> func) { _dark_gang_func = std::move(func); }

  // Giver: UserIndex 1..4, or -1 / none for no arrow.
  void setHandledData(std::optional<int> giver, int handle_type, int value);
  void showCards(const std::map<int, int>& corner_config, std::optional<int> dark_value);
  void hideCards();
  void showMask(int) {}
  void hideMask() {}
  void destroy();

  const std::array<CTiledCard3DPtr, 4>& tiles() const { return _handled_card; }
  engine::ImageView* arrow() const { return _arrow.get(); }
  int handleType() const { return _type; }
  int value() const { return _value; }
  std::optional<int> giver() const { return _giver; }

 private:
  std::array<CTiledCard3DPtr, 4> _handled_card{};
  int _type = 0;
  int _value = 0;
  std::optional<int> _giver;
  engine::ImageViewPtr _arrow;
  card_3d_art_ptr _arrow_art;
  std::shared_ptr<const DarkGangFunc> _dark_gang_func;
};
using CHandledCards3DPtr = std::shared_ptr<CHandledCards3D>;

}  // namespace client
