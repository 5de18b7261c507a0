/*
 * Checks what the activity module does around a rule: finding it, running its steps in order,
 * sending the answer, and keeping or dropping what the run changed. Tests put lambdas in steps,
 * load a module, run kId and compare the answer with the props left in serverData. The rule refers
 * to the fixture's steps, so these can be replaced after load, while the host's texts must be set
 * before it because init reads them.
 */
#include "engine/log.h"
#include "tests/activity/fixture.h"

namespace activity_test {
namespace {

class Runner : public ScriptedTest {};

// The first run leaves a message, parameters and a stored prop; the refused run must disturb none
// of them, so p1 is still kId and prop 10 is still 4.
TEST_F(Runner, UnregisteredRuleShowsTheToastAndChangesNothing) {
  host.user_props = R"([{"id":10,"value":3}])";
  load();
  steps.c = [&] { return module->ctx.SetCustomMessage("kept"), module->ctx.prop.user.Increase(10, 1), 0; };
  run(kId, 1, 2, 3);
  EXPECT_EQ(run(12345), nullptr);
  ASSERT_EQ(host.toasts.size(), 1u);
  EXPECT_EQ(host.toasts[0], "Error:The rule(12345) is not registered");
  EXPECT_EQ(module->ctx.resmsg, "kept");
  EXPECT_EQ(module->ctx.param.p1, kId);
  EXPECT_EQ(module->serverData.find_before(10)->value, 4);

  // A rule module that the registry does not list is never made.
  activity::RuleClass().erase("rule_990001");
  load();
  EXPECT_EQ(run(kId), nullptr);
  // Still 1 from the first run, as steps outlive the reload.
  EXPECT_EQ(steps.calls_a, 1);
  EXPECT_EQ(host.toasts.back(), "Error:The rule(990001) is not registered");
}

// The first step to return something other than 0 ends the run and gives its code. With {0, 4, 8},
// b gives 4 and c is not called.
TEST_F(Runner, TheStepThatEndsTheRunGivesTheCode) {
  load();
  struct Case {
    int a, b, c;
    int code;
    int calls_b, calls_c;
  } cases[] = {
      {2, 0, 0, 2, 0, 0}, {16, 0, 0, 16, 0, 0}, {0, 2, 0, 2, 1, 0}, {0, 0, 16, 16, 1, 1}, {0, 0, 0, 0, 1, 1},
      {0, 4, 8, 4, 1, 0},
  };
  for (const auto& c : cases) {
    // Clears the call counts too, in the same object the loaded rule refers to.
    steps = ScriptedSteps{};
    steps.a = [&] { return c.a; };
    steps.b = [&] { return c.b; };
    steps.c = [&] { return c.c; };
    Json a = run(kId);
    EXPECT_EQ(a["resdata"]["code"], c.code) << c.a << c.b << c.c;
    EXPECT_EQ(steps.calls_a, 1);
    EXPECT_EQ(steps.calls_b, c.calls_b);
    EXPECT_EQ(steps.calls_c, c.calls_c);
  }
}

TEST_F(Runner, ChangesOfARunThatEndsWithACodeAreKept) {
  // A step may change props and still end the run: the answer reports and the store keeps them.
  load();
  steps.b = [&] { return module->ctx.prop.user.Increase(20, 1), 2; };
  EXPECT_EQ(run(kId), answer(2, "", {change(20, 1, 0, 1), change(20, 2, 0, 0), change(20, 3, 0, 0)}));
  EXPECT_EQ(module->serverData.find_before(20)->value, 1);
}

TEST_F(Runner, AnErrorInAnyStepAnswersTheScriptErrorCodeAndDropsTheRunsChanges) {
  host.user_props = R"([{"id":10,"value":3}])";
  for (char failing : {'a', 'b', 'c'}) {
    SCOPED_TRACE(failing);
    load();
    steps = ScriptedSteps{};
    // Changes a held prop, a new prop, the message and the mails before throwing, so a leftover of
    // any of them shows below.
    auto fail = [&] {
      module->ctx.prop.user.Increase(10, 5);
      module->ctx.prop.user.Increase(30, 1);
      module->ctx.SetCustomMessage("half done");
      module->ctx.user.SendMail("t", "b", Json::array(), Json::object());
      throw engine::RuntimeError("rule broke");
      // Not reached, but it makes the lambda return int; with void it could not be stored as a
      // step.
      return 0;
    };
    (failing == 'a' ? steps.a : failing == 'b' ? steps.b : steps.c) = fail;
    engine::log::Capture log;
    EXPECT_EQ(run(kId), answer(1, "rule broke", {}));
    EXPECT_TRUE(log.contains(std::string(40, '-')));
    EXPECT_TRUE(log.contains("rule broke"));
    EXPECT_TRUE(log.contains("on_url_rule"));
    EXPECT_EQ(module->serverData.find_before(10)->value, 3);
    EXPECT_EQ(module->serverData.find_before(30), nullptr);
    EXPECT_TRUE(module->ctx.mails.empty());

    // The next run reports only its own changes.
    steps = ScriptedSteps{};
    steps.c = [&] { return module->ctx.prop.user.Reduce(10, 1), 0; };
    // Had the failed run's increase of 5 stayed, this would start at 8, not 3.
    EXPECT_EQ(run(kId), answer(0, "", {change(10, 1, 3, 2)}));
  }
}

// Each row spoils one of the three texts. The first three are not valid JSON; the last three parse
// but have the wrong shape, and must fail in the same way.
TEST_F(Runner, HostDataThatIsNotJsonLeavesTheActivityUnstartedAndEveryRunAnswered) {
  struct Case {
    const char* name;
    std::string self, user_props, sys_props;
  } cases[] = {
      {"user record", "{user_id:1", "[]", "[]"},
      {"user props", "{}", "[{\"id\":1,", "[]"},
      {"system props", "{}", "[]", "nope"},
      {"user record not an object", "[1,2]", "[]", "[]"},
      {"props not a list", "{}", "{\"id\":1}", "[]"},
      {"prop entry not an object", "{}", "[1]", "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host.self = c.self;
    host.user_props = c.user_props;
    host.sys_props = c.sys_props;
    engine::log::Capture log;
    load();
    EXPECT_TRUE(log.contains(std::string(40, '-')));
    EXPECT_TRUE(log.contains("init"));
    EXPECT_EQ(module->g_activity_layer, nullptr);
    EXPECT_TRUE(module->serverData.userPropList.empty());
    EXPECT_EQ(module->serverData.userInfo.userid, 0);
    EXPECT_EQ(run(kId), answer(1, "activity is not initialised", {}));
    EXPECT_EQ(steps.calls_a, 0);
  }
}

TEST_F(Runner, ARegisteredRuleWithoutItsModuleStopsTheStart) {
  activity::RuleClass()["rule_990002"] = "src.activity_classes.rule_990002";
  engine::log::Capture log;
  load();
  // TearDown erases only rule_990001; left in the registry, this entry would stop later modules
  // from starting.
  activity::RuleClass().erase("rule_990002");
  EXPECT_EQ(module->g_activity_layer, nullptr);
  EXPECT_TRUE(log.contains("rule_990002"));
}

TEST_F(Runner, AnAnswerTheHostCannotTakeKeepsNothing) {
  load();
  steps.c = [&] { return module->ctx.prop.user.Increase(40, 1), 0; };
  auto keep = host.slots.call_back_server_back;
  // Cleared after load, so the test relies on the module using the host's own slots, not a copy.
  host.slots.call_back_server_back = nullptr;
  engine::log::Capture log;
  module->on_url_rule(kId, 0, 0, 0);
  EXPECT_TRUE(log.contains("call_back_server_back"));
  EXPECT_EQ(module->serverData.find_before(40), nullptr);
  host.slots.call_back_server_back = keep;
  // Starts from 0, so the undelivered increase left nothing behind.
  EXPECT_EQ(run(kId), answer(0, "", {change(40, 1, 0, 1), change(40, 2, 0, 0), change(40, 3, 0, 0)}));
}

TEST_F(Runner, MenuDoesNothingAndBackClosesTheScene) {
  load();
  module->on_click_menu();
  module->destroy();
  EXPECT_EQ(host.closed, 0);
  EXPECT_NE(run(kId), nullptr);  // destroy leaves the rules runnable
  module->on_click_back();
  EXPECT_EQ(host.closed, 1);
  EXPECT_TRUE(host.toasts.empty());
}

// Compared in full and in order, so registering another rule fails here until its key is added.
// SetUp registers rule_990001.
TEST_F(Runner, EveryRegisteredRuleIsMadeOnceWithItsKey) {
  load();
  std::vector<std::string> keys;
  for (const auto& r : module->g_activity_layer->_content_list) keys.push_back(r->_key);
  EXPECT_EQ(keys, (std::vector<std::string>{"rule_200011", "rule_220002", "rule_220003", "rule_221002",
                                            "rule_990001"}));
}

}  // namespace
}  // namespace activity_test
