#include "client/src/overlays/background_layer.h"

#include "client/src/game/game_layer.h"

namespace client {

std::shared_ptr<background_layer> background_layer::create(VisibleSize size) {
  auto chooser = std::make_shared<background_layer>();
  chooser->set_content_size(engine::Size{size.width, size.height});
  game_layer::updateBackground();
  return chooser;
}

void background_layer::showUI(std::optional<bool> show) { set_visible(show.value_or(false)); }
void background_layer::setData(const S_MidAutumn& /*report*/) {}
void background_layer::onUserBuy(int64_t /*index*/) {}
void background_layer::showThisBack(int64_t /*index*/) {}

}  // namespace client
