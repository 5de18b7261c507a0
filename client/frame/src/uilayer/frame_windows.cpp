#include "frame/src/uilayer/frame_windows.h"

#include <cstdio>
#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "frame/src/module.h"

namespace client {
// ---- red packets ----

void frame_redpack_rain_hint::setStartTime(int64_t start_time, std::string text) {
  start_time_ = start_time;
  text_ = std::move(text);
  refresh();
}

void frame_redpack_rain_hint::update_second() {
  ++calls_;
  if (is_visible()) refresh();
}

void frame_redpack_rain_hint::refresh() {
  int64_t left = start_time_ - get_frame_tools().get_epoch_seconds();
  if (left <= 0) {
    shown_.clear();
    set_visible(false);
    return;
  }
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
  shown_ = text_;
  for (size_t at = shown_.find("{TIME}"); at != std::string::npos; at = shown_.find("{TIME}", at + 5)) {
    shown_.replace(at, 6, clock);
  }
  set_visible(true);
}

void frame_redpack_rain::init(VisibleSize size) {
  set_content_size(size.width, size.height);
  set_anchor_point(0.5, 0.5);
  set_visible(false);
}

void frame_redpack_rain::play_redpack(int64_t packet_id) {
  packet_id_ = packet_id;
  set_visible(true);
  engine::log::print("red-packet rain " + std::to_string(packet_id));
}

// ---- hint and exit windows ----

std::shared_ptr<frame_exit_win> frame_exit_win::create(VisibleSize size) {
  return std::make_shared<frame_exit_win>(size);
}

void frame_exit_win::open_window(std::optional<engine::Json> /*data*/, std::function<void()> exit_callback) {
  exit_callback_ = std::move(exit_callback);
  show_window(true);
}

void frame_exit_win::update_task(int64_t game_id) { get_frame_tools().request_game_task(game_id); }

void frame_exit_win::press_leave() {
  auto callback = exit_callback_;
  if (callback) callback();
  get_frame_tools().close_game();
}

// ---- debug text window ----

std::shared_ptr<frame_test_win> frame_test_win::create(VisibleSize size) {
  auto win = std::make_shared<frame_test_win>();
  win->set_content_size(size.width, size.height);
  return win;
}

void frame_test_win::add_text(const std::string& text) {
  lines_.push_front(text);
  while (lines_.size() > 30) lines_.pop_back();
}

}  // namespace client
