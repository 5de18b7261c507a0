#pragma once
// The host's saved settings: key and text value pairs kept in one JSON file in a folder given to the
// simulated host. Every change rewrites the file atomically (a temporary file in the same folder,
// flushed to disk, then renamed over the old one), so a crash mid-write loses nothing saved before.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace sim {

class Settings {
 public:
  // Reads "settings.json" in `folder` (made when missing). A file that is not a JSON object of texts
  // is set aside as "settings.json.bad" and the settings start empty; entries that are not texts are
  // dropped. A value that is not UTF-8 stands in the file as {"hex": its bytes in hex}.
  explicit Settings(std::filesystem::path folder);

  std::optional<std::string> get(const std::string& key) const;
  // Saves the pair; false when the file could not be written (the value is then not kept either)
  // or the key is not UTF-8.
  bool set(const std::string& key, const std::string& value);

  const std::map<std::string, std::string>& all() const { return values_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  bool write(const std::map<std::string, std::string>& values) const;

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
};

}  // namespace sim
