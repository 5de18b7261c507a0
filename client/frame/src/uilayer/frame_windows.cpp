#include "frame/src/uilayer/frame_windows.h"

#include <cstdio>
#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "frame/src/module.h"

namespace client {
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

}  // namespace client
