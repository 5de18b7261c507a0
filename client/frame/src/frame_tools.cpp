/*
 * Wraps the host's functions for the client: it checks and narrows arguments, turns JSON into text
 * and back, and settles what happens when the host lacks a function. Required functions go through
 * NEED, which throws; optional ones go through OFFER or an explicit test and yield a fallback,
 * nullopt or no action. Records come back as text and are merged with the frame's default records.
 * init must run before is_func can answer, as it takes the snapshot of the host's functions, and
 * update must be called on each tick to run down the chat wait. Callbacks given to the host are
 * wrapped, so their errors end in the error handler.
 */
#include "client/frame/src/frame_tools.h"

#include <chrono>
#include <limits>

#include "engine/log.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/tools/frame_event_switch.h"
#include "client/frame/src/tools/text_replace.h"
#include "client/src/g_tools/game_tools.h"

namespace client {
namespace {

// Calls a host function the host must offer; its absence is the runtime error.
template <class Fn, class... Args>
decltype(auto) need(const Fn& fn, const char* name, Args&&... args) {
  // The arguments are evaluated before this test, so in a NEED call a value out of range is
  // reported ahead of a missing function.
  if (!fn) throw engine::RuntimeError(std::string("host function '") + name + "' is absent");
  return fn(std::forward<Args>(args)...);
}

// `#name` puts the member's own name into the error text, and `__VA_OPT__` drops the comma when
// there are no arguments. The macro reads host_, so it works inside member functions only.
#define NEED(name, ...) need(host_.name, #name __VA_OPT__(, ) __VA_ARGS__)
// An optional host function's answer, or the fallback when the host lacks it.
#define OFFER(name, fallback, ...) (host_.name ? host_.name(__VA_ARGS__) : (fallback))

// The host takes chairs, views, statuses and ids as plain ints.
int narrow(int64_t v, const char* what) {
  // Values that fit pass unchanged, negative ones such as -1 included. 2147483648 throws; a bare
  // cast would send the host a negative number.
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    throw engine::RuntimeError(std::string(what) + ": " + std::to_string(v) + " out of range");
  }
  return static_cast<int>(v);
}

// A field without a value is left out of a message, as callers that leave it unset expect.
engine::Json without_nulls(const engine::Json& v) {
  if (v.is_object()) {
    // Starts from an explicit empty object, so a record whose fields are all null becomes {} and
    // not null.
    engine::Json out = engine::Json::object();
    for (const auto& [key, item] : v.items()) {
      // Nested records are cleaned too: {"a":null,"b":{"c":null}} becomes {"b":{}}.
      if (!item.is_null()) out[key] = without_nulls(item);
    }
    return out;
  }
  if (v.is_array()) {
    engine::Json out = engine::Json::array();
    // Nulls inside an array are kept, because dropping one would shift the entries after it:
    // [1,null,2] stays as it is.
    for (const auto& item : v) out.push_back(without_nulls(item));
    return out;
  }
  return v;
}

// Lets callers pass JSON of whatever kind where a text is expected; a number or null reads as no
// text.
std::string text_or_empty(const engine::Json& v) { return v.is_string() ? v.get<std::string>() : std::string(); }

// The host calls a callback it was handed later, on its own: that call is an entry point into the
// client like any host callback, so an error in it ends there and reaches the error handler.
template <class... A>
std::function<void(A...)> guarded_callback(std::function<void(A...)> callback, const char* where) {
  // An unset callback stays unset, so the host can still see that there is nothing to call.
  if (!callback) return nullptr;
  // The closure owns the callback, but it keeps `where` as a bare pointer. Pass a string literal
  // or other text that outlives the host's use of the callback.
  return [callback = std::move(callback), where](A... args) { run_guarded(where, [&] { callback(args...); }); };
}

// Builds the box for both the ordinary and the system variant, so defaults and callback guarding
// are the same in the two.
host::MessageBox make_box(const std::string& content, std::optional<std::string> title, std::optional<int64_t> type,
                          const std::string& ok, const std::string& cancel, host::BoxCallback on_ok,
                          host::BoxCallback on_cancel, const engine::Json& param1, const engine::Json& param2) {
  host::MessageBox box;
  box.content = content;
  // Only an absent title gets the default; a title given as empty text is kept empty.
  box.title = title ? *title : "提示";
  // An absent type becomes 0. One that does not fit an int throws here, before a box is shown.
  box.type = narrow(type.value_or(0), "message box type");
  box.ok_text = ok;
  box.cancel_text = cancel;
  box.on_ok = guarded_callback(std::move(on_ok), "message box: ok");
  box.on_cancel = guarded_callback(std::move(on_cancel), "message box: cancel");
  box.param1 = param1;
  box.param2 = param2;
  return box;
}

}  // namespace

