#pragma once
// The popups that the frame object makes and feeds, in their least form: each keeps what it is
// given, shows and hides itself through the popup base, and draws only a placeholder form. The
// full windows replace them one by one; their operations stay as they are here.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "frame/src/uilayer/frame_windows.h"
#include "frame_config/frame_config.h"

namespace client {

// Information windows show a user record and follow "update_user_data" for their user.
class frame_user_info_base : public frame_window {
 public:
  using frame_window::frame_window;
  ~frame_user_info_base() override;
  // None is ignored.
  void set_user_data(const std::optional<engine::Json>& record);
  const engine::Json& user_data() const { return record_; }
  void destroy() override;
  bool listening() const { return listener_.has_value(); }

 protected:
  void listen();

 private:
  engine::Json record_ = engine::Json::object();
  std::optional<int64_t> listener_;
};

class frame_user_info_self : public frame_user_info_base {
 public:
  using frame_user_info_base::frame_user_info_base;
  static std::shared_ptr<frame_user_info_self> create(VisibleSize size) { return std::make_shared<frame_user_info_self>(size); }
  void init(int64_t game_id);
  int64_t game_id() const { return game_id_; }

 private:
  int64_t game_id_ = 0;
};

class frame_user_info_other : public frame_user_info_base {
 public:
  using frame_user_info_base::frame_user_info_base;
  static std::shared_ptr<frame_user_info_other> create(VisibleSize size);
  void init(std::vector<double> gift_values);
  // Scales the panel; none ignored.
  void set_win_scale(std::optional<double> scale);
  const std::vector<double>& gift_values() const { return gift_values_; }

 private:
  std::vector<double> gift_values_;
};

class frame_user_info_other_detail : public frame_user_info_base {
 public:
  using frame_user_info_base::frame_user_info_base;
  static std::shared_ptr<frame_user_info_other_detail> create(VisibleSize size) {
    return std::make_shared<frame_user_info_other_detail>(size);
  }
  void init() { listen(); }
};

// The task window: a scrolling list with its own open/close button, added to no layer by itself.
class frame_task_win : public frame_window {
 public:
  explicit frame_task_win(VisibleSize size) : frame_window(size) {
    back()->set_visible(false);
    set_visible(false);
  }
  static std::shared_ptr<frame_task_win> create(VisibleSize size) { return std::make_shared<frame_task_win>(size); }
  void init() {}
  // Requests the task list; when it holds a task not yet claimed, lists the tasks, shows the
  // window and claims every finished one.
  void show_task(int64_t game_id);
  const engine::Json& tasks() const { return tasks_; }

 private:
  engine::Json tasks_ = engine::Json::array();
};

// Report windows: one player (nickname or avatar) or the table (collusion).
class frame_report_win_single : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_report_win_single> create(VisibleSize size) {
    return std::make_shared<frame_report_win_single>(size);
  }
  void init() {}
  void clear() { tick_avatar_ = tick_name_ = false; }
  void set_name(std::string name) { name_ = std::move(name); }
  void set_userid(int64_t user_id) { user_id_ = user_id; }
  void tick(bool avatar, bool name) { tick_avatar_ = avatar, tick_name_ = name; }
  bool report_enabled() const { return tick_avatar_ || tick_name_; }
  // One message per ticked reason, the avatar first.
  void press_report();
  const std::string& name() const { return name_; }
  int64_t user_id() const { return user_id_; }

 private:
  std::string name_;
  int64_t user_id_ = 0;
  bool tick_avatar_ = false, tick_name_ = false;
};

class frame_report_win : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_report_win> create(VisibleSize size) { return std::make_shared<frame_report_win>(size); }
  void init() {}
  void set_user_item(std::vector<engine::Json> records);
  const std::vector<engine::Json>& user_items() const { return rows_; }
  void tick(size_t row, bool on);
  // Enabled with two or more ticked: one collusion report for all of them.
  void press_report();

 private:
  std::vector<engine::Json> rows_;
  std::vector<bool> ticked_;
};

}  // namespace client
