#pragma once
// Every engine test starts from empty caches and finds its small resources first.
#include <gtest/gtest.h>

#include "engine/armature_data.h"
#include "engine/director.h"
#include "engine/bitmap_font.h"
#include "engine/file_utils.h"
#include "engine/sound.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"

namespace test {

inline void reset_engine_resources() {
  engine::SpriteFrameCache::instance().remove_all();
  engine::TextureCache::instance().remove_all();
  engine::BitmapFontCache::instance().remove_all();
  engine::ArmatureDataManager::instance().remove_all();
  engine::SoundEngine::instance().reset();
  engine::FileUtils::instance().reset_search_paths();
}

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::director().reset();
    reset_engine_resources();
    engine::FileUtils::instance().add_search_path(TC_TEST_DATA_DIR "/engine", true);
  }
  void TearDown() override {
    engine::director().reset();
    reset_engine_resources();
  }
};

// A fixture with a running scene, the test atlas loaded, and the clock at 0.
class SceneFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    ASSERT_TRUE(engine::SpriteFrameCache::instance().add_sprite_frames("ui.plist"));
  }
  void TearDown() override {
    scene.reset();
    EngineFixture::TearDown();
  }
  // Frames of 1/60 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::director().step(1.0 / 60);
  }
  engine::TouchDispatcher& touch() { return engine::director().touch_dispatcher(); }
  engine::ScenePtr scene;
};

}  // namespace test
