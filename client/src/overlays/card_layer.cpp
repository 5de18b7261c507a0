/*
 * Connects the shared 3D tile layout with the game: build registers callbacks on the layout, and a
 * discard reported through them is sent to the server, voiced and shown as a big tile. Hands go
 * the other way, from the caller through this layer to the layout, either at once or in timed
 * steps. The own hand is also kept as a list of values, which changes separately from the tiles on
 * the table, so callers must update it with each draw and discard. Effects are made on first use
 * and then reused, which is why each play first resets position or running actions.
 */
#include "client/src/overlays/card_layer.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/animate.h"
#include "engine/animation.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_protocol.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"

namespace client {
namespace {

using engine::Vec2;

// Action tags of the card layer: one deal per view.
constexpr int kDealTag = 0x4c00;

// Tests the two outer bounds only; both 11 and 58 are accepted.
bool has_face(int value) { return value >= 11 && value <= 58; }

// The side seats' effects stand a little apart from their last tile.
bool is_side(int position) { return position == UserIndex::left || position == UserIndex::right; }

}  // namespace

// ---- big discard tile ----

std::shared_ptr<big_card_sprite> big_card_sprite::create() {
  auto big = std::make_shared<big_card_sprite>();
  big->load_texture(kBackdrop, engine::TextureResType::plist);
  big->set_touch_enabled(false);
  big->ptr_card_ = get_cards_3d_layout().getNewHandCard(true);
  big->ptr_card_->set_position(0, -5);
  big->ptr_card_->set_scale(1.05);
  big->add_child(big->ptr_card_);
  // Starts hidden; set_big_card brings it up through show_full.
  big->set_visible(false);
  return big;
}

void big_card_sprite::set_card(int value) {
  if (!has_face(value)) return;
  byte_card_ = value;
  ptr_card_->showCard(value, 0);
}

void big_card_sprite::stop_fades() {
  // This also cancels the delay started by hide_big_card, so a fade that has not begun yet is
  // dropped too.
  stop_all_actions();
  ptr_card_->stop_all_actions();
  // The tile fades its face and corner with it.
  for (const auto& child : ptr_card_->children()) child->stop_all_actions();
}

void big_card_sprite::show_full() {
  // A finished fade leaves the node visible but fully transparent, so set_visible alone would show
  // nothing. The tile's opacity is set separately from the backdrop's.
  set_opacity(255);
  ptr_card_->setCardOpacity(255);
  set_visible(true);
}

// ---- the card layer ----

std::shared_ptr<card_layer> card_layer::create(VisibleSize size) {
  auto layer = std::make_shared<card_layer>();
  // Must run after make_shared: build calls shared_from_this, which needs an owning shared_ptr.
  layer->build(size);
  return layer;
}

void card_layer::build(VisibleSize size) {
  size_ = size;
  set_content_size(engine::Size{size.width, size.height});
  set_touch_enabled(false);
  const double w = size.width, h = size.height;
  const double g = game_layer::state().screenGap;
  // Entries follow the views 1 to 4: top, right, own, left. On a 1280 x 720 screen with no gap,
  // view 2 gets (940, 410) and view 4 (340, 410). The gap moves both side seats inwards by the
  // same amount and is read once, here.
  point_out_cards_ = {Vec2(w / 2, h / 2 + 130), Vec2(w - 340 - g, h / 2 + 50), Vec2(w / 2, h / 2 - 70),
                      Vec2(340 + g, h / 2 + 50)};
  point_bu_hua_ = {Vec2(w / 2, h - 150), Vec2(w - 290 - g, h / 2 + 30), Vec2(w / 2, 200), Vec2(290 + g, h / 2 + 30)};
  point_kaijin_ = {Vec2(w / 2, h - 180), Vec2(w - 330 - g, h / 2 + 15), Vec2(w / 2, 180), Vec2(330 + g, h / 2 + 15)};
  for (int view = 1; view <= kViews; ++view) {
    auto big = big_card_sprite::create();
    big->set_position(point_out_cards_[at(view)]);
    big->set_scale(0.85);
    add_child(big, kBigCardZ);
    table_big_card_[at(view)] = big;
  }

  cards_3d_layout& cards = get_cards_3d_layout();
  // The layout object keeps these callbacks, so they hold the layer weakly: a shared_ptr would
  // keep it alive for as long as they stay registered, and a plain this could dangle.
  std::weak_ptr<card_layer> self = std::static_pointer_cast<card_layer>(shared_from_this());
  cards.setOutCardEndFunc([self](int seat, engine::Vec2 point) {
    if (auto layer = self.lock()) layer->play_point(seat, point);
  });
  auto discard = [self](int tile) {
    if (auto layer = self.lock()) layer->out_card(tile);
  };
  // A clicked tile and a dragged one end in the same discard.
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
  // Other views give null, which the callers below test instead of checking the range themselves.
  return is_view(view) ? table_big_card_[at(view)].get() : nullptr;
}

engine::Vec2 card_layer::out_card_point(int view) const { return is_view(view) ? point_out_cards_[at(view)] : Vec2(); }
engine::Vec2 card_layer::bu_hua_point(int view) const { return is_view(view) ? point_bu_hua_[at(view)] : Vec2(); }
engine::Vec2 card_layer::kaijin_point(int view) const { return is_view(view) ? point_kaijin_[at(view)] : Vec2(); }
int card_layer::deal_steps(int view) const { return is_view(view) ? int_hand_card_group_[at(view)] : 0; }
engine::Armature* card_layer::flower_effect(int view) const {
  return is_view(view) ? animation_bu_hua_[at(view)].get() : nullptr;
}

// ---- discards and big tiles ----

void card_layer::out_card(int tile) {
  cards_3d_layout& cards = get_cards_3d_layout();
  cards.setHandCardsCanTouch(true);
  game_layer::other_turn();
  frame_tools& tools = get_frame_tools();
  tools.send_data(to_id(MessageType::SUB_C_OUTCARD), C_OutCard{tile}.encode());
  audio_engine& audio = get_audio_engine();
  audio.playEffect(KindSound::outcards);
  audio.playCardVoice(tile, tools.get_self_chair_id());
  // The mirror keeps the tile until the echo comes; the discard handler takes it out then.
  game_layer::state().client_out_card = tile;
  // The own big tile appears at once, without waiting for the server's answer.
  set_big_card(VIEW_INDEX_SELF, tile);
}

void card_layer::set_big_card(int view, int tile) {
  // Hides all four first, so at most one big tile is on show. This happens before the view is
  // checked, so a view outside 1 to 4 just clears them.
  for (auto& big : table_big_card_) big->set_visible(false);
  big_card_sprite* big = big_card(view);
  if (!big) return;
  // A fade still waiting from an earlier discard of this view must not take the new tile away.
  big->stop_fades();
  big->set_card(tile);
  big->show_full();
}

void card_layer::hide_big_card(int view) {
  big_card_sprite* big = big_card(view);
  if (!big) return;
  // Calling again restarts the wait instead of adding a second fade. The tile stays 2.0 s, then
  // fades for 0.1 s.
  big->stop_fades();
  // The node holds the action and the action holds this callback, so a strong pointer would make a
  // cycle until the sequence ends.
  std::weak_ptr<engine::Node> weak = big->self();
  big->run_action(engine::Sequence::create(
      {engine::DelayTime::create(kBigCardStay), engine::CallFunc::create([weak] {
         auto node = std::static_pointer_cast<big_card_sprite>(weak.lock());
         if (!node) return;
         // The tile has its own fade, run beside the backdrop's so that both vanish together.
         node->card()->fadeOut(kBigCardFade);
         node->run_action(engine::FadeOut::create(kBigCardFade));
       })}));
}

void card_layer::clear_out_card(int view) {
  big_card_sprite* big = big_card(view);
  if (!big) return;
  // Without this a waiting fade would go on running on the hidden tile.
  big->stop_fades();
  big->set_visible(false);
}

void card_layer::clear_out_cards() {
  for (int view = 1; view <= kViews; ++view) clear_out_card(view);
}

void card_layer::play_point(int position, engine::Vec2 /*point*/) {
  get_audio_engine().heap_out_card_effect();
  if (is_user_index(position)) get_cards_3d_layout().showLastOutCardIndicator(position);
}

void card_layer::hide_point() { get_cards_3d_layout().showLastOutCardIndicator(0); }

// ---- hands and the mirror ----

void card_layer::show_hand_part(int view, const CardList& tiles, size_t shown) {
  // Keeps a short hand in bounds: step 3 asks for 12 tiles, but a hand of 10 shows 10.
  shown = std::min(shown, tiles.size());
  get_cards_3d_layout().setHandCards(user_index_of_view(view), tiles, static_cast<int>(shown));
}

void card_layer::deal(int view, const CardList& tiles, double step, bool sound) {
  // Each view has its own tag, so four deals can run side by side while a new deal replaces only
  // the same view's old one. The view must already be checked, since at() does not test it.
  stop_action_by_tag(kDealTag + view);
  int_hand_card_group_[at(view)] = 0;
  std::vector<engine::ActionPtr> steps;
  std::weak_ptr<engine::Node> weak = self();
  for (int n = 1; n <= kDealSteps; ++n) {
    // The delay comes before each step, so the previous hand stays on the table until the first
    // one.
    steps.push_back(engine::DelayTime::create(step));
    // Captures a copy of the tiles, because the steps run long after the caller's list may be
    // gone.
    steps.push_back(engine::CallFunc::create([weak, view, tiles, sound, n] {
      auto layer = std::static_pointer_cast<card_layer>(weak.lock());
      if (!layer) return;
      layer->int_hand_card_group_[at(view)] = n;
      // Four tiles a step; the last step shows the whole hand (a dealer's 17th tile too).
      const size_t shown = n == kDealSteps ? tiles.size() : static_cast<size_t>(4 * n);
      show_hand_part(view, tiles, shown);
      if (sound) get_frame_tools().playEffect(std::string(kDealSound));
    }));
  }
  auto sequence = engine::Sequence::create(steps);
  sequence->set_tag(kDealTag + view);
  run_action(sequence);
}

void card_layer::set_self_hand_card(const CardList& tiles, int count, bool animate, bool reconnect) {
  if (animate) {
    // The mirror is complete at once, although the table needs 2 s to show the hand. The list is
    // stored in the order given, without sorting.
    mirror_ = tiles;
    deal(VIEW_INDEX_SELF, tiles, kOwnDealStep, true);
    return;
  }
  // A deal still running would put its older tiles back at its next step.
  stop_action_by_tag(kDealTag + VIEW_INDEX_SELF);
  CardList sorted = tiles;
  // After a reconnect a hand of 3n + 2 tiles holds its just-drawn tile last: it stays there.
  const int sorted_count = reconnect && count % 3 == 2 ? count - 1 : count;
  game_layer::sort_cards_by_size(sorted, sorted_count, game_layer::state().byte_caishen_card);
  mirror_ = sorted;
  // Mirror and table receive the same sorted list, so their places agree at this point.
  get_cards_3d_layout().setHandCards(UserIndex::down, sorted);
}

void card_layer::set_other_hand_card(int view, int count, bool animate) {
  if (!is_view(view)) return;
  // Other players' tiles are unknown here, so each is InvalidValue. The clamp matters because a
  // negative count cast to size_t would become a huge length.
  const CardList backs(static_cast<size_t>(std::max(count, 0)), InvalidValue);
  if (animate) {
    deal(view, backs, kOtherDealStep, false);
    return;
  }
  stop_action_by_tag(kDealTag + view);
  get_cards_3d_layout().setHandCards(user_index_of_view(view), backs);
}

void card_layer::insert_hand_card(int tile, int count) {
  if (!mirror_ || count < 1) return;
  // Goes to the end unsorted, so the mirror's order can differ from the table's until the hand is
  // set again.
  mirror_->push_back(tile);
}

void card_layer::remove_hand_card(int tile) {
  if (!mirror_) return;
  // Removes one copy only: taking 12 from 12, 12, 15 leaves 12, 15. An absent tile changes
  // nothing.
  auto it = std::find(mirror_->begin(), mirror_->end(), tile);
  if (it != mirror_->end()) mirror_->erase(it);
}

int card_layer::get_card_index(int tile) const {
  if (!mirror_) return 1;
  // Searches from the end, so the last of equal tiles wins: in 11, 12, 12 the tile 12 gives 3. i
  // runs one above the real index, which lets the unsigned counter stop at 0 without wrapping. A
  // result of 1 can mean the first place or no match.
  for (size_t i = mirror_->size(); i > 0; --i) {
    if ((*mirror_)[i - 1] == tile) return i > static_cast<size_t>(MAX_HANDCARD_COUNT) ? 1 : static_cast<int>(i);
  }
  return 1;
}

int card_layer::get_cards_count() const { return mirror_ ? static_cast<int>(mirror_->size()) : 0; }

CardList card_layer::get_hand_cards() const { return mirror_.value_or(CardList{}); }

int card_layer::find_new_card_index(CardList& others, int tile) {
  const int gold = game_layer::state().byte_caishen_card;
  // The gold tile goes to the front, and the return comes before the push, so the list stays as it
  // was. While no gold is set, the first test keeps this rule from applying.
  if (gold != InvalidValue && tile == gold) return 1;
  others.push_back(tile);
  game_layer::sort_cards_by_size(others, static_cast<int>(others.size()), gold);
  // Finds the first of equal tiles: if sorting gives 12, 15, 15, 18, a drawn 15 goes to place 2.
  auto it = std::find(others.begin(), others.end(), tile);
  return it == others.end() ? 1 : static_cast<int>(it - others.begin()) + 1;
}

// ---- flowers ----

void card_layer::play_flower_effect(int view) {
  // A reference to the view's slot, so the armature made below is kept for later flowers. If it
  // cannot be made, the slot stays null and the next call tries again. Callers check the view
  // first.
  engine::ArmaturePtr& slot = animation_bu_hua_[at(view)];
  if (!slot) {
    slot = engine::Armature::create(kFlowerArmature);
    if (!slot) return;
    slot->set_position(point_bu_hua_[at(view)]);
    slot->set_scale(0.7);
    add_child(slot, kFlowerZ);
  }
  // Stopping first makes a second flower in quick succession start the movement afresh.
  slot->get_animation()->stop();
  slot->get_animation()->play_with_index(kFlowerMovement, 0);
}

void card_layer::do_bu_hua(int view, int flower) {
  if (!is_view(view)) return;
  play_flower_effect(view);
  // Hands over one new flower, while set_bu_hua passes the view's whole list.
  get_cards_3d_layout().buHua(user_index_of_view(view), flower);
}

void card_layer::set_bu_hua(int view, const CardList& flowers, int /*count*/, bool ref, bool kaijin) {
  if (!is_view(view)) return;
  get_cards_3d_layout().setHuaCards(user_index_of_view(view), flowers);
  // The whole list can be set silently: the effect plays only with ref true and kaijin false.
  if (ref && !kaijin) play_flower_effect(view);
}

// ---- the win's strike and flash ----

void card_layer::play_frames(engine::SpritePtr& sprite, engine::Vec2 anchor, const char* prefix, int frames,
                             engine::Vec2 point, double scale, double wait) {
  if (!sprite) {
    sprite = engine::Sprite::create();
    // The anchor is applied only when the sprite is made, so each sprite must be used with one
    // anchor throughout. The position set here is replaced by point below.
    sprite->set_anchor_point(anchor);
    sprite->set_position(size_.width / 2, size_.height / 2);
    add_child(sprite, kEffectZ);
  }
  std::vector<std::string> names;
  // Frame files count from 1. At 0.1 s a frame, the 12 of the strike last 1.2 s and the 8 of the
  // flash 0.8 s.
  for (int i = 1; i <= frames; ++i) names.push_back(std::string(prefix) + std::to_string(i) + ".png");
  auto animation = engine::Animation::from_frame_names(names, kFrameDelay);
  // The sprite is made without a picture, so going back to its original frame keeps the last frame
  // from staying on screen.
  animation->set_restore_original_frame(true);
  // The sprite is shared by successive plays; an earlier animation or wait would otherwise compete
  // with the new one.
  sprite->stop_all_actions();
  sprite->set_position(point);
  sprite->set_scale(scale);
  if (wait > 0) {
    sprite->run_action(engine::Sequence::create({engine::DelayTime::create(wait), engine::Animate::create(animation)}));
  } else {
    sprite->run_action(engine::Animate::create(animation));
  }
}

void card_layer::showAniShuShan(int position, int giver_position) {
  if (!is_user_index(position)) return;
  cards_3d_layout& cards = get_cards_3d_layout();
  std::optional<CardPositionInfo> info;
  Vec2 shift;
  // A valid giver means the win came from that seat's discard; -1 means it came from the winner's
  // own hand. Any other giver leaves info empty, and neither picture nor sound follows.
  if (is_user_index(giver_position)) {
    info = cards.getLastVisibleCardInfo(giver_position, LayoutCardsType::out);
  } else if (giver_position == -1) {
    info = cards.getLastVisibleCardInfo(position, LayoutCardsType::hand);
    if (is_side(position)) shift = Vec2(-45, 15);
  }
  if (!info) return;
  const Vec2 point(info->x + shift.x, info->y + shift.y);
  const double h = size_.height;
  // Seats higher on the screen get a smaller strike. With a height of 720, y = 100 gives 0.8, 300
  // gives 0.7, 500 gives 0.6 and 600 gives 0.5.
  const double scale = point.y < h / 4 ? 0.8 : point.y < h / 2 ? 0.7 : point.y < h * 3 / 4 ? 0.6 : 0.5;
  // The anchor height of 0.16 puts the tile near the foot of the picture, so most of the strike
  // rises above it.
  play_frames(shushan_, Vec2(0.5, 0.16), kStrikeFrames, kStrikeFrameCount, point, scale, 0);
  get_audio_engine().playEffect(KindSound::shudian);
}

void card_layer::showAniQuanShan(int position, double wait) {
  if (!is_user_index(position)) return;
  auto info = get_cards_3d_layout().getLastVisibleCardInfo(position, LayoutCardsType::hand);
  // With no hand tile to be found there is no place for the flash, and the sound is left out as
  // well.
  if (!info) return;
  const Vec2 shift = is_side(position) ? Vec2(-50, 10) : Vec2();
  double scale = 1.0;
  // Sized by seat: the own hand gets the largest flash, the seat opposite the smallest.
  switch (position) {
    case UserIndex::down: scale = 1.6; break;
    case UserIndex::left: scale = 1.0; break;
    case UserIndex::right: scale = 0.9; break;
    default: scale = 0.7; break;
  }
  play_frames(quanshan_, Vec2(0.5, 0.5), kFlashFrames, kFlashFrameCount, Vec2(info->x + shift.x, info->y + shift.y),
              scale, wait);
  // Only the frames wait; the sound starts at once.
  get_audio_engine().playEffect(KindSound::huandian);
}

// ---- skeletal effects ----

engine::Armature* card_layer::effect(engine::ArmaturePtr& slot, const char* name, int z) {
  // A failed load leaves the slot null, so callers test the result and a later call tries again.
  if (!slot) {
    slot = engine::Armature::create(name);
    if (!slot) return nullptr;
    add_child(slot, z);
  }
  return slot.get();
}

void card_layer::player_qiangjin(int view) {
  if (!is_view(view)) return;
  if (engine::Armature* ani = effect(qiangjin_, kCardArmature, kEffectZ)) {
    // Set on each call, because one armature serves all four views.
    ani->set_position(point_bu_hua_[at(view)]);
    ani->get_animation()->play(kQiangjin);
  }
}

void card_layer::player_lianzhuang(int view) {
  if (!is_view(view)) return;
  if (engine::Armature* ani = effect(lianzhuang_, kCardArmature, kEffectZ)) {
    ani->set_position(point_bu_hua_[at(view)]);
    ani->get_animation()->play(kLianzhuang);
  }
}

void card_layer::player_kaijin(int view) {
  if (!is_view(view)) return;
  const Vec2 point = point_kaijin_[at(view)];
  // The gold tile rises from the reveal: it waits 80 points above it for its own sequence.
  const game_layer_state& s = game_layer::state();
  if (s.caishen_img) {
    // The gold tile may have another parent than this layer, so the point goes through world
    // coordinates into that parent's space. For view 3 the reveal is at y = 180 and the tile at
    // 260, both in this layer's space.
    const Vec2 world = convert_to_world_space_ar(Vec2(point.x, point.y + 80));
    engine::Node* parent = s.caishen_img->parent();
    s.caishen_img->set_position(parent ? parent->convert_to_node_space_ar(world) : world);
  }
  // Placed after the gold tile's move, which therefore happens even when the armature cannot be
  // made.
  if (engine::Armature* ani = effect(kaijin_, kCardArmature, kEffectZ)) {
    ani->set_position(point);
    ani->get_animation()->play(kKaijin);
  }
}

}  // namespace client
