#include "sim/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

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
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  auto parsed = engine::json::try_parse(text);
  if (!parsed || !parsed->is_object()) {
    engine::log::print("sim: settings file " + file_.string() + " is not a JSON object; set aside");
    std::filesystem::rename(file_, folder_ / "settings.json.bad", ec);
    return;
  }
  for (auto& [key, value] : parsed->items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_object() && value.size() == 1 && value.contains("hex") && value["hex"].is_string()) {
      if (auto bytes = from_hex(value["hex"].get<std::string>())) values_[key] = *bytes;
    }
  }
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
  return true;
}

bool Settings::write(const std::map<std::string, std::string>& values) const {
  engine::Json obj = engine::Json::object();
  // A value that is not UTF-8 (a GBK text, say) is kept byte for byte as {"hex": ...}, so that it
  // reads back as it was saved.
  for (auto& [k, v] : values) obj[k] = text::is_utf8(v) ? engine::Json(v) : engine::Json{{"hex", text::to_hex(v)}};
  std::string text = obj.dump(1, ' ') + "\n";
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
