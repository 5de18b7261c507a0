// The red-packet rain at a simulated table: the banner's countdown, the rain and packet phases,
// the claim through the host, and pushes that end a rain.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/sound.h"

#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class RedpackTest : public FrameSimTest {
 protected:
  frame_redpack_rain_hint& banner() { return *frame().redpack_rain_hint(); }
  frame_redpack_rain& rain() { return *frame().redpack_rain(); }
  int64_t now() const { return get_frame_tools().get_epoch_seconds(); }
  void coming(int64_t from_now, const std::string& text) {
    push(1008, Json{{"status", 0}, {"start_time", now() + from_now}, {"message", text}}.dump());
  }
  bool tap_screen() {
    if (!rain().tap_target()->is_visible_in_tree()) return false;
    h.tap(50, 50);  // anywhere
    return true;
  }
  size_t claims() const { return h.log().count("send_redpacket_request"); }
};

TEST_F(RedpackTest, TheBannerCountsDownInsideTheHallsText) {
  struct Case {
    int64_t from_now;
    const char* shown;  // "" hidden
  };
  const Case cases[] = {{125, "02:05第三波红包雨"}, {6000, "100:00第三波红包雨"}, {0, "00:00第三波红包雨"}, {-1, ""}};
  for (const Case& c : cases) {
    coming(c.from_now, "{TIME}第三波红包雨");
    EXPECT_EQ(banner().is_visible(), *c.shown != 0) << c.from_now;
    if (*c.shown) {
      EXPECT_EQ(banner().shown_text(), c.shown);
    }
  }
  coming(125, "{TIME}第三波红包雨");
  h.advance(1.02);
  EXPECT_EQ(banner().shown_text(), "02:04第三波红包雨");
  EXPECT_FALSE(banner().back()->is_visible());

  coming(0, "还剩{TIME}");
  EXPECT_EQ(banner().shown_text(), "还剩00:00");
  h.advance(2.05);  // the first tick after the start second has passed
  EXPECT_FALSE(banner().is_visible());

  coming(60, "{TIME}");
  push(1008, R"({"status":0,"message":"{TIME}"})");  // no start time
  EXPECT_FALSE(banner().is_visible());
}

TEST_F(RedpackTest, ARainWaitsTwoSecondsThenOneTapClaimsThePacket) {
  coming(30, "{TIME}");
  push(1008, R"({"status":1,"redpacketid":77})");
  EXPECT_FALSE(banner().is_visible());
  EXPECT_TRUE(rain().is_visible());
  ASSERT_NE(rain().rain_ani(), nullptr);
  EXPECT_TRUE(rain().rain_ani()->is_visible());
  EXPECT_EQ(rain().rain_ani()->get_animation()->current_movement_index(), 1);
  EXPECT_EQ(rain().rain_area()->content_size(), engine::Size(1334, 750));
  h.advance(1.5);
  EXPECT_FALSE(tap_screen());  // nothing to claim yet
  h.advance(0.55);
  EXPECT_FALSE(rain().rain_ani()->is_visible());
  EXPECT_FALSE(rain().rain_area()->is_visible());
  EXPECT_TRUE(rain().packet_ani()->is_visible());
  EXPECT_EQ(rain().packet_ani()->get_animation()->current_movement_index(), 0);
  EXPECT_EQ(rain().tap_target()->content_size(), engine::Size(600, 400));
  EXPECT_EQ(rain().tap_target()->scale_y(), 13);
  ASSERT_TRUE(tap_screen());
  ASSERT_EQ(claims(), 1u);
  EXPECT_EQ(h.log().last("send_redpacket_request")->args, (Json::array({228, 7, 77})));
  EXPECT_FALSE(rain().is_visible());
  EXPECT_FALSE(tap_screen());
}

TEST_F(RedpackTest, AnEndedRainHidesWithoutAClaimAndTheNextOneStartsOver) {
  push(1008, R"({"status":1,"redpacketid":5})");
  h.advance(2.1);
  push(1008, R"({"status":2})");
  EXPECT_FALSE(rain().is_visible());
  EXPECT_EQ(claims(), 0u);
  push(1008, R"({"status":1,"redpacketid":6})");
  EXPECT_FALSE(rain().tap_target()->is_visible());
  h.advance(1.9);
  EXPECT_FALSE(tap_screen());
  // An end while the banner counts hides only the rain.
  coming(90, "{TIME}");
  push(1008, R"({"status":2})");
  EXPECT_TRUE(banner().is_visible());
  EXPECT_FALSE(rain().is_visible());
}

TEST_F(RedpackTest, ARainEndedInItsFirstTwoSecondsLeavesNoSwitchPending) {
  push(1008, R"({"status":1,"redpacketid":5})");
  h.advance(1);
  push(1008, R"({"status":2})");
  size_t sounds = engine::SoundEngine::instance().events().size();
  h.advance(1.5);
  EXPECT_EQ(engine::SoundEngine::instance().events().size(), sounds);  // no click of the switch
  EXPECT_FALSE(rain().tap_target()->is_visible());
  EXPECT_FALSE(rain().packet_ani()->is_visible());
  // Shown again for the next rain, the packet still waits its 2 s.
  push(1008, R"({"status":1,"redpacketid":6})");
  h.advance(1.9);
  EXPECT_FALSE(tap_screen());
  EXPECT_EQ(claims(), 0u);
}

// A push without a payload says nothing about the rain: the packet stays claimable, the banner
// counts on, no toast or award shows, and the game still gets the push as it came.
TEST_F(RedpackTest, APushWithoutAPayloadChangesNothingAndStillReachesTheGame) {
  push(1008, R"({"status":1,"redpacketid":77})");
  h.advance(2.1);  // the packet phase
  coming(300, "{TIME}");
  game_log.clear();
  const std::vector<std::pair<int, std::string>> pushes = {
      {1008, ""}, {1008, "null"}, {1008, "\"\""}, {1009, ""}, {1009, "null"}, {1009, "\"\""}};
  for (const auto& [id, payload] : pushes) {
    SCOPED_TRACE(std::to_string(id) + " " + payload);
    push(id, payload);
    EXPECT_TRUE(banner().is_visible());
    EXPECT_TRUE(rain().is_visible());
    EXPECT_TRUE(rain().tap_target()->is_visible_in_tree());
    ASSERT_FALSE(game_log.empty());
    EXPECT_EQ(game_log.back(), "push " + std::to_string(id) + " " + payload);
  }
  EXPECT_EQ(game_log.size(), pushes.size());
  EXPECT_EQ(h.log().count("show_hinting"), 0u);
  EXPECT_EQ(h.log().count("show_award"), 0u);
  EXPECT_EQ(errors_reported(), 0u);
  ASSERT_TRUE(tap_screen());
  EXPECT_EQ(h.log().last("send_redpacket_request")->args, (Json::array({228, 7, 77})));
}

TEST_F(RedpackTest, WithoutTheHostsClaimTheTapStillEndsTheRain) {
  h.switch_off("send_redpacket_request");
  push(1008, R"({"status":1,"redpacketid":9})");
  h.advance(2.1);
  ASSERT_TRUE(tap_screen());
  EXPECT_FALSE(rain().is_visible());
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
}  // namespace client::testing
