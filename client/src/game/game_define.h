#pragma once
// The game's shared constants: versions, tile values and indexes, message ids, the server's claim
// bits, status and power tables, sound ids, host user and room values, seats, festival skins and
// table-button tags, plus the four list utilities. Loaded before every other game module.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/error.h"

namespace client {

// Versions and scale.
inline constexpr int CLIENT_VERSION = 11;    // sent in SUB_C_CHECK_VERSION
inline constexpr int Game_Version = 101;     // first-run hint version, saved under "228_version"
inline constexpr double UI_SCALE = 0.8;      // table buttons and head-up plates

// Tile value = 10 * (colour + 1) + rank.
enum CARD_COLOR : int {
  CR_WAN = 0,   // characters 11..19
  CR_TONG = 1,  // dots 21..29
  CR_SUO = 2,   // bamboo 31..39
  CR_ZI = 3,    // honours 41..47
  CR_HUA = 4,   // flowers 51..58
};

inline constexpr int INVALID_CARD = 0;        // no tile, or a face-down tile
inline constexpr int CARD_INDEX_34 = 34;      // suit and honour kinds; index of the first flower
inline constexpr int CARD_INDEX_42 = 42;      // index slots, flowers included
inline constexpr int CARD_INDEX_MAX = 42;
inline constexpr int INVALID_BYTE = 255;      // index of tile value 0
inline constexpr int MAX_CAISHEN = 4;         // copies of the gold tile one hand can hold
inline constexpr int MAX_HANDCARD_COUNT = 17; // most tiles in one hand

namespace CardInfo {
inline constexpr int CARD_RESOURCE_WIDTH = 72;
inline constexpr int CARD_RESOURCE_HEIGHT = 108;
}  // namespace CardInfo

// Game message ids: server to client 100..153, client to server 1000..1013. Names and payloads live
// with the protocol (game_protocol.h).
enum class MessageType : int {
  SUB_S_CHECK_VERSION = 100,
  SUB_S_GAME_START = 101,
  SUB_S_OUT_CARD = 102,
  SUB_S_HAND_CARDS = 103,
  SUB_S_OPERATION = 104,
  SUB_S_OPERATION_RESULT = 105,
  SUB_S_GAME_DICE = 106,
  SUB_S_GAME_CONFIG = 107,
  SUB_S_GAME_CHAT = 108,
  SUB_S_START_OUT_CARD = 109,
  SUB_S_USER_STATUS = 110,
  SUB_S_USER_RANK = 111,
  SUB_S_GAME_CLOCK = 112,
  SUB_S_GAME_FINISH = 113,
  SUB_S_USER_TRUST = 114,
  SUB_S_SEND_GIFT = 115,
  SUB_S_GAME_INFO = 116,
  SUB_S_A_HAND_CARDS = 117,
  SUB_S_GANG_RESULT = 118,
  SUB_S_PENG_RESULT = 119,
  SUB_S_HU_RESULT = 120,
  SUB_S_CHI_RESULT = 121,
  SUB_S_BUTTON_POWER = 122,
  SUB_S_HEAP_CARD = 123,
  SUB_S_HAND_CARDS_COUNT = 124,
  SUB_S_HEAP_OUT_CARD = 125,
  SUB_S_TING_HINT = 126,
  SUB_S_TING_RESULT = 127,
  SUB_S_BANKER = 128,
  SUB_S_CARD_COUNT = 130,
  SUB_S_GOLD_TEXT = 131,
  SUB_S_READY_TIME = 132,
  SUB_S_OVER_USER_CHANGETABLE = 135,
  SUB_S_CAISHEN_CARD = 136,
  SUB_S_ZI_GANG_CARDS = 137,
  SUB_S_ZI_GANG_HANDLE = 138,
  SUB_S_LIAN_ZHUANG_COUNT = 139,
  SUB_S_CHANGE_CARD = 140,
  SUB_S_FRIENDPARAMRTER_INFO = 141,
  SUB_S_BI_HU = 142,
  SUB_S_ZI_GANG_CARD = 143,
  SUB_S_LEAVE_CARDS_HINT = 144,
  SUB_S_USER_SEAT = 145,
  SUB_S_HINT_POWER = 146,
  SUB_S_WIN_STREAK = 147,
  SUB_S_WIN_STREAK_COUNT = 148,
  SUB_S_WIN_STREAK_HINT = 149,
  SUB_S_USER_OUT_HINT = 150,
  SUB_S_BUY_MID_AUTUMN = 151,
  SUB_S_MID_AUTUMN = 152,
  SUB_S_SHOW_ROBOT_CARDS = 153,

