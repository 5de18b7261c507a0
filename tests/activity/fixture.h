#pragma once
// A small fake of the host slots the activity calls, and a fixture that loads a fresh module
// against it with a clock the test sets, in the UTC+8 zone the activity's data assume.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/activity/activity_config.h"
#include "client/activity/activity_module.h"
#include "engine/json.h"
#include "engine/log.h"

namespace activity_test {

using engine::Json;

struct FakeHost {
  std::string self = R"({"user_id":88001,"sex":1,"nickname":"tester","face_id":3,)"
                                    R"("user_right":4,"master_right":8,"exp":120,"vipexperience":60})";
  std::string user_props = "[]";
  std::string sys_props = "[]";
  std::vector<std::pair<int, std::string>> answers;
  std::vector<std::string> toasts;
  int closed = 0;

  host::Host slots = make_slots();

  host::Host make_slots() {
    host::Host c;
    c.close_game = [this] { ++closed; };
    c.show_hinting = [this](const std::string& t) { toasts.push_back(t); };
    c.get_self_user_data = [this] { return self; };
    c.get_user_prop_data = [this] { return user_props; };
    c.get_sys_prop_data = [this] { return sys_props; };
    c.call_back_server_back = [this](int first, const std::string& t) { answers.emplace_back(first, t); };
    return c;
  }
};

// Epoch seconds of a local date and time.
inline int64_t local(int year, int month, int day, int hour = 0, int min = 0, int sec = 0) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = min;
  tm.tm_sec = sec;
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

class ActivityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "CST-8", 1);
    tzset();
    now = local(2026, 12, 30, 10, 0, 0);  // a Wednesday
    engine::log::silence();
  }
  void TearDown() override {
    module.reset();
    engine::log::reset_sink();
  }

  // Makes a fresh module and calls its init, as the host does on loading it.
  void load() {
    module.reset();
    module = std::make_unique<activity::activity_module>(host.slots, [this] { return now; });
    module->init(nullptr, "");
  }

  // One rule run through the entry callback; the answer it produced, or null when none.
  Json run(int64_t p1, int64_t p2 = 0, int64_t p3 = 0, int64_t p4 = 0) {
    size_t before = host.answers.size();
    module->on_url_rule(p1, p2, p3, p4);
    if (host.answers.size() == before) return nullptr;
    EXPECT_EQ(host.answers.back().first, 1);
    return engine::json::parse(host.answers.back().second);
  }

  static Json change(int64_t id, int type, int64_t from, int64_t to) {
    return {{"propid", id}, {"type", type}, {"startvalue", from}, {"endvalue", to}};
  }
  // What the JSON writer puts out for a list: {} when empty.
  static Json list(std::vector<Json> items) {
    if (items.empty()) return Json::object();
    return Json(items);
  }
  static Json answer(int code, const std::string& message, std::vector<Json> changes) {
    return {{"resmsg", message},
            {"rescode", 1},
            {"resdata", {{"code", code}, {"message", message}, {"changes", list(std::move(changes))}}}};
  }

  FakeHost host;
  int64_t now = 0;
  std::unique_ptr<activity::activity_module> module;
};

}  // namespace activity_test

namespace activity_test {

// A rule whose steps the test writes, registered under prop id 990001 for the test's life.
struct ScriptedSteps {
  std::function<int()> a = [] { return 0; };
  std::function<int()> b = [] { return 0; };
  std::function<int()> c = [] { return 0; };
  int calls_a = 0, calls_b = 0, calls_c = 0;
};

class ScriptedRule : public activity::activity_rule {
 public:
  explicit ScriptedRule(ScriptedSteps& s) : s_(s) {}
  int runRuleA() override { return ++s_.calls_a, s_.a(); }
  int runRuleB() override { return ++s_.calls_b, s_.b(); }
  int runRuleC() override { return ++s_.calls_c, s_.c(); }

 private:
  ScriptedSteps& s_;
};

class ScriptedTest : public ActivityTest {
 protected:
  static constexpr int64_t kId = 990001;
  static constexpr const char* kPath = "src.activity_classes.rule_990001";

  void SetUp() override {
    ActivityTest::SetUp();
    activity::register_rule_module(std::string("activity.") + kPath,
                                   [this] { return std::make_unique<ScriptedRule>(steps); });
    activity::RuleClass()["rule_990001"] = kPath;
  }
  void TearDown() override {
    module.reset();
    activity::RuleClass().erase("rule_990001");
    activity::unregister_rule_module(std::string("activity.") + kPath);
    ActivityTest::TearDown();
  }

  ScriptedSteps steps;
};

}  // namespace activity_test
