#pragma once
// Gift flights between seats: the gift's picture flies from the sender's seat point to the
// receiver's with its sound, and a hit animation plays at the receiver's. A ten-shot sends ten
// flights 0.2 s apart. The game gives the seat points by view.
#include <array>
#include <cstdint>
#include <optional>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace client {

class frame_gift_play : public engine::Node {
 public:
  static std::shared_ptr<frame_gift_play> create() { return std::make_shared<frame_gift_play>(); }
  void init();
  // One point per view, in view order; none gives no points.
  void init_gift_pos(std::optional<std::vector<engine::Vec2>> data);
  // `gift_num` flights of gift number `gift_id` (0 to 4) from view `from_id` to view `to_id`;
  // nothing without points or for a view beyond them.
  void play_gift_times(int64_t from_id, int64_t to_id, int64_t gift_id, int64_t gift_num, double scale = 1);

  const std::vector<engine::Vec2>& pos_data() const { return pos_data_; }
  // The hit animation's movement of each gift.
  const std::array<int, 5>& gift_index() const { return gift_index_; }

 private:
  void play_one(engine::Vec2 from, engine::Vec2 to, int64_t gift, double delay, double scale);
  std::array<int, 5> gift_index_{};
  std::vector<engine::Vec2> pos_data_;
};

}  // namespace client
