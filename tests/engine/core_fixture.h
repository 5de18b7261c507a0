#pragma once
// A fresh director with a running scene, for the engine core's tests.
#include <gtest/gtest.h>

#include "engine/director.h"

namespace engine::testing {

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    director().reset();
    scene = Scene::create();
    director().run_with_scene(scene);
  }
  void TearDown() override { director().reset(); }
  static void steps(int n, double dt) {
    for (int i = 0; i < n; ++i) director().step(dt);
  }

  ScenePtr scene;
};

// With one plain node on the scene.
class NodeTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    node = Node::create();
    scene->add_child(node);
  }
  NodePtr node;
};

}  // namespace engine::testing
