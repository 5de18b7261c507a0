// Writes the frame's placeholder atlases and skeletal animations under resources/frame/: the names
// the frame object loads at start-up, in our JSON formats (resources/README.md), with no sheets;
// the atlases list the frames that the frame windows draw (frame_window_art.h), and beside them
// go the windows' own images (solid PNGs) and their buttons' bitmap fonts.
//
//   frame_resources_gen [resources folder]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/utf8.h"
#include "tools/frame_animation_art.h"
#include "tools/frame_seat_art.h"
#include "tools/frame_window_art.h"
#include "tools/png_solid.h"
// The tool builds without the client library; the names come from the client's header alone.
#include "client/frame/src/frame_resources.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

bool write_bytes(const fs::path& root, const std::string& name, const std::string& bytes) {
  fs::path file = root / name;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

bool write(const fs::path& root, const std::string& name, const Json& doc) {
  return write_bytes(root, name, doc.dump(2) + "\n");
}

// An armature of one bone with numbered movements, one second each, showing `displays` (image
// files): one for all of them, or one each.
Json armature(const std::string& name, const std::vector<std::string>& movements, bool loop,
              const std::vector<std::string>& displays, int rise = 0) {
  Json moves = Json::array();
  for (size_t i = 0; i < movements.size(); ++i) {
    Json m = {{"name", movements[i]}, {"seconds", 1.0}, {"loop", loop}};
    if (displays.size() > 1) m["displays"] = {{"body", static_cast<int>(i)}};
    moves.push_back(m);
  }
  return {{"frame_rate", 24},
          {"name", name},
          {"bones", Json::array({{{"name", "body"}, {"x", 0}, {"y", rise}, {"displays", displays}, {"display_index", 0}}})},
          {"movements", moves}};
}

// An atlas with the frames the windows draw from it (none for the others yet).
Json atlas_doc(const std::string& atlas) {
  Json frames = Json::object();
  for (const auto* list : {&frame_window_art::atlas_frames(), &frame_seat_art::atlas_frames()}) {
    for (const auto& entry : *list) {
      if (entry.atlas != atlas) continue;
      for (const auto& f : entry.frames) frames[f.name] = {{"w", f.w}, {"h", f.h}};
    }
  }
  return {{"frames", frames}};
}

Json button_font(const std::string& characters = frame_window_art::kFontCharacters) {
  Json glyphs = Json::object();
  for (const auto& ch : engine::utf8::split(characters)) {
    glyphs[ch] = {{"advance", ch.size() == 1 ? 18 : 30}};
  }
  return {{"size", 30}, {"line_height", 36}, {"glyphs", glyphs}};
}

std::vector<std::string> numbered(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(TC_RESOURCE_DIR);
  bool ok = true;
  for (const auto& atlas : client::frame_atlases()) ok = write(root, atlas, atlas_doc(atlas)) && ok;
  for (const auto& image : frame_window_art::images()) {
    ok = write_bytes(root, image.name, png_solid::make(image.w, image.h, {214, 178, 120}, {120, 70, 30},
                                                               static_cast<uint8_t>(image.alpha))) && ok;
  }
  for (const auto& font : frame_window_art::fonts()) ok = write(root, font, button_font()) && ok;
  for (const auto& image : frame_seat_art::images()) {
    ok = write_bytes(root, image.name, png_solid::make(image.w, image.h, {90, 140, 200}, {40, 70, 110})) && ok;
  }
  for (const auto& font : frame_seat_art::fonts()) ok = write(root, font.file, button_font(font.characters)) && ok;
  ok = write(root, client::kRedpackAtlas,
             {{"frames", {{"hall_hongbao_packet.png", {{"w", 90}, {"h", 110}}}}}}) && ok;

  namespace anim = frame_animation_art;
  for (int i = 1; i <= 31; ++i) {
    const std::string name = "biaoqingdhxz" + anim::two_digits(i);
    ok = write(root, "frame/emotion/" + name + ".ExportJson", armature(name, {"play"}, true, {anim::emotion(i)}, anim::kEmotionRise)) && ok;
  }
  std::vector<std::string> nobles;
  for (size_t m = 0; m < anim::kNobleMovement.size(); ++m) nobles.push_back(anim::noble(anim::noble_of_movement(static_cast<int>(m))));
  ok = write(root, "frame/emotion/guizu.ExportJson",
             armature("guizu", numbered("noble_", static_cast<int>(nobles.size())), true, nobles, anim::kNobleRise)) && ok;
  std::vector<std::string> hits;
  for (int m = 0; m < anim::kGiftHits; ++m) hits.push_back(anim::hit(m));
  ok = write(root, "frame/hudongbiaoqing/hudong.ExportJson", armature("hudong", numbered("hit_", anim::kGiftHits), false, hits)) &&
       ok;
  ok = write(root, "frame/image/frame_lose_compensate/hall_pochan/hall_pochan.ExportJson",
             armature("hall_pochan", {"play"}, false, {anim::kMascot})) && ok;
  // The red-packet animation: movement 0 the waiting packet, 1 the rain.
  Json redpack = armature("hall_hongbao_2", {"packet", "rain"}, true, {"hall_hongbao_packet.png"});
  ok = write(root, "frame/ani_redpackage/hall_hongbao.json", redpack) && ok;

  // The popups' dim backdrop, stretched as a nine-slice image to the screen.
  ok = write_bytes(root, "frame/image/bg_black.png", png_solid::make(24, 24, {0, 0, 0}, {0, 0, 0}, 150)) && ok;

  if (!ok) {
    std::cerr << "frame_resources_gen: could not write every file under " << root << "\n";
    return 1;
  }
  std::cout << "frame resources written under " << root << "\n";
  return 0;
}
