#pragma once
// `frame_mid_ui`: the transparent layer over the table with the new-player-task button (and its red
// point for a finished new-player task), the oracle button (its image following the oracle
// status), and the gold-coin flight from the oracle button to the player's seat head. The host's
// versions, feature bits and status props decide whether each button shows, so halls without the
// feature never show it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/button.h"
#include "engine/image_view.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class frame_mid_ui : public engine::ImageView {
 public:
  static std::shared_ptr<frame_mid_ui> create() { return std::make_shared<frame_mid_ui>(); }
  // Builds both buttons and the coins, runs the oracle check once and listens for task lists.
  void init(VisibleSize visible_size, double screen_gap);
  // The once-a-second check: both buttons on the first tick and then on every third.
  void update_second();
  void reset_btn_new_player(std::optional<std::string> path, std::optional<double> x, std::optional<double> y,
                            std::optional<double> scale);
  void set_btn_new_player_visible(bool is_show);
  // The scale when one is given; the place only when both coordinates are.
  void set_btn_qiu_qian_pos(std::optional<double> x, std::optional<double> y, std::optional<double> scale);
  void set_btn_qiu_qian_visible(bool is_show);
  engine::Vec2 get_btn_qiu_qian_pos() const { return btn_qiuqian_->position(); }
  // Ten coins bounce about the first point and then fly one by one to the second; nothing without
  // both points or while the oracle button is hidden.
  void play_gold_ani(std::optional<engine::Vec2> btn_pos, std::optional<engine::Vec2> head_pos);

  static constexpr int gold_count = 10;
  int64_t update_count() const { return m_update_count; }
  engine::Button& btn_new_player() const { return *btn_newplayer_; }
  engine::Button& btn_qiu_qian() const { return *btn_qiuqian_; }
  engine::ImageView& red_point() const { return *red_point_; }
  const std::array<std::shared_ptr<engine::ImageView>, gold_count>& gold() const { return gold_; }

 private:
  void check_new_player();
  void check_oracle();
  void on_new_player_task();
  bool running(int64_t status_id) const;

  VisibleSize visible_size_;
  int64_t m_update_count = 0;
  bool m_btn_newplayer_status = true;
  bool m_btn_qiuqian_status = true;
  std::shared_ptr<engine::ImageView> coins_;
  std::array<std::shared_ptr<engine::ImageView>, gold_count> gold_;
  std::shared_ptr<engine::Button> btn_newplayer_;
  std::shared_ptr<engine::ImageView> red_point_;
  std::shared_ptr<engine::Button> btn_qiuqian_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace client
