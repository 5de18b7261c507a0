#include "sim/sim_host.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "sim/text.h"

namespace sim {
namespace {

// --- arguments as JSON, for the call log ------------------------------------------------------------
Json to_arg(const std::string& v) { return v; }
Json to_arg(int v) { return v; }
Json to_arg(int64_t v) { return v; }
Json to_arg(double v) { return v; }
Json to_arg(const Json& v) { return v; }
Json to_arg(const std::optional<int>& v) { return v ? Json(*v) : Json(); }
Json to_arg(const std::optional<host::SeatPlace>& v) {
  return v ? Json{{"table", v->table}, {"chair", v->chair}} : Json();
}
Json to_arg(host::Touch t) {
  switch (t) {
    case host::Touch::began: return "began";
    case host::Touch::moved: return "moved";
    case host::Touch::ended: return "ended";
    case host::Touch::canceled: return "canceled";
  }
  return "unknown";
}
Json to_arg(const std::optional<std::string>& v) { return v ? Json(*v) : Json(); }
Json to_arg(const host::MessageBox& b) {
  return {{"content", b.content}, {"title", b.title},   {"type", b.type},     {"ok_text", b.ok_text},
          {"cancel_text", b.cancel_text}, {"param1", b.param1}, {"param2", b.param2}};
}
Json to_arg(const host::ShareProgram& s) {
  return {{"title", to_arg(s.title)}, {"content", to_arg(s.content)}, {"address", to_arg(s.address)},
          {"image_path", s.image_path}, {"param", to_arg(s.param)},   {"target", s.target}};
}
Json to_arg(const host::HttpReply&) { return "<reply>"; }

bool is_query(std::string_view name) {
  static constexpr std::string_view exact[] = {
      "switch_to_view_id", "switch_to_chair_id", "kqversion",  "make_url",   "gbk_to_utf8",
      "utf8_to_gbk",       "string_md5",         "file_md5",   "string_replace_key",
      "string_replace_key_with_integer"};
  if (name.starts_with("get_") || name.starts_with("is_")) return true;
  return std::find(std::begin(exact), std::end(exact), name) != std::end(exact);
}

using Recorder = std::function<void(std::string_view, Json, Json, bool)>;

// Wraps a function so that every call is recorded, with its answer, before the answer goes back.
template <class R, class... A>
std::function<R(A...)> recorded(const Recorder& rec, std::string_view name, std::function<R(A...)> impl) {
  if (!impl) return nullptr;
  bool query = is_query(name);
  return [rec, name, query, impl](A... a) -> R {
    Json args = Json::array({to_arg(a)...});
    if constexpr (std::is_void_v<R>) {
      rec(name, std::move(args), Json(), query);
      impl(a...);
    } else {
      R result = impl(a...);
      Json shown;
      if constexpr (std::is_same_v<R, std::string> || std::is_arithmetic_v<R>) shown = result;
      rec(name, std::move(args), shown, query);
      return result;
    }
  };
}

std::string replace_all(std::string text, const std::string& key, const std::string& value) {
  if (key.empty()) return text;
  std::size_t pos = 0;
  while ((pos = text.find(key, pos)) != std::string::npos) {
    text.replace(pos, key.size(), value);
    pos += value.size();
  }
  return text;
}

// Chinese characters of a UTF-8 text: the CJK ideograph blocks.
int64_t count_chinese(const std::string& s) {
  int64_t n = 0;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    uint32_t cp = 0;
    std::size_t len = 1;
    if (c >= 0xF0 && i + 3 < s.size()) {
      len = 4;
      cp = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
    } else if (c >= 0xE0 && i + 2 < s.size()) {
      len = 3;
      cp = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
    } else if (c >= 0xC0 && i + 1 < s.size()) {
      len = 2;
    }
    if ((cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x3134F)) ++n;
    i += len;
  }
  return n;
}

// Epoch seconds of a local date and time in the process's zone, as a device's clock reads it.
int64_t parse_local_time(const std::string& text) {
  std::tm tm{};
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6 || y < 1970 || y > 9999 ||
      mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) {
    throw engine::RuntimeError("start time '" + text + "' is not YYYY-MM-DD HH:MM:SS");
  }
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;  // the zone decides whether daylight saving applies
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) throw engine::RuntimeError("start time '" + text + "' is not a local time");
  return static_cast<int64_t>(t);
}

const std::string kDefaultUrls[][2] = {
    {"20", "{HALL_URL}/task/list?gameid={GAMEID}&userid={USERID}&kind={KINDID}"},
    {"21", "{HALL_URL}/task/award?taskid={TASKID}&model={MODULEID}&userid={USERID}"},
    {"31", "{HALL_URL}/prop/use?propid={PROPID}&param={PARAM}&userid={USERID}"},
};

}  // namespace

