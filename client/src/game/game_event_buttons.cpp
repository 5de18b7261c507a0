// The button-power, version, gift, hint, win-streak, suggested-discard and purchase handlers.
#include "client/src/game/game_event.h"

#include <string>

#include "engine/actions.h"
#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/background_layer.h"
#include "client/src/overlays/gift_play.h"
#include "client/src/overlays/out_hint_layer.h"
#include "client/src/overlays/winning_streak.h"

namespace client {
namespace {

// A reference to the shared state, so what a handler writes through it is seen by the handlers
// after it.
game_layer_state& st() { return game_layer::state(); }

// The win-streak messages count only in a room whose settings name challenge days; before the
// first settings there are none.
bool streak_room() { return st().ws_day.value_or(0) != 0; }

// The button stops taking touches for the 2 s after a streak reached.
constexpr double kStreakButtonPause = 2;
// Marks the pause among the button's actions, so that a new streak can stop the old pause without
// touching other actions on the button.
constexpr int kStreakPauseTag = 0x57a1;

}  // namespace

void game_event::on_event_button_power(const S_ButtonPower& msg) {
  game_layer::update_button_power(msg.visible, msg.enable);
}

void game_event::on_event_check_version(const S_CheckVersion& msg) {
  // A missing result counts as 0, and 0 is the value that brings up the message box; a nonzero
  // result passes silently.
  if (msg.result.value_or(0) != 0) return;
  // Confirming the box calls on_btn_return_ok; the two arguments of the callback are not needed.
  get_frame_tools().show_message_box("游戏版本过低，请退出大厅更新最新版本！", "提示", 0, "确定", "",
                                     [](const engine::Json&, const engine::Json&) { on_btn_return_ok(); });
}

void game_event::on_event_send_gift(const S_SendGift& msg) {
  game_layer_state& s = st();
  if (!s.isGetSeat || !s.game_user || !s.gift_play) return;
  const int from = UIHelper::switch_to_view_id(msg.from_chair_id);
  const int to = UIHelper::switch_to_view_id(msg.to_chair_id);
  // Both ends must be views 1 to 4, as their panel positions are looked up next. One bad end drops
  // the whole gift.
  if (from < 1 || from > 4 || to < 1 || to > 4) return;
  // Each head's place, 10 points above its panel.
  auto head = [&s](int view) { return s.game_user->panel_position(view) + engine::Vec2(0, 10); };
  // Stays empty unless have_move holds, in which case the gift is played at 0.75.
  std::optional<double> scale;
  if (s.game_user->have_move()) scale = 0.75;
  s.gift_play->play_gift_times(head(from), head(to), msg.gift_id, msg.int_num, scale);
}

void game_event::on_event_hint_power(const S_HintPower& msg) {
  game_layer_state& s = st();
  // The type is tested by bits, but only one hint is shown: when both bits are set, HINT_FENZHANG
  // wins.
  if ((msg.type & HINT_FENZHANG) != 0) {
    if (s.img_fen_zhang_hint) {
      game_layer::play_aniUpOut(s.img_fen_zhang_hint,
                                engine::Vec2(s.visibleSize.width / 2, s.visibleSize.height * 3 / 4));
    }
  } else if ((msg.type & HINT_BANKER_OUT) != 0) {
    if (s.img_banker_out_hint) s.img_banker_out_hint->set_visible(true);
  }
}

void game_event::on_event_win_streak(const S_WinStreak& msg) {
  if (!streak_room()) return;
  game_layer_state& s = st();
  // Kept even when the button or panel is missing, because on_event_win_streak_hint later takes
  // its count from win_count.
  s.ws_award_count = msg.award_count;
  s.win_count = msg.id;
  if (s.btn_win_streak) {
    s.btn_win_streak->set_touch_enabled(false);
    // Without this, a second streak one second after the first would get its touches back after
    // one second, when the first pause ends, instead of after two.
    s.btn_win_streak->stop_action_by_tag(kStreakPauseTag);
    // The action runs on the button itself, so a shared pointer in its callback would keep the
    // button alive through its own action. With the weak one the callback does nothing once the
    // button is gone.
    std::weak_ptr<engine::Node> weak = s.btn_win_streak;
    auto pause = engine::Sequence::create({engine::DelayTime::create(kStreakButtonPause), engine::CallFunc::create([weak] {
                                             if (auto btn = std::static_pointer_cast<engine::Widget>(weak.lock())) {
                                               btn->set_touch_enabled(true);
                                             }
                                           })});
    // Set before the action starts, so the stop by tag above can find it next time.
    pause->set_tag(kStreakPauseTag);
    s.btn_win_streak->run_action(pause);
  }
  winning_streak* panel = s.layer_winning_streak.get();
  if (!panel) return;
  // With a limit of 3, the third award already shows the all-taken text. Without a known limit the
  // normal tip is shown.
  if (s.ws_max_award_count && msg.award_count >= *s.ws_max_award_count) {
    panel->show_tips_string(std::to_string(msg.id) + "连胜达成,今日" + std::to_string(msg.award_count) +
                            "次挑战奖励已领完");
  } else {
    // Type 4 is the reached tip, the same one on_event_win_streak_hint fills with the current
    // streak.
    panel->show_tips(4, msg.id);
  }
  panel->play_gold_ani();
  panel->play_text(msg.gold, msg.ticket);
}

void game_event::on_event_win_streak_count(const S_WinStreakCount& msg) {
  if (!streak_room()) return;
  game_layer_state& s = st();
  s.ws_award_count = msg.award_count;
  s.win_count = msg.count;
  winning_streak* panel = s.layer_winning_streak.get();
  if (!panel) return;
  panel->set_win_count(msg.count);
  panel->set_aim_count(msg.aim);
  panel->set_award_count(msg.gold, msg.ticket);
  // Only a button still hidden is shown and given the time span from the config; later counts
  // leave both alone. A start or end not yet configured is passed as 0.
  if (s.btn_win_streak && !s.btn_win_streak->is_visible()) {
    game_layer::show_win_streak(true);
    panel->set_time(s.ws_start.value_or(0), s.ws_end.value_or(0));
  }
}

void game_event::on_event_win_streak_hint(const S_WinStreakHint& msg) {
  if (!streak_room()) return;
  game_layer_state& s = st();
  if (!s.layer_winning_streak) return;
  // The tip message carries no count: the all-taken tip names the day's awards, the reached tip
  // the current streak.
  std::optional<int64_t> count;
  // Other types pass no count, and type 3 passes none either while the config has not named a
  // limit.
  if (msg.type == 3) count = s.ws_max_award_count;
  if (msg.type == 4) count = s.win_count;
  s.layer_winning_streak->show_tips(msg.type, count);
}

void game_event::on_event_user_out_hint(const S_UserOutHint& msg) {
  if (auto& panel = st().out_hint_layer) panel->set_hint_card(msg.out_card);
}

void game_event::on_event_buy_mid_autumn(const S_BuyMidAutumn& msg) {
  frame_tools& tools = get_frame_tools();
  // Too little currency ends here, so the chooser is not told of a purchase.
  if (msg.status == -1) {
    tools.show_hinting("元宝不足");
    return;
  }
  // 1 means already owned, and the remaining values count as a new purchase. Both go on to
  // onUserBuy with the index of the background.
  tools.show_hinting(msg.status == 1 ? "您已购买过该背景" : "购买成功");
  game_layer::background_chooser().onUserBuy(msg.index);
}

}  // namespace client
