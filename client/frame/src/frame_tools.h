#pragma once
// `frame_tools`: the one road from the frame and the game to the game-hall host. Each wrapper
// either calls its host function untested (the host must offer it: an absent one raises
// engine::RuntimeError at the call) or tests for it and answers a fixed fallback. The object also
// keeps the visible size, the snapshot of which host functions were offered at start-up, the event
// registry and the chat cool-down.
//
// One instance lives in the client's module object; reach it through its accessor. Numbers the
// host takes as plain ints (chairs, views, statuses) are checked on the way: one out of range is
// the runtime error, never a silently different number.
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"
#include "client/frame/src/frame_data_config.h"
#include "host/host.h"
#include "host/presence.h"

namespace engine {
class Node;
class Button;
}  // namespace engine

namespace client {

class frame_interface;
class frame_logic;
class frame_event_switch;
class frame_task_win;
class frame_user_head;

// Width and height of the visible screen in design points.
using VisibleSize = engine::Size;

class frame_tools {
 public:
  using BoxCallback = host::BoxCallback;
  using ShareCallback = host::ShareCallback;

  // `logic` is the frame state whose own chair and user id answer when the host cannot tell them
  // (without one those fallbacks answer -1 and 0). It must outlive this object.
  explicit frame_tools(host::Host& host, const frame_logic* logic = nullptr);
  ~frame_tools();
  frame_tools(const frame_tools&) = delete;
  frame_tools& operator=(const frame_tools&) = delete;

  // ---- start-up and the one-second tick ----

  // Keeps the frame object and the visible size, makes the event registry, takes the snapshot of
  // offered host functions and resets the chat cool-down.
  void init(frame_interface* frame, VisibleSize visible_size);
  // The one-second tick (the frame's fan-out calls it last): counts the chat cool-down down.
  void update();
  VisibleSize get_visibleSize() const { return visible_size_; }
  frame_interface* frame() const { return frame_; }
  // The event registry made by `init` (null before).
  frame_event_switch* event_switch() const { return events_.get(); }
  // Whether the host offered `name` at `init`; only the names of the presence table are looked for.
  bool is_func(std::string_view name) const;
  // The chat wait time in seconds (set by the game's chat set-up when it is above 0).
  void set_chat_wait_time(int64_t seconds) { chat_wait_time_ = seconds; }
  int64_t chat_wait_count() const { return chat_wait_count_; }

  // ---- messages ----

  // Encodes the payload as JSON (the empty text goes out as `""`; a field whose value is null is
  // left out) and hands id and text to the host.
  void send_data(int64_t id, const engine::Json& payload) const;
  // Table chat with its cool-down: refused with a toast while the wait counter runs.
  void send_user_chat_data(const engine::Json& payload);
  void pause_message() const;
  void restore_message() const;

  // ---- seats and the table ----

  int64_t switch_to_view_id(int64_t chair) const;  // required
  int64_t switch_to_chair_id(int64_t view) const;  // required
  int64_t get_self_chair_id() const;               // fallback: the frame state's own chair
  // The host's own chair without the fallback; none when the host cannot tell it.
  std::optional<int64_t> host_self_chair() const;
  int64_t get_self_user_id() const;                // fallback: the frame state's own user id
  void send_ready_data() const;                    // required
  void stand_up() const;                           // required
  // Both given: passed on; either missing: the host is called with no arguments. Required.
  void sit_down(std::optional<int64_t> table = std::nullopt, std::optional<int64_t> chair = std::nullopt) const;
  void re_sit_down(std::optional<int64_t> table = std::nullopt, std::optional<int64_t> chair = std::nullopt) const;
  void re_enter_game() const;        // required
  void leave_game() const;           // required
  void close_game() const;           // required
  bool is_look_mode() const;         // required
  bool is_allow_look() const;        // required
  int64_t get_game_status() const;   // required: the host's table status (GameStatus)
  void set_game_status(int64_t status) const;  // required
  bool send_redpacket_request(int64_t game_id, int64_t room_id, const engine::Json& redpacket_id) const;  // false

  // ---- records (fresh copies, host text laid over the templates; all required) ----

  Record get_room_data() const;
  Record get_user_data(int64_t chair) const;
  // One field of get_user_data(chair), the record not made.
  engine::Json get_user_field(int64_t chair, std::string_view key) const;
  Record get_user_data_by_user_id(int64_t user_id) const;
  Record get_self_user_data() const;
  Record get_game_data() const;
  Record get_prop_data_by_id(int64_t prop_id) const;

