#pragma once
// A loaded client and a running scene of the design size with one layer, for the frame windows
// that are tested on their own, away from the frame object.
#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/scene.h"
#include "tests/client/frame/frame_core_fixture.h"

namespace client::testing {

class FrameSceneTest : public ::testing::Test {
 protected:
  FrameSceneTest() {
    engine::director().reset();
    engine::director().set_visible_size(1334, 750);
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    layer = engine::Layer::create();
    scene->add_child(layer);
  }

  static void step(double seconds) { engine::director().step(seconds); }

  LoadedClient loaded;
  std::shared_ptr<engine::Scene> scene;
  std::shared_ptr<engine::Layer> layer;
};

}  // namespace client::testing
