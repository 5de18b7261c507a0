#include "client/src/overlays/winning_streak.h"

namespace client {

std::shared_ptr<winning_streak> winning_streak::create(VisibleSize /*size*/) {
  return std::make_shared<winning_streak>();
}

void winning_streak::set_time(int64_t /*start_hour*/, int64_t /*end_hour*/) {}
void winning_streak::set_btn_position(engine::Vec2 point) { btn_pos_ = point; }
void winning_streak::set_self_head_position(engine::Vec2 point) { head_pos_ = point; }
void winning_streak::play_text(int64_t /*gold*/, int64_t /*ticket*/) {}
void winning_streak::play_gold_ani() {}
void winning_streak::show_tips_string(const std::string& /*tips*/) {}
void winning_streak::show_tips(int64_t /*type*/, std::optional<int64_t> /*count*/) {}
void winning_streak::show_windows(bool /*show*/) {}
void winning_streak::set_win_count(int64_t /*count*/) {}
void winning_streak::set_aim_count(int64_t /*aim*/) {}
void winning_streak::set_award_count(std::optional<int64_t> /*gold*/, std::optional<int64_t> /*ticket*/) {}

}  // namespace client
