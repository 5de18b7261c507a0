/*
 * Drives an ArmatureAnimation directly, without an Armature or a scene, and checks which movement
 * events it raises and in what order. The fixture loads the movements through the shared
 * ArmatureDataManager and routes the player's events into a recorder. Each test then plays a
 * movement, advances time in fixed 1/60 s updates and compares the recorded list, so the step
 * counts decide which events are due.
 */
#include <gtest/gtest.h>

#include "engine/armature_animation.h"
#include "engine/log.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

namespace {
struct Recorder {
  std::vector<std::pair<MovementEventType, std::string>> events;
  ArmatureAnimation::MovementCallback callback() {
    // The lambda holds this Recorder's address, so the Recorder must not move or be destroyed
    // while the callback can still be called.
    return [this](Armature*, MovementEventType t, const std::string& id) { events.emplace_back(t, id); };
  }
};
}  // namespace

class MovementPlayer : public test::EngineFixture {
 protected:
  void SetUp() override {
    // Must come first: it empties the data manager and adds the search path that the load below
    // relies on.
    EngineFixture::SetUp();
    ASSERT_TRUE(ArmatureDataManager::instance().add_armature_file_info("claim_fx.ExportJson"));
    anim = std::make_unique<ArmatureAnimation>(ArmatureDataManager::instance().get_armature_data("claim_fx"));
    anim->set_movement_event_call_func(rec.callback());
  }
  void run_frames(int n) {
    for (int i = 0; i < n; ++i) anim->update(1.0 / 60);
  }
  std::unique_ptr<ArmatureAnimation> anim;
  Recorder rec;
};

TEST_F(MovementPlayer, PlaysByNameWithTheFilesDurationAndCompletesOnItsLastFrame) {
  anim->play("dh_chi");  // 16 frames at 20 fps: 0.8 s = 48 steps of 1/60
  EXPECT_TRUE(rec.events.empty());  // the start comes with the next advance
  run_frames(47);
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0].first, MovementEventType::start);
  EXPECT_TRUE(anim->is_playing());
  run_frames(1);
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[1], std::make_pair(MovementEventType::complete, std::string("dh_chi")));
  EXPECT_FALSE(anim->is_playing());
  EXPECT_TRUE(anim->is_complete());
  run_frames(100);
  EXPECT_EQ(rec.events.size(), 2u);
}

TEST_F(MovementPlayer, PlaysByZeroBasedIndexAndLoopsRaiseLoopComplete) {
  anim->play_with_index(1);  // "idle", 0.5 s, loops by the file
  EXPECT_EQ(anim->current_movement_id(), "idle");
  // 90 steps over rounds of 30 give the start plus three loop_complete events, hence four.
  run_frames(90);  // 1.5 s: three rounds
  ASSERT_EQ(rec.events.size(), 4u);
  EXPECT_EQ(rec.events[0].first, MovementEventType::start);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(rec.events[i].first, MovementEventType::loop_complete);
  EXPECT_TRUE(anim->is_playing());
  // Loop 0 plays the looping movement once.
  rec.events.clear();
  anim->play_with_index(1, 0);
  // Twice the movement's length, so a second round would show up as extra events.
  run_frames(60);
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[1].first, MovementEventType::complete);
  EXPECT_EQ(anim->movement_count(), 3);
}

TEST_F(MovementPlayer, ACallbackThatPlaysTheNextMovementEndsTheOldOne) {
  // This replaces the recorder's own callback, so it has to record the events itself.
  anim->set_movement_event_call_func([&](Armature*, MovementEventType t, const std::string& id) {
    rec.events.emplace_back(t, id);
    if (t == MovementEventType::complete && id == "dh_chi") anim->play("dh_peng");
  });
  anim->play("dh_chi");
  run_frames(48 + 30);  // dh_peng: 10 frames = 0.5 s
  std::vector<std::pair<MovementEventType, std::string>> want{{MovementEventType::start, "dh_chi"},
                                                              {MovementEventType::complete, "dh_chi"},
                                                              {MovementEventType::start, "dh_peng"},
                                                              {MovementEventType::complete, "dh_peng"}};
  EXPECT_EQ(rec.events, want);
}

TEST_F(MovementPlayer, UnknownMovementsPlayNothingAndSayIt) {
  log::Capture cap;
  anim->play("dh_chi");
  // No update has run yet, so dh_chi is dropped before its start event is raised.
  anim->play("no_such");
  EXPECT_FALSE(anim->is_playing());
  // With three movements the valid indexes are 0 to 2; 3 and -1 lie just outside, and with
  // "no_such" they account for the three log lines.
  anim->play_with_index(3);
  anim->play_with_index(-1);
  run_frames(60);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_EQ(cap.lines().size(), 3u);
  // A player without data is just as quiet.
  ArmatureAnimation none(nullptr);
  none.play_with_index(0);
  none.update(1);
  EXPECT_FALSE(none.is_playing());
}
