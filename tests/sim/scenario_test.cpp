/*
 * Feeds JSON stories to the simulator and checks both halves of their path: parsing, which refuses
 * a bad scenario by throwing a ScenarioError, and running, which gathers mismatches in a report
 * and plays on. A story goes as text or as a file through Scenario::parse or Scenario::load into a
 * Runner; run() returns the report, and runner.host() still holds the call log that tests read
 * afterwards. A StepRegistry can add step kinds, message names and the places of hand tiles, and
 * the tests that use one hand it to both the parse and the Runner. Reports count steps from 1,
 * with step 0 standing for the set-up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/log.h"
#include "sim/scenario.h"

namespace {

using engine::Json;

// Puts a list of steps into a table with a single player, on chair 0. `steps` is pasted in
// unchecked, so it must be the text of a whole JSON list, brackets included. Chairs 1 to 3 stay
// empty, which the tests about missing players rely on.
std::string scenario_with_steps(const std::string& steps) {
  return R"({"module": "sim_testmodule", "self_chair": 0, "players": [{"chair": 0, "user_id": 1, "nickname": "李娜"}],
             "steps": )" + steps + "}";
}

// The name given to the parse opens every line of the report, so callers compare against
// "inline.json: ...". A scenario that is refused throws out of here instead of giving a report.
// The runner is gone on return; a test that needs the host's log has to build its own.
sim::RunReport run_text(const std::string& text) {
  auto scenario = sim::Scenario::parse(text, "inline.json");
  sim::Runner runner(scenario);
  return runner.run();
}

TEST(Scenario, TheHallsAnswersToTableRequestsPlayWithoutAMismatch) {
  // Declared before the runner and so destroyed after it: the capture also covers what is logged
  // while the runner is torn down.
  engine::log::Capture quiet;
  auto scenario = sim::Scenario::load(TC_TEST_DATA_DIR "/scenarios/test_module_table.json");
  sim::Runner runner(scenario);
  auto report = runner.run();
  // The report's lines are printed on failure, since ok() alone would not say which step went
  // wrong.
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.lines());
  EXPECT_EQ(runner.host().self_chair(), 0);  // standing up was muted
  // value() falls back to 0 when the record has no table_id, so 9 shows that the field is really
  // there and was filled in for the new table.
  EXPECT_EQ(runner.host().player(0)->value("table_id", 0), 9);
}

TEST(Scenario, TheTestModuleStoryPlaysWithoutAMismatch) {
  engine::log::Capture quiet;
  auto scenario = sim::Scenario::load(TC_TEST_DATA_DIR "/scenarios/test_module_story.json");
  sim::Runner runner(scenario);
  auto report = runner.run();
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.lines());
  // The story went through: the hold released by the back key, and the module's destroy at the end.
  const auto& log = runner.host().log();
  // An exact count, so a message sent twice fails as well as one never sent.
  EXPECT_EQ(log.count("send_data"), 1u);
  // last() gives a null pointer when the function was never called; the assertion has to stop the
  // test before the next line reads through it.
  ASSERT_NE(log.last("write_online_logs"), nullptr);
  // Only the newest call is looked at, so this also fails if the module writes another line after
  // the one for its destroy.
  EXPECT_EQ(log.last("write_online_logs")->args[0], "got destroy");
}

// Twelve steps give eight lines. Steps 1, 4, 10 and 11 add none of their own: 1 and 4 make the
// client send what the next step checks, 10 pauses deliveries, and 11 sends a message that is then
// held back.
TEST(Scenario, EveryMismatchIsReportedWithItsStepAndTheRunGoesOn) {
  engine::log::Capture quiet;
  auto report = run_text(scenario_with_steps(R"([
    {"step": "server", "id": 1, "data": {"do": [{"send": 9103, "data": {"card": 12, "chair": 0}}]}},
    {"step": "expect", "id": 9103, "data": {"card": 11}},
    {"step": "expect", "id": 9104, "within": 0.2},
    {"step": "server", "id": 2, "data": {"do": [{"send": 9105}]}},
    {"step": "expect", "id": 9105, "absent": true},
    {"step": "server", "id": 3, "data": {"do": ["throw"]}},
    {"step": "expect_call", "function": "show_hinting"},
    {"step": "press", "button": "ok"},
    {"step": "enter", "chair": 3},
    {"step": "server", "id": 4, "data": {"do": ["pause"]}},
    {"step": "server", "id": 5},
    {"step": "advance", "seconds": 1}
  ])"));
  auto lines = report.lines();
  // Fatal on purpose: the checks below index the list up to 7 and would read past its end if fewer
  // mismatches came back.
  ASSERT_EQ(lines.size(), 8u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], R"(inline.json: step 2: message 9103 payload {"card":12,"chair":0} does not match {"card":11})");
  EXPECT_EQ(lines[1], "inline.json: step 3: client did not send message 9104");
  EXPECT_EQ(lines[2], R"(inline.json: step 5: client sent message 9105 "", expected none)");
  // rfind with position 0 tests for a prefix, so whatever follows the thrown text is left open.
  // The exception thrown inside the module ends up as a line of step 6, and steps 7 to 12 are
  // still played.
  EXPECT_EQ(lines[3].rfind("inline.json: step 6: client failed: on_game_message: asked to throw", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4], "inline.json: step 7: client did not call show_hinting");
  EXPECT_EQ(lines[5], "inline.json: step 8: no message box is open");
  EXPECT_EQ(lines[6], "inline.json: step 9: nobody to enter on chair 3");
  // Message 5 came after the pause of step 10 and nothing resumed the client. That is no fault of
  // step 11; it is reported once the story is over, under the number of the last step.
  EXPECT_EQ(lines[7], R"(inline.json: step 12: the story ends with deliveries held back by the client: 1, the first on_game_message[5,"\"\""])");
}

// Steps 1, 4 and 5 hold and give no line. Step 7 differs from step 6: 'target' is shown but
// carries no text at all, which is told apart from a label with the wrong text.
TEST(Scenario, AWidgetIsExpectedShownOrAbsentByItsNameAndAShownLabelByItsText) {
  engine::log::Capture quiet;
  auto report = run_text(scenario_with_steps(R"([
    {"step": "expect_shown", "name": "target"},
    {"step": "expect_shown", "name": "target", "absent": true},
    {"step": "expect_shown", "name": "nothing"},
    {"step": "expect_shown", "name": "nothing", "absent": true},
    {"step": "expect_shown", "name": "caption", "text": "ready"},
    {"step": "expect_shown", "name": "caption", "text": "steady"},
    {"step": "expect_shown", "name": "target", "text": "ready"}
  ])"));
  auto lines = report.lines();
  ASSERT_EQ(lines.size(), 4u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], "inline.json: step 2: a widget named 'target' is shown, expected none");
  EXPECT_EQ(lines[1], "inline.json: step 3: no widget named 'nothing' is shown");
  EXPECT_EQ(lines[2], R"(inline.json: step 6: widget 'caption' shows "ready", expected "steady")");
  EXPECT_EQ(lines[3], R"(inline.json: step 7: widget 'target' shows no text, expected "ready")");
}

TEST(Scenario, AModuleThatCannotBeLoadedIsAMismatchOfTheSetUp) {
  engine::log::Capture quiet;
  // With no steps to play, the one mismatch can only come from the set-up.
  auto report = run_text(R"({"module": "no_such_module", "steps": []})");
  ASSERT_EQ(report.mismatches.size(), 1u);
  // The set-up is kept as step 0 in the report, and lines() writes it as "set-up" instead of a
  // step number.
  EXPECT_EQ(report.mismatches[0].step, 0);
  EXPECT_NE(report.lines()[0].find("inline.json: set-up: module no_such_module: cannot open"), std::string::npos);
}

TEST(Scenario, BadScenariosAreRefusedWithFileStepAndWhatIsWrong) {
  // A scenario text and the beginning of the message it must be refused with. Comparing only the
  // beginning lets the rows for broken JSON end at "not JSON: " and leave the parser's own wording
  // open.
  struct Case {
    std::string text;
    std::string error;
  };
  // Rows come in groups: the text as a whole, the scenario's fields, then single steps. Some stand
  // close together to pin down which check speaks. 1e999 does not fit a double and is refused as
  // JSON, while 1e300 does fit and is caught by the range 0..3600. Chair 4 is refused without any
  // room given, so a table has four chairs by default. In the "gbk" rows "/a" is a valid pointer
  // but leads to a number, and "a" lacks the leading slash.
  const Case cases[] = {
      {"{\"steps\": [", "inline.json: not JSON: "},
      {R"({"steps": [{"step": "advance", "seconds": 1e999}]})", "inline.json: not JSON: "},
      {"[]", "inline.json: a scenario is a JSON object"},
      {"{\"steps\": " + std::string(200, '[') + std::string(200, ']') + "}", "inline.json: nested deeper than 128 levels"},
      {R"({"stpes": []})", "inline.json: scenario: unknown field 'stpes'"},
      {R"({})", "inline.json: 'steps' must be a list"},
      {R"({"room": {"chair_count": 99}, "steps": []})", "inline.json: room's chair_count must lie in 1..16"},
      {R"({"self_chair": 4, "steps": []})", "inline.json: 'self_chair' must be a chair of the table"},
      {R"({"players": [{"user_id": 1}], "steps": []})", "inline.json: every player needs a 'chair' of the table"},
      {R"({"host": {"off": ["show_hint"]}, "steps": []})", "inline.json: host.off: no host function is named \"show_hint\""},
      {R"({"host": {"widgets": {"UILabel": false}}, "steps": []})", "inline.json: host.widgets: no widget class is named 'UILabel'"},
      {R"({"hall": {"task": {}}, "steps": []})", "inline.json: hall: path 'task' must start with '/'"},
      {R"({"settings": {"k": 1}, "steps": []})", "inline.json: settings.k must be a text"},
      {R"({"steps": [{"step": "advance", "seconds": 1}, 5]})", "inline.json: step 2: a step is an object"},
      {R"({"steps": [{"id": 1}]})", "inline.json: step 1: names no kind in 'step'"},
      {R"({"steps": [{"step": "teleport"}]})", "inline.json: step 1: unknown step kind 'teleport'"},
      {R"({"steps": [{"step": "server", "id": 1, "dat": {}}]})", "inline.json: step 1 (server): unknown field 'dat'"},
      {R"({"steps": [{"step": "server"}]})", "inline.json: step 1 (server): missing field 'id'"},
      {R"({"steps": [{"step": "server", "id": "SUB_S_NO_SUCH"}]})",
       "inline.json: step 1 (server): no message is named 'SUB_S_NO_SUCH'"},
      {R"({"steps": [{"step": "server", "id": 1.5}]})", "inline.json: step 1 (server): 'id' must be a whole number, not a fraction"},
      {R"({"steps": [{"step": "server", "id": 1, "data": {}, "text": ""}]})",
       "inline.json: step 1 (server): give 'data' or 'text', not both"},
      {R"({"steps": [{"step": "enter", "chair": 4}]})", "inline.json: step 1 (enter): 'chair' 4 lies outside 0..3"},
      {R"({"steps": [{"step": "advance", "seconds": -1}]})", "inline.json: step 1 (advance): 'seconds' must lie in 0..3600 seconds"},
      {R"({"steps": [{"step": "advance", "seconds": 1e300}]})", "inline.json: step 1 (advance): 'seconds' must lie in 0..3600 seconds"},
      {R"({"steps": [{"step": "tip", "id": 5, "show": 1}]})", "inline.json: step 1 (tip): 'show' must be a boolean"},
      {R"({"steps": [{"step": "status", "chair": 1, "user_status": "ready"}]})",
       "inline.json: step 1 (status): 'user_status' must be a whole number, not a text"},
      {R"({"steps": [{"step": "expect_call", "function": "show"}]})", "inline.json: step 1 (expect_call): no host function is named 'show'"},
      {R"({"steps": [{"step": "press", "button": "yes"}]})", "inline.json: step 1 (press): 'button' must be \"ok\" or \"cancel\""},
      {R"({"steps": [{"step": "back", "note": 3}]})", "inline.json: step 1 (back): 'note' must be a text"},
      {R"({"screen": {"width": 0}, "steps": []})", "inline.json: screen: width and height must be numbers above 0"},
      {R"({"steps": [{"step": "tap", "at": [1]}]})", "inline.json: step 1 (tap): 'at' must be a point [x, y] in screen points"},
      {R"({"steps": [{"step": "drag", "from": [1, 2], "to": ["a", 2]}]})",
       "inline.json: step 1 (drag): 'to' must be a point [x, y] in screen points"},
      {R"({"steps": [{"step": "server", "id": 1, "gbk": true}]})",
       "inline.json: step 1 (server): 'gbk' names texts of 'data', which is not given"},
      {R"({"steps": [{"step": "push", "id": 1, "data": {}, "gbk": "/a"}]})",
       "inline.json: step 1 (push): 'gbk' must be true or a list of JSON pointers into 'data'"},
      {R"({"steps": [{"step": "server", "id": 1, "data": {"a": 1, "b": "x"}, "gbk": ["/b", "/a"]}]})",
       "inline.json: step 1 (server): 'gbk': \"/a\" names no text of 'data'"},
      {R"({"steps": [{"step": "server", "id": 1, "data": {"a": 1}, "gbk": ["a"]}]})",
       "inline.json: step 1 (server): 'gbk': \"a\" names no text of 'data'"},
      {R"({"steps": [{"step": "tap_tile", "slot": 0}]})", "inline.json: step 1 (tap_tile): 'slot' 0 lies outside 1..17"},
      {R"({"steps": [{"step": "tap_tile", "slot": 18}]})", "inline.json: step 1 (tap_tile): 'slot' 18 lies outside 1..17"},
      {R"({"steps": [{"step": "drag_tile", "slot": 1}]})", "inline.json: step 1 (drag_tile): give 'to' or 'by', one of the two"},
      {R"({"steps": [{"step": "drag_tile", "slot": 1, "to": [1, 2], "by": [0, 300]}]})",
       "inline.json: step 1 (drag_tile): give 'to' or 'by', one of the two"},
      {R"({"steps": [{"step": "drag_tile", "slot": 1, "by": [0]}]})",
       "inline.json: step 1 (drag_tile): 'by' must be a point [x, y] in screen points"},
      {R"({"host": {"mute": ["show_hinting"]}, "steps": []})",
       "inline.json: host.mute: the hall gives no answer to mute for \"show_hinting\""},
      {R"({"steps": [{"step": "mute", "functions": "stand_up"}]})",
       "inline.json: step 1 (mute): 'functions' must be a list of host function names"},
      {R"({"steps": [{"step": "next_table", "players": [{"user_id": 5}]}]})",
       "inline.json: step 1 (next_table): every player needs a 'chair'"},
      {R"({"steps": [{"step": "release_replies", "order": [0]}]})",
       "inline.json: step 1 (release_replies): 'order' must be a list of positions 1.. of waiting replies"},
      {R"({"steps": [{"step": "record", "chair": 1}]})", "inline.json: step 1 (record): missing field 'set'"},
      {R"({"steps": [{"step": "expect_shown", "name": ""}]})", "inline.json: step 1 (expect_shown): 'name' must name a widget"},
      {R"({"steps": [{"step": "expect_shown", "name": "a", "text": 3}]})", "inline.json: step 1 (expect_shown): 'text' must be "},
      {R"({"steps": [{"step": "expect_shown", "name": "a", "absent": true, "text": "x"}]})",
       "inline.json: step 1 (expect_shown): 'absent' takes no 'text'"},
  };
  // A failed row does not stop the loop, so one run shows all the rows that are wrong. Only
  // ScenarioError is caught; an exception of another type leaves the loop and fails the test.
  for (const auto& c : cases) {
    try {
      sim::Scenario::parse(c.text, "inline.json");
      // Reached only when the parse returned, that is, when it took a scenario it should have
      // refused.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const sim::ScenarioError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what() << "\n  for " << c.text;
    }
  }
  // A file that cannot be opened gives the same exception type as bad contents, so callers of
  // load() need one handler.
  EXPECT_THROW(sim::Scenario::load("/no/such/scenario.json"), sim::ScenarioError);
}

TEST(Scenario, OtherPartsAddStepKindsAndMessageNames) {
  engine::log::Capture quiet;
  // Belongs to this test alone, so the additions below do not leak into the default registry; the
  // last check depends on that.
  sim::StepRegistry registry;
  // Three hooks, in this order: name to number, number to name for reports and log lines, and a
  // check of the payload. The first answers nullopt for a name it does not know, the second an
  // empty text for a number without a name.
  registry.set_message_hooks({
      [](std::string_view name) -> std::optional<int> {
        if (name == "SUB_S_HELLO") return 101;
        if (name == "SUB_C_ANSWER") return 1001;
        return std::nullopt;
      },
      [](int id) { return id == 1001 ? std::string("SUB_C_ANSWER") : std::string(); },
      [](int id, const Json& payload) {
        // The check returns its complaint, or an empty text when the payload is fine. It works at
        // two moments: message 101 without 'do' is refused while parsing, and a 1001 sent by the
        // client that is not 7 becomes a mismatch while playing.
        if (id == 101 && !payload.contains("do")) return std::string("lacks 'do'");
        if (id == 1001 && payload != 7) return std::string("is not 7");
        return std::string();
      },
  });
  int ran = 0;
  // The first function runs at the parse and bounds 'times' to 1..3; the second runs when the step
  // is played. Because it holds a reference to `ran`, that counter must outlive each run that uses
  // this registry.
  registry.add("wave", {{"times"}, {},
                        [](const Json& s, const sim::StepCheck& c) { c.need_int(s, "times", 1, 3); },
                        [&ran](const Json& s, sim::StepContext& ctx) {
                          ran += s["times"].get<int>();
                          // The step number counts all kinds of step, not waves: the second wave
                          // is step 3 of the story.
                          if (ctx.step() == 3) ctx.mismatch("waved at step 3");
                        }});
  auto scenario = sim::Scenario::parse(scenario_with_steps(R"([
    {"step": "wave", "times": 2},
    {"step": "server", "id": "SUB_S_HELLO", "data": {"do": [{"send": 1001, "data": 7}]}},
    {"step": "wave", "times": 1},
    {"step": "expect", "id": "SUB_C_ANSWER", "data": 8},
    {"step": "server", "id": 102, "data": {"do": [{"send": 1001, "data": 6}]}}
  ])"), "named.json", registry);
  sim::Runner runner(scenario, {}, registry);
  auto report = runner.run();
  // 2 from step 1 and 1 from step 3. A wave played twice, or played already while parsing, would
  // give more.
  EXPECT_EQ(ran, 3);
  // The 7 sent at step 2 passes the payload check and is only compared at step 4, where 8 is
  // expected. The 6 sent at step 5 fails the check at once, though no step expects it.
  EXPECT_EQ(report.lines(), (std::vector<std::string>{"named.json: step 3: waved at step 3",
                                                      "named.json: step 4: message 1001 SUB_C_ANSWER payload 7 does not match 8",
                                                      "named.json: step 5: client sent message 1001 SUB_C_ANSWER 6: is not 7"}));
  auto lines = runner.host().log().lines();
  // Only the end of the line is compared, as the log puts more in front of it. The name after 1001
  // shows that the log uses the registry's names too.
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.ends_with(R"(client → host: send_data(1001 SUB_C_ANSWER, "7"))"); }),
            lines.end());

  // One above the upper bound of 'times'. The registry is passed here, so the refusal comes from
  // the step's own check and not from an unknown kind.
  EXPECT_THROW(sim::Scenario::parse(scenario_with_steps(R"([{"step": "wave", "times": 4}])"), "x", registry), sim::ScenarioError);
  EXPECT_THROW(sim::Scenario::parse(scenario_with_steps(R"([{"step": "server", "id": "SUB_S_HELLO", "data": {}}])"), "x", registry),
               sim::ScenarioError);
  // The default registry knows neither.
  EXPECT_THROW(sim::Scenario::parse(scenario_with_steps(R"([{"step": "wave", "times": 1}])"), "x"), sim::ScenarioError);
}

// The own hand's tiles are touched where the hand hooks say they stand; without the hooks, or at a
// slot that shows no tile, the step is a mismatch and nothing is touched.
TEST(Scenario, OwnHandTilesAreTouchedWhereTheHandHooksPlaceThem) {
  engine::log::Capture quiet;
  const std::string steps = R"([
    {"step": "tap_tile", "slot": 2},
    {"step": "drag_tile", "slot": 1, "by": [0, 250], "seconds": 0.05},
    {"step": "drag_tile", "slot": 3, "to": [600, 400], "seconds": 0.05},
    {"step": "tap_tile", "slot": 4}
  ])";
  // Gathers what the test module reported of its touches through write_online_logs, in the order
  // of the calls. Other lines, such as moves during a drag, are left out, so each gesture gives a
  // began and an ended line.
  auto touches = [](sim::Runner& runner) {
    std::vector<std::string> out;
    for (const auto* c : runner.host().log().to_host("write_online_logs")) {
      auto line = c->args[0].get<std::string>();
      if (line.starts_with("touch began") || line.starts_with("touch ended")) out.push_back(line);
    }
    return out;
  };

  sim::StepRegistry registry;
  // Slots 1 to 3 stand at x 100, 200 and 300, all at y 60. nullopt means that the slot shows no
  // tile, which makes step 4 fail.
  registry.set_hand_hooks({[](int slot) -> std::optional<engine::Vec2> {
    if (slot > 3) return std::nullopt;
    return engine::Vec2(100.0 * slot, 60);
  }});
  auto scenario = sim::Scenario::parse(scenario_with_steps(steps), "hand.json", registry);
  sim::Runner runner(scenario, {}, registry);
  EXPECT_EQ(runner.run().lines(), (std::vector<std::string>{"hand.json: step 4: no own tile is shown at hand slot 4"}));
  // 'by' is added to the tile's own place: slot 1 starts at 100 60 and, moved by 0 and 250, ends
  // at 100 310. 'to' is a point on the screen, so slot 3 ends at 600 400 wherever it began. The
  // refused step 4 leaves no touch.
  EXPECT_EQ(touches(runner), (std::vector<std::string>{"touch began 200 60", "touch ended 200 60", "touch began 100 60",
                                                       "touch ended 100 310", "touch began 300 60", "touch ended 600 400"}));

  // The steps are still accepted by the parse without hand hooks; each of the four then fails when
  // it is played.
  sim::StepRegistry without;
  auto plain = sim::Scenario::parse(scenario_with_steps(steps), "hand.json", without);
  sim::Runner bare(plain, {}, without);
  auto lines = bare.run().lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "hand.json: step 1: this build does not know where the own hand's tiles stand");
  EXPECT_TRUE(touches(bare).empty());
}

// The texts a step names go out in GBK bytes, as the hall sends names; the rest stays UTF-8.
TEST(Scenario, NamedTextsOfAPayloadGoOutInGbk) {
  engine::log::Capture quiet;
  // Three ways to choose: a list of pointers converts just the texts it names, so "王" in the same
  // list stays UTF-8; true converts every text of 'data', which leaves "ok" as it is because ASCII
  // is the same in both; with no 'gbk' nothing is converted.
  auto scenario = sim::Scenario::parse(scenario_with_steps(R"([
    {"step": "server", "id": 9, "data": {"name": "张伟", "list": ["李娜", "王"], "n": 1}, "gbk": ["/name", "/list/0"]},
    {"step": "server", "id": 10, "data": {"a/b": ["欧阳修"], "c": "ok"}, "gbk": true},
    {"step": "server", "id": 11, "data": {"a": "张伟"}}
  ])"), "gbk.json");
  sim::Runner runner(scenario);
  auto report = runner.run();
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.lines());
  std::vector<std::string> texts;
  for (const auto& c : runner.host().log().calls()) {
    // args[0] is the message number and args[1] the payload as text. The text is taken out with
    // get, which hands over the bytes as they are; dump() would by default throw on bytes that are
    // not UTF-8.
    if (c.name == "on_game_message") texts.push_back(c.args[1].get<std::string>());
  }
  // Object keys come out sorted, not in the order the steps wrote them: "list", "n", "name".
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "{\"list\":[\"\xC0\xEE\xC4\xC8\",\"王\"],\"n\":1,\"name\":\"\xD5\xC5\xCE\xB0\"}",
                       "{\"a/b\":[\"\xC5\xB7\xD1\xF4\xD0\xDE\"],\"c\":\"ok\"}",
                       "{\"a\":\"张伟\"}"}));
}

// The two sides are not alike: the expected value comes first and may leave out fields of the
// actual one, never the other way round.
TEST(Scenario, PartialMatchTakesPartsOfObjectsAndWholeLists) {
  struct Case {
    const char* expected;
    const char* actual;
    bool match;
  };
  // 1 equals 1.0, and the extra "b" is ignored. Objects are matched in part at any depth shown
  // here, also inside a list, but the list itself must have the same length: [1,2] does not match
  // [1,2,3]. A text "1" is not the number 1.
  for (Case c : {Case{R"({"a":1})", R"({"a":1.0,"b":2})", true}, Case{R"({"a":{"b":1}})", R"({"a":{"b":1,"c":2}})", true},
                 Case{R"({"a":1})", R"({"b":1})", false}, Case{R"([1,2])", R"([1,2,3])", false},
                 Case{R"([{"x":1}])", R"([{"x":1,"y":2}])", true}, Case{R"("1")", "1", false}, Case{"null", "null", true}}) {
    EXPECT_EQ(sim::partial_match(Json::parse(c.expected), Json::parse(c.actual)), c.match) << c.expected << " ~ " << c.actual;
  }
}

}  // namespace

namespace {

TEST(Scenario, TheDemoStoryIsAcceptedAndItsLogReadsAsText) {
  // Loading is the check here, since a bad demo would throw; the story is not played.
  auto demo = sim::Scenario::load(TC_RESOURCE_DIR "/scenarios/demo.json");
  EXPECT_GT(demo.steps().size(), 10u);

  sim::Call call;
  call.name = "on_game_message";
  // The second argument is a text that holds JSON. The line shows it as JSON, without outer quotes
  // and with its keys sorted, so "card" comes before "chair".
  call.args = Json::array({102, R"({"chair":1,"card":47})"});
  EXPECT_EQ(call.line(), R"(on_game_message(102, {"card":47,"chair":1}))");
  call.name = "get_user_data";
  call.args = Json::array({0});
  call.result = "{\"nickname\":\"\xD5\xC5\xCE\xB0\"}";  // GBK shown converted
  // Setting a result adds the arrow part. Unlike the argument above, a result in GBK stays a
  // quoted text with its inner quotes escaped, and is marked (gbk) so a reader knows the bytes
  // were converted.
  EXPECT_EQ(call.line(), R"(get_user_data(0) → "{\"nickname\":\"张伟\"}"(gbk))");
}

}  // namespace

namespace {

// Every value of a scenario, in turn, replaced by values of every other kind: the scenario is then
// either refused with a ScenarioError or plays to its end; nothing else may happen.
TEST(Scenario, ValuesOfTheWrongKindAreRefusedOrPlayedNeverCrashed) {
  engine::log::Capture quiet;
  for (const char* file : {"test_module_story.json", "test_module_table.json"}) {
    SCOPED_TRACE(file);
    std::ifstream in(std::string(TC_TEST_DATA_DIR "/scenarios/") + file);
    Json story = Json::parse(in);
    std::vector<Json::json_pointer> places;
    // Gathers a pointer to every value below the root, containers before their members:
    // {"steps":[{"id":1}]} gives /steps, /steps/0 and /steps/0/id. It is a std::function because
    // the lambda has to call itself by name.
    std::function<void(const Json&, const Json::json_pointer&)> walk = [&](const Json& v, const Json::json_pointer& at) {
      // The root has an empty pointer and is skipped, so the story as a whole is never swapped
      // out.
      if (!at.empty()) places.push_back(at);
      if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it) walk(*it, at / it.key());
      } else if (v.is_array()) {
        for (std::size_t i = 0; i < v.size(); ++i) walk(v[i], at / std::to_string(i));
      }
    };
    walk(story, Json::json_pointer());
    // Every JSON kind once, plus numbers that are hard to convert: -1, 1e300, which no integer
    // type holds, and 4000000000, which is above the largest 32-bit signed value.
    const Json others[] = {nullptr, "x", -1, 1e300, Json::array(), Json::object(), true, 4000000000LL};
    int refused = 0, played = 0;
    for (const auto& at : places) {
      for (const auto& other : others) {
        // A fresh copy each time, so exactly one place differs from the story and each pointer
        // gathered above still leads somewhere.
        Json changed = story;
        changed[at] = other;
        // Optional so that it can be filled inside the try block and still be there for the runner
        // after it.
        std::optional<sim::Scenario> scenario;
        try {
          scenario = sim::Scenario::parse(changed.dump(), "changed.json");
        } catch (const sim::ScenarioError&) {
          ++refused;
          continue;
        } catch (const std::exception& e) {
          // An exception of another type means that some field was read before its kind was
          // checked, and the message would not tell the writer of a scenario where to look.
          ADD_FAILURE() << "refused without its file and step: " << at.to_string() << " = " << other.dump() << ": " << e.what();
          continue;
        }
        sim::Runner runner(*scenario);
        try {
          // The report is dropped on purpose: a changed story may well mismatch. It only has to
          // come to its end without an exception.
          runner.run();
        } catch (const std::exception& e) {
          ADD_FAILURE() << at.to_string() << " = " << other.dump() << ": " << e.what();
        }
        ++played;
      }
    }
    // Keeps the loop from passing without having tested much. The counters start anew for each
    // file, and with eight values per place, more than 100 of both needs at least 26 places.
    EXPECT_GT(refused, 100);
    EXPECT_GT(played, 100);
  }
}

}  // namespace
