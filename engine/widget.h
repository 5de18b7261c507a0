#pragma once
// The base of the UI widgets: touch with its phases, a touch-event and a click callback, and the
// enabled, bright and highlighted states.
//
// Touch: a touch-enabled, visible, enabled widget takes a touch that begins on it (inside every
// clipping ancestor too). While the touch moves it is highlighted exactly when the point is on
// it; the touch ends as `ended` (and a click) when it is released on the widget, else as
// `canceled`. A scroll view among the ancestors may take a dragging touch over, which cancels it
// for the widget. A widget swallows the touches it takes unless told otherwise.
#include <functional>
#include <memory>

#include "engine/node.h"

namespace engine {

enum class TouchEventType { began = 0, moved = 1, ended = 2, canceled = 3 };

class Widget : public Node {
 public:
  Widget* as_widget() override { return this; }
  const Widget* as_widget() const override { return this; }
  using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
  using ClickCallback = std::function<void(Widget* sender)>;

  Widget();
  ~Widget() override;
  static std::shared_ptr<Widget> create();

  void set_touch_enabled(bool enabled);
  bool is_touch_enabled() const { return touch_enabled_; }
  void set_swallow_touches(bool swallow);
  bool is_swallow_touches() const { return swallow_touches_; }
  void add_touch_event_listener(TouchCallback cb) { touch_cb_ = std::move(cb); }
  void add_click_event_listener(ClickCallback cb) { click_cb_ = std::move(cb); }

  // A disabled widget takes no touch.
  virtual void set_enabled(bool enabled);
  bool is_enabled() const { return enabled_; }
  // Bright is the normal look; not bright shows the disabled look.
  virtual void set_bright(bool bright);
  bool is_bright() const { return bright_; }
  void set_highlighted(bool highlighted);
  bool is_highlighted() const { return highlighted_; }

  // False lets set_content_size give the widget its own size; true keeps the size of its content
  // (its picture). A widget that takes its own size before it was given one keeps its content's.
  void ignore_content_adapt_with_size(bool ignore);
  void set_content_size(const Size& size) override;
  bool is_ignore_content_adapt_with_size() const { return ignore_size_; }

  // The widget's touch area holds the world point. The default is the content rectangle.
  virtual bool hit_test_world(const Vec2& world) const;
  // Every clipping ancestor holds the world point.
  bool is_clipping_parent_contains_point(const Vec2& world) const;

  const Vec2& touch_began_position() const { return began_pos_; }
  const Vec2& touch_move_position() const { return move_pos_; }
  const Vec2& touch_end_position() const { return end_pos_; }

  // The touch phases, in world points. touch_began answers whether the widget takes the touch.
  // The touch dispatch calls these; tests may too.
  bool touch_began(const Vec2& world);
  void touch_moved(const Vec2& world);
  void touch_ended(const Vec2& world);
  void touch_cancelled(const Vec2& world);

  // An ancestor took the current touch over: the widget stays unhighlighted and the touch ends
  // for it as canceled.
  void give_up_touch();

  // Clipping by a layout ancestor.
  virtual bool is_clipping_enabled() const { return false; }

 protected:
  // A touch released on the widget, before the click callback.
  virtual void on_click() {}
  // Hooks for the look of the states.
  virtual void on_press_state_changed() {}
  virtual void on_bright_changed() {}
  // An ancestor widget sees the touches of its descendants; a scroll view takes drags over.
  virtual void intercept_touch_event(TouchEventType type, Widget* sender, const Vec2& world);
  void propagate_touch_event(TouchEventType type, const Vec2& world);
  void emit(TouchEventType type);
  // The size of the widget's content (its picture); by default the size it was given.
  virtual Size content_own_size() const { return custom_size_; }
  // Applies the size rule above; called when the content or the rule changes.
  void adapt_size();
  // The size the rule gives now.
  Size adapted_size() const;
  // After every size change.
  virtual void on_size_changed() {}
  const Size& custom_size() const { return custom_size_; }
  bool ignore_size_ = false;

 private:
  void bind_listener();
  void unbind_listener();

  Size custom_size_;
  bool has_custom_size_ = false;
  bool touch_enabled_ = false;
  bool swallow_touches_ = true;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool touching_ = false;
  bool given_up_ = false;
  TouchCallback touch_cb_;
  ClickCallback click_cb_;
  Vec2 began_pos_, move_pos_, end_pos_;
  std::shared_ptr<void> listener_;  // the dispatch's listener while touch is enabled
};
using WidgetPtr = std::shared_ptr<Widget>;

}  // namespace engine