// `logic` may be null: the methods that use it test it first and have an answer without it.
frame_tools::frame_tools(host::Host& host, const frame_logic* logic) : host_(host), logic_(logic) {
  // The clock is held as a callable and asked only when the host offers no time of its own. It
  // yields whole seconds.
  local_clock_ = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
}

// Defaulted here, where frame_event_switch is a complete type, which destroying the events_
// pointer requires.
frame_tools::~frame_tools() = default;

// ---- start-up and the tick ----

void frame_tools::init(frame_interface* frame, VisibleSize visible_size) {
  frame_ = frame;
  // Calling init again replaces the event switch with a new one, so what was registered with the
  // old one is gone.
  events_ = std::make_unique<frame_event_switch>();
  events_->init();
  visible_size_ = visible_size;
  // is_func answers from this snapshot, while the wrappers below look at the host at each call. A
  // function the host gains later is thus usable but not reported until the next init.
  presence_ = host::PresenceTable::snapshot(host_);
  chat_wait_count_ = 0;
  // With a wait time of 0 a sent chat starts no wait, so chats are unlimited until another value
  // is set.
  chat_wait_time_ = 0;
}

// One call takes one step off the wait. With a wait of 3, three calls have to pass before the next
// chat is let through. A negative count is brought back to 0.
void frame_tools::update() {
  if (chat_wait_count_ > 0) {
    --chat_wait_count_;
  } else if (chat_wait_count_ < 0) {
    chat_wait_count_ = 0;
  }
}

bool frame_tools::is_func(std::string_view name) const { return presence_.is_func(name); }

// ---- messages ----

void frame_tools::send_data(int64_t id, const engine::Json& payload) const {
  // The payload is stripped of null fields and sent as JSON text; callers can therefore leave
  // optional fields null.
  NEED(send_data, narrow(id, "message id"), engine::json::dump(without_nulls(payload)));
}

void frame_tools::send_user_chat_data(const engine::Json& payload) {
  // A chat sent too early is dropped with a toast, not queued, and the attempt does not lengthen
  // the wait.
  if (chat_wait_count_ > 0) {
    show_hinting("您的发言过快，请稍后再发哟");
    return;
  }
  send_data(FRAME_MESSAGE::SUB_GAME_CHAT, payload);
  // The wait starts only after the send has returned. If send_data throws, the player may try
  // again at once.
  chat_wait_count_ = chat_wait_time_;
}

void frame_tools::pause_message() const { NEED(pause_message); }
void frame_tools::restore_message() const { NEED(restore_message); }

// ---- seats and the table ----

int64_t frame_tools::switch_to_view_id(int64_t chair) const { return NEED(switch_to_view_id, narrow(chair, "chair")); }
int64_t frame_tools::switch_to_chair_id(int64_t view) const { return NEED(switch_to_chair_id, narrow(view, "view")); }

