#pragma once
// A running scene of the engine for the resource targets: what a target makes from a file is put
// on it, played for a few frames and drawn once, so that the file's numbers reach the places that
// use them (sizes, insets, rotations, bones, timings, the renderer's cut of a sheet).
#include "engine/director.h"
#include "engine/node.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"

namespace fuzz {

class FuzzScene {
 public:
  FuzzScene() {
    engine::director().reset();
    engine::director().set_visible_size(320, 180);
    scene_ = engine::Scene::create();
    engine::director().run_with_scene(scene_);
  }
  ~FuzzScene() { engine::director().reset(); }

  engine::Scene& scene() { return *scene_; }
  // Plays `frames` frames of 1/30 s, then draws the scene on a small canvas.
  void play_and_draw(int frames) {
    for (int i = 0; i < frames; ++i) engine::director().step(1.0 / 30);
    engine::render::Canvas canvas({160, 90}, 0.5);
    canvas.draw(*scene_);
  }

 private:
  engine::ScenePtr scene_;
};

}  // namespace fuzz
