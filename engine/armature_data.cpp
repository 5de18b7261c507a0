/*
 * Reads JSON armature files into plain data and keeps the armatures by name.
 * add_armature_file_info() parses a file, read_armature() converts each armature in it with the
 * help of read_keys() and read_displays(), and the manager stores the result as shared read-only
 * data. files_ records which files are loaded, and each armature carries its file's name so that a
 * removal can find it. Data already handed out lives on after a removal for as long as someone
 * holds it.
 */
#include "engine/armature_data.h"

#include <algorithm>
#include <cmath>

#include "engine/file_utils.h"
#include "engine/json.h"
#include "engine/resource_file.h"

namespace engine {
namespace {
// Drops the folder and everything from the first dot of the base name: "res/hero.v2.json" gives
// "hero".
std::string stem_of(std::string_view file) {
  size_t slash = file.rfind('/');
  std::string_view base = slash == std::string_view::npos ? file : file.substr(slash + 1);
  size_t dot = base.find('.');
  return std::string(dot == std::string_view::npos ? base : base.substr(0, dot));
}

// A file names at most this many keys per movement; the rest are left out.
constexpr size_t kMaxKeys = 256;

// Bone name to display index, as a movement or a key names them.
std::vector<std::pair<std::string, int>> read_displays(const Json& shown) {
  std::vector<std::pair<std::string, int>> out;
  if (!shown.is_object()) return out;
  for (const auto& [bone, index] : shown.items()) {
    // Clamping happens in 64 bits, before the cast, so a huge number cannot wrap round to a valid
    // index. Entries that as_int() gives no value for are skipped.
    if (auto i = json::as_int(index)) out.emplace_back(bone, static_cast<int>(std::clamp<int64_t>(*i, -1, 1 << 20)));
  }
  return out;
}

// mv.duration must be filled in already, because key times are clamped to it: in a 0.5 s movement
// a key at 2 s lands on 0.5. The frame rate must be above 0, as it divides the frame numbers.
std::vector<MovementKey> read_keys(const Json& list, const MovementData& mv, double frame_rate) {
  std::vector<MovementKey> keys;
  if (!list.is_array()) return keys;
  for (const Json& k : list) {
    // The limit counts accepted keys in file order, before sorting, so it keeps the first ones
    // listed rather than the earliest in time.
    if (keys.size() == kMaxKeys) break;
    if (!k.is_object()) continue;
    double at = json::has(k, "seconds") ? json::get_number(k, "seconds") : json::get_number(k, "frame") / frame_rate;
    if (!std::isfinite(at)) continue;
    MovementKey key;
    key.at = std::clamp(at, 0.0, mv.duration);
    key.displays = read_displays(json::get(k, "displays"));
    const Json& opacity = json::get(k, "opacity");
    if (opacity.is_object()) {
      for (const auto& [bone, value] : opacity.items()) {
        if (!value.is_number()) continue;
        const double v = value.get<double>();
        if (std::isfinite(v)) key.opacity.emplace_back(bone, static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0))));
      }
    }
    keys.push_back(std::move(key));
  }
  // The sort has to be stable: keys at the same time keep their file order, and the player lets
  // the later one win.
  std::stable_sort(keys.begin(), keys.end(), [](const MovementKey& a, const MovementKey& b) { return a.at < b.at; });
  return keys;
}

