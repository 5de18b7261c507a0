/*
 * Gives the shared constants the code they need: the current client's switches, the face
 * substitution and the filling of number patterns.
 */
#include "client/src/cards_3d_config.h"

#include "client/frame/src/module.h"

namespace client {

LayoutSwitches& LayoutConfig() {
  if (client_module* module = client_module::current()) return module->slot<LayoutSwitches>();
  // Widgets left over from a client that is gone read the defaults; nothing written here stays.
  static LayoutSwitches unloaded;
  unloaded = LayoutSwitches{};
  return unloaded;
}

const std::map<int, int>& CardExchangeTable() {
  static const std::map<int, int> table;
  return table;
}

int exchanged_card_value(int value) {
  const auto& table = CardExchangeTable();
  if (table.empty()) return value;
  auto it = table.find(value);
  return it == table.end() ? value : it->second;
}

std::string fill_num(std::string_view pattern, long long number) {
  static constexpr std::string_view kNum = "{NUM}";
  const std::string digits = std::to_string(number);
  std::string out;
  out.reserve(pattern.size() + digits.size());
  size_t at = 0;
  // The search goes on behind each replaced mark, so inserted digits are not scanned again:
  // "card_point_{NUM}.png" with 3 gives "card_point_3.png". Without a mark, at stays 0 and the
  // whole pattern is copied below.
  for (size_t hit = pattern.find(kNum); hit != std::string_view::npos; hit = pattern.find(kNum, at)) {
    out.append(pattern.substr(at, hit - at));
    out.append(digits);
    at = hit + kNum.size();
  }
  out.append(pattern.substr(at));
  return out;
}

}  // namespace client
