/*
 * Walks a new player through a short chain of hints, one visible at a time. build makes a hand and
 * a hint button for each step, all hidden; show_hint clears every step, shows the asked one and
 * starts its timer. A tap and the timer's end both arrive in on_btn_hint, which hides the step and
 * calls show_hint for the next until the last is done. Steps are numbered from 1, the arrays from
 * 0.
 */
#include "client/src/overlays/new_player_hint.h"

#include <string>

#include "engine/actions.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"

namespace client {
namespace {
// Marks the timed fade, so that it can be stopped by tag without touching other actions on the
// button.
constexpr int kHintTag = 0x4e50;
}

std::shared_ptr<new_player_hint> new_player_hint::create(VisibleSize size) {
  auto hint = std::make_shared<new_player_hint>();
  hint->build(size);
  return hint;
}

void new_player_hint::build(VisibleSize size) {
  set_content_size(engine::Size{size.width, size.height});
  set_anchor_point(0, 0);
  set_touch_enabled(false);
  // The gap moves both steps inwards from the sides: with w = 1280 and m = 40 the hands stand at x
  // = 220 and 1190.
  const double w = size.width, h = size.height, m = game_layer::state().screenGap;
  const engine::Vec2 hands[count] = {{180 + m, h - 150}, {w - 50 - m, h - 150}};
  const engine::Vec2 hints[count] = {{380 + m, h - 170}, {w - 250 - m, h - 170}};
  for (int step = 1; step <= count; ++step) {
    const auto i = static_cast<size_t>(step - 1);
    img_hand_list[i] = UIHelper::create_img(this, hands[i], std::string("228_hand.png"), UIHelper::SOURCE_ATLAS);
    img_hand_list[i]->set_visible(false);
    btn_hint_list[i] = UIHelper::create_btn(this, hints[i],
                                            "resources/228_new_player_hint_" + std::to_string(step) + ".png");
    btn_hint_list[i]->set_visible(false);
    btn_hint_list[i]->add_touch_event_listener([this, step](engine::Widget* sender, engine::TouchEventType phase) {
      on_btn_hint(sender, phase, step);
    });
  }
}

void new_player_hint::show_hint(int index) {
  // An index out of range returns before anything is cleared, so a step on screen stays.
  if (index < 1 || index > count) return;
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    img_hand_list[i]->set_visible(false);
    // A timer left running on another step would later end it and advance the chain out of turn.
    btn_hint_list[i]->stop_action_by_tag(kHintTag);
    btn_hint_list[i]->set_visible(false);
  }
  const auto i = static_cast<size_t>(index - 1);
  img_hand_list[i]->set_visible(true);
  auto& hint = btn_hint_list[i];
  hint->set_visible(true);
  // An earlier run may have faded the button out, fully or in part.
  hint->set_opacity(255);
  auto run = engine::Sequence::create(
      {engine::DelayTime::create(6), engine::FadeOut::create(1), engine::CallFunc::create([this, index] {
         on_btn_hint(nullptr, engine::TouchEventType::ended, index);
       })});
  run->set_tag(kHintTag);
  hint->run_action(run);
}

void new_player_hint::on_btn_hint(engine::Widget* /*sender*/, engine::TouchEventType phase, int index) {
  if (phase != engine::TouchEventType::ended || index < 1 || index > count) return;
  const auto i = static_cast<size_t>(index - 1);
  // After a tap the timer is still pending; left alone, it would fire later and show the next step
  // again.
  btn_hint_list[i]->stop_action_by_tag(kHintTag);
  img_hand_list[i]->set_visible(false);
  btn_hint_list[i]->set_visible(false);
  if (index < count) show_hint(index + 1);
}

engine::ImageView* new_player_hint::hand(int index) const {
  return index >= 1 && index <= count ? img_hand_list[static_cast<size_t>(index - 1)].get() : nullptr;
}

engine::Button* new_player_hint::hint(int index) const {
  return index >= 1 && index <= count ? btn_hint_list[static_cast<size_t>(index - 1)].get() : nullptr;
}

}  // namespace client
