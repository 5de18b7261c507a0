// The claim handlers: the claim offer to the own player, the chi, peng and kong results of any
// player, and the win.
#include "client/src/game/game_event.h"

namespace client {

void game_event::on_event_handle_type(const S_Operation& /*msg*/) {}
void game_event::on_event_chi_result(const S_ChiResult& /*msg*/) {}
void game_event::on_event_peng_result(const S_PengResult& /*msg*/) {}
void game_event::on_event_gang_result(const S_GangResult& /*msg*/) {}
void game_event::on_event_hu_result(const S_HuResult& /*msg*/) {}

}  // namespace client
