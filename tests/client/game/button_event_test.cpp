// The table buttons: the factory's tag table, ready and change table by room, return by table
// status, push to talk and the winning-tiles button.
#include <gtest/gtest.h>

#include "engine/sound.h"
#include "client/frame/src/frame_layer.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using engine::Vec2;

// Tests press a button in one of two ways: through the simulated host, which also exercises hit
// testing, or by calling the on_btn_ handler directly, which needs no button on screen. Results
// are read from the host's call log, the sent messages, the sound events and the layer state.
class ButtonTest : public GameTest {
 protected:
  static void tap(sim::SimHost& host, const engine::Node& node) {
    // The zero vector in anchor-relative space is the node's anchor point, so the tap follows the
    // node wherever its parents place it.
    const Vec2 at = node.convert_to_world_space_ar(Vec2());
    host.tap(at.x, at.y);
  }
  // A table button of a kind, shown and touchable, on the game layer at (x, 300).
  std::shared_ptr<button_event> button(std::string_view key, ButtonEventType tag, double x = 600) {
    // Key and tag are separate arguments and nothing here checks that they agree, so callers must
    // pass a matching pair.
    auto btn = button_event::create(key, static_cast<int>(tag));
    // Some kinds start hidden or untouchable, "ready" being both. Without these two calls a tap
    // could miss the button, and a test expecting no host call would pass for the wrong reason.
    btn->set_visible(true);
    btn->set_touch_enabled(true);
    btn->set_position(x, 300);
    state().layer->add_child(btn, 1000);
    return btn;
  }
  // Counts over the whole sound log, which this class does not clear, so compare a count taken
  // before the action with one taken after it.
  size_t clicks() const {
    size_t n = 0;
    for (const auto& e : engine::SoundEngine::instance().events()) n += e.name == "resources/sound/click.mp3";
    return n;
  }
};

// Visibility and touchability are separate columns because they differ for some kinds: btn_grade
// starts hidden yet touchable. The last two rows cover tags without an image, which must still
// give a button, hidden and untouchable.
TEST_F(ButtonTest, TheFactoryMakesEachKindWithItsImageAndFirstState) {
  struct Case {
    const char* key;
    ButtonEventType tag;
    const char* image;
    bool shown, touchable;
  };
  using T = ButtonEventType;
  const Case cases[] = {
      {"grade", T::grade, "left_count_bg.png", true, true},
      {"ready", T::ready, "btn_ready.png", false, false},
      {"btn_return", T::btn_return, "btn_return.png", true, true},
      {"btn_menu", T::btn_menu, "img_open.png", true, true},
      {"btn_config", T::btn_config, "btn_config.png", true, true},
      {"btn_chat", T::btn_chat, "btn_chat.png", true, true},
      {"btn_voice", T::btn_voice, "btn_voice.png", true, true},
      {"btn_continue", T::btn_continue, "btn_again.png", true, true},
      {"btn_dissolve", T::btn_dissolve, "btn_dissolve.png", false, false},
      {"btn_copy", T::btn_copy, "btn_copy.png", false, false},
      {"btn_invite", T::btn_invite, "btn_invite.png", false, false},
      {"btn_grade", T::btn_grade, "btn_grade.png", false, true},
      {"btn_changetable", T::btn_changetable, "btn_changetable.png", false, true},
      {"btn_out", T::btn_out, "btn_out.png", false, false},
      {"btn_no_trust", T::btn_no_trust, "btn_no_trust.png", true, true},
      {"btn_game_rule", T::btn_game_rule, "btn_rule.png", true, true},
      {"btn_menu_dissolve", T::btn_menu_dissolve, "btn_menu_dissolve.png", true, true},
      {"btn_voice_1", T::btn_voice_1, "btn_voice_1.png", true, true},
      {"btn_help", T::btn_help, "btn_rule.png", true, true},
      {"btn_ting_layer", T::btn_ting_layer, "btn_ting.png", false, true},
      {"btn_finish_layer", T::btn_finish_layer, "btn_sgrade.png", false, true},
      {"btn_task", T::btn_task, "", false, false},
      {"btn_peng", T::btn_peng, "", false, false},
  };
  for (const Case& c : cases) {
    // Created directly and not through button(), which would overwrite the first state being
    // checked.
    auto btn = button_event::create(c.key, static_cast<int>(c.tag));
    EXPECT_EQ(btn->tag_id(), static_cast<int>(c.tag)) << c.key;
    EXPECT_EQ(btn->picture(engine::Button::State::normal).name(), c.image) << c.key;
    EXPECT_EQ(btn->is_visible(), c.shown) << c.key;
    EXPECT_EQ(btn->is_touch_enabled(), c.touchable) << c.key;
  }
  // The ready button has a second picture for its disabled state; the loop above looks at the
  // normal picture only.
  EXPECT_EQ(button_event::create("ready", 2)->picture(engine::Button::State::disabled).name(), "btn_already.png");
}

