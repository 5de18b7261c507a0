// The report windows: one player for his avatar or nickname, or the table for collusion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// Drives the report windows by tapping named nodes at a simulated table, then reads what the
// client sent. The single-player window comes from the frame tools, while the collusion window is
// built here and kept for the whole test. Both helpers show their window and move simulated time
// on by 0.2 s before handing it back for taps. Expectations compare the parsed report messages, so
// they cover their order as well as their content.
class ReportTest : public FrameSimTest {
 protected:
  frame_tools& tools() { return get_frame_tools(); }
  // Filters the host's record of sent messages by id and keeps the sending order. Nothing here
  // clears that record, so the list grows through a test: a later check counts earlier reports
  // too.
  std::vector<Json> reports() const {
    std::vector<Json> out;
    for (const auto& m : h.sent()) {
      if (m.id == FRAME_MESSAGE::SUB_GAME_REPORT) out.push_back(Json::parse(m.text));
    }
    return out;
  }
  // User 200 is seated at chair 1 under the default name; a test can pass another name to try the
  // layout with the same user id.
  frame_report_win_single& open_single(const std::string& name = "李四") {
    tools().open_single_report_win(200, name);
    h.advance(0.2);
    return *windows().single_report_win();
  }
  // A collusion window of its own at the screen centre, shown.
  frame_report_win& collusion() {
    // Built on the first call only. Later calls show the same window again, which lets a test
    // check what survives from one opening to the next.
    if (!collusion_) {
      collusion_ = frame_report_win::create(tools().get_visibleSize());
      collusion_->set_position(667, 375);
      frame().get_window_layout()->add_child(collusion_);
      collusion_->init();
    }
    collusion_->show_layer();
    h.advance(0.2);
    return *collusion_;
  }
  std::shared_ptr<frame_report_win> collusion_;
};

// One tap on send yields two messages here, kind 4 ahead of kind 1, each with a count of 1 and the
// same user 200.
TEST_F(ReportTest, SingleReportSendsOneMessagePerTickedReasonAvatarFirst) {
  frame_report_win_single& win = open_single();
  EXPECT_FALSE(win.report_enabled());
  ASSERT_TRUE(h.tap_node("report_single_send"));  // disabled: nothing
  EXPECT_TRUE(reports().empty());

  // Ticking and unticking the only reason disables the button again.
  ASSERT_TRUE(h.tap_node("report_single_reason_2"));
  EXPECT_TRUE(win.report_enabled());
  ASSERT_TRUE(h.tap_node("report_single_reason_2"));
  EXPECT_FALSE(win.report_enabled());

  ASSERT_TRUE(h.tap_node("report_single_reason_2"));
  ASSERT_TRUE(h.tap_node("report_single_reason_1"));
  ASSERT_TRUE(h.tap_node("report_single_send"));
  EXPECT_EQ(reports(), (std::vector<Json>{Json{{"kind", 4}, {"count", 1}, {"userid", {200}}},
                                          Json{{"kind", 1}, {"count", 1}, {"userid", {200}}}}));
  EXPECT_FALSE(win.get_show_type());

  // The next opening starts unticked.
  open_single();
  // `win` still refers to the window of the first opening, so this check relies on the second
  // opening reusing it.
  EXPECT_FALSE(win.report_enabled());
  EXPECT_FALSE(win.reasons()[0]->mark().is_visible());
  ASSERT_TRUE(h.tap_node("report_single_close"));
  // Still the two messages from before: closing sends nothing.
  EXPECT_EQ(reports().size(), 2u);
  EXPECT_FALSE(win.get_show_type());
}