// The armature's own frame rate goes before the file's, and its name falls back to the file's
// stem. A list that is missing or not an array is read as empty.
ArmatureData read_armature(const Json& a, const std::string& file, double file_rate) {
  ArmatureData data;
  data.file = file;
  data.name = json::get_string(a, "name", stem_of(file));
  data.frame_rate = json::get_number(a, "frame_rate", file_rate);
  // Written as a negation so that NaN is caught along with zero and negative rates; the rate is a
  // divisor further down.
  if (!(data.frame_rate > 0)) data.frame_rate = 24;
  for (const Json& b : json::get(a, "bones").is_array() ? json::get(a, "bones") : Json::array()) {
    BoneData bone;
    bone.name = json::get_string(b, "name");
    bone.parent = json::get_string(b, "parent");
    bone.x = static_cast<float>(json::get_number(b, "x"));
    bone.y = static_cast<float>(json::get_number(b, "y"));
    for (const Json& d : json::get(b, "displays").is_array() ? json::get(b, "displays") : Json::array()) {
      if (d.is_string()) bone.displays.push_back(d.get<std::string>());
    }
    bone.display_index = static_cast<int>(json::get_int(b, "display_index", 0));
    // A bone without displays ends up here too: its default index 0 is not below a count of 0, so
    // it becomes -1 and shows nothing.
    if (bone.display_index >= static_cast<int>(bone.displays.size())) bone.display_index = -1;
    data.bones.push_back(std::move(bone));
  }
  for (const Json& m : json::get(a, "movements").is_array() ? json::get(a, "movements") : Json::array()) {
    MovementData mv;
    mv.name = json::get_string(m, "name");
    mv.loop = json::get_bool(m, "loop");
    // A length in seconds goes before one in frames, and the other unit is derived: at 24 frames
    // per second, "seconds" 0.5 gives 12 frames and "duration" 12 gives 0.5 s. Negative lengths
    // become 0.
    if (json::has(m, "seconds")) {
      mv.duration = std::max(0.0, json::get_number(m, "seconds"));
      mv.duration_frames = static_cast<int>(std::lround(mv.duration * data.frame_rate));
    } else {
      mv.duration_frames = static_cast<int>(std::max<int64_t>(0, json::get_int(m, "duration")));
      mv.duration = mv.duration_frames / data.frame_rate;
    }
    mv.displays = read_displays(json::get(m, "displays"));
    mv.keys = read_keys(json::get(m, "keys"), mv, data.frame_rate);
    data.movements.push_back(std::move(mv));
  }
  return data;
}
}  // namespace

// A linear search; with duplicate names the first movement wins.
const MovementData* ArmatureData::movement(std::string_view n) const {
  for (const auto& m : movements) {
    if (m.name == n) return &m;
  }
  return nullptr;
}

ArmatureDataManager& ArmatureDataManager::instance() {
  static ArmatureDataManager manager;
  return manager;
}

bool ArmatureDataManager::add_armature_file_info(std::string_view file_name) {
  // Checked here as well as in the overload below, so that a loaded file is not read from disk
  // again.
  if (files_.count(file_name)) return true;
  return add_armature_file_info(file_name, FileUtils::instance().get_string_from_file(file_name));
}

bool ArmatureDataManager::add_armature_file_info(std::string_view file_name, std::string_view text) {
  std::string file(file_name);
  if (files_.count(file)) return true;
  auto doc = parse_resource_json(text, file, "armature");
  if (!doc) return false;
  double rate = json::get_number(*doc, "frame_rate", 24);
  const Json& list = json::get(*doc, "armatures");
  if (list.is_array()) {
    for (const Json& a : list) {
      auto data = std::make_shared<ArmatureData>(read_armature(a, file, rate));
      // An armature of the same name from an earlier file is replaced, and then belongs to this
      // file: removing the earlier file leaves it in place.
      armatures_[data->name] = std::move(data);
    }
  } else {
    auto data = std::make_shared<ArmatureData>(read_armature(*doc, file, rate));
    armatures_[data->name] = std::move(data);
  }
  // Recorded only after a successful parse, so a file that failed can be tried again.
  files_.insert(std::move(file));
  return true;
}

void ArmatureDataManager::remove_armature_file_info(std::string_view file) {
  auto f = files_.find(file);
  if (f == files_.end()) return;
  files_.erase(f);
  for (auto it = armatures_.begin(); it != armatures_.end();) {
    // erase() returns the next iterator, which keeps the walk valid while entries are removed.
    it = it->second->file == file ? armatures_.erase(it) : std::next(it);
  }
}

void ArmatureDataManager::remove_all() {
  armatures_.clear();
  files_.clear();
}

ArmatureDataPtr ArmatureDataManager::get_armature_data(std::string_view name) const {
  auto it = armatures_.find(name);
  return it == armatures_.end() ? nullptr : it->second;
}

}  // namespace engine
