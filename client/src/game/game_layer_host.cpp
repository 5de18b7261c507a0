// The host callbacks of the game and its tear-down.
#include "engine/armature_data.h"
#include "engine/sprite_frame_cache.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_resources.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/ready_clock.h"
#include "client/src/table_3d_layout.h"

namespace client {

void game_layer::destroy() {
  auto& frames = engine::SpriteFrameCache::instance();
  for (const auto& atlas : game_atlases()) frames.remove_sprite_frames_from_file(atlas);
  auto& armatures = engine::ArmatureDataManager::instance();
  for (const auto& file : game_animations()) armatures.remove_armature_file_info(file);
  get_cards_3d_layout().destroy();
  get_table_3d_layout().destroy();
  audio_engine& audio = get_audio_engine();
  audio.stopAllEffects();
  audio.endBackground();
  game_layer_state& s = state();
  if (s.finish_layer) s.finish_layer->shut_clock();
  if (s.layer) s.layer->unschedule("game_layer.table_clock");
  if (s.ready_lock) s.ready_lock->set_ready_clock(-1);
}

void game_layer::on_game_message(int id, const std::string& data) {
  game_layer_state& s = state();
  if (!s.bHaveCheckVersion) {
    UIHelper::check_client_version();
    s.bHaveCheckVersion = true;
  }
  get_game_event().switchMessage(id, data);
}

void game_layer::on_game_user_enter(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
void game_layer::on_game_user_left(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
void game_layer::on_game_user_status(int64_t /*userid*/, int /*chairid*/, bool /*look*/, bool /*offline*/) {}
void game_layer::on_game_user_data(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
void game_layer::on_game_user_score(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
void game_layer::on_game_user_chat(int64_t /*userid*/, int /*chairid*/, int64_t /*chat*/) {}
void game_layer::on_game_send_gift(int /*chair_from*/, int /*chair_to*/, int64_t /*gift_id*/, int64_t /*gift_count*/) {}
void game_layer::on_click_back() {}
void game_layer::on_push_data(int /*param_id*/, const std::string& /*param_data*/) {}
void game_layer::on_tip_data(int /*param_id*/, bool /*bool_show*/) {}
void game_layer::on_task_finish() {}
void game_layer::show_new_player_hint(int /*index*/) {}

}  // namespace client
