#pragma once
// The scene-graph node. Every visible thing of the engine is a Node or a subclass.
//
// Placement: a child's position is measured from its PARENT'S ANCHOR POINT; the child's own anchor
// point sits at that position. Scale and rotation turn the node about its own anchor point.
// Rotation is in degrees, clockwise (y up). Default anchor is (0,0).
//
// Ownership: nodes live in std::shared_ptr, made by T::create(...). A parent owns its children;
// the parent link is a plain pointer that the parent clears when it lets a child go.
//
// Draw order: children by local z-order, then by order of arrival (renewed when the z-order of a
// child changes), so children() is always in draw order. Children with a negative z-order are
// drawn before their parent, the others after it.
//
// Revision: a count that grows at every change of what the node draws or how (geometry,
// visibility, z-order, opacity, colour, its children and its parent; an image view adds its
// picture, other widgets' own content does not count), so that code that lays a node out can
// tell that nobody changed it since.
//
// Lifetime of bound work: actions, per-frame updates, timers and touch listeners are bound to a
// node. They are paused while the node is not in the running scene, stopped when the node is
// removed with cleanup (the default), and dropped when the node is destroyed.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class Node;
class Action;
class Widget;
using NodePtr = std::shared_ptr<Node>;
using ActionPtr = std::shared_ptr<Action>;

// What visit() hands the renderer for each node, in draw order.
struct VisitState {
  Node& node;
  const Affine& world;      // node space (origin at its bottom-left corner) to world
  uint8_t opacity;          // effective opacity after cascading
  Color3B color;            // effective colour after cascading
};
using VisitFn = std::function<void(const VisitState&)>;

class Node : public std::enable_shared_from_this<Node> {
 public:
  static std::shared_ptr<Node> create();
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ---- tree ----
  // Adds `child` (which must have no parent) with a z-order, and optionally a tag or a name.
  // Adding to a node in the running scene makes the child enter it too.
  void add_child(const NodePtr& child);
  void add_child(const NodePtr& child, int local_z_order);
  void add_child(const NodePtr& child, int local_z_order, int tag);
  void add_child(const NodePtr& child, int local_z_order, const std::string& name);
  // Removes a child. With cleanup (the default) its actions, updates and timers, and those of
  // its whole subtree, are stopped for good.
  void remove_child(const NodePtr& child, bool cleanup = true);
  void remove_child(Node* child, bool cleanup = true);
  void remove_child_by_tag(int tag, bool cleanup = true);
  void remove_child_by_name(const std::string& name, bool cleanup = true);
  void remove_all_children(bool cleanup = true);
  void remove_from_parent(bool cleanup = true);
  Node* parent() const { return parent_; }
  // In draw order.
  const std::vector<NodePtr>& children() const { return children_; }
  size_t child_count() const { return children_.size(); }
  // First child with the tag / name; nullptr when none.
  NodePtr child_by_tag(int tag) const;
  NodePtr child_by_name(const std::string& name) const;
  // The shared handle of this node (empty if it was not made by create()).
  NodePtr self() { return weak_from_this().lock(); }

  // ---- geometry ----
  void set_position(const Vec2& p);
  void set_position(double x, double y) { set_position(Vec2(x, y)); }
  void set_position_x(double x) { set_position(Vec2(x, position_.y)); }
  void set_position_y(double y) { set_position(Vec2(position_.x, y)); }
  const Vec2& position() const { return position_; }
  double position_x() const { return position_.x; }
  double position_y() const { return position_.y; }

  // Fractions of the content size: (0,0) bottom left, (0.5,0.5) centre.
  void set_anchor_point(const Vec2& a);
  void set_anchor_point(double x, double y) { set_anchor_point(Vec2(x, y)); }
  const Vec2& anchor_point() const { return anchor_; }
  // The anchor in node space, in points.
  Vec2 anchor_point_in_points() const {
    return {anchor_.x * content_size_.width, anchor_.y * content_size_.height};
  }

