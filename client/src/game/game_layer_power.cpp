// Button power, clearing the table before a hand, and the hint images' animations.
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/ready_clock.h"
#include "client/src/table_3d_layout.h"
#include "engine/actions.h"

namespace client {
namespace {

// Sets the table's buttons, clocks and turn state from two bit masks, empties the table for a
// hand, and animates the hint images and the liuju armature. update_button_power reads one mask
// for what shows and one for what reacts to touch, then opens or ends the player's own turn.
// clear_table resets what a hand left behind and uses play_liuju(false) for part of it. The
// widgets are shared through state() and may be missing, so they are tested before use.
bool has(int64_t bits, int64_t bit) { return (bits & bit) != 0; }

// A table button shown by power and touchable by enable.
void apply(const std::shared_ptr<button_event>& button, int64_t power, int64_t enable, int64_t bit) {
  if (!button) return;
  button->set_visible(has(power, bit));
  button->set_touch_enabled(has(enable, bit));
}

void hide(const std::shared_ptr<engine::Node>& node) {
  if (node) node->set_visible(false);
}

// Just above the own hand, where the hint images stand unless told otherwise.
engine::Vec2 hint_place(const game_layer_state& s, std::optional<engine::Vec2> position) {
  if (position) return *position;
  // The height is 173 times the hand's scale: at a scale of 0.5 the image stands at 86.5.
  return engine::Vec2(s.visibleSize.width / 2, (108 + 65) * s.HAND_CARD_SCALE);
}

}  // namespace

void game_layer::update_button_power(int64_t power, int64_t enable) {
  game_layer_state& s = state();
  apply(s.btn_invite, power, enable, BUTTON_POWER_FRIEND);
  // Handled apart from apply because the enable bit also sets this button's brightness.
  if (s.ptr_btn_start) {
    s.ptr_btn_start->set_visible(has(power, BUTTON_START));
    s.ptr_btn_start->set_touch_enabled(has(enable, BUTTON_START));
    s.ptr_btn_start->set_bright(has(enable, BUTTON_START));
  }
  apply(s.ptr_btn_changetable, power, enable, BUTTON_CHANGETABLE);
  apply(s.btn_grade, power, enable, BUTTON_GRADE);

  // Friend rooms skip both clocks, even when their bits are set.
  if (!is_friend_room()) {
    if (has(power, BUTTON_POWER_CLOCK) && s.ready_time) {
      const double seconds = static_cast<double>(*s.ready_time);
      if (s.game_user) s.game_user->set_clock(VIEW_INDEX_SELF, seconds, seconds, has(enable, BUTTON_POWER_CLOCK));
      UIHelper::show_clock(-1, *s.ready_time);
    }
    if (has(power, BUTTON_POWER_LOCK) && s.ready_lock) {
      // Without room settings there is no lock time: the lock clock stops instead.
      s.ready_lock->set_ready_clock(s.lock_time, true);
    }
  }

  // Acts on the bit alone; whether the start button is shown or enabled plays no part.
  if (has(power, BUTTON_AUTO_START)) on_btn_ready(2);

  // The own turn wins when both turn bits are set. A power of 0 ends the turn like
  // BUTTON_NO_OUTCARD, while a non-zero power with neither bit leaves the turn as it was.
  if (has(power, BUTTON_OUTCARD)) {
    get_cards_3d_layout().setHandCardsCanOut(true);
    hide(s.btn_ting_layer);
  } else if (has(power, BUTTON_NO_OUTCARD) || power == 0) {
    other_turn();
  }
  // After the turn's end, which hides it: power that ends the turn and says others are still
  // deciding on claims shows the hint; power without the bit says they are done.
  if (!has(power, BUTTON_HANDLE_WAIT)) {
    hide_wait_other_handle();
  } else if (s.hint_wait_other_handle) {
    s.hint_wait_other_handle->set_visible(true);
  }
}

void game_layer::clear_table() {
  game_layer_state& s = state();
  s.int_hand_card_count = {0, 0, 0, 0};
  s.client_out_card = 0;
  if (s.finish_layer) s.finish_layer->hide_layer();
  cards_3d_layout& cards = get_cards_3d_layout();
  cards.reset();
  cards.setHandCardsCanTouch(true);
  hide(s.left_card_bg);
  // Closes the task window as well, provided the armature exists.
  play_liuju(false);
  play_wait_others(false);
  hide(s.btn_ting_layer);
  hide(s.caishen_bg);
  hide(s.caishen_img);
  hide(s.friends_base_label);
  hide(s.btn_finish_layer);
  s.int_hu_view = -1;
  s.byte_caishen_card = 0;
  if (s.game_user) s.game_user->reset();
  if (s.ready_lock) s.ready_lock->set_ready_clock(-1);
  get_table_3d_layout().showTime(false);
  // The suited and honour tiles; the flowers' counts are left as they are.
  s.fill_remain_card_count(11, 49, 4);
  s.int_game_status = GameStatus::free;
}

void game_layer::play_aniUpOut(const std::shared_ptr<engine::Node>& sprite, std::optional<engine::Vec2> position,
                               std::optional<double> seconds) {
  if (!sprite) return;
  sprite->set_position(hint_place(state(), position));
  // An earlier fade may have left the sprite transparent, so full opacity comes back before the
  // hold (2 seconds by default) and the 1 second fade.
  sprite->set_opacity(255);
  sprite->set_visible(true);
  // A fade still running from an earlier call would otherwise change the opacity alongside the new
  // one.
  sprite->stop_all_actions();
  sprite->run_action(
      engine::Sequence::create({engine::DelayTime::create(seconds.value_or(2)), engine::FadeOut::create(1)}));
}

void game_layer::play_aniUpInAndOunt(const std::shared_ptr<engine::Node>& sprite,
                                     std::optional<engine::Vec2> position) {
  if (!sprite) return;
  sprite->set_position(hint_place(state(), position));
  // Starts transparent for the fade in; 1 second in, 5 held and 1 out make 7 in all.
  sprite->set_opacity(0);
  sprite->set_visible(true);
  sprite->stop_all_actions();
  sprite->run_action(engine::Sequence::create(
      {engine::FadeIn::create(1), engine::DelayTime::create(5), engine::FadeOut::create(1)}));
}

void game_layer::play_aniUpDown(const std::shared_ptr<engine::Node>& sprite, std::optional<engine::Vec2> position) {
  if (!sprite) return;
  sprite->set_position(hint_place(state(), position));
  sprite->set_visible(true);
  sprite->stop_all_actions();
  // Up 10 and down 10, 3 seconds each, so a round ends where it began. Setting the position above
  // keeps an interrupted round from shifting the next one.
  sprite->run_action(engine::RepeatForever::create(
      engine::Sequence::create({engine::EaseSineInOut(engine::MoveBy::create(3, engine::Vec2(0, 10))),
                                engine::EaseSineInOut(engine::MoveBy::create(3, engine::Vec2(0, -10)))})));
}

void game_layer::play_liuju(bool flag) {
  game_layer_state& s = state();
  // Without the armature the task window is left alone too, for either flag.
  if (!s.liuju_armature) return;
  frame_tools& tools = get_frame_tools();
  if (flag) {
    s.liuju_armature->set_visible(true);
    s.liuju_armature->get_animation()->play_with_index(3, 0);
    // Friend rooms do not open the task window, yet the closing branch runs for them as well.
    if (!is_friend_room()) tools.open_task_win();
  } else {
    s.liuju_armature->set_visible(false);
    tools.close_task_win();
  }
}

}  // namespace client
