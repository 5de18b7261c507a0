/*
 * Parses atlas files into frames that share one map, keyed by frame name. Each frame records the
 * atlas that defined it, and unloading an atlas goes by that record. Each change to the map raises
 * the generation, which makes remembered lookups, null ones included, run again.
 */
#include "engine/sprite_frame_cache.h"

#include "engine/file_utils.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/resource_file.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

bool SpriteFrameCache::add_sprite_frames(std::string_view atlas) {
  if (is_loaded(atlas)) return true;
  return add_sprite_frames(atlas, FileUtils::instance().get_string_from_file(atlas));
}

bool SpriteFrameCache::add_sprite_frames(std::string_view atlas, std::string_view text) {
  std::string name(atlas);
  // Checked here too, because callers may pass the text directly. New text for a loaded atlas is
  // ignored until that atlas is removed.
  if (atlases_.count(name)) return true;
  auto doc = parse_resource_json(text, name, "sprite frames");
  if (!doc) return false;
  if (!json::get(*doc, "frames").is_object()) {
    log::print("sprite frames: atlas without frames \"" + name + "\"");
    return false;
  }
  TexturePtr sheet;
  std::string sheet_name = json::get_string(*doc, "texture");
  if (!sheet_name.empty()) sheet = TextureCache::instance().add_image(FileUtils::folder_of(name) + sheet_name);

  std::vector<SpriteFramePtr> loaded;
  for (const auto& [frame_name, f] : json::get(*doc, "frames").items()) {
    double w = json::get_number(f, "w", -1), h = json::get_number(f, "h", -1);
    // A missing number reads as -1 and fails here; a size of 0 passes. Only this frame is skipped,
    // the rest still load.
    if (!(w >= 0 && h >= 0)) {
      log::print("sprite frames: frame \"" + frame_name + "\" of \"" + name + "\" has no size");
      continue;
    }
    auto frame = std::make_shared<SpriteFrame>();
    frame->name = frame_name;
    frame->atlas = name;
    frame->width = static_cast<float>(w);
    frame->height = static_cast<float>(h);
    // Without a sheet or a position the frame keeps its size but has no texture.
    if (sheet && json::has(f, "x") && json::has(f, "y")) {
      frame->texture = sheet;
      frame->x = static_cast<float>(json::get_number(f, "x"));
      frame->y = static_cast<float>(json::get_number(f, "y"));
      frame->rotated = json::get_bool(f, "rotated");
    }
    loaded.push_back(std::move(frame));
  }
  // A replaced frame now belongs to this atlas: removing the older atlas leaves it, and removing
  // this one does not bring the older definition back.
  for (auto& frame : loaded) frames_[frame->name] = std::move(frame);
  atlases_.insert(std::move(name));
  ++generation_;
  return true;
}

void SpriteFrameCache::remove_sprite_frames_from_file(std::string_view atlas) {
  std::string name(atlas);
  if (!atlases_.erase(name)) return;
  for (auto it = frames_.begin(); it != frames_.end();) {
    // Sprites that hold an erased frame keep it alive through their own pointer.
    it = it->second->atlas == name ? frames_.erase(it) : std::next(it);
  }
  ++generation_;
}

void SpriteFrameCache::remove_all() {
  frames_.clear();
  atlases_.clear();
  ++generation_;
}

SpriteFramePtr SpriteFrameCache::get_sprite_frame(std::string_view name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

}  // namespace engine
