#pragma once
// The frame's messages and pushes as they arrive: every id above 10000 is decoded and handled by
// the frame and never reaches the game; every other id goes to the game untouched. Pushes are
// handled by the frame first and then always passed to the game.
//
// A payload that is not JSON, or whose fields have the wrong kind (a text where a number belongs,
// an id outside what the host can hold), ends its handler with the runtime error before anything
// has changed; absent fields take their defaults.
#include <cstdint>
#include <string>

#include "engine/json.h"

namespace client {

class frame_interface;

// The frame's own message ids are those above 10000.
constexpr bool is_frame_message(int64_t id) { return id > 10000; }

void dispatch_frame_message(frame_interface& frame, int id, const std::string& data);
void dispatch_push_data(frame_interface& frame, int param_id, const std::string& param_data);
void dispatch_push_lobby_data(frame_interface& frame, const std::string& param_id, int64_t userid,
                              const std::string& param_data);

// One handler per handled frame message, each taking the decoded record.
namespace frame_handlers {
void on_frame_user_chat(frame_interface& frame, const engine::Json& data);            // 10001
void on_frame_game_kickout_ret(frame_interface& frame, const engine::Json& data);     // 10004
void on_frame_game_kickout_notice(frame_interface& frame, const engine::Json& data);  // 10005
void on_frame_user_praise_ret(frame_interface& frame, const engine::Json& data);      // 10007
void on_frame_game_gift_ret(frame_interface& frame, const engine::Json& data);        // 10010
void on_frame_game_gift_notice(frame_interface& frame, const engine::Json& data);     // 10011
void on_frame_game_check_awawd_ret(frame_interface& frame, const engine::Json& data); // 10013
void on_frame_game_award_ret(frame_interface& frame, const engine::Json& data);       // 10015
void on_frame_game_result_notice(frame_interface& frame, const engine::Json& data);   // 10016
void on_frame_game_user_come(frame_interface& frame, const engine::Json& data);       // 10017
void on_frame_broke_guide_ret(frame_interface& frame, const engine::Json& data);      // 10019
void on_frame_lose_refund_ret(frame_interface& frame, const engine::Json& data);      // 10022
void on_frame_oracle_ret(frame_interface& frame, const engine::Json& data);           // 10023
// The push handlers take the JSON text.
void on_redpack_rain(frame_interface& frame, const std::string& text);  // 1008
void on_redpack_res(frame_interface& frame, const std::string& text);   // 1009
}  // namespace frame_handlers

}  // namespace client