  // ---- props and own amounts ----

  int64_t get_self_ingot() const;                                                   // 0
  std::optional<int64_t> get_prop_count_by_id(int64_t prop_id) const;               // none
  std::optional<bool> set_prop_count_by_id(int64_t prop_id, int64_t count) const;   // none
  std::optional<bool> get_prop_status(int64_t prop_id) const;                       // none
  int64_t get_status_time_by_id(int64_t prop_id) const;                             // 0
  int64_t set_status_time_by_id(int64_t prop_id, int64_t time) const;               // 0

  // ---- device and application ----

  int64_t get_curr_battery() const;                  // 100
  std::optional<int64_t> get_wifi_status() const;    // none
  // {year, month, day, week, hour, minute, second, millisecond}; without the host the local clock,
  // without `millisecond`.
  engine::Json get_current_time() const;
  std::optional<std::string> get_udid() const;
  std::optional<std::string> get_device_name() const;
  std::optional<std::string> get_phone_number() const;
  std::optional<bool> get_install_status(const std::string& package) const;
  std::optional<std::string> get_cache_path() const;
  std::optional<std::string> get_document_path() const;
  std::optional<bool> open_url(const std::string& address) const;
  int64_t get_self_table_id() const;  // -1
  int64_t get_kind_id() const;        // -1
  int64_t get_area_id() const;        // -1
  int64_t get_channel_id() const;     // -1
  int64_t get_package_id() const;     // -1
  std::string get_keyword() const;    // ""
  bool is_checking_version() const;   // true
  bool is_newest_version() const;     // false
  bool is_visitor_account() const;    // true
  std::string get_update_address() const;
  std::string get_assess_address() const;
  std::string get_share_address() const;
  std::string get_webpay_address() const;
  std::string get_manualpay_address() const;
  std::string get_feedback_address() const;
  int64_t get_global_zorder() const;  // -1

  // Where the local clock comes from when the host gives no time (tests set a fixed one).
  void set_local_clock(std::function<std::time_t()> clock) { local_clock_ = std::move(clock); }

  // ---- text ----

  std::string gbk_to_utf8(const std::string& text) const;  // required
  std::string utf8_to_gbk(const std::string& text) const;  // required
  std::string string_md5(const std::string& text) const;   // required
  std::string file_md5(const std::string& path) const;     // required
  int64_t get_string_count(const std::string& text) const;  // -1
  // Without the host: every occurrence of the key, as plain text, replaced by the value.
  std::string string_replace_key(const std::string& text, const std::string& key, const std::string& value) const;
  std::string string_replace_key_with_integer(const std::string& text, const std::string& key, int64_t value) const;

  // ---- saved settings and volumes ----

  std::string get_config_value(const std::string& key, const std::string& def) const;  // def
  bool set_config_value(const std::string& key, const std::string& value) const;       // false
  void execute_sql(const std::string& sql) const;
  double get_music_volume() const;     // 0
  void set_music_volume(double volume) const;
  double get_effects_volume() const;   // -1
  void set_effects_volume(double volume) const;

  // ---- own amounts ----

  bool set_self_gold(int64_t amount) const;   // false
  bool set_self_ingot(int64_t amount) const;  // false
  bool set_self_charm(int64_t amount) const;  // false
  std::optional<int64_t> get_self_gold() const;
  std::optional<int64_t> get_self_charm() const;
  engine::Json get_level_data(int64_t gold) const;  // required: {level, level_name, next_level_gold}

  // ---- shop, hall commands and hall panels ----

  void show_shop(std::optional<int64_t> page = std::nullopt) const;
  void show_simple_shop(const engine::Json& title, const engine::Json& button) const;
  void on_do_task(const std::string& command) const;
  void open_shop(int64_t id) const;
  void pay(int64_t id) const;
  void buy(int64_t id) const;
  engine::Json get_products() const;  // empty list without the host
  void show_award(const engine::Json& award) const;
  bool show_game_grade(const engine::Json& result) const;
  void set_bugle_custom(const engine::Json& area) const;
  void show_bugle_send() const;
  void show_setting() const;
  void show_loading(int64_t id) const;
  void show_real_name(int64_t forced) const;
  bool set_activity_btn_show(int64_t show) const;
  int64_t share_wechat(const std::string& title, const std::string& content, const std::string& icon,
                       const std::string& link, int64_t target) const;
  int64_t share_private_wechat(const std::string& title, const std::string& text,
                               const std::string& room_code) const;  // 0
  int64_t share_wechat_program(const std::string& title, const std::string& content, const std::string& address,
                               const std::string& image, const std::string& param, int64_t target,
                               ShareCallback callback) const;  // 0
  int64_t share_wechat_image(const std::string& image, int64_t target, ShareCallback callback) const;  // 0

