/*
 * Runs the sample scene once for four seconds, then looks for expected milestones in the lines it
 * returns and checks that the log capture stayed empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/sample_scene.h"
#include "tests/engine/engine_fixture.h"

class SampleScene : public test::EngineFixture {};

TEST_F(SampleScene, RunsEveryPartOnTheVirtualClockWithoutMissingResources) {
  engine::FileUtils::instance().reset_search_paths();  // the real resources only
  engine::log::Capture cap;
  auto lines = engine::sample::run_sample_scene(4.0);
  // Matches a substring of any line, so neither the order of the milestones nor extra lines
  // matter.
  auto has = [&](const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has("[ 0.60] button touch ended"));
  EXPECT_TRUE(has("[ 0.80] button bounce done"));
  EXPECT_TRUE(has("[ 1.00] armature movement \"show\" complete"));
  EXPECT_TRUE(has("small button clicked"));
  EXPECT_TRUE(has("edit box return: \"麻将高手AB\""));
  // Stamped with the run's last instant: a run shorter than 4.0 would lack it.
  EXPECT_TRUE(has("[ 4.00] one second tick: ring at 0%"));
  // The streamed message is evaluated only on failure, when there is a front line to read.
  EXPECT_TRUE(cap.lines().empty()) << cap.lines().front();
}
