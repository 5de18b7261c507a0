#include "engine/image_view.h"

namespace engine {

void PictureBox::load(const std::string& name, TextureResType type) {
  frame_ = resolve_picture(name, type);
  // A picture found names itself; only a missing one keeps the name asked for.
  if (frame_) {
    name_.clear();
  } else {
    name_ = name;
  }
}

void PictureBox::load_frame(const SpriteFramePtr& frame) {
  if (frame_ != frame) frame_ = frame;
  name_.clear();
}

NineSlice PictureBox::nine_slice(const Size& size) const {
  Size p = picture_size();
  SliceRect insets{static_cast<float>(insets_.origin.x), static_cast<float>(insets_.origin.y),
                   static_cast<float>(insets_.size.width), static_cast<float>(insets_.size.height)};
  return compute_nine_slice(static_cast<float>(p.width), static_cast<float>(p.height), insets,
                            static_cast<float>(size.width), static_cast<float>(size.height));
}

ImageView::ImageView() {
  set_anchor_point(0.5, 0.5);
  ignore_size_ = true;
}

std::shared_ptr<ImageView> ImageView::create() { return std::make_shared<ImageView>(); }

std::shared_ptr<ImageView> ImageView::create(const std::string& name, TextureResType type) {
  auto v = create();
  v->load_texture(name, type);
  return v;
}

void ImageView::load_texture(const std::string& name, TextureResType type) {
  box_.load(name, type);
  changed();
  adapt_size();
}

void ImageView::load_frame(const SpriteFramePtr& frame) {
  // The picture it shows already, at the size that picture gives it: every redraw of a tile that
  // lies in its place asks for this, and nothing would change.
  if (shows_frame(frame)) return;
  box_.load_frame(frame);
  changed();
  adapt_size();
}

void ImageView::set_scale9_enabled(bool on) {
  box_.set_scale9_enabled(on);
  changed();
  if (on) ignore_size_ = false;
  adapt_size();
}



}  // namespace engine
