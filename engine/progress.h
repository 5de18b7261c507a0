#pragma once
// Progress timer (a sprite shown in part: radial like a clock hand, or as a bar) and loading bar
// (a widget picture filled from one side).
#include <memory>
#include <string>

#include "engine/image_view.h"
#include "engine/sprite.h"
#include "engine/widget.h"

namespace engine {

enum class ProgressTimerType { radial, bar };

// Percentages are kept within 0..100.
class ProgressTimer : public Node {
 public:
  ProgressTimer();
  // A timer over the sprite; a null sprite gives an empty timer.
  static std::shared_ptr<ProgressTimer> create(const SpritePtr& sprite);

  void set_sprite(const SpritePtr& sprite);
  const SpritePtr& sprite() const { return sprite_; }
  void set_type(ProgressTimerType t) { type_ = t; }
  ProgressTimerType type() const { return type_; }
  // Radial: counter-clockwise instead of clockwise.
  void set_reverse_direction(bool reverse) { reverse_ = reverse; }
  bool is_reverse_direction() const { return reverse_; }
  void set_percentage(double percent);
  double percentage() const { return percent_; }
  // Radial: the centre of the sweep; bar: where the bar grows from (fractions of the size).
  void set_midpoint(const Vec2& m) { midpoint_ = m; }
  const Vec2& midpoint() const { return midpoint_; }
  // Bar: how much each axis takes part (1,0) horizontal, (0,1) vertical; each within 0..1.
  void set_bar_change_rate(const Vec2& r) { bar_rate_ = r; }
  const Vec2& bar_change_rate() const { return bar_rate_; }
  // Bar: the shown part of the picture in node space.
  Rect bar_rect() const;
  // Radial: the swept angle in degrees, clockwise from 12 o'clock (counter-clockwise reversed).
  double sweep_degrees() const { return 360.0 * percent_ / 100.0; }

 private:
  SpritePtr sprite_;
  ProgressTimerType type_ = ProgressTimerType::radial;
  bool reverse_ = false;
  double percent_ = 0;
  Vec2 midpoint_{0.5, 0.5};
  Vec2 bar_rate_{1, 1};
};
using ProgressTimerPtr = std::shared_ptr<ProgressTimer>;

enum class LoadingBarDirection { left, right };

class LoadingBar : public Widget {
 public:
  LoadingBar();
  static std::shared_ptr<LoadingBar> create(const std::string& name = "", TextureResType type = TextureResType::local,
                                            double percent = 0);

  void load_texture(const std::string& name, TextureResType type = TextureResType::local);
  // left: fills from the left edge; right: from the right edge.
  void set_direction(LoadingBarDirection d) { direction_ = d; }
  LoadingBarDirection direction() const { return direction_; }
  void set_percent(double percent);
  double percent() const { return percent_; }
  void set_scale9_enabled(bool on);
  void set_cap_insets(const Rect& insets) { box_.set_cap_insets(insets); }
  const PictureBox& picture() const { return box_; }
  // The filled part in node space.
  Rect filled_rect() const;

 private:
  Size content_own_size() const override { return box_.picture_size(); }
  PictureBox box_;
  LoadingBarDirection direction_ = LoadingBarDirection::left;
  double percent_ = 100;
};
using LoadingBarPtr = std::shared_ptr<LoadingBar>;

}  // namespace engine
