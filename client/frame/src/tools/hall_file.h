#pragma once
// Files of the hall's shared image folder ("../5000/", beside the client's own) named by what the
// hall's services send. A name that would leave that folder is refused.
#include <string>
#include <string_view>

#include "engine/log.h"

namespace client {

inline constexpr std::string_view kHallImages = "../5000/";
inline constexpr std::string_view kDefaultTaskLogo = "task_icon_1.png";

// Whether a name stays inside the folder it is appended to: relative, no ".." step, no backslash or
// NUL that another file system might read as a separator or an end.
inline bool stays_in_folder(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  size_t from = 0;
  while (from <= name.size()) {
    size_t slash = name.find('/', from);
    std::string_view step = name.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from);
    if (step == "..") return false;
    if (slash == std::string_view::npos) break;
    from = slash + 1;
  }
  return true;
}

// The file of a task's logo; the default logo for a name that would leave the hall's folder.
inline std::string task_logo_file(std::string_view logo) {
  if (!stays_in_folder(logo)) {
    engine::log::print("task logo refused: it leaves the hall's image folder");
    return std::string(kHallImages) + std::string(kDefaultTaskLogo);
  }
  return std::string(kHallImages) + std::string(logo);
}

}  // namespace client
