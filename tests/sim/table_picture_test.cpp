/*
 * Lays out a mahjong table from a JSON state and checks the result as nodes, as pixels and as
 * written picture files. The fixture builds the table into a fresh scene, and its helpers walk the
 * node tree to find the tiles that are really shown. The scenario tests go through the runner
 * instead, with steps that lay out a table, write a picture or tap a tile. The director, the image
 * caches and the picture folder are shared by the whole process, so the tests reset them around
 * their work.
 */
#include "sim/table_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "sim/scenario.h"
#include "client/src/Controls/3D/CHandCard3D.h"
#include "client/src/Controls/3D/CHandleSelect3D.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/Controls/3D/CTiledCard3D.h"
#include "client/src/Controls/3D/card_3d_frames.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"

namespace {

using engine::Json;
namespace fs = std::filesystem;

const fs::path kScenarios = fs::path(TC_RESOURCE_DIR) / "scenarios";

Json state_of(const char* file) {
  const auto sc = sim::Scenario::load(kScenarios / file);
  // Takes the state from the first step, so a scenario file used here must begin with the step
  // that lays out the table.
  return sc.steps()[0]["state"];
}
Json midhand_state() { return state_of("table_midhand.json"); }

// Visits a node before its children and goes into hidden nodes too. Callers that care about
// visibility must check it themselves.
void each_node(const engine::Node& n, const std::function<void(const engine::Node&)>& f) {
  f(n);
  for (const auto& c : n.children()) each_node(*c, f);
}

// Starts and ends with a clean engine. On the way out the table's nodes are released first, before
// the director and the caches they were built with are reset.
struct TablePicture : ::testing::Test {
  void SetUp() override { reset(); }
  void TearDown() override {
    stage.reset();
    reset();
  }
  // Empties the director and the three process-wide caches, so no frame, texture or image loaded
  // by one test is found by the next.
  static void reset() {
    engine::director().reset();
    engine::SpriteFrameCache::instance().remove_all();
    engine::TextureCache::instance().remove_all();
    engine::render::clear_image_cache();
  }
  void lay_out(const Json& state, double w, double h = 750) {
    // Resets the director again so that one test can lay out several tables in a row. The visible
    // size is set before the scene exists, so the scene is created at the new size.
    engine::director().reset();
    engine::director().set_visible_size(w, h);
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    stage = sim::build_table(*scene, state, {w, h});
  }
  // Every shown tile of the table (tile widgets whose body is shown).
  std::vector<const client::card_3d_tile*> tiles() const {
    std::vector<const client::card_3d_tile*> out;
    each_node(*stage, [&](const engine::Node& n) {
      const auto* t = dynamic_cast<const client::card_3d_tile*>(&n);
      bool shown = t != nullptr;
      // Walks up to the root, because a tile can be marked visible itself while a node above it is
      // hidden. One hidden ancestor is enough to leave it out.
      for (const engine::Node* p = &n; shown && p; p = p->parent()) shown = p->is_visible();
      if (shown) out.push_back(t);
    });
    return out;
  }
  // The own hand's shown tiles, left to right.
  std::vector<const client::CSelfHandCard3D*> tiles_of_own_hand() const {
    std::vector<const client::CSelfHandCard3D*> out;
    for (const auto* t : tiles()) {
      const auto* own = dynamic_cast<const client::CSelfHandCard3D*>(t);
      // The class alone does not decide: the tile must also show the standing body picture to
      // count as part of the hand.
      if (own && own->picture().name() == client::card_3d_frames::self_stand_body) out.push_back(own);
    }
    // Sorted by the left edge in world coordinates, since the order of the nodes in the tree says
    // nothing certain about their place on the screen.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->world_bounding_box().min_x() < b->world_bounding_box().min_x(); });
    return out;
  }
  engine::ScenePtr scene;
  engine::NodePtr stage;
};

TEST(TablePicturePath, OnlyAPlainPngNameInsideThePictureFolder) {
  sim::set_picture_folder("/tmp/pictures");
  EXPECT_EQ(sim::picture_path("table.png"), fs::path("/tmp/pictures/table.png"));
  // Only a bare file name ending in .png is accepted. Parent folders, both kinds of separator,
  // absolute paths, other endings and the empty name are refused, including a name where .png
  // belongs to a folder.
  for (const char* bad : {"", "../table.png", "a/table.png", "/etc/table.png", "table.jpg", "table", "..",
                          "a\\b.png", ".png/x.png"}) {
    EXPECT_THROW(sim::picture_path(bad), engine::RuntimeError) << bad;
  }
  // The folder is a process-wide setting, so it goes back to the current folder for whatever runs
  // next.
  sim::set_picture_folder(".");
}

TEST(TablePictureState, StatesThatDescribeNoTableAreRefusedWithTheReason) {
  struct Case {
    const char* state;
    const char* reason;
  };
  // Each state has a single fault, and the reason is a piece of the expected message. Some limits
  // need adding up: 15 hand tiles and a meld of three make 18, over the 17 allowed. A chow with 12
  // at its right end would need 10, which is no tile value, and one starting at 41 has no run to
  // belong to.
  const Case cases[] = {
      {R"([])", "must be an object"},
      {R"({"colour": 1})", "unknown field 'colour'"},
      {R"({"background": 8})", "'background'"},
      {R"({"feng": -1})", "'feng'"},
      {R"({"turn": "north"})", "'turn' must be a seat"},
      {R"({"gold": 48})", "is no tile value"},
      {R"({"seats": {"east": {}}})", "must be a seat"},
      {R"({"seats": {"down": {"hand": [11, 0]}}})", "is no tile value"},  // the own hand is never hidden
      {R"({"seats": {"left": {"hand": 18}}})", "'hand'"},
      {R"({"seats": {"left": {"hand": [11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11,11]}}})", "more than 17"},
      {R"({"seats": {"up": {"out": [10]}}})", "is no tile value"},
      {R"({"seats": {"up": {"hua": [51,52,53,54,55,56,57,58,11,12,13,14,15,16,17,18]}}})", "15 different"},
      {R"({"seats": {"up": {"melds": [{"type": "peng", "value": 11}]}}})", "'type'"},
      {R"({"seats": {"up": {"melds": [{"type": "b_chi_right", "value": 12}]}}})", "leaves its suit"},
      {R"({"seats": {"up": {"melds": [{"type": "b_chi_left", "value": 41}]}}})", "leaves its suit"},
      {R"({"seats": {"up": {"melds": [{"type": "b_peng", "value": 11, "from": 2}]}}})", "'from' must be a seat"},
      {R"({"last_out": "left"})", "without discards"},
      {R"({"seats": {"down": {"hand": [11,12,13,14,15,16,17,18,19,21,22,23,24,25,26],
           "melds": [{"type": "b_peng", "value": 31}]}}})", "more than 17 tiles"},
      {R"({"claims": {"type": "hu"}})", "'claims' must be a list"},
      {R"({"claims": [{"type": "chi", "value": 12}]})", "'type' must be one of"},
      {R"({"claims": [{"type": "hu", "value": 12}]})", "'value' is not given for hu"},
      {R"({"claims": [{"type": "b_peng"}]})", "is no tile value"},
      {R"({"claims": [{"type": "b_chi_mid", "value": 11}]})", "leaves its suit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    try {
      sim::check_table_state(Json::parse(c.state));
      // Reached only if the check accepted the state. It records a failure and lets the loop go
      // on, so one run shows all the wrongly accepted cases.
      ADD_FAILURE() << "accepted";
    } catch (const engine::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  // The counterpart to the refusals: the two real states used by the tests below must pass the
  // same check.
  EXPECT_NO_THROW(sim::check_table_state(midhand_state()));
  EXPECT_NO_THROW(sim::check_table_state(state_of("table_claims.json")));
}

