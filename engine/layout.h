#pragma once
// Layout (panel): a container widget with an optional background colour or picture, clipping of
// its children to its rectangle, and, when touch-enabled, swallowing the touches that fall on it.
#include <memory>
#include <string>

#include "engine/image_view.h"
#include "engine/widget.h"

namespace engine {

enum class BackGroundColorType { none, solid };

class Layout : public Widget {
 public:
  Layout();
  static std::shared_ptr<Layout> create();

  void set_background_color_type(BackGroundColorType type) { bg_type_ = type; }
  BackGroundColorType background_color_type() const { return bg_type_; }
  void set_background_color(const Color3B& c) { bg_color_ = c; }
  const Color3B& background_color() const { return bg_color_; }
  void set_background_color_opacity(uint8_t o) { bg_opacity_ = o; }
  uint8_t background_color_opacity() const { return bg_opacity_; }

  // A picture stretched (or nine-slice) over the whole panel.
  void set_background_image(const std::string& name, TextureResType type = TextureResType::local);
  void set_background_image_scale9_enabled(bool on) { bg_image_.set_scale9_enabled(on); }
  void set_background_image_cap_insets(const Rect& insets) { bg_image_.set_cap_insets(insets); }
  const PictureBox& background_image() const { return bg_image_; }

  void set_clipping_enabled(bool on) { clipping_ = on; }
  bool is_clipping_enabled() const override { return clipping_; }
  // The clipping rectangle in world space: this panel's, cut by every clipping ancestor's.
  Rect clipping_rect() const;

 private:
  BackGroundColorType bg_type_ = BackGroundColorType::none;
  Color3B bg_color_{255, 255, 255};
  uint8_t bg_opacity_ = 255;
  PictureBox bg_image_;
  bool clipping_ = false;
};
using LayoutPtr = std::shared_ptr<Layout>;

}  // namespace engine
