#pragma once
// Sprite-frame cache: atlases are loaded and unloaded by name, and all their frames share one
// name space. An atlas is our JSON (resources/README.md) under whatever file name the caller uses.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture_cache.h"

namespace engine {

struct SpriteFrame {
  std::string name;
  std::string atlas;     // the atlas file that defined it
  TexturePtr texture;    // the sheet; null when the frame has no picture
  float x = 0, y = 0;    // place in the sheet (top-left origin), when there is a sheet
  float width = 0, height = 0;
  bool rotated = false;
  bool has_picture() const { return texture && !texture->empty(); }
};
using SpriteFramePtr = std::shared_ptr<const SpriteFrame>;

// A lookup remembered: the frame a name gave, and the cache's generation when it was looked up.
struct FrameSlot {
  SpriteFramePtr frame;
  uint64_t generation = 0;  // 0: never looked up
};

class SpriteFrameCache {
 public:
  static SpriteFrameCache& instance();

  // Loads an atlas once; a missing or malformed atlas adds nothing and prints one debug line.
  // A frame name that a later atlas defines again takes the later definition. True when loaded.
  bool add_sprite_frames(std::string_view atlas);
  // The same for the atlas's text as read from its file (its sheet is still found beside it).
  bool add_sprite_frames(std::string_view atlas, std::string_view text);
  // Drops the frames that atlas still owns.
  void remove_sprite_frames_from_file(std::string_view atlas);
  void remove_all();
  bool is_loaded(std::string_view atlas) const { return atlases_.count(std::string(atlas)) > 0; }

  // The frame, or null.
  SpriteFramePtr get_sprite_frame(std::string_view name) const;
  size_t size() const { return frames_.size(); }

  // Grows whenever an atlas is loaded or a frame goes: a lookup made at the same generation
  // still holds.
  uint64_t generation() const { return generation_; }
  // The frame of the name `make_name()` gives, through `slot`: looked up (and the name made) only
  // when the cache has changed since the slot's last lookup; null when there is no such frame.
  template <class MakeName>
  const SpriteFramePtr& remembered(FrameSlot& slot, MakeName&& make_name) const {
    if (slot.generation != generation_) {
      slot.frame = get_sprite_frame(make_name());
      slot.generation = generation_;
    }
    return slot.frame;
  }

 private:
  SpriteFrameCache() = default;
  std::map<std::string, SpriteFramePtr, std::less<>> frames_;
  std::set<std::string> atlases_;
  uint64_t generation_ = 1;
};

}  // namespace engine
