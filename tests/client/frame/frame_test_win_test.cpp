// The debug text window: the rolling list of 30 texts, their stacking in the scroll area (oldest
// at the bottom, newest at the top, in sight), wrapping of long texts and the toggle button.
#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/touch.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_test_win.h"
#include "tests/client/frame/frame_scene_fixture.h"

namespace client {
namespace {

// Each test gets a fresh window in the fixture's scene. It is started after it has joined the
// scene and placed last, so every world coordinate in the tests derives from (170, 160).
class FrameTestWinTest : public testing::FrameSceneTest {
 protected:
  void SetUp() override {
    win = frame_test_win::create();
    scene->add_child(win, 6);
    win->init();
    win->set_position(170, 160);
  }

  const std::vector<engine::NodePtr>& labels() const { return win->scroll()->inner_container()->children(); }
  // The cast is to a reference, so a child that is no label throws std::bad_cast and fails the
  // test instead of being misread.
  static const engine::Label& text_of(const engine::NodePtr& node) { return dynamic_cast<const engine::Label&>(*node); }

  std::shared_ptr<frame_test_win> win;
};

TEST_F(FrameTestWinTest, StartsShownAndEmptyWithTheToggleAtTheLeftEdge) {
  EXPECT_TRUE(win->scroll()->is_visible());
  EXPECT_TRUE(labels().empty());
  EXPECT_EQ(win->scroll()->content_size(), engine::Size(330, 300));
  EXPECT_EQ(win->btn_open()->position(), engine::Vec2(-165, 0));
  // The scroll area is centred on the window's origin.
  engine::Vec2 corner = win->scroll()->convert_to_world_space(engine::Vec2(0, 0));
  // Half of 330 x 300 is taken off the origin, so the corner lies at (5, 10).
  EXPECT_EQ(corner, engine::Vec2(170 - 165, 160 - 150));
}

TEST_F(FrameTestWinTest, OneShortTextLiesAtTheBottomOfAFullHeightArea) {
  win->add_text("error: one");
  ASSERT_EQ(labels().size(), 1u);
  const engine::Node& line = *labels()[0];
  EXPECT_EQ(line.position().x, 165);
  // A label is positioned by its middle, so resting on the bottom means y is half its height.
  EXPECT_DOUBLE_EQ(line.position().y, line.content_size().height / 2);
  EXPECT_EQ(win->scroll()->inner_container_size(), engine::Size(330, 300));
}

TEST_F(FrameTestWinTest, TheThirtyFirstTextDropsTheFirstAndTheNewestIsOnTop) {
  for (int i = 1; i <= 31; ++i) win->add_text("text " + std::to_string(i));
  ASSERT_EQ(win->text_list().size(), 30u);
  EXPECT_EQ(win->text_list().front(), "text 2");
  EXPECT_EQ(win->text_list().back(), "text 31");
  ASSERT_EQ(labels().size(), 30u);
  EXPECT_EQ(text_of(labels().front()).string(), "text 2");
  EXPECT_EQ(text_of(labels().back()).string(), "text 31");
  // After the loop y is the height of the whole stack and last is that of the newest text.
  double y = 0, last = 0;
  for (const auto& label : labels()) {
    last = label->content_size().height;
    EXPECT_DOUBLE_EQ(label->position().y, y + last / 2);
    y += last;
  }
  // The stack must be taller than the area, or the jump to the top below would prove nothing.
  EXPECT_GT(y, 300);
  // The inner container is the stack plus half of the newest text's height.
  EXPECT_DOUBLE_EQ(win->scroll()->inner_container_size().height, y + last / 2);
  // Jumped to the top: the inner container's top meets the area's top.
  EXPECT_DOUBLE_EQ(win->scroll()->inner_container_offset().y, 300 - (y + last / 2));
}

TEST_F(FrameTestWinTest, ALongTraceWrapsAboveTheOlderTexts) {
  win->add_text("older");
  std::string trace = "stack traceback:";
  for (int i = 0; i < 12; ++i) trace += " frame_layer.cpp:" + std::to_string(100 + i) + " in function";
  win->add_text(trace);
  ASSERT_EQ(labels().size(), 2u);
  const engine::Node& older = *labels()[0];
  const engine::Node& wrapped = *labels()[1];
  EXPECT_GT(wrapped.content_size().height, 2 * older.content_size().height);
  // The wrapping width leaves 20 of the area's 330 free.
  EXPECT_LE(wrapped.content_size().width, 310);
  EXPECT_GT(wrapped.position().y, older.position().y);
}

TEST_F(FrameTestWinTest, TheToggleHidesAndShowsTheSameTexts) {
  win->add_text("a");
  win->add_text("b");
  // The toggle sits at -165 from the window's origin, so its world point is (5, 160). Beginning
  // and ending there makes one tap.
  auto tap_toggle = [] {
    engine::TouchDispatcher& touch = engine::director().touch_dispatcher();
    touch.touch_began(170 - 165, 160);
    touch.touch_ended(170 - 165, 160);
  };
  tap_toggle();
  EXPECT_FALSE(win->scroll()->is_visible());
  // The toggle must outlive the hiding, since the second tap needs it to bring the texts back.
  EXPECT_TRUE(win->btn_open()->is_visible());
  tap_toggle();
  EXPECT_TRUE(win->scroll()->is_visible());
  EXPECT_EQ(labels().size(), 2u);
}

}  // namespace
}  // namespace client
