// The dispatcher of the game's messages and the handlers that keep the table and the room around
// the hand.
#include "client/src/game/game_event.h"

#include <functional>
#include <map>

#include "client/frame/src/module.h"

namespace client {
namespace {

using Handler = std::function<void(game_event&, const std::string&)>;

// A handler of a record type: the text decodes into the record (raising on a bad payload), then
// the member runs with it.
template <class Record>
Handler handler(void (game_event::*member)(const Record&)) {
  return [member](game_event& events, const std::string& text) { (events.*member)(decode_payload<Record>(text)); };
}

const std::map<int, Handler>& dispatch_table() {
  using M = MessageType;
  using E = game_event;
  static const std::map<int, Handler> table = {
      {to_id(M::SUB_S_GAME_CONFIG), handler(&E::on_event_game_config)},
      {to_id(M::SUB_S_CHECK_VERSION), handler(&E::on_event_check_version)},
      {to_id(M::SUB_S_GAME_CHAT), handler(&E::on_event_game_chat)},
      {to_id(M::SUB_S_BUTTON_POWER), handler(&E::on_event_button_power)},
      {to_id(M::SUB_S_GAME_START), handler(&E::on_event_game_start)},
      {to_id(M::SUB_S_BANKER), handler(&E::on_event_game_banker)},
      {to_id(M::SUB_S_GAME_DICE), handler(&E::on_event_game_dice)},
      {to_id(M::SUB_S_HAND_CARDS), handler(&E::on_event_hand_cards)},
      {to_id(M::SUB_S_HAND_CARDS_COUNT), handler(&E::on_event_hand_cards_count)},
      {to_id(M::SUB_S_CARD_COUNT), handler(&E::on_event_left_card_count)},
      {to_id(M::SUB_S_ZI_GANG_CARDS), handler(&E::on_event_zi_gang_cards)},
      {to_id(M::SUB_S_ZI_GANG_CARD), handler(&E::on_event_zi_gang_card)},
      {to_id(M::SUB_S_CAISHEN_CARD), handler(&E::on_event_caishen_card)},
      {to_id(M::SUB_S_A_HAND_CARDS), handler(&E::on_event_a_hand_cards)},
      {to_id(M::SUB_S_OUT_CARD), handler(&E::on_event_out_cards)},
      {to_id(M::SUB_S_OPERATION), handler(&E::on_event_handle_type)},
      {to_id(M::SUB_S_GANG_RESULT), handler(&E::on_event_gang_result)},
      {to_id(M::SUB_S_PENG_RESULT), handler(&E::on_event_peng_result)},
      {to_id(M::SUB_S_CHI_RESULT), handler(&E::on_event_chi_result)},
      {to_id(M::SUB_S_HEAP_CARD), handler(&E::on_event_heap_cards)},
      {to_id(M::SUB_S_HEAP_OUT_CARD), handler(&E::on_event_heap_out_cards)},
      {to_id(M::SUB_S_SEND_GIFT), handler(&E::on_event_send_gift)},
      {to_id(M::SUB_S_USER_SEAT), handler(&E::on_event_user_seat)},
      {to_id(M::SUB_S_HINT_POWER), handler(&E::on_event_hint_power)},
      {to_id(M::SUB_S_WIN_STREAK), handler(&E::on_event_win_streak)},
      {to_id(M::SUB_S_WIN_STREAK_COUNT), handler(&E::on_event_win_streak_count)},
      {to_id(M::SUB_S_WIN_STREAK_HINT), handler(&E::on_event_win_streak_hint)},
      {to_id(M::SUB_S_USER_OUT_HINT), handler(&E::on_event_user_out_hint)},
      {to_id(M::SUB_S_MID_AUTUMN), handler(&E::on_event_mid_autumn)},
      {to_id(M::SUB_S_BUY_MID_AUTUMN), handler(&E::on_event_buy_mid_autumn)},
      {to_id(M::SUB_S_SHOW_ROBOT_CARDS), handler(&E::on_event_show_robot_cards)},
      {to_id(M::SUB_S_HU_RESULT), handler(&E::on_event_hu_result)},
      {to_id(M::SUB_S_GAME_CLOCK), handler(&E::on_event_game_clock)},
      {to_id(M::SUB_S_GAME_FINISH), handler(&E::on_event_game_finish)},
      {to_id(M::SUB_S_TING_HINT), handler(&E::on_event_ting_hint)},
      {to_id(M::SUB_S_USER_TRUST), handler(&E::on_event_user_trust)},
      {to_id(M::SUB_S_LIAN_ZHUANG_COUNT), handler(&E::on_event_lian_zhuang_count)},
      {to_id(M::SUB_S_READY_TIME), handler(&E::on_event_ready_time)},
      {to_id(M::SUB_S_FRIENDPARAMRTER_INFO), handler(&E::on_event_friends_info)},
      {to_id(M::SUB_S_LEAVE_CARDS_HINT), handler(&E::on_event_hint_leave_cards)},
  };
  return table;
}

}  // namespace

void game_event::switchMessage(int id, const std::string& data) {
  if (data.empty()) return;
  const auto& table = dispatch_table();
  auto it = table.find(id);
  if (it == table.end()) return;
  it->second(*this, data);
}

bool game_event::has_handler(int id) { return dispatch_table().count(id) > 0; }

game_event& get_game_event() { return client_module::get().slot<game_event>(); }

void game_event::on_event_game_config(const S_GameConfig& /*msg*/) {}
void game_event::on_event_game_chat(const S_GameChat& /*msg*/) {}
void game_event::on_event_user_trust(const S_UserTrust& /*msg*/) {}
void game_event::on_event_game_clock(const S_GameClock& /*msg*/) {}
void game_event::on_event_ready_time(const S_ReadyTime& /*msg*/) {}
void game_event::on_event_lian_zhuang_count(const S_LianZhuangCount& /*msg*/) {}
void game_event::on_event_friends_info(const S_FriendInfo& /*msg*/) {}
void game_event::on_event_hint_leave_cards(const S_LeaveCardsHint& /*msg*/) {}
void game_event::on_event_heap_out_cards(const S_HeapOutCard& /*msg*/) {}
void game_event::on_event_heap_cards(const S_HeapCard& /*msg*/) {}
void game_event::on_event_show_robot_cards(const S_ShowRobotCards& /*msg*/) {}
void game_event::on_event_mid_autumn(const S_MidAutumn& /*msg*/) {}

}  // namespace client
