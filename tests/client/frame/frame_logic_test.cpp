// The frame state: room rule, seats and the own player, status, amounts, results and tasks.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/frame_event_switch.h"
#include "tests/client/frame/frame_core_fixture.h"

namespace client {
namespace {

using Json = engine::Json;
using testing::LoadedClient;

std::string user(int64_t user_id, int chair, int64_t gold = 0) {
  return Json{{"user_id", user_id}, {"chair_id", chair}, {"gold", gold}}.dump();
}

// Collects every raising of one event.
std::vector<Json>& watch(std::string_view name) {
  static std::deque<std::vector<Json>> seen;  // deque: earlier lists stay in place
  seen.emplace_back();
  auto* list = &seen.back();
  get_frame_tools().event_switch()->add_event_listen(name, [list](const Json& data, const Json&) {
    list->push_back(data);
    return std::nullopt;
  });
  return *list;
}

TEST(FrameLogicRule, GiftValuesAndTopUp) {
  const std::vector<double> def = {-1, -2, -5, 1, 2};
  struct Case {
    const char* rule;
    std::vector<double> gifts;
    std::optional<double> topup;
  };
  const std::vector<Case> cases = {
      {"", def, 0.0},
      {"gift_cost=3,4;", def, 0.0},                                  // no quotes: defaults kept
      {"gift_cost=\"3,4\";", {3, 4}, 0.0},
      {"a=1;gift_cost=\" 3 , x, -4 \";topup=\"12\";", {3, -4}, 12.0},  // blanks allowed, no number skipped
      {"gift_cost=\"\";", {}, 0.0},
      {"gift_cost=\"3,4\"", def, 0.0},                               // no semicolon
      {"topup=12;", def, 0.0},                                       // topup without quotes stays 0
      {"topup=\"abc\";", def, std::nullopt},                         // no number: none
      {"gift_cost=\"1;\"2\";", def, 0.0},                            // only the quotes before the item's ';' count
  };
  for (const auto& c : cases) {
    EXPECT_EQ(frame_logic::read_gift_info(c.rule, def), c.gifts) << c.rule;
    EXPECT_EQ(frame_logic::read_topup_info(c.rule), c.topup) << c.rule;
  }
}

TEST(FrameLogic, InitReadsTheRoomAndMakesOneEmptySlotPerChair) {
  LoadedClient client;
  client.scripted.room = R"({"room_id":7,"game_id":228,"chair_count":4,"room_kind":1,"rule":"gift_cost=\"5,6\";"})";
  frame_logic& logic = get_frame_logic();
  logic.init();
  EXPECT_EQ(logic.get_user_count(), 4);
  EXPECT_EQ(logic.get_game_id(), 228);
  EXPECT_EQ(logic.get_room_id(), 7);
  EXPECT_TRUE(logic.is_score_kind());
  EXPECT_EQ(logic.get_gift_info(), (std::vector<double>{5, 6}));
  EXPECT_EQ(logic.is_show_noble(), 1.0);
  EXPECT_EQ(logic.get_self_chair(), -1);
  // A chair that never had a player: only its head frame; beyond the table: none.
  EXPECT_EQ(*logic.get_user_data(3), (Json{{"head_frame", 0}}));
  EXPECT_FALSE(logic.get_user_data(4).has_value());
  EXPECT_FALSE(logic.get_user_data(-1).has_value());
  EXPECT_FALSE(logic.get_self_user_data().has_value());
  // A record for a chair outside the table is dropped, not stored somewhere else.
  logic.set_user_data(9, Json{{"user_id", 5}});
  EXPECT_EQ(logic.get_self_chair(), -1);
  EXPECT_EQ(logic.get_chair_id_with_userid(5), -1);
  EXPECT_FALSE(logic.get_chair_id_with_userid(std::nullopt).has_value());
}