  // ---- message boxes and toasts ----

  void show_hinting(const std::string& text) const;
  // Title none becomes "提示", type none 0 (0 one OK button, 1 OK and cancel).
  void show_message_box(const std::string& content, std::optional<std::string> title = std::nullopt,
                        std::optional<int64_t> type = std::nullopt, const std::string& ok = "",
                        const std::string& cancel = "", BoxCallback on_ok = nullptr,
                        BoxCallback on_cancel = nullptr, const engine::Json& param1 = nullptr,
                        const engine::Json& param2 = nullptr) const;
  void show_sysmessage_box(const std::string& content, std::optional<std::string> title = std::nullopt,
                           std::optional<int64_t> type = std::nullopt, const std::string& ok = "",
                           const std::string& cancel = "", BoxCallback on_ok = nullptr,
                           BoxCallback on_cancel = nullptr, const engine::Json& param1 = nullptr,
                           const engine::Json& param2 = nullptr) const;

  // ---- versions and masks ----

  int64_t kqversion() const;         // 0
  int64_t get_version() const;       // 0
  int64_t get_module_mask() const;   // 0
  int64_t get_module_mask2() const;  // 0
  int64_t get_pay_mask() const;      // 0

  // ---- game list and log ----

  std::optional<engine::Json> get_game_list() const;       // decoded; none without the host
  std::optional<engine::Json> get_game_list_data() const;  // decoded; none without the host
  // The hall's game list as the frame state loaded it at start-up (empty without a frame state).
  std::vector<int64_t> get_all_game_list() const;
  bool find_game_list(int64_t game_id) const;
  void write_online_logs(const std::string& text) const;

  // ---- HTTP task services (frame_tools_tasks.cpp) ----

  // A service's answer to its caller: the task records, the award result, 1, a failure code or -1.
  using TaskCallback = std::function<void(const engine::Json& result)>;
  // The task list of a game (every game for 0), stored whole in the frame state. True.
  bool request_game_task(int64_t game_id, TaskCallback callback = nullptr);
  // Claims a task's award; false (nothing sent) without a task id.
  bool request_task_award(std::optional<int64_t> task_id, TaskCallback callback, const engine::Json& task_model);
  // Uses a prop; false (nothing sent) without a prop id.
  bool request_use_prop(std::optional<int64_t> prop_id, std::optional<std::string> param, TaskCallback callback);
  // Collects a bought award; the host shows it. True.
  bool requestBuyAward(const std::string& award_key);
  // What each service does with the body of its answered reply (a first value of "1"); the
  // runtime error for a body it cannot read.
  void on_task_list_reply(int64_t game_id, const TaskCallback& callback, const std::string& body);
  void on_task_award_reply(const TaskCallback& callback, const std::string& body);
  void on_use_prop_reply(const TaskCallback& callback, const std::string& body);
  void on_bought_award_reply(const std::string& body);
  // The wrappers as such (the services call the host directly).
  std::optional<std::string> make_url(const std::string& url_template) const;
  std::string get_url_data(int64_t url_id) const;
  void http_request_get(int64_t tag, const std::string& address, host::HttpReply callback) const;
  void http_request_post(int64_t tag, const std::string& address, const std::string& data,
                         host::HttpReply callback) const;

  // ---- the frame's services for games (frame_tools_api.cpp) ----

