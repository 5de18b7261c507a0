#pragma once
// The JSON reader and writer (nlohmann::json) with the small typed accessors every layer uses:
// an absent key gives the default, absent and null are told apart, integers are 64-bit, and a
// text that is not JSON raises the runtime error.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/error.h"

namespace engine {

using Json = nlohmann::json;

namespace json {

// The deepest nesting of arrays and objects that a text from outside may have (messages, pushes,
// records, saved settings, resource files, service replies). What the system sends is far
// shallower; a deeper text is refused where it is read, so that nothing deeper reaches a copy, a
// dump or a recursion, and printers of values cut a deeper one short at the same depth.
inline constexpr int max_depth = 128;

// Every reader below refuses a text nested deeper than max_depth as it refuses one that is not JSON.
// Parses a text; throws RuntimeError (naming `what` and the refusal below) when it is not valid JSON.
Json parse(std::string_view text, std::string_view what = "json");
// Whether a text nests arrays and objects deeper than max_depth before it goes wrong otherwise.
bool too_deep(std::string_view text);
// What a reader refused in a text, for an error message: "nested deeper than 128 levels" where it
// nests too deep, else "not valid JSON".
std::string refusal(std::string_view text);
// Parses a text; nullopt when it is not valid JSON.
std::optional<Json> try_parse(std::string_view text);
// As try_parse, but a string's bytes from 0x80 up are kept as they are, UTF-8 or not (GBK inside
// the strings of a host's text); the value then holds them as its strings' bytes.
std::optional<Json> try_parse_bytes(std::string_view text);
// One key's value of a JSON text's top-level object, read as try_parse_bytes reads the whole text
// without building the rest: `valid` false for a text that is not JSON, `object` false for one
// whose value is not an object, `value` none where the key is missing.
struct Member {
  bool valid = false;
  bool object = false;
  std::optional<Json> value;
};
Member try_parse_member_bytes(std::string_view text, std::string_view key);
// Compact text of a value (UTF-8 kept as is).
std::string dump(const Json& value);

bool has(const Json& obj, std::string_view key);       // key present, null included
bool is_null(const Json& obj, std::string_view key);   // key present and null

// Lenient readers: absent, null or a value of another type gives the default.
int64_t get_int(const Json& obj, std::string_view key, int64_t def = 0);
double get_number(const Json& obj, std::string_view key, double def = 0.0);
bool get_bool(const Json& obj, std::string_view key, bool def = false);
std::string get_string(const Json& obj, std::string_view key, std::string_view def = "");
const Json& get(const Json& obj, std::string_view key);  // null value when absent

// Strict readers: absent, null or another type raise RuntimeError naming the key.
int64_t need_int(const Json& obj, std::string_view key);
int64_t need_int_in(const Json& obj, std::string_view key, int64_t lo, int64_t hi);
double need_number(const Json& obj, std::string_view key);
bool need_bool(const Json& obj, std::string_view key);
std::string need_string(const Json& obj, std::string_view key);
const Json& need_array(const Json& obj, std::string_view key);
const Json& need_object(const Json& obj, std::string_view key);

// Integer value of a JSON number (a whole float counts); nullopt for anything else.
std::optional<int64_t> as_int(const Json& value);

}  // namespace json
}  // namespace engine
