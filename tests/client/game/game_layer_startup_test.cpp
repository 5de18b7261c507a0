// The table scene's start-up in its order and its tear-down.
#include <gtest/gtest.h>

#include "engine/armature_data.h"
#include "engine/sound.h"
#include "engine/sprite_frame_cache.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/src/game/game_resources.h"
#include "client/src/overlays/ready_clock.h"
#include "client/src/table_3d_layout.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using engine::Vec2;

// The saved background has to be in the settings before SetUp() loads the client, hence the
// constructor.
class StartUpTest : public GameTest {
 public:
  StartUpTest() { settings["228_background"] = "6"; }
  // The position of the first call of that name to the host since loading.
  size_t first(std::string_view name) const {
    const auto& calls = h->log().calls();
    for (size_t i = 0; i < calls.size(); ++i) {
      // The direction is tested too, so a call from the host into the client under the same name
      // is not taken for it.
      if (calls[i].direction == sim::Call::Direction::to_host && calls[i].name == name) return i;
    }
    // A call that never came ranks behind all recorded ones, so it fails a check that expects it
    // to come earlier.
    return calls.size();
  }
  size_t first_config_read(std::string_view key) const {
    const auto& calls = h->log().calls();
    for (size_t i = 0; i < calls.size(); ++i) {
      // The name is tested first, so the argument is read only for calls known to carry a key.
      if (calls[i].name == "get_config_value" && calls[i].args[0] == key) return i;
    }
    return calls.size();
  }
};

TEST_F(StartUpTest, TheSavedBackgroundIsReadBeforeAnythingIsBuilt) {
  // Saved as text and kept as a number counted from 0, while the pictures count from 1: choice 6
  // shows logo_7.png and the folder table/7.
  EXPECT_EQ(state().m_nSelectBackground, 6);
  const size_t read = first_config_read("228_background");
  // The background choice has to be known before the builders run, since the logo and the table
  // picture depend on it.
  EXPECT_LT(read, first("set_game_status"));
  EXPECT_LT(first("set_game_status"), first("set_bugle_custom"));  // state before the builders
  EXPECT_EQ(state().m_pImgLogo->picture().name(), "logo_7.png");
  EXPECT_NE(get_table_3d_layout().background()->picture().name().find("table/7/"), std::string::npos);
  EXPECT_EQ(h->game_status(), GameStatus::free);
}

TEST_F(StartUpTest, AtlasesAndArmaturesAreLoadedAndTheMusicStartsATenthOfASecondLater) {
  // The list comes from the game itself, so an atlas added there is covered here without a change.
  for (const auto& atlas : game_atlases()) EXPECT_TRUE(engine::SpriteFrameCache::instance().is_loaded(atlas)) << atlas;
  for (const char* armature : {"dh_zbz", "dh_shaizi", "dh_jn_minglou", "dh_mj_hupai", "mj_velmarmajiang_jiesuan",
                               "velmarmajiang_animation", "dovrel_donghua_baozha"}) {
    EXPECT_TRUE(engine::ArmatureDataManager::instance().get_armature_data(armature)) << armature;
  }
  auto& sound = engine::SoundEngine::instance();
  EXPECT_FALSE(sound.is_music_playing());
  // The two steps enclose the delay: silence at 0.05 seconds, music at 0.15.
  advance(0.05);
  EXPECT_FALSE(sound.is_music_playing());
  advance(0.1);
  EXPECT_EQ(sound.music(), "resources/sound/back.mp3");
}

TEST_F(StartUpTest, TheLockClockStandsOffScreenAndTheFramesButtonsMoveOverTheTable) {
  ASSERT_TRUE(state().ready_lock);
  // The clock is already a child of the table layer but parked far outside the screen until it is
  // needed.
  EXPECT_EQ(state().ready_lock->position(), Vec2(-1000, -1000));
  EXPECT_EQ(state().ready_lock->parent(), state().layer.get());
  EXPECT_EQ(frame().mid_ui()->btn_new_player().position(), Vec2(1334 - 40, 200));
  EXPECT_EQ(frame().mid_ui()->get_btn_qiu_qian_pos(), Vec2(37, 215));
  EXPECT_DOUBLE_EQ(frame().mid_ui()->btn_qiu_qian().scale(), 0.8);
}

TEST_F(StartUpTest, TheTearDownStopsTheTableAndNothingCallsInAfterwards) {
  // Lets the delayed music start first; otherwise its absence after the tear-down would prove
  // nothing.
  advance(0.5);
  h->unload_client();
  EXPECT_FALSE(engine::SoundEngine::instance().is_music_playing());
  for (const auto& atlas : game_atlases()) EXPECT_FALSE(engine::SpriteFrameCache::instance().is_loaded(atlas)) << atlas;
  // Counted after unloading, so calls made by the tear-down itself are allowed. Three more seconds
  // then give any timer left behind the chance to fire and add a call.
  const size_t calls = h->log().size();
  h->advance(3);
  EXPECT_EQ(h->log().size(), calls);
  EXPECT_TRUE(h->errors().empty());
}

// The side margin, the height scale and the hint scale by the screen's shape.
struct Screen {
  // The first two are the input, the other three the expected results. The height scale is height
  // / 750, so 900 gives 1.2; the hint scale is width / 1334 * 1.05.
  double width, height, gap, scale_height, hand_scale;
};
class ScreenTest : public GameTest, public ::testing::WithParamInterface<Screen> {
 public:
  ScreenTest() {
    // GetParam() may be used in a constructor, and has to be here, since the host is built from
    // these options in SetUp().
    options.screen_width = GetParam().width;
    options.screen_height = GetParam().height;
  }
};

TEST_P(ScreenTest, TheScalesAndTheSideMarginFollowTheScreen) {
  const Screen& s = GetParam();
  EXPECT_EQ(state().screenGap, s.gap);
  EXPECT_DOUBLE_EQ(state().scale_height, s.scale_height);
  EXPECT_DOUBLE_EQ(state().HAND_CARD_SCALE, s.hand_scale);
  // The side margin pushes the button row inwards: the 1500 wide screen starts it at 115 + 60 =
  // 175. The row keeps 45 below the top, 855 on a screen 900 high.
  EXPECT_EQ(state().top_btn_x, 115 + s.gap);
  EXPECT_EQ(state().top_btn_y, s.height - 45);
}

// The margin depends on the shape and not on the width alone: 1500 by 750 gets 60, while the wider
// 1700 by 900 gets none. At 1000 wide the hint scale falls to about 0.79.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenTest,
                         ::testing::Values(Screen{1334, 750, 0, 1, 1.05}, Screen{1700, 900, 0, 1.2, 1700 / 1334.0 * 1.05},
                                           Screen{1500, 750, 60, 1, 1500 / 1334.0 * 1.05},
                                           Screen{1000, 750, 0, 1, 1000 / 1334.0 * 1.05}));

}  // namespace
}  // namespace client::testing
