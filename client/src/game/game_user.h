#pragma once
// The seat panels: one panel per view with the frame's seat head, a banker mark, a ready mark, an
// offline mark, a flower counter, a score-level mark and a countdown ring on the portrait, plus a
// change-seat button on an empty place. Waiting, the panels stand round the middle of the table;
// once the hand starts they move to the corners and shrink, and go back when the table is cleared.
//
// Every operation that takes a view (1..4, own 3) ignores any other value. Per-view lists are
// indexed view - 1.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/armature.h"
#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/math.h"
#include "engine/progress.h"
#include "engine/sprite.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class frame_user_head;

// The radial countdown on a portrait. When the own view's ring runs out with its exit flag set,
// the game leaves the table (`game_event::on_start_time_over`).
class user_color : public engine::ImageView {
 public:
  // The size is not used; `view` is the ring's view.
  static std::shared_ptr<user_color> create(VisibleSize size, int view);
  // Starts (time above 0, total above 0) or stops the ring; either argument none does nothing.
  void set_user_color(std::optional<double> time, std::optional<double> total, bool exit);

  int view() const { return view_; }
  double remaining() const { return remaining_; }
  double total() const { return total_; }
  bool running() const { return running_; }
  engine::ProgressTimer* progress() const { return progress_.get(); }
  void update(double dt) override;

 private:
  int view_ = -1;
  double remaining_ = -1;
  double total_ = -1;
  bool exit_ = false;
  bool running_ = false;
  std::shared_ptr<engine::ProgressTimer> progress_;
};

class game_user : public engine::Widget {
 public:
  static constexpr int kViews = 4;
  template <class T>
  using PerView = std::array<std::shared_ptr<T>, kViews>;

  // Makes the layer (the visible size, at (0, 0)) and builds the four panels.
  static std::shared_ptr<game_user> create(VisibleSize size);

  // ---- operations (views in) ----
  // Shows or hides a panel; hiding another view than the own one with `animate` plays the leave
  // animation. The fourth argument of the original call is not used.
  void show_user(int view, bool show, bool animate = false);
  // Binds the view's head to the user (face and sex come from the user's record).
  void set_sex(int view, int64_t user_id, int64_t face_id, int64_t sex);
  // Changes nothing: the head shows the name from the user's record.
  void set_name(int view, const std::string& name);
  // -1 hides the banker mark, any other identity shows it; nothing on a hidden panel.
  void set_identity(int view, int identity);
  // true hides the offline mark, false shows it.
  void turn_outline_status(int view, bool online);
  // Records the UserStatus and shows the ready mark for `ready`.
  void set_status(int view, int status);
  int get_status(int view) const;
  // Starts or stops the view's ring (seconds).
  void set_clock(int view, std::optional<double> time, std::optional<double> total, bool exit = false);
  // Shows the flower counter with "x" and the count.
  void set_hua_count(int view, std::optional<int64_t> count);
  void show_hua_count(bool show = false);
  void show_score(bool show);
  void move_head();
  void reset();
  void clear_user_ui();
  void clear_user_data();
  void resetChangeSeat();
  void set_head_able(int view, bool enabled);

  // ---- read by other parts (index view - 1) ----
  const std::array<engine::Vec2, kViews>& player_pos() const { return player_pos_; }
  const std::array<engine::Vec2, kViews>& player_pos_1() const { return player_pos_1_; }
  bool have_move() const { return have_move_; }
  const PerView<engine::ImageView>& player_background() const { return player_background_; }
  const PerView<engine::ImageView>& player_identity() const { return player_identity_; }
  const PerView<engine::Button>& changeSeat() const { return changeSeat_; }
  const PerView<frame_user_head>& player_heads() const { return player_heads_; }
  const PerView<user_color>& player_clock() const { return player_clock_; }
  const PerView<engine::ImageView>& player_hua_bg() const { return player_hua_bg_; }
  const PerView<engine::LabelBMFont>& player_hua_label() const { return player_hua_label_; }
  const PerView<engine::ImageView>& outline_img() const { return outline_img_; }
  const PerView<engine::Sprite>& player_sprite() const { return player_sprite_; }
  const PerView<engine::Armature>& player_status() const { return player_status_; }
  const PerView<engine::ImageView>& player_score_level() const { return player_score_level_; }
  // A panel root's current place (the waiting or in-play position, or on its way).
  engine::Vec2 panel_position(int view) const;

 private:
  void build(VisibleSize size);
  static bool is_view(int view) { return view >= 1 && view <= kViews; }
  // The change-seat button of a view: sends the server seat shown there.
  void on_change_seat(int view);

  VisibleSize size_;
  std::array<engine::Vec2, kViews> player_pos_{};
  std::array<engine::Vec2, kViews> player_pos_1_{};
  std::array<int, kViews> status_{};
  bool have_move_ = false;
  PerView<engine::ImageView> player_background_;
  PerView<engine::Button> changeSeat_;
  PerView<frame_user_head> player_heads_;
  PerView<user_color> player_clock_;
  PerView<engine::ImageView> player_hua_bg_;
  PerView<engine::LabelBMFont> player_hua_label_;
  PerView<engine::ImageView> player_identity_;
  PerView<engine::ImageView> outline_img_;
  PerView<engine::Sprite> player_sprite_;
  PerView<engine::Armature> player_status_;
  PerView<engine::ImageView> player_score_level_;
};

}  // namespace client
