#pragma once
// Scroll view: a clipping panel over an inner container that holds the content and moves inside
// it, vertically, horizontally or both ways, by touch and by call. Children added to the scroll
// view go into the inner container, whose lower left corner is its origin.
//
// The inner container is never smaller than the view, and never moves so far that the view would
// show anything outside it. At first, and when its size changes, its top edge stays where it
// was, so a new content shows its top (and its left).
//
// Percent positions: vertical 0 shows the top, 100 the bottom; horizontal 0 the left, 100 the
// right.
#include <memory>

#include "engine/layout.h"

namespace engine {

enum class ScrollDirection { none, vertical, horizontal, both };

class ScrollView : public Layout {
 public:
  ScrollView();
  static std::shared_ptr<ScrollView> create();

  void set_direction(ScrollDirection d) { direction_ = d; }
  ScrollDirection direction() const { return direction_; }

  Layout* inner_container() const { return inner_.get(); }
  void set_inner_container_size(const Size& size);
  const Size& inner_container_size() const { return inner_->content_size(); }
  // The inner container's lower left corner relative to the view's lower left corner.
  Vec2 inner_container_offset() const { return offset_; }
  void set_inner_container_offset(const Vec2& offset);

  void set_content_size(const Size& size) override;

  // Content goes into the inner container (through a ScrollView handle).
  void add_child(const NodePtr& child) { inner_->add_child(child); }
  void add_child(const NodePtr& child, int z) { inner_->add_child(child, z); }
  void add_child(const NodePtr& child, int z, int tag) { inner_->add_child(child, z, tag); }
  void add_child(const NodePtr& child, int z, const std::string& name) { inner_->add_child(child, z, name); }
  void remove_all_children(bool cleanup = true) { inner_->remove_all_children(cleanup); }
  void remove_child(const NodePtr& child, bool cleanup = true) { inner_->remove_child(child, cleanup); }
  const std::vector<NodePtr>& items() const { return inner_->children(); }

  void jump_to_top();
  void jump_to_bottom();
  void jump_to_left();
  void jump_to_right();
  void jump_to_percent_vertical(double percent);
  void jump_to_percent_horizontal(double percent);
  void jump_to_percent_both_direction(const Vec2& percent);
  // Moves there over `seconds` on the virtual clock (at once for 0); `attenuated` eases out.
  void scroll_to_top(double seconds, bool attenuated);
  void scroll_to_bottom(double seconds, bool attenuated);
  void scroll_to_percent_vertical(double percent, double seconds, bool attenuated);
  void scroll_to_percent_horizontal(double percent, double seconds, bool attenuated);
  bool is_auto_scrolling() const { return auto_scrolling_; }
  void stop_auto_scroll();

  // Touch moves further than this (in points) scroll instead of pressing a child.
  static constexpr double kDragThreshold = 7.0;

  void on_enter() override;

 protected:
  void intercept_touch_event(TouchEventType type, Widget* sender, const Vec2& world) override;

 private:
  void place_inner();
  Vec2 clamp(const Vec2& offset) const;
  Vec2 offset_for_percent(double px, double py) const;  // percents; a NaN keeps that axis
  void auto_scroll_to(const Vec2& target, double seconds, bool attenuated);
  void drag(const Vec2& world);

  std::shared_ptr<Layout> inner_;
  ScrollDirection direction_ = ScrollDirection::vertical;
  Vec2 offset_;
  bool dragging_ = false;
  Vec2 last_touch_;
  bool auto_scrolling_ = false;
};
using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace engine