SimHost::SimHost(HostOptions options) : options_(std::move(options)) {
  if (options_.settings_folder.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sim-host-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw engine::RuntimeError("sim: cannot make a settings folder");
    temp_folder_ = pattern;
    options_.settings_folder = temp_folder_;
  }
  if (!(options_.frame_seconds > 0 && options_.frame_seconds <= 1)) {
    throw engine::RuntimeError("sim: frame length must lie in (0, 1] seconds");
  }
  if (!(options_.screen_height > 0 && options_.screen_width > 0 && options_.screen_width <= 10 * options_.screen_height)) {
    throw engine::RuntimeError("sim: the screen must be wider than 0 and at most ten times its height");
  }
  start_epoch_ = parse_local_time(options_.start_time);
  settings_ = std::make_unique<Settings>(options_.settings_folder);
  hall_ = std::make_unique<HallService>();
  for (const auto& u : kDefaultUrls) urls_[std::stoi(u[0])] = u[1];
  values_ = {
      {"kqversion", 114},          {"get_version", 622},         {"get_module_mask", 0},
      {"get_module_mask2", 0},     {"get_pay_mask", 0},          {"get_curr_battery", 80},
      {"get_wifi_status", 1},      {"get_kind_id", 1},           {"get_area_id", 1},
      {"get_channel_id", 1},       {"get_package_id", 1},        {"get_self_ingot", 0},
      {"is_checking_version", false}, {"is_newest_version", true}, {"is_visitor_account", false},
      {"is_look_mode", false},     {"is_allow_look", true},      {"get_global_zorder", 100},
  };
  install();
  make_scene();
  engine_step_ = [](double dt) { engine::director().step(dt); };
}

void SimHost::make_scene() {
  layer_.reset();
  screenshot_layer_.reset();
  scene_.reset();
  auto& director = engine::director();
  director.reset();
  director.set_visible_size(options_.screen_width, options_.screen_height);
  auto scene = engine::Scene::create();
  layer_ = engine::Layer::create();
  screenshot_layer_ = engine::Layer::create();
  scene->add_child(layer_);
  scene->add_child(screenshot_layer_);
  director.run_with_scene(scene);
  scene_ = scene;
}

SimHost::~SimHost() {
  try {
    unload_client();
  } catch (...) {
  }
  drop_pending_http();
  hall_.reset();
  layer_.reset();
  screenshot_layer_.reset();
  scene_.reset();
  engine::director().reset();
  if (!temp_folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temp_folder_, ec);
  }
}

const Json* SimHost::value(const std::string& function) const {
  auto it = values_.find(function);
  return it == values_.end() ? nullptr : &it->second;
}

template <class T>
T SimHost::value_or(const char* function, T def) const {
  const Json* v = value(function);
  if (!v) return def;
  if constexpr (std::is_same_v<T, std::string>) {
    if (v->is_string()) return v->get<std::string>();
    if (v->is_null()) return def;
    return safe_dump(*v);  // lists and records answer as their JSON text
  } else if constexpr (std::is_same_v<T, bool>) {
    return v->is_boolean() ? v->get<bool>() : (v->is_number() ? v->get<double>() != 0 : def);
  } else if constexpr (std::is_floating_point_v<T>) {
    return v->is_number() ? v->get<T>() : def;
  } else {
    auto i = engine::json::as_int(*v);
    return i ? static_cast<T>(*i) : def;
  }
}

void SimHost::record(std::string_view name, Json args, Json result, bool query) {
  Call c;
  c.direction = Call::Direction::to_host;
  c.name = std::string(name);
  c.args = std::move(args);
  c.time = now_;
  c.query = query;
  c.result = std::move(result);
  log_.add(std::move(c));
}

const SentMessage* SimHost::sent_at(std::size_t position) const {
  if (position < sent_dropped_ || position >= sent_count()) return nullptr;
  return &sent_[position - sent_dropped_];
}

bool SimHost::switch_off(std::string_view name) { return host_.switch_off(name); }

bool SimHost::set_widget_class(std::string_view name, bool offered) {
  auto& w = host_.widgets;
  if (name == "UIButtonExSmall") w.UIButtonExSmall = offered;
  else if (name == "UICustomImage") w.UICustomImage = offered;
  else if (name == "UILabelEx") w.UILabelEx = offered;
  else if (name == "UIRichText") w.UIRichText = offered;
  else return false;
  return true;
}

// --- records and seats --------------------------------------------------------------------------------

int SimHost::chair_count() const {
  auto n = room_.is_object() ? engine::json::get_int(room_, "chair_count", 4) : 4;
  return n > 0 && n <= 16 ? static_cast<int>(n) : 4;
}

void SimHost::seat(int chair, Json record) {
  engine::check_index(chair, chair_count(), "chair");
  if (!record.is_object()) throw engine::RuntimeError("user record of chair " + std::to_string(chair) + " is not an object");
  record["chair_id"] = chair;
  players_[chair] = std::move(record);
}

void SimHost::unseat(int chair) { players_.erase(chair); }