int64_t frame_tools::get_self_chair_id() const {
  // The host's answer comes first, then the frame logic's stored chair, and -1 when there is
  // neither.
  if (host_.get_self_chair_id) return host_.get_self_chair_id();
  return logic_ ? logic_->get_self_chair() : -1;
}

// Unlike get_self_chair_id, this never turns to the frame logic; nullopt means that the host
// cannot tell.
std::optional<int64_t> frame_tools::host_self_chair() const {
  if (!host_.get_self_chair_id) return std::nullopt;
  return host_.get_self_chair_id();
}

// Same order as for the chair, but the last answer is 0 instead of -1.
int64_t frame_tools::get_self_user_id() const {
  if (host_.get_self_user_id) return host_.get_self_user_id();
  return logic_ ? logic_->get_self_user_id() : 0;
}

void frame_tools::send_ready_data() const { NEED(send_ready_data); }
void frame_tools::stand_up() const { NEED(stand_up); }

namespace {
std::optional<host::SeatPlace> seat_place(std::optional<int64_t> table, std::optional<int64_t> chair) {
  // A place needs both numbers. A table without a chair, or the reverse, counts as no place given,
  // and the host receives nullopt.
  if (!table || !chair) return std::nullopt;
  return host::SeatPlace{narrow(*table, "table"), narrow(*chair, "chair")};
}
}  // namespace

void frame_tools::sit_down(std::optional<int64_t> table, std::optional<int64_t> chair) const {
  NEED(sit_down, seat_place(table, chair));
}
// Takes its place by the same rule as sit_down; only the host function differs.
void frame_tools::re_sit_down(std::optional<int64_t> table, std::optional<int64_t> chair) const {
  NEED(re_sit_down, seat_place(table, chair));
}
void frame_tools::re_enter_game() const { NEED(re_enter_game); }
void frame_tools::leave_game() const { NEED(leave_game); }
void frame_tools::close_game() const { NEED(close_game); }
// The seat and table calls have no sensible substitute, so a host without them gets the error and
// not a guessed state.
bool frame_tools::is_look_mode() const { return NEED(is_look_mode); }
bool frame_tools::is_allow_look() const { return NEED(is_allow_look); }
int64_t frame_tools::get_game_status() const { return NEED(get_game_status); }
void frame_tools::set_game_status(int64_t status) const { NEED(set_game_status, narrow(status, "game status")); }

// The result says whether the host was called, not whether the request succeeded. The ids are
// passed at full 64-bit width.
bool frame_tools::send_redpacket_request(int64_t game_id, int64_t room_id, const engine::Json& redpacket_id) const {
  if (!host_.send_redpacket_request) return false;
  host_.send_redpacket_request(game_id, room_id, redpacket_id);
  return true;
}

// ---- records ----

Record frame_tools::get_room_data() const { return merge_record(frame_room_data(), NEED(get_room_data), "room record"); }

// The host's text is merged over the default user record. User records are given a GBK converter
// as well, which the room, game and prop records go without; when it runs, the host must offer
// gbk_to_utf8.
Record frame_tools::get_user_data(int64_t chair) const {
  return merge_record(frame_user_data(), NEED(get_user_data, narrow(chair, "chair")), "user record",
                      [this](const std::string& s) { return gbk_to_utf8(s); });
}

engine::Json frame_tools::get_user_field(int64_t chair, std::string_view key) const {
  // The host is asked on every call, so a changed record is always noticed; the saving is in not
  // decoding the same text again.
  const std::string text = NEED(get_user_data, narrow(chair, "chair"));
  // The same field of the same record again (the voice asks at every discard): read once. The
  // nickname goes through the host's conversion each time, as the host may change.
  const bool keep = !text.empty() && key != "nickname";
  // Both key and text have to match. The chair need not be compared, since equal text yields an
  // equal field. There is one slot, so asking for two keys in turn decodes each time.
  if (keep && last_user_field_ && last_user_field_->key == key && last_user_field_->text == text) {
    return last_user_field_->value;
  }
  engine::Json value =
      record_field(frame_user_data(), text, "user record", key, [this](const std::string& s) { return gbk_to_utf8(s); });
  // Written after record_field has returned, so a record that fails to decode leaves the earlier
  // entry in place. An empty text is not remembered.
  if (keep) last_user_field_ = user_field_read{text, std::string(key), value};
  return value;
}

