#include "sim/call_log.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "sim/text.h"

namespace sim {
namespace {

// Texts that are not UTF-8 are taken for GBK, which is what the host hands around; a text that holds
// a JSON object or list (a payload, a record) is shown as that JSON.
std::string readable(const engine::Json& value) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (!text::is_utf8(s)) return safe_dump(engine::Json(text::gbk_to_utf8(s))) + "(gbk)";
    if (!s.empty() && (s[0] == '{' || s[0] == '[')) {
      if (auto j = engine::json::try_parse(s)) return safe_dump(*j);
    }
  }
  return safe_dump(value);
}

}  // namespace

std::string safe_dump(const engine::Json& value) { return text::json_text_with_gbk(value, nullptr); }

std::string Call::line(const std::function<std::string(int)>& message_name) const {
  static constexpr std::string_view messages[] = {"send_data", "on_game_message", "on_push_data"};
  bool named = message_name && std::find(std::begin(messages), std::end(messages), name) != std::end(messages);
  std::string out = name + "(";
  bool first = true;
  if (args.is_array()) {
    for (const auto& a : args) {
      if (!first) out += ", ";
      out += readable(a);
      if (first && named && a.is_number_integer()) {
        std::string n = message_name(a.get<int>());
        if (!n.empty()) out += " " + n;
      }
      first = false;
    }
  }
  out += ")";
  if (!result.is_null()) out += " → " + readable(result);
  return out;
}

std::vector<const Call*> CallLog::to_host(std::string_view name) const {
  std::vector<const Call*> out;
  for (const auto& c : calls_) {
    if (c.direction == Call::Direction::to_host && c.name == name) out.push_back(&c);
  }
  return out;
}

const Call* CallLog::last(std::string_view name) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
    if (it->direction == Call::Direction::to_host && it->name == name) return &*it;
  }
  return nullptr;
}

std::string CallLog::line_of(const Call& c) const {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%8.3f ", c.time);
  return stamp + std::string(c.direction == Call::Direction::to_host ? "client → host: " : "host → client: ") + c.line(message_name_);
}

std::vector<std::string> CallLog::lines(bool with_queries) const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    if (!c.query || with_queries) out.push_back(line_of(c));
  }
  return out;
}

}  // namespace sim
