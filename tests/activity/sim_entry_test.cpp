/*
 * Runs the activity module the way a host does, through the scene's init, url_rule, menu and back
 * calls. The fixture's start() builds a host, gives it the player data and initialises a scene on
 * it. The results are read from the host's call log, the scene's toasts, errors and widgets, and
 * the module object that loaded() returns.
 */
#include "tests/activity/sim_fixture.h"

namespace activity_test {
namespace {

class SimEntry : public SimActivityTest {};

TEST_F(SimEntry, TheHostLoadsTheModuleAndReadsItsDataOnce) {
  // The value given to the noble prop is its end time, so now + 600 makes the noble state active.
  // Level 3 comes from the 60 points of vip experience that with_props puts in.
  sim::ActivityData data = with_props(Json::array({sim::prop_entry(sim::kNoblePropId, now + 600)}));
  data.self["nickname"] = "张三";
  start(data);
  ASSERT_TRUE(scene->errors().empty());
  const activity::UserInfo& user = loaded().serverData.userInfo;
  EXPECT_EQ(user.userid, 88001);
  EXPECT_EQ(user.nickname, "\xD5\xC5\xC8\xFD");  // as the host gives it: GBK
  EXPECT_TRUE(loaded().serverData.nobleInfo.active);
  EXPECT_EQ(loaded().serverData.nobleInfo.level, 3);
  for (const char* f : {"get_self_user_data", "get_user_prop_data", "get_sys_prop_data"}) {
    EXPECT_EQ(sim_host->log().count(f), 1u) << f;
  }
  scene->url_rule(221002, 0, 0, 1);
  // Even after two rule runs the user's props have been fetched just once, at init.
  scene->url_rule(221002, 0, 0, 1);
  EXPECT_EQ(sim_host->log().count("get_user_prop_data"), 1u);
}

TEST_F(SimEntry, TheSceneShowsTheActivityLayerWithItsButtonAndEmptyRuleObjects) {
  start(with_props(Json::array()));
  ASSERT_EQ(scene->layer()->child_count(), 1u);
  // This pointer keeps the layer alive past scene.reset(), which the last check needs to ask for
  // its parent.
  engine::NodePtr layer = scene->layer()->children()[0];
  EXPECT_EQ(layer->content_size(), engine::Size(800, 400));
  EXPECT_EQ(layer.get(), loaded().g_activity_layer->node.get());
  size_t rules = 0;
  for (const auto& child : layer->children()) {
    // Only the image children are rule objects, so the cast leaves the button out. A null frame
    // means that no picture is set on them.
    if (auto img = std::dynamic_pointer_cast<engine::ImageView>(child)) {
      ++rules;
      EXPECT_EQ(img->content_size(), engine::Size(10, 10));
      EXPECT_TRUE(img->is_scale9_enabled());
      EXPECT_EQ(img->picture().frame(), nullptr);
    }
  }
  EXPECT_EQ(rules, 4u);
  auto& btn = *loaded().g_activity_layer->_btn_draw;
  EXPECT_EQ(btn.picture(engine::Button::State::normal).name(), "activity/res/common/btn_bg_select_1.png");
  EXPECT_EQ(btn.picture(engine::Button::State::pressed).name(), "activity/res/common/btn_bg_select_1.png");
  engine::Size b = btn.content_size();
  EXPECT_GT(b.width, 0);
  // The button sits half its own size in from the corner at (800, 400), so it stays flush with the
  // corner whatever size its picture has.
  EXPECT_EQ(btn.position(), engine::Vec2(800 - b.width / 2, 400 - b.height / 2));

  // Unloading takes the activity's widgets out of the host's layer.
  scene.reset();
  EXPECT_EQ(layer->parent(), nullptr);
}

TEST_F(SimEntry, UnregisteredRuleToastBackAndMenu) {
  start(with_props(Json::array()));
  // A rule id nobody registered gives no answer at all: the player sees a toast and
  // call_back_server_back is not called.
  EXPECT_EQ(scene->url_rule(12345), nullptr);
  EXPECT_EQ(scene->toasts(), std::vector<std::string>{"Error:The rule(12345) is not registered"});
  EXPECT_EQ(sim_host->log().count("call_back_server_back"), 0u);
  scene->click_menu();
  EXPECT_FALSE(sim_host->game_closed());
  scene->click_back();
  EXPECT_TRUE(sim_host->game_closed());
  EXPECT_TRUE(scene->errors().empty());
}

TEST_F(SimEntry, HostDataThatIsNotJsonIsAnsweredWithTheScriptErrorCode) {
  start(with_props(Json::array()));
  // The text breaks off in the middle of an object. The scene is rebuilt by hand because start()
  // would make a new host and lose this value.
  sim_host->set_value("get_user_prop_data", "[{\"id\":");
  scene.reset();
  scene = std::make_unique<sim::ActivityScene>(*sim_host);  // loaded again: a fresh module
  scene->init();
  // Init fails on the broken text, and a later rule call is still answered, with code 1 and a
  // message.
  EXPECT_EQ(scene->url_rule(220003), answer(1, "activity is not initialised", {}));
}

TEST_F(SimEntry, AnswerGoesOutWithTheFirstValueOne) {
  start(with_props(Json::array()));
  // The 9 is the rule's last parameter and must not show up as the first value of the answer call,
  // which stays 1.
  scene->url_rule(221002, 0, 0, 9);
  const sim::Call* c = sim_host->log().last("call_back_server_back");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->args[0], 1);
}

TEST_F(SimEntry, TheDemoRunsARuleAndPrintsTheAnswer) {
  std::ostringstream out;
  // The demo returns 0 when the rule ran and 1 when it is not registered.
  EXPECT_EQ(sim::activity_demo(out, 220003, 0, 0, 0), 0);
  EXPECT_NE(out.str().find("call_back_server_back(1, {"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\"code\":0"), std::string::npos) << out.str();
  std::ostringstream none;
  EXPECT_EQ(sim::activity_demo(none, 12345, 0, 0, 0), 1);
  EXPECT_NE(none.str().find("Error:The rule(12345) is not registered"), std::string::npos) << none.str();
  std::ostringstream words;
  EXPECT_EQ(sim::activity_demo_command(words, {"221002", "0", "0", "5001"}), 0);
  EXPECT_NE(words.str().find("5001"), std::string::npos) << words.str();
  // A word that is not a whole number and a missing rule id both end with 2, apart from the 1 of
  // an unknown rule.
  EXPECT_EQ(sim::activity_demo_command(words, {"12x"}), 2);
  EXPECT_EQ(sim::activity_demo_command(words, {}), 2);
}

}  // namespace
}  // namespace activity_test
