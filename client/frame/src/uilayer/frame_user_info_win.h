#pragma once
// The part the three player information windows share as windows: the shown record with its
// copied fields, and the listener of "update_user_data" that keeps it current while the window
// lives, also while it is hidden.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/json.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

class frame_user_info_win : public frame_window {
 public:
  using frame_window::frame_window;
  ~frame_user_info_win() override;

  // None is ignored; otherwise the fields are copied and the window redrawn: props read, record
  // drawn, prop buttons refreshed.
  void set_user_data(const std::optional<engine::Json>& record);
  // The event's user id: its own user or -1 refetches the record from the frame state.
  void update_user_data(int64_t user_id);
  void destroy() override;

  virtual void load_prop_info() = 0;
  virtual void refresh_user_data() = 0;
  virtual void refresh_user_prop() = 0;

  const engine::Json& user_data() const { return record_; }
  const user_info_fields& fields() const { return f_; }
  const std::string& level_name() const { return m_level_name; }
  bool listening() const { return listener_.has_value(); }

 protected:
  // Registers the listener once; windows call it from their `init`.
  void listen();
  // Whether `set_user_data` looks up the score's level name.
  bool with_level_name_ = true;
  user_info_fields f_;
  std::string m_level_name;

 private:
  engine::Json record_ = engine::Json::object();
  std::optional<int64_t> listener_;
};

}  // namespace client
