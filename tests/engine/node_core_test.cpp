// Placement, draw order, spaces, opacity and the tree's life cycle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace engine {
namespace {

class NodeCore : public ::testing::Test {
 protected:
  void SetUp() override { director().reset(); }
  void TearDown() override { director().reset(); }
};

NodePtr make(double w, double h, Vec2 anchor, Vec2 pos) {
  NodePtr n = Node::create();
  n->set_content_size(w, h);
  n->set_anchor_point(anchor);
  n->set_position(pos);
  return n;
}

struct PlacementCase {
  const char* what;
  Vec2 parent_anchor;
  Vec2 child_anchor;
  Vec2 child_pos;
  double scale_x, scale_y, rotation;
  Vec2 local;     // a point in the child's node space
  Vec2 expected;  // where it lands in world space
};

// Parent: 200 x 100 at world (300, 200); child: 40 x 20.
TEST_F(NodeCore, PlacementUnderAnchorScaleAndRotation) {
  const PlacementCase cases[] = {
      {"both anchors at the corner", {0, 0}, {0, 0}, {10, 5}, 1, 1, 0, {0, 0}, {310, 205}},
      // The parent's anchor point (100,50 in its space) is the child's origin of positions;
      // the parent's own anchor also shifts the parent: its corner is at 300-100, 200-50.
      {"parent anchor centred", {0.5, 0.5}, {0, 0}, {0, 0}, 1, 1, 0, {0, 0}, {300, 200}},
      {"child anchor centred", {0, 0}, {0.5, 0.5}, {0, 0}, 1, 1, 0, {0, 0}, {280, 190}},
      {"both centred, child centre", {0.5, 0.5}, {0.5, 0.5}, {10, 0}, 1, 1, 0, {20, 10}, {310, 200}},
      {"scale about the anchor", {0, 0}, {0.5, 0.5}, {100, 50}, 2, 2, 0, {40, 20}, {440, 270}},
      {"separate x and y scale", {0, 0}, {0, 0}, {0, 0}, 3, 0.5, 0, {40, 20}, {420, 210}},
      {"negative scale flips", {0, 0}, {0.5, 0.5}, {0, 0}, -1, 1, 0, {40, 20}, {280, 210}},
      // Clockwise with y up: the child's +x axis turns to -y.
      {"rotate 90 about the corner", {0, 0}, {0, 0}, {0, 0}, 1, 1, 90, {40, 0}, {300, 160}},
      {"rotate 90 about the centre", {0, 0}, {0.5, 0.5}, {0, 0}, 1, 1, 90, {40, 20}, {310, 180}},
      {"rotate 180 with scale", {0.5, 0.5}, {0.5, 0.5}, {0, 0}, 2, 1, 180, {40, 20}, {260, 190}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    NodePtr parent = make(200, 100, c.parent_anchor, {300, 200});
    NodePtr child = make(40, 20, c.child_anchor, c.child_pos);
    child->set_scale(c.scale_x, c.scale_y);
    child->set_rotation(c.rotation);
    parent->add_child(child);
    Vec2 got = child->convert_to_world_space(c.local);
    EXPECT_TRUE(got.near(c.expected)) << got.x << "," << got.y;
    // And back again.
    EXPECT_TRUE(child->convert_to_node_space(got).near(c.local));
  }
}

// A node keeps its world transform between changes: after any change up its tree (geometry of an
// ancestor, a new parent, a parent's size under its anchor) it is the product of the chain again.
TEST_F(NodeCore, TheKeptWorldTransformFollowsEveryChangeUpTheTree) {
  NodePtr root = make(400, 300, {0.5, 0.5}, {200, 150});
  NodePtr mid = make(100, 80, {0.25, 0.5}, {30, 40});
  NodePtr other = make(60, 60, {0, 0}, {-20, 10});
  NodePtr leaf = make(10, 10, {0.5, 0.5}, {5, 7});
  root->add_child(mid);
  root->add_child(other);
  mid->add_child(leaf);
  auto chain = [](const Node& n) {
    Affine m = n.node_to_parent_transform();
    for (const Node* p = n.parent(); p; p = p->parent()) m = p->node_to_parent_transform() * m;
    return m;
  };
  auto expect_chain = [&](const char* what) {
    SCOPED_TRACE(what);
    const Affine got = leaf->node_to_world_transform();
    const Affine want = chain(*leaf);
    for (const auto& [g, w] : {std::pair{got.a, want.a}, {got.b, want.b}, {got.c, want.c}, {got.d, want.d},
                               {got.tx, want.tx}, {got.ty, want.ty}}) {
      EXPECT_NEAR(g, w, 1e-9);
    }
  };
  expect_chain("first");
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"root moved", [&] { root->set_position(10, 20); }},
      {"root scaled", [&] { root->set_scale(2, 0.5); }},
      {"root turned", [&] { root->set_rotation(30); }},
      {"root resized under its anchor", [&] { root->set_content_size(500, 100); }},
      {"mid's anchor", [&] { mid->set_anchor_point(1, 1); }},
      {"mid resized", [&] { mid->set_content_size(10, 300); }},
      {"leaf moved", [&] { leaf->set_position(-3, 2); }},
      {"leaf under another parent", [&] {
         leaf->remove_from_parent(false);
         other->add_child(leaf);
       }},
      {"the new parent moved", [&] { other->set_position(70, -40); }},
      {"the old parent moved", [&] { mid->set_position(1, 1); }},
      {"the whole branch under another root", [&] {
         NodePtr root2 = make(50, 50, {0, 0}, {400, 400});
         other->remove_from_parent(false);
         root2->add_child(other);
         root = root2;
       }},
  };
  for (const auto& [what, change] : changes) {
    leaf->node_to_world_transform();  // kept before the change
    change();
    expect_chain(what);
  }
}

