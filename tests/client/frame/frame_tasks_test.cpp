// The hall's task services for real: requests go through the host's HTTP functions to the
// simulated hall service on loopback, and the replies come back on the main thread.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class FrameTasksTest : public FrameSimTest {
 protected:
  frame_tools& tools() { return get_frame_tools(); }
  frame_tools::TaskCallback noting() {
    return [this](const Json& result) { results.push_back(result); };
  }
  void route(const std::string& path, const std::string& body, int status = 200) {
    h.hall().set_route(path, sim::HallRoute{status, body});
  }
  // The query of the last request the hall received at `path`.
  std::map<std::string, std::string> last_query(const std::string& path) {
    std::map<std::string, std::string> query;
    for (const auto& r : h.hall().requests()) {
      if (r.path == path) query = r.query;
    }
    return query;
  }
  std::vector<Json> results;
};

Json task(int64_t game, int64_t id, int64_t status, Json extra = Json::object()) {
  Json t = {{"gameid", game},        {"task_id", id},      {"style", {{"label", 1}}}, {"status", status},
            {"task_name", "对局"},    {"task_count", 3},    {"complete_count", 3},     {"curr_count", 1},
            {"task_logo_url", "logo"}, {"reward_name", "金币x100\\n奖券x1"}, {"reward", Json::array()},
            {"task_model", "m" + std::to_string(id)}};
  t.update(extra);
  return t;
}

TEST_F(FrameTasksTest, TaskListKeepsAllowedTasksStoresEveryGameAndAnswersTheAskedOne) {
  h.set_value("get_module_mask", 6);  // bits 2 and 4
  Json body = {{"rescode", 1},
               {"resdata", Json::array({task(228, 1, 1), task(228, 2, 2, {{"modulemask1", 6}}),
                                        task(228, 3, 1, {{"modulemask1", 10}})})},
               {"week_tasks", Json::array({task(301, 4, 1, {{"paymask", 0}, {"modulemask2", 0}})})},
               {"forever_tasks", Json::array({task(228, 5, 4, {{"modulemask2", 1}})})}};
  route("/task/list", body.dump());
  std::vector<Json>& new_player = listen("new_player_task");
  EXPECT_TRUE(tools().request_game_task(228, noting()));
  h.pump();
  // "{GAMEID}" is always 0; the hall's own keywords are filled by the host.
  EXPECT_EQ(last_query("/task/list").at("gameid"), "0");
  EXPECT_EQ(last_query("/task/list").at("userid"), "300");
  ASSERT_EQ(results.size(), 1u);
  ASSERT_EQ(results[0].size(), 2u);  // 228's tasks 1 and 2; 3 and 5 lack mask bits
  EXPECT_EQ(results[0][0]["_int_id"], 1);
  EXPECT_EQ(results[0][1]["_int_id"], 2);
  const Json& first = results[0][0];
  EXPECT_EQ(first["_game_id"], 228);
  EXPECT_EQ(first["_int_type"], 1);
  EXPECT_EQ(first["_int_status"], 1);
  EXPECT_EQ(first["_task_name"], "对局");
  EXPECT_EQ(first["_complete_count"], 3);
  EXPECT_EQ(first["_cur_count"], 1);
  EXPECT_EQ(first["_reward_name"], "金币x100,奖券x1");
  EXPECT_EQ(first["_model"], "m1");
  EXPECT_EQ(logic().get_task_data(0).size(), 3u);  // every game's tasks are stored
  EXPECT_EQ(new_player.size(), 1u);

  // Game id 0: every stored task.
  tools().request_game_task(0, noting());
  h.pump();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].size(), 3u);
  EXPECT_EQ(results[1][2]["_game_id"], 301);
}

