#include "activity/src/tool_classes/game_tools.h"

#include <cmath>
#include <cstdio>

namespace activity {

namespace {

// Shortest decimal form with up to 14 significant digits, the way numbers are written into texts.
std::string number_text(double d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.14g", d);
  return buf;
}

// Whole floats become integers and empty lists become tables, so the writer's output matches
// what the serving side has always produced.
engine::Json normalised(const engine::Json& v) {
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
    return v;
  }
  if (v.is_array()) {
    if (v.empty()) return engine::Json::object();
    engine::Json out = engine::Json::array();
    for (const auto& e : v) out.push_back(normalised(e));
    return out;
  }
  if (v.is_object()) {
    engine::Json out = engine::Json::object();
    for (auto it = v.begin(); it != v.end(); ++it) out[it.key()] = normalised(it.value());
    return out;
  }
  return v;
}

}  // namespace

namespace game_tools {

engine::Json decode(std::optional<std::string_view> text) {
  if (!text || text->empty()) return engine::Json::object();
  return engine::json::parse(*text, "host data");
}

std::optional<std::string> encode(const engine::Json& value) {
  if (value.is_string() && value.get_ref<const std::string&>().empty()) return std::nullopt;
  return engine::json::dump(normalised(value));
}

}  // namespace game_tools

std::string ToStringEx(const engine::Json& value) {
  if (value.is_object() || value.is_array()) return TableToStr(value);
  if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
  if (value.is_number_float()) return number_text(value.get<double>());
  return value.dump();
}

std::string TableToStr(const engine::Json& table) {
  if (!table.is_object() && !table.is_array()) return "";
  std::string out = "{";
  if (table.is_array()) {
    // A list's keys always equal their count, so each entry is its value alone.
    bool first = true;
    for (const auto& e : table) {
      if (!first) out += ",";
      first = false;
      out += ToStringEx(e);
    }
  } else {
    bool first = true;
    for (auto it = table.begin(); it != table.end(); ++it) {
      if (!first) out += ",";
      first = false;
      out += ToStringEx(engine::Json(it.key())) + ":" + ToStringEx(it.value());
    }
  }
  return out + "}";
}

}  // namespace activity
