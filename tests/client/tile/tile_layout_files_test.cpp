#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/error.h"
#include "engine/json.h"
#include "engine/log.h"
#include "client/frame/src/module.h"
#include "host/host.h"
#include "client/src/cards_3d_layout_files.h"
#include "tools/layout3d_model.h"

namespace {

using namespace client;
using engine::Json;
namespace fs = std::filesystem;
namespace U = UserIndex;

const std::string kFolder = std::string(TC_RESOURCE_DIR) + "/layout3d/layout_4_17/";

Json read_json(const fs::path& p) {
  std::ifstream in(p);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return engine::json::parse(text, p.string());
}

// Layout files as the generator makes them, and the design screen's anchors on the table pieces.
constexpr double kLeftPieceX = -(layout3d::kTableMiddleMin / 2 + layout3d::kTablePieceWidth / 2);

TEST(TileLayoutFiles, CheckedInFilesAreTheGeneratorsOutput) {
  const auto made = layout3d::make_all_files();
  ASSERT_EQ(made.size(), 20u);
  for (int slot = 1; slot <= 20; ++slot) {
    const auto& f = made[slot - 1];
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(fs::exists(kFolder + f.name)) << "run tools/layout3d_gen";
    EXPECT_EQ(read_json(kFolder + f.name), f.content) << "stale file: run tools/layout3d_gen";
    // Slot order and names agree with the lookup's seat/kind mapping.
    const char* kinds[] = {"heap", "hua", "out", "show", "wall"};
    const int seats[] = {U::down, U::left, U::right, U::up};
    EXPECT_EQ(cards_3d_layout_files::getLayoutIndex(seats[(slot - 1) % 4], kinds[(slot - 1) / 4]), slot);
  }
}

// Every position of every list, with the keys each kind needs.
TEST(TileLayoutFiles, FilesCarryEveryKeyCapacityAndId) {
  const auto made = layout3d::make_all_files();
  auto check_tile = [](const Json& e, bool needs_face) {
    for (const char* k : {"id", "zorder", "ground"}) EXPECT_TRUE(e.contains(k)) << k;
    for (const char* k : {"file", "x", "y", "scale"}) EXPECT_TRUE(e["ground"].contains(k)) << k;
    if (needs_face) {
      EXPECT_TRUE(e["ground"].contains("back"));
      for (const char* part : {"card", "corner"}) {
        ASSERT_TRUE(e.contains(part)) << part;
        for (const char* k : {"file", "x", "y", "scale"}) EXPECT_TRUE(e[part].contains(k)) << part << k;
        EXPECT_NE(e[part]["file"].get<std::string>().find("{NUM}"), std::string::npos);
      }
    }
  };
  for (int slot = 1; slot <= 20; ++slot) {
    const Json& f = made[slot - 1].content;
    SCOPED_TRACE(made[slot - 1].name);
    for (const char* k : {"x", "y", "zorder"}) EXPECT_TRUE(f.contains(k)) << k;
    if (slot <= 12) {
      const size_t capacity = slot <= 4 ? 5 : slot <= 8 ? 15 : 36;
      ASSERT_EQ(f["items"].size(), capacity);
      for (size_t i = 0; i < capacity; ++i) {
        const Json& e = f["items"][i];
        EXPECT_TRUE(is_entry_for(&e, static_cast<int>(i) + 1));
        if (slot <= 4) {
          ASSERT_EQ(e["items"].size(), 4u);
          for (const Json& t : e["items"]) check_tile(t, true);
          for (const char* k : {"file", "x", "y", "scale", "zorder"}) EXPECT_TRUE(e["direct"].contains(k));
        } else {
          check_tile(e, true);
        }
      }
    } else {
      for (int n : {2, 5, 8, 11, 14, 17}) {
        const Json& list = f["items_" + std::to_string(n)];
        ASSERT_EQ(list.size(), static_cast<size_t>(n));
        for (int p = 1; p <= n; ++p) {
          EXPECT_TRUE(is_entry_for(&list[p - 1], p));
          check_tile(list[p - 1], false);
        }
      }
    }
  }
}

// Nearer tiles (lower on the screen) are drawn in front; a kong's fourth tile and the arrow lie on
// top of their meld.
TEST(TileLayoutFiles, NearerTilesAreDrawnInFront) {
  for (const auto& f : layout3d::make_all_files()) {
    SCOPED_TRACE(f.name);
    std::vector<const Json*> flat;
    for (const char* list : {"items", "items_17"}) {
      if (!f.content.contains(list)) continue;
      for (const Json& e : f.content[list]) {
        if (e.contains("direct")) {
          int top = -1;
          for (const Json& t : e["items"]) top = std::max(top, t["zorder"].get<int>());
          EXPECT_EQ(e["items"][3]["zorder"].get<int>(), top);
          EXPECT_GT(e["direct"]["zorder"].get<int>(), top);
          for (int k = 0; k < 3; ++k) flat.push_back(&e["items"][k]);
        } else {
          flat.push_back(&e);
        }
      }
    }
    for (const Json* a : flat) {
      for (const Json* b : flat) {
        const double ya = (*a)["ground"]["y"].get<double>(), yb = (*b)["ground"]["y"].get<double>();
        if (ya < yb - 1) {
          EXPECT_GE((*a)["zorder"].get<int>(), (*b)["zorder"].get<int>());
        }
      }
    }
  }
}

// A kong's fourth tile lies on the middle tile: for the seats whose row runs across the screen, it
// stands right above it (the side seats' rows run into the screen, where the lift and the row share
// a direction).
TEST(TileLayoutFiles, KongTopTileLiesOnTheMiddleTile) {
  for (const char* side : {"bottom", "top"}) {
    SCOPED_TRACE(side);
    const Json f = read_json(kFolder + "layout_heap_cards_" + side + ".json");
    for (const Json& meld : f["items"]) {
      auto x = [&](int k) { return meld["items"][k]["ground"]["x"].get<double>(); };
      auto y = [&](int k) { return meld["items"][k]["ground"]["y"].get<double>(); };
      EXPECT_LT(std::abs(x(3) - x(1)), 0.25 * std::abs(x(2) - x(0)));
      EXPECT_GT(y(3), y(1));
    }
  }
}

// A loaded client whose host keeps its online log.
struct LayoutFixture : ::testing::Test {
  void SetUp() override {
    host.write_online_logs = [this](const std::string& line) { online.push_back(line); };
    files.initLayout(layout_folder(Layout3DPath, 4, 17), 1334, kLeftPieceX, -kLeftPieceX);
  }
  host::Host host;
  client_module module{host};
  cards_3d_layout_files files;
  std::vector<std::string> online;
};

TEST_F(LayoutFixture, SideAnchorsFollowTheTablePieces) {
  namespace L = LayoutIndex;
  // Design screen: the generator's anchors.
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::heap_left).x, layout3d::kLeftAnchor);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::wall_right).x, layout3d::kRightAnchor);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::hua_left).x, layout3d::kLeftAnchor + 60);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::hua_right).x, layout3d::kRightAnchor - 60);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::out_left).x, 667 - 337.5);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::out_top).x, 667);
  EXPECT_FALSE(files.layoutOffset(L::show_bottm).forceX);
  EXPECT_FALSE(files.layoutOffset(L::wall_left).forceY);

  // 1624 wide (above 17:9): M = 1624 - 2 * 347 = 930 and the pieces move inwards by 130.
  const double left_x = -930.0 / 2 - 347.0 / 2 + 130, right_x = -left_x;
  files.configLayoutOffset(1624, left_x, right_x);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::show_left).x, 812 + left_x + 40);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::heap_right).x, 812 + right_x - 40);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::hua_left).x, 812 + left_x + 100);
  // The side discards stay 337.5 points from the centre whatever the pieces do.
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::out_left).x, 812 - 337.5);
  EXPECT_DOUBLE_EQ(files.layoutOffset(L::out_right).x, 812 + 337.5);

  const auto info = files.getLayoutInfo(U::left, "wall", "items_17", 1);
  const Json file = read_json(kFolder + "layout_wall_cards_left.json");
  EXPECT_DOUBLE_EQ(info.x, 812 + left_x + 40);
  EXPECT_DOUBLE_EQ(info.y, file["y"].get<double>());
  EXPECT_EQ(info.zorder, file["zorder"].get<int>());
  ASSERT_NE(info.entry, nullptr);
  EXPECT_EQ(*info.entry, file["items_17"][0]);
  // The bottom hand files keep their own x.
  EXPECT_DOUBLE_EQ(files.getLayoutInfo(U::down, "show", "items_2", 1).x,
                   read_json(kFolder + "layout_show_cards_bottom.json")["x"].get<double>());
}