// Replies in any order: each reaches the caller that asked, with what that caller asked for, and the
// frame state holds the task list that came last.
TEST_F(FrameTasksTest, RepliesOutOfOrderReachTheirOwnCallers) {
  std::vector<std::pair<std::string, Json>> got;
  auto as = [&got](std::string who) {
    return [&got, who](const Json& result) { got.emplace_back(who, result); };
  };
  h.hold_replies(true);
  route("/task/list", Json{{"resdata", Json::array({task(228, 1, 1), task(301, 2, 1)})}}.dump());
  tools().request_game_task(228, as("list 228"));
  wait_for_hall();
  route("/task/list", Json{{"resdata", Json::array({task(228, 3, 2)})}}.dump());
  tools().request_game_task(0, as("list 0"));
  route("/task/award", R"({"resdata":{"prop_award":[{"id":1,"cnt":100}]}})");
  tools().request_task_award(3, as("award 3"), "m3");
  wait_for_hall();
  route("/task/award", R"({"rescode":5,"resmsg":"已领取"})");
  tools().request_task_award(1, as("award 1"), "m1");
  route("/prop/use", R"({"resdata":{}})");
  tools().request_use_prop(FRAME_USER_PROP_ID::amulet, std::nullopt, as("prop"));
  wait_for_hall();
  ASSERT_EQ(h.pending_replies(), 5u);

  const size_t toasted = toasts().size();
  h.release_replies({5, 4, 2, 3, 1});
  const std::vector<std::pair<std::string, Json>> expected = {
      {"prop", 1},
      {"award 1", 5},
      {"list 0", Json::array({{{"_int_id", 3}}})},
      {"award 3", {{"prop_award", Json::array({{{"id", 1}, {"cnt", 100}}})}}},
      {"list 228", Json::array({{{"_int_id", 1}}})},
  };
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].first, expected[i].first);
    if (got[i].second.is_array()) {
      ASSERT_EQ(got[i].second.size(), expected[i].second.size()) << got[i].first;
      for (size_t k = 0; k < got[i].second.size(); ++k) {
        EXPECT_EQ(got[i].second[k]["_int_id"], expected[i].second[k]["_int_id"]) << got[i].first;
      }
    } else {
      EXPECT_EQ(got[i].second, expected[i].second) << got[i].first;
    }
  }
  const std::vector<std::string> shown = toasts();
  EXPECT_EQ(std::vector<std::string>(shown.begin() + static_cast<std::ptrdiff_t>(toasted), shown.end()),
            (std::vector<std::string>{"道具已使用成功", "已领取(5)"}));
  // The list that came last is the one stored, though it was asked for first.
  ASSERT_EQ(logic().get_task_data(0).size(), 2u);
  EXPECT_EQ(logic().get_task_data(0)[0]["_int_id"], 1);
  h.hold_replies(false);
}