// Every tile lies on the screen at the three shapes the pictures are made for; the own hand may
// reach below the edge only by its blank border.
TEST_F(TablePicture, EveryTileOfAMidHandTableIsOnTheScreen) {
  // The height stays 750 and only the width changes, so the test covers a narrow, a middle and a
  // wide screen with the same state.
  for (double w : {1000.0, 1334.0, 1624.0}) {
    SCOPED_TRACE(w);
    lay_out(midhand_state(), w);
    const auto shown = tiles();
    // 11 + 13 + 10 + 13 hand tiles, 30 discards, 8 flower places, 6 + 4 + 6 + 4 meld tiles and the gold tile.
    EXPECT_EQ(shown.size(), 47u + 30u + 8u + 20u + 1u);
    for (const auto* t : shown) {
      const engine::Rect r = t->world_bounding_box();
      EXPECT_GE(r.min_x(), 0) << t->picture().name();
      EXPECT_LE(r.max_x(), w) << t->picture().name();
      // The border is 8 units at full size, so it shrinks or grows with the tile's scale. The tiny
      // extra term absorbs rounding.
      EXPECT_GE(r.min_y(), -8 * t->scale_y() - 1e-6) << t->picture().name();  // the blank border
      EXPECT_LE(r.max_y(), 750) << t->picture().name();
    }
  }
}

