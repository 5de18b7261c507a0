// The demo's stories with claims, played by the simulated host against the table client: the
// whole-hand story's second hand (a pung and a chow by taps on the claim bar, another seat's kong,
// the own win, the settlement and continue into a clean third hand) and the reconnect in the middle
// of a hand. Each is played with checks of the table put between its steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/card_layer.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/ready_clock.h"
#include "engine/log.h"
#include "sim/scenario.h"

namespace client::testing {
namespace {

using Json = engine::Json;
namespace U = UserIndex;
namespace K = LayoutCardsType;
namespace H = HandleType;

// Plays a scenario file with a step "check" put after each step that `where` picks; the check
// calls `look` with its name, while the client is loaded.
sim::RunReport play(const std::string& file, const std::function<std::string(const Json& step)>& where,
                    const std::function<void(const std::string&)>& look, std::vector<Json>* sent = nullptr) {
  engine::log::Capture quiet;
  sim::StepRegistry registry = sim::StepRegistry::global();
  registry.add("check", sim::StepKind{{"what"}, {}, nullptr, [&look](const Json& step, sim::StepContext&) {
                                        look(step["what"].get<std::string>());
                                      }});
  std::ifstream in(file);
  Json doc = Json::parse(in);
  Json steps = Json::array();
  for (const Json& step : doc["steps"]) {
    steps.push_back(step);
    const std::string name = where(step);
    if (!name.empty()) steps.push_back(Json{{"step", "check"}, {"what", name}});
  }
  doc["steps"] = steps;
  const sim::Scenario scenario = sim::Scenario::parse(doc.dump(), file, registry);
  sim::Runner runner(scenario, {}, registry);
  sim::RunReport report = runner.run();
  EXPECT_TRUE(runner.host().errors().empty()) << runner.host().errors().front();
  EXPECT_EQ(runner.host().log().count("write_online_logs"), 0u);
  if (sent) {
    for (const auto& m : runner.host().sent()) {
      if (m.id == to_id(MessageType::SUB_C_OPERATION)) sent->push_back(Json::parse(m.text));
    }
  }
  return report;
}

bool is(const Json& step, const char* kind, const char* id = nullptr) {
  return step["step"] == kind && (id == nullptr || step.value("id", Json()) == id);
}

CardList pile(int seat, int kind) { return get_cards_3d_layout().getLogic().getCards(seat, kind); }
const HeapList& melds(int seat) { return get_cards_3d_layout().getLogic().getHeaps(seat); }

TEST(ClaimsScenario, TheSecondHandsClaimsWinAndSettlementThenACleanThirdHand) {
  std::map<std::string, int> seen;
  int finishes = 0, starts = 0;
  auto where = [&](const Json& step) -> std::string {
    if (is(step, "server", "SUB_S_PENG_RESULT")) return "pung";
    if (is(step, "server", "SUB_S_CHI_RESULT")) return "chow";
    if (is(step, "server", "SUB_S_GANG_RESULT")) return "kong";
    if (is(step, "server", "SUB_S_GAME_FINISH") && ++finishes == 2) return "settlement";
    if (is(step, "server", "SUB_S_GAME_START")) ++starts;
    if (starts == 3 && is(step, "advance")) return "third hand";
    return "";
  };
  auto look = [&](const std::string& what) {
    ++seen[what];
    game_layer_state& s = game_layer::state();
    if (what == "pung") {
      // The own chair 0 sits down; the banker's 45 left its pile for the own meld.
      EXPECT_EQ(melds(U::down), (HeapList{{H::b_peng, 45, U::left}}));
      EXPECT_TRUE(pile(U::left, K::out).empty());
      EXPECT_EQ(s.remain_card_count(45), 1);
    } else if (what == "chow") {
      EXPECT_EQ(melds(U::down).back(), (HeapEntry{H::b_chi_right, 23, U::right}));
      const CardList mirror = s.card_layer->get_hand_cards();
      EXPECT_EQ(std::count(mirror.begin(), mirror.end(), 21), 0);
      EXPECT_EQ(std::count(mirror.begin(), mirror.end(), 22), 0);
    } else if (what == "kong") {
      EXPECT_EQ(melds(U::up), (HeapList{{H::b_gang, 36, U::left}}));
      EXPECT_EQ(s.remain_card_count(36), 0);
    } else if (what == "settlement") {
      finish_layer& win = *s.finish_layer;
      EXPECT_TRUE(win.is_visible());
      EXPECT_TRUE(win.panel()->is_visible());
      EXPECT_TRUE(win.win_title()->is_visible());
      EXPECT_EQ(win.rows()[0]->name_label()->string(), "张伟");
      EXPECT_EQ(win.rows()[1]->location_label()->string(), "(下家)");
      EXPECT_TRUE(win.rows()[0]->is_self());
      EXPECT_EQ(win.rows()[0]->gold_label()->string(), "+60000");
      EXPECT_EQ(win.heap_tiles().size(), 6u);
      EXPECT_EQ(win.hand_tiles().size(), 11u);
      EXPECT_EQ(win.end_clock()->int_time(), 15);
      EXPECT_EQ(s.int_hu_view, VIEW_INDEX_SELF);
    } else if (what == "third hand" && seen[what] == 1) {
      // Continue cleared the table: no melds, no discards, no winner, every count back to 4.
      EXPECT_FALSE(s.finish_layer->is_visible());
      for (int seat = U::left; seat <= U::up; ++seat) {
        EXPECT_TRUE(melds(seat).empty()) << seat;
        EXPECT_TRUE(pile(seat, K::out).empty()) << seat;
      }
      EXPECT_EQ(s.int_hu_view, -1);
      for (int tile : {12, 21, 36, 45}) EXPECT_EQ(s.remain_card_count(tile), 4) << tile;
      EXPECT_EQ(s.card_layer->get_cards_count(), 17);
      EXPECT_EQ(pile(U::down, K::hand).size(), 17u);
    }
  };
  std::vector<Json> answers;
  const sim::RunReport report = play(TC_RESOURCE_DIR "/scenarios/demo.json", where, look, &answers);
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.lines());
  for (const char* what : {"pung", "chow", "kong", "settlement", "third hand"}) EXPECT_GE(seen[what], 1) << what;
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], (Json{{"card", 45}, {"handle_type", HT_MJ_PENG}, {"from", 1}, {"to", 0}}));
  EXPECT_EQ(answers[1], (Json{{"card", 23}, {"handle_type", HT_MJ_RIGHTCHI}, {"from", 3}, {"to", 0}}));
  EXPECT_EQ(answers[2], (Json{{"card", 0}, {"handle_type", HT_MJ_HU}, {"from", 2}, {"to", 0}}));
}

