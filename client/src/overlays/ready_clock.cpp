#include "client/src/overlays/ready_clock.h"

#include "client/src/game/game_event.h"

namespace client {

std::shared_ptr<ready_clock> ready_clock::create(VisibleSize /*size*/) {
  auto clock = std::make_shared<ready_clock>();
  clock->clock_num_ = engine::LabelBMFont::create("", "resources/number_gold/sorvik_nzdjs.fnt");
  clock->clock_num_->set_position(0, -1);
  clock->clock_num_->set_visible(false);
  clock->add_child(clock->clock_num_);
  clock->set_visible(false);
  return clock;
}

void ready_clock::set_ready_clock(std::optional<int64_t> seconds, bool exit) {
  if (!seconds || *seconds <= 0) {
    set_visible(false);
    clock_num_->set_visible(false);
    unschedule_update();
    counting_ = false;
    return;
  }
  set_visible(true);
  clock_num_->set_visible(true);
  int_time_ = *seconds;
  exit_ = exit;
  clock_num_->set_string(std::to_string(int_time_));
  counting_ = true;
  schedule_update();
}

void ready_clock::update(double dt) {
  if (!counting_ || int_time_ <= 0) return;
  fTimer_ += dt;
  if (fTimer_ < 1) return;
  fTimer_ -= 1;
  --int_time_;
  clock_num_->set_string(std::to_string(int_time_));
  if (int_time_ > 0) return;
  unschedule_update();
  counting_ = false;
  if (exit_) get_game_event().on_start_time_over();
}

}  // namespace client
