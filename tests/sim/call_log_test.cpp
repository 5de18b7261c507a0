// The call log and the host's JSON printers: deep values are printed cut short, not recursed into.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/json.h"
#include "engine/log.h"
#include "sim/call_log.h"
#include "sim/hall_service.h"
#include "sim/scenario.h"
#include "sim/sim_host.h"
#include "sim/text.h"

namespace {

using engine::Json;
constexpr int kLimit = engine::json::max_depth;

// Lists nested `levels` deep, the innermost holding `inner`; built from the inside, without a copy.
Json nested(int levels, Json inner = 1) {
  Json v = std::move(inner);
  for (int i = 0; i < levels; ++i) {
    Json outer = Json::array();
    outer.push_back(std::move(v));
    v = std::move(outer);
  }
  return v;
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(HostPrinters, AValueDeeperThanTheLimitIsPrintedCutShortAtIt) {
  // Up to the limit a value prints whole, as the library prints it.
  const Json at_limit = nested(kLimit);
  EXPECT_EQ(sim::safe_dump(at_limit), at_limit.dump());
  // One level more, or a hundred thousand, cut at the same place.
  const std::string cut = repeat("[", kLimit) + "[…]" + repeat("]", kLimit);
  EXPECT_EQ(sim::safe_dump(nested(kLimit + 1)), cut);
  EXPECT_EQ(sim::safe_dump(nested(100000)), cut);
  Json object = Json::object();
  object["k"] = Json{{"deeper", 1}};
  EXPECT_EQ(sim::safe_dump(nested(kLimit - 1, object)), repeat("[", kLimit - 1) + "{\"k\":{…}}" + repeat("]", kLimit - 1));
  // Bytes that are no UTF-8 still show as U+FFFD, in keys and values.
  EXPECT_EQ(sim::safe_dump(Json{{"a\xFF", "b\xFF"}}), "{\"a\xEF\xBF\xBD\":\"b\xEF\xBF\xBD\"}");
}

TEST(HostPrinters, GbkTextsOfADeepRecordAreWrittenAndTheDeepPartCut) {
  Json record = {{"nickname", "张伟"}, {"a/b", Json::array({"欧阳修", "李娜"})}};
  record["deep"] = nested(200000, "张伟");
  std::vector<std::string> asked;
  const std::string text = sim::text::json_text_with_gbk(record, [&asked](const std::string& at) {
    asked.push_back(at);
    return at == "/nickname" || at == "/a~1b/0";
  });
  EXPECT_EQ(text, "{\"a/b\":[\"\xC5\xB7\xD1\xF4\xD0\xDE\",\"李娜\"],\"deep\":" + repeat("[", kLimit - 1) + "[…]" +
                      repeat("]", kLimit - 1) + ",\"nickname\":\"\xD5\xC5\xCE\xB0\"}");
  // Only texts are asked about, each by its pointer.
  EXPECT_EQ(asked, (std::vector<std::string>{"/a~1b/0", "/a~1b/1", "/nickname"}));
}

TEST(HostPrinters, TheLineOfACallWithADeepPayloadIsCutShort) {
  sim::Call c;
  c.name = "send_data";
  const std::string deep_text = repeat("[", 300000) + repeat("]", 300000);
  c.args = Json::array({1000, deep_text, nested(300000)});
  // The text is shown as the JSON it holds, or as the text where it is too deep to be read; either
  // way the line is made.
  const std::string line = c.line();
  const std::string cut = repeat("[", kLimit) + "[…]" + repeat("]", kLimit);
  EXPECT_EQ(line.rfind("send_data(1000, ", 0), 0u) << line.substr(0, 40);
  EXPECT_EQ(line.substr(line.size() - cut.size() - 3), ", " + cut + ")");
}

TEST(CallLog, ALongSessionKeepsABoundedTailAndWholeCounts) {
  engine::log::Capture quiet;
  sim::SimHost h;
  h.host().show_hinting("first");
  for (int i = 0; i < 60000; ++i) h.host().get_curr_battery();  // a running table asks every frame
  h.host().copy_to_pasteboard("last");
  EXPECT_EQ(h.log().size(), 60002u);
  EXPECT_LE(h.log().calls().size(), 20000u);
  EXPECT_EQ(h.log().count("get_curr_battery"), 60000u);
  EXPECT_EQ(h.log().count("show_hinting"), 1u);
  // The last call of each name stays, however old.
  ASSERT_NE(h.log().last("show_hinting"), nullptr);
  EXPECT_EQ(h.log().last("show_hinting")->args, Json::array({"first"}));
  EXPECT_EQ(h.log().calls().back().name, "copy_to_pasteboard");
}

// A story of the test module at a table of one, in which every frame also does `each_frame` to
// the host, as a busy table's client does.
class BusyStory {
 public:
  BusyStory(const std::string& steps, std::function<void(sim::SimHost&)> each_frame)
      : scenario_(sim::Scenario::parse(R"({"module": "sim_testmodule", "room": {"room_id": 7, "game_id": 228,
          "chair_count": 4}, "self_chair": 0, "players": [{"chair": 0, "user_id": 1000}], "steps": )" + steps + "}",
                                       "busy.json")) {
    sim::RunOptions options;
    options.prepare = [this](sim::SimHost& h) { host_ = &h; };
    options.engine_step = [this, each_frame](double dt) {
      engine::director().step(dt);
      each_frame(*host_);
    };
    runner_ = std::make_unique<sim::Runner>(scenario_, options);
    report = runner_->run();
  }
  sim::SimHost& host() { return runner_->host(); }
  sim::RunReport report;

 private:
  sim::Scenario scenario_;
  sim::SimHost* host_ = nullptr;
  std::unique_ptr<sim::Runner> runner_;
};

