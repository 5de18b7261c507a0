/*
 * Reads and writes JSON payloads strictly: a missing text or field gives an empty result, while a
 * malformed one throws RuntimeError with a name to find it by. decode_record builds on decode, and
 * the field readers share one lookup before each checks the kind itself.
 */
#include "client/src/g_tools/game_tools.h"

#include <cstdint>
#include <cstdio>

#include "engine/error.h"

namespace client::game_tools {

engine::Json decode(std::optional<std::string_view> text, std::string_view what) {
  if (!text || text->empty()) return engine::Json::object();
  // GBK bytes inside strings are carried through as they are.
  if (auto v = engine::json::try_parse_bytes(*text)) return std::move(*v);
  throw engine::RuntimeError(std::string(what) + ": " + engine::json::refusal(*text));
}

std::optional<std::string> encode(const engine::Json& value) {
  // Only the empty string gives none; an empty object or list is still encoded.
  if (value.is_string() && value.get_ref<const std::string&>().empty()) return std::nullopt;
  return engine::json::dump(value);
}

engine::Json decode_record(std::optional<std::string_view> text, std::string_view what) {
  engine::Json value = decode(text, what);
  // An empty request travels as the JSON text "" and means no data.
  if (value.is_string() && value.get_ref<const std::string&>().empty()) return engine::Json::object();
  // The JSON text null also ends here, since it is not an object.
  if (!value.is_object()) throw engine::RuntimeError(std::string(what) + ": not a record");
  return value;
}

namespace {
// The returned pointer leads into `obj`, so it is valid only while that object lives unchanged. A
// value that is not an object has no fields and gives null, not an error.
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
  // The longest results, such as -1.2345678901234e-308, take 21 characters and the terminator.
  // Trailing zeros drop out: 2.50 gives 2.5, and 1e15 gives 1e+15.
  char text[32];
  std::snprintf(text, sizeof text, "%.14g", value);
  return text;
}

}  // namespace client::game_tools