// User ids go to the host unnarrowed, unlike chairs, so large ids are accepted.
Record frame_tools::get_user_data_by_user_id(int64_t user_id) const {
  return merge_record(frame_user_data(), NEED(get_user_data_by_user_id, user_id), "user record",
                      [this](const std::string& s) { return gbk_to_utf8(s); });
}

Record frame_tools::get_self_user_data() const {
  return merge_record(frame_user_data(), NEED(get_self_user_data), "user record",
                      [this](const std::string& s) { return gbk_to_utf8(s); });
}

Record frame_tools::get_game_data() const { return merge_record(frame_game_data(), NEED(get_game_data), "game record"); }

Record frame_tools::get_prop_data_by_id(int64_t prop_id) const {
  return merge_record(frame_prop_data(), NEED(get_prop_data_by_id, prop_id), "prop record");
}

// ---- props and own amounts ----

int64_t frame_tools::get_self_ingot() const { return OFFER(get_self_ingot, 0); }

// nullopt means the host cannot count props at all; a count of 0 is a real answer from it.
std::optional<int64_t> frame_tools::get_prop_count_by_id(int64_t prop_id) const {
  if (!host_.get_prop_count_by_id) return std::nullopt;
  return host_.get_prop_count_by_id(prop_id);
}

// Three outcomes: nullopt when the host has no such function, otherwise the host's own true or
// false. Testing the optional alone does not show that the count was set.
std::optional<bool> frame_tools::set_prop_count_by_id(int64_t prop_id, int64_t count) const {
  if (!host_.set_prop_count_by_id) return std::nullopt;
  return host_.set_prop_count_by_id(prop_id, count);
}

std::optional<bool> frame_tools::get_prop_status(int64_t prop_id) const {
  if (!host_.get_prop_status) return std::nullopt;
  return host_.get_prop_status(prop_id);
}

// An absent host function gives 0 here and for the setter below, so 0 does not prove that the host
// was asked.
int64_t frame_tools::get_status_time_by_id(int64_t prop_id) const { return OFFER(get_status_time_by_id, 0, prop_id); }

int64_t frame_tools::set_status_time_by_id(int64_t prop_id, int64_t time) const {
  return OFFER(set_status_time_by_id, 0, prop_id, time);
}

// ---- device and application ----

int64_t frame_tools::get_curr_battery() const { return OFFER(get_curr_battery, 100); }

// No default is made up for the network state; the caller has to handle nullopt.
std::optional<int64_t> frame_tools::get_wifi_status() const {
  if (!host_.get_wifi_status) return std::nullopt;
  return host_.get_wifi_status();
}

engine::Json frame_tools::get_current_time() const {
  // The host's time is JSON text and is returned as decoded, so its fields are whatever the host
  // wrote.
  if (host_.get_current_time) return game_tools::decode(host_.get_current_time(), "current time");
  std::time_t now = local_clock_();
  std::tm local{};
  // localtime_r fills the caller's own struct, so no shared static buffer is involved as with
  // localtime.
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: tm_year 100 with tm_mon 0 becomes year 2000,
  // month 1. The weekday is passed on as it is, with Sunday as 0.
  return {{"year", local.tm_year + 1900}, {"month", local.tm_mon + 1}, {"day", local.tm_mday},
          {"week", local.tm_wday},        {"hour", local.tm_hour},     {"minute", local.tm_min},
          {"second", local.tm_sec}};
}

