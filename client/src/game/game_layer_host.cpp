// The host callbacks of the game and its tear-down.
#include <algorithm>
#include <string>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_resources.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/new_player_hint.h"
#include "client/src/overlays/ready_clock.h"
#include "client/src/table_3d_layout.h"
#include "engine/actions.h"
#include "engine/armature_data.h"
#include "engine/sprite_frame_cache.h"

namespace client {
namespace {

// A queue room's tables from this number on are waiting places: the player is sent on at once.
constexpr int64_t kQueueTableFirst = 300;
constexpr int kPushTaskFinished = 1004;
constexpr int kTipTask = 5;
constexpr const char* kHintVersionKey = "228_version";

int64_t user_status(const Record& user) { return engine::json::get_int(user, "user_status"); }
bool online(const Record& user) { return user_status(user) != PlayerStatus::us_offline; }

}  // namespace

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

void game_layer::on_game_user_status(int64_t /*userid*/, int chairid, bool /*look*/, bool /*offline*/) {
  game_layer_state& s = state();
  const Record user = get_frame_tools().get_user_data(chairid);
  if (!s.isGetSeat || !s.game_user) return;
  const int view = UIHelper::switch_to_view_id(chairid);
  if (view == -1) return;
  const bool other = chairid != get_frame_tools().get_self_chair_id();
  // Ready, playing, watching or offline: his ready countdown is over.
  if (other && !waits_for_hand(user)) s.game_user->set_clock(view, -1, -1);
  if (user_status(user) == PlayerStatus::us_ready && other) {
    s.game_user->set_status(view, UserStatus::ready);
    if (s.set_play_effect.value_or(false)) get_audio_engine().ready_effect();
  }
  // In every room: a player who comes back loses the mark again.
  s.game_user->turn_outline_status(view, online(user));
}

void game_layer::on_game_user_data(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
void game_layer::on_game_user_score(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}

void game_layer::on_game_user_enter(int64_t /*userid*/, int chairid, bool /*look*/) {
  game_layer_state& s = state();
  frame_tools& tools = get_frame_tools();
  const Record user = tools.get_user_data(chairid);
  const Record room = tools.get_room_data();
  s.globals.ROOM_KIND = engine::json::get_int(room, "room_kind");
  s.globals.TABLE_ID = engine::json::as_int(engine::json::get(user, "table_id"));
  s.globals.ROOM_MODE = engine::json::get_int(room, "room_mode");
  s.globals.SELFCHAIRID = static_cast<int>(tools.get_self_chair_id());
  const bool own = chairid == s.globals.SELFCHAIRID;
  if (!own) s.table_wait_init.push_back(chairid);

  if (own || s.isGetSeat) {
    const int view = own ? VIEW_INDEX_SELF : UIHelper::switch_to_view_id(chairid);
    if (view == -1) {
      tools.write_online_logs("on_game_user_enter，viewid = -1,selfseat:" + std::to_string(s.selfSeat));
      return;
    }
    if (s.game_user) {
      game_user& users = *s.game_user;
      users.show_user(view, true);
      users.set_sex(view, engine::json::get_int(user, "user_id"), engine::json::get_int(user, "face_id"),
                    engine::json::get_int(user, "sex"));
      users.set_name(view, engine::json::get_string(user, "nickname"));
      users.set_identity(view, -1);
      users.turn_outline_status(view, online(user));
      if (view != VIEW_INDEX_SELF) {
        // Whatever ran on this panel before was not his.
        users.set_clock(view, -1, -1);
        if (user_status(user) == PlayerStatus::us_ready) {
          users.set_status(view, UserStatus::ready);
        } else if (!is_friend_room() && s.ready_time && *s.ready_time > 0 && waits_for_hand(user)) {
          const double seconds = static_cast<double>(*s.ready_time);
          users.set_clock(view, seconds, seconds);
        }
      }
    }
    audio_engine& audio = get_audio_engine();
    if (view == VIEW_INDEX_SELF) {
      // The players already at the table when the own player sits down enter silently.
      s.set_play_effect = false;
      if (s.layer) {
        s.layer->run_action(engine::Sequence::create(
            {engine::DelayTime::create(1), engine::CallFunc::create([] { state().set_play_effect = true; })}));
      }
      audio.enter_effect();
    } else if (s.set_play_effect.value_or(false)) {
      audio.enter_effect();
    }
  }

  // A queue room's waiting table sends the player on, once for the seating: the seating that this
  // request (or one made when someone left) brings does not ask again.
  if (own) {
    const bool asked = s.queue_change_asked;
    s.queue_change_asked = false;
    if (!asked && s.globals.TABLE_ID && *s.globals.TABLE_ID >= kQueueTableFirst && is_queue_room()) {
      s.queue_change_asked = true;
      on_btn_changetable();
    }
  }
}

void game_layer::on_game_user_left(int64_t /*userid*/, int chairid, bool /*look*/) {
  game_layer_state& s = state();
  auto it = std::find(s.table_wait_init.begin(), s.table_wait_init.end(), chairid);
  if (it != s.table_wait_init.end()) s.table_wait_init.erase(it);
  const int view = UIHelper::switch_to_view_id(chairid);
  if (view == -1) return;
  if (s.game_user) {
    s.game_user->show_user(view, false, true);
    s.game_user->set_status(view, UserStatus::null);
  }
  get_audio_engine().left_effect();
  // A ready player goes back into the queue when someone leaves, once for the seating: the others
  // who leave after him, and those the change of table itself takes away, ask nothing more.
  if (is_queue_room() && !s.queue_change_asked &&
      user_status(get_frame_tools().get_self_user_data()) == PlayerStatus::us_ready) {
    s.queue_change_asked = true;
    on_btn_changetable();
  }
}

void game_layer::on_game_user_chat(int64_t /*userid*/, int chairid, int64_t chat) {
  const int view = UIHelper::switch_to_view_id(chairid);
  if (view == -1) return;
  get_frame_tools().show_chat(view, chat);
}

void game_layer::on_game_send_gift(int chair_from, int chair_to, int64_t gift_id, int64_t gift_count) {
  const int from = UIHelper::switch_to_view_id(chair_from);
  const int to = UIHelper::switch_to_view_id(chair_to);
  if (from == -1 || to == -1) return;
  get_frame_tools().play_gift(from, to, gift_id, gift_count);
}

bool game_layer::on_click_back() {
  on_btn_return();
  return true;
}

void game_layer::on_push_data(int param_id, const std::string& /*param_data*/) {
  if (param_id == kPushTaskFinished) on_task_finish();
}

void game_layer::on_tip_data(int param_id, bool bool_show) {
  if (param_id != kTipTask) return;
  if (auto& point = state().img_task_point) point->set_visible(bool_show);
}

void game_layer::on_task_finish() {
  if (auto& point = state().img_task_point) point->set_visible(true);
}

void game_layer::show_new_player_hint(int /*index*/) {
  frame_tools& tools = get_frame_tools();
  const std::string saved = tools.get_config_value(kHintVersionKey, "0");
  const auto number = engine::json::try_parse(saved);
  if (number && engine::json::as_int(*number) == Game_Version) return;
  game_layer_state& s = state();
  if (s.new_player_hint) s.new_player_hint->show_hint(1);
  tools.set_config_value(kHintVersionKey, std::to_string(Game_Version));
}

}  // namespace client