Json* SimHost::player(int chair) {
  auto it = players_.find(chair);
  return it == players_.end() ? nullptr : &it->second;
}

int SimHost::view_of_chair(int chair) const {
  int n = chair_count();
  if (chair < 0 || chair >= n || self_chair_ < 0 || n != 4) return -1;
  return ((2 - (chair - self_chair_)) % 4 + 4) % 4;
}

int SimHost::chair_of_view(int view) const {
  if (view < 0 || view > 3 || self_chair_ < 0 || chair_count() != 4) return -1;
  return ((self_chair_ + 2 - view) % 4 + 4) % 4;
}

std::string SimHost::record_text(const Json& record, bool gbk_nickname) const {
  if (!record.is_object()) return "";
  RecordText& last = record_texts_[&record];
  if (last.text.empty() || last.gbk_nickname != gbk_nickname || last.record != record) {
    // The hall's records carry the nickname in GBK.
    last.text =
        text::json_text_with_gbk(record, [gbk_nickname](const std::string& at) { return gbk_nickname && at == "/nickname"; });
    last.record = record;
    last.gbk_nickname = gbk_nickname;
  }
  return last.text;
}

std::string SimHost::user_text(int chair) const {
  auto it = players_.find(chair);
  return it == players_.end() ? "" : record_text(it->second, true);
}

Json SimHost::local_time() const {
  auto millis = static_cast<int64_t>(now_ * 1000.0);
  std::time_t t = static_cast<std::time_t>(epoch_seconds());
  std::tm tm{};
  if (!localtime_r(&t, &tm)) throw engine::RuntimeError("the host's clock lies outside local time");
  return {{"year", tm.tm_year + 1900}, {"month", tm.tm_mon + 1}, {"day", tm.tm_mday}, {"week", tm.tm_wday},
          {"hour", tm.tm_hour},        {"minute", tm.tm_min},    {"second", tm.tm_sec},
          {"millisecond", millis % 1000}};
}

// --- the functions -------------------------------------------------------------------------------------