TEST_F(FrameTasksTest, FailureRepliesEmptyBodiesAndBodiesThatAreNotJson) {
  struct Case {
    std::string body;
    std::optional<Json> answer;  // none: no callback
    std::string toast;           // "" none
    size_t errors;
  };
  const std::vector<Case> cases = {
      {R"({"rescode":3,"resmsg":"任务已过期"})", Json(3), "任务已过期(3)", 0},
      {R"({"rescode":"1","resmsg":"坏"})", Json("1"), "坏(1)", 0},
      {R"({"resdata":[]})", Json::array(), "", 0},
      {"", Json(-1), "", 0},
      {"<html>busy</html>", std::nullopt, "", 1},
      {"[1,2]", std::nullopt, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    results.clear();
    size_t toasts_before = toasts().size();
    size_t errors_before = errors_reported();
    route("/task/list", c.body);
    tools().request_game_task(228, noting());
    h.pump();
    if (c.answer) {
      ASSERT_EQ(results.size(), 1u);
      EXPECT_EQ(results[0], *c.answer);
    } else {
      EXPECT_TRUE(results.empty());
    }
    if (c.toast.empty()) {
      EXPECT_EQ(toasts().size(), toasts_before);
    } else {
      EXPECT_EQ(toasts().back(), c.toast);
    }
    EXPECT_EQ(errors_reported(), errors_before + c.errors);
  }
  // The other services: a body that is not JSON ends the handler through the error guard, a
  // failure code reaches the toast and the callback.
  struct Service {
    std::string path;
    std::function<void()> request;
  };
  const std::vector<Service> services = {
      {"/task/award", [&] { tools().request_task_award(5, noting(), "m5"); }},
      {"/prop/use", [&] { tools().request_use_prop(FRAME_USER_PROP_ID::kick_ticket, "", noting()); }},
      {"/award/buy", [&] { tools().requestBuyAward("K"); }},
  };
  for (const Service& s : services) {
    SCOPED_TRACE(s.path);
    results.clear();
    size_t errors_before = errors_reported();
    size_t toasts_before = toasts().size();
    route(s.path, "rescode=1");
    s.request();
    h.pump();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(errors_reported(), errors_before + 1);
    EXPECT_EQ(toasts().size(), toasts_before);
    route(s.path, R"({"rescode":4,"resmsg":"忙"})");
    s.request();
    h.pump();
    EXPECT_EQ(toasts().back(), "忙(4)");
    if (s.path != "/award/buy") {
      EXPECT_EQ(results, (std::vector<Json>{4}));
    }
  }
  EXPECT_EQ(h.log().count("show_award"), 0u);
  EXPECT_EQ(h.log().count("G_request_user_data"), 0u);

  // A reply that is not an answer (the hall failed) calls nobody back.
  results.clear();
  route("/task/list", R"({"resdata":[]})", 500);
  tools().request_game_task(228, noting());
  h.pump();
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(FrameTasksTest, TaskAwardAndPropUse) {
  EXPECT_FALSE(tools().request_task_award(std::nullopt, noting(), "m"));
  EXPECT_FALSE(tools().request_use_prop(std::nullopt, "x", noting()));
  EXPECT_EQ(h.log().count("http_request_get"), 1u);  // only the start-up's task list

  route("/task/award", R"({"rescode":1,"resdata":{"prop_award":[{"id":1,"cnt":100}]}})");
  EXPECT_TRUE(tools().request_task_award(5, noting(), "m5"));
  h.pump();
  EXPECT_EQ(last_query("/task/award").at("taskid"), "5");
  EXPECT_EQ(last_query("/task/award").at("model"), "m5");
  route("/task/award", R"({"rescode":1})");  // no result: nobody is called
  tools().request_task_award(5, noting(), "m5");
  h.pump();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (Json{{"prop_award", Json::array({Json{{"id", 1}, {"cnt", 100}}})}}));

  results.clear();
  const std::vector<std::pair<std::string, std::optional<Json>>> prop_cases = {
      {R"({"resdata":{}})", Json(1)},
      {"", std::nullopt},
      {"false", Json(-1)},
      {R"({"rescode":7,"resmsg":"道具不足"})", Json(7)},
      {R"({"rescode":1})", std::nullopt},
  };
  for (const auto& [body, answer] : prop_cases) {
    SCOPED_TRACE(body);
    results.clear();
    route("/prop/use", body);
    tools().request_use_prop(FRAME_USER_PROP_ID::score_clear_card, std::nullopt, noting());
    h.pump();
    ASSERT_EQ(results.size(), answer ? 1u : 0u);
    if (answer) {
      EXPECT_EQ(results[0], *answer);
    }
  }
  EXPECT_EQ(last_query("/prop/use").at("propid"), std::to_string(FRAME_USER_PROP_ID::score_clear_card));
  EXPECT_EQ(last_query("/prop/use").at("param"), "");
  EXPECT_EQ(h.log().count("G_request_user_data"), 1u);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"道具已使用成功", "道具不足(7)"}));
}

