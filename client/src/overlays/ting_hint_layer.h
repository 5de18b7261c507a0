#pragma once
// `ting_hint_layer`: the winning-tiles panel: for one discard every winning tile with its unseen
// count and fan, four cells to a row, and the auto-win switch. Cells are `CTingCard`.
//
// The panel is a touch area of the whole screen (origin at the screen's lower left corner); its
// background and the holder of its cells stand at the panel's centre, which rests on a quarter of
// the screen's height and grows upwards with the rows.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/frame/src/frame_tools.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/widget.h"

namespace client {

class CTingCard : public engine::ImageView {
 public:
  // A hidden, untouchable cell: the tile 40 points left of its centre, the count with "张"
  // beside the tile's upper half and the fan with "番" beside its lower half.
  static std::shared_ptr<CTingCard> create();
  void init();
  // Shows the tile's face and clears its corner mark.
  void showCard(int value);
  // Marks 1 to 7; any other number changes nothing.
  void showCorner(int id);
  void setCount(int64_t count);
  void setFan(int64_t fan);

  CSelfHandCard3D* card() const { return card_.get(); }
  engine::Label* count_label() const { return label_count_.get(); }
  engine::Label* fan_label() const { return label_fan_.get(); }

 private:
  CSelfHandCard3DPtr card_;
  std::shared_ptr<engine::Label> label_count_, label_count_ex_, label_fan_, label_fan_ex_;
};

class ting_hint_layer : public engine::Widget {
 public:
  static constexpr double cell_width = 200;
  static constexpr double cell_height = 108;
  static constexpr double cell_scale = 1.0;
  static constexpr double bottom_height = 30;  // the strip that holds the switch
  static constexpr double top_height = 50;     // the allowance above the rows
  static constexpr double side_margin = 30;
  static constexpr int columns = 4;
  static constexpr double shown_seconds = 4.5;  // the timed show, before its fade
  static constexpr double fade_seconds = 0.5;

  // The panel, hidden and untouchable.
  static std::shared_ptr<ting_hint_layer> create(VisibleSize size);
  void init(VisibleSize size);
  // One discard's entry: fan per group, the groups of winning tiles, the server's number of cells.
  // The cells follow the tiles listed: a `count` that disagrees with them is not trusted. The
  // visibility does not change.
  void set_hu_card(const std::vector<int64_t>& fans, const std::vector<std::vector<int>>& groups, int count);
  // Shows (with the timed close when `animate`) or hides the panel.
  void showUI(bool show = true, bool animate = true);
  // Display only: the tick of the auto-win switch.
  void setAutoHu(bool on);
  bool auto_hu() const { return _auto_hu; }

  // The unseen copies of a winning tile: a suit's tens value (10, 20, 30) sums that suit's nine
  // tiles; the result is held to the wall's count and to 0 from below.
  static int64_t unseen_count(int tile);

  // For inspection.
  engine::ImageView* background() const { return ptr_background_.get(); }
  engine::ImageView* card_holder() const { return ptr_cardlayer_.get(); }
  engine::ImageView* title() const { return img_title_.get(); }
  engine::Widget* auto_switch() const { return btn_auto_hu_.get(); }
  engine::ImageView* auto_tick() const { return img_auto_tick_.get(); }
  const std::vector<std::shared_ptr<CTingCard>>& cells() const { return table_cards_; }
  const std::vector<std::shared_ptr<engine::ImageView>>& lines() const { return table_lines_; }
  const std::vector<std::shared_ptr<engine::ImageView>>& row_images() const { return table_cardbg_; }
  double width_bg() const { return width_bg_; }
  double height_bg() const { return height_bg_; }

 private:
  std::shared_ptr<CTingCard> get_one_card();
  void resize_back(int card_count);
  void touchEvent(engine::TouchEventType type);
  void onButtonEventAuto(engine::TouchEventType type);
  double title_width() const;
  void hide_now();

  VisibleSize visibleSize_;
  bool _auto_hu = false;
  double width_bg_ = 920, height_bg_ = 188;
  std::shared_ptr<engine::ImageView> ptr_background_, ptr_cardlayer_, img_title_;
  std::vector<std::shared_ptr<CTingCard>> table_cards_;
  std::vector<std::shared_ptr<engine::ImageView>> table_lines_;
  std::vector<std::shared_ptr<engine::ImageView>> table_cardbg_;
  std::shared_ptr<engine::Widget> btn_auto_hu_;
  std::shared_ptr<engine::ImageView> img_auto_box_, img_auto_tick_, img_auto_caption_;
};

}  // namespace client
