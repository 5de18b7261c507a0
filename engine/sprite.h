#pragma once
// Sprites: a node that shows one picture, from an image file or from a frame of a loaded atlas.
// A sprite keeps its centre as anchor. A missing picture leaves an empty sprite (0 by 0) and one
// debug line.
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/sprite_frame_cache.h"

namespace engine {

// Where a widget's picture comes from: an image file or a frame of a loaded atlas.
enum class TextureResType { local = 0, plist = 1 };
// The kind a caller gives as a number: 1 is an atlas frame, anything else an image file.
inline TextureResType texture_res_type(long long kind) { return kind == 1 ? TextureResType::plist : TextureResType::local; }

// The picture of that name as a frame: for an image file a frame covering the whole image.
// Null, after one debug line, when there is no such picture.
SpriteFramePtr resolve_picture(const std::string& name, TextureResType type);

class Sprite : public Node {
 public:
  Sprite();
  static std::shared_ptr<Sprite> create();
  static std::shared_ptr<Sprite> create(const std::string& image_file);
  static std::shared_ptr<Sprite> create_with_sprite_frame_name(const std::string& frame_name);
  static std::shared_ptr<Sprite> create_with_sprite_frame(SpriteFramePtr frame);

  // Shows an image file; the content size becomes the picture's.
  void set_texture(const std::string& image_file);
  // Shows a frame (null shows nothing); the content size becomes the frame's.
  void set_sprite_frame(SpriteFramePtr frame);
  // Shows the cache's frame of that name; false and one debug line when there is none (the
  // sprite then shows nothing).
  bool set_sprite_frame(const std::string& frame_name);
  const SpriteFramePtr& sprite_frame() const { return frame_; }
  // Name of what is shown: the frame's or the image file's; empty when nothing is.
  std::string picture_name() const { return frame_ ? frame_->name : std::string(); }
  bool is_frame_displayed(const SpriteFramePtr& frame) const { return frame_ == frame; }

  void set_flipped_x(bool f) { flipped_x_ = f; }
  void set_flipped_y(bool f) { flipped_y_ = f; }
  bool is_flipped_x() const { return flipped_x_; }
  bool is_flipped_y() const { return flipped_y_; }

 private:
  SpriteFramePtr frame_;
  bool flipped_x_ = false;
  bool flipped_y_ = false;
};
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
