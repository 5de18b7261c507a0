#pragma once
// The host's saved settings: key and text value pairs kept in one JSON file in a folder given to the
// simulated host. Every change rewrites the file atomically (a temporary file in the same folder,
// flushed to disk, then renamed over the old one), so a crash mid-write loses nothing saved before.
//
// Nothing a file holds is lost. A file that is there but cannot be read (its permissions, a folder
// or a pipe in its place, a read error, more than kMaxFileBytes) stops the host with an error naming
// it, and is left as it is: a host that went on without it would show the client its defaults in
// place of the saved values, and its first save would replace them. A file that is not a JSON object
// (or nests deeper than engine::json::max_depth) is set aside under the first free name of
// "settings.json.bad", "settings.json.bad.2", ... and the settings start empty. Entries whose value
// is not a text are reported, read as absent, and written back as they stand at every save.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/json.h"

namespace sim {

class Settings {
 public:
  // The largest settings file read or written.
  static constexpr std::size_t kMaxFileBytes = 16 << 20;

  // Reads "settings.json" in `folder` (made when missing); throws engine::RuntimeError for a file
  // that cannot be read, or a corrupt one that cannot be set aside. A value that is not UTF-8 stands
  // in the file as {"hex": its bytes in hex}.
  explicit Settings(std::filesystem::path folder);

  std::optional<std::string> get(const std::string& key) const;
  // Saves the pair; false when the file could not be written (the value is then not kept either)
  // or the key is not UTF-8. The key's entry that was no text, if any, is replaced.
  bool set(const std::string& key, const std::string& value);

  const std::map<std::string, std::string>& all() const { return values_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  bool write(const std::map<std::string, std::string>& values) const;
  void set_aside();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::map<std::string, std::string> values_;
  // Entries of the file whose value is no text, kept to be written back as they stand.
  std::map<std::string, engine::Json> kept_;
};

}  // namespace sim
