#pragma once
// The game messages between the client and the room server: the name and direction of every id, the
// payload of every server message decoded into a checked record, and the payload of every client
// message encoded. A payload that is not a JSON object, misses a field its message needs, gives a
// field of another type, or a chair, seat, tile, count or list length outside what the message
// allows raises engine::RuntimeError; a decoded record can be used as an index without further checks.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "client/src/game/game_define.h"

namespace client {

enum class MessageDirection { server_to_client, client_to_server };

struct MessageInfo {
  int id;
  std::string_view name;  // the MessageType name, e.g. "SUB_S_OUT_CARD"
  MessageDirection direction;
  bool in_use;  // handled by the client (server ids) or sent by it (client ids)
};

// Every defined id, server ids first, in id order.
const std::vector<MessageInfo>& message_table();
const MessageInfo* find_message(int id);
std::optional<int> message_id(std::string_view name);
std::string_view message_name(int id);  // empty when the id is not defined

// Parses a server message's text; anything but a JSON object raises RuntimeError.
engine::Json parse_payload(std::string_view text);

// Parses and decodes a server message's text into its record (S_OutCard and the rest below); a
// refusal names the message: decode_payload<S_OutCard>(text).
template <class T>
T decode_payload(std::string_view text);

// Decodes a server payload of a defined id by its definition and drops the result: raises exactly
// when the handler of that id would refuse the payload. Ids that are never handled accept anything.
void check_server_payload(int id, const engine::Json& payload);

// Checks a client message (id and JSON text, as handed to the host) against its definition: the
// right fields with their types and ranges and nothing else, or the empty request "" where the
// message carries no data. Raises RuntimeError naming what is wrong.
void check_client_message(int id, std::string_view text);
void check_client_payload(int id, const engine::Json& payload);

// Checks a payload of any defined game message by its direction's definition: the empty text when
// it is fine, else what is wrong (for the simulated host's scenarios).
std::string message_payload_error(int id, const engine::Json& payload);

// The payload of a request without data: the JSON string "" (text `""`).
engine::Json empty_request();

// ---- Server payloads -------------------------------------------------------------------------

struct S_CheckVersion {
  static constexpr MessageType message_type = MessageType::SUB_S_CHECK_VERSION;
  std::optional<int64_t> result;  // absent or 0: the client is too old
  static S_CheckVersion decode(const engine::Json& j);
};

struct S_GameStart {  // the payload is not read
  static constexpr MessageType message_type = MessageType::SUB_S_GAME_START;
  static S_GameStart decode(const engine::Json& j);
};

struct S_OutCard {
  static constexpr MessageType message_type = MessageType::SUB_S_OUT_CARD;
  int chair = 0;
  int card = 0;
  bool reout = false;
  static S_OutCard decode(const engine::Json& j);
};

struct S_HandCards {
  static constexpr MessageType message_type = MessageType::SUB_S_HAND_CARDS;
  std::vector<int> cards;  // at most MAX_HANDCARD_COUNT
  int card_count = 0;      // 0..cards.size(); 0 means nothing to show
  bool bool_ani = false;
  bool isReconnect = false;
  static S_HandCards decode(const engine::Json& j);
};

struct GangChoice {
  int type = 0;  // a HandleTypeS kong bit
  int card = 0;
};

struct S_Operation {
  static constexpr MessageType message_type = MessageType::SUB_S_OPERATION;
  int card = 0;  // 0 for an offer that is about no single tile
  int handle_type = 0;
  int64_t from = 0;
  int64_t to = 0;
  std::vector<GangChoice> gang;  // read only for a several-kong offer without a single kong bit
  static S_Operation decode(const engine::Json& j);
};

struct S_GameDice {
  static constexpr MessageType message_type = MessageType::SUB_S_GAME_DICE;
  std::array<int, 2> dice_num{1, 1};  // 1..6 each
  int player = 0;
  static S_GameDice decode(const engine::Json& j);
};

struct S_GameConfig {
  static constexpr MessageType message_type = MessageType::SUB_S_GAME_CONFIG;
  int64_t base_gold = 0;
  int64_t consume = 0;
  int64_t ready = 0;      // seconds, not negative
  int64_t lock_time = 0;  // seconds, not negative
  std::optional<int64_t> ting_da;
  std::optional<int64_t> ting_duo;
  int64_t max_win = 0;
  int64_t ws_day = 0;  // absent counts as 0
  int64_t ws_start = 0;
  int64_t ws_end = 0;
  int64_t ws_max = 0;
  static S_GameConfig decode(const engine::Json& j);
};

struct S_GameChat {
  static constexpr MessageType message_type = MessageType::SUB_S_GAME_CHAT;
  std::string message;  // GBK
  static S_GameChat decode(const engine::Json& j);
};

struct S_GameClock {
  static constexpr MessageType message_type = MessageType::SUB_S_GAME_CLOCK;
  int chair = 0;
  int64_t clock = 0;  // seconds, not negative
  static S_GameClock decode(const engine::Json& j);
};

struct Meld {
  std::vector<int> cards;  // at most four tiles
  int type = 0;            // its HandleTypeS bit
};

struct S_GameFinish {
  static constexpr MessageType message_type = MessageType::SUB_S_GAME_FINISH;
  std::array<std::vector<int>, GAME_PLAYER> hand_cards;
  int winner = -1;  // -1 for a drawn hand
  int kind = RESULT_KIND_NULL;
  // Read only when there is a winner; absent entries of the by-chair lists count as 0 or empty.
  std::array<int64_t, GAME_PLAYER> gold{};
  std::array<std::string, GAME_PLAYER> name;
  std::array<int64_t, GAME_PLAYER> status{};
  int banker = 0;
  std::array<int64_t, GAME_PLAYER> gold_status{};
  int64_t hu_statu = 0;
  std::vector<int64_t> fan;  // the total, then up to five item counts; absent items are 0
  int64_t int_score = 0;
  int64_t hu_type = 0;
  std::array<std::vector<Meld>, GAME_PLAYER> heap_cards;
  std::vector<int> show_cards;  // the winner's standing tiles, the winning tile last
  std::vector<int> king_cards;  // ascending positions in show_cards, each inside it
  static S_GameFinish decode(const engine::Json& j);
};

struct S_UserTrust {
  static constexpr MessageType message_type = MessageType::SUB_S_USER_TRUST;
  int chair = 0;
  bool trust = false;
  static S_UserTrust decode(const engine::Json& j);
};

struct S_SendGift {
  static constexpr MessageType message_type = MessageType::SUB_S_SEND_GIFT;
  int from_chair_id = 0;
  int to_chair_id = 0;
  int64_t gift_id = 0;  // the gift layer shows nothing for ids outside 0..4
  int64_t int_num = 0;  // gifts sent, 0 or more; the gift layer bounds the flights it shows
  static S_SendGift decode(const engine::Json& j);
};

struct S_AHandCards {
  static constexpr MessageType message_type = MessageType::SUB_S_A_HAND_CARDS;
  int card_chair = 0;
  std::optional<int> card;  // the drawn tile; the server gives it only to its drawer
  static S_AHandCards decode(const engine::Json& j);
};

struct S_GangResult {
  static constexpr MessageType message_type = MessageType::SUB_S_GANG_RESULT;
  int chair_to = 0;
  int chair_from = -1;  // -1 for none
  int handle_type = 0;
  int eye_card = 0;
  static S_GangResult decode(const engine::Json& j);
};

struct S_PengResult {
  static constexpr MessageType message_type = MessageType::SUB_S_PENG_RESULT;
  int chair_to = 0;
  int chair_from = -1;
  int eye_card = 0;
  static S_PengResult decode(const engine::Json& j);
};

struct S_HuResult {
  static constexpr MessageType message_type = MessageType::SUB_S_HU_RESULT;
  int chair_to = 0;
  int chair_from = -1;     // -1 for a self-drawn win
  std::vector<int> cards;  // the winner's entry of the by-chair list; not empty when eye_card is 0
  int eye_card = 0;        // 0: the winning tile is the last of `cards`
  int64_t hu_type = 0;
  static S_HuResult decode(const engine::Json& j);
};

struct S_ChiResult {
  static constexpr MessageType message_type = MessageType::SUB_S_CHI_RESULT;
  int chair_to = 0;
  int chair_from = -1;
  int handle_type = 0;
  int eye_card = 0;
  std::array<int, 3> result_cards{};
  static S_ChiResult decode(const engine::Json& j);
};

struct S_ButtonPower {
  static constexpr MessageType message_type = MessageType::SUB_S_BUTTON_POWER;
  int64_t visible = 0;
  int64_t enable = 0;
  static S_ButtonPower decode(const engine::Json& j);
};

struct HeapMeld {
  std::vector<int> cards;  // up to the first 0, at most four tiles
  int eye_card = 0;
  int handle_type = 0;
  int chair_from = -1;
};

struct S_HeapCard {
  static constexpr MessageType message_type = MessageType::SUB_S_HEAP_CARD;
  int chair = 0;
  std::optional<std::vector<HeapMeld>> heap;  // absent: the message is dropped
  static S_HeapCard decode(const engine::Json& j);
};

struct S_HandCardsCount {
  static constexpr MessageType message_type = MessageType::SUB_S_HAND_CARDS_COUNT;
  int chair = 0;
  int card_count = 0;  // 0..MAX_HANDCARD_COUNT
  bool bool_ani = false;
  static S_HandCardsCount decode(const engine::Json& j);
};

struct S_HeapOutCard {
  static constexpr MessageType message_type = MessageType::SUB_S_HEAP_OUT_CARD;
  int chair = 0;
  std::vector<int> cards;
  int64_t islast = 0;
  static S_HeapOutCard decode(const engine::Json& j);
};

struct TingData {
  std::vector<int64_t> type;             // fan per group
  std::vector<std::vector<int>> cards;   // groups of winning tiles; 10, 20, 30 stand for a whole suit
  int count = 0;                         // cells to show, at most the tiles listed
};

struct S_TingHint {
  static constexpr MessageType message_type = MessageType::SUB_S_TING_HINT;
  std::vector<int> cards;      // candidates to discard
  std::vector<TingData> data;  // aligned with cards
  static S_TingHint decode(const engine::Json& j);
};

struct S_Banker {
  static constexpr MessageType message_type = MessageType::SUB_S_BANKER;
  int banker_id = 0;
  std::optional<bool> bool_action;  // only a present false lights the banker's wind at once
  static S_Banker decode(const engine::Json& j);
};

struct S_CardCount {
  static constexpr MessageType message_type = MessageType::SUB_S_CARD_COUNT;
  int card_count = 0;  // tiles left in the wall
  static S_CardCount decode(const engine::Json& j);
};

struct S_ReadyTime {
  static constexpr MessageType message_type = MessageType::SUB_S_READY_TIME;
  std::optional<std::array<int64_t, GAME_PLAYER>> time;  // seconds by chair; absent drops the message
  static S_ReadyTime decode(const engine::Json& j);
};

struct S_CaishenCard {
  static constexpr MessageType message_type = MessageType::SUB_S_CAISHEN_CARD;
  int caishen = 0;      // 0 is ignored
  bool kaijin = false;  // absent after a reconnect: the gold is restored, not revealed
  static S_CaishenCard decode(const engine::Json& j);
};

struct S_ZiGangCards {
  static constexpr MessageType message_type = MessageType::SUB_S_ZI_GANG_CARDS;
  int chair = 0;
  std::vector<int> cards;  // flowers, at most eight
  int count = 0;           // 0..8
  bool ref = false;
  bool kaijin = false;
  static S_ZiGangCards decode(const engine::Json& j);
};

struct S_LianZhuangCount {
  static constexpr MessageType message_type = MessageType::SUB_S_LIAN_ZHUANG_COUNT;
  int64_t zhuang = 0;  // absent counts as 0
  bool ani = false;    // read only when zhuang is above 0
  static S_LianZhuangCount decode(const engine::Json& j);
};

struct S_FriendInfo {
  static constexpr MessageType message_type = MessageType::SUB_S_FRIENDPARAMRTER_INFO;
  engine::Json code;  // the room code, a number or a text, kept as it came
  int64_t currcount = 0;
  int64_t totalcount = 0;
  int data_count = 0;  // rows, at most the entries of name and of grade
  std::vector<std::string> name;  // GBK
  std::vector<int64_t> grade;
  static S_FriendInfo decode(const engine::Json& j);
};

struct S_ZiGangCard {
  static constexpr MessageType message_type = MessageType::SUB_S_ZI_GANG_CARD;
  int chair = 0;
  int card = 0;
  int count = 0;  // 0..8
  std::optional<int64_t> buhuaCount;
  static S_ZiGangCard decode(const engine::Json& j);
};

struct S_LeaveCardsHint {
  static constexpr MessageType message_type = MessageType::SUB_S_LEAVE_CARDS_HINT;
  int64_t count = 0;
  static S_LeaveCardsHint decode(const engine::Json& j);
};

struct S_UserSeat {
  static constexpr MessageType message_type = MessageType::SUB_S_USER_SEAT;
  std::array<int, GAME_PLAYER> seat{};  // by chair, 0..3
  int64_t canChange = 1;                // absent counts as not 0
  static S_UserSeat decode(const engine::Json& j);
};

struct S_HintPower {
  static constexpr MessageType message_type = MessageType::SUB_S_HINT_POWER;
  int64_t type = 0;
  static S_HintPower decode(const engine::Json& j);
};

struct S_WinStreak {
  static constexpr MessageType message_type = MessageType::SUB_S_WIN_STREAK;
  int64_t id = 0;
  int64_t award_count = 0;
  int64_t gold = 0;
  int64_t ticket = 0;
  static S_WinStreak decode(const engine::Json& j);
};

struct S_WinStreakCount {
  static constexpr MessageType message_type = MessageType::SUB_S_WIN_STREAK_COUNT;
  int64_t count = 0;
  int64_t aim = 0;
  int64_t award_count = 0;
  int64_t gold = 0;
  int64_t ticket = 0;
  static S_WinStreakCount decode(const engine::Json& j);
};

struct S_WinStreakHint {
  static constexpr MessageType message_type = MessageType::SUB_S_WIN_STREAK_HINT;
  int64_t type = 0;
  static S_WinStreakHint decode(const engine::Json& j);
};

struct S_UserOutHint {
  static constexpr MessageType message_type = MessageType::SUB_S_USER_OUT_HINT;
  int out_card = 0;
  static S_UserOutHint decode(const engine::Json& j);
};

struct S_BuyMidAutumn {
  static constexpr MessageType message_type = MessageType::SUB_S_BUY_MID_AUTUMN;
  int64_t status = 0;  // -1 not enough ingots, 1 already owned, else bought
  int64_t index = 0;   // the chooser ignores indexes outside its eight backgrounds
  static S_BuyMidAutumn decode(const engine::Json& j);
};

struct MidAutumnEntry {
  int64_t index = 0;
  int64_t status = 0;  // 0 not owned
  int64_t ingot = 0;
};

struct S_MidAutumn {
  static constexpr MessageType message_type = MessageType::SUB_S_MID_AUTUMN;
  std::vector<MidAutumnEntry> data;
  static S_MidAutumn decode(const engine::Json& j);
};

struct S_ShowRobotCards {
  static constexpr MessageType message_type = MessageType::SUB_S_SHOW_ROBOT_CARDS;
  int nChairId = 0;
  std::vector<int> cbCardsData;
  static S_ShowRobotCards decode(const engine::Json& j);
};

// ---- Client payloads -------------------------------------------------------------------------

struct C_CheckVersion {
  static constexpr MessageType message_type = MessageType::SUB_C_CHECK_VERSION;
  int client_version = CLIENT_VERSION;
  engine::Json encode() const;
};

struct C_OutCard {
  static constexpr MessageType message_type = MessageType::SUB_C_OUTCARD;
  int out_card = 0;
  engine::Json encode() const;
};

struct C_Operation {
  static constexpr MessageType message_type = MessageType::SUB_C_OPERATION;
  int card = 0;
  int handle_type = 0;  // one HandleTypeS bit, 0 for a pass
  int64_t from = 0;
  int64_t to = 0;
  engine::Json encode() const;
};

struct C_ChangeSeat {
  static constexpr MessageType message_type = MessageType::SUB_C_CHANGE_SEAT;
  int seat = 0;
  engine::Json encode() const;
};

struct C_BuyMidAutumn {
  static constexpr MessageType message_type = MessageType::SUB_C_BUY_MID_AUTUMN;
  int index = 0;  // festival number - 1, 3..7
  engine::Json encode() const;
};

// Raises `error` again with the message's name in front.
[[noreturn]] void rethrow_for_message(MessageType id, const engine::RuntimeError& error);

template <class T>
T decode_payload(std::string_view text) {
  try {
    return T::decode(parse_payload(text));
  } catch (const engine::RuntimeError& e) {
    rethrow_for_message(T::message_type, e);
  }
}

}  // namespace client
