#include "client/src/overlays/ting_hint_layer.h"

namespace client {

std::shared_ptr<CTingCard> CTingCard::create() {
  auto cell = std::make_shared<CTingCard>();
  cell->set_visible(false);
  return cell;
}
void CTingCard::showCard(int /*value*/) {}
void CTingCard::showCorner(int /*id*/) {}
void CTingCard::setCount(int64_t /*count*/) {}
void CTingCard::setFan(int64_t /*fan*/) {}

std::shared_ptr<ting_hint_layer> ting_hint_layer::create(VisibleSize size) {
  auto panel = std::make_shared<ting_hint_layer>();
  panel->set_content_size(engine::Size{size.width, size.height});
  panel->set_visible(false);
  return panel;
}

void ting_hint_layer::set_hu_card(const std::vector<int64_t>& /*fans*/, const std::vector<std::vector<int>>& /*groups*/,
                                  int /*count*/) {}

void ting_hint_layer::showUI(bool show, bool /*animate*/) { set_visible(show); }

void ting_hint_layer::setAutoHu(bool on) { _auto_hu = on; }

}  // namespace client
