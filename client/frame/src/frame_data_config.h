#pragma once
// The record templates of the host's room, user, prop and game records, and the rule that lays a
// host text over them. A record is a JSON object: every template key is always present, and keys
// the host sends beyond the template are kept, so a reader finds each field it knows by name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json.h"

namespace client {

using Record = engine::Json;

// The four templates (constant records). Copy before changing.
const Record& frame_room_data();
const Record& frame_user_data();
const Record& frame_prop_data();
const Record& frame_game_data();

// Converts a nickname from GBK to UTF-8 (the host's text conversion).
using NicknameConverter = std::function<std::string(const std::string&)>;

// Lays one host text over a fresh copy of `templ`:
// - no text or an empty text gives the copy unchanged;
// - the text must decode as a JSON object, else RuntimeError (naming `what`);
// - every key of the object overwrites or extends the copy, a null value included;
// - when `convert_nickname` is given and the object holds a text `nickname`, the text is converted
//   before it is stored (a nickname that is null or not a text is stored as sent, unconverted).
Record merge_record(const Record& templ, const std::optional<std::string>& text, std::string_view what,
                    const NicknameConverter& convert_nickname = nullptr);

// The value under `key` of the record merge_record makes, without making the record (one field read
// at every discard): the same errors, the host's value where its object holds the key, else the
// template's, else null.
engine::Json record_field(const Record& templ, const std::optional<std::string>& text, std::string_view what,
                          std::string_view key, const NicknameConverter& convert_nickname = nullptr);

}  // namespace client
