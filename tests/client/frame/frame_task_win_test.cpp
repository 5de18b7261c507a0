// The task window: rows that slide in, the automatic claims and their one summary toast.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/scroll_view.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

Json task(int64_t id, int64_t status, Json reward = Json::array(), std::string name = "对局三次") {
  return {{"gameid", 228},        {"task_id", id},        {"style", {{"label", 1}}},
          {"status", status},     {"task_name", name},    {"task_count", 3},
          {"complete_count", 5},  {"curr_count", 3},      {"task_logo_url", "logo.png"},
          {"reward_name", "金币"}, {"reward", reward},     {"task_model", "m" + std::to_string(id)}};
}

Json gold(int64_t cnt) { return Json{{"id", FRAME_USER_PROP_ID::gold}, {"cnt", cnt}}; }

class TaskWinTest : public FrameSimTest {
 protected:
  void SetUp() override {
    FrameSimTest::SetUp();
    win = frame_task_win::create(get_frame_tools().get_visibleSize());
    win->set_position(170, 375);
    frame().get_window_layout()->add_child(win);
    win->init();
  }
  void answer(const Json& tasks) {
    h.hall().set_route("/task/list", sim::HallRoute{200, Json{{"resdata", tasks}}.dump()});
  }
  void show(bool change_zorder = false) {
    win->show_task(228, [this](int64_t n, int64_t claimable, const Json& rewards) {
      calls.emplace_back(n, claimable, rewards);
    }, change_zorder);
    h.pump();
  }
  // The claims the client has sent (the hall may not have seen all of them yet).
  size_t claims() {
    size_t n = 0;
    for (const auto* call : h.log().to_host("http_request_get")) {
      n += call->args[1].get<std::string>().find("/task/award") != std::string::npos;
    }
    return n;
  }
  std::shared_ptr<frame_task_win> win;
  std::vector<std::tuple<int64_t, int64_t, Json>> calls;
};

TEST_F(TaskWinTest, AllClaimedShowsNothingAndCallsBackEmpty) {
  answer(Json::array({task(1, 4), task(2, 4)}));
  show();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_tuple(int64_t{0}, int64_t{0}, Json::array()));
  EXPECT_FALSE(win->is_visible());
  EXPECT_FALSE(win->open_button().is_visible());
  h.advance(1);
  EXPECT_EQ(claims(), 0u);
}

TEST_F(TaskWinTest, FinishedTasksAreClaimedOnceTheRowsAreInWithOneSummary) {
  answer(Json::array({task(1, 1), task(2, 2, Json::array({gold(500)})), task(3, 2, Json::array({gold(1000)}))}));
  h.hall().set_route("/task/award", sim::HallRoute{200, R"({"resdata":{"prop_award":[{"id":1,"cnt":750}]}})"});
  show();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_tuple(int64_t{3}, int64_t{2}, Json::array({gold(500), gold(1000)})));
  EXPECT_TRUE(win->is_visible());
  EXPECT_FALSE(win->get_show_type());  // shown by visibility: its owner's z-order stays
  ASSERT_EQ(win->rows().size(), 3u);
  const frame_task_item& first = *win->rows()[0];
  EXPECT_EQ(first.position(), engine::Vec2(-165, 56));
  EXPECT_EQ(first.count_label().string(), "3/5");
  EXPECT_DOUBLE_EQ(first.bar().percent(), 60);
  EXPECT_EQ(first.logo().picture().name(), "../5000/logo.png");
  h.advance(0.35);
  EXPECT_EQ(first.position(), engine::Vec2(165, 56));
  EXPECT_EQ(claims(), 0u);
  h.advance(0.1);  // 0.1 x 3 + 0.1 s after the answer
  EXPECT_EQ(claims(), 2u);
  h.pump();
  EXPECT_EQ(win->outstanding_claims(), 0);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"完成任务,获得1500金币"}));
  EXPECT_TRUE(win->rows()[1]->finish_mark().is_visible());
  EXPECT_FALSE(win->rows()[0]->finish_mark().is_visible());
}

