#pragma once
// The host functions the activity calls. An empty slot is a function the host does not offer.
#include <functional>
#include <optional>
#include <string>

namespace activity {

struct host_calls {
  std::function<void()> close_game;
  std::function<void(const std::string&)> show_hinting;
  std::function<std::optional<std::string>()> get_self_user_data;
  std::function<std::optional<std::string>()> get_user_prop_data;
  std::function<std::optional<std::string>()> get_sys_prop_data;
  std::function<void(int, const std::string&)> call_back_server_back;
};

}  // namespace activity