void SimHost::install() {
  using host::Text;
  auto& h = impl_;

  // messages
  h.send_data = [this](int id, const Text& json) {
    sent_.push_back({id, json, now_});
    // Older messages go half a tail at a time, never those still kept for an expectation.
    if (sent_.size() < kSentTail + kSentTail / 2) return;
    const std::size_t kept_from = std::max(keep_sent_from_, sent_dropped_);
    const std::size_t drop = std::min(sent_.size() - kSentTail, kept_from - sent_dropped_);
    sent_.erase(sent_.begin(), sent_.begin() + static_cast<std::ptrdiff_t>(drop));
    sent_dropped_ += drop;
  };
  h.pause_message = [this] { channel_.pause(); };
  h.restore_message = [this] { channel_.restore(); };

  // seats and the table
  h.switch_to_view_id = [this](int chair) { return view_of_chair(chair); };
  h.switch_to_chair_id = [this](int view) { return chair_of_view(view); };
  h.get_self_chair_id = [this] { return self_chair_; };
  h.get_self_user_id = [this] { return self_user_id(); };
  h.re_enter_game = [] {};
  h.close_game = [this] { game_closed_ = true; };
  h.is_look_mode = [this] { return value_or("is_look_mode", false); };
  h.is_allow_look = [this] { return value_or("is_allow_look", true); };
  h.get_game_status = [this] { return game_status_; };
  h.set_game_status = [this](int status) { game_status_ = status; };

  // records
  h.get_room_data = [this] { return record_text(room_, false); };
  h.get_user_data = [this](int chair) { return user_text(chair); };
  h.get_user_data_by_user_id = [this](int64_t user_id) -> Text {
    for (const auto& [chair, rec] : players_) {
      if (engine::json::get_int(rec, "user_id", -1) == user_id) return record_text(rec, true);
    }
    return "";
  };
  h.get_self_user_data = [this]() -> Text {
    const Json* self = self_record();
    return self ? record_text(*self, true) : "";
  };
  h.get_game_data = [this] { return record_text(game_record_, false); };
  h.get_prop_data_by_id = [this](int64_t id) -> Text {
    auto it = prop_records_.find(id);
    return it == prop_records_.end() ? "" : record_text(it->second, false);
  };
  h.get_user_prop_data = [this] { return value_or<std::string>("get_user_prop_data", "[]"); };
  h.get_sys_prop_data = [this] { return value_or<std::string>("get_sys_prop_data", "[]"); };

  // props and own amounts
  auto keyed = [this](const char* function, int64_t id, int64_t def) -> int64_t {
    const Json* v = value(function);
    if (!v || !v->is_object()) return def;
    auto it = v->find(std::to_string(id));
    if (it == v->end()) return def;
    auto i = engine::json::as_int(*it);
    return i ? *i : def;
  };
  h.get_self_ingot = [this] { return value_or<int64_t>("get_self_ingot", 0); };
  h.get_prop_count_by_id = [keyed](int64_t id) { return keyed("get_prop_count_by_id", id, 0); };
  h.set_prop_count_by_id = [this](int64_t id, int64_t count) {
    auto& v = values_["get_prop_count_by_id"];
    if (!v.is_object()) v = Json::object();
    v[std::to_string(id)] = count;
    return true;
  };
  h.get_prop_status = [keyed](int64_t id) { return keyed("get_prop_status", id, 0) != 0; };
  h.get_status_time_by_id = [keyed](int64_t id) { return keyed("get_status_time_by_id", id, 0); };
  h.set_status_time_by_id = [this](int64_t id, int64_t time) -> int64_t {
    auto& v = values_["get_status_time_by_id"];
    if (!v.is_object()) v = Json::object();
    v[std::to_string(id)] = time;
    return 0;
  };
  h.set_self_ingot = [this](int64_t amount) { values_["get_self_ingot"] = amount; };
  h.set_self_charm = [this](int64_t amount) {
    if (auto* p = self_record()) (*p)["charm"] = amount;
  };
  h.get_self_gold = [this]() -> int64_t {
    auto* p = self_record();
    return p ? engine::json::get_int(*p, "gold", 0) : 0;
  };
  h.get_self_charm = [this]() -> int64_t {
    auto* p = self_record();
    return p ? engine::json::get_int(*p, "charm", 0) : 0;
  };
  h.get_level_data = [this](int64_t gold) -> Text {
    if (const Json* v = value("get_level_data")) return v->is_string() ? v->get<std::string>() : safe_dump(*v);
    // Ten levels of ten times the gold each.
    int64_t level = 1, next = 1000;
    while (gold >= next && level < 10) {
      ++level;
      next *= 10;
    }
    return safe_dump({{"level", level}, {"level_name", "等级" + std::to_string(level)}, {"next_level_gold", next}});
  };

  // device and application
  h.get_curr_battery = [this] { return value_or("get_curr_battery", 100); };
  h.get_wifi_status = [this] { return value_or("get_wifi_status", 1); };
  h.get_current_time = [this] { return safe_dump(local_time()); };
  h.get_udid = [this] { return value_or<std::string>("get_udid", "sim-device-0001"); };
  h.get_device_name = [this] { return value_or<std::string>("get_device_name", "simulated device"); };
  h.get_phone_number = [this] { return value_or<std::string>("get_phone_number", ""); };
  h.get_install_status = [](const Text&) { return false; };
  h.get_cache_path = [this] { return (options_.settings_folder / "cache").string(); };
  h.get_document_path = [this] { return (options_.settings_folder / "documents").string(); };
  h.open_url = [](const Text&) { return true; };
  h.get_self_table_id = [this]() -> int {
    auto* p = self_record();
    return p ? static_cast<int>(engine::json::get_int(*p, "table_id", -1)) : -1;
  };
  h.get_kind_id = [this] { return value_or<int64_t>("get_kind_id", -1); };
  h.get_area_id = [this] { return value_or<int64_t>("get_area_id", -1); };
  h.get_channel_id = [this] { return value_or<int64_t>("get_channel_id", -1); };
  h.get_package_id = [this] { return value_or<int64_t>("get_package_id", -1); };
  h.get_keyword = [this] { return value_or<std::string>("get_keyword", "sim"); };
  h.is_checking_version = [this] { return value_or("is_checking_version", false); };
  h.is_newest_version = [this] { return value_or("is_newest_version", true); };
  h.is_visitor_account = [this] { return value_or("is_visitor_account", false); };
  h.get_update_address = [this] { return value_or<std::string>("get_update_address", ""); };
  h.get_assess_address = [this] { return value_or<std::string>("get_assess_address", ""); };
  h.get_share_address = [this] { return value_or<std::string>("get_share_address", ""); };
  h.get_webpay_address = [this] { return value_or<std::string>("get_webpay_address", ""); };
  h.get_manualpay_address = [this] { return value_or<std::string>("get_manualpay_address", ""); };
  h.get_feedback_address = [this] { return value_or<std::string>("get_feedback_address", ""); };
  h.get_global_zorder = [this] { return value_or("get_global_zorder", 100); };
  h.copy_to_pasteboard = [](const Text&) {};

  // text
  h.gbk_to_utf8 = [](const Text& s) { return text::gbk_to_utf8(s); };
  h.utf8_to_gbk = [](const Text& s) { return text::utf8_to_gbk(s); };
  h.string_md5 = [](const Text& s) { return text::md5_hex(s); };
  h.file_md5 = [](const Text& path) { return text::file_md5_hex(path); };
  h.get_string_count = [](const Text& s) { return count_chinese(s); };
  h.string_replace_key = [](const Text& s, const Text& key, const Text& value) { return replace_all(s, key, value); };
  h.string_replace_key_with_integer = [](const Text& s, const Text& key, int64_t value) {
    return replace_all(s, key, std::to_string(value));
  };

  // saved settings and volumes
  h.get_config_value = [this](const Text& key, const Text& def) { return settings_->get(key).value_or(def); };
  h.set_config_value = [this](const Text& key, const Text& value) { return settings_->set(key, value); };
  // The hall's database is not simulated: statements are recorded, never run.
  h.execute_sql = [](const Text&) {};
  h.get_music_volume = [this] { return music_volume_; };
  h.set_music_volume = [this](double v) {
    if (std::isfinite(v)) music_volume_ = std::clamp(v, 0.0, 1.0);
  };
  h.get_effects_volume = [this] { return effects_volume_; };
  h.set_effects_volume = [this](double v) {
    if (std::isfinite(v)) effects_volume_ = std::clamp(v, 0.0, 1.0);
  };

  // shop, hall commands and panels: the call log is their effect
  h.show_shop = [](std::optional<int>) {};
  h.show_simple_shop = [](const Text&, const Text&) {};
  h.on_do_task = [](const Text&) {};
  h.get_products = [this] { return value_or<std::string>("get_products", "[]"); };
  h.show_award = [](const Text&) {};
  h.show_game_grade = [](const Text&) {};
  h.show_game_rule = [] {};
  h.set_bugle_custom = [](const Text&) {};
  h.show_bugle_send = [] {};
  h.show_setting = [] {};
  h.show_loading = [](int) {};
  h.show_real_name = [](int) {};
  h.set_activity_btn_show = [](int) {};
  h.share_wechat = [](const Text&, const Text&, const Text&, const Text&, int) { return 1; };
  h.share_private_wechat = [](const Text&, const Text&, const Text&) { return 1; };
  h.share_wechat_program = [](const host::ShareProgram&) { return 1; };
  h.share_wechat_image = [](const host::ShareProgram&) { return 1; };
  h.open_gvoice = [](int) {};
  h.game_talk = [](host::Touch) {};

  // boxes and toasts
  h.show_hinting = [](const Text&) {};
  h.show_message_box = [this](const host::MessageBox& b) { boxes_.push_back({"show_message_box", b}); };
  h.show_sysmessage_box = [this](const host::MessageBox& b) { boxes_.push_back({"show_sysmessage_box", b}); };

  // versions and masks
  h.kqversion = [this] { return value_or<int64_t>("kqversion", 0); };
  h.get_version = [this] { return value_or<int64_t>("get_version", 0); };
  h.get_module_mask = [this] { return value_or<int64_t>("get_module_mask", 0); };
  h.get_module_mask2 = [this] { return value_or<int64_t>("get_module_mask2", 0); };
  h.get_pay_mask = [this] { return value_or<int64_t>("get_pay_mask", 0); };

  // game list and log
  h.get_game_list = [this] { return value_or<std::string>("get_game_list", ""); };
  h.get_game_list_data = [this] { return value_or<std::string>("get_game_list_data", ""); };
  h.write_online_logs = [](const Text&) {};

  // HTTP
  h.make_url = [this](const Text& tmpl) {
    std::string url = replace_all(tmpl, "{HALL_URL}", hall_->base_url());
    url = replace_all(url, "{USERID}", std::to_string(impl_.get_self_user_id()));
    url = replace_all(url, "{KINDID}", std::to_string(value_or<int64_t>("get_kind_id", -1)));
    return replace_all(url, "{CHANNELID}", std::to_string(value_or<int64_t>("get_channel_id", -1)));
  };
  h.get_url_data = [this](int id) -> Text {
    auto it = urls_.find(id);
    return it == urls_.end() ? "" : it->second;
  };
  h.http_request_get = [this](int tag, const Text& address, host::HttpReply reply) {
    http_request(tag, "GET", address, "", std::move(reply));
  };
  h.http_request_post = [this](int tag, const Text& address, const Text& data, host::HttpReply reply) {
    http_request(tag, "POST", address, data, std::move(reply));
  };

  // the activity module's answer
  h.call_back_server_back = [](int, const Text&) {};

  install_table_answers();

  Recorder rec = [this](std::string_view name, Json args, Json result, bool query) {
    record(name, std::move(args), std::move(result), query);
  };
#define SIM_RECORDED(name, signature) host_.name = recorded(rec, #name, impl_.name);
  HOST_FUNCTIONS(SIM_RECORDED)
#undef SIM_RECORDED
}

