#include "sim/call_log.h"

#include <cstdio>

#include "sim/text.h"

namespace sim {
namespace {

bool is_utf8(const std::string& s) {
  try {
    (void)engine::Json(s).dump();
    return true;
  } catch (const engine::Json::exception&) {
    return false;
  }
}

// Texts that are not UTF-8 are taken for GBK, which is what the host hands around.
std::string readable(const engine::Json& value) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (!is_utf8(s)) return safe_dump(engine::Json(text::gbk_to_utf8(s))) + "(gbk)";
  }
  return safe_dump(value);
}

}  // namespace

std::string safe_dump(const engine::Json& value) {
  return value.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::string Call::line() const {
  std::string out = name + "(";
  bool first = true;
  if (args.is_array()) {
    for (const auto& a : args) {
      if (!first) out += ", ";
      first = false;
      out += readable(a);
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

std::vector<std::string> CallLog::lines(bool with_queries) const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    if (c.query && !with_queries) continue;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%8.3f ", c.time);
    out.push_back(stamp + std::string(c.direction == Call::Direction::to_host ? "client → host: " : "host → client: ") +
                  c.line());
  }
  return out;
}

}  // namespace sim
