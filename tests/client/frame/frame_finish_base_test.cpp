// The settlement base: report button and window, base and ticket labels with the ticket hints,
// the task panel and the gold check after the payouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_finish_base.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// Puts one settlement base into the frame's middle layer for every test. Results arrive as frame
// messages and are checked on the base's widgets or in the simulated host's record of messages and
// calls.
class FinishBaseTest : public FrameSimTest {
 protected:
  // The parent's set-up comes first because the visible size and the middle layer are taken from
  // the running frame. The base's x of 667 matters later: the task panel's screen x of 170 is
  // expected as 170 - 667 = -497 inside it.
  void SetUp() override {
    FrameSimTest::SetUp();
    base = std::make_shared<frame_finish_base>(get_frame_tools().get_visibleSize());
    base->set_position(667, 375);
    frame().get_mid_layout()->add_child(base);
    base->set_visible(true);
  }
  // The argument is pasted into the message unquoted, so it must be a JSON array in text form.
  // Entries pair with userid by index: in "[0,0,500]" the 500 belongs to user 300. An empty "[]"
  // means no entry for anyone.
  void result(const std::string& deducted) {
    message(FRAME_MESSAGE::SUB_GAME_RESULT_NOTICE,
            R"({"userid":[100,200,300],"gold_change":[1,2,3],"free_tax_deducted":)" + deducted + "}");
  }
  // The fallback "none" differs from both statuses checked below, so a value that was never saved
  // cannot pass for one.
  std::string saved_status() { return get_frame_tools().get_config_value("frame_tax_status", "none"); }
  // Counts every request sent since the simulation began, so a test with several hands has to
  // compare against a count taken beforehand.
  size_t broke_asks() const {
    size_t n = 0;
    for (const auto& m : h.sent()) n += m.id == FRAME_MESSAGE::SUB_GAME_BROKEN_GUIDE;
    return n;
  }
  // Opening the VIP page shows up as a host call whose first argument is "open:8"; other tasks
  // passed to on_do_task are left out.
  size_t vip_pages() const {
    size_t n = 0;
    for (const auto* call : h.log().to_host("on_do_task")) n += call->args[0] == "open:8";
    return n;
  }
  std::shared_ptr<frame_finish_base> base;
};

TEST_F(FinishBaseTest, FourChairRoomHasTheReportButtonOpeningTheFilledList) {
  EXPECT_TRUE(base->report_button().is_visible());
  result("[]");
  frame_report_win& reports = *base->get_report_win();
  ASSERT_EQ(reports.rows().size(), 2u);  // chairs 0 and 1: the own and the empty chair left out
  EXPECT_EQ(reports.user_items()[0]["user_id"], 100);
  ASSERT_TRUE(h.tap_node("finish_report"));
  h.advance(0.2);
  EXPECT_TRUE(reports.is_visible());
  EXPECT_FALSE(reports.get_show_type());  // no z-order taken
  EXPECT_EQ(reports.local_z_order(), 20000);
}

// Covers both sides of the experience limit: 7 points hide both labels even with a ticket of 20,
// while 8 points show the base label.
TEST_F(FinishBaseTest, LabelsNeedEightExperiencePointsAndATicket) {
  h.user_data(2, Json{{"exp", 7}});
  h.pump();
  base->set_base_tax(100, 20);
  EXPECT_FALSE(base->base_label().is_visible());
  EXPECT_FALSE(base->ticket_label().is_visible());
  h.user_data(2, Json{{"exp", 8}});
  h.pump();
  // A ticket of 0 hides only the ticket label; the base label does not depend on it.
  base->set_base_tax(100, 0);
  EXPECT_TRUE(base->base_label().is_visible());
  EXPECT_EQ(base->base_label().string(), "底分:100");
  EXPECT_FALSE(base->ticket_label().is_visible());
  // An absent ticket is written as 0, and only the text is checked here.
  base->set_base_tax(100, std::nullopt);
  EXPECT_EQ(base->ticket_label().string(), "门票:0");
  base->set_base_tax(50, 12.5);
  EXPECT_TRUE(base->ticket_label().is_visible());
  EXPECT_EQ(base->ticket_label().string(), "门票:12.5");
  // The tip, the bubble and the strike-through follow the width of the text just set, so the width
  // is read after the last set_base_tax. A width of 120 would put the tip at x -137, the bubble at
  // x -153 and the line at scale 1.
  const double w = base->ticket_label().content_size().width;
  EXPECT_EQ(base->tax_tip().position(), engine::Vec2(-w - 17, 0));
  EXPECT_EQ(base->tax_hint().position(), engine::Vec2(-w - 33, 25));
  EXPECT_DOUBLE_EQ(base->delete_line().scale_x(), w / 120);
}

