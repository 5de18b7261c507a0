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

// ---- settings ----

void frame_config_win::press_effects() {
  frame_tools& tools = get_frame_tools();
  tools.set_effects_volume(tools.get_effects_volume() > 0 ? 0 : 1);
}

void frame_config_win::press_music() {
  frame_tools& tools = get_frame_tools();
  tools.set_music_volume(tools.get_music_volume() > 0 ? 0 : 1);
}

void frame_config_win_2::init(const Frame_Config_Win_Data& config, std::function<void(int64_t)> callback) {
  callback_ = std::move(callback);
  bg_count_ = std::min<int64_t>(config.bg_count, static_cast<int64_t>(config.bg_config.size()));
}

void frame_config_win_2::press_bg(int64_t index) {
  if (index < 1 || index > bg_count_) return;
  selected_ = index;
  if (callback_) callback_(index);
}

// ---- relief hint ----

void frame_relief_hint::show_hint_windows(int64_t type, int64_t seconds) {
  if (seconds <= 0) return;
  frame_tools& tools = get_frame_tools();
  if (type == 1) {
    const engine::Json& alms = get_frame_logic().get_alms_data();
    auto total = engine::json::as_int(engine::json::get(alms, "total"));
    auto times = engine::json::as_int(engine::json::get(alms, "times"));
    if (!total || !times) return;
    int64_t value = engine::json::get_int(alms, "value", 2000);
    text_ = "救济金" + std::to_string(value) + "金币，今日剩余" + std::to_string(engine::saturating_sub(*total, *times)) + "次";
  } else if (type == 2 || type == 3) {
    int64_t prop = type == 2 ? FRAME_USER_PROP_ID::relief_crad : FRAME_USER_PROP_ID::relief_crad_pro;
    int64_t gold = type == 2 ? FRAME_RELIEF_CARD_GODL : FRAME_RELIEF_CARD_PRO_GODL;
    int64_t left = tools.get_prop_count_by_id(prop).value_or(0);
    text_ = "救济卡" + std::to_string(gold) + "金币，剩余" + std::to_string(left) + "张";
  } else {
    return;
  }
  seconds_ = seconds;
  show_window(true);
}

void frame_relief_hint::update_second() {
  if (!get_show_type() || seconds_ <= 0) return;
  if (--seconds_ == 0) show_window(false);
}

// ---- broke offers ----

void frame_broke_win::set_guide_info(const engine::Json& list) {
  if (!list.is_array() || list.empty()) return;
  offers_.clear();
  for (const auto& id : list) {
    if (offers_.size() >= most_) break;
    if (auto n = engine::json::as_int(id)) offers_.push_back(*n);
  }
}

void frame_broke_win::press_offer(size_t k) {
  if (k < offers_.size()) get_frame_tools().pay(offers_[k]);
}

// ---- defeat compensation ----

void frame_lose_compensate::set_data(int64_t times_left, int64_t gold, int64_t ingots, int64_t price, std::string key) {
  data_ = Data{times_left, gold < 0 ? engine::saturating_sub(0, gold) : gold, ingots, price, std::move(key)};
}

void frame_lose_compensate::update_second() { data_.ingots = get_frame_tools().get_self_ingot(); }

void frame_lose_compensate::press_buy() {
  get_frame_tools().requestBuyAward(data_.key);
  show_window(false);
}

// ---- seat portrait ----

std::shared_ptr<frame_user_head> frame_user_head::create() { return std::make_shared<frame_user_head>(); }

frame_user_head::~frame_user_head() { unlisten("update_user_data", listener_); }

void frame_user_head::listen() {
  if (listener_) return;
  listener_ = get_frame_tools().add_event_listen(
      "update_user_data", [this](const engine::Json& data, const engine::Json&) -> std::optional<int64_t> {
        int64_t id = engine::json::as_int(data).value_or(-1);
        if (id != -1 && id != user_id_) return std::nullopt;
        if (auto fresh = get_frame_logic().get_user_data_with_userid(user_id_)) record_ = *fresh;
        return std::nullopt;
      });
}

void frame_user_head::set_userid(int64_t user_id) {
  user_id_ = user_id;
  auto found = get_frame_logic().get_user_data_with_userid(user_id);
  record_ = found ? *found : engine::Json::object();
  listen();
}

void frame_user_head::set_head_scale(std::optional<double> scale) { set_scale(scale.value_or(1)); }

}  // namespace client