TEST_F(LayoutFixture, HandListsFollowTheHandSize) {
  const std::pair<int, const char*> cases[] = {{0, "items_2"},  {2, "items_2"},   {3, "items_5"},
                                               {8, "items_8"},  {9, "items_11"},  {13, "items_14"},
                                               {14, "items_14"}, {15, "items_17"}, {16, "items_17"},
                                               {17, "items_17"}, {18, "items_17"}};
  for (auto [count, list] : cases) EXPECT_EQ(files.handListName(count), list) << count;
  EXPECT_EQ(online, std::vector<std::string>{"count:18"});
}

TEST_F(LayoutFixture, DiagnosticLinesGoToTheOnlineLogOnlyWhenOffered) {
  // The 37th discard of the right seat: reported, and nothing to draw.
  EXPECT_EQ(files.getLayoutInfo(U::right, "out", "items", 37).entry, nullptr);
  EXPECT_NE(files.getLayoutInfo(U::right, "out", "items", 36).entry, nullptr);
  // An 18-tile hidden hand at the left: its list, and its 18th place, which does not exist.
  const std::string_view list = files.handListName(18);
  EXPECT_EQ(files.getLayoutInfo(U::left, "wall", list, 18).entry, nullptr);
  files.getLayoutInfo(U::up, "heap", "items", 6);
  files.getLayoutInfo(U::down, "hua", "items", 0);
  EXPECT_EQ(online, (std::vector<std::string>{"i:11 pos:37", "count:18", "i:18 pos:18", "i:4 pos:6", "i:5 pos:0"}));

  online.clear();
  host.switch_off("write_online_logs");
  files.handListName(20);
  EXPECT_EQ(files.getLayoutInfo(U::right, "out", "items", 37).entry, nullptr);
  EXPECT_TRUE(online.empty());

  EXPECT_THROW(files.getLayoutInfo(-1, "out", "items", 1), engine::RuntimeError);
  EXPECT_THROW(files.getLayoutInfo(U::up, "melds", "items", 1), engine::RuntimeError);
}

