#include "engine/json.h"

#include <cmath>
#include <vector>

#include "engine/json_scan.h"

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

// Builds a value from the event reader's events, as the library's own parser builds it: positive
// whole numbers unsigned, negative ones signed, a key given twice taking its last value.
class dom_builder {
 public:
  explicit dom_builder(Json& root) : root_(root) {}

  bool null() { return put(Json(nullptr)) != nullptr; }
  bool boolean(bool b) { return put(Json(b)) != nullptr; }
  bool number_integer(Json::number_integer_t i) { return put(Json(i)) != nullptr; }
  bool number_unsigned(Json::number_unsigned_t u) { return put(Json(u)) != nullptr; }
  bool number_float(Json::number_float_t d, const std::string&) { return put(Json(d)) != nullptr; }
  bool string(std::string& s) { return put(Json(std::move(s))) != nullptr; }
  bool binary(Json::binary_t&) { return false; }
  bool key(std::string& k) {
    key_ = std::move(k);
    return true;
  }
  bool start_object(std::size_t) { return open(Json::object()); }
  bool start_array(std::size_t) { return open(Json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

 private:
  // The open containers, innermost last: each is an element of the one before, which gets no new
  // element while it is open, so the pointers hold.
  Json* put(Json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
      return &root_;
    }
    Json& top = *open_.back();
    if (top.is_array()) {
      top.push_back(std::move(v));
      return &top.back();
    }
    Json& slot = top[key_];
    slot = std::move(v);
    return &slot;
  }
  bool open(Json&& container) {
    Json* v = put(std::move(container));
    open_.push_back(v);
    return true;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Json*> open_;
  std::string key_;
};

// The event reader builds the value: it reads exactly what the library's parser reads, several
// times faster (payloads, host texts and resource files all come through here).
std::optional<Json> build(std::string_view text, HighBytes high) {
  Json v;
  dom_builder builder(v);
  if (!scan(text, builder, high)) return std::nullopt;
  return v;
}
// Builds only the value of one key of the top-level object, the last one where the key comes
// twice (as the whole value would keep it); the rest is read and checked, not built.
class member_builder {
 public:
  member_builder(std::string_view key, Member& out) : key_(key), out_(out) {}

  bool null() { return put([](dom_builder& b) { return b.null(); }); }
  bool boolean(bool v) { return put([v](dom_builder& b) { return b.boolean(v); }); }
  bool number_integer(Json::number_integer_t v) { return put([v](dom_builder& b) { return b.number_integer(v); }); }
  bool number_unsigned(Json::number_unsigned_t v) { return put([v](dom_builder& b) { return b.number_unsigned(v); }); }
  bool number_float(Json::number_float_t v, const std::string& t) {
    return put([&](dom_builder& b) { return b.number_float(v, t); });
  }
  bool string(std::string& s) { return put([&](dom_builder& b) { return b.string(s); }); }
  bool binary(Json::binary_t&) { return false; }
  bool key(std::string& k) {
    if (depth_ == 1) {
      if (k == key_) {
        out_.value.emplace();
        builder_.emplace(*out_.value);
      }
      return true;
    }
    return builder_ ? builder_->key(k) : true;
  }
  bool start_object(std::size_t n) {
    if (depth_++ == 0) {
      out_.object = true;
      return true;
    }
    return !builder_ || builder_->start_object(n);
  }
  bool start_array(std::size_t n) {
    ++depth_;
    return !builder_ || builder_->start_array(n);
  }
  bool end_object() { return close([](dom_builder& b) { return b.end_object(); }); }
  bool end_array() { return close([](dom_builder& b) { return b.end_array(); }); }

 private:
  // A value at the top level is the whole text (not an object); one inside the member goes to
  // its builder, which is done once the member's own value is.
  template <class Event>
  bool put(Event&& event) {
    if (!builder_) return true;
    const bool ok = event(*builder_);
    if (depth_ == 1) builder_.reset();
    return ok;
  }
  template <class Event>
  bool close(Event&& event) {
    --depth_;
    if (!builder_ || depth_ == 0) return true;
    const bool ok = event(*builder_);
    if (depth_ == 1) builder_.reset();
    return ok;
  }

  std::string_view key_;
  Member& out_;
  int depth_ = 0;
  std::optional<dom_builder> builder_;
};
}  // namespace

Member try_parse_member_bytes(std::string_view text, std::string_view key) {
  Member out;
  member_builder builder(key, out);
  out.valid = scan(text, builder, HighBytes::raw);
  if (!out.valid) out.object = false;
  if (!out.object) out.value.reset();
  return out;
}

std::optional<Json> try_parse(std::string_view text) { return build(text, HighBytes::utf8); }
std::optional<Json> try_parse_bytes(std::string_view text) { return build(text, HighBytes::raw); }

namespace {
// Takes every event and keeps nothing.
struct no_value {
  bool null() { return true; }
  bool boolean(bool) { return true; }
  bool number_integer(Json::number_integer_t) { return true; }
  bool number_unsigned(Json::number_unsigned_t) { return true; }
  bool number_float(Json::number_float_t, const std::string&) { return true; }
  bool string(std::string&) { return true; }
  bool binary(Json::binary_t&) { return false; }
  bool key(std::string&) { return true; }
  bool start_object(std::size_t) { return true; }
  bool start_array(std::size_t) { return true; }
  bool end_object() { return true; }
  bool end_array() { return true; }
};
}  // namespace

bool too_deep(std::string_view text) {
  no_value nothing;
  Scanner<no_value> scanner(text, nothing, HighBytes::raw);
  return !scanner.run() && scanner.too_deep();
}

std::string refusal(std::string_view text) {
  return too_deep(text) ? "nested deeper than " + std::to_string(max_depth) + " levels" : "not valid JSON";
}

Json parse(std::string_view text, std::string_view what) {
  std::optional<Json> v = try_parse(text);
  if (!v) throw RuntimeError(std::string(what) + ": " + refusal(text));
  return std::move(*v);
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
