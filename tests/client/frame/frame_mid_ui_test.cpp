// The task and oracle buttons over the table: when each shows, the oracle's image by status, the
// red point of finished new-player tasks, the taps, and the coin flight.
#include <gtest/gtest.h>

#include <string>

#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class MidUiTest : public FrameSimTest {
 protected:
  frame_mid_ui& ui() { return *frame().mid_ui(); }
  int64_t now() const { return get_frame_tools().get_epoch_seconds(); }
  void statuses(Json ends) { h.set_value("get_status_time_by_id", std::move(ends)); }
  static std::string id(int64_t status) { return std::to_string(status); }
  std::string oracle_image() { return ui().btn_qiu_qian().picture(engine::Button::State::normal).name(); }
  void tasks(Json list) {
    logic().set_task_data(std::move(list));
    get_frame_tools().call_event("new_player_task");
  }
};

TEST_F(MidUiTest, TheNewPlayerButtonFollowsHallVersionMaskAndAccountPeriod) {
  const int64_t bit = FRAME_MASK_MODULE2::MASK_MODULE2_NEWPALYSINGNIN;
  struct Case {
    int64_t kqversion, mask, end_from_now;
    bool shown;
  };
  const Case cases[] = {{113, bit, 100, false}, {114, 0, 100, false}, {114, bit, -1, false},
                        {114, bit, 0, true},    {114, bit, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kqversion) + " " + std::to_string(c.mask) + " " + std::to_string(c.end_from_now));
    // Wanted by the game, and hidden as at the start: only a check can show it.
    ui().set_btn_new_player_visible(true);
    ui().btn_new_player().set_visible(false);
    h.set_value("kqversion", c.kqversion);
    h.set_value("get_module_mask2", c.mask);
    statuses(Json{{id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_NEW_ACCOUNT), now() + c.end_from_now}});
    while (ui().update_count() != 1) ui().update_second();
    ui().update_second();  // a checking tick
    EXPECT_EQ(ui().update_count(), 3);
    EXPECT_EQ(ui().btn_new_player().is_visible(), c.shown);
  }
  // Unwanted by the game, it stays hidden even where the feature is on.
  ui().set_btn_new_player_visible(false);
  for (int i = 0; i < 3; ++i) ui().update_second();
  EXPECT_FALSE(ui().btn_new_player().is_visible());
}

TEST_F(MidUiTest, TheOracleImageFollowsTheStatusAndItsGrades) {
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE);
  struct Case {
    bool oracle, a, b, c;
    const char* image;  // null: the previous one stays
  };
  const Case cases[] = {{false, true, true, true, "frame/image/other/btn_qiuqian_1.png"},
                        {true, true, true, false, "frame/image/other/btn_qiuqian_4.png"},
                        {true, false, true, true, "frame/image/other/btn_qiuqian_3.png"},
                        {true, false, false, true, "frame/image/other/btn_qiuqian_2.png"},
                        {true, false, false, false, nullptr}};
  for (const Case& c : cases) {
    auto end = [&](bool on) { return on ? now() + 60 : now() - 60; };
    statuses(Json{{id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE), end(c.oracle)},
                  {id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_A), end(c.a)},
                  {id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_B), end(c.b)},
                  {id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_ORACLE_C), end(c.c)}});
    std::string before = oracle_image();
    for (int i = 0; i < 3; ++i) ui().update_second();
    EXPECT_TRUE(ui().btn_qiu_qian().is_visible());
    EXPECT_EQ(oracle_image(), c.image ? c.image : before);
  }
  // Without the bit, or below app version 622, nothing changes: the button stays as it was.
  h.set_value("get_module_mask2", 0);
  for (int i = 0; i < 3; ++i) ui().update_second();
  EXPECT_TRUE(ui().btn_qiu_qian().is_visible());
  EXPECT_EQ(oracle_image(), "frame/image/other/btn_qiuqian_2.png");
}

TEST_F(MidUiTest, TheRedPointLightsForAFinishedNewPlayerTaskAndATapOpensTheTasks) {
  auto task = [](int64_t type, int64_t status) { return Json{{"_int_type", type}, {"_int_status", status}}; };
  tasks(Json::array({task(FRAME_TASK_TYPE::NEWPLAYER_2, 1), task(99, 2)}));
  EXPECT_FALSE(ui().red_point().is_visible());
  tasks(Json::array({task(99, 1), task(FRAME_TASK_TYPE::NEWPLAYER_3, 2)}));
  EXPECT_TRUE(ui().red_point().is_visible());
  tasks(Json::array());  // an empty answer leaves it
  EXPECT_TRUE(ui().red_point().is_visible());

  ui().set_btn_new_player_visible(true);
  engine::Vec2 at = ui().btn_new_player().convert_to_world_space_ar({0, 0});
  h.tap(at.x, at.y);
  EXPECT_FALSE(ui().red_point().is_visible());
  ASSERT_NE(h.log().last("on_do_task"), nullptr);
  EXPECT_EQ(h.log().last("on_do_task")->args[0], "open:19|1");
  tasks(Json::array({task(FRAME_TASK_TYPE::NEWPLAYER_3, 2)}));
  EXPECT_TRUE(ui().red_point().is_visible());

  ui().set_btn_qiu_qian_visible(true);
  at = ui().btn_qiu_qian().convert_to_world_space_ar({0, 0});
  h.tap(at.x, at.y);
  EXPECT_EQ(h.log().last("on_do_task")->args[0], "open:26");
}

TEST_F(MidUiTest, CoinsBounceAboutTheButtonAndLeaveOneByOne) {
  const engine::Vec2 button(300, 700), head(600, 100);
  ui().play_gold_ani(button, head);  // the button is hidden
  EXPECT_FALSE(ui().gold()[0]->is_visible());
  ui().set_btn_qiu_qian_visible(true);
  ui().play_gold_ani(button, std::nullopt);
  EXPECT_FALSE(ui().gold()[0]->is_visible());

  ui().play_gold_ani(button, head);
  for (const auto& coin : ui().gold()) {
    EXPECT_TRUE(coin->is_visible());
    EXPECT_LE(std::abs(coin->position().x - button.x), 50);
    EXPECT_LE(std::abs(coin->position().y - button.y), 20);
    EXPECT_EQ(coin->position().x, std::floor(coin->position().x));
  }
  h.advance(1.05);  // bounced and landed near the button
  for (const auto& coin : ui().gold()) {
    EXPECT_LE(std::abs(coin->position().x - button.x), 20);
    EXPECT_LE(std::abs(coin->position().y - button.y), 20);
  }
  h.advance(0.6);  // 1.65 s: the first coin is at the head and gone, the tenth still waits
  EXPECT_FALSE(ui().gold()[0]->is_visible());
  EXPECT_TRUE(ui().gold()[9]->is_visible());
  // A second flight restarts all ten.
  ui().play_gold_ani(button, head);
  EXPECT_TRUE(ui().gold()[0]->is_visible());
  h.advance(2.55);
  for (const auto& coin : ui().gold()) EXPECT_FALSE(coin->is_visible());
  EXPECT_EQ(ui().gold()[9]->position(), head);
}

}  // namespace
}  // namespace client::testing
