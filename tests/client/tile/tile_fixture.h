#pragma once
// A running scene with the tile atlases loaded and the tile table's switches at their defaults,
// on a fresh engine and fresh caches.
#include <gtest/gtest.h>

#include <string>

#include "engine/bitmap_font.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image_view.h"
#include "engine/scene.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "client/src/cards_3d_config.h"

namespace tile_test {

class TileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    for (const char* atlas : {"cards", "backs", "corners"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::instance().add_sprite_frames(
          std::string(client::Layout3DpListPath) + atlas + ".plist"));
    }
  }
  void TearDown() override {
    scene.reset();
    reset();
  }
  static void reset() {
    engine::director().reset();
    engine::SpriteFrameCache::instance().remove_all();
    engine::TextureCache::instance().remove_all();
    engine::BitmapFontCache::instance().remove_all();
    engine::FileUtils::instance().reset_search_paths();
    client::reset_layout_config();
  }
  // Frames of 1/60 s.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::director().step(1.0 / 60);
  }
  static std::string picture(const engine::ImageView* img) { return img ? img->picture().name() : "<none>"; }
  engine::ScenePtr scene;
};

}  // namespace tile_test
