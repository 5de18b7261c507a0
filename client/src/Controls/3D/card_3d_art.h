#pragma once
// A picture a tile entry names: one atlas frame, or for a name holding "{NUM}" a frame for each
// number (faces by tile value, corner marks, arrows by seat). Its frames are looked up in the
// sprite-frame cache on first use and again only after the cache has changed, so that a redraw
// shows its pictures without building names and looking them up.
#include <array>
#include <memory>
#include <string>

#include "engine/image_view.h"
#include "engine/sprite_frame_cache.h"

namespace client {

class card_3d_art {
 public:
  explicit card_3d_art(std::string file);
  static std::shared_ptr<const card_3d_art> make(std::string file) {
    return std::make_shared<const card_3d_art>(std::move(file));
  }

  const std::string& file() const { return _file; }
  bool empty() const { return _file.empty(); }
  // The frame's name for a number: "{NUM}" replaced by it.
  std::string name(long long number) const;

  // Shows the picture on the view as view.load_texture(name, plist) does, a missing frame
  // included (the view then shows nothing and the engine says so).
  void loadInto(engine::ImageView& view) const;
  void loadInto(engine::ImageView& view, long long number) const;
  // The frame loadInto shows; null where it falls back to the name (no such frame, or a number
  // without a remembered lookup).
  const engine::SpriteFramePtr& frame() const;
  const engine::SpriteFramePtr& frame(long long number) const;

 private:
  // Numbers with a remembered lookup; others are looked up each time.
  static constexpr long long kRemembered = 64;

  std::string _file;
  mutable engine::FrameSlot _plain;
  mutable std::unique_ptr<std::array<engine::FrameSlot, kRemembered>> _numbered;
};
using card_3d_art_ptr = std::shared_ptr<const card_3d_art>;

// The own tile's pictures (card_3d_frames), made once.
struct card_3d_own_art {
  card_3d_art_ptr laid_body, stand_body, back, face, corner, arrow;
  static const card_3d_own_art& get();
};

// Null shows what an empty name shows: nothing.
void load_art(engine::ImageView& view, const card_3d_art_ptr& art);
void load_art(engine::ImageView& view, const card_3d_art_ptr& art, long long number);

}  // namespace client
