// The game's message names and checks as the simulated host's scenarios use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "sim/scenario.h"

namespace {

// Pastes the steps unescaped into the smallest script a scenario can use here, so the argument
// must be a complete JSON array.
std::string story(const std::string& steps) {
  return R"({"module": "sim_testmodule", "self_chair": 0, "players": [{"chair": 0, "user_id": 1, "nickname": "李娜"}],
             "steps": )" + steps + "}";
}

}  // namespace

TEST(GameProtocolScenario, ScenariosNameGameMessagesAndTheirPayloadsAreCheckedAtLoad) {
  // The second step loads although chair 9 is out of range: its payload is given as text with a
  // note, which lets a script send a bad message on purpose.
  EXPECT_NO_THROW(sim::Scenario::parse(story(R"([
    {"step": "server", "id": "SUB_S_OUT_CARD", "data": {"chair": 3, "card": 11}},
    {"step": "server", "id": "SUB_S_OUT_CARD", "text": "{\"chair\": 9}", "note": "a bad payload on purpose"},
    {"step": "expect", "id": "SUB_C_OUTCARD", "data": {"out_card": 11}}
  ])"), "named.json"));

  // Each pair is a script and the fragment its error must contain. A numeric id is checked like a
  // name, as the three-entry seat list shows.
  const std::pair<const char*, const char*> refused[] = {
      {R"([{"step": "server", "id": "SUB_S_OUT_CARD", "data": {"chair": 4, "card": 11}}])", "'chair'"},
      {R"([{"step": "server", "id": 145, "data": {"seat": [0, 1, 2]}}])", "'seat'"},
      {R"([{"step": "server", "id": "SUB_S_NOT_A_MESSAGE"}])", "SUB_S_NOT_A_MESSAGE"},
  };
  for (const auto& [steps, names] : refused) {
    try {
      sim::Scenario::parse(story(steps), "bad.json");
      ADD_FAILURE() << "accepted " << steps;
    } catch (const sim::ScenarioError& e) {
      const std::string what = e.what();
      // rfind with position 0 matches only at the start, so this is a prefix test.
      EXPECT_EQ(what.rfind("bad.json: step 1", 0), 0u) << what;
      EXPECT_NE(what.find(names), std::string::npos) << what;
    }
  }
}

TEST(GameProtocolScenario, EveryClientMessageIsCheckedAgainstItsDefinitionAsTheStoryRuns) {
  engine::log::Capture quiet;
  // Of the five sends, seat 5 and the {} for 1004 break their definitions. Each is reported as a
  // line and the run goes on, so the later expect step still meets message 1013.
  auto scenario = sim::Scenario::parse(story(R"([
    {"step": "server", "id": "SUB_S_GAME_START", "data": {"do": [
      {"send": 1010, "data": {"seat": 2}},
      {"send": 1010, "data": {"seat": 5}},
      {"send": 1003},
      {"send": 1004, "data": {}},
      {"send": 1013, "data": {"index": 7}}
    ]}},
    {"step": "expect", "id": "SUB_C_BUY_MID_AUTUMN", "data": {"index": 7}}
  ])"), "sent.json");
  sim::Runner runner(scenario);
  const auto lines = runner.run().lines();
  // ASSERT stops here on a wrong count, because the next checks index both lines.
  ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0].rfind(R"(sent.json: step 1: client sent message 1010 SUB_C_CHANGE_SEAT {"seat":5}: )", 0), 0u)
      << lines[0];
  EXPECT_EQ(lines[1].rfind(R"(sent.json: step 1: client sent message 1004 SUB_C_NO_TRUST {}: )", 0), 0u) << lines[1];

  const auto log = runner.host().log().lines();
  EXPECT_NE(std::find_if(log.begin(), log.end(),
                         [](const std::string& l) { return l.find("send_data(1003 SUB_C_TRUST, ") != std::string::npos; }),
            log.end());
}
