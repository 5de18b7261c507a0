#include "client/src/overlays/help_layer.h"

namespace client {

std::shared_ptr<help_layer> help_layer::create(VisibleSize size) {
  auto help = std::make_shared<help_layer>();
  help->build(size);
  return help;
}

void help_layer::build(VisibleSize size) {
  set_content_size(engine::Size{size.width, size.height});
  set_visible(false);
  set_touch_enabled(false);
  showRule(1);
}

void help_layer::show_layer() {
  set_visible(true);
  set_touch_enabled(true);
}

void help_layer::hide_layer() {
  set_touch_enabled(false);
  set_visible(false);
}

void help_layer::showRule(int tag) { tab_ = tag == 0 ? 0 : 1; }

engine::Button* help_layer::tab_button(int tag) const {
  return tag == 0 ? btn_rule_game.get() : btn_rule_level.get();
}

engine::ScrollView* help_layer::tab_view(int tag) const {
  return tag == 0 ? scroll_view_game.get() : scroll_view_level.get();
}

}  // namespace client