TEST_F(NodeCore, BoundingBoxesAndHitTest) {
  NodePtr parent = make(200, 100, {0.5, 0.5}, {300, 200});
  NodePtr child = make(40, 20, {0.5, 0.5}, {0, 0});
  child->set_scale(2);
  parent->add_child(child);
  // Child's centre sits on the parent's anchor point (100, 50 in the parent's space).
  EXPECT_EQ(child->bounding_box(), Rect(60, 30, 80, 40));
  EXPECT_EQ(child->world_bounding_box(), Rect(260, 180, 80, 40));
  EXPECT_TRUE(child->hit_test({261, 181}));
  EXPECT_FALSE(child->hit_test({259, 181}));
  child->set_rotation(90);
  EXPECT_TRUE(child->world_bounding_box() == Rect(280, 160, 40, 80));
  EXPECT_TRUE(child->hit_test({300, 235}));
  EXPECT_FALSE(child->hit_test({330, 200}));
  EXPECT_TRUE(child->convert_to_node_space_ar(child->convert_to_world_space_ar({0, 0})).near({0, 0}));
  child->set_scale(0);
  EXPECT_FALSE(child->hit_test({300, 200}));
}

std::vector<std::string> draw_order(const NodePtr& root) {
  std::vector<std::string> names;
  root->visit([&](const VisitState& s) { names.push_back(s.node.name()); });
  return names;
}

TEST_F(NodeCore, DrawOrderByZThenArrivalAfterRuntimeChanges) {
  NodePtr root = Node::create();
  root->set_name("root");
  auto add = [&](const char* name, int z) {
    NodePtr n = Node::create();
    root->add_child(n, z, std::string(name));
    return n;
  };
  NodePtr a = add("a", 0);
  NodePtr b = add("b", 1);
  NodePtr c = add("c", 0);
  NodePtr d = add("d", -1);
  EXPECT_EQ(draw_order(root), (std::vector<std::string>{"d", "root", "a", "c", "b"}));

  // Moving to a z shared with others puts the node after them: its arrival is renewed.
  a->set_local_z_order(1);
  EXPECT_EQ(draw_order(root), (std::vector<std::string>{"d", "root", "c", "b", "a"}));
  b->set_local_z_order(0);
  b->set_local_z_order(1);
  EXPECT_EQ(draw_order(root), (std::vector<std::string>{"d", "root", "c", "a", "b"}));
  // Setting the same z changes nothing.
  a->set_local_z_order(1);
  EXPECT_EQ(draw_order(root), (std::vector<std::string>{"d", "root", "c", "a", "b"}));
  c->set_local_z_order(-5);
  EXPECT_EQ(draw_order(root), (std::vector<std::string>{"c", "d", "root", "a", "b"}));

  // Hidden subtrees are not visited.
  d->add_child(Node::create(), 0, std::string("d1"));
  d->set_visible(false);
  EXPECT_EQ(draw_order(root), (std::vector<std::string>{"c", "root", "a", "b"}));
  d->set_visible(true);
  EXPECT_EQ(draw_order(root), (std::vector<std::string>{"c", "d", "d1", "root", "a", "b"}));
}

