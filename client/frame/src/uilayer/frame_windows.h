#pragma once
// The frame's windows and seat widgets as the frame core needs them, in their least form: each
// keeps the operations and the state that the frame object and the game's defaults call, shows
// and hides itself, and draws only a placeholder. The full windows replace them one by one.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/touch.h"
#include "frame/src/frame_tools.h"
#include "frame/src/uilayer/frame_window.h"

namespace client {

// The exit window.
class frame_exit_win : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_exit_win> create(VisibleSize size);
  void set_exit_callback(std::function<void()> callback) { exit_callback_ = std::move(callback); }
  void open_window(std::optional<engine::Json> data, std::function<void()> exit_callback);
  // The own charm, gold and score changes since entry.
  void set_change_data(engine::Json change) { change_ = std::move(change); }
  const engine::Json& change_data() const { return change_; }
  // Requests the game's task list anew.
  void update_task(int64_t game_id);
  // Leave: the exit callback when given, then the host closes the game.
  void press_leave();

 private:
  std::function<void()> exit_callback_;
  engine::Json change_ = engine::Json::object();
};

}  // namespace client