TEST_F(FrameTasksTest, BoughtAwardUsesItsOwnTemplateAndPrintsNoKey) {
  h.set_url(20, "");  // the host's table is used as it comes, even where it has nothing
  route("/award/buy", R"({"rescode":1,"resdata":{"prop_award":[{"id":1,"cnt":3000}]}})");
  engine::log::Capture printed;
  EXPECT_TRUE(tools().requestBuyAward("KEY-4711"));
  h.pump();
  EXPECT_EQ(last_query("/award/buy").at("key"), "KEY-4711");
  EXPECT_EQ(last_query("/award/buy").at("userid"), "300");
  for (const auto& line : printed.lines()) {
    EXPECT_EQ(line.find("KEY-4711"), std::string::npos) << line;
    EXPECT_EQ(line.find("userid=300"), std::string::npos) << line;
  }
  ASSERT_EQ(h.log().count("show_award"), 1u);
  EXPECT_EQ(Json::parse(h.log().last("show_award")->args[0].get<std::string>()),
            Json::parse(R"({"rescode":1,"resdata":{"prop_award":[{"id":1,"cnt":3000}]}})"));
  EXPECT_EQ(h.log().count("G_request_user_data"), 1u);

  route("/award/buy", R"({"rescode":2,"resmsg":"已领取"})");
  tools().requestBuyAward("KEY-4711");
  h.pump();
  EXPECT_EQ(toasts(), (std::vector<std::string>{"已领取(2)"}));
  EXPECT_EQ(h.log().count("show_award"), 1u);
  EXPECT_EQ(h.log().count("G_request_user_data"), 1u);
  h.hall().clear_routes();  // only the requests matter now
  // A key from the server stays one value: it cannot add or replace a part of the address.
  tools().requestBuyAward("K&userid=1#x y\"");
  h.pump();
  EXPECT_EQ(last_query("/award/buy").at("key"), "K&userid=1#x y\"");
  EXPECT_EQ(last_query("/award/buy").at("userid"), "300");
  tools().request_use_prop(FRAME_USER_PROP_ID::kick_ticket, "a&propid=1", noting());
  h.pump();
  EXPECT_EQ(last_query("/prop/use").at("param"), "a&propid=1");
  EXPECT_EQ(last_query("/prop/use").at("propid"), std::to_string(FRAME_USER_PROP_ID::kick_ticket));
}

TEST_F(FrameTasksTest, TemplatesComeFromTheHostOrTheFrameConstants) {
  h.set_url(20, "{HALL_URL}/task/list?tag=&quot;daily&quot;&gameid={GAMEID}&other={GAMEID}");
  route("/task/list", R"({"resdata":[]})");
  tools().request_game_task(228, noting());
  h.pump();
  EXPECT_EQ(last_query("/task/list").at("tag"), "\"daily\"");
  EXPECT_EQ(last_query("/task/list").at("other"), "0");
  // Without the host's URL table the frame's own template is used.
  h.switch_off("get_url_data");
  tools().request_game_task(228, noting());
  h.pump();
  EXPECT_EQ(last_query("/task/list").count("tag"), 0u);
  EXPECT_EQ(last_query("/task/list").at("gameid"), "0");
  EXPECT_EQ(results.size(), 2u);
  // A value's quote entities become quotes too, and the value stays one value of the query.
  route("/prop/use", R"({"resdata":{}})");
  tools().request_use_prop(FRAME_USER_PROP_ID::amulet, "say &quot;hi&quot;&x=1", noting());
  h.pump();
  EXPECT_EQ(last_query("/prop/use").at("param"), "say \"hi\"&x=1");
  EXPECT_EQ(last_query("/prop/use").count("x"), 0u);
  // `make_url` and `http_request_get` are required: without them the request is the runtime error.
  h.switch_off("make_url");
  EXPECT_THROW(tools().request_game_task(228, noting()), engine::RuntimeError);
}

