#include "engine/node.h"

#include <algorithm>
#include <cmath>

#include "engine/action.h"
#include "engine/callback.h"
#include "engine/director.h"
#include "engine/error.h"

namespace engine {
namespace {
// One counter for the whole process: the order of arrival only has to grow.
uint64_t next_arrival() {
  static uint64_t counter = 0;
  return ++counter;
}
// The same for the world transforms a node keeps: each one made has its own number.
uint64_t next_world_id() {
  static uint64_t counter = 0;
  return ++counter;
}
}  // namespace

std::shared_ptr<Node> Node::create() { return std::make_shared<Node>(); }

Node::Node() = default;

Node::~Node() {
  Director& d = director();
  d.action_manager().remove_all_actions_for(this);
  d.scheduler().unschedule_all_for(this);
  d.touch_dispatcher().remove_listeners_for(this);
  for (const NodePtr& child : children_) child->parent_ = nullptr;
}

// ---- tree ----

void Node::add_child(const NodePtr& child) { add_child(child, child ? child->local_z_order_ : 0); }

void Node::add_child(const NodePtr& child, int local_z_order) {
  if (!child) throw RuntimeError("add_child: null child");
  if (child->parent_) throw RuntimeError("add_child: the node already has a parent");
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child.get()) throw RuntimeError("add_child: a node cannot be its own descendant");
  }
  child->local_z_order_ = local_z_order;
  child->parent_ = this;
  child->changed();
  insert_sorted(child);
  if (running_ && !child->running_) child->on_enter();
}

void Node::add_child(const NodePtr& child, int local_z_order, int tag) {
  if (child) child->tag_ = tag;
  add_child(child, local_z_order);
}

void Node::add_child(const NodePtr& child, int local_z_order, const std::string& name) {
  if (child) child->name_ = name;
  add_child(child, local_z_order);
}

void Node::insert_sorted(const NodePtr& child) {
  child->order_of_arrival_ = next_arrival();
  // The newcomer has the latest arrival, so it goes after every sibling of its z-order.
  auto pos = std::upper_bound(children_.begin(), children_.end(), child->local_z_order_,
                              [](int z, const NodePtr& c) { return z < c->local_z_order_; });
  children_.insert(pos, child);
  changed();
}

void Node::remove_child(const NodePtr& child, bool cleanup) { remove_child(child.get(), cleanup); }