TEST_F(TablePicture, GoldMarksStackedFlowersAndTheHiddenHands) {
  lay_out(midhand_state(), 1334);
  int gold = 0, stacked = 0, hidden = 0;
  for (const auto* t : tiles()) {
    // A tile may have no corner image, or one that is present but hidden. Only a visible one
    // counts, and its picture name tells a gold mark from a stack count.
    const auto* corner = t->cornerImage();
    const bool marked = corner && corner->is_visible();
    if (marked && corner->picture().name().rfind("corner_7_", 0) == 0) ++gold;
    if (marked && corner->picture().name().rfind("corner_4_", 0) == 0) ++stacked;
    if (t->picture().name().find("_stand_an.png") != std::string::npos) ++hidden;
  }
  EXPECT_EQ(gold, 3);     // both 35 of the own hand and the gold tile beside the table
  EXPECT_EQ(stacked, 1);  // the right seat's two 55
  // The three other hands, 36 tiles in all, are drawn from behind. With the 11 own tiles they make
  // up the 47 hand tiles counted in the test above.
  EXPECT_EQ(hidden, 13 + 10 + 13);
}

// The picture of the table is the table: the own seat's wind glyph, the gold tile, the tiles and
// the claim bar are drawn, not boxes of missing art.
TEST_F(TablePicture, TheTableDrawsWithoutMissingArt) {
  for (const char* file : {"table_midhand.json", "table_claims.json"}) {
    SCOPED_TRACE(file);
    lay_out(state_of(file), 1334);
    engine::render::Canvas canvas({1334, 750});
    canvas.draw(*scene);
    int magenta = 0;
    // Looks at every second pixel in both directions, 667 by 375 samples, which is enough to hit a
    // box of missing art and a quarter of the work. Pure magenta is the colour taken as its sign.
    for (int y = 0; y < 750; y += 2) {
      for (int x = 0; x < 1334; x += 2) {
        const auto p = canvas.pixel(x, y);
        if (p.r == 255 && p.g == 0 && p.b == 255) ++magenta;
      }
    }
    EXPECT_EQ(magenta, 0);
    // The own hand's first tile (both hands start with 1 of characters), at its centre: the ivory
    // of a tile face.
    const auto own = tiles_of_own_hand();
    ASSERT_FALSE(own.empty());
    const engine::Rect r = own[0]->world_bounding_box();
    // Samples the middle of the tile. The lower limits on red and green would catch a dark or
    // empty place where the absence of magenta alone would pass.
    const auto p = canvas.pixel(static_cast<int>(r.min_x() + r.size.width / 2), static_cast<int>(r.min_y() + r.size.height / 2));
    EXPECT_GT(p.r, 200);
    EXPECT_GT(p.g, 190);
  }
}

