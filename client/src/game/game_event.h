#pragma once
// `game_event`: the game's table of message handlers. The table scene hands every game message to
// `switchMessage`, which decodes the payload into its record (game_protocol.h) and calls the
// handler of the id; a payload that does not decode raises the runtime error there, so a handler
// only ever sees a checked record. Handlers keep no state: they read and write the game state
// (`game_layer::state()`). A handler marked seated returns while the seat map is missing.
//
// Chairs in the records are the host's chairs; a handler turns them into views with
// `UIHelper::switch_to_view_id` and views into the tile table's UserIndex with
// `UIHelper::Switch_view_to_view` (numbering: game_layer.h).
//
// The handlers are split by owner:
//   game_event.cpp          the dispatcher and the table handlers;
//   game_event_flow.cpp     the hand-flow handlers and `on_start_time_over`;
//   game_event_claims.cpp   claim offer, chi / peng / kong results, the win;
//   game_event_buttons.cpp  button power, version, gifts, hints, win streak, suggested discard, purchase.
#include <cstdint>
#include <optional>
#include <string>

#include "client/src/cards_3d_logic.h"
#include "client/src/game/game_protocol.h"

namespace client {

// The three winning-tile marks of the own hand from one SUB_S_TING_HINT: the candidates that reach
// the highest fan above `ting_da` (big), then among the rest those with the most winning tiles
// above `ting_duo` (many), and the others (plain). A threshold that is none gives no such mark.
struct TingMarks {
  CardList da, duo, ting;
};
TingMarks split_ting_marks(const S_TingHint& hint, std::optional<int64_t> ting_da, std::optional<int64_t> ting_duo);

class game_event {
 public:
  // Every game message the table scene passes on: a message without text is dropped, an id without
  // a handler is dropped, a text that does not decode ends in the runtime error.
  void switchMessage(int id, const std::string& data);
  // Whether an id has a handler (the 40 ids of the dispatcher's table).
  static bool has_handler(int id);

  // ---- the table around the hand (game_event.cpp) ----
  void on_event_game_config(const S_GameConfig& msg);            // 107
  void on_event_game_chat(const S_GameChat& msg);                // 108
  void on_event_user_trust(const S_UserTrust& msg);              // 114
  void on_event_game_clock(const S_GameClock& msg);              // 112, seated
  void on_event_ready_time(const S_ReadyTime& msg);              // 132, seated
  void on_event_lian_zhuang_count(const S_LianZhuangCount& msg); // 139
  void on_event_friends_info(const S_FriendInfo& msg);           // 141
  void on_event_hint_leave_cards(const S_LeaveCardsHint& msg);   // 144
  void on_event_heap_out_cards(const S_HeapOutCard& msg);        // 125, seated
  void on_event_heap_cards(const S_HeapCard& msg);               // 123, seated
  void on_event_show_robot_cards(const S_ShowRobotCards& msg);   // 153
  void on_event_mid_autumn(const S_MidAutumn& msg);              // 152

  // ---- the hand's flow (game_event_flow.cpp) ----
  void on_event_user_seat(const S_UserSeat& msg);                // 145
  void on_event_game_start(const S_GameStart& msg);              // 101
  void on_event_game_banker(const S_Banker& msg);                // 128, seated
  void on_event_game_dice(const S_GameDice& msg);                // 106, seated
  void on_event_hand_cards(const S_HandCards& msg);              // 103
  void on_event_hand_cards_count(const S_HandCardsCount& msg);   // 124, seated
  void on_event_a_hand_cards(const S_AHandCards& msg);           // 117, seated
  void on_event_out_cards(const S_OutCard& msg);                 // 102, seated
  void on_event_caishen_card(const S_CaishenCard& msg);          // 136
  void on_event_zi_gang_cards(const S_ZiGangCards& msg);         // 137, seated
  void on_event_zi_gang_card(const S_ZiGangCard& msg);           // 143, seated
  void on_event_left_card_count(const S_CardCount& msg);         // 130
  void on_event_ting_hint(const S_TingHint& msg);                // 126
  void on_event_game_finish(const S_GameFinish& msg);            // 113, seated
  // The own ready ring or the table-lock countdown ran out: leave the table (not in friend rooms).
  void on_start_time_over();

  // ---- claims (game_event_claims.cpp) ----
  void on_event_handle_type(const S_Operation& msg);             // 104
  void on_event_chi_result(const S_ChiResult& msg);              // 121, seated
  void on_event_peng_result(const S_PengResult& msg);            // 119, seated
  void on_event_gang_result(const S_GangResult& msg);            // 118, seated
  void on_event_hu_result(const S_HuResult& msg);                // 120, seated

  // ---- buttons, hints, gifts, win streak, purchases (game_event_buttons.cpp) ----
  void on_event_button_power(const S_ButtonPower& msg);          // 122
  void on_event_check_version(const S_CheckVersion& msg);        // 100
  void on_event_send_gift(const S_SendGift& msg);                // 115, seated
  void on_event_hint_power(const S_HintPower& msg);              // 146
  void on_event_win_streak(const S_WinStreak& msg);              // 147
  void on_event_win_streak_count(const S_WinStreakCount& msg);   // 148
  void on_event_win_streak_hint(const S_WinStreakHint& msg);     // 149
  void on_event_user_out_hint(const S_UserOutHint& msg);         // 150
  void on_event_buy_mid_autumn(const S_BuyMidAutumn& msg);       // 151
};

// The loaded client's one handler table (RuntimeError when no client is loaded).
game_event& get_game_event();

}  // namespace client
