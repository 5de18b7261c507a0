#pragma once
// `card_layer`: the game's overlay on the tile table. It sends the player's discard, shows each
// view's big discard tile, drives the last-discard pointer, deals the hands, keeps the own-hand
// mirror (the list of the own tile values the game core uses to find tiles), chooses where a drawn
// tile goes and plays the card effects (win strike and flash, gold reveal, robbing the gold,
// consecutive banker, flowers).
//
// Views are 1..4 (own 3); positions handed in by the tile table are UserIndex (game_layer.h).
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/armature.h"
#include "engine/image_view.h"
#include "engine/math.h"
#include "engine/sprite.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/cards_3d_logic.h"

namespace client {

// One view's big discard tile: a backdrop with a stand-alone tile on it.
class big_card_sprite : public engine::ImageView {
 public:
  static std::shared_ptr<big_card_sprite> create();
  // Values below 11 or above 58 leave the stored value and the face as they were.
  void set_card(int value);
  std::optional<int> get_card() const { return byte_card_; }
  CSelfHandCard3D* card() const { return ptr_card_.get(); }

 private:
  CSelfHandCard3DPtr ptr_card_;
  std::optional<int> byte_card_;
};

class card_layer : public engine::Widget {
 public:
  // Made after the layout object is set up: registers the discard end, the two discard callbacks,
  // the hand sort and the insert position on it.
  static std::shared_ptr<card_layer> create(VisibleSize size);

  // ---- discards and big tiles (views) ----
  void out_card(int tile);
  void set_big_card(int view, int tile);
  void hide_big_card(int view);
  void clear_out_card(int view);
  void clear_out_cards();
  // A discard landed on the pile of `position` (UserIndex); the point is not used.
  void play_point(int position, engine::Vec2 point = {});
  void hide_point();

  // ---- hands and the own-hand mirror ----
  void set_self_hand_card(const CardList& tiles, int count, bool animate, bool reconnect);
  void set_other_hand_card(int view, int count, bool animate);
  // With count 1 appends the tile; nothing while the mirror is unset.
  void insert_hand_card(int tile, int count = 1);
  void remove_hand_card(int tile);
  // The last place (from 1) of the tile in the mirror; 1 when absent, unset or beyond 17.
  int get_card_index(int tile) const;
  int get_cards_count() const;
  CardList get_hand_cards() const;
  // The tile table's insert-position callback: `others` grows by the drawn tile.
  int find_new_card_index(CardList& others, int tile);

  // ---- flowers and effects (views; the strike and the flash take UserIndex) ----
  void do_bu_hua(int view, int flower);
  void set_bu_hua(int view, const CardList& flowers, int count, bool ref, bool kaijin);
  void showAniShuShan(int position, int giver_position);
  void showAniQuanShan(int position, double wait);
  void player_qiangjin(int view);
  void player_lianzhuang(int view);
  void player_kaijin(int view);

  // For inspection.
  big_card_sprite* big_card(int view) const;
  bool has_mirror() const { return mirror_.has_value(); }

 private:
  void build(VisibleSize size);

  VisibleSize size_;
  std::array<std::shared_ptr<big_card_sprite>, 4> table_big_card_{};
  std::optional<CardList> mirror_;  // the own-hand mirror; unset until the first own hand
};

}  // namespace client
