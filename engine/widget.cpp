#include "engine/widget.h"

#include "engine/callback.h"
#include "engine/director.h"
#include "engine/touch.h"

namespace engine {

Widget::Widget() {
  // Fading or tinting a widget fades or tints what it holds.
  set_cascade_opacity(true);
  set_cascade_color(true);
}

Widget::~Widget() { unbind_listener(); }

std::shared_ptr<Widget> Widget::create() { return std::make_shared<Widget>(); }

void Widget::bind_listener() {
  if (listener_) return;
  auto l = TouchListener::create();
  l->set_swallow_touches(swallow_touches_);
  // The listener lives no longer than this widget: it is removed when the widget goes.
  l->on_began = [this](const Touch& t) { return touch_began(t.location); };
  l->on_moved = [this](const Touch& t) { touch_moved(t.location); };
  l->on_ended = [this](const Touch& t) { touch_ended(t.location); };
  l->on_cancelled = [this](const Touch& t) { touch_cancelled(t.location); };
  director().touch_dispatcher().add_listener(l, this);
  listener_ = l;
}

void Widget::unbind_listener() {
  if (!listener_) return;
  director().touch_dispatcher().remove_listener(std::static_pointer_cast<TouchListener>(listener_));
  listener_.reset();
}

void Widget::set_touch_enabled(bool enabled) {
  if (enabled == touch_enabled_) return;
  touch_enabled_ = enabled;
  if (enabled) {
    bind_listener();
  } else {
    unbind_listener();
  }
}

void Widget::set_swallow_touches(bool swallow) {
  swallow_touches_ = swallow;
  if (listener_) std::static_pointer_cast<TouchListener>(listener_)->set_swallow_touches(swallow);
}

void Widget::set_enabled(bool enabled) { enabled_ = enabled; }

void Widget::set_bright(bool bright) {
  if (bright == bright_) return;
  bright_ = bright;
  on_bright_changed();
}

void Widget::set_highlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  on_press_state_changed();
}

void Widget::ignore_content_adapt_with_size(bool ignore) {
  ignore_size_ = ignore;
  adapt_size();
}

void Widget::set_content_size(const Size& size) {
  custom_size_ = size;
  has_custom_size_ = true;
  adapt_size();
}

Size Widget::adapted_size() const { return ignore_size_ || !has_custom_size_ ? content_own_size() : custom_size_; }

void Widget::adapt_size() {
  Node::set_content_size(adapted_size());
  on_size_changed();
}

bool Widget::hit_test_world(const Vec2& world) const { return hit_test(world); }

bool Widget::is_clipping_parent_contains_point(const Vec2& world) const {
  for (const Node* p = parent(); p; p = p->parent()) {
    const Widget* w = p->as_widget();
    if (w && w->is_clipping_enabled() && !w->hit_test(world)) return false;
  }
  return true;
}

void Widget::give_up_touch() {
  given_up_ = true;
  set_highlighted(false);
}

void Widget::intercept_touch_event(TouchEventType, Widget*, const Vec2&) {}

void Widget::propagate_touch_event(TouchEventType type, const Vec2& world) {
  // The widget itself first: a scroll view scrolls by its own touches too.
  for (Node* p = this; p; p = p->parent()) {
    if (Widget* w = p->as_widget()) w->intercept_touch_event(type, this, world);
  }
}

void Widget::emit(TouchEventType type) {
  // Each user callback runs under the guard, so that one that fails leaves the widget's
  // touch state whole.
  if (touch_cb_) {
    auto cb = touch_cb_;  // the callback may replace itself
    call_guarded([&] { cb(this, type); });
  }
}

bool Widget::touch_began(const Vec2& world) {
  if (!touch_enabled_ || !enabled_ || !is_visible_in_tree()) return false;
  if (!hit_test_world(world) || !is_clipping_parent_contains_point(world)) return false;
  auto keep = self();  // a callback may remove this widget from the tree
  touching_ = true;
  given_up_ = false;
  began_pos_ = move_pos_ = world;
  set_highlighted(true);
  propagate_touch_event(TouchEventType::began, world);
  emit(TouchEventType::began);
  return true;
}

void Widget::touch_moved(const Vec2& world) {
  if (!touching_) return;
  auto keep = self();
  move_pos_ = world;
  if (!given_up_) set_highlighted(hit_test_world(world) && is_clipping_parent_contains_point(world));
  propagate_touch_event(TouchEventType::moved, world);  // may take the touch over
  emit(TouchEventType::moved);
}

void Widget::touch_ended(const Vec2& world) {
  if (!touching_) return;
  auto keep = self();
  touching_ = false;
  end_pos_ = world;
  propagate_touch_event(TouchEventType::ended, world);
  // Released on it where it stands now: a widget that follows the finger (a dragged tile) may
  // have been left behind by the last move's check, made at its place before it moved.
  bool released_on_it =
      highlighted_ || (!given_up_ && hit_test_world(world) && is_clipping_parent_contains_point(world));
  set_highlighted(false);
  if (!released_on_it) {
    emit(TouchEventType::canceled);
    return;
  }
  emit(TouchEventType::ended);
  on_click();
  if (click_cb_) {
    auto cb = click_cb_;
    call_guarded([&] { cb(this); });
  }
}

void Widget::touch_cancelled(const Vec2& world) {
  if (!touching_) return;
  auto keep = self();
  touching_ = false;
  end_pos_ = world;
  set_highlighted(false);
  propagate_touch_event(TouchEventType::canceled, world);
  emit(TouchEventType::canceled);
}

}  // namespace engine
