#pragma once
// Image view: a widget that shows one picture, from an image file or an atlas frame; stretched
// to a size of its own, flipped, or as a nine-slice image with cap insets. It keeps its centre as
// anchor. Without a picture (none loaded, or a missing one) it is an empty image view.
#include <memory>
#include <string>

#include "engine/nine_slice.h"
#include "engine/sprite.h"
#include "engine/widget.h"

namespace engine {

// What an image widget draws: a picture over a rectangle of its node space, either stretched or
// cut as a nine-slice image. Shared by image views, buttons and loading bars.
class PictureBox {
 public:
  void load(const std::string& name, TextureResType type);
  // A frame the caller looked up in the cache (not null): as load(frame->name, plist).
  void load_frame(const SpriteFramePtr& frame);
  void clear() { frame_.reset(), name_.clear(); }
  const SpriteFramePtr& frame() const { return frame_; }
  // Asked for, also when missing (a picture found carries its name).
  const std::string& name() const { return frame_ ? frame_->name : name_; }
  Size picture_size() const { return frame_ ? Size(frame_->width, frame_->height) : Size(); }

  void set_scale9_enabled(bool on) { scale9_ = on; }
  bool is_scale9_enabled() const { return scale9_; }
  // Cap insets: the stretchable centre, x from the picture's left and y from its top.
  void set_cap_insets(const Rect& insets) { insets_ = insets; }
  const Rect& cap_insets() const { return insets_; }
  // The nine pieces for a drawn size, in the drawn rectangle's space (scale9 only).
  NineSlice nine_slice(const Size& size) const;

 private:
  SpriteFramePtr frame_;
  std::string name_;
  bool scale9_ = false;
  Rect insets_;
};

class ImageView : public Widget {
 public:
  ImageView();
  static std::shared_ptr<ImageView> create();
  static std::shared_ptr<ImageView> create(const std::string& name, TextureResType type = TextureResType::local);

  void load_texture(const std::string& name, TextureResType type = TextureResType::local);
  // Shows an atlas frame the caller looked up (not null), as load_texture(its name, plist) does.
  void load_frame(const SpriteFramePtr& frame);
  // True when the view shows that frame (not null) at the size it gives: what load_frame(frame)
  // would leave as it is.
  bool shows_frame(const SpriteFramePtr& frame) const {
    return frame && frame == box_.frame() && content_size() == adapted_size();
  }
  // Turns nine-slice on or off; on, the view takes the size it is given.
  void set_scale9_enabled(bool on);
  bool is_scale9_enabled() const { return box_.is_scale9_enabled(); }
  void set_cap_insets(const Rect& insets) {
    box_.set_cap_insets(insets);
    changed();
  }
  const Rect& cap_insets() const { return box_.cap_insets(); }
  void set_flipped_x(bool f) {
    if (flipped_x_ != f) flipped_x_ = f, changed();
  }
  void set_flipped_y(bool f) {
    if (flipped_y_ != f) flipped_y_ = f, changed();
  }
  bool is_flipped_x() const { return flipped_x_; }
  bool is_flipped_y() const { return flipped_y_; }

  const PictureBox& picture() const { return box_; }
  // The picture drawn over the whole content rectangle: stretched, or nine-slice.
  bool is_stretched() const { return !ignore_size_; }
  NineSlice nine_slice() const { return box_.nine_slice(content_size()); }

 private:
  Size content_own_size() const override { return box_.picture_size(); }
  PictureBox box_;
  bool flipped_x_ = false;
  bool flipped_y_ = false;
};
using ImageViewPtr = std::shared_ptr<ImageView>;

}  // namespace engine
