#pragma once
// Skeletal animation data: our JSON armature file under the name the caller uses (e.g.
// "xxx.ExportJson"). A file holds one or more armatures, each with bones and movements.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BoneData {
  std::string name;
  std::string parent;                 // empty for a bone on the armature itself
  float x = 0, y = 0;                 // place relative to the parent bone (or the armature)
  std::vector<std::string> displays;  // sprite-frame or image names
  int display_index = 0;              // shown at first; -1 shows nothing
};

// A moment of a movement: the displays its bones show from then on, and their opacity then (a
// bone's opacity runs straight from one key that names it to the next, and holds before the first
// and after the last).
struct MovementKey {
  double at = 0;  // seconds into the round, within the movement's duration
  std::vector<std::pair<std::string, int>> displays;
  std::vector<std::pair<std::string, uint8_t>> opacity;
};

struct MovementData {
  std::string name;
  int duration_frames = 0;
  double duration = 0;  // seconds
  bool loop = false;
  // Bone name to the display it shows while the movement plays (-1: none); set when it starts.
  std::vector<std::pair<std::string, int>> displays;
  // In time order; every round of the movement passes them again.
  std::vector<MovementKey> keys;
};

struct ArmatureData {
  std::string name;
  std::string file;
  double frame_rate = 24;
  std::vector<BoneData> bones;
  std::vector<MovementData> movements;
  const MovementData* movement(std::string_view name) const;
};
using ArmatureDataPtr = std::shared_ptr<const ArmatureData>;

class ArmatureDataManager {
 public:
  static ArmatureDataManager& instance();
  // Loads the armatures of a file (again after a removal). A missing or malformed file adds
  // nothing and prints one debug line. True when loaded.
  bool add_armature_file_info(std::string_view file);
  // The same for the file's text as read.
  bool add_armature_file_info(std::string_view file, std::string_view text);
  void remove_armature_file_info(std::string_view file);
  void remove_all();
  ArmatureDataPtr get_armature_data(std::string_view name) const;

 private:
  ArmatureDataManager() = default;
  std::map<std::string, ArmatureDataPtr, std::less<>> armatures_;
  std::set<std::string, std::less<>> files_;
};

}  // namespace engine