// A chair count that is no usable number is reported once, and the table is the game's four chairs,
// whose records are kept; a count left out stays 0.
TEST(FrameLogic, AChairCountThatIsNoNumberOfChairsIsReportedAndTheGamesFourArePlayed) {
  struct Case {
    const char* room;
    int64_t chairs;
    bool reported;
  };
  const Case cases[] = {
      {R"({"chair_count":4.5})", 4, true},  {R"({"chair_count":"4"})", 4, true},
      {R"({"chair_count":null})", 4, true}, {R"({"chair_count":[4]})", 4, true},
      {R"({"chair_count":-1})", 4, true},   {R"({"chair_count":65})", 4, true},
      {R"({"chair_count":4.0})", 4, false}, {R"({"chair_count":3})", 3, false},
      {R"({"room_id":7})", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    LoadedClient client;
    client.scripted.room = c.room;
    client.scripted.online_log.clear();
    frame_logic& logic = get_frame_logic();
    logic.init();
    EXPECT_EQ(logic.get_user_count(), c.chairs);
    EXPECT_EQ(logic.get_chair_count(), c.chairs);
    ASSERT_EQ(client.scripted.online_log.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_NE(client.scripted.online_log[0].find("room record: chair_count"), std::string::npos)
          << client.scripted.online_log[0];
      logic.set_user_data(2, Json::parse(user(300, 2)));
      EXPECT_EQ(logic.get_self_chair(), 2);
      EXPECT_EQ(logic.get_user_data(2)->at("user_id"), 300);
      EXPECT_EQ(client.scripted.online_log.size(), 1u);
    }
  }
}

TEST(FrameLogic, OwnChairComesFromTheHostWhenItCanTell) {
  LoadedClient client;
  client.scripted.host.get_self_chair_id = [] { return 2; };
  frame_logic& logic = get_frame_logic();
  logic.init();
  auto& changes = watch("update_self_change");
  // Another player is reported first: not taken as the own one.
  logic.set_user_data(0, Json::parse(user(100, 0)));
  EXPECT_EQ(logic.get_self_chair(), -1);
  EXPECT_TRUE(changes.empty());
  logic.set_user_data(2, Json::parse(user(300, 2, 50)));
  EXPECT_EQ(logic.get_self_chair(), 2);
  EXPECT_EQ(logic.get_self_user_id(), 300);
  EXPECT_EQ(logic.get_self_gold(), 50);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (Json{{"charm", 0}, {"gold", 0}, {"score", 0}}));
}

TEST(FrameLogic, WithoutTheHostsOwnChairTheFirstRecordFixesItForGood) {
  LoadedClient client;
  frame_logic& logic = get_frame_logic();
  logic.init();
  auto& changes = watch("update_self_change");
  logic.set_user_data(1, Json::parse(user(11, 1, 100)));
  logic.set_user_data(2, Json::parse(user(22, 2)));
  EXPECT_EQ(logic.get_self_chair(), 1);
  EXPECT_EQ(logic.get_self_user_id(), 11);
  EXPECT_EQ(get_frame_tools().get_self_chair_id(), 1);
  // Storing the own record raises the change every time: zeros, then the differences once the
  // amounts at entry are known.
  logic.set_original_data(Json{{"gold", 40}, {"charm", 1}, {"score", 0}});
  logic.set_user_data(1, Json{{"user_id", 11}, {"gold", 150}, {"charm", 4}, {"socre", 9}});
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], (Json{{"charm", 0}, {"gold", 0}, {"score", 0}}));
  EXPECT_EQ(changes[1], (Json{{"charm", 3}, {"gold", 110}, {"score", 9}}));
}

TEST(FrameLogic, HeadFramesFollowTheUserOfTheSlot) {
  LoadedClient client;
  frame_logic& logic = get_frame_logic();
  logic.init();
  logic.set_user_data(0, Json::parse(user(11, 0)));
  logic.set_user_data(3, Json::parse(user(44, 3)));
  logic.set_user_head_frame_id(44, 9);
  logic.set_user_head_frame_id(77, 5);  // nobody: nothing changes
  EXPECT_EQ(logic.get_user_data_with_userid(44)->at("head_frame"), 9);
  EXPECT_EQ(logic.get_user_data(0)->at("head_frame"), 0);
  EXPECT_EQ(logic.get_chair_id_with_userid(44), 3);
  logic.set_user_data(3, Json::parse(user(44, 3)));  // same user again: frame kept
  EXPECT_EQ(logic.get_user_data(3)->at("head_frame"), 9);
  logic.set_user_data(3, Json::parse(user(55, 3)));  // a new player on the chair: frame reset
  EXPECT_EQ(logic.get_user_data(3)->at("head_frame"), 0);
  EXPECT_FALSE(logic.get_user_data_with_userid(44).has_value());
  // The stored slot itself carries no head frame: copies do.
  EXPECT_FALSE(logic.get_all_user_data()[3].contains("head_frame"));
}

