#include "client/activity/src/tool_classes/control_tools.h"

namespace activity::control_tools {

engine::ButtonPtr newBtn(const BtnOptions& options) {
  // The pressed state shows the normal picture too; the second picture is the disabled look.
  return engine::Button::create(options.normal, options.normal, options.pressed, engine::TextureResType::local);
}

engine::ImageViewPtr newImg(const ImgOptions& options) {
  engine::ImageViewPtr img = engine::ImageView::create();
  img->set_scale9_enabled(true);
  img->set_content_size(options.size);
  return img;
}

}  // namespace activity::control_tools