TEST(ClaimsScenario, AReconnectRestoresTheTableWithoutTheReveal) {
  bool looked = false;
  auto where = [](const Json& step) -> std::string {
    return is(step, "server", "SUB_S_GAME_CLOCK") && step["data"]["chair"] == 0 ? "restored" : "";
  };
  auto look = [&](const std::string&) {
    looked = true;
    game_layer_state& s = game_layer::state();
    // The discards and melds are back, each counted as seen; no pointer after the resend.
    EXPECT_EQ(pile(U::down, K::out), (CardList{41, 19}));
    EXPECT_EQ(pile(U::left, K::out), (CardList{42, 17, 29}));
    EXPECT_EQ(pile(U::right, K::out), (CardList{47, 46}));
    EXPECT_EQ(melds(U::down), (HeapList{{H::b_chi_left, 21, U::right}}));
    EXPECT_EQ(melds(U::up), (HeapList{{H::b_peng, 38, U::left}}));
    // The last discard (the previous seat's 46) waits as the pending discard, not yet counted.
    for (int tile : {41, 19, 42, 17, 29, 44, 15, 47, 21, 22, 23}) EXPECT_EQ(s.remain_card_count(tile), 3) << tile;
    EXPECT_EQ(s.byte_last_out_card, 46);
    EXPECT_EQ(s.remain_card_count(46), 4);
    EXPECT_EQ(s.remain_card_count(38), 1);
    EXPECT_FALSE(get_cards_3d_layout().lastOutCardIndicator()->is_visible());
    // The own hand sorted with the gold first and the drawn tile left last; the mirror the same.
    EXPECT_EQ(pile(U::down, K::hand), (CardList{27, 11, 12, 13, 24, 25, 26, 33, 34, 35, 43, 43, 46, 18}));
    EXPECT_EQ(s.card_layer->get_hand_cards(), pile(U::down, K::hand));
    // The gold rests beside the wall count at once, marked, without the reveal; it counts as seen.
    EXPECT_EQ(s.byte_caishen_card, 27);
    EXPECT_EQ(s.remain_card_count(27), 3);
    EXPECT_TRUE(s.caishen_img->is_visible());
    EXPECT_DOUBLE_EQ(s.caishen_img->scale(), 0.8);
    EXPECT_EQ(s.int_game_status, GameStatus::free);
    EXPECT_EQ(pile(U::left, K::hua), (CardList{51, 53}));
  };
  std::vector<Json> answers;
  const sim::RunReport report = play(TC_RESOURCE_DIR "/scenarios/reconnect.json", where, look, &answers);
  EXPECT_TRUE(report.ok()) << ::testing::PrintToString(report.lines());
  EXPECT_TRUE(looked);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (Json{{"card", 0}, {"handle_type", 0}, {"from", 1}, {"to", 0}}));
}

}  // namespace
}  // namespace client::testing
