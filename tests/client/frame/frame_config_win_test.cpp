// The settings windows as `open_config_win` makes them: the switches against the host's volumes
// and their fallbacks, the background choice with its marker, and one window for the whole run.
#include <gtest/gtest.h>

#include "client/frame/src/uilayer/frame_config_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// The tests read a switch's state from its normal picture's file name, the open picture for on and
// the close picture for off.
class FrameConfigWinTest : public FrameSimTest {
 protected:
  frame_tools& tools() { return get_frame_tools(); }
  static std::string shown(const engine::Button& b) { return b.picture(engine::Button::State::normal).name(); }
};

// A volume of 0.5 counts as on, so the first press sets 0. The second press sets 1 and does not
// bring 0.5 back, because the old volume is not remembered.
TEST_F(FrameConfigWinTest, SwitchesTurnAPartialVolumeOffAndAlwaysOnAtFull) {
  tools().set_effects_volume(0);  // the host's music stays at its 0.5
  tools().open_config_win(1);
  frame_config_win& win = *windows().config_win();
  // Kind 1 makes the plain window and kind 2 the derived one with backgrounds; the null cast
  // proves which was made.
  EXPECT_EQ(dynamic_cast<frame_config_win_2*>(&win), nullptr);
  EXPECT_TRUE(win.get_show_type());
  EXPECT_EQ(win.position(), engine::Vec2(667, 375));
  EXPECT_EQ(shown(*win.music_switch()), "frame_config_btn_open.png");
  EXPECT_EQ(shown(*win.effects_switch()), "frame_config_btn_close.png");
  EXPECT_EQ(win.music_switch()->position(), engine::Vec2(80, -70));

  win.press_music();
  EXPECT_EQ(tools().get_music_volume(), 0);
  EXPECT_EQ(shown(*win.music_switch()), "frame_config_btn_close.png");
  win.press_music();
  EXPECT_EQ(tools().get_music_volume(), 1);
  win.press_effects();
  EXPECT_EQ(tools().get_effects_volume(), 1);
  EXPECT_EQ(shown(*win.effects_switch()), "frame_config_btn_open.png");

  // The simple window stays the settings window, whatever is asked later.
  win.show_window(false, false);
  // Asks for kind 2 while a kind 1 window exists. The existing window is shown again, so the first
  // kind asked for decides for the rest of the run.
  tools().open_config_win(2);
  EXPECT_EQ(windows().config_win(), &win);
  EXPECT_TRUE(win.get_show_type());
}

// With no host volumes, effects fall back to -1 and music to 0. Only 0 counts as off, so effects
// show as on. A press then takes effects from -1 to 0 and music from 0 to 1.
TEST_F(FrameConfigWinTest, WithoutTheHostsVolumesTheFallbacksDecide) {
  // The running client is unloaded before the host's functions are switched off, so that the one
  // started afterwards never has them.
  h.unload_client();
  for (const char* f : {"get_effects_volume", "get_music_volume", "set_effects_volume", "set_music_volume"}) {
    h.switch_off(f);
  }
  start();
  tools().open_config_win(1);
  frame_config_win& win = *windows().config_win();
  EXPECT_EQ(shown(*win.effects_switch()), "frame_config_btn_open.png");  // -1
  EXPECT_EQ(shown(*win.music_switch()), "frame_config_btn_close.png");   // 0
  win.press_effects();
  win.press_music();
  EXPECT_EQ(win.effects_volume(), 0);
  EXPECT_EQ(win.music_volume(), 1);
  EXPECT_EQ(shown(*win.music_switch()), "frame_config_btn_open.png");
}

// The rows lie 90 points apart, and the marker takes the chosen row's height at x 100. A tap
// selects, saves the number and changes the table's picture; set_switch_bg only selects and marks.
TEST_F(FrameConfigWinTest, BackgroundChoiceMovesTheMarkerAndSavesTheNumber) {
  tools().open_config_win(2);
  auto* win = dynamic_cast<frame_config_win_2*>(windows().config_win());
  ASSERT_NE(win, nullptr);
  ASSERT_EQ(win->bg_count(), 3);
  const std::vector<engine::Vec2> places = {{180, 60}, {180, -30}, {180, -120}};
  for (int64_t i = 1; i <= 3; ++i) EXPECT_EQ(win->bg_button(i)->position(), places[static_cast<size_t>(i - 1)]);
  EXPECT_EQ(win->selected_bg(), 1);
  EXPECT_EQ(win->bg_button(1)->choice_point()->picture().name(), "frame_config_seect_2.png");
  EXPECT_EQ(win->bg_button(2)->choice_point()->picture().name(), "frame_config_seect_1.png");
  EXPECT_EQ(win->marker()->position(), engine::Vec2(100, 60));
  EXPECT_EQ(win->effects_switch()->position(), engine::Vec2(-80, 30));

  // A tap on the third row, through the host.
  h.advance(0.2);
  // The tap goes through the host in world coordinates, so the point inside the button is
  // converted first.
  engine::Vec2 at = win->bg_button(3)->convert_to_world_space(engine::Vec2(111, 44));
  h.tap(at.x, at.y, 0.01);
  EXPECT_EQ(win->selected_bg(), 3);
  EXPECT_EQ(h.settings().get("frame_bg_select_228"), "3");
  EXPECT_EQ(windows().bg_img()->picture().name(), "frame_config/frame_bg/game_bg_3.jpg");
  h.advance(0.15);
  EXPECT_EQ(win->marker()->position(), engine::Vec2(100, -120));

  // Marking without the callback, at once; a number outside the backgrounds is refused.
  win->set_switch_bg(2);
  EXPECT_EQ(win->selected_bg(), 2);
  EXPECT_EQ(win->marker()->position(), engine::Vec2(100, -30));
  // The saved number is still the 3 from the tap, although 2 is now marked.
  EXPECT_EQ(h.settings().get("frame_bg_select_228"), "3");
  // With three backgrounds the valid numbers are 1 to 3; 4 and 0 are the nearest on either side.
  EXPECT_THROW(win->set_switch_bg(4), engine::RuntimeError);
  EXPECT_THROW(win->set_switch_bg(0), engine::RuntimeError);

  frame_config_bg_btn& row = *win->bg_button(1);
  // 7 is no known choice type, and the row reads as not chosen instead of keeping the number.
  row.on_select_type(7);
  EXPECT_EQ(row.get_select_type(), frame_config_bg_btn::NOT_CHOSEN);
}

}  // namespace
}  // namespace client::testing
