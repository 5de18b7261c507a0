#include "sim/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/json.h"
#include "engine/log.h"
#include "sim/text.h"

namespace sim {
namespace {

bool write_all(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

std::optional<std::string> from_hex(const std::string& hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = nibble(hex[i]), lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

[[noreturn]] void cannot_read(const std::filesystem::path& file, const std::string& why) {
  throw engine::RuntimeError("sim: the settings file " + file.string() + " exists but cannot be read (" + why +
                             "); it is left as it is and the host does not start");
}

// The settings file's bytes; none when there is no file. Opened without waiting (a pipe in its place
// has no writer) and checked before it is read.
std::optional<std::string> read_settings(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    cannot_read(file, std::strerror(errno));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st{};
  if (::fstat(fd, &st) != 0) cannot_read(file, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) cannot_read(file, "it is not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > Settings::kMaxFileBytes) {
    cannot_read(file, "it is larger than " + std::to_string(Settings::kMaxFileBytes) + " bytes");
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      cannot_read(file, std::strerror(errno));
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > Settings::kMaxFileBytes) cannot_read(file, "it grew while it was read");
  }
  return text;
}

void sync_folder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

Settings::Settings(std::filesystem::path folder) : folder_(std::move(folder)), file_(folder_ / "settings.json") {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto text = read_settings(file_);
  if (!text) return;
  // The reader also refuses a text nested deeper than the nesting limit.
  auto parsed = engine::json::try_parse(*text);
  if (!parsed || !parsed->is_object()) {
    set_aside();
    return;
  }
  for (auto& [key, value] : parsed->items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
      continue;
    }
    if (value.is_object() && value.size() == 1 && value.contains("hex") && value["hex"].is_string()) {
      if (auto bytes = from_hex(value["hex"].get<std::string>())) {
        values_[key] = *bytes;
        continue;
      }
    }
    engine::log::print("sim: saved setting '" + key +
                       "' is not a text; the client reads its default, and the file keeps it as it stands");
    kept_[key] = std::move(value);
  }
}

void Settings::set_aside() {
  // A hard link to a free name, then the old name dropped: an earlier corrupt file is never replaced.
  for (int n = 1; n <= 1000; ++n) {
    const auto to = folder_ / ("settings.json.bad" + (n == 1 ? std::string() : "." + std::to_string(n)));
    if (::link(file_.c_str(), to.c_str()) == 0) {
      ::unlink(file_.c_str());
      sync_folder(folder_);
      engine::log::print("sim: settings file " + file_.string() + " is not a JSON object of texts; set aside as " +
                         to.string() + ", the settings start empty");
      return;
    }
    if (errno != EEXIST) {
      throw engine::RuntimeError("sim: the settings file " + file_.string() +
                                 " is not a JSON object of texts and cannot be set aside (" + std::strerror(errno) +
                                 "); it is left as it is and the host does not start");
    }
  }
  throw engine::RuntimeError("sim: the settings file " + file_.string() +
                             " is not a JSON object of texts, and 1000 files are set aside already; it is left as "
                             "it is and the host does not start");
}

std::optional<std::string> Settings::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Settings::set(const std::string& key, const std::string& value) {
  // Keys are the client's own names; one that is not UTF-8 cannot be a key of the file.
  if (!text::is_utf8(key)) return false;
  auto next = values_;
  next[key] = value;
  if (!write(next)) return false;
  values_ = std::move(next);
  kept_.erase(key);
  return true;
}

bool Settings::write(const std::map<std::string, std::string>& values) const {
  // Entries the client cannot read stay as they stand; a value the client saved takes their place.
  engine::Json obj = engine::Json::object();
  for (const auto& [k, v] : kept_) obj[k] = v;
  // A value that is not UTF-8 (a GBK text, say) is kept byte for byte as {"hex": ...}, so that it
  // reads back as it was saved.
  for (auto& [k, v] : values) obj[k] = text::is_utf8(v) ? engine::Json(v) : engine::Json{{"hex", text::to_hex(v)}};
  std::string text = obj.dump(1, ' ') + "\n";
  if (text.size() > kMaxFileBytes) return false;  // it could not be read back
  auto temp = folder_ / ("settings.json.tmp" + std::to_string(::getpid()));
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, text) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), file_.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  sync_folder(folder_);
  return true;
}

}  // namespace sim
