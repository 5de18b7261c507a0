#pragma once
// The game-hall host as a loaded module sees it: one optional slot per host function, named as the
// host names it. An empty slot is a function the host does not offer; a wrapper tests the optional
// ones and answers its fallback, and a required one that is absent is the caller's runtime error.
//
// The list of slots lives once, in HOST_FUNCTIONS below, so that lookup by name (`offers`,
// `switch_off`) and the slot members cannot drift apart.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace host {

using Text = std::string;
using Json = engine::Json;

// The host's touch phases, as handed to push-to-talk (`game_talk`).
enum class Touch { began, moved, ended, canceled };

// Reply of an HTTP request: (first value, second value, body). Only a first value of "1" is an answer.
using HttpReply = std::function<void(const Text& first, const Text& second, const Text& body)>;

// A message-box button: called with the box's two parameters.
using BoxCallback = std::function<void(const Json& param1, const Json& param2)>;

// What a share reports back, in the host's own terms.
using ShareCallback = std::function<void(const Json& result)>;

// The nine values of a message box (`show_message_box`, `show_sysmessage_box`).
struct MessageBox {
  Text content;
  Text title;        // the wrapper has already put "提示" in place of none
  int type = 0;      // 0 one OK button, 1 OK and cancel
  Text ok_text;
  Text cancel_text;
  BoxCallback on_ok;
  BoxCallback on_cancel;
  Json param1;
  Json param2;
};

// The seven values of a mini-program or image share (`share_wechat_program`, `share_wechat_image`).
struct ShareProgram {
  std::optional<Text> title;
  std::optional<Text> content;
  std::optional<Text> address;
  Text image_path;
  std::optional<Text> param;
  int target = 0;
  ShareCallback callback;
};

// Table and chair of a seat request; `sit_down` and `re_sit_down` get both or neither.
struct SeatPlace {
  int table = 0;
  int chair = 0;
};

