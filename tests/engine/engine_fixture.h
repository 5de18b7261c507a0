#pragma once
// Every engine test starts from empty caches and finds its small resources first.
#include <gtest/gtest.h>

#include "engine/armature_data.h"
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
    reset_engine_resources();
    engine::FileUtils::instance().add_search_path(TC_TEST_DATA_DIR "/engine", true);
  }
  void TearDown() override { reset_engine_resources(); }
};

}  // namespace test
