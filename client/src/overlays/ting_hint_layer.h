#pragma once
// `ting_hint_layer`: the winning-tiles panel: for one discard every winning tile with its unseen
// count and fan, four cells to a row, and the auto-win switch. Cells are `CTingCard`.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/image_view.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class CTingCard : public engine::ImageView {
 public:
  static std::shared_ptr<CTingCard> create();
  void showCard(int value);
  void showCorner(int id);
  void setCount(int64_t count);
  void setFan(int64_t fan);
};

class ting_hint_layer : public engine::Widget {
 public:
  // The panel, hidden and untouchable.
  static std::shared_ptr<ting_hint_layer> create(VisibleSize size);
  // One discard's entry: fan per group, the groups of winning tiles, the number of cells.
  void set_hu_card(const std::vector<int64_t>& fans, const std::vector<std::vector<int>>& groups, int count);
  // Shows (with the timed close when `animate`) or hides the panel.
  void showUI(bool show = true, bool animate = true);
  void setAutoHu(bool on);
  bool auto_hu() const { return _auto_hu; }

 private:
  bool _auto_hu = false;
};

}  // namespace client
