#pragma once
// The frame constants that tie the frame to the host: message ids, user status codes, room bits
// and the host's feature-mask bits. Values the host or the hall fix are given as they are; the
// rest are this deployment's choice and must match what the host sends.
#include <cstdint>

namespace client {

// Frame message ids (the frame's own messages on the game channel): every id above 10000 is the
// frame's, every other id the game's.
namespace FRAME_MESSAGE {
inline constexpr int64_t SUB_GAME_CHAT = 10001;
inline constexpr int64_t SUB_GAME_REPORT = 10002;
inline constexpr int64_t SUB_GAME_KICKOUT = 10003;
inline constexpr int64_t SUB_GAME_KICKOUT_RET = 10004;
inline constexpr int64_t SUB_GAME_KICKOUT_NOTICE = 10005;
inline constexpr int64_t SUB_GAME_PRAISE = 10006;
inline constexpr int64_t SUB_GAME_PRAISE_RET = 10007;
inline constexpr int64_t SUB_GAME_PRAISE_NOTICE = 10008;
inline constexpr int64_t SUB_GAME_GIFT = 10009;
inline constexpr int64_t SUB_GAME_GIFT_RET = 10010;
inline constexpr int64_t SUB_GAME_GIFT_NOTICE = 10011;
inline constexpr int64_t SUB_GAME_CHECK_EXTRA_DATA = 10012;
inline constexpr int64_t SUB_GAME_CHECK_EXTRA_DATA_RET = 10013;
inline constexpr int64_t SUB_GAME_OBTAIN_AWARD = 10014;
inline constexpr int64_t SUB_GAME_OBTAIN_AWARD_RET = 10015;
inline constexpr int64_t SUB_GAME_RESULT_NOTICE = 10016;
inline constexpr int64_t SUB_GAME_USER_COME = 10017;
inline constexpr int64_t SUB_GAME_BROKEN_GUIDE = 10018;
inline constexpr int64_t SUB_GAME_BROKEN_GUIDE_RET = 10019;
inline constexpr int64_t SUB_GAME_VIDEO_REFUND_RET = 10020;
inline constexpr int64_t SUB_GAME_VIDEO_DOUBLE_RET = 10021;
inline constexpr int64_t SUB_GAME_LOSE_REFUND_RET = 10022;
inline constexpr int64_t SUB_GAME_ORACLE_RET = 10023;
inline constexpr int64_t SUB_GAME_CONTEST_GAME_BEGIN = 10024;
inline constexpr int64_t SUB_GAME_CONTEST_TOP_UPDATE = 10025;
inline constexpr int64_t SUB_GAME_CONTEST_RANK_UPDATE = 10026;
inline constexpr int64_t SUB_GAME_CONTEST_GAME_TALLY = 10027;
inline constexpr int64_t SUB_GAME_CONTEST_END = 10028;
inline constexpr int64_t SUB_GAME_CONTEST_TOP_REQUEST = 10029;
inline constexpr int64_t SUB_GAME_CONTEST_ADVANCED = 10030;
}  // namespace FRAME_MESSAGE

// The hall's pushes that the frame handles before the game hears of them.
namespace PUSH_DATA {
inline constexpr int64_t SUB_PUSH_REDPACK = 1008;
inline constexpr int64_t SUB_PUSH_REDPACK_RESULT = 1009;
}  // namespace PUSH_DATA

// The host's user status codes (`user_status` of a user record).
namespace FRAME_USER_STATUS {
inline constexpr int64_t US_NULL = 0;
inline constexpr int64_t US_FREE = 1;
inline constexpr int64_t US_SIT = 2;
inline constexpr int64_t US_READY = 3;
inline constexpr int64_t US_LOOKON = 4;
inline constexpr int64_t US_PLAY = 5;
inline constexpr int64_t US_OFFLINE = 6;
}  // namespace FRAME_USER_STATUS

// Bits of a room record's `room_kind`.
namespace FRAME_ROOM_KIND {
inline constexpr int64_t ROOM_KIND_SCORE = 0x0001;
inline constexpr int64_t ROOM_KIND_SCGOLD = 0x0010;
inline constexpr int64_t ROOM_KIND_NOCHEAT = 0x0020;
inline constexpr int64_t ROOM_KIND_LINEUP = 0x0080;
}  // namespace FRAME_ROOM_KIND

// Bits of a room record's `limit_mask`: which entry limits are in force.
namespace Frame_Room_Limit {
inline constexpr int64_t score_min = 0x01;
inline constexpr int64_t score_max = 0x02;
inline constexpr int64_t gold_min = 0x04;
inline constexpr int64_t gold_max = 0x08;
inline constexpr int64_t charm_min = 0x10;
inline constexpr int64_t charm_max = 0x20;
}  // namespace Frame_Room_Limit

// Room mode of a friend room (`room_mode`).
inline constexpr int64_t ROOM_MODE_FRIEND = 4;

// Bits of the host's first module mask (`get_module_mask`).
namespace FRAME_MASK_MODULE {
inline constexpr int64_t MASK_MODULE_WECHAT = 0x00000020;
inline constexpr int64_t MASK_MODULE_EXCHANGE = 0x00000100;
inline constexpr int64_t MASK_MODULE_SHOP = 0x00000400;
inline constexpr int64_t MASK_MODULE_GAMELIST = 0x00001000;
inline constexpr int64_t MASK_MODULE_TASK = 0x00010000;
}  // namespace FRAME_MASK_MODULE

// Bits of the host's second module mask (`get_module_mask2`); names spelled as the hall spells them.
namespace FRAME_MASK_MODULE2 {
inline constexpr int64_t MASK_MODULE2_ORACLE = 0x00000001;
inline constexpr int64_t MASK_MODULE2_NEWPALYSINGNIN = 0x00000002;
inline constexpr int64_t MASK_MODULE2_FAITHTFAIL = 0x00000004;
inline constexpr int64_t MASK_MODULE2_EXCHANGE_LOOT = 0x00000010;
}  // namespace FRAME_MASK_MODULE2

// Bit of a user record's `master_right`: the noble rank is active.
namespace MASTER_RIGHT_MASK {
inline constexpr int64_t UMR_MASK_NOBLE_ACTIVATED = 0x00000100;
}  // namespace MASTER_RIGHT_MASK

// The side of a speech bubble, as games give it in their chat places.
namespace FRAME_CHAT_DIRECTION {
inline constexpr int64_t left_top = 0;
inline constexpr int64_t left_down = 1;
inline constexpr int64_t right_top = 2;
inline constexpr int64_t right_down = 3;
}  // namespace FRAME_CHAT_DIRECTION

// Prop ids as the host and the server know them. Award lists count gold and ingots under ids of
// their own (1 and 2); counted props start at 1000. The five gifts are consecutive, `egg` first,
// and the noble ranks too.
namespace FRAME_USER_PROP_ID {
inline constexpr int64_t gold = 1;
inline constexpr int64_t ingot = 2;
inline constexpr int64_t kick_ticket = 1001;
inline constexpr int64_t amulet = 1002;
inline constexpr int64_t double_card = 1003;
inline constexpr int64_t score_clear_card = 1004;
inline constexpr int64_t relief_crad = 1005;
inline constexpr int64_t relief_crad_pro = 1006;
inline constexpr int64_t gift_card = 1007;
inline constexpr int64_t egg = 1011;
inline constexpr int64_t brick = 1012;
inline constexpr int64_t bomb = 1013;
inline constexpr int64_t flower = 1014;
inline constexpr int64_t thumb = 1015;
inline constexpr int64_t vip_silver = 1020;
inline constexpr int64_t vip_gold = 1021;
inline constexpr int64_t vip_platinum = 1022;
inline constexpr int64_t vip_diamond = 1023;
}  // namespace FRAME_USER_PROP_ID

// The shop product bought for the gift ticket; 0 when the hall sells none (shop page 2 instead).
namespace Frame_Prop_OEM_Id {
inline constexpr int64_t gift_card = 0;
}  // namespace Frame_Prop_OEM_Id

// Status props whose expiry time the host reports.
namespace FRAME_STATUS_PROP_ID {
inline constexpr int64_t ID_PROP_STATUS_NEW_ACCOUNT = 101;
inline constexpr int64_t ID_PROP_STATUS_NOBLE_ACTIVE = 102;
inline constexpr int64_t ID_PROP_STATUS_ORACLE = 103;
inline constexpr int64_t ID_PROP_STATUS_ORACLE_A = 104;
inline constexpr int64_t ID_PROP_STATUS_ORACLE_B = 105;
inline constexpr int64_t ID_PROP_STATUS_ORACLE_C = 106;
}  // namespace FRAME_STATUS_PROP_ID

// Task kinds (a task's style label) that count as new-player tasks.
namespace FRAME_TASK_TYPE {
inline constexpr int64_t NEWPLAYER = 4;
inline constexpr int64_t NEWPLAYER_2 = 5;
inline constexpr int64_t NEWPLAYER_3 = 6;
}  // namespace FRAME_TASK_TYPE

// Address templates of the hall's task services, used when the host's URL table has none (the
// bought award always uses its own). The host's `make_url` fills the hall's keywords ({HALL_URL},
// {USERID}, ...); the services fill their placeholders {GAMEID}, {TASKID}, {MODULEID}, {PROPID},
// {PARAM} and {AWARD_KEY}.
namespace FRAME_URL_CONFIG {
inline constexpr const char* DoTaskUrl = "{HALL_URL}/task/list?userid={USERID}&gameid={GAMEID}";
inline constexpr const char* AwardTaskUrl = "{HALL_URL}/task/award?userid={USERID}&taskid={TASKID}&model={MODULEID}";
inline constexpr const char* UsePropUrl = "{HALL_URL}/prop/use?userid={USERID}&propid={PROPID}&param={PARAM}";
inline constexpr const char* BuyAwardUrl = "{HALL_URL}/award/buy?userid={USERID}&key={AWARD_KEY}";
}  // namespace FRAME_URL_CONFIG

// The gold a basic and an advanced relief card give.
inline constexpr int64_t FRAME_RELIEF_CARD_GODL = 3000;
inline constexpr int64_t FRAME_RELIEF_CARD_PRO_GODL = 10000;

// Display names of props and of the hall's games; an unknown id has no name.
const char* FRAME_USER_PROP_NAME(int64_t prop_id);
const char* FRAME_GAME_ID_NAME(int64_t game_id);

}  // namespace client
