#pragma once
// The game's JSON tools: decoding host and server texts and encoding values, over engine/json.h.
// Texts from the host and the server may carry GBK bytes inside JSON strings (nicknames, chat and
// system texts); decoding keeps such bytes exactly as sent, so they can be converted afterwards.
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

}  // namespace client::game_tools