  // Sound through the engine's sound player; none paths play nothing.
  std::optional<int64_t> playEffect(const std::optional<std::string>& path, bool loop = false) const;
  void playBackground(const std::optional<std::string>& path) const;
  void endBackground() const;
  void stopAllEffects() const;
  void stopEffect(int64_t id) const;
  // Named events; the callback gets (data, parameter).
  using EventCallback = std::function<std::optional<int64_t>(const engine::Json& data, const engine::Json& param)>;
  int64_t add_event_listen(std::string_view event_name, EventCallback callback, engine::Json param = nullptr);
  void delete_event_listen(std::string_view event_name, int64_t listener_id);
  void call_event(std::string_view event_name, const engine::Json& data = nullptr);
  // Frame data.
  double get_screen_gap() const;
  int64_t get_game_id() const;
  int64_t get_chair_count() const;
  bool is_score_kind() const;
  std::shared_ptr<engine::Button> get_a_btn() const;
  // The JSON text of a value, "" for none; the decoded value, an empty record for none or "".
  std::string encode(const std::optional<engine::Json>& value) const;
  engine::Json decode(const std::optional<std::string>& text) const;
  // The last level whose `score` does not exceed the score (the first when none does); none
  // without levels. The entry carries its position from 1 as `id`.
  std::optional<engine::Json> get_score_level(int64_t score) const;
  static std::optional<engine::Json> get_score_level(int64_t score, const engine::Json& levels);
  // The frame's layers.
  void addChild_to_window_layout(const std::shared_ptr<engine::Node>& node) const;
  void addChild_to_top_layout(const std::shared_ptr<engine::Node>& node, std::optional<int> z = std::nullopt) const;
  void addChild_to_mid_layout(const std::shared_ptr<engine::Node>& node, std::optional<int> z = std::nullopt) const;
  // Windows and widgets of the frame object.
  void set_bg_img(const std::string& path) const;
  void open_config_win(int64_t win_type) const;
  void open_hint_win(const engine::Json& data, std::function<void()> callback_left = nullptr,
                     std::function<void()> callback_right = nullptr) const;
  void open_user_info_win_with_chair(int64_t chair) const;
  void open_user_info_win_with_userid(int64_t user_id) const;
  bool is_user_info_win_open(int64_t chair) const;
  void close_other_user_info_win(std::optional<int64_t> chair) const;
  void open_other_user_info_detail(int64_t user_id) const;
  void init_other_user_info_win_data(const engine::Json& list) const;
  void open_chat_win(int64_t side) const;
  int64_t is_chat_win_open() const;
  void close_chat_win() const;
  void open_task_win(std::optional<double> scale = std::nullopt, std::optional<int64_t> game_id = std::nullopt) const;
  void close_task_win() const;
  std::shared_ptr<frame_task_win> get_task_win() const;
  void open_exit_win(std::function<void()> exit_callback, std::optional<engine::Json> data) const;
  void open_single_report_win(int64_t user_id, const std::string& name) const;
  void open_report_win() const;
  void open_broke_win() const;
  void close_broke_win_with_gold_up() const;
  void get_relief_gold() const;
  void init_chat_play(const engine::Json& list) const;
  void init_game_chat(std::vector<std::string> list, int64_t wait_seconds);
  void init_gift_pos(std::optional<std::vector<engine::Vec2>> places) const;
  void show_chat(int64_t view, int64_t chat_id) const;
  void play_gift(int64_t view_from, int64_t view_to, int64_t gift, int64_t count, std::optional<double> scale = std::nullopt) const;
  std::shared_ptr<frame_user_head> create_head_item() const;
  void set_redpack_win_size(double width, double height) const;
  void set_redpack_win_pos(double x, double y) const;
  void set_redpack_hint_pos(double x, double y) const;
  void reset_btn_new_player(std::optional<std::string> path, std::optional<double> x, std::optional<double> y,
                            std::optional<double> scale) const;
  void set_btn_new_player_visible(bool shown) const;
  void set_qiu_qian_btn_pos(std::optional<double> x, std::optional<double> y, std::optional<double> scale) const;
  void set_btn_qiu_qian_visible(bool shown) const;
  void play_oracle_gold_ani(std::optional<engine::Vec2> end) const;
  void add_test_win_text(const std::optional<std::string>& text) const;
  // The frame's back handling: the exit window while the table is free, else the question
  // whether to return to the hall.
  void on_menu_btn_back() const;
  // True when the player lacks gold for the room (opening the broke guide).
  bool is_short_of_gold() const;
  void test_add_broke_log(const std::string& handle) const;
  // Now in epoch seconds, from the host's local time (the local clock without the host).
  int64_t get_epoch_seconds() const;

 private:
  host::Host& host_;
  const frame_logic* logic_ = nullptr;
  frame_interface* frame_ = nullptr;
  std::unique_ptr<frame_event_switch> events_;
  VisibleSize visible_size_;
  host::PresenceTable presence_;
  int64_t chat_wait_count_ = 0;
  int64_t chat_wait_time_ = 0;
  std::function<std::time_t()> local_clock_;
  // The last field read from a user record the host sent, and that record's text.
  struct user_field_read {
    std::string text;
    std::string key;
    engine::Json value;
  };
  mutable std::optional<user_field_read> last_user_field_;
};

}  // namespace client
