/*
 * Gathers frame time and calls the registered callbacks when a second is full. The node's
 * per-frame update passes `dt` to the core, which owns the entries and their ids. `init` has to
 * run first, since a clock that isn't running ignores its ticks.
 */
#include "client/frame/src/tools/frame_update_clock.h"

#include <algorithm>

namespace client {

void frame_update_clock_core::init() {
  fTimer_ = 0;
  // The id counter is not reset, so an id kept from before can't match a newer entry.
  callback_list_.clear();
  running_ = true;
}

std::optional<int64_t> frame_update_clock_core::add_callbcak(Callback callback, engine::Json param) {
  if (!callback) return std::nullopt;
  int64_t id = ++callback_id_;
  callback_list_.push_back(Entry{id, std::move(callback), std::move(param)});
  return id;
}

void frame_update_clock_core::delete_callback(std::optional<int64_t> id) {
  if (!id) return;
  auto it = std::find_if(callback_list_.begin(), callback_list_.end(), [&](const Entry& e) { return e.id == *id; });
  if (it != callback_list_.end()) callback_list_.erase(it);
}

void frame_update_clock_core::destroy() { running_ = false; }

void frame_update_clock_core::tick(double dt) {
  if (!running_) return;
  fTimer_ += dt;
  if (fTimer_ < 1) return;
  // With 0.9 gathered, a frame of 2.3 makes 3.2: one tick now, and 2.2 stays for the next frames.
  fTimer_ -= 1;
  // A callback may remove entries or stop the clock: walk a snapshot of the ids.
  std::vector<int64_t> ids;
  for (const auto& e : callback_list_) ids.push_back(e.id);
  for (int64_t id : ids) {
    if (!running_) return;
    auto it = std::find_if(callback_list_.begin(), callback_list_.end(), [&](const Entry& e) { return e.id == id; });
    if (it == callback_list_.end()) continue;
    if (!it->func) {
      callback_list_.erase(it);
      continue;
    }
    // Copied because the callback may delete its own entry or add one, which could destroy or move
    // the function while it runs.
    Callback func = it->func;
    engine::Json param = it->param;
    func(param);
  }
}

void frame_update_clock::init() {
  core_.init();
  schedule_update(0);
}

void frame_update_clock::destroy() {
  core_.destroy();
  unschedule_update();
}

}  // namespace client