TEST_F(NodeCore, CascadedOpacityAndColour) {
  NodePtr root = Node::create();
  NodePtr mid = Node::create();
  NodePtr leaf = Node::create();
  root->add_child(mid);
  mid->add_child(leaf);
  root->set_opacity(128);
  mid->set_opacity(255);
  leaf->set_opacity(200);
  mid->set_color({255, 0, 128});

  // Without cascading each node keeps its own values.
  EXPECT_EQ(leaf->displayed_opacity(), 200);
  EXPECT_EQ(leaf->displayed_color(), Color3B::WHITE);

  root->set_cascade_opacity(true);
  EXPECT_EQ(mid->displayed_opacity(), 128);
  EXPECT_EQ(leaf->displayed_opacity(), 200);  // mid does not cascade
  mid->set_cascade_opacity(true);
  mid->set_cascade_color(true);
  EXPECT_EQ(leaf->displayed_opacity(), 200 * 128 / 255);
  EXPECT_EQ(leaf->displayed_color(), Color3B(255, 0, 128));

  // visit() hands out the same effective values.
  std::vector<int> opacities;
  root->visit([&](const VisitState& s) { opacities.push_back(s.opacity); });
  EXPECT_EQ(opacities, (std::vector<int>{128, 128, 200 * 128 / 255}));

  // A node that ignores its parent's own opacity still gets what reaches the parent from above.
  mid->set_opacity(100);
  leaf->set_ignore_parent_opacity(true);
  EXPECT_EQ(leaf->displayed_opacity(), 200 * 128 / 255);
  EXPECT_EQ(leaf->inherited_opacity(), 128);
  opacities.clear();
  root->visit([&](const VisitState& s) { opacities.push_back(s.opacity); });
  EXPECT_EQ(opacities, (std::vector<int>{128, 100 * 128 / 255, 200 * 128 / 255}));
  opacities.clear();
  leaf->visit([&](const VisitState& s) { opacities.push_back(s.opacity); });  // a visit from the leaf agrees
  EXPECT_EQ(opacities, (std::vector<int>{200 * 128 / 255}));
  root->set_cascade_opacity(false);
  EXPECT_EQ(leaf->displayed_opacity(), 200);
}

TEST_F(NodeCore, TreeOperationsAndErrors) {
  NodePtr root = Node::create();
  NodePtr a = Node::create();
  root->add_child(a, 0, 7);
  EXPECT_EQ(root->child_by_tag(7), a);
  EXPECT_EQ(a->parent(), root.get());
  EXPECT_THROW(root->add_child(a), RuntimeError);             // already has a parent
  EXPECT_THROW(a->add_child(root), RuntimeError);             // a cycle
  EXPECT_THROW(root->add_child(nullptr), RuntimeError);
  NodePtr b = Node::create();
  root->add_child(b, 0, std::string("bee"));
  EXPECT_EQ(root->child_by_name("bee"), b);
  root->remove_child_by_tag(7);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(root->child_count(), 1u);
  b->remove_from_parent();
  EXPECT_EQ(root->child_count(), 0u);
  root->add_child(a);  // free again, so it may be added anew
  root->add_child(b);
  root->remove_all_children();
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(root->child_count(), 0u);
}

TEST_F(NodeCore, EnterAndExitFollowTheRunningScene) {
  ScenePtr scene = Scene::create();
  EXPECT_EQ(scene->content_size(), Size(1334, 750));
  NodePtr a = Node::create();
  NodePtr b = Node::create();
  a->add_child(b);
  std::vector<std::string> log;
  a->set_on_enter([&] { log.push_back("a+"); });
  a->set_on_exit([&] { log.push_back("a-"); });
  b->set_on_enter([&] { log.push_back("b+"); });
  b->set_on_exit([&] { log.push_back("b-"); });
  scene->add_child(a);
  EXPECT_TRUE(log.empty());  // the scene is not running yet
  director().run_with_scene(scene);
  EXPECT_TRUE(a->is_running());
  EXPECT_TRUE(b->is_running());
  a->remove_from_parent();
  EXPECT_FALSE(b->is_running());
  scene->add_child(a);
  director().run_with_scene(Scene::create());
  EXPECT_FALSE(a->is_running());
  EXPECT_EQ(log, (std::vector<std::string>{"b+", "a+", "a-", "b-", "b+", "a+", "a-", "b-"}));
}

}  // namespace
}  // namespace engine