TEST_F(ButtonTest, ReadyReadiesTheSeatAndDimsTheStartButton) {
  auto ready = button("ready", ButtonEventType::ready);
  tap(*h, *ready);
  EXPECT_EQ(h->log().count("send_ready_data"), 1u);
  EXPECT_EQ(h->log().count("re_sit_down"), 0u);
  // The state is read from ptr_btn_start, not from the button tapped above: the handler acts on
  // the layer's start button, whichever button sent the touch.
  EXPECT_FALSE(state().ptr_btn_start->is_bright());
  EXPECT_FALSE(state().ptr_btn_start->is_touch_enabled());
  EXPECT_TRUE(state().ptr_btn_changetable->is_visible());
  bool ready_sound = false;
  // The flag gathers over all events, so other sounds may come before or after the ready sound.
  for (const auto& e : engine::SoundEngine::instance().events()) ready_sound |= e.name == "resources/sound/ready.mp3";
  EXPECT_TRUE(ready_sound);
}

TEST_F(ButtonTest, ReadyAndChangeTableActOnlyAtAFreeTable) {
  // The status has to change before the taps, since the handlers test it when they run.
  get_frame_tools().set_game_status(GameStatus::playing);
  // The two buttons stand at x 400 and 800 to keep the taps apart.
  tap(*h, *button("ready", ButtonEventType::ready, 400));
  tap(*h, *button("btn_changetable", ButtonEventType::btn_changetable, 800));
  EXPECT_EQ(h->log().count("send_ready_data"), 0u);
  EXPECT_EQ(h->log().count("re_sit_down"), 0u);
}

class QueueRoomButtonTest : public ButtonTest {
 public:
  // The constructor runs before SetUp and the test body, so the room kind is already in place for
  // both.
  QueueRoomButtonTest() { room["room_kind"] = 0x0080; }
};

// Each of the two taps must ask for a new seat once, which gives the total of 2, and neither may
// send ready.
TEST_F(QueueRoomButtonTest, InAQueueRoomReadyAndContinueChangeTheTable) {
  tap(*h, *button("ready", ButtonEventType::ready, 400));
  tap(*h, *button("btn_continue", ButtonEventType::btn_continue, 800));
  EXPECT_EQ(h->log().count("send_ready_data"), 0u);
  EXPECT_EQ(h->log().count("re_sit_down"), 2u);
  // The seats empty and the waiting animation runs while the queue finds a table.
  for (const auto& panel : state().game_user->player_background()) EXPECT_FALSE(panel->is_visible());
  // A fatal check, because the next line dereferences the pointer.
  ASSERT_TRUE(state().wait_armature);
  EXPECT_TRUE(state().wait_armature->is_visible());
}

TEST_F(ButtonTest, ReturnAtAFreeTableOpensTheExitWindow) {
  on_btn_return();
  EXPECT_TRUE(frame().get_exit_win().get_show_type());
}

