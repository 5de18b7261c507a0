#pragma once
// The presence table behind `is_func`: a snapshot, taken once when the frame starts, of whether the
// host offered each of a fixed list of functions. It is kept apart from the slots on purpose: a
// function the host gains or loses later is not seen, and a name outside the list is never present,
// whatever the host offers.
#include <array>
#include <string_view>

#include "host/host.h"

namespace host {

class PresenceTable {
 public:
  static constexpr std::array<std::string_view, 20> names = {
      "show_simple_shop", "on_do_task",           "get_game_list_data",   "get_game_list",
      "show_shop",        "show_game_grade",      "kqversion",            "get_self_table_id",
      "share_wechat_image", "share_wechat_program", "share_private_wechat", "share_wechat",
      "get_module_mask",  "get_module_mask2",     "get_pay_mask",         "set_bugle_custom",
      "show_bugle_send",  "get_string_count",     "show_message_box",     "show_award"};

  PresenceTable() = default;

  static PresenceTable snapshot(const Host& h) {
    PresenceTable t;
    for (std::size_t i = 0; i < names.size(); ++i) t.present_[i] = h.offers(names[i]);
    return t;
  }

  bool is_func(std::string_view name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return present_[i];
    }
    return false;
  }

 private:
  std::array<bool, names.size()> present_{};
};

}  // namespace host
