/*
 * Checks the tile table's configuration helpers as plain calls, with no scene or engine set up.
 * LayoutConfig() answers with switches that last as long as the current client_module, so the
 * order in which clients are built and destroyed matters here. The table scene's setup instead
 * writes to a LayoutSwitches passed in, and needs no client.
 */
#include <gtest/gtest.h>

#include "client/frame/src/module.h"
#include "client/src/cards_3d_config.h"
#include "client/src/table_scene_setup.h"
#include "tests/client/recording_host.h"

namespace {

using namespace client;

TEST(TileConfig, ImageNamePatternsAndSeatConversion) {
  EXPECT_EQ(fill_num("hand_card_{NUM}.png", 27), "hand_card_27.png");
  EXPECT_EQ(fill_num("clock_{NUM}_{NUM}.png", 3), "clock_3_3.png");
  EXPECT_EQ(fill_num("table.png", 3), "table.png");
  EXPECT_EQ(user_index_of_view(3), UserIndex::down);
  EXPECT_EQ(user_index_of_view(1), UserIndex::up);
  // A view without a seat gives -1, which is_user_index rejects.
  EXPECT_EQ(user_index_of_view(-1), -1);
  EXPECT_FALSE(is_user_index(user_index_of_view(-1)));
  // Both ends of the face ranges count; the gaps between them do not.
  for (int v : {10, 47, 50, 58}) EXPECT_TRUE(has_card_face(v)) << v;
  for (int v : {0, 9, 48, 49, 59}) EXPECT_FALSE(has_card_face(v)) << v;
  EXPECT_EQ(exchanged_card_value(27), 27);
}

TEST(TileConfig, EveryClientStartsFromTheDefaultSwitches) {
  test_support::RecordingHost host;
  {
    // The inner scope destroys this client, and its two changed switches with it, before the
    // second one is built on the same host.
    client_module first(host.host);
    LayoutConfig().show_card_value_on_dark_gang = false;
    LayoutConfig().custom_self_handcard_scale = 2.0;
  }
  // Without a client the defaults answer, and nothing written stays.
  LayoutConfig().show_heap_arrow = false;
  EXPECT_TRUE(LayoutConfig().show_heap_arrow);
  client_module second(host.host);
  EXPECT_TRUE(LayoutConfig().show_card_value_on_dark_gang);
  EXPECT_TRUE(LayoutConfig().show_heap_arrow);
  EXPECT_TRUE(LayoutConfig().tile_hua_card);
  EXPECT_FALSE(LayoutConfig().log_enable);
  EXPECT_DOUBLE_EQ(LayoutConfig().custom_self_handcard_scale, 1.0);
}

TEST(TileConfig, TheTableSceneSetsItsSwitchesAndPlacesTheGoldTile) {
  LayoutSwitches switches;
  // Both start off, so finding them on afterwards proves that the call sets them.
  switches.show_heap_arrow = false;
  switches.tile_hua_card = false;
  set_table_scene_switches(switches);
  EXPECT_TRUE(switches.show_heap_arrow);
  EXPECT_TRUE(switches.tile_hua_card);
  EXPECT_FALSE(switches.show_card_value_on_dark_gang);
  EXPECT_TRUE(switches.show_self_dark_gang_card_value);  // the own concealed kong still shows its face

  // The tile stays 48 from the right edge, 1334 - 48 = 1286, and the second argument shifts it
  // further in: 1624 - 60 - 48 = 1516.
  const tile_place narrow = gold_tile_place({1334, 750}, 0);
  EXPECT_DOUBLE_EQ(narrow.position.x, 1286);
  EXPECT_DOUBLE_EQ(narrow.position.y, 590);
  EXPECT_DOUBLE_EQ(narrow.scale, 0.8);
  EXPECT_DOUBLE_EQ(gold_tile_place({1624, 750}, 60).position.x, 1516);
}

}  // namespace