TEST_F(ButtonTest, ReturnDuringAHandAsksAndOnlyConfirmingLeaves) {
  get_frame_tools().set_game_status(GameStatus::playing);
  // Music is started so that the test can see it survive a cancel and stop on a confirm.
  get_audio_engine().playBackground("back");
  on_btn_return();
  frame_hint_win& hint = frame().get_hint_win();
  EXPECT_TRUE(hint.get_show_type());
  EXPECT_EQ(hint.data().str_con, "当前正在游戏中，是否返回大厅？");
  EXPECT_EQ(hint.data().str_left, "确定");
  EXPECT_EQ(hint.data().str_right, "取消");
  hint.press_right();
  EXPECT_EQ(h->log().count("close_game"), 0u);
  EXPECT_TRUE(engine::SoundEngine::instance().is_music_playing());
  // The hint is opened a second time for the other answer. The close_game count goes from 0 after
  // cancelling to exactly 1 after confirming, so opening the window never closes the game by
  // itself.
  on_btn_return();
  frame().get_hint_win().press_left();
  EXPECT_EQ(h->log().count("close_game"), 1u);
  EXPECT_FALSE(engine::SoundEngine::instance().is_music_playing());
}

// The tap logs began and ended as phases 0 and 1. The drag logs began again as phase 2, then its
// moves, and cancelled last. Phases are compared with each other, so the test does not depend on
// their values.
TEST_F(ButtonTest, PushToTalkHandsEveryPhaseToTheHost) {
  auto talk = button("btn_voice_1", ButtonEventType::btn_voice_1);
  tap(*h, *talk);
  const Vec2 at = talk->convert_to_world_space_ar(Vec2());
  h->drag(at.x, at.y, at.x + 400, at.y, 0.2);  // off the button: moved, then cancelled
  std::vector<std::string> phases;
  for (const auto* call : h->log().to_host("game_talk")) phases.push_back(call->args[0].dump());
  // At least four, not an exact number, because a drag may report several moves. The check is
  // fatal since the indexes below rely on it.
  ASSERT_GE(phases.size(), 4u);
  EXPECT_EQ(phases[0], phases[2]);  // began twice
  EXPECT_NE(phases[1], phases[0]);  // ended
  EXPECT_NE(phases.back(), phases[1]);
  EXPECT_NE(phases.back(), phases[0]);
}

TEST_F(ButtonTest, TheWinningTilesButtonShowsItsPanelWhenTheTouchEnds) {
  auto ting = button("btn_ting_layer", ButtonEventType::btn_ting_layer);
  const Vec2 at = ting->convert_to_world_space_ar(Vec2());
  // The touch is delivered in two separate calls, which leaves room to check between them that
  // pressing alone does not open the panel.
  ting->touch_began(at);
  EXPECT_FALSE(state().ting_hint_layer->is_visible());
  ting->touch_ended(at);
  EXPECT_TRUE(state().ting_hint_layer->is_visible());
}

TEST_F(ButtonTest, ClaimTagsMakeNoClickSound) {
  auto peng = button("btn_peng", ButtonEventType::btn_peng, 300);
  auto chat = button("btn_chat", ButtonEventType::btn_chat, 900);
  // Taken after both buttons exist, so only the two touches below can change the count.
  const size_t before = clicks();
  touchEvent(*peng, engine::TouchEventType::began);
  EXPECT_EQ(clicks(), before);
  touchEvent(*chat, engine::TouchEventType::began);
  EXPECT_EQ(clicks(), before + 1);
}

TEST_F(ButtonTest, TrustButtonsSendTheirRequestsWithTheEmptyPayload) {
  on_btn_trust();
  on_btn_no_trust();
  // Must be fatal: with fewer than two messages the unsigned size() - 2 would wrap to a huge
  // index. Reading from the end ignores whatever was sent earlier.
  ASSERT_GE(h->sent().size(), 2u);
  EXPECT_EQ(h->sent()[h->sent().size() - 2].id, to_id(MessageType::SUB_C_TRUST));
  EXPECT_EQ(h->sent().back().id, to_id(MessageType::SUB_C_NO_TRUST));
  // The payload is two quote characters, an empty JSON string, and not a text of length zero.
  EXPECT_EQ(h->sent().back().text, "\"\"");
}


