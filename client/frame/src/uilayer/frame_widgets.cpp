/*
 * Makes images, buttons and labels from a name or a text, and wires touch handling. Images and
 * buttons both take their texture source from res_type, so one naming rule decides for the two.
 */
#include "client/frame/src/uilayer/frame_widgets.h"

#include <cstdio>

#include "engine/text_metrics.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"

namespace client::frame_widgets {

engine::TextureResType res_type(const std::string& name) {
  return name.find('/') == std::string::npos ? engine::TextureResType::plist : engine::TextureResType::local;
}

std::shared_ptr<engine::ImageView> image(const std::string& name) { return engine::ImageView::create(name, res_type(name)); }

void load_button(engine::Button& button, const std::string& name) {
  button.load_textures(name, name, name, res_type(name));
}

std::shared_ptr<engine::Button> button(const std::string& name) {
  auto made = get_frame_tools().get_a_btn();
  load_button(*made, name);
  return made;
}

std::shared_ptr<engine::Label> label(const std::string& text, double size, engine::Color3B color) {
  auto made = engine::Label::create_with_system_font(text, "Arial", size);
  made->set_text_color(engine::Color4B(color.r, color.g, color.b, 255));
  return made;
}

std::string number_text(double value) {
  // 2.50 becomes 2.5 and 0.1 + 0.2 becomes 0.3, but from 1e14 upwards the form turns to an
  // exponent, as in 1e+14.
  char text[64];
  std::snprintf(text, sizeof text, "%.14g", value);
  return text;
}

double gap_centre_x(const std::string& before, const std::string& gap, const std::string& after, double size) {
  using engine::text::line_width;
  // With widths 40, 20 and 60, and 120 for the whole, this gives 40 + 10 - 60 = -10, ten units
  // left of the centre.
  return line_width(before, size) + line_width(gap, size) / 2 - line_width(before + gap + after, size) / 2;
}

void on_release(engine::Widget& widget, std::function<void()> act) {
  widget.set_touch_enabled(true);
  widget.add_touch_event_listener([act = std::move(act)](engine::Widget*, engine::TouchEventType type) {
    // Other touch phases pass without sound or action, so a press that never reaches ended does
    // nothing.
    if (type != engine::TouchEventType::ended) return;
    get_frame_tools().playEffect(std::string(kClickSound));
    if (act) act();
  });
}

}  // namespace client::frame_widgets
