#pragma once
// Reading one of our JSON resource files: a missing or malformed file gives nothing and exactly
// one debug line naming the kind of resource, never an exception.
#include <optional>
#include <string_view>

#include "engine/json.h"

namespace engine {

std::optional<Json> load_resource_json(std::string_view name, std::string_view kind);
// The same for a file's text already read: empty text stands for a missing file.
std::optional<Json> parse_resource_json(std::string_view text, std::string_view name, std::string_view kind);

}  // namespace engine