// --- HTTP ---------------------------------------------------------------------------------------------

void SimHost::http_request(int tag, const std::string& method, const std::string& address, const std::string& data,
                           host::HttpReply reply) {
  PendingHttp p{tag, address, std::move(reply), {}};
  // Only the hall service on loopback is reachable: an address elsewhere is refused, not fetched.
  std::string base = hall_->base_url() + "/";
  bool plain = std::none_of(address.begin(), address.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
  if (plain && address.rfind(base, 0) == 0) {
    int port = hall_->port();
    std::string path = address.substr(base.size() - 1);
    p.result = std::async(std::launch::async, [port, method, path, data] { return hall_fetch(port, method, path, data); });
  } else {
    engine::log::print("sim: refused HTTP request to an address outside the hall service: " + safe_dump(Json(address)));
  }
  http_.push_back(std::move(p));
}

void SimHost::drop_pending_http() {
  // Requests still out finish first: their workers talk to the hall service.
  for (auto& p : http_) {
    if (p.result.valid()) p.result.wait();
  }
  http_.clear();
}

void SimHost::deliver_http() {
  if (hold_http_) return;
  // Only the replies to requests made before this pump: a client that asks again from a reply gets
  // its answer on the next one, so a pump always ends.
  for (std::size_t n = http_.size(); n > 0 && !http_.empty(); --n) {
    PendingHttp p = std::move(http_.front());
    http_.pop_front();
    deliver_reply(std::move(p));
  }
}

void SimHost::deliver_reply(PendingHttp p) {
  HallReply r;
  // Loopback answers come at once; a request not answered in 5 s counts as failed.
  if (p.result.valid() && p.result.wait_for(std::chrono::seconds(5)) == std::future_status::ready) r = p.result.get();
  std::string first = r.ok && r.status == 200 ? "1" : "0";
  std::string second = std::to_string(r.status);
  std::string body = r.ok ? r.body : "";
  if (!p.reply) return;
  deliver("http_reply", Json::array({p.tag, first, second, body}),
          [reply = std::move(p.reply), first, second, body] { reply(first, second, body); });
}

void SimHost::release_replies(const std::vector<int>& positions) {
  std::vector<int> order = positions;
  if (order.empty()) {
    for (std::size_t i = 1; i <= http_.size(); ++i) order.push_back(static_cast<int>(i));
  }
  std::vector<bool> named(http_.size(), false);
  for (int at : order) {
    if (at < 1 || static_cast<std::size_t>(at) > http_.size()) {
      throw engine::RuntimeError("no reply waits at position " + std::to_string(at) + " (" +
                                 std::to_string(http_.size()) + " waiting)");
    }
    if (named[static_cast<std::size_t>(at - 1)]) throw engine::RuntimeError("reply " + std::to_string(at) + " is named twice");
    named[static_cast<std::size_t>(at - 1)] = true;
  }
  // Taken out first: a reply handler that asks again adds to the waiting ones behind them.
  std::vector<PendingHttp> taken;
  for (int at : order) taken.push_back(std::move(http_[static_cast<std::size_t>(at - 1)]));
  std::deque<PendingHttp> rest;
  for (std::size_t i = 0; i < http_.size(); ++i) {
    if (!named[i]) rest.push_back(std::move(http_[i]));
  }
  http_ = std::move(rest);
  for (auto& p : taken) deliver_reply(std::move(p));
}

// --- the module -------------------------------------------------------------------------------------------

void SimHost::load_client(const std::string& name) {
  if (module_) throw engine::RuntimeError("a client module is loaded already");
  auto m = std::make_unique<Module>(name, &host_, options_.module_folder);
  client_ = &m->client();
  module_ = std::move(m);
  game_closed_ = false;
}

host::ClientCallbacks& SimHost::client() {
  if (!client_) throw engine::RuntimeError("no client module is loaded");
  return *client_;
}

void SimHost::init_client() {
  client();
  if (client_started_) throw engine::RuntimeError("the client was started already");
  client_started_ = true;
  deliver("init", Json::array({"<layer>"}), [this] {
    if (!client_->init) throw engine::RuntimeError("module lacks callback init");
    client_->init(layer_);
  });
  if (client_ && client_->initScreenshot) {
    deliver("initScreenshot", Json::array({"<layer>", ""}), [this] { client_->initScreenshot(screenshot_layer_, ""); });
  }
}

void SimHost::unload_client() {
  if (!module_) return;
  if (client_started_) {
    deliver("destroy", Json::array(), [this] {
      if (client_->destroy) client_->destroy();
    });
  }
  client_started_ = false;
  client_ = nullptr;
  // Replies and box buttons still out are the module's code: they go while it is loaded, unanswered.
  // A system box is the hall's (the notice after a kick-out) and stays on screen.
  drop_pending_http();
  // The next client sits at a new table: nothing queued for this one reaches it, and it does not
  // inherit a hold this one never released.
  channel_.reset();
  later_.clear();
  std::erase_if(boxes_, [](const OpenBox& b) { return b.function != "show_sysmessage_box"; });
  for (auto& b : boxes_) b.box.on_ok = b.box.on_cancel = nullptr;
  module_->unload();
  // What the module left in the engine (nodes, actions, timers, touch listeners) goes while its code
  // is still loaded; the next module starts on a fresh scene.
  make_scene();
  module_.reset();
}

template <class F>
void SimHost::deliver(std::string name, Json args, F call) {
  Call c;
  c.direction = Call::Direction::to_client;
  c.name = name;
  c.args = std::move(args);
  c.time = now_;
  log_.add(std::move(c));
  try {
    call();
  } catch (const std::exception& e) {
    errors_.push_back(name + ": " + e.what());
    engine::log::print("sim: " + name + " raised: " + e.what());
  } catch (...) {
    errors_.push_back(name + ": unknown exception");
    engine::log::print("sim: " + name + " raised an unknown exception");
  }
}

// Queues an entry callback on the channel. The callback is looked up when it is delivered, so a
// module that lacks it is reported then, not before.
void SimHost::queue(std::string name, Json args, std::function<void(host::ClientCallbacks&)> call) {
  Delivery d;
  d.name = name;
  d.args = args;
  d.call = [this, name, args, call] {
    deliver(name, args, [this, &name, &call] {
      if (game_closed_ && (options_.leave_on_close || !client_)) {
        throw engine::RuntimeError("the game was closed: nothing reaches the client any more");
      }
      if (!client_) throw engine::RuntimeError("no client module is loaded");
      if (!client_->has(name)) throw engine::RuntimeError("module lacks callback " + name);
      call(*client_);
    });
  };
  channel_.send(std::move(d));
}

void SimHost::server_message(int id, const std::string& json) {
  queue("on_game_message", Json::array({id, json}), [id, json](host::ClientCallbacks& c) { c.on_game_message(id, json); });
}

void SimHost::scene_message(int status, bool look, const std::string& json) {
  queue("on_game_scene_message", Json::array({status, look, json}),
        [=](host::ClientCallbacks& c) { c.on_game_scene_message(status, look, json); });
}

void SimHost::user_enter(int chair, bool look) {
  auto* p = player(chair);
  int64_t uid = p ? engine::json::get_int(*p, "user_id", 0) : 0;
  queue("on_game_user_enter", Json::array({uid, chair, look}),
        [=](host::ClientCallbacks& c) { c.on_game_user_enter(uid, chair, look); });
}

void SimHost::user_left(int chair, bool look) {
  auto* p = player(chair);
  int64_t uid = p ? engine::json::get_int(*p, "user_id", 0) : 0;
  // The seat empties once the report is delivered, so reports queued before it still see him.
  queue("on_game_user_left", Json::array({uid, chair, look}), [this, uid, chair, look](host::ClientCallbacks& c) {
    c.on_game_user_left(uid, chair, look);
    unseat(chair);
  });
}

void SimHost::user_status(int chair, int status, bool offline, bool look) {
  auto* p = player(chair);
  int64_t uid = p ? engine::json::get_int(*p, "user_id", 0) : 0;
  queue("on_game_user_status", Json::array({uid, chair, look, offline}),
        [this, uid, chair, status, look, offline](host::ClientCallbacks& c) {
          if (auto* q = player(chair)) (*q)["user_status"] = status;
          c.on_game_user_status(uid, chair, look, offline);
        });
}

void SimHost::user_data(int chair, const Json& fields, bool look) {
  auto* p = player(chair);
  int64_t uid = p ? engine::json::get_int(*p, "user_id", 0) : 0;
  queue("on_game_user_data", Json::array({uid, chair, look}), [this, uid, chair, fields, look](host::ClientCallbacks& c) {
    if (auto* q = player(chair); q && fields.is_object()) q->update(fields);
    c.on_game_user_data(uid, chair, look);
  });
}

void SimHost::user_score(int chair, const Json& fields, bool look) {
  auto* p = player(chair);
  int64_t uid = p ? engine::json::get_int(*p, "user_id", 0) : 0;
  queue("on_game_user_score", Json::array({uid, chair, look}), [this, uid, chair, fields, look](host::ClientCallbacks& c) {
    if (auto* q = player(chair); q && fields.is_object()) q->update(fields);
    c.on_game_user_score(uid, chair, look);
  });
}

void SimHost::push_data(int id, const std::string& json) {
  queue("on_push_data", Json::array({id, json}), [=](host::ClientCallbacks& c) { c.on_push_data(id, json); });
}

void SimHost::push_lobby_data(const std::string& id, int64_t userid, const std::string& data) {
  queue("on_push_lobby_data", Json::array({id, userid, data}),
        [=](host::ClientCallbacks& c) { c.on_push_lobby_data(id, userid, data); });
}

void SimHost::tip_data(int id, bool show) {
  queue("on_tip_data", Json::array({id, show}), [=](host::ClientCallbacks& c) { c.on_tip_data(id, show); });
}

void SimHost::system_message(int kind, const std::string& utf8_text) {
  std::string gbk = text::utf8_to_gbk(utf8_text);
  queue("on_system_message", Json::array({kind, gbk}), [=](host::ClientCallbacks& c) { c.on_system_message(kind, gbk); });
}

void SimHost::user_chat(int chair, const std::string& utf8_text) {
  auto* p = player(chair);
  int64_t uid = p ? engine::json::get_int(*p, "user_id", 0) : 0;
  std::string gbk = text::utf8_to_gbk(utf8_text);
  queue("on_game_user_chat", Json::array({uid, chair, gbk}),
        [=](host::ClientCallbacks& c) { c.on_game_user_chat(uid, chair, gbk); });
}

void SimHost::back_key() {
  deliver("on_click_back", Json::array(), [this] {
    if (!client().on_click_back) throw engine::RuntimeError("module lacks callback on_click_back");
    client_->on_click_back();
  });
}

void SimHost::menu_key() {
  deliver("on_click_menu", Json::array(), [this] {
    if (!client().on_click_menu) throw engine::RuntimeError("module lacks callback on_click_menu");
    client_->on_click_menu();
  });
}

template <class F>
void SimHost::touch(const char* phase, double x, double y, F dispatch) {
  Call c;
  c.direction = Call::Direction::to_client;
  c.name = phase;
  c.args = Json::array({x, y});
  c.time = now_;
  c.query = std::string_view(phase) == "touch_moved";  // one a frame while dragging
  log_.add(std::move(c));
  try {
    dispatch(engine::director().touch_dispatcher());
  } catch (const std::exception& e) {
    errors_.push_back(std::string(phase) + ": " + e.what());
  }
}

void SimHost::tap(double x, double y, double hold) {
  touch("touch_began", x, y, [&](engine::TouchDispatcher& t) { t.touch_began(x, y); });
  advance(hold);
  touch("touch_ended", x, y, [&](engine::TouchDispatcher& t) { t.touch_ended(x, y); });
  pump();
}

void SimHost::drag(double from_x, double from_y, double to_x, double to_y, double seconds) {
  touch("touch_began", from_x, from_y, [&](engine::TouchDispatcher& t) { t.touch_began(from_x, from_y); });
  auto frames = std::max<int64_t>(1, static_cast<int64_t>(seconds / options_.frame_seconds + 0.5));
  for (int64_t i = 1; i <= frames; ++i) {
    double f = static_cast<double>(i) / static_cast<double>(frames);
    double x = from_x + (to_x - from_x) * f, y = from_y + (to_y - from_y) * f;
    advance(options_.frame_seconds);
    touch("touch_moved", x, y, [&](engine::TouchDispatcher& t) { t.touch_moved(x, y); });
  }
  touch("touch_ended", to_x, to_y, [&](engine::TouchDispatcher& t) { t.touch_ended(to_x, to_y); });
  pump();
}

engine::Node* SimHost::find_node(const std::string& name) const {
  engine::Node* found = nullptr;
  // Depth first in draw order: the last one met is drawn on top.
  std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
    if (!n->is_visible()) return;
    if (n->name() == name) found = n;
    for (const auto& c : n->children()) walk(c.get());
  };
  if (const auto& scene = engine::director().running_scene()) walk(scene.get());
  return found;
}