// The claims of a state fill the claim bar: one button per kind in the order offered (pass first,
// leftmost, as this game offers it), the three chows in the chow panel, a single kong on its button.
TEST_F(TablePicture, TheClaimBarShowsTheOfferedClaims) {
  lay_out(state_of("table_claims.json"), 1334);
  const client::CHandleSelect3D* bar = nullptr;
  // Searches the tree by type, since build_table returns only the root. If there were several bars
  // the last one visited would be kept.
  each_node(*stage, [&](const engine::Node& n) {
    if (const auto* b = dynamic_cast<const client::CHandleSelect3D*>(&n)) bar = b;
  });
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->is_visible());
  namespace B = client::HandleButtonIndex;
  std::vector<double> xs;
  // The x positions are collected in the expected left-to-right order, so a sorted list proves
  // that order without fixing any coordinates.
  for (int b : {B::Pass, B::Chi, B::Peng, B::Gang, B::Hu}) xs.push_back(bar->getButton(b)->position_x());
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  for (int b : {B::Chi, B::Peng, B::Gang, B::Hu, B::Pass}) EXPECT_TRUE(bar->getButton(b)->is_visible()) << b;
  EXPECT_FALSE(bar->getButton(B::Ting)->is_visible());
  // With a single kong on offer the button itself carries the claim's type and tile, so no further
  // choice is needed. The three chows differ and therefore go to the panel as three hints.
  EXPECT_EQ(bar->buttonChoice(B::Gang).type, client::HandleType::b_gang);
  EXPECT_EQ(bar->buttonChoice(B::Gang).value, 23);
  EXPECT_EQ(bar->chiPanel()->getHintCount(), 3);
}

TEST(TablePictureScenario, StepsLayTheTableOutAndWriteItsPicture) {
  // The process id in the name keeps test runs going on at the same time from writing into each
  // other's folder.
  const fs::path folder = fs::temp_directory_path() / ("tc_pictures_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  sim::set_picture_folder(folder);
  Json state = midhand_state();
  Json doc = {{"name", "pictures"},
              {"module", "sim_testmodule"},
              {"screen", {{"width", 1000}, {"height", 750}}},
              {"steps",
               {{{"step", "table"}, {"state", state}},
                {{"step", "picture"}, {"file", "a.png"}, {"scale", 0.5}},
                {{"step", "table"}, {"state", {{"background", 3}}}},
                {{"step", "picture"}, {"file", "b.png"}}}}};
  const auto sc = sim::Scenario::parse(doc.dump(), "pictures.json");
  sim::RunOptions options;
  options.module_folder = TC_MODULE_DIR;
  sim::Runner runner(sc, options);
  const auto report = runner.run();
  EXPECT_TRUE(report.ok()) << (report.lines().empty() ? "" : report.lines()[0]);
  // Reads the size straight from the PNG header: width and height are big-endian 32-bit numbers at
  // bytes 16 and 20. The buffer starts as zeros, so a missing file gives 0 by 0 and fails the
  // comparison.
  auto size_of = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), 24);
    auto be = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
    return std::pair<int, int>(be(16), be(20));
  };
  // The 1000 by 750 screen at scale 0.5 gives 500 by 375. The second picture names no scale and
  // comes out at full size.
  EXPECT_EQ(size_of(folder / "a.png"), (std::pair<int, int>(500, 375)));
  EXPECT_EQ(size_of(folder / "b.png"), (std::pair<int, int>(1000, 750)));
  sim::set_picture_folder(".");
  fs::remove_all(folder);

  // A picture named outside the folder is refused before anything runs.
  doc["steps"] = {{{"step", "picture"}, {"file", "../x.png"}}};
  // The exception comes from parse, so a bad file name is caught while reading the scenario and no
  // step has run by then.
  EXPECT_THROW(sim::Scenario::parse(doc.dump(), "pictures.json"), sim::ScenarioError);
}