TEST(FrameLogic, StatusRaisesOnlyOnAChange) {
  LoadedClient client;
  frame_logic& logic = get_frame_logic();
  logic.init();
  auto& statuses = watch("update_game_status");
  logic.set_game_status(5);
  logic.set_game_status(5);
  logic.set_game_status(std::nullopt);
  EXPECT_EQ(logic.get_game_status(), 0);
  logic.set_game_status(1);
  EXPECT_EQ(statuses, (std::vector<Json>{{{"old", 0}, {"new", 5}}, {{"old", 0}, {"new", 1}}}));
}

TEST(FrameLogic, AmountsReliefAndResults) {
  LoadedClient client;
  frame_logic& logic = get_frame_logic();
  logic.init();
  EXPECT_EQ(logic.get_self_all_gold(), 0);
  logic.set_user_data(0, Json::parse(user(11, 0, 300)));
  EXPECT_EQ(logic.get_self_all_gold(), 1000300);  // before the relief data: a bank of 1000000
  logic.award_count_change(1);                    // no `times` yet: nothing
  EXPECT_FALSE(logic.get_alms_data().contains("times"));
  logic.set_alms_data(Json{{"bank", 20}, {"times", 1}});
  logic.award_count_change(1);
  EXPECT_EQ(logic.get_alms_data()["times"], 2);
  EXPECT_EQ(logic.get_self_all_gold(), 320);

  EXPECT_EQ(logic.get_user_win_lose(11), 0);  // no result yet
  logic.set_user_win_lose(Json{{"userid", {11, 22, 33}}, {"gold_change", {-5, 7}}});
  EXPECT_EQ(logic.get_user_win_lose(22), 7);
  EXPECT_EQ(logic.get_user_win_lose(99), 0);
  EXPECT_FALSE(logic.get_user_win_lose(33).has_value());  // change list too short
}

TEST(FrameLogic, TasksGameListAndFlags) {
  LoadedClient client;
  client.scripted.host.get_config_value = [](const std::string& key, const std::string& def) {
    return key == "bool_show_noble" ? std::string("0") : def;
  };
  client.scripted.host.get_version = [] { return int64_t{622}; };
  client.scripted.host.get_game_list = [] { return std::string(R"([{"list":[228,3]},{"list":[9]}])"); };
  client.scripted.host.get_game_list_data = [] { return std::string("[]"); };
  client.scripted.host.get_module_mask = [] { return int64_t{0}; };
  // The wrapper's presence snapshot is taken at its start: start it again with the new host.
  get_frame_tools().init(nullptr, VisibleSize{1334, 750});
  frame_logic& logic = get_frame_logic();
  logic.init();
  EXPECT_TRUE(logic.get_game_list().empty());  // game-list bit missing
  EXPECT_EQ(logic.is_show_noble(), 0.0);
  EXPECT_EQ(logic.is_show_head_frame(), 1);

  client.scripted.host.get_module_mask = [] { return int64_t{0x7fffffff}; };
  logic.init();
  EXPECT_EQ(logic.get_game_list(), (std::vector<int64_t>{228, 3, 9}));
  EXPECT_TRUE(logic.find_game_list(9));
  EXPECT_FALSE(logic.find_game_list(10));

  EXPECT_EQ(logic.get_task_data(228), Json::array());
  logic.set_task_data(Json{{{"_game_id", 228}, {"id", 1}}, {{"_game_id", 3}, {"id", 2}}});
  EXPECT_EQ(logic.get_task_data(228).size(), 1u);
  EXPECT_EQ(logic.get_task_data(0).size(), 2u);
  EXPECT_EQ(logic.get_task_data(std::nullopt).size(), 2u);

  logic.set_radpack_rain_id("x");
  EXPECT_EQ(logic.get_redpack_rain_id(), 0);
  logic.set_radpack_rain_id(12);
  EXPECT_EQ(logic.get_redpack_rain_id(), 12);
}

}  // namespace
}  // namespace client
