/*
 * Counts whole seconds down on a badge, driven by the frame update. set_ready_clock starts or
 * stops the count and schedules or unschedules update, which gathers frame time, lowers the
 * number, plays the warning ticks and, at 0, stops itself and may report the end to the game
 * event.
 */
#include "client/src/overlays/ready_clock.h"

#include <cstdio>
#include <string>

#include "client/src/game/game_define.h"
#include "client/src/game/game_event.h"
#include "client/src/overlays/audio_engine.h"

namespace client {
namespace {

// Pads to two places: 9 becomes "09". The starting value and the final "0" are written without
// padding.
std::string two_digits(int64_t seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(seconds));
  return text;
}

}  // namespace

std::shared_ptr<ready_clock> ready_clock::create(VisibleSize size) {
  auto clock = std::make_shared<ready_clock>();
  clock->load_texture(kBadge, engine::TextureResType::plist);
  clock->init(size);
  return clock;
}

void ready_clock::init(VisibleSize /*size*/) {
  clock_num_ = engine::LabelBMFont::create("", kFont);
  clock_num_->set_anchor_point(0.5, 0.5);
  clock_num_->set_position(0, -1);
  clock_num_->set_visible(false);
  add_child(clock_num_);
}

void ready_clock::set_ready_clock(std::optional<int64_t> seconds, bool exit) {
  if (!seconds || *seconds <= 0) {
    clock_num_->set_visible(false);
    set_visible(false);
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

void ready_clock::stop_warning() {
  if (warning_) get_audio_engine().stopEffect(*warning_);
  warning_.reset();
}

void ready_clock::update(double dt) {
  if (int_time_ <= 0) return;
  fTimer_ += dt;
  if (fTimer_ < 1) return;
  // Keeps the remainder, so the count does not drift. One call takes off one second at most: after
  // a frame of 2.5 s, 1.5 s wait for the next calls.
  fTimer_ -= 1;
  --int_time_;
  if (int_time_ > 0) {
    clock_num_->set_string(two_digits(int_time_));
    if (int_time_ <= kWarnFrom) {
      if (auto handle = get_audio_engine().playEffect(KindSound::time_soon)) warning_ = handle;
    }
    return;
  }
  stop_warning();
  clock_num_->set_string("0");
  unschedule_update();
  counting_ = false;
  // Comes last, with the clock already stopped, so a count restarted from the handler is not
  // undone here.
  if (exit_) get_game_event().on_start_time_over();
}

}  // namespace client