// The bubble opens by itself when the hand's status differs from the last saved one. The sequence
// 1, 1, 2, 1 therefore shows it, keeps it down, shows it and shows it again.
TEST_F(FinishBaseTest, ReliefAndVipHintsShowOncePerPeriod) {
  result("[0,0,500]");
  EXPECT_TRUE(base->delete_line().is_visible());
  EXPECT_EQ(base->tax_tip().picture().name(), "frame_taifei_tip_2.png");
  EXPECT_TRUE(base->tax_hint().is_visible());
  EXPECT_EQ(saved_status(), "1");
  result("[0,0,500]");
  EXPECT_FALSE(base->tax_hint().is_visible());  // shown after the first only
  // No set_base_tax runs in this test, so the tip and the ticket label are made visible directly.
  // The handler then brings the hidden bubble back without a new result.
  base->tax_tip().set_visible(true);
  base->ticket_label().set_visible(true);
  base->on_btn_tax_tips();
  EXPECT_TRUE(base->tax_hint().is_visible());

  // Then a hand without relief while VIP, then relief again: the bubble each time.
  h.set_value("get_prop_status", Json{{std::to_string(FRAME_USER_PROP_ID::vip_gold), 1}});
  result("[0,0,0]");
  EXPECT_FALSE(base->delete_line().is_visible());
  EXPECT_EQ(base->tax_hint().picture().name(), "frame_taifei_hint_1.png");
  EXPECT_TRUE(base->tax_hint().is_visible());
  EXPECT_EQ(saved_status(), "2");
  // The VIP property is still set from the step before, so this also shows that relief takes
  // precedence over VIP.
  result("[0,0,500]");
  EXPECT_TRUE(base->tax_hint().is_visible());
  EXPECT_EQ(saved_status(), "1");
}

// Only the version changes between the two halves. At 621 the bubble carries picture 4 and a tap
// on it opens nothing; at 622 it carries picture 3 and the tap opens the page.
TEST_F(FinishBaseTest, WithoutReliefOrVipTheBubbleOffersTheVipPageFromVersion622) {
  h.user_data(2, Json{{"exp", 8}});
  h.pump();
  base->set_base_tax(100, 20);
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  h.set_value("get_version", 621);
  result("[]");
  EXPECT_EQ(base->tax_hint().picture().name(), "frame_taifei_hint_4.png");
  EXPECT_EQ(base->tax_tip().picture().name(), "frame_taifei_tip_3.png");
  EXPECT_TRUE(base->tax_hint().is_visible());
  ASSERT_TRUE(h.tap_node("finish_tax_hint"));
  EXPECT_EQ(vip_pages(), 0u);
  h.set_value("get_version", 622);
  result("[]");
  EXPECT_EQ(base->tax_hint().picture().name(), "frame_taifei_hint_3.png");
  EXPECT_EQ(base->tax_type(), 3);
  ASSERT_TRUE(h.tap_node("finish_tax_hint"));
  EXPECT_EQ(vip_pages(), 1u);
  ASSERT_TRUE(h.tap_node("finish_tax_tip"));  // the tip toggles the bubble by hand
  EXPECT_FALSE(base->tax_hint().is_visible());
}

