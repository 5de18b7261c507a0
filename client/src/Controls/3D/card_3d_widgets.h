#pragma once
// The image widgets of the tile table, made from atlas frames (image source kind 1).
#include <string>

#include "engine/image_view.h"

namespace client::card_3d_widgets {

// An image widget showing an atlas frame, or nothing for an empty name.
inline engine::ImageViewPtr new_img(const std::string& frame = "") {
  auto img = engine::ImageView::create();
  if (!frame.empty()) img->load_texture(frame, engine::TextureResType::plist);
  return img;
}

}  // namespace client::card_3d_widgets
