/*
 * Turns a picture's name into a SpriteFrame and shows it on a node of the same size. The create
 * functions and the setters that take a name end in the pointer overload of set_sprite_frame,
 * where the frame and the content size change together.
 */
#include "engine/sprite.h"

#include "engine/log.h"

namespace engine {

SpriteFramePtr resolve_picture(const std::string& name, TextureResType type) {
  // An empty name gives null without a debug line.
  if (name.empty()) return nullptr;
  if (type == TextureResType::plist) {
    auto frame = SpriteFrameCache::instance().get_sprite_frame(name);
    if (!frame) log::print("sprite: no sprite frame \"" + name + "\"");
    return frame;
  }
  TexturePtr tex = TextureCache::instance().add_image(name);  // prints its own line when missing
  // A missing image comes back as a 0x0 texture, not as null, so the size is what tells.
  if (tex->empty()) return nullptr;
  // Each call makes a new frame, and is_frame_displayed compares pointers: two frames of one file
  // do not match.
  auto frame = std::make_shared<SpriteFrame>();
  frame->name = name;
  frame->texture = tex;
  frame->width = static_cast<float>(tex->width);
  frame->height = static_cast<float>(tex->height);
  return frame;
}

Sprite::Sprite() { set_anchor_point(0.5, 0.5); }

std::shared_ptr<Sprite> Sprite::create() { return std::make_shared<Sprite>(); }

std::shared_ptr<Sprite> Sprite::create(const std::string& image_file) {
  auto s = create();
  s->set_texture(image_file);
  return s;
}

std::shared_ptr<Sprite> Sprite::create_with_sprite_frame_name(const std::string& frame_name) {
  auto s = create();
  s->set_sprite_frame(frame_name);
  return s;
}

std::shared_ptr<Sprite> Sprite::create_with_sprite_frame(SpriteFramePtr frame) {
  auto s = create();
  s->set_sprite_frame(std::move(frame));
  return s;
}

void Sprite::set_texture(const std::string& image_file) {
  set_sprite_frame(resolve_picture(image_file, TextureResType::local));
}

void Sprite::set_sprite_frame(SpriteFramePtr frame) {
  frame_ = std::move(frame);
  // Read from frame_, since the parameter has just been moved from.
  set_content_size(frame_ ? Size(frame_->width, frame_->height) : Size());
}

bool Sprite::set_sprite_frame(const std::string& frame_name) {
  set_sprite_frame(resolve_picture(frame_name, TextureResType::plist));
  return frame_ != nullptr;
}

}  // namespace engine
