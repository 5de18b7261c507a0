#pragma once
// The frame constants that tie the frame to the host: message ids, user status codes, room bits
// and the host's feature-mask bits. Values the host or the hall fix are given as they are; the
// rest are this deployment's choice and must match what the host sends.
#include <cstdint>

namespace client {

// Frame message ids (the frame's own messages on the game channel).
namespace FRAME_MESSAGE {
inline constexpr int64_t SUB_GAME_CHAT = 10001;
inline constexpr int64_t SUB_GAME_CHECK_EXTRA_DATA = 10012;
}  // namespace FRAME_MESSAGE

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

}  // namespace client
