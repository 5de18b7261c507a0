#include "client/src/g_tools/game_tools.h"

#include <cstdint>
#include <cstdio>

#include "engine/error.h"

namespace client::game_tools {
namespace {

// Bytes 0x80..0xFF are carried through the parser as the code points U+10FF80..U+10FFFF (the top
// of the last private-use plane, which no host text uses), then turned back into the bytes.
constexpr unsigned char kLead = 0xF4, kSecond = 0x8F;

std::string wrap_high_bytes(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char ch : text) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out.push_back(ch);
      continue;
    }
    out.push_back(static_cast<char>(kLead));
    out.push_back(static_cast<char>(kSecond));
    out.push_back(static_cast<char>(0x80 | 0x3C | (b >> 6)));
    out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
  }
  return out;
}

std::string unwrap_high_bytes(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    if (i + 3 < s.size() && at(0) == kLead && at(1) == kSecond && (at(2) == 0xBE || at(2) == 0xBF) &&
        (at(3) & 0xC0) == 0x80) {
      out.push_back(static_cast<char>(((at(2) & 0x03) << 6) | (at(3) & 0x3F)));
      i += 4;
    } else {
      out.push_back(s[i++]);
    }
  }
  return out;
}

engine::Json unwrap(engine::Json&& v) {
  if (v.is_string()) return unwrap_high_bytes(v.get_ref<const std::string&>());
  if (v.is_array()) {
    for (auto& item : v) item = unwrap(std::move(item));
    return std::move(v);
  }
  if (v.is_object()) {
    engine::Json out = engine::Json::object();
    for (auto& [key, item] : v.items()) out[unwrap_high_bytes(key)] = unwrap(std::move(item));
    return out;
  }
  return std::move(v);
}

}  // namespace

engine::Json decode(std::optional<std::string_view> text, std::string_view what) {
  if (!text || text->empty()) return engine::Json::object();
  if (auto v = engine::json::try_parse(*text)) return std::move(*v);
  // Not valid as it stands: perhaps GBK bytes inside strings. Parse with the bytes carried through.
  return unwrap(engine::json::parse(wrap_high_bytes(*text), what));
}

std::optional<std::string> encode(const engine::Json& value) {
  if (value.is_string() && value.get_ref<const std::string&>().empty()) return std::nullopt;
  return engine::json::dump(value);
}

engine::Json decode_record(std::optional<std::string_view> text, std::string_view what) {
  engine::Json value = decode(text, what);
  // An empty request travels as the JSON text "" and means no data.
  if (value.is_string() && value.get_ref<const std::string&>().empty()) return engine::Json::object();
  if (!value.is_object()) throw engine::RuntimeError(std::string(what) + ": not a record");
  return value;
}

namespace {
const engine::Json* present(const engine::Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}
[[noreturn]] void wrong(std::string_view key, const char* kind) {
  throw engine::RuntimeError("field '" + std::string(key) + "' is not " + kind);
}
}  // namespace

std::optional<int64_t> field_int(const engine::Json& obj, std::string_view key) {
  const engine::Json* v = present(obj, key);
  if (v == nullptr) return std::nullopt;
  auto n = engine::json::as_int(*v);
  if (!n) wrong(key, "an integer");
  return n;
}

std::optional<std::string> field_string(const engine::Json& obj, std::string_view key) {
  const engine::Json* v = present(obj, key);
  if (v == nullptr) return std::nullopt;
  if (!v->is_string()) wrong(key, "a text");
  return v->get<std::string>();
}

const engine::Json* field_array(const engine::Json& obj, std::string_view key) {
  const engine::Json* v = present(obj, key);
  if (v != nullptr && !v->is_array()) wrong(key, "a list");
  return v;
}

const engine::Json* field_object(const engine::Json& obj, std::string_view key) {
  const engine::Json* v = present(obj, key);
  if (v != nullptr && !v->is_object()) wrong(key, "a record");
  return v;
}

int64_t item_int(const engine::Json& item, std::string_view what) {
  auto n = engine::json::as_int(item);
  if (!n) throw engine::RuntimeError(std::string(what) + ": an entry is not an integer");
  return *n;
}

std::string number_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.14g", value);
  return text;
}

}  // namespace client::game_tools