// Each row sums the gold held, the alms still to come, the relief cards and the task awards, then
// compares the sum with the room's minimum. A sum equal to the minimum is enough, one less is
// short, and a sum of 0 is short in any room.
TEST_F(FinishBaseTest, GoldEstimateOpensTheBrokeOffersWhenShort) {
  struct Case {
    int64_t gold;
    Json alms;  // frame message 10013's award, or null
    Json props;
    Json awards;
    // min_gold counts only while limit_mask holds gold_min: 1999 against 2000 is short with the
    // bit and passes without it.
    int64_t limit_mask, min_gold;
    bool broke;
  };
  const int64_t gold_id = FRAME_USER_PROP_ID::gold;
  // In the sixth row 900 lies under the threshold of 1000 and uses remain (1 of 3), so 900 + 1200
  // = 2100 just meets the minimum. In the last row the award of 300 lifts a purse of 0 above zero.
  const std::vector<Case> cases = {
      // 500, no threshold (1000), no uses left, one basic card: 500 + the basic card's gold.
      {500, nullptr, Json{{std::to_string(FRAME_USER_PROP_ID::relief_crad), 1}}, Json::array(),
       Frame_Room_Limit::gold_min, 500 + FRAME_RELIEF_CARD_GODL, false},
      {500, nullptr, Json{{std::to_string(FRAME_USER_PROP_ID::relief_crad), 1}}, Json::array(),
       Frame_Room_Limit::gold_min, 500 + FRAME_RELIEF_CARD_GODL + 1, true},
      {0, nullptr, Json::object(), Json::array(), 0, 0, true},  // exactly 0, whatever the limits
      {1999, Json{{"threshold", 10}}, Json::object(), Json::array(), Frame_Room_Limit::gold_min, 2000, true},
      {1999, Json{{"threshold", 10}}, Json::object(), Json::array(), 0, 2000, false},
      {900, Json{{"threshold", 1000}, {"total", 3}, {"times", 1}, {"value", 1200}}, Json::object(), Json::array(),
       Frame_Room_Limit::gold_min, 2100, false},
      {0, Json{{"threshold", 0}}, Json::object(), Json::array({Json{{"id", gold_id}, {"cnt", 300}}}), 0, 0, false},
  };
  for (const Case& c : cases) {
    // The trace gives only the gold, and 500, 1999 and 0 each occur in two rows, so a failure
    // needs the expected value too to tell them apart.
    SCOPED_TRACE(c.gold);
    h.user_data(2, Json{{"gold", c.gold}});
    // Nothing in the loop clears an earlier award, so the rows without one stand before the rows
    // that send one.
    if (!c.alms.is_null()) message(FRAME_MESSAGE::SUB_GAME_CHECK_EXTRA_DATA_RET, Json{{"award", c.alms}}.dump());
    h.set_value("get_prop_count_by_id", c.props);
    Json room = h.room();
    room["limit_mask"] = c.limit_mask;
    room["min_gold"] = c.min_gold;
    h.set_room(room);
    h.pump();
    // Taken anew for each row, since the requests of earlier short rows stay in the record.
    size_t before = broke_asks();
    base->show_task_callback(1, c.awards.empty() ? 0 : 1, c.awards);
    EXPECT_EQ(broke_asks(), before + (c.broke ? 1 : 0));
  }
}

TEST_F(FinishBaseTest, TaskPanelAsksForTheRoomsTasksAndChecksTheGold) {
  // With 0 gold the check must ask for the broke offers whatever the room's limits, which makes
  // the check visible as one sent message.
  h.user_data(2, Json{{"gold", 0}});
  h.pump();
  // The route has to be in place before the panel opens, because opening it sends the request that
  // the next pump answers.
  h.hall().set_route("/task/list", sim::HallRoute{200, R"({"resdata":[]})"});
  base->show_task_win();
  h.pump();
  EXPECT_EQ(broke_asks(), 1u);  // an empty answer still reaches the check
  EXPECT_EQ(base->get_task_win()->game_id(), 228);
  EXPECT_EQ(base->get_task_win()->local_z_order(), 10000);
  EXPECT_EQ(base->get_task_win()->position(), engine::Vec2(170 - 667, 0));
  base->set_task_size(200, std::nullopt);
  EXPECT_EQ(base->get_task_win()->area().content_size(), engine::Size(330, 300));
  base->close_task_win();
  EXPECT_FALSE(base->get_task_win()->is_visible());
}

}  // namespace
}  // namespace client::testing
