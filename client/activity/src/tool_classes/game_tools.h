#pragma once
// The activity's own JSON wrappers and the text form of a table that the rules hand to their
// message hook. Kept apart from the game client's tools: the module is loaded on its own.
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace activity {

namespace game_tools {

// Decodes a JSON text from the host. "" (or no text) gives an empty table; a text that is not
// JSON raises engine::RuntimeError.
engine::Json decode(std::optional<std::string_view> text);

// The JSON text of a value: whole numbers without a fraction, every empty table or list as {}.
// The text "" gives nothing.
std::optional<std::string> encode(const engine::Json& value);

}  // namespace game_tools

// Brace-list text form of a table: list entries by value alone, keyed entries as key:value.
// Anything that is not a table gives "".
std::string TableToStr(const engine::Json& table);
// Text form of one value: a table by TableToStr, a text in double quotes, anything else plain.
std::string ToStringEx(const engine::Json& value);

}  // namespace activity
