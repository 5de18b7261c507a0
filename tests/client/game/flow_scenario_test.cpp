// The demo's whole-hand story played by the simulated host against the table client.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "sim/scenario.h"

namespace {

TEST(WholeHandScenario, TheDemoPlaysAHandFromTheDealToTheNextWithNoMismatch) {
  engine::log::Capture quiet;
  auto scenario = sim::Scenario::load(TC_RESOURCE_DIR "/scenarios/demo.json");
  sim::Runner runner(scenario);
  const sim::RunReport report = runner.run();
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.lines());
  EXPECT_TRUE(runner.host().errors().empty()) << runner.host().errors().front();
  // Four discards went out, by a tap and by a drag in the first hand and by taps after the
  // claims of the second, and each echo flew no second time.
  int discards = 0;
  for (const auto& m : runner.host().sent()) discards += m.id == 1001;
  EXPECT_EQ(discards, 4);
  // No error reached the host's online log.
  EXPECT_EQ(runner.host().log().count("write_online_logs"), 0u);
}

}  // namespace
