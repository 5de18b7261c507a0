#include "client/activity/src/tool_classes/game_tools.h"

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

// The host hands texts such as nicknames in GBK inside its JSON. The reader takes only UTF-8, so
// every byte above 0x7f inside a string travels as a code point of its own (U+10FF00 + byte, far
// in a private-use plane) and is turned back into that very byte after reading.
constexpr uint32_t kRawByteBase = 0x10FF00;

std::string escape_raw_bytes(std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() + 16);
  bool in_string = false;
  bool escaped = false;
  for (unsigned char ch : text) {
    if (in_string && ch >= 0x80) {
      uint32_t low = 0xDC00 + ((kRawByteBase + ch - 0x10000) & 0x3FF);
      out += "\\uDBFF\\u";
      out += hex[(low >> 12) & 0xF];
      out += hex[(low >> 8) & 0xF];
      out += hex[(low >> 4) & 0xF];
      out += hex[low & 0xF];
      continue;
    }
    out += static_cast<char>(ch);
    if (escaped) {
      escaped = false;
    } else if (in_string && ch == '\\') {
      escaped = true;
    } else if (ch == '"') {
      in_string = !in_string;
    }
  }
  return out;
}

std::string restore_raw_bytes(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    if (i + 3 < s.size() && b(i) == 0xF4 && b(i + 1) == 0x8F && b(i + 2) >= 0xBC && b(i + 2) <= 0xBF &&
        (b(i + 3) & 0xC0) == 0x80) {
      out += static_cast<char>(((b(i + 2) - 0xBC) << 6) | (b(i + 3) & 0x3F));
      i += 3;
    } else {
      out += s[i];
    }
  }
  return out;
}

engine::Json restored(const engine::Json& v) {
  if (v.is_string()) return restore_raw_bytes(v.get_ref<const std::string&>());
  if (v.is_array()) {
    engine::Json out = engine::Json::array();
    for (const auto& e : v) out.push_back(restored(e));
    return out;
  }
  if (v.is_object()) {
    engine::Json out = engine::Json::object();
    for (auto it = v.begin(); it != v.end(); ++it) out[restore_raw_bytes(it.key())] = restored(it.value());
    return out;
  }
  return v;
}

}  // namespace

namespace game_tools {

engine::Json decode(std::optional<std::string_view> text) {
  if (!text || text->empty()) return engine::Json::object();
  if (auto plain = engine::json::try_parse(*text)) return *plain;
  // Not UTF-8 inside its strings, or not JSON at all: only the first is taken.
  return restored(engine::json::parse(escape_raw_bytes(*text), "host data"));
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
