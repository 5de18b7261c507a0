/*
 * Creates the table's buttons from a table of looks and routes their touches to actions. create
 * makes a hidden button that takes no touches, init applies the row found by name, and the
 * attached listener passes each phase to touchEvent, which picks a handler by tag, mostly on
 * release. The handlers work on the shared game_layer state, the frame tools and the host. Name
 * and tag are given separately, the name choosing the look and the tag the action, so a caller
 * must pass a matching pair.
 */
#include "client/src/game/button_event.h"

#include <array>
#include <optional>
#include <string>

#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "host/host.h"
#include "client/src/game/game_define.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_protocol.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/MenuLayer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/help_layer.h"
#include "client/src/overlays/ting_hint_layer.h"

namespace client {
namespace {

using T = ButtonEventType;
using Json = engine::Json;

// One row of the factory's table: the key, its images and its state after creation.
struct button_kind {
  std::string_view key;
  int tag;
  const char* image;     // none for the claim tags and the task tag
  const char* disabled;  // the ready button only
  bool shown;
  bool touchable;
};

// Some rows, such as btn_grade, are touchable while hidden, so showing them later is enough. Rows
// with both flags false, such as btn_copy, need visibility and touch turned on.
constexpr std::array<button_kind, 27> kKinds = {{
    {"grade", 1, "left_count_bg.png", nullptr, true, true},
    {"ready", 2, "btn_ready.png", "btn_already.png", false, false},
    {"btn_return", 3, "btn_return.png", nullptr, true, true},
    {"btn_chi", 4, nullptr, nullptr, false, false},
    {"btn_peng", 5, nullptr, nullptr, false, false},
    {"btn_hu", 6, nullptr, nullptr, false, false},
    {"btn_gang", 7, nullptr, nullptr, false, false},
    {"btn_cancel", 8, nullptr, nullptr, false, false},
    {"btn_menu", 9, "img_open.png", nullptr, true, true},
    {"btn_config", 10, "btn_config.png", nullptr, true, true},
    {"btn_chat", 11, "btn_chat.png", nullptr, true, true},
    {"btn_voice", 12, "btn_voice.png", nullptr, true, true},
    {"btn_continue", 13, "btn_again.png", nullptr, true, true},
    {"btn_dissolve", 14, "btn_dissolve.png", nullptr, false, false},
    {"btn_copy", 15, "btn_copy.png", nullptr, false, false},
    {"btn_invite", 16, "btn_invite.png", nullptr, false, false},
    {"btn_grade", 17, "btn_grade.png", nullptr, false, true},
    {"btn_changetable", 18, "btn_changetable.png", nullptr, false, true},
    {"btn_out", 19, "btn_out.png", nullptr, false, false},
    {"btn_no_trust", 20, "btn_no_trust.png", nullptr, true, true},
    {"btn_game_rule", 21, "btn_rule.png", nullptr, true, true},
    {"btn_menu_dissolve", 22, "btn_menu_dissolve.png", nullptr, true, true},
    {"btn_voice_1", 23, "btn_voice_1.png", nullptr, true, true},
    {"btn_help", 24, "btn_rule.png", nullptr, true, true},
    {"btn_ting_layer", 25, "btn_ting.png", nullptr, false, true},
    {"btn_finish_layer", 26, "btn_sgrade.png", nullptr, false, true},
    {"btn_task", 27, nullptr, nullptr, false, false},
}};

const button_kind* kind_of(std::string_view key) {
  for (const auto& k : kKinds) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

// Relies on the claim tags lying together, 4 to 8. A new tag placed among them would count as a
// claim too.
bool is_claim_tag(int tag) { return tag >= static_cast<int>(T::btn_chi) && tag <= static_cast<int>(T::btn_cancel); }

host::Host& host() { return client_module::get().host(); }

host::Touch host_phase(engine::TouchEventType phase) {
  switch (phase) {
    case engine::TouchEventType::began: return host::Touch::began;
    case engine::TouchEventType::moved: return host::Touch::moved;
    case engine::TouchEventType::ended: return host::Touch::ended;
    default: return host::Touch::canceled;
  }
}

// The room code as text (the server sends a number or a text).
std::string code_text(const S_FriendInfo& info) {
  // A text is taken out directly because dump would put it in quotes; a number such as 123456
  // dumps as plain digits.
  if (info.code.is_string()) return info.code.get<std::string>();
  if (info.code.is_null()) return "";
  return info.code.dump();
}

// Ready and continue: change table in a queue room, else ready.
void ready_or_change() {
  if (game_layer::is_queue_room()) {
    on_btn_changetable();
  } else {
    on_btn_ready(2);
  }
}

bool table_free() { return get_frame_tools().get_game_status() == GameStatus::free; }

}  // namespace

// ---- the factory ----

std::shared_ptr<button_event> button_event::create(std::string_view name, int tag) {
  auto btn = std::make_shared<button_event>();
  client_module* module = client_module::current();
  if (module != nullptr && !module->host().widgets.offers("UIButtonExSmall")) btn->set_touch_margin(0);
  btn->set_touch_enabled(false);
  btn->set_visible(false);
  btn->init(name, tag);
  // The listener is stored in the button itself, so it holds a raw pointer; a shared pointer would
  // make the button own itself and never be freed.
  btn->add_touch_event_listener([raw = btn.get()](engine::Widget*, engine::TouchEventType phase) {
    touchEvent(*raw, phase);
  });
  return btn;
}

void button_event::init(std::string_view name, int tag) {
  tag_ = tag;
  const button_kind* kind = kind_of(name);
  // An unknown name keeps its tag but stays hidden and untouchable, as create left it.
  if (kind == nullptr) return;
  if (kind->image != nullptr) {
    load_texture_normal(kind->image, engine::TextureResType::plist);
    if (kind->disabled != nullptr) load_texture_disabled(kind->disabled, engine::TextureResType::plist);
  }
  set_visible(kind->shown);
  set_touch_enabled(kind->touchable);
}

// ---- the shared touch handler ----

void touchEvent(button_event& button, engine::TouchEventType phase) {
  const int tag = button.tag_id();
  // The winning-tiles button hears every phase, once.
  if (tag == static_cast<int>(T::btn_ting_layer)) on_btn_ting(phase);
  // The earlier phases return inside this switch, so only a release reaches the actions below, and
  // a canceled touch triggers none of them.
  switch (phase) {
    case engine::TouchEventType::began:
      if (!is_claim_tag(tag)) get_audio_engine().playEffect(-1);
      if (tag == static_cast<int>(T::btn_voice_1)) on_btn_voice_1(phase);
      return;
    case engine::TouchEventType::moved:
      // Moves on the button are dropped; the host hears only of those outside it, where the finger
      // has slid off.
      if (tag == static_cast<int>(T::btn_voice_1) && !button.hit_test_world(button.touch_move_position())) {
        on_btn_voice_1(phase);
      }
      return;
    // Push to talk needs the cancel as well, or the host would not learn that the press it saw
    // begin is over.
    case engine::TouchEventType::canceled:
      if (tag == static_cast<int>(T::btn_voice_1)) on_btn_voice_1(phase);
      return;
    case engine::TouchEventType::ended: break;
  }
  switch (static_cast<T>(tag)) {
    case T::grade:
    case T::btn_grade: on_btn_grade(); break;
    case T::ready:
    case T::btn_continue: ready_or_change(); break;
    case T::btn_return:
    case T::btn_out: on_btn_return(); break;
    case T::btn_menu: on_btn_menu(); break;
    case T::btn_config: on_btn_config(); break;
    case T::btn_chat: on_btn_chat(); break;
    case T::btn_voice: on_btn_voice(); break;
    case T::btn_copy: on_btn_copy(); break;
    case T::btn_invite: on_btn_invite(); break;
    case T::btn_changetable: on_btn_changetable(); break;
    case T::btn_no_trust: on_btn_no_trust(); break;
    case T::btn_game_rule: on_btn_game_rule(); break;
    case T::btn_voice_1: on_btn_voice_1(phase); break;
    case T::btn_help: on_btn_help(); break;
    case T::btn_finish_layer: on_btn_finish_layer(); break;
    default: break;  // claim tags, dissolve, menu dissolve, task, and the winning tiles (above)
  }
}

// ---- the action handlers ----

void on_btn_ready(int tag) {
  frame_tools& tools = get_frame_tools();
  // Both checks come before the buttons and the table are changed here, so a refused ready leaves
  // them as they were.
  if (!table_free()) return;
  if (tools.is_short_of_gold()) return;
  game_layer_state& s = game_layer::state();
  // In ordinary rooms the start button stays in view, dimmed and dead, while change table is
  // offered.
  if (!game_layer::is_friend_room() && !game_layer::is_queue_room()) {
    if (s.ptr_btn_start) {
      s.ptr_btn_start->set_visible(true);
      s.ptr_btn_start->set_bright(false);
      s.ptr_btn_start->set_touch_enabled(false);
    }
    if (s.ptr_btn_changetable) s.ptr_btn_changetable->set_visible(true);
    if (s.table_id_bg) s.table_id_bg->set_visible(false);
  }
  // This tag is a route, not a ButtonEventType value: 1 leaves the ready step to the host, while
  // others, such as the 2 passed by ready_or_change, send it from here with the sound.
  if (tag == 1) {
    if (!host().do_ready_game) throw engine::RuntimeError("host function do_ready_game is not offered");
    host().do_ready_game();
  } else {
    tools.send_ready_data();
    get_audio_engine().ready_effect();
    // Also covers friend and queue rooms, which the block above leaves out.
    if (s.ptr_btn_start) {
      s.ptr_btn_start->set_bright(false);
      s.ptr_btn_start->set_touch_enabled(false);
    }
  }
  game_layer::clear_table();
}

void on_btn_changetable() {
  frame_tools& tools = get_frame_tools();
  if (!table_free()) return;
  if (tools.is_short_of_gold()) return;
  game_layer::clear_table();
  // A queue room also drops the button power, the helper's data and the shown players, and shows
  // the waiting state, before the new seat is requested.
  if (game_layer::is_queue_room()) {
    game_layer::update_button_power(0, 0);
    UIHelper::clear_data();
    game_layer::play_wait_others(true);
    if (auto& users = game_layer::state().game_user) users->clear_user_ui();
  }
  tools.re_sit_down();
}

void on_btn_return() {
  frame_tools& tools = get_frame_tools();
  if (table_free()) {
    tools.open_exit_win(nullptr, std::nullopt);
    return;
  }
  // During a hand only the confirm callback leaves the game; the other callback is null, so
  // declining runs nothing here.
  tools.open_hint_win(Json{{"str_con", "当前正在游戏中，是否返回大厅？"}, {"type", 1}, {"str_left", "确定"},
                           {"str_right", "取消"}},
                      [] { on_btn_return_ok(); }, nullptr);
}

// Sound is stopped first and close_game comes last, so no step here runs after closing has been
// requested.
void on_btn_return_ok() {
  audio_engine& audio = get_audio_engine();
  audio.endBackground();
  audio.stopAllEffects();
  get_frame_tools().close_game();
}

void on_btn_menu() {
  if (auto& menu = game_layer::state().m_pMenuLayer) menu->showMenu();
}

void on_btn_config() { get_frame_tools().open_config_win(1); }

void on_btn_chat() { get_frame_tools().open_chat_win(2); }

void on_btn_voice() {
  // A host without this function is passed over quietly, whereas push to talk throws when its
  // function is missing.
  if (host().offers("open_gvoice")) host().open_gvoice(1);
}

void on_btn_voice_1(engine::TouchEventType phase) {
  if (!host().game_talk) throw engine::RuntimeError("host function game_talk is not offered");
  host().game_talk(host_phase(phase));
}

void on_btn_help() {
  if (auto& help = game_layer::state().help_layer) help->show_layer();
}

void on_btn_copy() {
  const auto& info = game_layer::state().friend_info;
  if (!info) return;
  // Tested after the room info, so a missing host function throws only when there is a code to
  // copy.
  if (!host().copy_to_pasteboard) throw engine::RuntimeError("host function copy_to_pasteboard is not offered");
  host().copy_to_pasteboard("我在Velmar麻将" + code_text(*info) + "，等你来战！");
  get_frame_tools().show_hinting("已成功复制到剪贴板");
}

void on_btn_invite() {
  const auto& info = game_layer::state().friend_info;
  if (!info) return;
  const std::string code = code_text(*info);
  get_frame_tools().share_private_wechat("Velmar麻将-房间号[" + code + "]", "房间模式:4人局;点击加入游戏！", code);
}

void on_btn_grade() {
  game_layer_state& s = game_layer::state();
  // Hidden before the checks, so the tip goes away even when no grades can be shown.
  if (s.tips_bg) s.tips_bg->set_visible(false);
  if (!s.friend_info || s.friend_info->currcount <= 0) return;
  frame_tools& tools = get_frame_tools();
  if (!tools.is_func("show_game_grade")) return;
  Json grades = Json::array();
  // Without a list the grades are still shown, with an empty array.
  if (s.grade_list) {
    for (const auto& g : *s.grade_list) grades.push_back(Json{{"name", g.name}, {"grade", g.grade}});
  }
  tools.show_game_grade(Json{{"room_code", s.friend_info->code}, {"grade_list", grades}});
}

// The message id alone is the request; the body carries no data.
void on_btn_trust() { get_frame_tools().send_data(to_id(MessageType::SUB_C_TRUST), empty_request()); }

void on_btn_no_trust() { get_frame_tools().send_data(to_id(MessageType::SUB_C_NO_TRUST), empty_request()); }

void on_btn_game_rule() {
  if (host().offers("show_game_rule")) host().show_game_rule();
}

void on_btn_ting(engine::TouchEventType phase) {
  // touchEvent passes every phase of this button, so the others are dropped here and one tap shows
  // the panel once.
  if (phase != engine::TouchEventType::ended) return;
  if (auto& ting = game_layer::state().ting_hint_layer) ting->showUI(true, true);
}

void on_btn_finish_layer() {
  // A second tap hides the layer again; it is kept, not destroyed.
  if (auto& finish = game_layer::state().finish_layer) finish->set_visible(!finish->is_visible());
}

}  // namespace client
