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

void expect_same(const card_3d_image& got, const card_3d_image& want) {
  EXPECT_EQ(got.file(), want.file());
  EXPECT_DOUBLE_EQ(got.x, want.x);
  EXPECT_DOUBLE_EQ(got.y, want.y);
  EXPECT_DOUBLE_EQ(got.scale, want.scale);
}

void expect_same(const card_3d_entry& got, const card_3d_entry& want) {
  EXPECT_EQ(got.id, want.id);
  EXPECT_EQ(got.zorder, want.zorder);
  expect_same(got.ground, want.ground);
  EXPECT_EQ(got.back ? got.back->file() : "<none>", want.back ? want.back->file() : "<none>");
  ASSERT_EQ(got.card.has_value(), want.card.has_value());
  if (got.card) expect_same(*got.card, *want.card);
  ASSERT_EQ(got.corner.has_value(), want.corner.has_value());
  if (got.corner) expect_same(*got.corner, *want.corner);
}

// A file read into records holds what the layout object reads from the file's JSON: the entries
// its lenient readers make, the numbers they take, and the id check.
void expect_records_follow_json(const layout_file& got, const Json& doc, bool melds) {
  ASSERT_TRUE(doc.is_object());
  EXPECT_EQ(got.keys, doc.size());
  EXPECT_DOUBLE_EQ(got.x, engine::json::get_number(doc, "x"));
  EXPECT_DOUBLE_EQ(got.y, engine::json::get_number(doc, "y"));
  EXPECT_EQ(got.zorder, layout_int(doc, "zorder"));
  size_t lists = 0;
  for (const auto& [name, value] : doc.items()) {
    if (!value.is_array()) continue;
    ++lists;
    SCOPED_TRACE(name);
    const layout_list* list = got.list(name);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& entry = (*list)[i];
      ASSERT_EQ(entry.has_value(), value[i].is_object());
      if (!entry) continue;
      const int position = static_cast<int>(i) + 1;
      EXPECT_EQ(is_entry_for(&*entry, position), is_entry_for(&value[i], position));
      expect_same(entry->tile, card_3d_entry::from_json(value[i]));
      ASSERT_EQ(entry->meld != nullptr, melds);
      if (!melds) continue;
      const auto want = card_3d_meld_entry::from_json(value[i]);
      EXPECT_EQ(entry->meld->id, want.id);
      expect_same(entry->meld->direct, want.direct);
      EXPECT_EQ(entry->meld->direct_zorder, want.direct_zorder);
      for (size_t k = 0; k < 4; ++k) expect_same(entry->meld->items[k], want.items[k]);
    }
  }
  EXPECT_EQ(got.lists.size(), lists);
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

