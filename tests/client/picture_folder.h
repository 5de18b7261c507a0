#pragma once
// The folder a picture test writes to: TC_PICTURE_DIR when set, else one of the process's own, which
// goes with the process so that test runs leave no pictures behind.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace client::testing {

inline const std::filesystem::path& picture_folder() {
  struct Folder {
    std::filesystem::path path;
    bool own = false;
    Folder() {
      const char* dir = std::getenv("TC_PICTURE_DIR");
      own = !dir || !*dir;
      path = own ? std::filesystem::temp_directory_path() / ("tc_pictures_" + std::to_string(::getpid()))
                 : std::filesystem::path(dir);
      std::filesystem::create_directories(path);
    }
    ~Folder() {
      std::error_code ignored;
      if (own) std::filesystem::remove_all(path, ignored);
    }
  };
  static const Folder folder;
  return folder.path;
}

}  // namespace client::testing
