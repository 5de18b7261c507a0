// The table scene as the frame makes it: the game's module set, the state after start-up and the
// tear-down.
#include <gtest/gtest.h>

#include "tests/client/game/game_fixture.h"
#include "client/frame/src/game_layer_base.h"
#include "client/src/game/game_event.h"

namespace client::testing {
namespace {

TEST_F(GameTest, TheFrameMakesTheTableSceneWithTheGamesModules) {
  // The cast shows that the frame, which knows only its own base type, holds this game's scene.
  ASSERT_NE(dynamic_cast<game_layer*>(frame().game()), nullptr);
  const auto& loaded = client_module::get().slot<game_module_set>().loaded;
  // Stops the test before the indexed reads below if the set is shorter. First, thirteenth and
  // last name together pin the loading order.
  ASSERT_EQ(loaded.size(), 24u);
  EXPECT_EQ(loaded.front(), "GameLogic");
  EXPECT_EQ(loaded[12], "UIHelper_majiang");
  EXPECT_EQ(loaded.back(), "cards_3d_layout");
  EXPECT_EQ(state().layer, frame().get_game_layout());
}

TEST_F(GameTest, StartUpLeavesTheStateAtItsInitialValues) {
  const game_layer_state& s = state();
  EXPECT_FALSE(s.isGetSeat);
  EXPECT_EQ(s.selfSeat, -1);
  EXPECT_EQ(s.banker_viewid, -1);
  EXPECT_EQ(s.int_residue_cards, 144);
  EXPECT_EQ(s.int_last_out_card_view, 0);
  // Empty, not 0, until the room settings arrive.
  EXPECT_FALSE(s.ready_time.has_value());
  // The table is filled by range, so numbers inside it that are no tile, such as 20 or 59, hold 4
  // as well. Just outside, 10 and 69 read 0 and raise nothing.
  for (int tile = 11; tile <= 68; ++tile) EXPECT_EQ(s.remain_card_count(tile), 4) << tile;
  EXPECT_EQ(s.remain_card_count(10), 0);
  EXPECT_EQ(s.remain_card_count(69), 0);
  EXPECT_EQ(s.screenGap, 0);
  EXPECT_DOUBLE_EQ(s.scale_height, 1);
  EXPECT_DOUBLE_EQ(s.HAND_CARD_SCALE, 1.05);
}

TEST_F(GameTest, TheFirstGameMessageIsPrecededByTheClientVersionOnce) {
  message(MessageType::SUB_S_GAME_START, Json::object());
  message(MessageType::SUB_S_GAME_START, Json::object());
  int versions = 0;
  // Counts over everything sent since loading, so a version message per game message would give 2.
  for (int id : sent_ids()) versions += id == to_id(MessageType::SUB_C_CHECK_VERSION);
  EXPECT_EQ(versions, 1);
}

}  // namespace
}  // namespace client::testing
