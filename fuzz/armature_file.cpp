// Armature files: the input is an armature file's text, read as if it stood beside the game's
// animations. Every armature it defines (the first eight) is made, each movement played by name
// and by index, once and looping, for a few frames, and drawn.
#include <string>
#include <vector>

#include "engine/armature.h"
#include "engine/armature_animation.h"
#include "engine/armature_data.h"
#include "engine/json.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  const std::string file = "layout3d/animation/fuzz.ExportJson";
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ArmatureDataManager& manager = engine::ArmatureDataManager::instance();
  manager.remove_all();
  if (manager.add_armature_file_info(file, text)) {
    fuzz::FuzzScene scene;
    std::vector<std::string> names;
    const engine::Json doc = engine::json::try_parse(text).value_or(engine::Json());
    const engine::Json& list = engine::json::get(doc, "armatures");
    if (list.is_array()) {
      for (const auto& a : list) {
        if (names.size() < 8) names.push_back(engine::json::get_string(a, "name"));
      }
    } else {
      names.push_back(engine::json::get_string(doc, "name"));
    }
    for (const std::string& name : names) {
      auto armature = engine::Armature::create(name);
      if (!armature) continue;
      armature->set_position(160, 90);
      scene.scene().add_child(armature);
      const auto data_of = engine::ArmatureDataManager::instance().get_armature_data(name);
      const size_t movements = data_of ? std::min<size_t>(data_of->movements.size(), 6) : 0;
      for (size_t m = 0; m < movements; ++m) {
        armature->get_animation()->play(data_of->movements[m].name, m % 2 == 0 ? -1 : 1);
        for (int i = 0; i < 4; ++i) engine::director().step(1.0 / 7);
      }
      armature->get_animation()->play_with_index(static_cast<int>(movements) + 1);
      armature->get_animation()->play_with_index(-1);
      engine::director().step(1.0 / 30);
    }
    scene.play_and_draw(2);
  }
  manager.remove_all();
  return 0;
}
