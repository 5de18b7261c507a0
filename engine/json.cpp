#include "engine/json.h"

#include <cmath>

namespace engine::json {
namespace {
const Json& null_json() {
  static const Json n;
  return n;
}
const Json* find(const Json& obj, std::string_view key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}
[[noreturn]] void fail(std::string_view key, const char* why) {
  throw RuntimeError("json field '" + std::string(key) + "' " + why);
}
const Json& need(const Json& obj, std::string_view key) {
  const Json* v = find(obj, key);
  if (!v) fail(key, "is missing");
  if (v->is_null()) fail(key, "is null");
  return *v;
}
}  // namespace

Json parse(std::string_view text, std::string_view what) {
  Json v = Json::parse(text.begin(), text.end(), nullptr, false);
  if (v.is_discarded()) throw RuntimeError(std::string(what) + ": not valid JSON");
  return v;
}

std::optional<Json> try_parse(std::string_view text) {
  Json v = Json::parse(text.begin(), text.end(), nullptr, false);
  if (v.is_discarded()) return std::nullopt;
  return v;
}

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool has(const Json& obj, std::string_view key) { return find(obj, key) != nullptr; }
bool is_null(const Json& obj, std::string_view key) {
  const Json* v = find(obj, key);
  return v && v->is_null();
}

std::optional<int64_t> as_int(const Json& v) {
  // Unsigned first: an unsigned number also counts as an integer, and one beyond the signed range
  // would wrap round to a negative one.
  if (v.is_number_unsigned()) {
    auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.2e18) return static_cast<int64_t>(d);
  }
  return std::nullopt;
}

int64_t get_int(const Json& obj, std::string_view key, int64_t def) {
  const Json* v = find(obj, key);
  if (!v) return def;
  auto i = as_int(*v);
  return i ? *i : def;
}
double get_number(const Json& obj, std::string_view key, double def) {
  const Json* v = find(obj, key);
  return v && v->is_number() ? v->get<double>() : def;
}
bool get_bool(const Json& obj, std::string_view key, bool def) {
  const Json* v = find(obj, key);
  return v && v->is_boolean() ? v->get<bool>() : def;
}
std::string get_string(const Json& obj, std::string_view key, std::string_view def) {
  const Json* v = find(obj, key);
  return v && v->is_string() ? v->get<std::string>() : std::string(def);
}
const Json& get(const Json& obj, std::string_view key) {
  const Json* v = find(obj, key);
  return v ? *v : null_json();
}

int64_t need_int(const Json& obj, std::string_view key) {
  auto i = as_int(need(obj, key));
  if (!i) fail(key, "is not an integer");
  return *i;
}
int64_t need_int_in(const Json& obj, std::string_view key, int64_t lo, int64_t hi) {
  int64_t i = need_int(obj, key);
  if (i < lo || i > hi) {
    throw RuntimeError("json field '" + std::string(key) + "' = " + std::to_string(i) + " out of range " +
                       std::to_string(lo) + ".." + std::to_string(hi));
  }
  return i;
}
double need_number(const Json& obj, std::string_view key) {
  const Json& v = need(obj, key);
  if (!v.is_number()) fail(key, "is not a number");
  return v.get<double>();
}
bool need_bool(const Json& obj, std::string_view key) {
  const Json& v = need(obj, key);
  if (!v.is_boolean()) fail(key, "is not a boolean");
  return v.get<bool>();
}
std::string need_string(const Json& obj, std::string_view key) {
  const Json& v = need(obj, key);
  if (!v.is_string()) fail(key, "is not a string");
  return v.get<std::string>();
}
const Json& need_array(const Json& obj, std::string_view key) {
  const Json& v = need(obj, key);
  if (!v.is_array()) fail(key, "is not an array");
  return v;
}
const Json& need_object(const Json& obj, std::string_view key) {
  const Json& v = need(obj, key);
  if (!v.is_object()) fail(key, "is not an object");
  return v;
}

}  // namespace engine::json