// The story's expectations find a call made long before, however many calls came since.
TEST(CallLog, AnExpectationFindsACallMadeATailAgo) {
  engine::log::Capture quiet;
  BusyStory story(R"([
      {"step": "server", "id": 1, "data": {"do": [{"hint": "first"}, {"hint": "second"}]}},
      {"step": "advance", "seconds": 60},
      {"step": "expect_call", "function": "show_hinting", "args": ["first"]},
      {"step": "expect_call", "function": "show_hinting", "args": ["second"]},
      {"step": "expect_call", "function": "show_hinting", "absent": true}
    ])",
                  [](sim::SimHost& h) {
                    for (int i = 0; i < 10; ++i) h.host().get_curr_battery();
                  });
  EXPECT_TRUE(story.report.ok()) << ::testing::PrintToString(story.report.lines());
  const auto& log = story.host().log();
  EXPECT_GT(log.size(), 36000u);
  EXPECT_LE(log.calls().size(), 20000u);
}

// The messages the client sends are kept as the calls are: a bounded tail, and beyond it every one
// after the last an expectation matched (any of them may be the next one expected).
TEST(CallLog, SentMessagesAreKeptUntilNoExpectationNeedsThem) {
  engine::log::Capture quiet;
  {
    sim::SimHost h;
    for (int i = 0; i < 4000; ++i) h.host().send_data(9104, "{}");
    EXPECT_EQ(h.log().count("send_data"), 4000u);
    EXPECT_LE(h.sent().size(), 1500u);
  }
  BusyStory story(R"([
      {"step": "server", "id": 1, "data": {"do": [{"send": 9103, "data": {"card": 11}}]}},
      {"step": "advance", "seconds": 60},
      {"step": "expect", "id": 9103, "data": {"card": 11}},
      {"step": "advance", "seconds": 60},
      {"step": "server", "id": 2, "data": {"do": [{"send": 9105, "data": {"card": 12}}]}},
      {"step": "expect", "id": 9105, "data": {"card": 12}},
      {"step": "advance", "seconds": 10}
    ])",
                  [](sim::SimHost& h) { h.host().send_data(9104, "{}"); });
  EXPECT_TRUE(story.report.ok()) << ::testing::PrintToString(story.report.lines());
  const sim::SimHost& h = story.host();
  EXPECT_GT(h.sent_count(), 7800u);
  EXPECT_LE(h.sent().size(), 1500u);
  EXPECT_EQ(h.sent_at(0), nullptr);
}

// The hall keeps the requests it received as the host keeps its calls: a bounded tail.
TEST(CallLog, TheHallKeepsABoundedTailOfItsRequests) {
  sim::HallService hall;
  for (int i = 0; i < 1600; ++i) ASSERT_TRUE(sim::hall_fetch(hall.port(), "GET", "/task/list?n=" + std::to_string(i), "").ok);
  const auto requests = hall.requests();
  EXPECT_LE(requests.size(), 1500u);
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().query.at("n"), "1599");
}

}  // namespace
