/*
 * Scrolls content by keeping one offset, the inner container's lower left corner relative to the
 * view's. Jumps, timed scrolls, drags and size changes each work out a new offset, clamp it and
 * then place the container by it. A timed scroll is a timer that runs until it arrives, or until a
 * jump, another timed scroll or a new touch stops it. Touches come in through the intercept
 * method, with the widget they belong to, and become a drag only past a threshold.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr const char* kAutoScrollKey = "scroll_view.auto";
double clamp_percent(double p) { return std::isfinite(p) ? std::clamp(p, 0.0, 100.0) : 0.0; }
}  // namespace

ScrollView::ScrollView() {
  set_clipping_enabled(true);
  set_touch_enabled(true);
  inner_ = Layout::create();
  // The qualified call bypasses this class's own add_child, which would put the container into
  // itself.
  Node::add_child(inner_);
}

std::shared_ptr<ScrollView> ScrollView::create() { return std::make_shared<ScrollView>(); }

void ScrollView::on_enter() {
  Layout::on_enter();
  place_inner();
}

void ScrollView::set_content_size(const Size& size) {
  Layout::set_content_size(size);
  // Passing the container's present size again grows it where the view is now larger, and clamps
  // the offset anew.
  set_inner_container_size(inner_->content_size());
}

void ScrollView::set_inner_container_size(const Size& size) {
  const Size& view = content_size();
  Size old = inner_->content_size();
  Size s(std::max(std::isfinite(size.width) ? size.width : 0, view.width),
         std::max(std::isfinite(size.height) ? size.height : 0, view.height));
  // With a view 200 high, a container growing from 500 to 800 at offset -300 has its top at 200,
  // so the new offset is 200 - 800 = -600.
  double top = offset_.y + old.height;  // keep the top edge where it is
  inner_->set_content_size(s);
  offset_ = clamp(Vec2(offset_.x, top - s.height));
  place_inner();
}

// Leaves a timed scroll running, since that scroll moves through this very call. The jumps
// therefore stop it first, or its next step would overwrite their offset.
void ScrollView::set_inner_container_offset(const Vec2& offset) {
  offset_ = clamp(offset);
  place_inner();
}

Vec2 ScrollView::clamp(const Vec2& o) const {
  const Size& view = content_size();
  const Size& in = inner_->content_size();
  // Capping the lower bound at 0 keeps it from passing the upper one, which std::clamp requires,
  // even if the container is smaller than the view.
  double min_x = std::min(0.0, view.width - in.width), min_y = std::min(0.0, view.height - in.height);
  return {std::clamp(std::isfinite(o.x) ? o.x : 0.0, min_x, 0.0), std::clamp(std::isfinite(o.y) ? o.y : 0.0, min_y, 0.0)};
}

void ScrollView::place_inner() {
  // Children are placed from the parent's anchor point; the inner container's corner is not.
  inner_->set_position(offset_ - anchor_point_in_points());
}

Vec2 ScrollView::offset_for_percent(double px, double py) const {
  const Size& view = content_size();
  const Size& in = inner_->content_size();
  Vec2 o = offset_;
  if (!std::isnan(px)) o.x = -(in.width - view.width) * clamp_percent(px) / 100;
  if (!std::isnan(py)) {
    double min_y = view.height - in.height;
    // The offset is measured from the bottom, so percent 0 gives the most negative value: view
    // 200, container 500 and 25 percent give -300 * 0.75 = -225.
    o.y = min_y * (1 - clamp_percent(py) / 100);
  }
  return clamp(o);
}

void ScrollView::jump_to_top() { jump_to_percent_vertical(0); }
void ScrollView::jump_to_bottom() { jump_to_percent_vertical(100); }
void ScrollView::jump_to_left() { jump_to_percent_horizontal(0); }
void ScrollView::jump_to_right() { jump_to_percent_horizontal(100); }

void ScrollView::jump_to_percent_vertical(double percent) {
  stop_auto_scroll();
  set_inner_container_offset(offset_for_percent(NAN, percent));
}

void ScrollView::jump_to_percent_horizontal(double percent) {
  stop_auto_scroll();
  set_inner_container_offset(offset_for_percent(percent, NAN));
}

void ScrollView::jump_to_percent_both_direction(const Vec2& percent) {
  stop_auto_scroll();
  set_inner_container_offset(offset_for_percent(percent.x, percent.y));
}

void ScrollView::scroll_to_top(double seconds, bool attenuated) { scroll_to_percent_vertical(0, seconds, attenuated); }
void ScrollView::scroll_to_bottom(double seconds, bool attenuated) {
  scroll_to_percent_vertical(100, seconds, attenuated);
}
void ScrollView::scroll_to_percent_vertical(double percent, double seconds, bool attenuated) {
  auto_scroll_to(offset_for_percent(NAN, percent), seconds, attenuated);
}
void ScrollView::scroll_to_percent_horizontal(double percent, double seconds, bool attenuated) {
  auto_scroll_to(offset_for_percent(percent, NAN), seconds, attenuated);
}

void ScrollView::stop_auto_scroll() {
  if (!auto_scrolling_) return;
  auto_scrolling_ = false;
  unschedule(kAutoScrollKey);
}

void ScrollView::auto_scroll_to(const Vec2& target, double seconds, bool attenuated) {
  stop_auto_scroll();
  // Written as a negation so that a NaN duration also moves at once.
  if (!(seconds > 0)) {
    set_inner_container_offset(target);
    return;
  }
  auto_scrolling_ = true;
  Vec2 from = offset_;
  auto elapsed = std::make_shared<double>(0);
  schedule(
      [this, from, target, seconds, attenuated, elapsed](double dt) {
        *elapsed += dt;
        double t = std::min(1.0, *elapsed / seconds);
        // Summed frame times can end a hair below the duration; the tolerance avoids spending one
        // more frame on that remainder.
        if (*elapsed + 1e-9 >= seconds) t = 1;
        // Eases out: half of the time already covers 1 - 0.125 = 0.875 of the way.
        double k = attenuated ? 1 - std::pow(1 - t, 3) : t;
        set_inner_container_offset(lerp(from, target, k));
        if (t >= 1) stop_auto_scroll();
      },
      kAutoScrollKey, 0);
}

void ScrollView::drag(const Vec2& world) {
  Vec2 d = world - last_touch_;
  if (direction_ == ScrollDirection::vertical) d.x = 0;
  if (direction_ == ScrollDirection::horizontal) d.y = 0;
  set_inner_container_offset(offset_ + d);
}

void ScrollView::intercept_touch_event(TouchEventType type, Widget* sender, const Vec2& world) {
  // A scroll view that takes no touches is only a clipping window: its content stays put.
  if (direction_ == ScrollDirection::none || !is_touch_enabled()) return;
  switch (type) {
    case TouchEventType::began:
      stop_auto_scroll();
      dragging_ = false;
      last_touch_ = world;
      break;
    case TouchEventType::moved: {
      if (!dragging_) {
        Vec2 d = world - sender->touch_began_position();
        double along = direction_ == ScrollDirection::vertical     ? std::fabs(d.y)
                       : direction_ == ScrollDirection::horizontal ? std::fabs(d.x)
                                                                   : d.length();
        if (along > kDragThreshold) {
          dragging_ = true;
          if (sender != this) sender->give_up_touch();
        }
      }
      if (dragging_) drag(world);
      // Updated below the threshold too, so a starting drag moves by its latest step only:
      // vertical moves to 4 and then 9 points from the start scroll by 5, not 9.
      last_touch_ = world;
      break;
    }
    case TouchEventType::ended:
    case TouchEventType::canceled:
      dragging_ = false;
      break;
  }
}

}  // namespace engine
