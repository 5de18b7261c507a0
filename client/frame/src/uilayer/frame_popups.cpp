#include "frame/src/uilayer/frame_popups.h"

#include <cstdlib>

#include "engine/log.h"
#include "engine/math.h"
#include "frame/src/frame_config.h"
#include "frame/src/frame_logic.h"
#include "frame/src/frame_tools.h"
#include "frame/src/module.h"
#include "frame/src/tools/frame_event_switch.h"

namespace client {
namespace {

// The registry while the client and its wrapper are still there (a window may outlive them at
// unloading), else null.
frame_event_switch* live_events() {
  client_module* m = client_module::current();
  if (m == nullptr) return nullptr;
  frame_tools* tools = m->find<frame_tools>();
  return tools ? tools->event_switch() : nullptr;
}

void unlisten(const char* event, std::optional<int64_t>& id) {
  if (!id) return;
  if (frame_event_switch* events = live_events()) events->delete_event_listen(event, *id);
  id.reset();
}

}  // namespace

// ---- information windows ----

frame_user_info_base::~frame_user_info_base() { unlisten("update_user_data", listener_); }

void frame_user_info_base::listen() {
  if (listener_) return;
  listener_ = get_frame_tools().add_event_listen(
      "update_user_data", [this](const engine::Json& data, const engine::Json&) -> std::optional<int64_t> {
        int64_t id = engine::json::as_int(data).value_or(-1);
        int64_t mine = engine::json::get_int(record_, "user_id", -2);
        if (id != -1 && id != mine) return std::nullopt;
        if (auto fresh = get_frame_logic().get_user_data_with_userid(mine)) record_ = *fresh;
        return std::nullopt;
      });
}

void frame_user_info_base::set_user_data(const std::optional<engine::Json>& record) {
  if (record && record->is_object()) record_ = *record;
}

void frame_user_info_base::destroy() { unlisten("update_user_data", listener_); }

void frame_user_info_self::init(int64_t game_id) {
  game_id_ = game_id;
  listen();
}

std::shared_ptr<frame_user_info_other> frame_user_info_other::create(VisibleSize size) {
  return std::make_shared<frame_user_info_other>(size);
}

void frame_user_info_other::init(std::vector<double> gift_values) {
  gift_values_ = std::move(gift_values);
  listen();
}

void frame_user_info_other::set_win_scale(std::optional<double> scale) {
  if (scale) set_scale(*scale);
}

// ---- tasks ----

void frame_task_win::show_task(int64_t game_id) {
  get_frame_tools().request_game_task(game_id, [this](const engine::Json& tasks) {
    if (!tasks.is_array()) return;
    bool open = false;
    for (const auto& task : tasks) open = open || engine::json::get_int(task, "_int_status") != 4;
    if (!open) return;
    tasks_ = tasks;
    show_window(true);
    for (const auto& task : tasks_) {
      if (engine::json::get_int(task, "_int_status") != 2) continue;
      get_frame_tools().request_task_award(engine::json::get_int(task, "_int_id"), nullptr,
                                           engine::json::get(task, "_model"));
    }
  });
}

// ---- reports ----

namespace {
void send_report(int64_t kind, const engine::Json& ids) {
  get_frame_tools().send_data(FRAME_MESSAGE::SUB_GAME_REPORT,
                              engine::Json{{"kind", kind}, {"count", ids.size()}, {"userid", ids}});
}
}  // namespace

void frame_report_win_single::press_report() {
  if (tick_avatar_) send_report(4, engine::Json::array({user_id_}));
  if (tick_name_) send_report(1, engine::Json::array({user_id_}));
  show_window(false);
}

void frame_report_win::set_user_item(std::vector<engine::Json> records) {
  rows_ = std::move(records);
  ticked_.assign(rows_.size(), false);
}

void frame_report_win::tick(size_t row, bool on) {
  if (row < ticked_.size()) ticked_[row] = on;
}

void frame_report_win::press_report() {
  engine::Json ids = engine::Json::array();
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (ticked_[i]) ids.push_back(engine::json::get_int(rows_[i], "user_id"));
  }
  if (ids.size() < 2) return;
  send_report(3, ids);
  show_window(false);
}

}  // namespace client