bool SimHost::tap_node(const std::string& name, double hold) {
  engine::Node* n = find_node(name);
  if (!n) return false;
  engine::Rect box = n->world_bounding_box();
  tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2, hold);
  return true;
}

bool SimHost::press_box(bool ok) {
  if (boxes_.empty()) return false;
  OpenBox b = std::move(boxes_.front());
  boxes_.pop_front();
  const auto& cb = ok ? b.box.on_ok : b.box.on_cancel;
  deliver(ok ? "box_ok" : "box_cancel", Json::array({b.box.param1, b.box.param2}), [&] {
    if (cb) cb(b.box.param1, b.box.param2);
  });
  return true;
}

// --- time ---------------------------------------------------------------------------------------------

void SimHost::pump() {
  // The hall's later answers that are due; one that answers again waits for the next pump.
  std::vector<Later> due;
  for (auto it = later_.begin(); it != later_.end();) {
    if (it->due <= now_ + 1e-9) {
      due.push_back(std::move(*it));
      it = later_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& l : due) l.run();
  try {
    channel_.pump();
  } catch (const std::exception& e) {
    errors_.push_back(std::string("delivery: ") + e.what());
  }
  // A hall that closed the game tears the client down once the call that closed it has returned,
  // and delivers nothing to it any more.
  bool leave = game_closed_ && options_.leave_on_close;
  if (!leave) deliver_http();
  if (leave && module_) unload_client();
}

void SimHost::advance(double seconds) {
  if (!(seconds >= 0) || seconds > 24 * 3600) throw engine::RuntimeError("cannot advance by " + std::to_string(seconds) + " s");
  auto frames = static_cast<int64_t>(seconds / options_.frame_seconds + 0.5);
  for (int64_t i = 0; i < frames; ++i) {
    pump();
    now_ += options_.frame_seconds;
    if (engine_step_) {
      try {
        engine_step_(options_.frame_seconds);
      } catch (const std::exception& e) {
        errors_.push_back(std::string("frame: ") + e.what());
      }
    }
  }
  pump();
}

}  // namespace sim