namespace {
template <class Fn>
std::optional<std::string> optional_text(const Fn& fn) {
  // Keeps an absent host function (nullopt) apart from one that answers with an empty text.
  if (!fn) return std::nullopt;
  return fn();
}
}  // namespace

std::optional<std::string> frame_tools::get_udid() const { return optional_text(host_.get_udid); }
std::optional<std::string> frame_tools::get_device_name() const { return optional_text(host_.get_device_name); }
std::optional<std::string> frame_tools::get_phone_number() const { return optional_text(host_.get_phone_number); }
std::optional<std::string> frame_tools::get_cache_path() const { return optional_text(host_.get_cache_path); }
std::optional<std::string> frame_tools::get_document_path() const { return optional_text(host_.get_document_path); }

// nullopt leaves it open whether the package is installed; treating it as false would be the
// caller's decision.
std::optional<bool> frame_tools::get_install_status(const std::string& package) const {
  if (!host_.get_install_status) return std::nullopt;
  return host_.get_install_status(package);
}

// nullopt means that nothing was opened because the host cannot do it; otherwise the host's own
// result is returned.
std::optional<bool> frame_tools::open_url(const std::string& address) const {
  if (!host_.open_url) return std::nullopt;
  return host_.open_url(address);
}

// For the ids below, -1 stands for a host that does not supply them.
int64_t frame_tools::get_self_table_id() const { return OFFER(get_self_table_id, -1); }
int64_t frame_tools::get_kind_id() const { return OFFER(get_kind_id, -1); }
int64_t frame_tools::get_area_id() const { return OFFER(get_area_id, -1); }
int64_t frame_tools::get_channel_id() const { return OFFER(get_channel_id, -1); }
int64_t frame_tools::get_package_id() const { return OFFER(get_package_id, -1); }
std::string frame_tools::get_keyword() const { return OFFER(get_keyword, std::string()); }
// The fallbacks are not all false: without host answers the client counts as being in version
// checking, as not the newest version and as a visitor account.
bool frame_tools::is_checking_version() const { return OFFER(is_checking_version, true); }
bool frame_tools::is_newest_version() const { return OFFER(is_newest_version, false); }
bool frame_tools::is_visitor_account() const { return OFFER(is_visitor_account, true); }
std::string frame_tools::get_update_address() const { return OFFER(get_update_address, std::string()); }
std::string frame_tools::get_assess_address() const { return OFFER(get_assess_address, std::string()); }
std::string frame_tools::get_share_address() const { return OFFER(get_share_address, std::string()); }
std::string frame_tools::get_webpay_address() const { return OFFER(get_webpay_address, std::string()); }
std::string frame_tools::get_manualpay_address() const { return OFFER(get_manualpay_address, std::string()); }
std::string frame_tools::get_feedback_address() const { return OFFER(get_feedback_address, std::string()); }
int64_t frame_tools::get_global_zorder() const { return OFFER(get_global_zorder, -1); }

// ---- text ----

std::string frame_tools::gbk_to_utf8(const std::string& text) const { return NEED(gbk_to_utf8, text); }
// Conversions and digests throw when the host lacks them; returning the input unchanged would pass
// wrongly encoded text on unnoticed.
std::string frame_tools::utf8_to_gbk(const std::string& text) const { return NEED(utf8_to_gbk, text); }
std::string frame_tools::string_md5(const std::string& text) const { return NEED(string_md5, text); }
std::string frame_tools::file_md5(const std::string& path) const { return NEED(file_md5, path); }
// Counting is optional, and -1 marks a missing count, since a real one cannot be negative.
int64_t frame_tools::get_string_count(const std::string& text) const { return OFFER(get_string_count, -1, text); }

std::string frame_tools::string_replace_key(const std::string& text, const std::string& key,
                                            const std::string& value) const {
  // The host's replacement wins when there is one; otherwise the client's own replace_all does the
  // work, so this call never fails for want of a host function.
  if (host_.string_replace_key) return host_.string_replace_key(text, key, value);
  return replace_all(text, key, value);
}