void Node::remove_child(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  detach_child(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::detach_child(size_t index, bool cleanup) {
  // Out of the list first, so that code run by on_exit sees the tree as it will be; the local
  // handle keeps the child alive until it is fully detached.
  NodePtr child = children_[index];
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  changed();
  child->changed();
  if (child->running_) child->on_exit();
  if (cleanup) child->cleanup();
  if (child->parent_ == this) child->parent_ = nullptr;
}

void Node::remove_child_by_tag(int tag, bool cleanup) {
  if (NodePtr c = child_by_tag(tag)) remove_child(c.get(), cleanup);
}

void Node::remove_child_by_name(const std::string& name, bool cleanup) {
  if (NodePtr c = child_by_name(name)) remove_child(c.get(), cleanup);
}

void Node::remove_all_children(bool cleanup) {
  std::vector<NodePtr> old;
  old.swap(children_);
  if (!old.empty()) changed();
  for (const NodePtr& child : old) {
    if (child->parent_ != this) continue;
    child->changed();
    if (child->running_) child->on_exit();
    if (cleanup) child->cleanup();
    if (child->parent_ == this) child->parent_ = nullptr;
  }
}

void Node::remove_from_parent(bool cleanup) {
  if (parent_) parent_->remove_child(this, cleanup);
}

NodePtr Node::child_by_tag(int tag) const {
  for (const NodePtr& c : children_) {
    if (c->tag_ == tag) return c;
  }
  return nullptr;
}

NodePtr Node::child_by_name(const std::string& name) const {
  for (const NodePtr& c : children_) {
    if (c->name_ == name) return c;
  }
  return nullptr;
}

// ---- geometry ----

void Node::set_position(const Vec2& p) {
  if (!(position_ == p)) position_ = p, changed();
}
void Node::set_anchor_point(const Vec2& a) {
  if (!(anchor_ == a)) anchor_ = a, changed();
}
void Node::set_content_size(const Size& s) {
  if (!(content_size_ == s)) content_size_ = s, changed();
}
void Node::set_scale(double s) { set_scale(s, s); }
void Node::set_scale(double sx, double sy) {
  if (scale_x_ != sx || scale_y_ != sy) scale_x_ = sx, scale_y_ = sy, changed();
}
void Node::set_scale_x(double sx) { set_scale(sx, scale_y_); }
void Node::set_scale_y(double sy) { set_scale(scale_x_, sy); }
void Node::set_rotation(double degrees) {
  if (rotation_ != degrees) rotation_ = degrees, changed();
}

bool Node::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

void Node::set_local_z_order(int z) {
  if (z == local_z_order_) return;
  local_z_order_ = z;
  changed();
  if (!parent_) return;
  std::vector<NodePtr>& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [this](const NodePtr& c) { return c.get() == this; });
  if (it == sib.end()) return;
  NodePtr keep = *it;
  sib.erase(it);
  parent_->insert_sorted(keep);
  parent_->on_child_reordered();
}

uint8_t Node::inherited_opacity() const {
  unsigned value = 255;
  const Node* child = this;
  for (const Node* p = parent_; p && p->cascade_opacity_; child = p, p = p->parent_) {
    if (!child->ignore_parent_opacity_) value = value * p->opacity_ / 255;
  }
  return static_cast<uint8_t>(value);
}

uint8_t Node::displayed_opacity() const { return static_cast<uint8_t>(unsigned(opacity_) * inherited_opacity() / 255); }

Color3B Node::displayed_color() const {
  unsigned r = color_.r, g = color_.g, b = color_.b;
  for (const Node* p = parent_; p; p = p->parent_) {
    if (!p->cascade_color_) break;
    r = r * p->color_.r / 255;
    g = g * p->color_.g / 255;
    b = b * p->color_.b / 255;
  }
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
}

// ---- transforms ----

Affine Node::node_to_parent_transform() const {
  // p_parent = parent_anchor + position + R * S * (p - anchor)
  Affine m;
  if (rotation_ == 0) {
    m = Affine{scale_x_, 0, 0, scale_y_, 0, 0};
  } else {
    Affine r = Affine::rotation_cw(rotation_);
    m = Affine{r.a * scale_x_, r.b * scale_x_, r.c * scale_y_, r.d * scale_y_, 0, 0};
  }
  Vec2 origin = position_;
  if (parent_) origin += parent_->anchor_point_in_points();
  Vec2 shifted = m.apply_vector(anchor_point_in_points());
  m.tx = origin.x - shifted.x;
  m.ty = origin.y - shifted.y;
  return m;
}

Affine Node::node_to_world_transform() const { return world(); }

const Affine& Node::world() const {
  // Kept while the node, its parent link and the parent's own kept transform are as they were
  // when it was made; a change anywhere up the tree makes each transform below it again.
  if (parent_) {
    const Affine& parent_world = parent_->world();
    if (world_id_ != 0 && world_revision_ == revision_ && world_parent_ == parent_ &&
        world_parent_id_ == parent_->world_id_) {
      return world_;
    }
    world_ = parent_world * node_to_parent_transform();
    world_parent_id_ = parent_->world_id_;
  } else {
    if (world_id_ != 0 && world_revision_ == revision_ && world_parent_ == nullptr) return world_;
    world_ = node_to_parent_transform();
    world_parent_id_ = 0;
  }
  world_parent_ = parent_;
  world_revision_ = revision_;
  world_id_ = next_world_id();
  return world_;
}

Affine Node::world_to_node_transform() const { return node_to_world_transform().inverse(); }

Vec2 Node::convert_to_node_space(const Vec2& world) const { return world_to_node_transform().apply(world); }

Vec2 Node::convert_to_world_space(const Vec2& local) const { return node_to_world_transform().apply(local); }

Vec2 Node::convert_to_node_space_ar(const Vec2& world) const {
  return convert_to_node_space(world) - anchor_point_in_points();
}

Vec2 Node::convert_to_world_space_ar(const Vec2& local) const {
  return convert_to_world_space(local + anchor_point_in_points());
}

Rect Node::bounding_box() const {
  return node_to_parent_transform().apply(Rect(Vec2(), content_size_));
}

Rect Node::world_bounding_box() const {
  return node_to_world_transform().apply(Rect(Vec2(), content_size_));
}

bool Node::hit_test(const Vec2& world) const {
  Affine m = node_to_world_transform();
  if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing: nothing to hit
  return Rect(Vec2(), content_size_).contains(m.inverse().apply(world));
}

// ---- running scene ----

void Node::on_enter() { enter_tree(); }
void Node::on_exit() { exit_tree(); }

void Node::enter_tree() {
  running_ = true;
  Director& d = director();
  d.action_manager().resume_target(this);
  d.scheduler().resume_target(this);
  std::vector<NodePtr> kids = children_;
  for (const NodePtr& c : kids) {
    // A child added (and so entered) by code run meanwhile is already running.
    if (c->parent_ == this && !c->running_) c->on_enter();
  }
  if (on_enter_fn_) call_guarded(on_enter_fn_);
}

void Node::exit_tree() {
  if (on_exit_fn_) call_guarded(on_exit_fn_);
  std::vector<NodePtr> kids = children_;
  for (const NodePtr& c : kids) {
    if (c->running_) c->on_exit();
  }
  Director& d = director();
  d.action_manager().pause_target(this);
  d.scheduler().pause_target(this);
  running_ = false;
}

void Node::cleanup() {
  Director& d = director();
  d.action_manager().remove_all_actions_for(this);
  d.scheduler().unschedule_all_for(this);
  std::vector<NodePtr> kids = children_;
  for (const NodePtr& c : kids) c->cleanup();
}

// ---- actions ----

ActionPtr Node::run_action(const ActionPtr& action) {
  if (!action) return nullptr;
  director().action_manager().add_action(action, this, !running_);
  return action;
}

void Node::stop_all_actions() { director().action_manager().remove_all_actions_for(this); }

void Node::stop_action(const ActionPtr& action) {
  if (action && action->target() == this) director().action_manager().remove_action(action);
}

void Node::stop_action_by_tag(int tag) { director().action_manager().remove_action_by_tag(tag, this); }

ActionPtr Node::action_by_tag(int tag) const { return director().action_manager().action_by_tag(tag, this); }

size_t Node::running_action_count() const { return director().action_manager().action_count(this); }

// ---- scheduling ----

void Node::schedule_update(int priority) {
  director().scheduler().schedule_update(this, priority, [this](double dt) { update(dt); }, !running_);
}

void Node::unschedule_update() { director().scheduler().unschedule_update(this); }

void Node::update(double) {}

void Node::schedule(std::function<void(double)> fn, const std::string& key, double interval,
                    unsigned repeat, double delay) {
  director().scheduler().schedule(this, key, std::move(fn), interval, repeat, delay, !running_);
}

void Node::schedule_once(std::function<void(double)> fn, const std::string& key, double delay) {
  director().scheduler().schedule_once(this, key, std::move(fn), delay, !running_);
}

void Node::unschedule(const std::string& key) { director().scheduler().unschedule(this, key); }

bool Node::is_scheduled(const std::string& key) const { return director().scheduler().is_scheduled(this, key); }

void Node::unschedule_all() { director().scheduler().unschedule_all_for(this); }

// ---- drawing ----

void Node::visit(const VisitFn& fn) const {
  Affine parent_world = parent_ ? parent_->node_to_world_transform() : Affine::identity();
  uint8_t opacity = 255;
  Color3B color = Color3B::WHITE;
  if (parent_) {
    opacity = inherited_opacity();
    if (parent_->cascade_color_) color = parent_->displayed_color();
  }
  visit(fn, parent_world, opacity, color);
}

void Node::visit(const VisitFn& fn, const Affine& parent_world, uint8_t parent_opacity,
                 Color3B parent_color) const {
  if (!visible_) return;
  const Affine world = parent_world * node_to_parent_transform();
  const uint8_t opacity = static_cast<uint8_t>(unsigned(opacity_) * parent_opacity / 255);
  const Color3B color(static_cast<uint8_t>(unsigned(color_.r) * parent_color.r / 255),
                      static_cast<uint8_t>(unsigned(color_.g) * parent_color.g / 255),
                      static_cast<uint8_t>(unsigned(color_.b) * parent_color.b / 255));
  const uint8_t pass_opacity = cascade_opacity_ ? opacity : 255;
  // What reached this node, for the children that ignore its own opacity.
  const uint8_t pass_inherited = cascade_opacity_ ? parent_opacity : 255;
  const Color3B pass_color = cascade_color_ ? color : Color3B::WHITE;
  // Children draw in z order. A hidden child is skipped with its subtree; a local handle keeps a
  // shown one alive should fn change the tree.
  size_t i = 0;
  for (; i < children_.size() && children_[i]->local_z_order_ < 0; ++i) {
    if (!children_[i]->visible_) continue;
    NodePtr c = children_[i];
    c->visit(fn, world, c->ignore_parent_opacity_ ? pass_inherited : pass_opacity, pass_color);
  }
  fn(VisitState{const_cast<Node&>(*this), world, opacity, color});
  for (; i < children_.size(); ++i) {
    if (!children_[i]->visible_) continue;
    NodePtr c = children_[i];
    c->visit(fn, world, c->ignore_parent_opacity_ ? pass_inherited : pass_opacity, pass_color);
  }
}

}  // namespace engine