TEST_F(FrameTasksTest, TaskWindowListsOpenTasksAndClaimsTheFinishedOnes) {
  route("/task/award", R"({"resdata":{}})");
  route("/task/list", Json{{"resdata", Json::array({task(228, 1, 4), task(301, 2, 2)})}}.dump());
  tools().open_task_win(0.5, std::nullopt);  // every task of 228 claimed already: nothing shown
  h.pump();
  ASSERT_NE(windows().task_win(), nullptr);
  EXPECT_FALSE(windows().task_win()->get_show_type());
  EXPECT_EQ(windows().task_win()->position(), engine::Vec2(85, 375));
  route("/task/list", Json{{"resdata", Json::array({task(228, 1, 1), task(228, 2, 2), task(228, 3, 4)})}}.dump());
  tools().open_task_win(std::nullopt, std::nullopt);
  h.pump();
  EXPECT_TRUE(windows().task_win()->get_show_type());
  EXPECT_EQ(windows().task_win()->item_count(), 2);  // the claimed task is not listed
  h.advance(0.4);  // the claims go out once the rows are in
  ASSERT_EQ(h.hall().requests().back().path, "/task/award");
  EXPECT_EQ(last_query("/task/award").at("taskid"), "2");
  tools().close_task_win();
  EXPECT_FALSE(windows().task_win()->get_show_type());
}

// Closing the window lets go of the list still asked for: the game closes it when the drawn hand
// ends, and a list that comes after that shows nothing and claims nothing. Opened again, only the
// newest request's list counts, in whichever order the two come.
TEST_F(FrameTasksTest, AListThatComesAfterTheWindowClosedChangesNothing) {
  route("/task/award", R"({"resdata":{"prop_award":[{"id":1,"cnt":100}]}})");
  const std::string early = Json{{"resdata", Json::array({task(228, 1, 2), task(228, 2, 1)})}}.dump();
  const std::string late = Json{{"resdata", Json::array({task(228, 3, 1)})}}.dump();
  auto claims = [this] {
    size_t n = 0;
    for (const auto& r : h.hall().requests()) n += r.path == "/task/award";
    return n;
  };
  struct Case {
    const char* name;
    bool reopen;
    std::vector<int> order;  // positions of the held lists, as they are let through
  };
  const std::vector<Case> cases = {
      {"closed, then its list", false, {1}},
      {"reopened, lists in order", true, {1, 2}},
      {"reopened, lists reversed", true, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.unload_client();
    start();
    // The host and its hall outlive the client: count from here.
    const size_t claimed = claims();
    const size_t toasted = toasts().size();
    const size_t errors = errors_reported();
    h.hold_replies(true);
    route("/task/list", early);
    tools().open_task_win(std::nullopt, std::nullopt);
    wait_for_hall();
    tools().close_task_win();
    if (c.reopen) {
      route("/task/list", late);
      tools().open_task_win(std::nullopt, std::nullopt);
      wait_for_hall();
    }
    h.release_replies(c.order);
    h.hold_replies(false);
    h.advance(1);
    h.pump();
    frame_task_win& win = *windows().task_win();
    EXPECT_EQ(claims(), claimed);  // the early list's finished task 1 is not claimed
    if (c.reopen) {
      EXPECT_TRUE(win.get_show_type());
      EXPECT_EQ(win.item_count(), 1);
      EXPECT_EQ(win.rows()[0]->task_id(), 3);
    } else {
      EXPECT_FALSE(win.is_visible());
      EXPECT_EQ(win.item_count(), 0);
    }
    EXPECT_EQ(toasts().size(), toasted);
    EXPECT_EQ(errors_reported(), errors);
  }
}

// A list that comes after the client was torn down (the host has not unloaded it yet) changes
// nothing either.
TEST_F(FrameTasksTest, AListAfterTheTearDownChangesNothing) {
  route("/task/award", R"({"resdata":{"prop_award":[{"id":1,"cnt":100}]}})");
  route("/task/list", Json{{"resdata", Json::array({task(228, 1, 2)})}}.dump());
  h.hold_replies(true);
  tools().open_task_win(std::nullopt, std::nullopt);
  wait_for_hall();
  std::weak_ptr<engine::Node> win = windows().task_win()->weak_from_this();
  h.client().destroy();
  h.release_replies();
  h.advance(1);
  h.pump();
  if (auto left = win.lock()) {
    EXPECT_FALSE(left->is_visible());
  }
  EXPECT_EQ(h.log().count("http_request_get"), 2u);  // the lists of the start and the window; no claim
  EXPECT_EQ(errors_reported(), 0u);
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
}  // namespace client::testing
