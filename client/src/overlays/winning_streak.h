#pragma once
// `winning_streak`: the win-streak challenge: progress under the challenge button, a tip bubble, a
// progress window with the target, the time left and the rewards, and the reward animations.
// Points are screen points (the panel stands at the window layer's origin).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class winning_streak : public engine::Widget {
 public:
  static std::shared_ptr<winning_streak> create(VisibleSize size);
  void set_time(int64_t start_hour, int64_t end_hour);
  void set_btn_position(engine::Vec2 point);
  void set_self_head_position(engine::Vec2 point);
  void play_text(int64_t gold, int64_t ticket);
  void play_gold_ani();
  void show_tips_string(const std::string& tips);
  void show_tips(int64_t type, std::optional<int64_t> count = std::nullopt);
  void show_windows(bool show = true);
  void set_win_count(int64_t count);
  void set_aim_count(int64_t aim);
  void set_award_count(std::optional<int64_t> gold, std::optional<int64_t> ticket);

  engine::Vec2 btn_pos() const { return btn_pos_; }
  engine::Vec2 head_pos() const { return head_pos_; }

 private:
  engine::Vec2 btn_pos_, head_pos_;
};

}  // namespace client
