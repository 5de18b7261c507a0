// Every frame, file, font and armature movement that the game's code can ask for exists among the
// resources (each owner keeps its list in resource_names_<owner>.cpp).
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/client/game/resource_names.h"
#include "engine/armature_data.h"
#include "engine/bitmap_font.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sprite_frame_cache.h"
#include "client/src/game/game_resources.h"

namespace client::testing {
namespace {

namespace fs = std::filesystem;

// Both caches are process-wide singletons, so the fixture loads all the game's atlases and
// animation files before a test and unloads them afterwards, leaving none of them for the next
// test.
class GameResources : public ::testing::Test {
 protected:
  // A failed ASSERT here ends SetUp and the test body is skipped, but TearDown still runs and asks
  // to remove files that were never loaded.
  void SetUp() override {
    for (const auto& atlas : game_atlases()) ASSERT_TRUE(frames.add_sprite_frames(atlas)) << atlas;
    for (const auto& file : game_animations()) ASSERT_TRUE(armatures.add_armature_file_info(file)) << file;
  }
  void TearDown() override {
    for (const auto& atlas : game_atlases()) frames.remove_sprite_frames_from_file(atlas);
    for (const auto& file : game_animations()) armatures.remove_armature_file_info(file);
  }

  // The frame, file and font checks go on after a failure, so one run lists every missing name. A
  // missing armature ends the call, because its data is dereferenced next, and later armatures of
  // that owner go unchecked.
  void check(const ResourceNames& names, const char* owner) {
    for (const auto& frame : names.frames) {
      EXPECT_TRUE(frames.get_sprite_frame(frame)) << owner << ": frame " << frame;
    }
    for (const auto& file : names.files) {
      EXPECT_TRUE(fs::exists(fs::path(TC_RESOURCE_DIR) / file)) << owner << ": file " << file;
    }
    for (const auto& font : names.fonts) {
      EXPECT_TRUE(engine::BitmapFontCache::instance().get(font)) << owner << ": font " << font;
    }
    for (const auto& a : names.armatures) {
      auto data = armatures.get_armature_data(a.name);
      ASSERT_TRUE(data) << owner << ": armature " << a.name;
      for (const auto& m : a.movements) EXPECT_TRUE(data->movement(m)) << owner << ": " << a.name << " movement " << m;
      // Movements played by index have no name to look up, so only their number is checked; an
      // indexed value of 0 always passes.
      EXPECT_GE(static_cast<int>(data->movements.size()), a.indexed) << owner << ": " << a.name;
    }
  }

  engine::log::Capture quiet;
  engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
  engine::ArmatureDataManager& armatures = engine::ArmatureDataManager::instance();
};

TEST_F(GameResources, EveryNameTheTableSceneAsksForExists) { check(scene_resource_names(), "scene"); }
TEST_F(GameResources, EveryNameTheHandFlowAsksForExists) { check(flow_resource_names(), "flow"); }
TEST_F(GameResources, EveryNameTheClaimsAndSettlementAskForExist) { check(claims_resource_names(), "claims"); }
TEST_F(GameResources, EveryNameTheGiftsStreakAndBackgroundsAskForExists) {
  check(extras_resource_names(), "extras");
}

}  // namespace
}  // namespace client::testing