// Without friend_info none of the three handlers reaches the host, yet the grade button still
// hides the tips bubble. The second half fills in the data and expects one host call from each.
TEST_F(ButtonTest, FriendRoomActionsNeedTheFriendRoomData) {
  on_btn_copy();
  on_btn_invite();
  state().tips_bg->set_visible(true);
  on_btn_grade();
  EXPECT_FALSE(state().tips_bg->is_visible());
  EXPECT_EQ(h->log().count("copy_to_pasteboard"), 0u);
  EXPECT_EQ(h->log().count("share_private_wechat"), 0u);
  EXPECT_EQ(h->log().count("show_game_grade"), 0u);

  S_FriendInfo info;
  info.code = 123456;
  info.currcount = 0;
  info.totalcount = 8;
  state().friend_info = info;
  state().grade_list = std::vector<GradeEntry>{{"东家", 12}, {"李四", -12}};
  on_btn_grade();  // no hand played yet: only the bubble
  EXPECT_EQ(h->log().count("show_game_grade"), 0u);
  // Changed through the state, because info was only the source of the assignment. With currcount
  // at 0 the grades stayed closed; at 2 of 8 they open.
  state().friend_info->currcount = 2;
  on_btn_grade();
  ASSERT_EQ(h->log().count("show_game_grade"), 1u);
  // The host receives the grades as a string of JSON, so it is parsed first and compared by
  // content instead of by formatting.
  EXPECT_EQ(engine::json::parse(h->log().last("show_game_grade")->args[0].get<std::string>(), "grades"),
            (Json{{"room_code", 123456}, {"grade_list", {{{"name", "东家"}, {"grade", 12}}, {{"name", "李四"}, {"grade", -12}}}}}));
  on_btn_invite();
  ASSERT_EQ(h->log().count("share_private_wechat"), 1u);
  EXPECT_EQ(h->log().last("share_private_wechat")->args,
            (Json{"Velmar麻将-房间号[123456]", "房间模式:4人局;点击加入游戏！", "123456"}));
  on_btn_copy();
  ASSERT_EQ(h->log().count("copy_to_pasteboard"), 1u);
  EXPECT_EQ(h->log().last("copy_to_pasteboard")->args[0], "我在Velmar麻将123456，等你来战！");
  EXPECT_EQ(h->log().last("show_hinting")->args[0], "已成功复制到剪贴板");
}

TEST_F(ButtonTest, VoiceAndRuleButtonsAskTheHostWhetherItOffersThem) {
  on_btn_voice();
  on_btn_game_rule();
  EXPECT_EQ(h->log().count("open_gvoice"), 1u);
  EXPECT_EQ(h->log().last("open_gvoice")->args[0], 1);
  EXPECT_EQ(h->log().count("show_game_rule"), 1u);
  // Once the host no longer offers the functions, the counts must stay at 1. The empty error list
  // at the end shows that the handlers did not attempt a call that failed.
  h->switch_off("open_gvoice");
  h->switch_off("show_game_rule");
  on_btn_voice();
  on_btn_game_rule();
  EXPECT_EQ(h->log().count("open_gvoice"), 1u);
  EXPECT_EQ(h->log().count("show_game_rule"), 1u);
  EXPECT_TRUE(h->errors().empty());
}

// One handler both opens and closes: the first call shows the hidden window, and the second,
// finding it visible, hides it.
TEST_F(ButtonTest, TheSettlementButtonTogglesTheWindow) {
  on_btn_finish_layer();
  EXPECT_TRUE(state().finish_layer->is_visible());
  on_btn_finish_layer();
  EXPECT_FALSE(state().finish_layer->is_visible());
}

}  // namespace
}  // namespace client::testing