  virtual void set_content_size(const Size& s);
  void set_content_size(double w, double h) { set_content_size(Size(w, h)); }
  const Size& content_size() const { return content_size_; }

  void set_scale(double s);
  void set_scale(double sx, double sy);
  void set_scale_x(double sx);
  void set_scale_y(double sy);
  // scale() is the x scale, as for a uniformly scaled node.
  double scale() const { return scale_x_; }
  double scale_x() const { return scale_x_; }
  double scale_y() const { return scale_y_; }

  void set_rotation(double degrees);
  double rotation() const { return rotation_; }

  virtual void set_visible(bool v) {
    if (visible_ != v) visible_ = v, changed();
  }
  bool is_visible() const { return visible_; }
  // Visible itself and through all its ancestors.
  bool is_visible_in_tree() const;

  // ---- z-order, tag, name, user data ----
  // Changing the z-order at run time also renews the order of arrival, so the node goes after
  // siblings of the same z-order.
  void set_local_z_order(int z);
  int local_z_order() const { return local_z_order_; }
  uint64_t order_of_arrival() const { return order_of_arrival_; }
  void set_tag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  void set_name(const std::string& name) { name_ = name; }
  const std::string& name() const { return name_; }
  void set_user_data(std::any data) { user_data_ = std::move(data); }
  const std::any& user_data() const { return user_data_; }
  std::any& user_data() { return user_data_; }

  // ---- opacity and colour ----
  // Opacity 0..255. With cascading on, this node's effective opacity scales its children's.
  virtual void set_opacity(uint8_t opacity) {
    if (opacity_ != opacity) opacity_ = opacity, changed();
  }
  uint8_t opacity() const { return opacity_; }
  void set_cascade_opacity(bool on) {
    if (cascade_opacity_ != on) cascade_opacity_ = on, changed();
  }
  bool is_cascade_opacity() const { return cascade_opacity_; }
  // A node that ignores its parent's own opacity is dimmed only by what reaches the parent from its
  // ancestors: the parts of a widget that fade on their own (so that they do not fade twice, or at
  // all) while the widget's picture fades.
  void set_ignore_parent_opacity(bool on) {
    if (ignore_parent_opacity_ != on) ignore_parent_opacity_ = on, changed();
  }
  bool ignores_parent_opacity() const { return ignore_parent_opacity_; }
  // Colour (tint) multiplies the node's pixels; white leaves them as they are. With cascading
  // on, it multiplies the children's too.
  virtual void set_color(const Color3B& c) {
    if (!(color_ == c)) color_ = c, changed();
  }
  const Color3B& color() const { return color_; }
  void set_cascade_color(bool on) {
    if (cascade_color_ != on) cascade_color_ = on, changed();
  }
  bool is_cascade_color() const { return cascade_color_; }
  // Effective values after cascading from the ancestors.
  uint8_t displayed_opacity() const;
  // What reaches this node of its ancestors' opacity.
  uint8_t inherited_opacity() const;
  Color3B displayed_color() const;

  // ---- transforms and spaces ----
  // Node space has its origin at the node's bottom-left corner.
  Affine node_to_parent_transform() const;   // node space to the parent's node space
  Affine node_to_world_transform() const;
  Affine world_to_node_transform() const;
  Vec2 convert_to_node_space(const Vec2& world) const;
  Vec2 convert_to_world_space(const Vec2& local) const;
  // Same, with the node's anchor point as origin of the node's side.
  Vec2 convert_to_node_space_ar(const Vec2& world) const;
  Vec2 convert_to_world_space_ar(const Vec2& local) const;
  // The content rectangle in the parent's node space (axis-aligned around it when rotated).
  Rect bounding_box() const;
  // The content rectangle in world space.
  Rect world_bounding_box() const;
  // True when the world point lies in the node's content rectangle (taking rotation into
  // account); used for hit tests.
  bool hit_test(const Vec2& world) const;