// X(name, signature): every host function. Records, lists, times and awards travel as JSON texts;
// nicknames in records are GBK.
#define HOST_FUNCTIONS(X)                                                                        \
  /* messages */                                                                                 \
  X(send_data, void(int id, const Text& json))                                                   \
  X(pause_message, void())                                                                       \
  X(restore_message, void())                                                                     \
  /* seats and the table */                                                                      \
  X(switch_to_view_id, int(int chair))        /* host's 0-based view: own 2, next 1, opposite 0, previous 3 */ \
  X(switch_to_chair_id, int(int view))                                                           \
  X(get_self_chair_id, int())                                                                    \
  X(get_self_user_id, int64_t())                                                                 \
  X(send_ready_data, void())                                                                     \
  X(do_ready_game, void())                                                                       \
  X(stand_up, void())                                                                            \
  X(sit_down, void(std::optional<SeatPlace> place))                                              \
  X(re_sit_down, void(std::optional<SeatPlace> place))                                           \
  X(re_enter_game, void())                                                                       \
  X(leave_game, void())                                                                          \
  X(close_game, void())                                                                          \
  X(is_look_mode, bool())                                                                        \
  X(is_allow_look, bool())                                                                       \
  X(get_game_status, int())                                                                      \
  X(set_game_status, void(int status))                                                           \
  X(send_redpacket_request, void(int64_t game_id, int64_t room_id, const Json& redpacket_id))    \
  /* records (JSON texts; empty when the host has none) */                                       \
  X(get_room_data, Text())                                                                       \
  X(get_user_data, Text(int chair))                                                              \
  X(get_user_data_by_user_id, Text(int64_t user_id))                                             \
  X(get_self_user_data, Text())                                                                  \
  X(get_game_data, Text())                                                                       \
  X(get_prop_data_by_id, Text(int64_t prop_id))                                                  \
  X(get_user_prop_data, Text())   /* [{id, value, starttime, endtime}] */                        \
  X(get_sys_prop_data, Text())                                                                   \
  X(G_request_user_data, void())  /* refresh the own user record */                              \
  /* props and own amounts */                                                                    \
  X(get_self_ingot, int64_t())                                                                   \
  X(get_prop_count_by_id, int64_t(int64_t prop_id))                                              \
  X(set_prop_count_by_id, bool(int64_t prop_id, int64_t count))                                  \
  X(get_prop_status, bool(int64_t status_prop_id))                                               \
  X(get_status_time_by_id, int64_t(int64_t status_prop_id))  /* epoch seconds */                \
  X(set_status_time_by_id, int64_t(int64_t status_prop_id, int64_t time))                        \
  X(set_self_gold, void(int64_t amount))                                                         \
  X(set_self_ingot, void(int64_t amount))                                                        \
  X(set_self_charm, void(int64_t amount))                                                        \
  X(get_self_gold, int64_t())                                                                    \
  X(get_self_charm, int64_t())                                                                   \
  X(get_level_data, Text(int64_t gold))  /* {level, level_name, next_level_gold} */              \
  /* device and application */                                                                   \
  X(get_curr_battery, int())                                                                     \
  X(get_wifi_status, int())                 /* 0 mobile network, other wifi */                   \
  X(get_current_time, Text())               /* {year, month, day, week, hour, minute, second, millisecond} */ \
  X(get_udid, Text())                                                                            \
  X(get_device_name, Text())                                                                     \
  X(get_phone_number, Text())                                                                    \
  X(get_install_status, bool(const Text& package_name))                                          \
  X(get_cache_path, Text())                                                                      \
  X(get_document_path, Text())                                                                   \
  X(open_url, bool(const Text& address))                                                         \
  X(get_self_table_id, int())                                                                    \
  X(get_kind_id, int64_t())                                                                      \
  X(get_area_id, int64_t())                                                                      \
  X(get_channel_id, int64_t())                                                                   \
  X(get_package_id, int64_t())                                                                   \
  X(get_keyword, Text())                                                                         \
  X(is_checking_version, bool())                                                                 \
  X(is_newest_version, bool())                                                                   \
  X(is_visitor_account, bool())                                                                  \
  X(get_update_address, Text())                                                                  \
  X(get_assess_address, Text())                                                                  \
  X(get_share_address, Text())                                                                   \
  X(get_webpay_address, Text())                                                                  \
  X(get_manualpay_address, Text())                                                               \
  X(get_feedback_address, Text())                                                                \
  X(get_global_zorder, int())                                                                    \
  X(copy_to_pasteboard, void(const Text& text))                                                  \
  /* text */                                                                                     \
  X(gbk_to_utf8, Text(const Text& gbk))                                                          \
  X(utf8_to_gbk, Text(const Text& utf8))                                                         \
  X(string_md5, Text(const Text& text))     /* 32 lower-case hex digits */                       \
  X(file_md5, Text(const Text& path))                                                            \
  X(get_string_count, int64_t(const Text& text))                                                 \
  X(string_replace_key, Text(const Text& text, const Text& key, const Text& value))              \
  X(string_replace_key_with_integer, Text(const Text& text, const Text& key, int64_t value))     \
  /* saved settings and volumes */                                                               \
  X(get_config_value, Text(const Text& key, const Text& default_text))                           \
  X(set_config_value, bool(const Text& key, const Text& value))                                  \
  X(execute_sql, void(const Text& sql))                                                          \
  X(get_music_volume, double())                                                                  \
  X(set_music_volume, void(double volume))                                                       \
  X(get_effects_volume, double())                                                                \
  X(set_effects_volume, void(double volume))                                                     \
  /* shop, hall commands and hall panels */                                                      \
  X(show_shop, void(std::optional<int> page))                                                    \
  X(show_simple_shop, void(const Text& title, const Text& button_text))                          \
  X(on_do_task, void(const Text& command))  /* hall command line KEY:VALUE */                    \
  X(get_products, Text())                                                                        \
  X(show_award, void(const Text& award_json))                                                    \
  X(show_game_grade, void(const Text& grade_json))                                               \
  X(show_game_rule, void())                                                                      \
  X(set_bugle_custom, void(const Text& area_json))                                               \
  X(show_bugle_send, void())                                                                     \
  X(show_setting, void())                                                                        \
  X(show_loading, void(int id))                                                                  \
  X(show_real_name, void(int forced))                                                            \
  X(set_activity_btn_show, void(int show))                                                       \
  X(share_wechat, int(const Text& title, const Text& content, const Text& icon_path,             \
                      const Text& link, int target))  /* 1 success, 0 failure */                 \
  X(share_private_wechat, int(const Text& title, const Text& text, const Text& room_code))      \
  X(share_wechat_program, int(const ShareProgram& share))                                        \
  X(share_wechat_image, int(const ShareProgram& share))                                          \
  X(open_gvoice, void(int open))                                                                 \
  X(game_talk, void(Touch phase))                                                                \
  /* message boxes and toasts */                                                                 \
  X(show_hinting, void(const Text& text))                                                        \
  X(show_message_box, void(const MessageBox& box))                                               \
  X(show_sysmessage_box, void(const MessageBox& box))                                            \
  /* versions and masks */                                                                       \
  X(kqversion, int64_t())                                                                        \
  X(get_version, int64_t())                                                                      \
  X(get_module_mask, int64_t())                                                                  \
  X(get_module_mask2, int64_t())                                                                 \
  X(get_pay_mask, int64_t())                                                                     \
  /* game list and log */                                                                        \
  X(get_game_list, Text())                                                                       \
  X(get_game_list_data, Text())                                                                  \
  X(write_online_logs, void(const Text& line))                                                   \
  /* HTTP and URL templates; replies come later, on the main thread */                           \
  X(make_url, Text(const Text& url_template))                                                    \
  X(get_url_data, Text(int url_id))                                                              \
  X(http_request_get, void(int tag, const Text& address, HttpReply reply))                       \
  X(http_request_post, void(int tag, const Text& address, const Text& data, HttpReply reply))    \
  /* the activity module's answer to a rule run; the first value is always 1 */                  \
  X(call_back_server_back, void(int kind, const Text& answer_json))

