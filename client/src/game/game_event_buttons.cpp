// The button-power, version, gift, hint, win-streak, suggested-discard and purchase handlers.
#include "client/src/game/game_event.h"

#include "client/src/game/game_layer.h"

namespace client {

void game_event::on_event_button_power(const S_ButtonPower& msg) {
  game_layer::update_button_power(msg.visible, msg.enable);
}
void game_event::on_event_check_version(const S_CheckVersion& /*msg*/) {}
void game_event::on_event_send_gift(const S_SendGift& /*msg*/) {}
void game_event::on_event_hint_power(const S_HintPower& /*msg*/) {}
void game_event::on_event_win_streak(const S_WinStreak& /*msg*/) {}
void game_event::on_event_win_streak_count(const S_WinStreakCount& /*msg*/) {}
void game_event::on_event_win_streak_hint(const S_WinStreakHint& /*msg*/) {}
void game_event::on_event_user_out_hint(const S_UserOutHint& /*msg*/) {}
void game_event::on_event_buy_mid_autumn(const S_BuyMidAutumn& /*msg*/) {}

}  // namespace client
