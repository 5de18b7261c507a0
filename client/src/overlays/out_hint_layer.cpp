#include "client/src/overlays/out_hint_layer.h"

namespace client {

std::shared_ptr<out_hint_layer> out_hint_layer::create(VisibleSize size) {
  auto panel = std::make_shared<out_hint_layer>();
  panel->set_content_size(engine::Size{size.width, size.height});
  panel->set_visible(false);
  return panel;
}

void out_hint_layer::set_hint_card(int tile) {
  _out_card = tile;
  set_visible(true);
}

void out_hint_layer::hide_hint() {
  _out_card = 0;
  set_visible(false);
}

}  // namespace client
