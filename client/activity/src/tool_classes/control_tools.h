#pragma once
// The activity's two widget factories.
#include <string>

#include "engine/button.h"
#include "engine/image_view.h"

namespace activity::control_tools {

struct BtnOptions {
  std::string normal;   // image file shown in the normal and the pressed state
  std::string pressed;  // image file shown in the disabled state
};
engine::ButtonPtr newBtn(const BtnOptions& options);

struct ImgOptions {
  engine::Size size;
};
// An image view without a picture, nine-slice and set to the size.
engine::ImageViewPtr newImg(const ImgOptions& options);

}  // namespace activity::control_tools
