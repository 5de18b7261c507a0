/*
 * Keeps a percentage within 0..100 and turns it into a rectangle in node space, measured from the
 * content size at each call. The renderer clips to that rectangle and draws the whole picture
 * behind it, so progress uncovers the picture instead of stretching it.
 */
#include "engine/progress.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// An infinite or NaN percentage counts as 0, so even plus infinity gives an empty bar.
double clamp_percent(double p) { return std::isfinite(p) ? std::clamp(p, 0.0, 100.0) : 0.0; }
}  // namespace

ProgressTimer::ProgressTimer() { set_anchor_point(0.5, 0.5); }

std::shared_ptr<ProgressTimer> ProgressTimer::create(const SpritePtr& sprite) {
  auto p = std::make_shared<ProgressTimer>();
  p->set_sprite(sprite);
  return p;
}

void ProgressTimer::set_sprite(const SpritePtr& sprite) {
  sprite_ = sprite;
  // The size is taken at this call only; a sprite resized later must be set again.
  set_content_size(sprite_ ? sprite_->content_size() : Size());
}

void ProgressTimer::set_percentage(double percent) { percent_ = clamp_percent(percent); }

Rect ProgressTimer::bar_rect() const {
  const Size& s = content_size();
  double k = percent_ / 100;
  double rx = std::isfinite(bar_rate_.x) ? std::clamp(bar_rate_.x, 0.0, 1.0) : 0.0;
  double ry = std::isfinite(bar_rate_.y) ? std::clamp(bar_rate_.y, 0.0, 1.0) : 0.0;
  // Along each axis the shown part grows out of the midpoint; a rate of 0 shows that axis whole.
  double w = s.width * (1 - rx + rx * k);
  double h = s.height * (1 - ry + ry * k);
  // The midpoint shares out the hidden rest: width 200 at rate 1 and 25% gives w = 50, so x is 0,
  // 75 or 150 for a midpoint of 0, 0.5 or 1.
  double x = (s.width - w) * std::clamp(midpoint_.x, 0.0, 1.0);
  double y = (s.height - h) * std::clamp(midpoint_.y, 0.0, 1.0);
  return Rect(x, y, w, h);
}

LoadingBar::LoadingBar() {
  set_anchor_point(0.5, 0.5);
  ignore_size_ = true;
}

std::shared_ptr<LoadingBar> LoadingBar::create(const std::string& name, TextureResType type, double percent) {
  auto b = std::make_shared<LoadingBar>();
  if (!name.empty()) b->load_texture(name, type);
  b->set_percent(percent);
  return b;
}

void LoadingBar::load_texture(const std::string& name, TextureResType type) {
  box_.load(name, type);
  adapt_size();
}

void LoadingBar::set_percent(double percent) { percent_ = clamp_percent(percent); }

void LoadingBar::set_scale9_enabled(bool on) {
  box_.set_scale9_enabled(on);
  // Switching nine-slice off leaves ignore_size_ as it is.
  if (on) ignore_size_ = false;
  adapt_size();
}

Rect LoadingBar::filled_rect() const {
  const Size& s = content_size();
  double w = s.width * percent_ / 100;
  // Filling from the right at 30% of width 200 gives w = 60, starting at x = 140.
  return direction_ == LoadingBarDirection::left ? Rect(0, 0, w, s.height) : Rect(s.width - w, 0, w, s.height);
}

}  // namespace engine
