#pragma once
// The tile table's images, made with the widget factory.
#include <optional>
#include <string>

#include "engine/image_view.h"
#include "client/src/g_tools/control_tools.h"

namespace client::card_3d_widgets {

// An image widget showing an atlas frame, or nothing yet for an empty name.
inline engine::ImageViewPtr new_img(const std::string& frame = "") {
  control_tools::Options o;
  o.ctype = control_tools::CTYPE_ATLAS;
  if (!frame.empty()) o.path = frame;
  return control_tools::newImg(o);
}

// An image widget showing an image file.
inline engine::ImageViewPtr file_img(const std::string& file) {
  control_tools::Options o;
  o.path = file;
  return control_tools::newImg(o);
}

}  // namespace client::card_3d_widgets
