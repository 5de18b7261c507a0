#include "client/src/overlays/card_layer.h"

#include <algorithm>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_protocol.h"
#include "client/src/overlays/audio_engine.h"

namespace client {

// ---- big discard tile ----

std::shared_ptr<big_card_sprite> big_card_sprite::create() {
  auto big = std::make_shared<big_card_sprite>();
  big->set_visible(false);
  return big;
}

void big_card_sprite::set_card(int value) {
  if (value < 11 || value > 58) return;
  byte_card_ = value;
}

// ---- the card layer ----

std::shared_ptr<card_layer> card_layer::create(VisibleSize size) {
  auto layer = std::make_shared<card_layer>();
  layer->build(size);
  return layer;
}

void card_layer::build(VisibleSize size) {
  size_ = size;
  set_content_size(engine::Size{size.width, size.height});
  for (auto& big : table_big_card_) {
    big = big_card_sprite::create();
    add_child(big);
  }
  cards_3d_layout& cards = get_cards_3d_layout();
  std::weak_ptr<card_layer> self = std::static_pointer_cast<card_layer>(shared_from_this());
  cards.setOutCardEndFunc([self](int seat, engine::Vec2 point) {
    if (auto layer = self.lock()) layer->play_point(seat, point);
  });
  auto discard = [self](int tile) {
    if (auto layer = self.lock()) layer->out_card(tile);
  };
  cards.setClickCardOutFunc(discard);
  cards.setMoveCardOutFunc(discard);
  cards.setSortCardsFunc([](CardList& list) {
    return game_layer::sort_cards_by_size(list, static_cast<int>(list.size()), game_layer::state().byte_caishen_card);
  });
  cards.setFindCardInHandPositionFunc([self](CardList& others, int tile) {
    auto layer = self.lock();
    return layer ? layer->find_new_card_index(others, tile) : 1;
  });
}

big_card_sprite* card_layer::big_card(int view) const {
  return view >= 1 && view <= 4 ? table_big_card_[static_cast<size_t>(view - 1)].get() : nullptr;
}

void card_layer::out_card(int tile) {
  cards_3d_layout& cards = get_cards_3d_layout();
  cards.setHandCardsCanTouch(true);
  game_layer::other_turn();
  get_frame_tools().send_data(to_id(MessageType::SUB_C_OUTCARD), C_OutCard{tile}.encode());
  get_audio_engine().playEffect(KindSound::outcards);
  get_audio_engine().playCardVoice(tile, get_frame_tools().get_self_chair_id());
  game_layer::state().client_out_card = tile;
  set_big_card(VIEW_INDEX_SELF, tile);
}

void card_layer::set_big_card(int view, int tile) {
  for (auto& big : table_big_card_) big->set_visible(false);
  if (auto* big = big_card(view)) {
    big->set_card(tile);
    big->set_visible(true);
  }
}

void card_layer::hide_big_card(int /*view*/) {}

void card_layer::clear_out_card(int view) {
  if (auto* big = big_card(view)) big->set_visible(false);
}

void card_layer::clear_out_cards() {
  for (auto& big : table_big_card_) big->set_visible(false);
}

void card_layer::play_point(int position, engine::Vec2 /*point*/) {
  get_audio_engine().heap_out_card_effect();
  get_cards_3d_layout().showLastOutCardIndicator(position);
}

void card_layer::hide_point() { get_cards_3d_layout().showLastOutCardIndicator(0); }

void card_layer::set_self_hand_card(const CardList& tiles, int /*count*/, bool /*animate*/, bool /*reconnect*/) {
  mirror_ = tiles;
}

void card_layer::set_other_hand_card(int /*view*/, int /*count*/, bool /*animate*/) {}

void card_layer::insert_hand_card(int tile, int /*count*/) {
  if (mirror_) mirror_->push_back(tile);
}

void card_layer::remove_hand_card(int tile) {
  if (!mirror_) return;
  auto it = std::find(mirror_->begin(), mirror_->end(), tile);
  if (it != mirror_->end()) mirror_->erase(it);
}

int card_layer::get_card_index(int tile) const {
  if (!mirror_) return 1;
  for (size_t i = mirror_->size(); i > 0; --i) {
    if ((*mirror_)[i - 1] == tile) return i > static_cast<size_t>(MAX_HANDCARD_COUNT) ? 1 : static_cast<int>(i);
  }
  return 1;
}

int card_layer::get_cards_count() const { return mirror_ ? static_cast<int>(mirror_->size()) : 0; }

CardList card_layer::get_hand_cards() const { return mirror_.value_or(CardList{}); }

int card_layer::find_new_card_index(CardList& others, int tile) {
  if (tile == game_layer::state().byte_caishen_card) return 1;
  others.push_back(tile);
  return static_cast<int>(others.size());
}

void card_layer::do_bu_hua(int /*view*/, int /*flower*/) {}
void card_layer::set_bu_hua(int /*view*/, const CardList& /*flowers*/, int /*count*/, bool /*ref*/, bool /*kaijin*/) {}
void card_layer::showAniShuShan(int /*position*/, int /*giver_position*/) {}
void card_layer::showAniQuanShan(int /*position*/, double /*wait*/) {}
void card_layer::player_qiangjin(int /*view*/) {}
void card_layer::player_lianzhuang(int /*view*/) {}
void card_layer::player_kaijin(int /*view*/) {}

}  // namespace client
