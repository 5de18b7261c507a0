#pragma once
// The game's JSON tools: decoding host and server texts and encoding values, over engine/json.h.
// Texts from the host and the server may carry GBK bytes inside JSON strings (nicknames, chat and
// system texts); decoding keeps such bytes exactly as sent, so they can be converted afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace client::game_tools {

// The decoded value of a JSON text; an empty object for none or the empty text. A text that is not
// JSON raises RuntimeError naming `what`. String bytes that are not UTF-8 are kept unchanged.
engine::Json decode(std::optional<std::string_view> text, std::string_view what = "json");

// The JSON text of a value; none for the empty text (a JSON string that is empty).
std::optional<std::string> encode(const engine::Json& value);

// A decoded payload that must be a record: an empty record for none, the empty text or the JSON
// text ""; a text
// that is not JSON, or JSON that is not an object, raises RuntimeError naming `what`.
engine::Json decode_record(std::optional<std::string_view> text, std::string_view what);

// Optional fields of a payload, strictly typed: none when absent or null; a value of another kind
// (or an integer beyond 64 bits) raises RuntimeError naming the key.
std::optional<int64_t> field_int(const engine::Json& obj, std::string_view key);
std::optional<std::string> field_string(const engine::Json& obj, std::string_view key);
const engine::Json* field_array(const engine::Json& obj, std::string_view key);
const engine::Json* field_object(const engine::Json& obj, std::string_view key);
// An integer entry of a list; RuntimeError naming `what` for anything else.
int64_t item_int(const engine::Json& item, std::string_view what);

// A number as texts write it: the shortest decimal form with up to 14 significant digits.
std::string number_text(double value);

}  // namespace client::game_tools
