// Gift flights between the seat points: one flight's steps in time, a ten-shot, and the gifts
// that show nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature.h"
#include "engine/sound.h"
#include "client/frame/src/uilayer/frame_gift_play.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// Works on the frame's own gift player, whose children are the flying pictures and the hit
// animations.
class GiftPlayTest : public FrameSimTest {
 protected:
  frame_gift_play& gifts() { return *frame().gift_player(); }
  // Returns the first armature in child order, or null when there is none. With several flights in
  // the air it stands for one hit only.
  engine::Armature* hit() {
    for (const auto& child : gifts().children()) {
      if (auto* a = dynamic_cast<engine::Armature*>(child.get())) return a;
    }
    return nullptr;
  }
  // The sound engine is a single shared instance, so tests that count sounds clear its events
  // first.
  size_t gift_sounds(const std::string& name) {
    size_t n = 0;
    for (const auto& e : engine::SoundEngine::instance().events()) n += e.name == name;
    return n;
  }
};

// The times add up from the launch: 0.02, 0.52, 0.62, 0.82, 3.72 and 3.87 s. A changed step moves
// all the later checks.
TEST_F(GiftPlayTest, OneFlightFliesHitsAndClearsUp) {
  engine::SoundEngine::instance().clear_events();
  // One gift 2 from view 4 to view 1: the picture starts at x 400, while the hit already waits
  // hidden at x 100.
  gifts().play_gift_times(4, 1, 2, 1);
  ASSERT_EQ(gift_pictures().size(), 1u);
  EXPECT_EQ(gift_pictures()[0].second, engine::Vec2(400, 200));
  ASSERT_NE(hit(), nullptr);
  EXPECT_EQ(hit()->position(), engine::Vec2(100, 200));
  EXPECT_FALSE(hit()->is_visible());
  h.advance(0.02);
  EXPECT_EQ(gift_sounds("frame/sound/gift/sound_index2.mp3"), 1u);
  h.advance(0.5);  // at view 1's point
  EXPECT_EQ(gift_pictures()[0].second, engine::Vec2(100, 200));
  EXPECT_FALSE(hit()->is_visible());
  h.advance(0.1);  // 0.62 s: the hit plays movement 2
  EXPECT_TRUE(hit()->is_visible());
  EXPECT_EQ(hit()->get_animation()->current_movement_index(), 2);
  // The picture is the flight's first child. The raw pointer stays usable for the next checks
  // because both nodes remain until after 3.72 s.
  auto* picture = dynamic_cast<engine::ImageView*>(gifts().children().front().get());
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->is_visible());
  h.advance(0.2);  // 0.82 s: the picture hides
  EXPECT_FALSE(picture->is_visible());
  h.advance(2.9);
  EXPECT_EQ(gifts().child_count(), 2u);
  h.advance(0.15);  // 3.87 s: both gone
  EXPECT_EQ(gifts().child_count(), 0u);
}

// Ten pictures and the single one of the second gift make 11 at once, before any has left. Each
// sound marks a departure, so the sounds count how many are under way.
TEST_F(GiftPlayTest, ATenShotLeavesOneByOneAndTwoGiftsOverlap) {
  engine::SoundEngine::instance().clear_events();
  gifts().play_gift_times(1, 3, 0, 10, 0.75);
  gifts().play_gift_times(2, 4, 4, 1);
  EXPECT_EQ(gift_pictures().size(), 11u);
  h.advance(0.01);
  EXPECT_EQ(gift_sounds("frame/sound/gift/sound_index0.mp3"), 1u);
  EXPECT_EQ(gift_sounds("frame/sound/gift/sound_index4.mp3"), 1u);
  h.advance(0.2);
  EXPECT_EQ(gift_sounds("frame/sound/gift/sound_index0.mp3"), 2u);
  size_t waiting = 0;
  // View 1's point is the start of the ten-shot, and neither gift flies to it, so whatever is
  // found there is still waiting: 10 - 2 = 8.
  for (const auto& [name, place] : gift_pictures()) waiting += place == engine::Vec2(100, 200);
  EXPECT_EQ(waiting, 8u);  // two have left
  for (const auto& child : gifts().children()) {
    if (child.get() != hit() && child->position() == engine::Vec2(100, 200)) {
      EXPECT_EQ(child->scale(), 0.75);
    }
  }
  h.advance(1.7);  // 1.91 s: the last one has left
  EXPECT_EQ(gift_sounds("frame/sound/gift/sound_index0.mp3"), 10u);
  h.advance(3.8);  // 5.71 s: all of them are over
  EXPECT_EQ(gifts().child_count(), 0u);
}

// The refused calls run in a row and share one check, since a single accepted one would leave
// children behind.
TEST_F(GiftPlayTest, GiftsThatShowNothing) {
  gifts().play_gift_times(1, 3, 0, 0);    // count 0
  gifts().play_gift_times(1, 3, 5, 1);    // no gift 5
  gifts().play_gift_times(1, 3, -1, 1);
  gifts().play_gift_times(0, 3, 0, 1);    // no view 0
  gifts().play_gift_times(1, 5, 0, 1);    // beyond the points
  EXPECT_EQ(gifts().child_count(), 0u);
  // Views 1 and 2 and gift 0 are valid otherwise, so the next call shows nothing only because the
  // points have been taken away.
  gifts().init_gift_pos(std::nullopt);
  gifts().play_gift_times(1, 2, 0, 1);
  EXPECT_EQ(gifts().child_count(), 0u);
  EXPECT_EQ(gifts().gift_index(), (std::array<int, 5>{6, 8, 2, 7, 9}));
}

}  // namespace
}  // namespace client::testing