std::string frame_tools::string_replace_key_with_integer(const std::string& text, const std::string& key,
                                                         int64_t value) const {
  if (host_.string_replace_key_with_integer) return host_.string_replace_key_with_integer(text, key, value);
  // The number is written in plain decimal, so a value of 25 puts "25" in place of the key.
  return replace_all(text, key, std::to_string(value));
}

// ---- saved settings and volumes ----

std::string frame_tools::get_config_value(const std::string& key, const std::string& def) const {
  // `def` appears twice: once as the answer when the host lacks the function, and once as an
  // argument, so the host can use it for a key it has not saved.
  return OFFER(get_config_value, def, key, def);
}

// false covers a host without storage as well as one that reports a failure.
bool frame_tools::set_config_value(const std::string& key, const std::string& value) const {
  return OFFER(set_config_value, false, key, value);
}

void frame_tools::execute_sql(const std::string& sql) const {
  // A host without a database drops the statement silently, and the caller is not told.
  if (host_.execute_sql) host_.execute_sql(sql);
}

double frame_tools::get_music_volume() const { return OFFER(get_music_volume, 0.0); }
void frame_tools::set_music_volume(double volume) const {
  if (host_.set_music_volume) host_.set_music_volume(volume);
}
// The volume fallbacks differ: effects give -1.0 and music gives 0.0, so a test for a missing
// function written for one does not work for the other.
double frame_tools::get_effects_volume() const { return OFFER(get_effects_volume, -1.0); }
void frame_tools::set_effects_volume(double volume) const {
  if (host_.set_effects_volume) host_.set_effects_volume(volume);
}

// ---- own amounts ----

namespace {
template <class Fn>
bool hand_on(const Fn& fn, int64_t amount) {
  // The result tells whether the host was called, not what it did with the amount; the setters
  // below return it as it is.
  if (!fn) return false;
  fn(amount);
  return true;
}
}  // namespace

bool frame_tools::set_self_gold(int64_t amount) const { return hand_on(host_.set_self_gold, amount); }
bool frame_tools::set_self_ingot(int64_t amount) const { return hand_on(host_.set_self_ingot, amount); }
bool frame_tools::set_self_charm(int64_t amount) const { return hand_on(host_.set_self_charm, amount); }

// An unknown balance is nullopt here and for charm, whereas get_self_ingot reports 0 in the same
// case.
std::optional<int64_t> frame_tools::get_self_gold() const {
  if (!host_.get_self_gold) return std::nullopt;
  return host_.get_self_gold();
}

std::optional<int64_t> frame_tools::get_self_charm() const {
  if (!host_.get_self_charm) return std::nullopt;
  return host_.get_self_charm();
}

engine::Json frame_tools::get_level_data(int64_t gold) const {
  // The host must answer with JSON; text that does not decode raises the error under the name
  // "level data".
  return game_tools::decode(NEED(get_level_data, gold), "level data");
}

// ---- shop, hall commands and hall panels ----

void frame_tools::show_shop(std::optional<int64_t> page) const {
  if (!host_.show_shop) return;
  // An absent page is handed on as absent, so the host picks what to show; a given page has to fit
  // an int.
  host_.show_shop(page ? std::optional<int>(narrow(*page, "shop page")) : std::nullopt);
}

void frame_tools::show_simple_shop(const engine::Json& title, const engine::Json& button) const {
  std::string title_text = text_or_empty(title);
  // The shop needs both the host function and its module bit. A host without a module mask reports
  // 0, so it ends in the toast, which shows the title and drops the button text.
  if (host_.show_simple_shop && (get_module_mask() & FRAME_MASK_MODULE::MASK_MODULE_SHOP)) {
    host_.show_simple_shop(title_text, text_or_empty(button));
  } else {
    show_hinting(title_text);
  }
}