TEST_F(TaskWinTest, ATaskLogoThatLeavesTheHallsFolderIsRefused) {
  const std::vector<std::pair<std::string, std::string>> logos = {
      {"../../etc/passwd", "../5000/task_icon_1.png"}, {"/etc/passwd", "../5000/task_icon_1.png"},
      {"a/../../b.png", "../5000/task_icon_1.png"},    {"..", "../5000/task_icon_1.png"},
      {"a\\b.png", "../5000/task_icon_1.png"},         {"icons/./t.png", "../5000/icons/./t.png"},
  };
  Json tasks = Json::array();
  for (size_t i = 0; i < logos.size(); ++i) {
    Json t = task(static_cast<int64_t>(i + 1), 1);
    t["task_logo_url"] = logos[i].first;
    tasks.push_back(t);
  }
  answer(tasks);
  show();
  ASSERT_EQ(win->rows().size(), logos.size());
  for (size_t i = 0; i < logos.size(); ++i) EXPECT_EQ(win->rows()[i]->logo().picture().name(), logos[i].second) << logos[i].first;
}

// Replies out of order: the claim of an earlier answer comes after a later answer's own claim.
TEST_F(TaskWinTest, AClaimReplyOfAnEarlierAnswerIsLetGo) {
  auto award = [this](int64_t cnt) {
    h.hall().set_route("/task/award",
                       sim::HallRoute{200, Json{{"resdata", {{"prop_award", Json::array({gold(cnt)})}}}}.dump()});
  };
  h.hold_replies(true);
  answer(Json::array({task(1, 2), task(2, 1)}));
  award(500);
  show();
  h.release_replies();
  h.advance(0.35);  // the first answer's claim goes out; its reply waits
  ASSERT_EQ(claims(), 1u);

  answer(Json::array({task(3, 1), task(4, 2)}));
  wait_for_hall();  // the first claim has its 500 before the route changes
  award(1000);
  show();
  h.release_replies({2});  // the second list
  h.advance(0.35);         // its claim goes out
  ASSERT_EQ(claims(), 2u);
  EXPECT_EQ(h.pending_replies(), 2u);
  h.release_replies({2, 1});  // the second claim's reply, then the first one's
  EXPECT_EQ(toasts(), (std::vector<std::string>{"完成任务,获得1000金币"}));
  EXPECT_EQ(win->outstanding_claims(), 0);
  EXPECT_FALSE(win->rows()[0]->finish_mark().is_visible());  // the open task of the second answer
  EXPECT_TRUE(win->rows()[1]->finish_mark().is_visible());
  h.hold_replies(false);
}

// Lists out of order: the answer of an earlier request that comes after a later one's is let go, so
// that its older statuses neither replace the rows nor claim again; in order, each answer is loaded.
TEST_F(TaskWinTest, AnEarlierListThatComesAfterALaterOneIsLetGo) {
  h.hall().set_route("/task/award", sim::HallRoute{200, Json{{"resdata", {{"prop_award", Json::array({gold(500)})}}}}.dump()});
  h.hold_replies(true);
  answer(Json::array({task(1, 2), task(2, 1)}));
  show();
  wait_for_hall();
  answer(Json::array({task(3, 1)}));
  show();
  wait_for_hall();
  h.release_replies({2, 1});
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_tuple(int64_t{1}, int64_t{0}, Json::array()));
  EXPECT_EQ(win->item_count(), 1);
  EXPECT_EQ(win->rows()[0]->task_id(), 3);
  h.advance(1);
  EXPECT_EQ(claims(), 0u);  // the earlier list's finished task 1 is not claimed again

  // In order, the later answer replaces the earlier one.
  answer(Json::array({task(1, 2), task(2, 1)}));
  show();
  wait_for_hall();
  answer(Json::array({task(5, 1), task(6, 1)}));
  show();
  wait_for_hall();
  h.release_replies({1, 2});
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1], std::make_tuple(int64_t{2}, int64_t{1}, Json::array()));
  EXPECT_EQ(calls[2], std::make_tuple(int64_t{2}, int64_t{0}, Json::array()));
  EXPECT_EQ(win->rows()[0]->task_id(), 5);
  h.hold_replies(false);
  h.advance(1);
  EXPECT_EQ(claims(), 0u);  // the first answer's claim step was cut short by the second answer
}

