// The version answer, the hints and the suggested discard, as the server's messages drive them.
#include <gtest/gtest.h>

#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/out_hint_layer.h"
#include "tests/client/game/extras_fixture.h"

namespace client::testing {
namespace {

class ButtonHandlers : public ExtrasTest {};

TEST_F(ButtonHandlers, AnAbsentOrZeroVersionResultAsksThePlayerToUpdate) {
  const std::pair<Json, size_t> cases[] = {
      {Json{{"result", 1}}, 0}, {Json{{"result", 2}}, 0}, {Json::object(), 1}, {Json{{"result", 0}}, 2}};
  for (const auto& [payload, boxes] : cases) {
    message(MessageType::SUB_S_CHECK_VERSION, payload);
    EXPECT_EQ(h->open_boxes().size(), boxes) << payload.dump();
  }
  const host::MessageBox& b = h->open_boxes().front().box;
  EXPECT_EQ(h->open_boxes().front().function, "show_message_box");
  EXPECT_EQ(b.content, "游戏版本过低，请退出大厅更新最新版本！");
  EXPECT_EQ(b.title, "提示");
  EXPECT_EQ(b.type, 0);
  EXPECT_EQ(b.ok_text, "确定");
  EXPECT_EQ(b.cancel_text, "");
  // The game runs on until the player confirms; then music and effects stop and the game closes.
  advance(0.2);
  ASSERT_TRUE(engine::SoundEngine::instance().is_music_playing());
  EXPECT_FALSE(h->game_closed());
  engine::SoundEngine::instance().clear_events();
  ASSERT_TRUE(h->press_box(true));
  EXPECT_TRUE(h->game_closed());
  EXPECT_FALSE(engine::SoundEngine::instance().is_music_playing());
  bool stopped = false;
  for (const auto& e : engine::SoundEngine::instance().events()) stopped |= e.kind == engine::SoundEvent::Kind::stop_all_effects;
  EXPECT_TRUE(stopped);
}

TEST_F(ButtonHandlers, TheFenZhangHintWinsOverTheBankerHint) {
  const game_layer_state& s = state();
  message(MessageType::SUB_S_HINT_POWER, Json{{"type", HINT_FENZHANG | HINT_BANKER_OUT}});
  EXPECT_FALSE(s.img_banker_out_hint->is_visible());
  // The fen-zhang hint at three quarters of the height, fading out in 1 s after 2 s.
  engine::ImageView& fen_zhang = *s.img_fen_zhang_hint;
  EXPECT_TRUE(fen_zhang.is_visible());
  EXPECT_EQ(fen_zhang.position(), engine::Vec2(667, 750 * 3 / 4.0));
  EXPECT_EQ(fen_zhang.opacity(), 255);
  advance(2.5);
  EXPECT_GT(fen_zhang.opacity(), 0);
  EXPECT_LT(fen_zhang.opacity(), 255);
  advance(0.6);
  EXPECT_EQ(fen_zhang.opacity(), 0);
  // Bits that are not acted upon show nothing.
  message(MessageType::SUB_S_HINT_POWER, Json{{"type", HINT_WAIT_HANDLE | HINT_PENGGANG | HINT_CHENGBAO2}});
  EXPECT_FALSE(s.img_banker_out_hint->is_visible());
  message(MessageType::SUB_S_HINT_POWER, Json{{"type", HINT_BANKER_OUT}});
  EXPECT_TRUE(s.img_banker_out_hint->is_visible());
}

// The server's button rights reach the table buttons before any seat map: shown by `visible`,
// touchable by `enable`.
TEST_F(ButtonHandlers, ButtonRightsReachTheTableButtons) {
  const game_layer_state& s = state();
  ASSERT_FALSE(s.isGetSeat);
  message(MessageType::SUB_S_BUTTON_POWER, Json{{"visible", BUTTON_START | BUTTON_CHANGETABLE}, {"enable", BUTTON_START}});
  EXPECT_TRUE(s.ptr_btn_start->is_visible());
  EXPECT_TRUE(s.ptr_btn_start->is_touch_enabled());
  EXPECT_TRUE(s.ptr_btn_changetable->is_visible());
  EXPECT_FALSE(s.ptr_btn_changetable->is_touch_enabled());
  message(MessageType::SUB_S_BUTTON_POWER, Json{{"visible", BUTTON_CHANGETABLE}, {"enable", BUTTON_CHANGETABLE}});
  EXPECT_FALSE(s.ptr_btn_start->is_visible());
  EXPECT_TRUE(s.ptr_btn_changetable->is_touch_enabled());
}

TEST_F(ButtonHandlers, TheSuggestedDiscardGoesToItsPanel) {
  message(MessageType::SUB_S_USER_OUT_HINT, Json{{"out_card", 27}});
  EXPECT_EQ(state().out_hint_layer->out_card(), 27);
}

}  // namespace
}  // namespace client::testing
