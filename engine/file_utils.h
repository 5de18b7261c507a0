#pragma once
// File utilities: names are looked up in the search paths, in order; the resource folder is the
// default search path. An absolute name is used as it stands.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& instance();

  const std::vector<std::string>& search_paths() const { return search_paths_; }
  void set_search_paths(std::vector<std::string> paths);
  void add_search_path(std::string path, bool front = false);
  // Back to the resource folder alone.
  void reset_search_paths();
  // Grows whenever the search paths change: what was found where still holds at the same one.
  uint64_t search_generation() const { return generation_; }

  // Full path of the first file of that name in the search paths; empty when none exists.
  std::string full_path_for(std::string_view name) const;
  bool is_file_exist(std::string_view name) const;
  // The file's text; empty when it is missing or unreadable.
  std::string get_string_from_file(std::string_view name) const;
  // The file's first `max_bytes` bytes (all when 0); empty when missing.
  std::string get_bytes_from_file(std::string_view name, size_t max_bytes = 0) const;

  // The folder part of a name ("a/b/c.png" gives "a/b/"; "c.png" gives "").
  static std::string folder_of(std::string_view name);

 private:
  FileUtils();
  std::vector<std::string> search_paths_;
  uint64_t generation_ = 1;
};

}  // namespace engine
