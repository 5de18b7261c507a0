#pragma once
// Runs the activity module as a game-hall host does: the simulated host loads it by name, hands
// it the player's data and drives it through its entry callbacks.
#include <memory>
#include <sstream>

#include "client/activity/src/local_time.h"
#include "tests/activity/fixture.h"
#include "sim/activity_host.h"

namespace activity_test {

class SimActivityTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    activity::set_module_clock([this] { return now; });
  }
  void TearDown() override {
    scene.reset();
    sim_host.reset();
    activity::set_module_clock(nullptr);
    ActivityTest::TearDown();
  }

  // A fresh host and module over `data`, started with init.
  void start(const sim::ActivityData& data) {
    scene.reset();
    sim_host = std::make_unique<sim::SimHost>();
    sim::set_activity_data(*sim_host, data);
    scene = std::make_unique<sim::ActivityScene>(*sim_host);
    scene->init();
  }
  static sim::ActivityData with_props(Json props) {
    sim::ActivityData d;
    d.self = {{"user_id", 88001}, {"sex", 1}, {"nickname", "玩家"}, {"vipexperience", 60}};
    d.user_props = std::move(props);
    return d;
  }
  // The module object inside the loaded module (it shares the activity library with the test).
  activity::activity_module& loaded() { return activity::activity_module::current(); }

  std::unique_ptr<sim::SimHost> sim_host;
  std::unique_ptr<sim::ActivityScene> scene;
};

}  // namespace activity_test