  // ---- running scene ----
  bool is_running() const { return running_; }
  // Called when the node (with its parent) enters / leaves the running scene. Overrides call
  // the base. Bound work is resumed on enter and paused on exit.
  virtual void on_enter();
  virtual void on_exit();
  // Stops bound actions and scheduled work of this node and its subtree.
  virtual void cleanup();
  // Hooks for code that composes nodes instead of subclassing them.
  void set_on_enter(std::function<void()> fn) { on_enter_fn_ = std::move(fn); }
  void set_on_exit(std::function<void()> fn) { on_exit_fn_ = std::move(fn); }

  // ---- actions (run by the director's action manager) ----
  // Starts the action on this node and returns it.
  ActionPtr run_action(const ActionPtr& action);
  void stop_all_actions();
  void stop_action(const ActionPtr& action);
  void stop_action_by_tag(int tag);
  ActionPtr action_by_tag(int tag) const;
  size_t running_action_count() const;

  // ---- scheduling (by the director's scheduler) ----
  // Per-frame update: calls update(dt) every frame until unscheduled.
  void schedule_update(int priority = 0);
  void unschedule_update();
  virtual void update(double dt);
  // A repeating timer named `key` (replacing one of the same key): first after `delay` (or
  // after `interval` when delay is 0), then every `interval` (0: every frame); `repeat` extra
  // times, or forever when repeat is kRepeatForever. The callback gets the time it covers.
  // Timers of a node run after the per-frame updates (see Scheduler).
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  void schedule(std::function<void(double)> fn, const std::string& key, double interval = 0.0,
                unsigned repeat = kRepeatForever, double delay = 0.0);
  // A one-shot call after `delay`.
  void schedule_once(std::function<void(double)> fn, const std::string& key, double delay);
  void unschedule(const std::string& key);
  bool is_scheduled(const std::string& key) const;
  void unschedule_all();  // timers and update

  // ---- drawing ----
  // Walks this visible subtree in draw order, giving each node its world transform and its
  // effective opacity and colour. `parent_world` / `parent_opacity` / `parent_color` are what
  // the parent passes on (identity / 255 / white for a root).
  void visit(const VisitFn& fn) const;
  void visit(const VisitFn& fn, const Affine& parent_world, uint8_t parent_opacity,
             Color3B parent_color) const;

  // ---- revision and kind ----
  uint64_t revision() const { return revision_; }
  // The node as a widget, or null: what a dynamic_cast would give, for the walks up a tree that
  // touch handling makes at every touch.
  virtual Widget* as_widget() { return nullptr; }
  virtual const Widget* as_widget() const { return nullptr; }

 protected:
  // Subclasses call this when what they draw changes.
  void changed() { ++revision_; }
  // Subclasses that must know of z-order changes of a child may hook here.
  virtual void on_child_reordered() {}

 private:
  void insert_sorted(const NodePtr& child);
  void detach_child(size_t index, bool cleanup);
  void enter_tree();
  void exit_tree();

  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  uint64_t revision_ = 0;
  // The world transform as last made, and what it was made from.
  const Affine& world() const;
  mutable Affine world_;
  mutable uint64_t world_id_ = 0;  // 0: none made
  mutable uint64_t world_revision_ = 0;
  mutable const Node* world_parent_ = nullptr;
  mutable uint64_t world_parent_id_ = 0;

  Vec2 position_;
  Vec2 anchor_;
  Size content_size_;
  double scale_x_ = 1.0;
  double scale_y_ = 1.0;
  double rotation_ = 0.0;
  bool visible_ = true;

  int local_z_order_ = 0;
  uint64_t order_of_arrival_ = 0;
  int tag_ = -1;
  std::string name_;
  std::any user_data_;

  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascade_opacity_ = false;
  bool ignore_parent_opacity_ = false;
  bool cascade_color_ = false;

  bool running_ = false;
  std::function<void()> on_enter_fn_;
  std::function<void()> on_exit_fn_;
};

// Tags: the value a node or an action has when none was given.
inline constexpr int kInvalidTag = -1;

}  // namespace engine
