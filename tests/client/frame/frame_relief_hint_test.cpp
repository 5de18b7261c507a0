// The relief hint as frame message 10015 opens it: what each kind shows, the kinds and states that
// show nothing, and the countdown on the frame's one-second tick.
#include <gtest/gtest.h>

#include <string>

#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_relief_hint.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class FrameReliefHintTest : public FrameSimTest {
 protected:
  frame_relief_hint* hint() { return windows().relief_win(); }
  void grant(int type) { message(10015, Json{{"flag", 0}, {"type", type}}.dump()); }
};

TEST_F(FrameReliefHintTest, WhatEachKindShows) {
  message(10013, R"({"award":{"threshold":5000,"total":3,"times":1,"value":2500}})");
  grant(1);
  ASSERT_NE(hint(), nullptr);
  EXPECT_EQ(hint()->position(), engine::Vec2(667, 375));
  EXPECT_EQ(hint()->kind_image()->picture().name(), "frame_relief_hint_1.png");
  EXPECT_EQ(hint()->amount()->string(), "2500金币");
  EXPECT_EQ(hint()->tip_lead()->string(), "今日剩余");
  EXPECT_EQ(hint()->tip_count()->string(), "1次");  // counted after this claim: 3 - 2
  EXPECT_EQ(hint()->seconds_text()->string(), "5秒");

  h.set_value("get_prop_count_by_id",
              Json{{std::to_string(FRAME_USER_PROP_ID::relief_crad), 3}, {std::to_string(FRAME_USER_PROP_ID::relief_crad_pro), 1}});
  grant(2);
  EXPECT_EQ(hint()->kind_image()->picture().name(), "frame_relief_hint_2.png");
  EXPECT_EQ(hint()->amount()->string(), std::to_string(FRAME_RELIEF_CARD_GODL) + "金币");
  EXPECT_EQ(hint()->tip_lead()->string(), "当前还剩");
  EXPECT_EQ(hint()->tip_count()->string(), "4张");
  grant(3);
  EXPECT_EQ(hint()->amount()->string(), std::to_string(FRAME_RELIEF_CARD_PRO_GODL) + "金币");
  EXPECT_EQ(hint()->tip_count()->string(), "4张");
  // The two parts of the tip meet at one point.
  EXPECT_EQ(hint()->tip_lead()->position(), hint()->tip_count()->position());
}

TEST_F(FrameReliefHintTest, NoWindowForUnknownKindsOrReliefNotYetKnown) {
  grant(1);  // no relief data yet
  ASSERT_NE(hint(), nullptr);
  EXPECT_FALSE(hint()->get_show_type());
  for (int type : {0, 4}) {
    grant(type);
    EXPECT_FALSE(hint()->get_show_type()) << type;
  }
  // Without uses known the card kinds still show; a missing card count counts as 0.
  grant(2);
  EXPECT_TRUE(hint()->get_show_type());
  EXPECT_EQ(hint()->tip_count()->string(), "0张");
}

TEST_F(FrameReliefHintTest, NothingOpensInAScoreRoom) {
  h.unload_client();
  start(false, Json{{"room_kind", FRAME_ROOM_KIND::ROOM_KIND_SCORE}});
  message(10013, R"({"award":{"total":3,"times":1}})");
  grant(1);
  EXPECT_EQ(hint(), nullptr);
}

TEST_F(FrameReliefHintTest, CountsDownOnTheTickAndClosesOnTheSixth) {
  grant(2);
  std::vector<std::string> shown;
  for (int i = 0; i < 7; ++i) {
    h.advance(1.0);
    shown.push_back(hint()->get_show_type() ? hint()->seconds_text()->string() : "closed");
  }
  // The tick's phase against the opening decides the exact second; five steps down, then closed.
  EXPECT_EQ(shown, (std::vector<std::string>{"4秒", "3秒", "2秒", "1秒", "0秒", "closed", "closed"}));

  // Time 0 leaves a window that is up, and its countdown, as they are.
  grant(2);
  h.advance(1.0);
  std::string before = hint()->seconds_text()->string();
  hint()->show_hint_windows(3, 0);
  EXPECT_EQ(hint()->seconds_text()->string(), before);
  EXPECT_EQ(hint()->kind_image()->picture().name(), "frame_relief_hint_2.png");
  // No time given: ten seconds.
  hint()->show_hint_windows(3);
  EXPECT_EQ(hint()->seconds_left(), 10);
}

TEST_F(FrameReliefHintTest, TheCloseButtonStopsTheCountdown) {
  grant(2);
  h.advance(0.2);
  engine::Vec2 at = hint()->btn_close()->convert_to_world_space(
      engine::Vec2(hint()->btn_close()->content_size().width / 2, hint()->btn_close()->content_size().height / 2));
  h.tap(at.x, at.y);
  h.advance(0.2);
  EXPECT_FALSE(hint()->is_visible());
  int64_t left = hint()->seconds_left();
  h.advance(3);
  EXPECT_EQ(hint()->seconds_left(), left);
}

}  // namespace
}  // namespace client::testing