TEST_F(ReportTest, SingleSentenceCutsALongNameAndStaysCentred) {
  frame_report_win_single& win = open_single("一个非常非常非常非常长的名字");
  const auto& pieces = win.sentence();
  ASSERT_EQ(pieces.size(), 5u);
  const std::string& cut = pieces[2]->string();
  // The three dots are ASCII, one byte each, so comparing the last three bytes works although the
  // name itself is multi-byte text.
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_LT(pieces[2]->content_size().width, 170);  // 150 of text and the dots
  double left = pieces[0]->position().x;
  double right = pieces[4]->position().x + pieces[4]->content_size().width;
  // Positions are left edges measured from the sentence's centre at x = 0, so a centred row has
  // opposite ends: 400 wide would run from -200 to 200.
  EXPECT_NEAR(left + right, 0, 1e-9);
  // Each piece must start exactly where the one before it ends, so cutting the name leaves no gap
  // and no overlap.
  for (size_t i = 1; i < pieces.size(); ++i) {
    EXPECT_DOUBLE_EQ(pieces[i]->position().x, pieces[i - 1]->position().x + pieces[i - 1]->content_size().width);
  }
  EXPECT_EQ(pieces[0]->string(), "您正在举报");
  EXPECT_EQ(pieces[4]->string(), ",请选择举报内容");
}

TEST_F(ReportTest, CollusionNeedsTwoTicksAndSendsTheTickedIdsInRowOrder) {
  // The result arrives before the rows are filled, and amounts are matched by user id: 100 gets
  // -1200 and 200 gets 0, while 300 has a result but no row.
  message(FRAME_MESSAGE::SUB_GAME_RESULT_NOTICE, R"({"userid":[100,200,300],"gold_change":[-1200,0,1200]})");
  frame_report_win& win = collusion();
  win.set_user_item(Json::array({Json{{"user_id", 100}, {"nickname", "东家"}},
                                 Json{{"user_id", 200}, {"nickname", "李四"}},
                                 Json{{"user_id", 400}, {"nickname", "王五"}}}));
  ASSERT_EQ(win.rows().size(), 3u);
  EXPECT_EQ(win.rows()[0]->amount().string(), "-1200");
  EXPECT_EQ(win.rows()[1]->amount().string(), "+0");
  EXPECT_EQ(win.rows()[2]->amount().string(), "+0");  // not listed in the result
  EXPECT_EQ(win.rows()[0]->position(), engine::Vec2(300, 258));  // first row on top with fewer than four

  // The third row is ticked before the first, yet the ids are expected as 100, 400, which tells
  // row order from tick order.
  ASSERT_TRUE(h.tap_node("report_row_tick_3"));
  EXPECT_FALSE(win.report_enabled());
  ASSERT_TRUE(h.tap_node("report_send"));
  EXPECT_TRUE(reports().empty());
  ASSERT_TRUE(h.tap_node("report_row_tick_1"));
  EXPECT_TRUE(win.report_enabled());
  ASSERT_TRUE(h.tap_node("report_send"));
  // Unlike the single window, all ticked players go into one message, with the count equal to the
  // number of ids.
  EXPECT_EQ(reports(), (std::vector<Json>{Json{{"kind", 3}, {"count", 2}, {"userid", {100, 400}}}}));

  // Ticks stay for the next opening; refilling with fewer players keeps only the current rows.
  collusion();
  EXPECT_TRUE(win.report_enabled());
  win.set_user_item(Json::array({Json{{"user_id", 200}, {"nickname", "李四"}}}));
  EXPECT_EQ(win.rows().size(), 1u);
  EXPECT_EQ(win.list().items().size(), 1u);
  // One row can't reach the two ticks needed, so the button must go back to disabled even though
  // it was enabled before the refill.
  EXPECT_FALSE(win.report_enabled());
  win.set_user_item(Json{{"user_id", 1}});  // not a list: ignored
  EXPECT_EQ(win.rows().size(), 1u);
}

TEST_F(ReportTest, RowsCutLongNamesAndColourTheAmount) {
  frame_report_win& win = collusion();
  win.set_user_item(Json::array({Json{{"user_id", 100}, {"nickname", "一个非常非常非常非常长的名字"}}}));
  frame_report_item& row = *win.rows()[0];
  const std::string& cut = row.name_label().string();
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  EXPECT_LT(row.name_label().content_size().width, 190);  // 160 of text and the dots
  // No result was delivered in this test, so the amount is set directly to check the colour on
  // each side of zero.
  row.set_gold(-5);
  EXPECT_EQ(row.amount().text_color(), engine::Color4B(211, 66, 8, 255));
  row.set_gold(5);
  EXPECT_EQ(row.amount().string(), "+5");
  EXPECT_EQ(row.amount().text_color(), engine::Color4B(255, 144, 0, 255));
}

}  // namespace
}  // namespace client::testing