TEST_F(TaskWinTest, AFailedClaimGivesNoSummaryAndFewerTasksHideTheSurplusRows) {
  answer(Json::array({task(1, 2), task(2, 1), task(3, 1)}));
  h.hall().set_route("/task/award", sim::HallRoute{200, R"({"rescode":5,"resmsg":"已领取"})"});
  show(true);
  EXPECT_TRUE(win->get_show_type());
  h.advance(0.5);
  h.pump();
  EXPECT_EQ(claims(), 1u);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"已领取(5)"}));  // the service's own toast only

  answer(Json::array({task(4, 1)}));
  show();
  ASSERT_EQ(win->rows().size(), 3u);
  EXPECT_TRUE(win->rows()[0]->is_visible());
  EXPECT_FALSE(win->rows()[1]->is_visible());
  EXPECT_FALSE(win->rows()[2]->is_visible());
  EXPECT_EQ(win->item_count(), 1);
}

TEST_F(TaskWinTest, SizeDefaultsAndShowWithoutAGameId) {
  win->set_win_size(200);
  EXPECT_EQ(win->area().content_size(), engine::Size(330, 300));
  win->set_win_size(400, 225);
  EXPECT_EQ(win->area().content_size(), engine::Size(400, 225));
  answer(Json::array({task(1, 1)}));
  show();
  size_t asked = h.hall().requests().size();
  win->show_task(std::nullopt, [](int64_t, int64_t, const Json&) { FAIL(); });
  h.pump();
  EXPECT_EQ(h.hall().requests().size(), asked);
  show();  // the kept callback is the one of the last real call
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TaskWinTest, SlidesOutToTheOpenButtonAndBackIn) {
  answer(Json::array({task(1, 1), task(2, 1)}));
  show();
  h.advance(0.5);
  win->on_btn_task();
  h.advance(0.25);
  EXPECT_FALSE(win->area().is_visible());
  EXPECT_TRUE(win->open_button().is_visible());
  EXPECT_EQ(win->rows()[1]->position(), engine::Vec2(-165, 168));
  ASSERT_TRUE(h.tap_node("task_open"));
  EXPECT_TRUE(win->area().is_visible());
  EXPECT_FALSE(win->open_button().is_visible());
  h.advance(0.25);
  EXPECT_EQ(win->rows()[1]->position(), engine::Vec2(165, 168));
  // A tap on a row slides the list out again.
  ASSERT_TRUE(h.tap_node("task_row_1"));
  h.advance(0.25);
  EXPECT_TRUE(win->open_button().is_visible());
}

TEST_F(TaskWinTest, LongNamesScrollToTheirEndAndBack) {
  const std::string name = "一二三四五六七八九十一二三四五";
  answer(Json::array({task(1, 1, Json::array(), name), task(2, 1, Json::array(), "短")}));
  show();
  const engine::Label& long_name = win->rows()[0]->name_label();
  const engine::Label& short_name = win->rows()[1]->name_label();
  // At rest the long name ends with "..." inside its 200-point window.
  auto cut_at_rest = [&] {
    const std::string& shown = long_name.string();
    EXPECT_TRUE(shown.size() > 3 && shown.compare(shown.size() - 3, 3, "...") == 0) << shown;
    EXPECT_LE(long_name.content_size().width, 200);
  };
  cut_at_rest();
  h.advance(2.5);  // scrolling: the whole name
  EXPECT_EQ(long_name.string(), name);
  const double run = long_name.content_size().width - 200;
  ASSERT_GT(run, 0);
  h.advance(1.55);
  EXPECT_NEAR(long_name.position().x, -run, 1e-6);
  h.advance(4);
  EXPECT_NEAR(long_name.position().x, 0, 1e-6);
  cut_at_rest();
  EXPECT_EQ(short_name.position().x, 0);
  EXPECT_EQ(short_name.string(), "短");
}

}  // namespace
}  // namespace client::testing