// With the client loaded, a laid-out table is the client's own layout object: the tile touches
// of a scenario reach its own-hand controller, a tap selects, a second tap discards, and the
// discard flies into the own pile with the message hold given back.
TEST(TablePictureScenario, TapsOnTheLaidOutOwnHandSelectAndDiscard) {
  engine::log::Capture quiet;
  // A copy of the layout's state at one moment. The lists are held by value because the layout
  // goes on changing, and is gone after the client is unloaded.
  struct Seen {
    int selected = -1;
    client::CardList hand, out;
    int flights = -1;
  };
  std::vector<std::string> calls;
  std::vector<Seen> seen;
  // A registry of its own holds the table steps plus the three defined here. It is passed both to
  // parse, which must know the step names, and to the runner, which carries them out.
  sim::StepRegistry registry;
  sim::use_table_pictures(registry);
  // Has to come after the table step in the scenario, because it hooks its callbacks into the
  // layout that step has set up.
  registry.add("listen", {{}, {}, nullptr, [&](const Json&, sim::StepContext&) {
                            auto& layout = client::get_cards_3d_layout();
                            layout.setClickCardFunc([&](int v) { calls.push_back("click " + std::to_string(v)); });
                            layout.setClickCardOutFunc([&](int v) { calls.push_back("out " + std::to_string(v)); });
                          }});
  // Can be used repeatedly in one scenario: each use appends one snapshot, so seen[0] to seen[2]
  // match steps 4, 6 and 8.
  registry.add("look", {{}, {}, nullptr, [&](const Json&, sim::StepContext&) {
                          auto& layout = client::get_cards_3d_layout();
                          namespace U = client::UserIndex;
                          namespace K = client::LayoutCardsType;
                          seen.push_back({layout.selfController()->getSelectedIndex(),
                                          layout.getLogic().getCards(U::down, K::hand),
                                          layout.getLogic().getCards(U::down, K::out), layout.flightCount()});
                        }});
  const Json doc = {
      {"name", "own hand"},
      {"self_chair", 0},
      {"players", {{{"chair", 0}, {"user_id", 1}, {"nickname", "p"}}}},
      {"steps",
       {{{"step", "table"},
         {"state", {{"turn", "down"}, {"seats", {{"down", {{"hand", {11, 12, 13, 14, 15}}, {"out", {41}}}}}}}}},
        {{"step", "listen"}},
        {{"step", "tap_tile"}, {"slot", 2}},
        {{"step", "look"}},
        {{"step", "tap_tile"}, {"slot", 2}},
        {{"step", "look"}},
        {{"step", "advance"}, {"seconds", 0.5}},
        {{"step", "look"}},
        {{"step", "tap_tile"}, {"slot", 5}},
        {{"step", "leave"}},
        {{"step", "tap_tile"}, {"slot", 1}}}}};
  // Once the client is unloaded no own tile is found: its layout object is gone with it.
  registry.add("leave", {{}, {}, nullptr, [](const Json&, sim::StepContext& ctx) { ctx.host().unload_client(); }});
  const auto sc = sim::Scenario::parse(doc.dump(), "hand.json", registry);
  sim::Runner runner(sc, {}, registry);
  const auto report = runner.run();
  // The hand holds four tiles after the discard: slot 5 shows none.
  EXPECT_EQ(report.lines(), (std::vector<std::string>{"hand.json: step 9: no own tile is shown at hand slot 5",
                                                      "hand.json: step 11: no own tile is shown at hand slot 1"}));
  // Slot 2 of the hand 11 to 15 holds tile 12, since slots count from 1. The first tap calls only
  // the click callback and the second only the discard.
  EXPECT_EQ(calls, (std::vector<std::string>{"click 12", "out 12"}));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].selected, 2);
  EXPECT_EQ(seen[0].hand, (client::CardList{11, 12, 13, 14, 15}));
  // An index of 0 means that nothing is selected. The tile has already moved from the hand to the
  // end of the discards while its flight is still running, so the lists do not wait for the
  // animation.
  EXPECT_EQ(seen[1].selected, 0);
  EXPECT_EQ(seen[1].hand, (client::CardList{11, 13, 14, 15}));
  EXPECT_EQ(seen[1].out, (client::CardList{41, 12}));
  EXPECT_EQ(seen[1].flights, 1);  // in the air, message delivery held
  EXPECT_EQ(seen[2].flights, 0);
  // One pause matched by one restore: the flight gave the hold back, and the refused taps took
  // none.
  EXPECT_EQ(runner.host().log().to_host("pause_message").size(), 1u);
  EXPECT_EQ(runner.host().log().to_host("restore_message").size(), 1u);
}

}  // namespace
