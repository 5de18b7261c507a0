#pragma once
// The names of the table scene's resources: what `game_layer::init` loads and `destroy` unloads,
// and what the placeholder-art generator and the resource test read. Header-only, so the tools can
// use it.
#include <string>
#include <vector>

namespace client {

// The sprite-frame atlases of the table scene.
inline const std::vector<std::string>& game_atlases() {
  static const std::vector<std::string> atlases = {
      "resources/table.plist",       "resources/finish.plist",     "resources/flash.plist",
      "resources/G_noble.plist",     "resources/score_level.plist", "resources/dialog.plist",
      "resources/background.plist",  "resources/festival_bg.plist",
  };
  return atlases;
}

// The skeletal animation files of the table scene.
inline const std::vector<std::string>& game_animations() {
  static const std::vector<std::string> files = {
      "resources/armature/dh_zbz.ExportJson",                  // ready marks
      "resources/armature/dh_shaizi.ExportJson",               // dice
      "resources/armature/dh_jn_minglou.ExportJson",           // flowers
      "resources/armature/dh_mj_hupai.ExportJson",
      "resources/armature/mj_velmarmajiang_jiesuan.ExportJson",  // settlement and drawn hand
      "resources/armature/velmarmajiang_animation.ExportJson",   // card effects
      "resources/armature/dovrel_donghua_baozha.ExportJson",     // waiting for players
  };
  return files;
}

// The background music, started 0.1 s after the table is built.
inline constexpr const char* kGameMusic = "back";

}  // namespace client
