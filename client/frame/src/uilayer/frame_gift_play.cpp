/*
 * Turns one gift notice into a row of staggered flights between two stored seat points. Each
 * flight adds its own picture and hit animation as children, and one action sequence on the
 * picture drives both and removes them at the end. init must run first, as it fills the table that
 * gives each gift its movement.
 */
#include "client/frame/src/uilayer/frame_gift_play.h"

#include <algorithm>
#include <string>

#include "engine/actions.h"
#include "engine/armature.h"
#include "engine/image_view.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"

namespace client {

void frame_gift_play::init() { gift_index_ = {6, 8, 2, 7, 9}; }

void frame_gift_play::init_gift_pos(std::optional<std::vector<engine::Vec2>> data) {
  pos_data_ = data ? std::move(*data) : std::vector<engine::Vec2>{};
}

namespace {
// Flights of one notice: the most a player sends at once (the ten-shot); more would only queue
// pictures for seconds on end.
constexpr int64_t kMostFlights = 10;
}  // namespace

void frame_gift_play::play_gift_times(int64_t from_id, int64_t to_id, int64_t gift_id, int64_t gift_num, double scale) {
  const auto n = static_cast<int64_t>(pos_data_.size());
  // Views count from 1, so view 1 reads point 0; the range check must come before the subtraction
  // below.
  if (n == 0 || from_id < 1 || to_id < 1 || from_id > n || to_id > n) return;
  engine::Vec2 from = pos_data_[static_cast<size_t>(from_id - 1)];
  engine::Vec2 to = pos_data_[static_cast<size_t>(to_id - 1)];
  const int64_t flights = std::min(gift_num, kMostFlights);
  // A count of zero or less starts no flight.
  for (int64_t i = 1; i <= flights; ++i) play_one(from, to, gift_id, 0.2 * static_cast<double>(i - 1), scale);
}

void frame_gift_play::play_one(engine::Vec2 from, engine::Vec2 to, int64_t gift, double delay, double scale) {
  if (gift < 0 || gift >= static_cast<int64_t>(gift_index_.size())) return;
  const std::string number = std::to_string(gift);
  auto picture = engine::ImageView::create("frame/hudongbiaoqing/move_img/" + number + ".png");
  picture->set_position(from);
  picture->set_scale(scale);
  add_child(picture);
  // Without the hit animation's data the flight still runs, with nothing at its end.
  std::shared_ptr<engine::Armature> hit = engine::Armature::create("hudong");
  if (hit) {
    hit->set_position(to);
    hit->set_scale(scale);
    hit->set_visible(false);
    add_child(hit);
  }
  int movement = gift_index_[static_cast<size_t>(gift)];
  // The picture is hidden before it is removed because the rest of the sequence still runs on it.
  // For the tenth flight the delay is 1.8 s, the hit plays at 2.4 s, the picture hides at 2.6 s
  // and both nodes go at 5.6 s.
  picture->run_action(engine::Sequence::create({
      engine::DelayTime::create(delay),
      engine::CallFunc::create([number] {
        get_frame_tools().playEffect("frame/sound/gift/sound_index" + number + ".mp3");
      }),
      engine::MoveTo::create(0.5, to),
      engine::DelayTime::create(0.1),
      engine::CallFunc::create([hit, movement] {
        if (!hit) return;
        hit->get_animation()->play_with_index(movement);
        hit->set_visible(true);
      }),
      engine::DelayTime::create(0.2),
      engine::Hide::create(),
      engine::DelayTime::create(3),
      engine::CallFunc::create([hit] {
        if (hit) hit->remove_from_parent();
      }),
      engine::RemoveSelf::create(),
  }));
}

}  // namespace client