  SUB_C_CHECK_VERSION = 1000,
  SUB_C_OUTCARD = 1001,
  SUB_C_OPERATION = 1002,
  SUB_C_TRUST = 1003,
  SUB_C_NO_TRUST = 1004,
  SUB_C_SEND_GIFT = 1005,
  SUB_C_TING_ANSWER = 1006,
  SUB_C_XUAN_ZI_GANG = 1007,
  SUB_C_OVER_USER_OUT = 1008,
  SUB_C_OVER_USER_CHANGETABLE = 1009,
  SUB_C_CHANGE_SEAT = 1010,
  SUB_C_CHAT_ID = 1011,
  SUB_C_OUT_HINT_CLOSE = 1012,
  SUB_C_BUY_MID_AUTUMN = 1013,
};

constexpr int to_id(MessageType t) { return static_cast<int>(t); }

// Server claim bits. An offer may combine several; a result carries exactly one.
enum HandleTypeS : int {
  HT_MJ_NULL = 0x0000,
  HT_MJ_CANCEL = 0x0001,       // never sent: a pass goes out as 0
  HT_MJ_RIGHTCHI = 0x0002,     // chi, claimed tile highest
  HT_MJ_ZHONGCHI = 0x0004,     // chi, claimed tile in the middle
  HT_MJ_LEFTCHI = 0x0008,      // chi, claimed tile lowest
  HT_MJ_PENG = 0x0010,
  HT_MJ_MINGGANG1 = 0x0020,    // exposed kong on a discard
  HT_MJ_MINGGANG2 = 0x0040,    // added kong
  HT_MJ_ANGANG = 0x0080,       // concealed kong
  HT_MJ_HU = 0x0100,
  HT_MJ_DUOGANG = 0x0200,      // several kongs offered at once; also the answer for an added or concealed one
  HT_MJ_HU_MINGGANG2 = 0x0400, // a robbed added kong
};

// Two values of this type exist side by side: the host's table status and the game's own status.
namespace GameStatus {
inline constexpr int free = 0;
inline constexpr int playing = 1;
inline constexpr int out_card = 2;
inline constexpr int hu = 3;
inline constexpr int finish = 4;
}  // namespace GameStatus

// Bits of both fields of SUB_S_BUTTON_POWER.
enum ButtonPower : int64_t {
  BUTTON_OUTCARD = 0x00000001,
  BUTTON_START = 0x00000002,
  BUTTON_CHANGETABLE = 0x00000004,
  BUTTON_NO_OUTCARD = 0x00000008,
  BUTTON_GRADE = 0x00000010,
  BUTTON_AUTO_START = 0x00000020,
  BUTTON_POWER_AGAIN = 0x00000040,
  BUTTON_POWER_CLOCK = 0x00000080,
  BUTTON_HANDLE_WAIT = 0x00000100,
  BUTTON_POWER_LOCK = 0x00000200,
  BUTTON_POWER_FRIEND = 0x00002000,
};

// Bits of SUB_S_HINT_POWER; only the last two are acted upon.
enum HintPower : int64_t {
  HINT_WAIT_HANDLE = 0x00000001,
  HINT_WAIT_QIANGGANG = 0x00000002,
  HINT_CHENGBAO2 = 0x00000004,
  HINT_CHENGBAO3 = 0x00000008,
  HINT_PENGGANG = 0x00000010,
  HINT_FENZHANG = 0x00000020,
  HINT_BANKER_OUT = 0x00000040,
};

// Win-kind bits of a win result and of the hand's end.
enum HuType : int64_t {
  HT_HU_NULL = 0x00000000,
  HT_PAI_HU = 0x00000001,
  HT_PING_1 = 0x00000002,
  HT_PING_2 = 0x00000004,
  HT_SAN_CAI_SHEN = 0x00000008,
  HT_JIN_QUE = 0x00000010,
  HT_JIN_LONG = 0x00000020,
  HT_HUN_YI_SE = 0x00000040,
  HT_QING_YI_SE = 0x00004000,
  HT_QIANG_JIN = 0x00010000,
  HT_TIAN_HU = 0x00020000,
  HT_ZI_MO = 0x00040000,
};

// The own result of a hand (`kind` of SUB_S_GAME_FINISH).
enum ResultKind : int {
  RESULT_KIND_WIN = 0,
  RESULT_KIND_LOST = 1,
  RESULT_KIND_DRAW = 2,
  RESULT_KIND_FLEE = 3,
  RESULT_KIND_NULL = 4,
};

// Sound ids. Effects go to the effect player, voices to the voice player; tile values are voice ids
// too, so the claim voices take tens that no tile uses.
namespace KindSound {
inline constexpr int start = 0;
inline constexpr int dice = 1;
inline constexpr int catch_card = 4;
inline constexpr int draw = 5;
inline constexpr int outcards = 7;
inline constexpr int win = 8;
inline constexpr int lose = 9;
inline constexpr int chi = 10;
inline constexpr int time_soon = 11;
inline constexpr int peng = 20;
inline constexpr int gang = 30;
inline constexpr int hu = 40;
inline constexpr int angang = 50;
inline constexpr int qidui = 51;
inline constexpr int qingyise = 52;
inline constexpr int qingqidui = 53;
inline constexpr int qingyoujin = 54;
inline constexpr int youjin = 55;
inline constexpr int shuangyoujin = 56;
inline constexpr int fengding = 57;
inline constexpr int buhua = 60;
inline constexpr int shudian = 70;
inline constexpr int huandian = 71;
}  // namespace KindSound

// The host's user status.
namespace PlayerStatus {
inline constexpr int us_null = 0;
inline constexpr int us_free = 1;
inline constexpr int us_sit = 2;
inline constexpr int us_ready = 3;
inline constexpr int us_lookon = 4;
inline constexpr int us_play = 5;
inline constexpr int us_offline = 6;
}  // namespace PlayerStatus

// The mark on a seat panel.
namespace UserStatus {
inline constexpr int null = 0;
inline constexpr int ready = 1;
}  // namespace UserStatus

// Bits of the room's limit mask (not used by the game).
namespace RoomLimit {
inline constexpr int64_t score_min = 0x00000001;
inline constexpr int64_t score_max = 0x00000002;
inline constexpr int64_t gold_min = 0x00000004;
inline constexpr int64_t gold_max = 0x00000008;
inline constexpr int64_t charm_min = 0x00000010;
inline constexpr int64_t charm_max = 0x00000020;
}  // namespace RoomLimit

// Room-kind bits of the room record's `room_kind`, and the friend-room mode.
inline constexpr int64_t ROOM_KIND_SCORE = 0x0001;
inline constexpr int64_t ROOM_KIND_SCGOLD = 0x0010;
inline constexpr int64_t ROOM_KIND_NOCHEAT = 0x0020;
inline constexpr int64_t ROOM_KIND_LINEUP = 0x0080;  // queue room: ready means change table
inline constexpr int64_t ROOM_MODE_FRIEND = 4;

// Host module-mask bits.
inline constexpr int64_t MASK_MODULE_SHOP = 0x00000400;
inline constexpr int64_t MASK_MODULE_WECHAT = 0x00000020;
inline constexpr int64_t MASK_MODULE_EXCHANGE = 0x00000100;
inline constexpr int64_t MASK_MODULE2_EXCHANGE_LOOT = 0x00000010;

// The values that the table scene rewrites whenever a player enters. The game state holds the one
// instance, so that every fresh client starts from these defaults.
struct GameGlobals {
  std::optional<int64_t> ROOM_KIND;  // the room's kind bits
  std::optional<int64_t> ROOM_MODE;  // the room's mode
  std::optional<int64_t> TABLE_ID;   // the entering user's table id
  int SELFCHAIRID = -1;              // the own chair from the host
};

// Seats and screen.
inline constexpr int GAME_PLAYER = 4;
inline constexpr int VIEW_INDEX_COUNT = 4;
inline constexpr int VIEW_INDEX_SELF = 3;
inline constexpr int LocalSelfChairId = 2;
inline constexpr int LocalViewId = 3;
inline constexpr int INVALID_CHAIR = -1;

namespace LAYER_ZORDER {
inline constexpr int BASE = 1;
inline constexpr int ANIMATION = 200;
inline constexpr int FINISH = 400;
inline constexpr int TOP = 500;
}  // namespace LAYER_ZORDER

// Corner of a seat's chat bubble.
namespace ChatDirection {
inline constexpr int left_top = 0;
inline constexpr int left_down = 1;
inline constexpr int right_top = 2;
inline constexpr int right_down = 3;
}  // namespace ChatDirection

// Festival skins, numbered from 1: festival n is background index n - 1.
inline constexpr int MID_AUTUMN = 4;
inline constexpr int NATIONAL_DAY = 5;
inline constexpr int CHRISTMAS_DAY = 6;
inline constexpr int NEW_YEAR_DAY = 7;
inline constexpr int SPRING_FESTIVAL = 8;
// Local dates (YYYYMMDD) of the festival offer, both days included.
inline constexpr int START_FESTIVAL = 20220127;
inline constexpr int END_FESTIVAL = 20220216;

// Tags of the table buttons; the shared touch handler dispatches on them.
enum class ButtonEventType : int {
  grade = 1,
  ready = 2,
  btn_return = 3,
  btn_chi = 4,
  btn_peng = 5,
  btn_hu = 6,
  btn_gang = 7,
  btn_cancel = 8,
  btn_menu = 9,
  btn_config = 10,
  btn_chat = 11,
  btn_voice = 12,
  btn_continue = 13,
  btn_dissolve = 14,
  btn_copy = 15,
  btn_invite = 16,
  btn_grade = 17,
  btn_changetable = 18,
  btn_out = 19,
  btn_no_trust = 20,
  btn_game_rule = 21,
  btn_menu_dissolve = 22,
  btn_voice_1 = 23,
  btn_help = 24,
  btn_ting_layer = 25,
  btn_finish_layer = 26,
  btn_task = 27,
};

// The same keys and tags without the claim buttons 4..8; it chooses the buttons' images.
inline constexpr std::array<std::pair<std::string_view, int>, 22> ButtonEventName{{
    {"grade", 1},           {"ready", 2},          {"btn_return", 3},        {"btn_menu", 9},
    {"btn_config", 10},     {"btn_chat", 11},      {"btn_voice", 12},        {"btn_continue", 13},
    {"btn_dissolve", 14},   {"btn_copy", 15},      {"btn_invite", 16},       {"btn_grade", 17},
    {"btn_changetable", 18}, {"btn_out", 19},      {"btn_no_trust", 20},     {"btn_game_rule", 21},
    {"btn_menu_dissolve", 22}, {"btn_voice_1", 23}, {"btn_help", 24},        {"btn_ting_layer", 25},
    {"btn_finish_layer", 26}, {"btn_task", 27},
}};

// List utilities. A vector always counts from its first entry, so `fromIndex` (0: the caller counts
// from 0, anything else: from 1) names the caller's numbering and copies the same entries either way.
// Each fills `dst` (growing it when short) or a new list when there is none, and returns the list.

template <class T>
std::vector<T> memcpy(std::type_identity_t<std::optional<std::vector<T>>> dst, const std::vector<T>& src,
                      int count, int fromIndex = 1) {
  (void)fromIndex;
  std::vector<T> out = dst ? std::move(*dst) : std::vector<T>{};
  if (count <= 0) return out;
  if (static_cast<size_t>(count) > src.size()) {
    throw engine::RuntimeError("memcpy: count " + std::to_string(count) + " exceeds the source's " +
                               std::to_string(src.size()) + " entries");
  }
  if (out.size() < static_cast<size_t>(count)) out.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = src[static_cast<size_t>(i)];
  return out;
}

template <class T>
std::vector<std::vector<T>> memcpy2(std::type_identity_t<std::optional<std::vector<std::vector<T>>>> dst,
                                    const std::vector<std::vector<T>>& src, int count1, int count2,
                                    int fromIndex = 1) {
  std::vector<std::vector<T>> out = dst ? std::move(*dst) : std::vector<std::vector<T>>{};
  if (count1 <= 0) return out;
  if (static_cast<size_t>(count1) > src.size()) {
    throw engine::RuntimeError("memcpy2: count " + std::to_string(count1) + " exceeds the source's rows");
  }
  if (out.size() < static_cast<size_t>(count1)) out.resize(static_cast<size_t>(count1));
  for (size_t r = 0; r < static_cast<size_t>(count1); ++r) {
    out[r] = memcpy<T>(std::move(out[r]), src[r], count2, fromIndex);
  }
  return out;
}

template <class T>
std::vector<T> memset(std::type_identity_t<std::optional<std::vector<T>>> dst, int count, const T& value,
                      int fromIndex = 1) {
  (void)fromIndex;
  std::vector<T> out = dst ? std::move(*dst) : std::vector<T>{};
  if (count <= 0) return out;
  if (out.size() < static_cast<size_t>(count)) out.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out[static_cast<size_t>(i)] = value;
  return out;
}

template <class T>
std::vector<std::vector<T>> memset2(std::type_identity_t<std::optional<std::vector<std::vector<T>>>> dst,
                                    int count1, int count2, const T& value, int fromIndex = 1) {
  std::vector<std::vector<T>> out = dst ? std::move(*dst) : std::vector<std::vector<T>>{};
  if (count1 <= 0) return out;
  if (out.size() < static_cast<size_t>(count1)) out.resize(static_cast<size_t>(count1));
  for (size_t r = 0; r < static_cast<size_t>(count1); ++r) {
    out[r] = memset<T>(std::move(out[r]), count2, value, fromIndex);
  }
  return out;
}

}  // namespace client
