/*
 * Shows a suggested discard beside the table and turns taps into requests to the server. build
 * lays out the panel with its card and, below it, the closing strip; set_hint_card fills and shows
 * them. _out_card holds the suggested tile, 0 for none, and gates the panel: a tap sends that
 * tile, clears it and passes the turn on. The strip sends the closing request and hides the layer.
 */
#include "client/src/overlays/out_hint_layer.h"

#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_protocol.h"
#include "client/src/overlays/audio_engine.h"

namespace client {

std::shared_ptr<out_hint_layer> out_hint_layer::create(VisibleSize size) {
  auto layer = std::make_shared<out_hint_layer>();
  layer->build(size);
  return layer;
}

void out_hint_layer::build(VisibleSize size) {
  set_content_size(engine::Size{size.width, size.height});
  set_touch_enabled(false);
  // On a 1280 by 720 screen this is (940, 240), right of the middle and in the lower half.
  const engine::Vec2 centre(size.width / 2 + 300, size.height / 4 + 60);

  img_bg_ = engine::ImageView::create(kPanel, engine::TextureResType::plist);
  img_bg_->set_position(centre);
  img_bg_->set_touch_enabled(true);
  // shared_from_this needs a shared owner, so build must run after make_shared, as in create. The
  // listeners hold the layer weakly: a strong pointer kept in its own children would form a cycle
  // and keep it alive.
  std::weak_ptr<out_hint_layer> self = std::static_pointer_cast<out_hint_layer>(shared_from_this());
  img_bg_->add_touch_event_listener([self](engine::Widget*, engine::TouchEventType phase) {
    if (auto layer = self.lock()) layer->on_panel_touch(phase);
  });
  add_child(img_bg_);

  card_ = get_cards_3d_layout().getNewHandCard(true);
  card_->set_position(0, 15);
  card_->set_scale(0.65);
  img_bg_->add_child(card_);

  // The strip's pictures stand from its lower left corner (a layout's anchor).
  btn_close_hint_ = engine::Layout::create();
  btn_close_hint_->set_content_size(engine::Size{110, 22});
  // Half the strip's size (55 by 11) is taken off, so its middle lies 60 below the panel's centre.
  btn_close_hint_->set_position(centre.x - 55, centre.y - 60 - 11);
  btn_close_hint_->set_touch_enabled(true);
  btn_close_hint_->add_touch_event_listener([self](engine::Widget*, engine::TouchEventType phase) {
    if (auto layer = self.lock()) layer->on_strip_touch(phase);
  });
  add_child(btn_close_hint_);
  auto box = engine::ImageView::create(kBox, engine::TextureResType::plist);
  box->set_position(15, 11);
  btn_close_hint_->add_child(box);
  tick_ = engine::ImageView::create(kTick, engine::TextureResType::plist);
  tick_->set_position(15, 11);
  tick_->set_visible(false);
  btn_close_hint_->add_child(tick_);
  auto text = engine::ImageView::create(kText, engine::TextureResType::plist);
  text->set_position(70, 11);
  btn_close_hint_->add_child(text);

  set_visible(false);
}

void out_hint_layer::set_hint_card(int tile) {
  _out_card = tile;
  card_->showCard(tile, 0);
  // Clears the tick that closing an earlier suggestion set.
  tick_->set_visible(false);
  set_visible(true);
}

void out_hint_layer::hide_hint() {
  _out_card = 0;
  set_visible(false);
}

void out_hint_layer::on_panel_touch(engine::TouchEventType phase) {
  // With no tile stored a tap does nothing, so a second tap cannot send the discard twice.
  if (phase != engine::TouchEventType::ended || _out_card == 0) return;
  // Must come before hide_hint, which sets _out_card to 0.
  get_frame_tools().send_data(to_id(MessageType::SUB_C_OUTCARD), C_OutCard{_out_card}.encode());
  hide_hint();
  // As after a discard from the hand: nothing more goes out until the server's echo.
  game_layer::other_turn();
}

void out_hint_layer::on_strip_touch(engine::TouchEventType phase) {
  if (phase != engine::TouchEventType::ended) return;
  get_audio_engine().playEffect(-1);
  get_frame_tools().send_data(to_id(MessageType::SUB_C_OUT_HINT_CLOSE), empty_request());
  tick_->set_visible(true);
  // Hides the layer alone; _out_card keeps its tile, unlike after hide_hint.
  set_visible(false);
}

}  // namespace client
