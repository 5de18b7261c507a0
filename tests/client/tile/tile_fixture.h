#pragma once
// A running scene with the tile atlases loaded, on a fresh engine and fresh caches, and a fresh
// client (on a host that records every call) whose tile-table switches are at their defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/image_view.h"
#include "engine/scene.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_config.h"
#include "tests/client/recording_host.h"

namespace tile_test {

class TileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    module = std::make_unique<client::client_module>(host.host);
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    for (const char* atlas : {"cards", "backs", "corners"}) {
      ASSERT_TRUE(engine::SpriteFrameCache::instance().add_sprite_frames(
          std::string(client::Layout3DpListPath) + atlas + ".plist"));
    }
  }
  void TearDown() override {
    scene.reset();
    module.reset();
    reset();
  }
  static void reset() {
    engine::director().reset();
    engine::SpriteFrameCache::instance().remove_all();
    engine::TextureCache::instance().remove_all();
    engine::BitmapFontCache::instance().remove_all();
    engine::FileUtils::instance().reset_search_paths();
  }
  // Frames of 1/60 s.
  static void frames(int n) {
    for (int i = 0; i < n; ++i) engine::director().step(1.0 / 60);
  }
  static std::string picture(const engine::ImageView* img) { return img ? img->picture().name() : "<none>"; }
  test_support::RecordingHost host;
  std::unique_ptr<client::client_module> module;
  engine::ScenePtr scene;
};

}  // namespace tile_test
