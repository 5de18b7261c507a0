#include "engine/file_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace engine {
namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

FileUtils::FileUtils() { reset_search_paths(); }

void FileUtils::reset_search_paths() {
  search_paths_ = {TC_RESOURCE_DIR};
  ++generation_;
}

void FileUtils::set_search_paths(std::vector<std::string> paths) {
  search_paths_ = std::move(paths);
  ++generation_;
}

void FileUtils::add_search_path(std::string path, bool front) {
  for (const auto& p : search_paths_) {
    if (p == path) return;
  }
  if (front) {
    search_paths_.insert(search_paths_.begin(), std::move(path));
  } else {
    search_paths_.push_back(std::move(path));
  }
  ++generation_;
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

namespace {

// An open regular file of that path, or -1 (a directory or other special file is no file). Opened
// without blocking, since opening a FIFO waits for a writer, and checked before anything is read.
int open_regular(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  // A regular file reads the same either way; blocking reads keep the loop below simple.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Up to `want` bytes appended to `out`; false at the end of the file or on an error.
bool read_some(int fd, std::string& out, size_t want) {
  const size_t at = out.size();
  out.resize(at + want);
  ssize_t got;
  do {
    got = ::read(fd, out.data() + at, want);
  } while (got < 0 && errno == EINTR);
  out.resize(at + static_cast<size_t>(std::max<ssize_t>(got, 0)));
  return got > 0;
}

}  // namespace

std::string FileUtils::get_bytes_from_file(std::string_view name, size_t max_bytes) const {
  if (name.empty()) return {};
  // Opened straight away in each search path in turn, without asking first whether it is there:
  // a start-up reads a hundred files, and every call to the system counts.
  const std::string n(name);
  struct stat st {};
  int fd = -1;
  if (fs::path(n).is_absolute()) {
    fd = open_regular(n, st);
  } else {
    for (const auto& dir : search_paths_) {
      if ((fd = open_regular((fs::path(dir) / n).string(), st)) >= 0) break;
    }
  }
  if (fd < 0) return {};
  const size_t limit = max_bytes == 0 ? std::string::npos : max_bytes;
  std::string out;
  if (st.st_size > 0) {
    // The whole file in one read, as large as it was when it was opened.
    const size_t want = std::min(static_cast<size_t>(st.st_size), limit);
    while (out.size() < want && read_some(fd, out, want - out.size())) {
    }
  } else {
    // No size to go by (a file the system makes up as it is read): blocks to the end.
    constexpr size_t kBlock = 64 * 1024;
    while (out.size() < limit && read_some(fd, out, std::min(kBlock, limit - out.size()))) {
    }
  }
  ::close(fd);
  return out;
}

std::string FileUtils::get_string_from_file(std::string_view name) const { return get_bytes_from_file(name); }

std::string FileUtils::folder_of(std::string_view name) {
  size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

}  // namespace engine
