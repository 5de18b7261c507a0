// The hand-flow handlers: seat map, start, banker, dice, hands, flowers, the gold tile, draws and
// discards, tiles left, winning-tile hints, the end of the hand, and the leave on time-out.
#include "client/src/game/game_event.h"

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/game/game_layer.h"

namespace client {

void game_event::on_event_user_seat(const S_UserSeat& /*msg*/) {}
void game_event::on_event_game_start(const S_GameStart& /*msg*/) {}
void game_event::on_event_game_banker(const S_Banker& /*msg*/) {}
void game_event::on_event_game_dice(const S_GameDice& /*msg*/) {}
void game_event::on_event_hand_cards(const S_HandCards& /*msg*/) {}
void game_event::on_event_hand_cards_count(const S_HandCardsCount& /*msg*/) {}
void game_event::on_event_a_hand_cards(const S_AHandCards& /*msg*/) {}
void game_event::on_event_out_cards(const S_OutCard& /*msg*/) {}
void game_event::on_event_caishen_card(const S_CaishenCard& /*msg*/) {}
void game_event::on_event_zi_gang_cards(const S_ZiGangCards& /*msg*/) {}
void game_event::on_event_zi_gang_card(const S_ZiGangCard& /*msg*/) {}
void game_event::on_event_left_card_count(const S_CardCount& /*msg*/) {}
void game_event::on_event_ting_hint(const S_TingHint& /*msg*/) {}
void game_event::on_event_game_finish(const S_GameFinish& /*msg*/) {}
void game_event::on_start_time_over() {
  game_layer_state& s = game_layer::state();
  if (game_layer::is_friend_room() || s.time_out_left) return;
  s.time_out_left = true;
  frame_tools& tools = get_frame_tools();
  tools.get_relief_gold();
  tools.close_game();
  tools.show_sysmessage_box("长时间未开始，已自动离开房间", std::string("提示"), 0);
}

}  // namespace client
