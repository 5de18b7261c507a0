// Pictures of the background chooser, the festival offer and the win-streak window over the table,
// on the design screen and on a 4:3 screen. Each overlay stands wholly inside the screen; the
// pictures are written to a folder of the process's own (TC_PICTURE_DIR when set) for a look.
#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/background_layer.h"
#include "client/src/overlays/winning_streak.h"
#include "tests/client/game/extras_fixture.h"

namespace client::testing {
namespace {


class ExtrasPicture : public ExtrasTest, public ::testing::WithParamInterface<int> {
 protected:
  ExtrasPicture() { options.screen_width = GetParam(); }

  void picture(const std::string& name) {
    advance(0.3);
    engine::render::Canvas canvas({static_cast<double>(GetParam()), 750});
    canvas.draw(*engine::director().running_scene());
    canvas.write_png((picture_folder() / (name + "_" + std::to_string(GetParam()) + ".png")).string());
  }
  // The node's box lies inside the screen.
  void expect_inside(const engine::Node& node, const char* what) {
    const engine::Rect box = node.world_bounding_box();
    EXPECT_GE(box.origin.x, 0) << what;
    EXPECT_GE(box.origin.y, 0) << what;
    EXPECT_LE(box.origin.x + box.size.width, GetParam()) << what;
    EXPECT_LE(box.origin.y + box.size.height, 750) << what;
  }
};

TEST_P(ExtrasPicture, TheBackgroundChooser) {
  game_layer::showSetBackgroundLayer(true);
  background_layer& c = *state().m_pSetBackgroundLayer;
  expect_inside(*c.dialog(), "dialog");
  picture("chooser_free");
  c.onSwitchBackground(false);  // "虎年贺岁", locked
  expect_inside(*c.lock_mask(), "lock");
  picture("chooser_locked");
}

TEST_P(ExtrasPicture, TheFestivalOffer) {
  state().m_nSelectBackground = 7;
  game_layer::updateBackground();
  game_layer::show_festival(SPRING_FESTIVAL);
  expect_inside(*state().festival_bg, "offer");
  expect_inside(*state().festival_close, "close");
  picture("festival");
}

TEST_P(ExtrasPicture, TheWinStreakWindowAndTip) {
  room_settings(0x7F, 0, 24, 3);
  message(MessageType::SUB_S_WIN_STREAK_COUNT,
          Json{{"count", 2}, {"aim", 5}, {"award_count", 1}, {"gold", 3000}, {"ticket", 50}});
  winning_streak& panel = *state().layer_winning_streak;
  advance(1.1);  // the time label's first refresh
  panel.show_windows();
  expect_inside(*panel.window_lian_sheng(), "window");
  picture("win_streak_window");
  panel.show_tips(2);
  advance(0.6);
  expect_inside(*panel.tip_lian_sheng_bg(), "tip");
  picture("win_streak_tip");
}

INSTANTIATE_TEST_SUITE_P(Screens, ExtrasPicture, ::testing::Values(1334, 1000));

}  // namespace
}  // namespace client::testing
