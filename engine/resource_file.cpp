/*
 * Loading only adds the file read, so both entry points share one set of checks. An empty file is
 * reported as missing, and valid JSON whose top level is not an object counts as malformed.
 */
#include "engine/resource_file.h"

#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {

std::optional<Json> load_resource_json(std::string_view name, std::string_view kind) {
  return parse_resource_json(FileUtils::instance().get_string_from_file(name), name, kind);
}

std::optional<Json> parse_resource_json(std::string_view text, std::string_view name, std::string_view kind) {
  if (text.empty()) {
    log::print(std::string(kind) + ": missing file \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  auto doc = json::try_parse(text);
  if (!doc || !doc->is_object()) {
    log::print(std::string(kind) + ": malformed file \"" + std::string(name) + "\"");
    return std::nullopt;
  }
  return doc;
}

}  // namespace engine