// The host's four widget classes; a class the host lacks is replaced by a plain engine widget.
struct WidgetClasses {
  bool UIButtonExSmall = true;  // button with an enlarged touch area
  bool UICustomImage = true;    // avatar image: set_head, updata_head
  bool UILabelEx = true;        // width-limited label
  bool UIRichText = true;       // rich-text label

  // Whether the class of that name is offered; false for any other name.
  bool offers(std::string_view name) const {
    if (name == "UIButtonExSmall") return UIButtonExSmall;
    if (name == "UICustomImage") return UICustomImage;
    if (name == "UILabelEx") return UILabelEx;
    if (name == "UIRichText") return UIRichText;
    return false;
  }
};

struct Host {
#define HOST_SLOT(name, signature) std::function<signature> name;
  HOST_FUNCTIONS(HOST_SLOT)
#undef HOST_SLOT

  WidgetClasses widgets;

  // Every host function name, in the order of the list above.
  static constexpr std::array names = {
#define HOST_NAME(name, signature) std::string_view(#name),
      HOST_FUNCTIONS(HOST_NAME)
#undef HOST_NAME
  };

  static bool is_name(std::string_view name) {
    for (auto n : names) {
      if (n == name) return true;
    }
    return false;
  }

  // Whether the host offers a function of that very name now.
  bool offers(std::string_view name) const {
#define HOST_OFFERS(n, signature) \
  if (name == #n) return static_cast<bool>(n);
    HOST_FUNCTIONS(HOST_OFFERS)
#undef HOST_OFFERS
    return false;
  }

  // Empties the slot of that name; false when no host function has that name.
  bool switch_off(std::string_view name) {
#define HOST_OFF(n, signature) \
  if (name == #n) {            \
    n = nullptr;               \
    return true;               \
  }
    HOST_FUNCTIONS(HOST_OFF)
#undef HOST_OFF
    return false;
  }
};

}  // namespace host