void frame_tools::on_do_task(const std::string& command) const {
  if (host_.on_do_task) host_.on_do_task(command);
}

void frame_tools::open_shop(int64_t id) const {
  // Ids 1 and 2 become the commands "open:1" and "open:2". Other ids, or a host without commands,
  // open the general shop with no page.
  if (host_.on_do_task && (id == 1 || id == 2)) {
    on_do_task("open:" + std::to_string(id));
  } else {
    show_shop();
  }
}

void frame_tools::pay(int64_t id) const {
  if (!host_.on_do_task) return show_shop();
  // Both ends are excluded: 1001 to 3999 send a command, while 1000 and 4000 do nothing. The shop
  // is opened only when the host takes no commands, whatever the id.
  if (id > 1000 && id < 4000) on_do_task("pay:" + std::to_string(id));
}

void frame_tools::buy(int64_t id) const {
  if (!host_.on_do_task) return show_shop();
  // The range is narrower than in pay: 2999 is the last id sent, so 3500 would work there and is
  // ignored here.
  if (id > 1000 && id < 3000) on_do_task("buy:" + std::to_string(id));
}

engine::Json frame_tools::get_products() const {
  // An empty array keeps callers that loop over the products free of a special case.
  if (!host_.get_products) return engine::Json::array();
  std::string text = host_.get_products();
  // Logged before decoding, so a reply that fails to decode can still be found in the log.
  engine::log::print("get_products:" + text);
  return game_tools::decode(text, "products");
}

void frame_tools::show_award(const engine::Json& award) const {
  // The award is sent as JSON text with its null fields kept, since without_nulls is applied only
  // in send_data.
  if (host_.show_award) host_.show_award(engine::json::dump(award));
}

bool frame_tools::show_game_grade(const engine::Json& result) const {
  // false tells the caller that no grade panel was requested; true says only that the host was
  // called.
  if (!host_.show_game_grade) return false;
  host_.show_game_grade(engine::json::dump(result));
  return true;
}

void frame_tools::set_bugle_custom(const engine::Json& area) const {
  if (host_.set_bugle_custom) host_.set_bugle_custom(engine::json::dump(area));
}

void frame_tools::show_bugle_send() const {
  if (host_.show_bugle_send) host_.show_bugle_send();
}

void frame_tools::show_setting() const {
  if (host_.show_setting) host_.show_setting();
}

void frame_tools::show_loading(int64_t id) const {
  // The id is narrowed inside the test, so a host without a loading view never raises a range
  // error.
  if (host_.show_loading) host_.show_loading(narrow(id, "loading id"));
}

void frame_tools::show_real_name(int64_t forced) const {
  if (host_.show_real_name) host_.show_real_name(narrow(forced, "real-name flag"));
}

bool frame_tools::set_activity_btn_show(int64_t show) const {
  if (!host_.set_activity_btn_show) return false;
  host_.set_activity_btn_show(narrow(show, "activity button flag"));
  return true;
}

int64_t frame_tools::share_wechat(const std::string& title, const std::string& content, const std::string& icon,
                                  const std::string& link, int64_t target) const {
  // OFFER evaluates its arguments only when the function exists, so the target is narrowed only
  // then. A return of 0 may mean that the host cannot share.
  return OFFER(share_wechat, 0, title, content, icon, link, narrow(target, "share target"));
}

int64_t frame_tools::share_private_wechat(const std::string& title, const std::string& text,
                                          const std::string& room_code) const {
  return OFFER(share_private_wechat, 0, title, text, room_code);
}

int64_t frame_tools::share_wechat_program(const std::string& title, const std::string& content,
                                          const std::string& address, const std::string& image,
                                          const std::string& param, int64_t target, ShareCallback callback) const {
  // Returns before the callback is wrapped: when the host lacks the function, the callback never
  // runs, and the 0 is the only sign of it.
  if (!host_.share_wechat_program) return 0;
  return host_.share_wechat_program(
      host::ShareProgram{title, content, address, image, param, narrow(target, "share target"),
                         guarded_callback(std::move(callback), "share reply")});
}

