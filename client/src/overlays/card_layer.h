#pragma once
// `card_layer`: the game's overlay on the tile table. It sends the player's discard, shows each
// view's big discard tile, drives the last-discard pointer, deals the hands, keeps the own-hand
// mirror (the list of the own tile values the game core uses to find tiles), chooses where a drawn
// tile goes and plays the card effects (win strike and flash, gold reveal, robbing the gold,
// consecutive banker, flowers).
//
// Views are 1..4 (own 3); positions handed in by the tile table are UserIndex (game_layer.h).
// Every operation that takes a view or a position ignores any other value.
#include <array>
#include <memory>
#include <optional>
#include <string>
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
  static constexpr const char* kBackdrop = "big_card_bg.png";
  static std::shared_ptr<big_card_sprite> create();
  // Values below 11 or above 58 leave the stored value and the face as they were.
  void set_card(int value);
  std::optional<int> get_card() const { return byte_card_; }
  CSelfHandCard3D* card() const { return ptr_card_.get(); }
  // Stops the fades of the backdrop and of the tile with its face.
  void stop_fades();
  // Backdrop and tile at full opacity.
  void show_full();

 private:
  CSelfHandCard3DPtr ptr_card_;
  std::optional<int> byte_card_;
};

class card_layer : public engine::Widget {
 public:
  static constexpr int kViews = 4;
  static constexpr int kBigCardZ = 10000;
  static constexpr int kFlowerZ = 1000000;
  static constexpr int kEffectZ = 1000000 + 1;
  // How long a big tile stays before it fades, and the fade.
  static constexpr double kBigCardStay = 2.0;
  static constexpr double kBigCardFade = 0.1;
  // The deal's steps: four, 0.5 s apart for the own hand and 0.25 s for the others.
  static constexpr int kDealSteps = 4;
  static constexpr double kOwnDealStep = 0.5;
  static constexpr double kOtherDealStep = 0.25;
  static constexpr const char* kDealSound = "resources/sound/get_hand_cards.mp3";
  // Skeletal effects and their movements.
  static constexpr const char* kFlowerArmature = "dh_jn_minglou";
  static constexpr int kFlowerMovement = 1;
  static constexpr const char* kCardArmature = "velmarmajiang_animation";
  static constexpr const char* kQiangjin = "velmar_qiangjin";
  static constexpr const char* kLianzhuang = "velmar_lianzhuang";
  static constexpr const char* kKaijin = "velmar_kaijin";
  // Frame animations of the win: the strike ("FX_SD_1.png" .. 12) and the flash ("hupai_diansi1.png" .. 8).
  static constexpr const char* kStrikeFrames = "FX_SD_";
  static constexpr int kStrikeFrameCount = 12;
  static constexpr const char* kFlashFrames = "hupai_diansi";
  static constexpr int kFlashFrameCount = 8;
  static constexpr double kFrameDelay = 0.1;

  // Made after the layout object is set up: registers the discard end, the two discard callbacks,
  // the hand sort and the insert position on it.
  static std::shared_ptr<card_layer> create(VisibleSize size);

  // ---- discards and big tiles (views) ----
  // The player's discard, after the tile table started its flight.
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
  // The strike at the giver's last discard, or at the winner's last hand tile (giver -1).
  void showAniShuShan(int position, int giver_position);
  // The flash over the winner's hand after `wait` seconds.
  void showAniQuanShan(int position, double wait);
  void player_qiangjin(int view);
  void player_lianzhuang(int view);
  void player_kaijin(int view);

  // For inspection.
  big_card_sprite* big_card(int view) const;
  bool has_mirror() const { return mirror_.has_value(); }
  int deal_steps(int view) const;
  engine::Vec2 out_card_point(int view) const;
  engine::Vec2 bu_hua_point(int view) const;
  engine::Vec2 kaijin_point(int view) const;
  engine::Armature* flower_effect(int view) const;
  engine::Armature* qiangjin_effect() const { return qiangjin_.get(); }
  engine::Armature* lianzhuang_effect() const { return lianzhuang_.get(); }
  engine::Armature* kaijin_effect() const { return kaijin_.get(); }
  engine::Sprite* strike() const { return shushan_.get(); }
  engine::Sprite* flash() const { return quanshan_.get(); }

 private:
  void build(VisibleSize size);
  static bool is_view(int view) { return view >= 1 && view <= kViews; }
  static size_t at(int view) { return static_cast<size_t>(view - 1); }
  // Shows the first `shown` tiles of `tiles` at the view's hand, `shown` kept within the list.
  static void show_hand_part(int view, const CardList& tiles, size_t shown);
  // The deal of `tiles` in steps `step` seconds apart; the last step shows the whole list.
  void deal(int view, const CardList& tiles, double step, bool sound);
  void play_flower_effect(int view);
  // An armature of the card effects, made once into `slot`; null when its file is not loaded.
  engine::Armature* effect(engine::ArmaturePtr& slot, const char* name, int z);
  // Plays a frame animation on `sprite` (made once with `anchor`) at `point`.
  void play_frames(engine::SpritePtr& sprite, engine::Vec2 anchor, const char* prefix, int frames, engine::Vec2 point,
                   double scale, double wait);

  VisibleSize size_;
  std::array<std::shared_ptr<big_card_sprite>, kViews> table_big_card_{};
  std::array<engine::Vec2, kViews> point_out_cards_{}, point_bu_hua_{}, point_kaijin_{};
  std::array<int, kViews> int_hand_card_group_{};
  std::optional<CardList> mirror_;  // the own-hand mirror; unset until the first own hand
  std::array<engine::ArmaturePtr, kViews> animation_bu_hua_{};
  engine::ArmaturePtr qiangjin_, lianzhuang_, kaijin_;
  engine::SpritePtr shushan_, quanshan_;
};

}  // namespace client
