#pragma once
// `gift_play`: the game's own gift flights (SUB_S_SEND_GIFT): the gift's picture flies from one
// seat panel to the other and plays its closing animation there, with its sound. Points in.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class gift_play : public engine::Widget {
 public:
  static std::shared_ptr<gift_play> create(VisibleSize size);
  // `count` flights (1 when none), each 0.2 s after the one before, at the scale (1 when none).
  void play_gift_times(engine::Vec2 from, engine::Vec2 to, int64_t gift_id, std::optional<int> count = std::nullopt,
                       std::optional<double> scale = std::nullopt);
  void play_gift(engine::Vec2 from, engine::Vec2 to, int64_t gift_id, int copy = 0, double delay = 0,
                 std::optional<double> scale = std::nullopt);
};

}  // namespace client
