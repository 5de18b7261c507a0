#include "client/src/overlays/gift_play.h"

namespace client {

std::shared_ptr<gift_play> gift_play::create(VisibleSize size) {
  auto layer = std::make_shared<gift_play>();
  layer->set_content_size(engine::Size{size.width, size.height});
  return layer;
}

void gift_play::play_gift_times(engine::Vec2 /*from*/, engine::Vec2 /*to*/, int64_t /*gift_id*/,
                                std::optional<int> /*count*/, std::optional<double> /*scale*/) {}

void gift_play::play_gift(engine::Vec2 /*from*/, engine::Vec2 /*to*/, int64_t /*gift_id*/, int /*copy*/,
                          double /*delay*/, std::optional<double> /*scale*/) {}

}  // namespace client
