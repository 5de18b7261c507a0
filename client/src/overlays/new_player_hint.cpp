#include "client/src/overlays/new_player_hint.h"

namespace client {

std::shared_ptr<new_player_hint> new_player_hint::create(VisibleSize size) {
  auto hint = std::make_shared<new_player_hint>();
  hint->build(size);
  return hint;
}

void new_player_hint::build(VisibleSize size) { set_content_size(engine::Size{size.width, size.height}); }

void new_player_hint::show_hint(int /*index*/) {}

void new_player_hint::on_btn_hint(engine::Widget* /*sender*/, engine::TouchEventType /*phase*/, int /*index*/) {}

engine::ImageView* new_player_hint::hand(int index) const {
  return index >= 1 && index <= count ? img_hand_list[static_cast<size_t>(index - 1)].get() : nullptr;
}

engine::Button* new_player_hint::hint(int index) const {
  return index >= 1 && index <= count ? btn_hint_list[static_cast<size_t>(index - 1)].get() : nullptr;
}

}  // namespace client