// The records of every checked-in file hold what its JSON says.
TEST(TileLayoutFiles, RecordsOfTheCheckedInFilesHoldWhatTheirJsonSays) {
  const auto made = layout3d::make_all_files();
  layout_art_pool arts;
  for (int slot = 1; slot <= 20; ++slot) {
    const auto& f = made[slot - 1];
    SCOPED_TRACE(f.name);
    std::ifstream in(kFolder + f.name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto got = read_layout_file(text, slot <= LayoutIndex::heap_top, arts);
    ASSERT_TRUE(got.has_value());
    expect_records_follow_json(*got, engine::json::parse(text), slot <= LayoutIndex::heap_top);
  }
}

// Faulty files, read by the same rules: mistyped and missing keys take their defaults, what is no
// object leaves its place empty, a key given twice counts as given last.
TEST(TileLayoutFiles, RecordsFollowTheLenientRulesOnFaultyFiles) {
  const char* files[] = {
      R"({})",
      R"({"x": "5", "y": [1], "zorder": 2.0, "items": 7})",
      R"({"x": 1, "x": 2, "items": [{"id": 0}], "items": [null, {"id": 1.0, "zorder": 3000000}]})",
      R"({"items": [1, "a", [], {}, {"id": "3"}, {"id": null}, {"id": 5, "ground": 4}, {"id": 9.5}]})",
      R"({"items": [{"id": 18446744073709551615}, {"id": -1, "zorder": -7}, {"id": 2e3}]})",
      R"({"items_2": [{"id": 0, "ground": {"file": 3, "x": "1", "y": null, "scale": "big", "back": 4}}]})",
      R"({"items": [{"ground": {"file": "a.png", "back": "b.png", "back": 1}, "card": {"file": "f_{NUM}.png"},
                     "corner": [], "card": {"x": 2, "file": "g_{NUM}.png", "extra": {"deep": [[[]]]}}}]})",
      R"({"items": [{"id": 0, "direct": {"file": "d_{NUM}.png", "zorder": 40, "scale": 2},
                     "items": [{"id": 0, "ground": {"file": "t.png"}}, 5, {"zorder": 3}, {}, {"id": 9}]},
                    {"id": 1, "direct": "none", "items": {"a": 1}},
                    {"id": 2, "items": [], "direct": {"zorder": [1]}}]})",
      R"({"other": {"items": [{"id": 0}]}, "items": [{"unknown": [{"id": 0}], "id": 0}]})",
  };
  for (const char* text : files) {
    SCOPED_TRACE(text);
    for (bool melds : {false, true}) {
      layout_art_pool arts;
      const auto got = read_layout_file(text, melds, arts);
      ASSERT_TRUE(got.has_value());
      expect_records_follow_json(*got, engine::json::parse(text), melds);
    }
  }
  // Texts that hold no layout.
  for (const char* text : {"", "[1, 2]", "5", "\"x\"", "{\"items\": [", "{} {}", "{\"a\": 1,}", "null"}) {
    layout_art_pool arts;
    EXPECT_FALSE(read_layout_file(text, false, arts).has_value()) << text;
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
  expect_same(info.entry->tile, card_3d_entry::from_json(file["items_17"][0]));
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
  EXPECT_FALSE(is_entry_for(static_cast<const Json*>(nullptr), 1));
  EXPECT_FALSE(is_entry_for(static_cast<const layout_entry*>(nullptr), 1));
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
  // out_left is not JSON, out_top is a JSON array, out_right nests too deep, hua_left lacks its
  // list, heap_top is blank, hua_top empty, show_left a folder, and every other file is missing.
  std::ofstream(dir / "layout_out_cards_left.json") << "{\"items\": [";
  std::ofstream(dir / "layout_out_cards_top.json") << "[1, 2]";
  std::ofstream(dir / "layout_out_cards_right.json")
      << "{\"items\": [{\"id\": 0, \"x\": " + std::string(200, '[') + std::string(200, ']') + "}]}";
  std::ofstream(dir / "layout_hua_cards_left.json") << R"({"x": 5, "y": 7, "zorder": 3})";
  std::ofstream(dir / "layout_heap_cards_top.json") << "  \n";
  std::ofstream(dir / "layout_hua_cards_top.json");
  fs::create_directories(dir / "layout_show_cards_left.json");
  std::ofstream(dir / "layout_wall_cards_top.json") << R"({"items_17": [{"id": 0}], "items_2": 4, "zorder": 9e18})";

  engine::log::Capture log;
  cards_3d_layout_files files;
  files.initLayout(dir.string() + "/", 1334, kLeftPieceX, -kLeftPieceX);
  // Every file that lays out as an empty object says so in one line that names it; the two that
  // read do not.
  const auto made = layout3d::make_all_files();
  for (int slot = 1; slot <= LayoutIndex::count; ++slot) {
    const std::string& name = made[slot - 1].name;
    const bool read = slot == LayoutIndex::hua_left || slot == LayoutIndex::wall_top;
    EXPECT_EQ(files.layout(slot).empty(), !read) << name;
    size_t lines = 0;
    for (const auto& line : log.lines()) lines += line.find(name) != std::string::npos;
    EXPECT_EQ(lines, read ? 0u : 1u) << name;
  }
  EXPECT_FALSE(files.layout(LayoutIndex::hua_left).empty());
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
