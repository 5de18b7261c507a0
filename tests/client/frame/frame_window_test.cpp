// The popup base: the one stacking counter and the count of shown windows, the pop-in and
// pop-out, the last call winning, and the backdrop that swallows touches.
#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "client/frame/src/uilayer/frame_window.h"
#include "tests/client/frame/frame_scene_fixture.h"

namespace client {
namespace {

class FrameWindowTest : public testing::FrameSceneTest {
 protected:
  // A window of the visible size at the centre of the screen, as the frame's owners place them.
  std::shared_ptr<frame_window> make() {
    auto win = std::make_shared<frame_window>();
    win->set_position(667, 375);
    layer->add_child(win);
    return win;
  }
};

TEST_F(FrameWindowTest, BackdropIsTheScreenSizedDimImageBehindTheContent) {
  auto win = make();
  engine::ImageView* back = win->back();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->parent(), win.get());
  EXPECT_EQ(back->local_z_order(), -1);
  EXPECT_EQ(back->picture().name(), "frame/image/bg_black.png");
  EXPECT_TRUE(back->is_scale9_enabled());
  EXPECT_EQ(back->content_size().width, 1334);
  EXPECT_EQ(back->content_size().height, 750);
  EXPECT_EQ(back->position().x, 0);
  EXPECT_EQ(back->position().y, 0);
  EXPECT_TRUE(back->is_touch_enabled());
  EXPECT_FALSE(win->get_show_type());
  // A derived window's own init does not build a second backdrop.
  win->init();
  EXPECT_EQ(win->back(), back);
  EXPECT_EQ(win->children().size(), 1u);
}

TEST_F(FrameWindowTest, ZOrdersComeFromOneCounterThatNeverGoesDown) {
  auto a = make(), b = make(), c = make();
  EXPECT_EQ(Frame_Window_Show_ZOrder(), 100);
  a->show_window(true);
  b->show_window(true);
  EXPECT_EQ(a->local_z_order(), 100);
  EXPECT_EQ(b->local_z_order(), 101);
  EXPECT_EQ(Frame_Window_Show_Count(), 2);

  // Showing a shown window again replays the pop-in but neither counts nor comes to the front.
  step(0.2);
  b->show_window(true);
  EXPECT_EQ(b->local_z_order(), 101);
  EXPECT_EQ(Frame_Window_Show_Count(), 2);
  EXPECT_DOUBLE_EQ(b->scale_x(), 0.1);

  a->show_window(false);
  b->show_window(false, false);
  EXPECT_EQ(Frame_Window_Show_Count(), 0);
  c->show_window(true);
  EXPECT_EQ(c->local_z_order(), 102);
  EXPECT_EQ(Frame_Window_Show_ZOrder(), 103);

  // Hiding a hidden window leaves the count alone and still plays the pop-out.
  step(0.2);
  a->set_visible(true);
  a->set_scale(1);
  a->show_window(false);
  EXPECT_EQ(Frame_Window_Show_Count(), 1);
  step(0.11);
  EXPECT_FALSE(a->is_visible());
  EXPECT_DOUBLE_EQ(a->scale_x(), 0);
}

TEST_F(FrameWindowTest, PopInGrowsTheWindowWhileTheBackdropCoversTheScreen) {
  auto win = make();
  win->set_visible(false);
  win->show_window(true);
  EXPECT_TRUE(win->is_visible());
  EXPECT_TRUE(win->is_touch_enabled());
  EXPECT_TRUE(win->back()->is_visible());
  EXPECT_DOUBLE_EQ(win->scale_x() * win->back()->scale_x(), 1);
  step(0.05);
  EXPECT_NEAR(win->scale_x(), 0.55, 1e-9);
  EXPECT_NEAR(win->back()->scale_x(), 5.5, 1e-9);
  step(0.06);
  EXPECT_DOUBLE_EQ(win->scale_x(), 1);
  EXPECT_DOUBLE_EQ(win->back()->scale_x(), 1);

  win->show_window(false);
  EXPECT_FALSE(win->back()->is_visible());
  EXPECT_TRUE(win->is_visible());
  step(0.05);
  EXPECT_NEAR(win->scale_x(), 0.5, 1e-9);
  step(0.06);
  EXPECT_FALSE(win->is_visible());
  EXPECT_DOUBLE_EQ(win->scale_x(), 0);

  // Shown without the animation after an animated hide: visible, but at scale 0 and undimmed.
  win->show_window(true, false);
  EXPECT_TRUE(win->is_visible());
  EXPECT_DOUBLE_EQ(win->scale_x(), 0);
  EXPECT_FALSE(win->back()->is_visible());
}

TEST_F(FrameWindowTest, TheLastCallWins) {
  auto win = make();
  win->show_window(true);
  step(0.03);
  win->show_window(false);
  step(0.2);
  EXPECT_FALSE(win->is_visible());

  win->show_window(true);
  step(0.2);
  win->show_window(false);
  step(0.05);
  win->show_window(true);
  step(0.2);
  EXPECT_TRUE(win->is_visible());
  EXPECT_DOUBLE_EQ(win->scale_x(), 1);
  EXPECT_TRUE(win->back()->is_visible());
  EXPECT_EQ(Frame_Window_Show_Count(), 1);
}

TEST_F(FrameWindowTest, ShowTypeSetsTheFlagOnly) {
  auto win = make();
  win->set_show_type(true);
  EXPECT_TRUE(win->get_show_type());
  EXPECT_EQ(Frame_Window_Show_Count(), 0);
  EXPECT_EQ(Frame_Window_Show_ZOrder(), 100);
  win->show_window(true, false);  // the flag is set already: nothing is counted
  EXPECT_EQ(Frame_Window_Show_Count(), 0);
  EXPECT_EQ(win->local_z_order(), 0);

  // The pop-in and pop-out called directly touch neither the flag nor the counters.
  win->set_show_type(false);
  win->show_layer();
  step(0.2);
  EXPECT_TRUE(win->is_visible());
  EXPECT_FALSE(win->get_show_type());
  win->hide_layer();
  step(0.2);
  EXPECT_FALSE(win->is_visible());
  win->show_window(false);  // flag already false: no count change
  EXPECT_EQ(Frame_Window_Show_Count(), 0);
  EXPECT_EQ(Frame_Window_Show_ZOrder(), 100);
}

TEST_F(FrameWindowTest, ShownBackdropSwallowsTouchesAnywhereOnTheScreen) {
  int below = 0;
  auto under = engine::Node::create();
  layer->add_child(under, -10);
  auto listener = engine::TouchListener::create();
  listener->on_began = [&](const engine::Touch&) {
    ++below;
    return true;
  };
  engine::director().touch_dispatcher().add_listener(listener, under.get());

  auto win = make();
  win->show_window(true);
  step(0.2);
  auto& touch = engine::director().touch_dispatcher();
  for (auto [x, y] : {std::pair{2.0, 2.0}, std::pair{1330.0, 745.0}, std::pair{667.0, 375.0}}) {
    touch.touch_began(x, y);
    touch.touch_ended(x, y);
  }
  EXPECT_EQ(below, 0);

  win->show_window(false);
  step(0.2);
  touch.touch_began(2, 2);
  touch.touch_ended(2, 2);
  EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace client
