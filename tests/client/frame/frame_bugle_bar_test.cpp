// The loudspeaker bar: its parts, the loudspeaker's frame cycle, and one text crossing the window.
#include <gtest/gtest.h>

#include "client/frame/src/uilayer/frame_bugle_bar.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

using BugleBarTest = FrameSimTest;

TEST_F(BugleBarTest, ATextCrossesAtEightyPointsASecondAndTheBarFadesAway) {
  frame_bugle_bar& bar = *frame().bugle_bar();
  EXPECT_FALSE(bar.is_visible());
  EXPECT_EQ(bar.bar()->picture().name(), "frame_bugle_bar.png");
  EXPECT_NE(bar.bar()->picture().frame(), nullptr);
  EXPECT_EQ(bar.icon()->position(), engine::Vec2(-250, -2));
  EXPECT_EQ(bar.text_window()->content_size(), engine::Size(500, 40));
  EXPECT_EQ(bar.text_window()->position(), engine::Vec2(25, 8));
  // The loudspeaker cycles through its three frames, half a second each, from the start.
  EXPECT_EQ(bar.icon()->picture_name(), "frame_bugle1.png");
  h.advance(0.6);
  EXPECT_EQ(bar.icon()->picture_name(), "frame_bugle2.png");
  h.advance(1.0);
  EXPECT_EQ(bar.icon()->picture_name(), "frame_bugle1.png");

  // 480 points of text: 6 s across, the bar shown for 7 s.
  std::string text;
  for (int i = 0; i < 20; ++i) text += "喇";
  bar.show_text(text);
  ASSERT_EQ(bar.text()->content_size().width, 480);  // 20 x 24
  EXPECT_TRUE(bar.is_visible());
  EXPECT_EQ(bar.bar()->opacity(), 0);
  EXPECT_EQ(bar.text()->position(), engine::Vec2(500, 0));
  h.advance(0.5);
  EXPECT_EQ(bar.bar()->opacity(), 255);
  EXPECT_EQ(bar.text()->opacity(), 255);
  h.advance(6.05);  // 0.5 + 480 / 80 s: the text has left the window's left edge
  EXPECT_EQ(bar.text()->position(), engine::Vec2(-480, 0));
  EXPECT_TRUE(bar.is_visible());
  h.advance(0.5);
  EXPECT_FALSE(bar.is_visible());
  EXPECT_EQ(bar.text()->opacity(), 0);
}

}  // namespace
}  // namespace client::testing
