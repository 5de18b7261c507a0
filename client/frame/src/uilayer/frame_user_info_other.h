#pragma once
// The other player's panel beside his seat: portrait, noble badge, name and record, the buttons to
// his detail window and to the report window, and the room's gifts with their prices.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/json.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"
#include "client/frame/src/uilayer/frame_user_info_win.h"

namespace engine {
class ImageView;
class Label;
class ScrollView;
class UICustomImage;
}  // namespace engine

namespace client {

class UILabelEx3;

// One gift of the grid: its picture, its charm badge and what one of it costs.
class frame_userinfo_gift_item : public engine::Button {
 public:
  using Callback = std::function<void(engine::Widget* sender, engine::TouchEventType type, int64_t gift_id)>;
  static std::shared_ptr<frame_userinfo_gift_item> create() { return std::make_shared<frame_userinfo_gift_item>(); }
  void init(Callback callback);
  // Ids outside 1011 to 1015 are ignored.
  void set_gift_id(int64_t id);
  // Kind 1 tickets, 2 gold, any other a gift prop id; a count of 0 is free.
  void set_gold(int64_t kind, double count);
  void set_charm(double charm);

  int64_t gift_id() const { return m_gift_id; }
  engine::ImageView& gift_image() const { return *gift_img_; }
  engine::ImageView& price_icon() const { return *price_icon_; }
  engine::Label& price_label() const { return *price_; }
  engine::Label& charm_label() const { return *charm_; }

 private:
  int64_t m_gift_id = 1011;
  Callback callback_;
  std::shared_ptr<engine::ImageView> gift_img_, price_icon_;
  std::shared_ptr<engine::Label> price_, charm_;
};

class frame_user_info_other : public frame_user_info_win {
 public:
  explicit frame_user_info_other(VisibleSize size);
  static std::shared_ptr<frame_user_info_other> create(VisibleSize size) {
    return std::make_shared<frame_user_info_other>(size);
  }

  // Hides the panel and its backdrop, builds the widgets and the gift grid, starts listening.
  void init(std::vector<double> gift_info);
  // None changes nothing.
  void set_win_scale(std::optional<double> scale);

  void load_prop_info() override;
  void refresh_user_prop() override;
  void refresh_user_data() override;
  void set_vip(int64_t level, int64_t end_time);

  void on_btn_info();
  void on_btn_report();
  void on_btn_add_ticket();
  void on_btn_select_box();
  void on_btn_gift(int64_t index);

  const std::vector<double>& gift_values() const { return m_gift_info; }
  const std::vector<std::shared_ptr<frame_userinfo_gift_item>>& gifts() const { return _gifts; }
  int64_t shilian() const { return m_shilian; }
  engine::ImageView& background() const { return *bg_; }
  engine::ScrollView& gift_grid() const { return *grid_; }
  engine::Label& ticket_label() const { return *ticket_count_; }
  engine::Button& add_ticket_button() const { return *btn_add_ticket_; }
  engine::ImageView& ticket_box() const { return *ticket_box_; }
  engine::ImageView& select_tick() const { return *select_tick_; }
  engine::ImageView& noble_badge() const { return *vip_; }
  engine::Label& win_rate_label() const { return *win_rate_; }
  engine::Label& record_label() const { return *record_label_; }
  UILabelEx3& name_label() const { return *name_; }

 private:
  void build_grid();

  std::vector<double> m_gift_info;
  std::vector<std::shared_ptr<frame_userinfo_gift_item>> _gifts;
  int64_t m_gift_card = 0;
  std::vector<int64_t> m_prop_count;  // egg to thumb, in id order
  int64_t m_vip_time = 0;
  int64_t m_shilian = 0;

  std::shared_ptr<engine::ImageView> bg_, head_frame_, vip_, ticket_box_, select_area_, select_tick_;
  std::shared_ptr<engine::UICustomImage> head_;
  std::shared_ptr<engine::Button> btn_info_, btn_report_, btn_add_ticket_, btn_select_box_;
  std::shared_ptr<engine::Label> ticket_count_, win_rate_, record_label_;
  std::shared_ptr<UILabelEx3> name_;
  std::shared_ptr<engine::ScrollView> grid_;
};

}  // namespace client
