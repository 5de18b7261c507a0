#pragma once
// The resource names the game's code can ask for, one list per owner (each in its own file), so
// that the resource test covers every one of them.
#include <string>
#include <vector>

namespace client::testing {

struct ResourceNames {
  std::vector<std::string> frames;  // sprite frames of the table scene's atlases
  std::vector<std::string> files;   // images and other files under the resource root
  std::vector<std::string> fonts;   // bitmap fonts
  // Armatures with the movements asked for by name, and the number of movements asked for by index.
  struct Armature {
    std::string name;
    std::vector<std::string> movements;
    int indexed = 0;
  };
  std::vector<Armature> armatures;
};

ResourceNames scene_resource_names();
ResourceNames flow_resource_names();
ResourceNames claims_resource_names();
ResourceNames extras_resource_names();

}  // namespace client::testing