TEST(TileLayoutFiles, EntryCheckLeavesAPositionUndrawn) {
  const Json e = Json::parse(R"({"id": 3})");
  EXPECT_TRUE(is_entry_for(&e, 4));
  EXPECT_FALSE(is_entry_for(&e, 3));
  EXPECT_FALSE(is_entry_for(nullptr, 1));
  for (const char* text : {R"({"id": "0"})", R"({"id": null})", R"({})", R"([0])", R"({"id": 0.5})"}) {
    const Json bad = Json::parse(text);
    EXPECT_FALSE(is_entry_for(&bad, 1)) << text;
  }
}

TEST(TileLayoutFiles, BrokenFilesLeaveTheTableWithoutThoseTilesOnly) {
  // Its own folder per process: the two presets, and other checkouts, run the suite at the same time.
  const fs::path dir = fs::temp_directory_path() / ("tile_layout_broken-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // out_left is not JSON, out_top is a JSON array, hua_left lacks its list, heap_top is empty, and
  // every other file is missing.
  std::ofstream(dir / "layout_out_cards_left.json") << "{\"items\": [";
  std::ofstream(dir / "layout_out_cards_top.json") << "[1, 2]";
  std::ofstream(dir / "layout_hua_cards_left.json") << R"({"x": 5, "y": 7, "zorder": 3})";
  std::ofstream(dir / "layout_heap_cards_top.json") << "  \n";
  std::ofstream(dir / "layout_wall_cards_top.json") << R"({"items_17": [{"id": 0}], "items_2": 4, "zorder": 9e18})";

  engine::log::Capture log;
  cards_3d_layout_files files;
  files.initLayout(dir.string() + "/", 1334, kLeftPieceX, -kLeftPieceX);
  EXPECT_TRUE(log.contains("layout_out_cards_left.json"));
  for (int slot = 1; slot <= 20; ++slot) EXPECT_TRUE(files.layout(slot).is_object()) << slot;
  EXPECT_TRUE(files.layout(LayoutIndex::out_left).empty());
  EXPECT_TRUE(files.layout(LayoutIndex::out_top).empty());
  EXPECT_TRUE(files.layout(LayoutIndex::heap_top).empty());

  EXPECT_EQ(files.getLayoutInfo(U::left, "out", "items", 1).entry, nullptr);
  const auto hua = files.getLayoutInfo(U::left, "hua", "items", 1);
  EXPECT_EQ(hua.entry, nullptr);
  EXPECT_DOUBLE_EQ(hua.y, 7);
  EXPECT_EQ(hua.zorder, 3);
  const auto wall = files.getLayoutInfo(U::up, "wall", "items_17", 1);
  EXPECT_NE(wall.entry, nullptr);
  EXPECT_EQ(wall.zorder, 0);  // a draw order out of range counts as none
  EXPECT_EQ(files.getLayoutInfo(U::up, "wall", "items_2", 1).entry, nullptr);  // a list that is not one
  EXPECT_EQ(files.getLayoutInfo(U::right, "show", "items_5", 1).entry, nullptr);
  fs::remove_all(dir);
}

TEST(TileLayoutFiles, FolderOfAConfiguration) {
  EXPECT_EQ(layout_folder("/r/layout3d/", 4, 17), "/r/layout3d/layout_4_17/");
  EXPECT_EQ(layout_folder("/r/layout3d/", 3, 17), "/r/layout3d/layout_4_17/");
  EXPECT_EQ(layout_folder("x/", std::nullopt, std::nullopt), "x/layout_4_14/");
  EXPECT_EQ(layout_folder("x/", 2, 8), "x/layout_2_8/");
}

}  // namespace
