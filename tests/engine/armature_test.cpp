#include <gtest/gtest.h>

#include "engine/animate.h"
#include "engine/armature.h"
#include "engine/log.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

class Skeletal : public test::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    ASSERT_TRUE(ArmatureDataManager::instance().add_armature_file_info("claim_fx.ExportJson"));
  }
};

TEST_F(Skeletal, MadeByNameWithBonesAndReplaceableDisplays) {
  auto a = Armature::create("claim_fx");
  ASSERT_NE(a, nullptr);
  Bone* left = a->get_bone("Layer12");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(a->get_bone("Layer99"), nullptr);
  EXPECT_EQ(left->display_count(), 1u);
  EXPECT_EQ(left->display_index(), 0);
  EXPECT_EQ(left->position(), Vec2(-60, 0));
  // The glow bone hangs under Layer13 and shows nothing at first.
  Bone* glow = a->get_bone("glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->parent(), a->get_bone("Layer13"));
  EXPECT_EQ(glow->display_render_node(), nullptr);

  // A tile becomes display 0 of a bone and is shown.
  auto tile = Sprite::create("panel.png");
  left->add_display(tile, 0);
  left->change_display_with_index(0, true);
  EXPECT_EQ(left->display_render_node(), tile.get());
  EXPECT_EQ(left->display_count(), 1u);
  EXPECT_TRUE(tile->is_visible());
  // Display 1 of Layer13, then none.
  Bone* mid = a->get_bone("Layer13");
  mid->change_display_with_index(1, false);
  EXPECT_EQ(mid->display_index(), 1);
  EXPECT_FALSE(mid->children()[0]->is_visible());
  mid->change_display_with_index(5, false);  // no such display: none shown
  EXPECT_EQ(mid->display_render_node(), nullptr);
  // The data manager forgets the file: no more armatures of it.
  ArmatureDataManager::instance().remove_armature_file_info("claim_fx.ExportJson");
  log::Capture cap;
  EXPECT_EQ(Armature::create("claim_fx"), nullptr);
  EXPECT_EQ(cap.lines().size(), 1u);
}

TEST_F(Skeletal, MovementsRunOnTheVirtualClockByNameAndByIndex) {
  auto a = Armature::create("claim_fx");
  scene->add_child(a);
  std::vector<std::pair<MovementEventType, std::string>> events;
  a->get_animation()->set_movement_event_call_func(
      [&](Armature* who, MovementEventType t, const std::string& id) {
        EXPECT_EQ(who, a.get());
        events.emplace_back(t, id);
      });
  a->get_animation()->play("dh_chi");  // 0.8 s
  frames(47);
  ASSERT_EQ(events.size(), 1u);
  frames(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], std::make_pair(MovementEventType::complete, std::string("dh_chi")));
  EXPECT_NEAR(director().time(), 0.8, 1e-9);

  events.clear();
  a->get_animation()->play_with_index(2);  // dh_peng, 0.5 s
  frames(30);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1], std::make_pair(MovementEventType::complete, std::string("dh_peng")));

  // Removed from the scene, the armature raises nothing more.
  events.clear();
  a->get_animation()->play("idle");
  frames(5);
  a->remove_from_parent();
  frames(120);
  EXPECT_EQ(events.size(), 1u);  // the start only
}

TEST_F(Skeletal, FrameAnimationShowsEachFrameOnItsInstant) {
  auto s = Sprite::create_with_sprite_frame_name("btn_normal.png");
  scene->add_child(s);
  auto anim = Animation::from_frame_names({"FX_1.png", "FX_2.png", "FX_3.png", "FX_4.png"}, 0.1);
  EXPECT_DOUBLE_EQ(anim->duration(), 0.4);
  s->run_action(Animate::create(anim));
  struct Step {
    int frames;
    const char* shown;
  } steps[] = {{1, "FX_1.png"}, {4, "FX_1.png"}, {1, "FX_2.png"}, {6, "FX_3.png"}, {6, "FX_4.png"}, {6, "FX_4.png"},
               {30, "FX_4.png"}};
  for (const auto& st : steps) {
    frames(st.frames);
    EXPECT_EQ(s->picture_name(), st.shown) << director().time();
  }
  EXPECT_EQ(s->content_size(), Size(44, 40));

  // Restoring: the original frame comes back at the end; two rounds take twice as long.
  s->set_sprite_frame("btn_normal.png");
  anim->set_restore_original_frame(true);
  anim->set_loops(2);
  s->run_action(Animate::create(anim));
  frames(24 + 6);
  EXPECT_EQ(s->picture_name(), "FX_2.png");
  frames(18);
  EXPECT_EQ(s->picture_name(), "btn_normal.png");

  // Frames the cache lacks are left out, each with one line.
  log::Capture cap;
  auto partial = Animation::from_frame_names({"FX_1.png", "gone.png"}, 0.1);
  EXPECT_EQ(partial->frames().size(), 1u);
  EXPECT_EQ(cap.lines().size(), 1u);
}

TEST_F(Skeletal, AMovementSetsTheDisplaysItNamesWhenItStarts) {
  ASSERT_TRUE(ArmatureDataManager::instance().add_armature_file_info("swap_fx.ExportJson"));
  auto a = Armature::create("swap_fx");
  scene->add_child(a);
  Bone* left = a->get_bone("Layer12");
  Bone* mid = a->get_bone("Layer13");
  a->get_animation()->play("swap");  // Layer13 shows display 1, Layer12 none; an unknown bone is skipped
  EXPECT_EQ(mid->display_index(), 1);
  EXPECT_EQ(left->display_render_node(), nullptr);
  // A movement that names no displays leaves them as they are.
  a->get_animation()->play("plain");
  EXPECT_EQ(mid->display_index(), 1);
  EXPECT_EQ(left->display_index(), -1);
}

TEST_F(Skeletal, KeysChangeDisplaysAndFadeBonesWithinEachRound) {
  ASSERT_TRUE(ArmatureDataManager::instance().add_armature_file_info("fade_fx.ExportJson"));
  auto a = Armature::create("fade_fx");
  scene->add_child(a);
  Bone* plate = a->get_bone("plate");
  // Once: the plate shows at full strength, fades from 0.6 s to nothing at 1 s, and is gone at
  // the end, where the movement completes. Keys are read in time order, whatever the file's.
  a->get_animation()->play("flash");
  EXPECT_EQ(plate->display_index(), 0);
  EXPECT_EQ(plate->opacity(), 255);
  frames(48);  // 0.8 s: half way through the fade
  EXPECT_NEAR(plate->opacity(), 128, 2);
  EXPECT_EQ(plate->display_render_node()->displayed_opacity(), plate->opacity());
  frames(12);
  EXPECT_TRUE(a->get_animation()->is_complete());
  EXPECT_EQ(plate->display_render_node(), nullptr);
  EXPECT_EQ(plate->opacity(), 0);
  // Played again, it starts from its first key's opacity.
  a->get_animation()->play("flash");
  EXPECT_EQ(plate->opacity(), 255);
  EXPECT_EQ(plate->display_index(), 0);

  // Looping: every round passes its keys again.
  a->get_animation()->play("blink");
  for (int round = 0; round < 3; ++round) {
    frames(6);  // 0.1 s into the round
    EXPECT_EQ(plate->display_index(), 0) << round;
    frames(12);  // 0.3 s
    EXPECT_EQ(plate->display_index(), -1) << round;
    frames(6);  // the round's end is the next one's start
  }
}