int64_t frame_tools::share_wechat_image(const std::string& image, int64_t target, ShareCallback callback) const {
  if (!host_.share_wechat_image) return 0;
  // The fields are filled by position, as in share_wechat_program. An image share leaves title,
  // content, address and param unset, and moving an argument would put the image into the wrong
  // field.
  return host_.share_wechat_image(host::ShareProgram{std::nullopt, std::nullopt, std::nullopt, image, std::nullopt,
                                                     narrow(target, "share target"),
                                                     guarded_callback(std::move(callback), "share reply")});
}

// ---- message boxes and toasts ----

void frame_tools::show_hinting(const std::string& text) const {
  // Without a toast function the text is lost silently, and that includes the title
  // show_simple_shop falls back to.
  if (host_.show_hinting) host_.show_hinting(text);
}

void frame_tools::show_message_box(const std::string& content, std::optional<std::string> title,
                                   std::optional<int64_t> type, const std::string& ok, const std::string& cancel,
                                   BoxCallback on_ok, BoxCallback on_cancel, const engine::Json& param1,
                                   const engine::Json& param2) const {
  // With no box function, neither callback runs; code that waits for ok or cancel gets no answer
  // in that case.
  if (!host_.show_message_box) return;
  host_.show_message_box(make_box(content, std::move(title), type, ok, cancel, std::move(on_ok), std::move(on_cancel),
                                  param1, param2));
}

void frame_tools::show_sysmessage_box(const std::string& content, std::optional<std::string> title,
                                      std::optional<int64_t> type, const std::string& ok, const std::string& cancel,
                                      BoxCallback on_ok, BoxCallback on_cancel, const engine::Json& param1,
                                      const engine::Json& param2) const {
  if (!host_.show_sysmessage_box) return;
  // Takes the same box as show_message_box through make_box and differs only in the host function
  // that shows it.
  host_.show_sysmessage_box(make_box(content, std::move(title), type, ok, cancel, std::move(on_ok),
                                     std::move(on_cancel), param1, param2));
}

// ---- versions and masks ----

int64_t frame_tools::kqversion() const { return OFFER(kqversion, 0); }
int64_t frame_tools::get_version() const { return OFFER(get_version, 0); }
// An absent mask reads as 0, so features tested by a bit in it are taken as switched off.
int64_t frame_tools::get_module_mask() const { return OFFER(get_module_mask, 0); }
int64_t frame_tools::get_module_mask2() const { return OFFER(get_module_mask2, 0); }
int64_t frame_tools::get_pay_mask() const { return OFFER(get_pay_mask, 0); }

// ---- game list and log ----

std::optional<engine::Json> frame_tools::get_game_list() const {
  // nullopt means there is no such host function; a reply that is not valid JSON raises the error
  // instead.
  if (!host_.get_game_list) return std::nullopt;
  return game_tools::decode(host_.get_game_list(), "game list");
}

std::optional<engine::Json> frame_tools::get_game_list_data() const {
  if (!host_.get_game_list_data) return std::nullopt;
  return game_tools::decode(host_.get_game_list_data(), "game list data");
}

std::vector<int64_t> frame_tools::get_all_game_list() const {
  // This list comes from the frame logic and not from the host, and it is empty when no logic was
  // given at construction.
  return logic_ ? logic_->get_game_list() : std::vector<int64_t>();
}

// Without frame logic no game is found; the null test must stay first, as it protects the call.
bool frame_tools::find_game_list(int64_t game_id) const { return logic_ && logic_->find_game_list(game_id); }

void frame_tools::write_online_logs(const std::string& text) const {
  if (host_.write_online_logs) host_.write_online_logs(text);
}

}  // namespace client
