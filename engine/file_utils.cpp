#include "engine/file_utils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

FileUtils::FileUtils() { reset_search_paths(); }

void FileUtils::reset_search_paths() { search_paths_ = {TC_RESOURCE_DIR}; }

void FileUtils::set_search_paths(std::vector<std::string> paths) { search_paths_ = std::move(paths); }

void FileUtils::add_search_path(std::string path, bool front) {
  for (const auto& p : search_paths_) {
    if (p == path) return;
  }
  if (front) {
    search_paths_.insert(search_paths_.begin(), std::move(path));
  } else {
    search_paths_.push_back(std::move(path));
  }
}

std::string FileUtils::full_path_for(std::string_view name) const {
  if (name.empty()) return {};
  std::error_code ec;
  fs::path p{std::string(name)};
  if (p.is_absolute()) return fs::is_regular_file(p, ec) ? p.string() : std::string();
  for (const auto& dir : search_paths_) {
    fs::path candidate = fs::path(dir) / p;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

bool FileUtils::is_file_exist(std::string_view name) const { return !full_path_for(name).empty(); }

std::string FileUtils::get_bytes_from_file(std::string_view name, size_t max_bytes) const {
  std::string path = full_path_for(name);
  if (path.empty()) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // The whole file in one read where its size is known (then the rest of a file that grew, in
  // blocks): not one character at a time.
  constexpr size_t kBlock = 64 * 1024;
  const size_t limit = max_bytes == 0 ? std::string::npos : max_bytes;
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  size_t step = ec ? kBlock : static_cast<size_t>(std::clamp<uintmax_t>(size, 1, kBlock * 1024));
  std::string out;
  while (out.size() < limit) {
    const size_t at = out.size();
    const size_t n = std::min(step, limit - at);
    out.resize(at + n);
    in.read(out.data() + at, static_cast<std::streamsize>(n));
    const auto got = static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0));
    out.resize(at + got);
    if (got < n || in.peek() == std::char_traits<char>::eof()) break;
    step = kBlock;
  }
  return out;
}

std::string FileUtils::get_string_from_file(std::string_view name) const { return get_bytes_from_file(name); }

std::string FileUtils::folder_of(std::string_view name) {
  size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

}  // namespace engine
