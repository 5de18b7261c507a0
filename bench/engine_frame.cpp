// One frame step of a scene of 1,000 nodes with 300 running actions, and one touch dispatched
// through it. Target: a frame step under 1% of a 60 fps frame (167 us).
#include <benchmark/benchmark.h>

#include "engine/actions.h"
#include "engine/director.h"

namespace {

using namespace engine;

// 10 groups of 10 rows of up to 9 leaves: 1,000 nodes under the scene. Every other leaf runs a
// repeating action until there are 300 of them; 50 leaves listen for touches.
ScenePtr build_scene() {
  director().reset();
  ScenePtr scene = Scene::create();
  director().run_with_scene(scene);
  int nodes = 0, leaves = 0, actions = 0, listeners = 0;
  for (int g = 0; g < 10; ++g) {
    NodePtr group = Node::create();
    group->set_position(g * 120.0, 0);
    group->set_cascade_opacity(true);
    scene->add_child(group, g % 3);
    ++nodes;
    for (int r = 0; r < 10; ++r) {
      NodePtr row = Node::create();
      row->set_position(0, r * 70.0);
      row->set_anchor_point(0.5, 0.5);
      row->set_content_size(120, 70);
      group->add_child(row, -r);
      ++nodes;
      for (int l = 0; l < 9 && nodes < 1000; ++l) {
        NodePtr leaf = Node::create();
        leaf->set_content_size(12, 60);
        leaf->set_anchor_point(0.5, 0.5);
        leaf->set_position(l * 13.0, 0);
        row->add_child(leaf, l % 4);
        ++nodes;
        if (actions < 300 && (leaves++ % 2 == 0)) {
          ActionPtr a;
          switch (actions % 3) {
            case 0: {
              ActionPtr up = EaseSineInOut(MoveBy::create(0.7, {0, 10}));
              a = RepeatForever::create(Sequence::create({up, up->reverse()}));
              break;
            }
            case 1:
              a = RepeatForever::create(RotateBy::create(1.3, 90));
              break;
            default:
              a = RepeatForever::create(Sequence::create({FadeTo::create(0.4, 80), FadeTo::create(0.4, 255),
                                                          DelayTime::create(0.2)}));
          }
          leaf->run_action(a);
          ++actions;
        }
        if (listeners < 50 && l == 4) {
          auto listener = TouchListener::create();
          Node* raw = leaf.get();
          listener->on_began = [raw](const Touch& t) { return raw->hit_test(t.location); };
          listener->set_swallow_touches(true);
          director().touch_dispatcher().add_listener(listener, leaf.get());
          ++listeners;
        }
      }
    }
  }
  // The 0.1 s and one-second ticks.
  scene->schedule([](double) {}, "tick", 0.1);
  scene->schedule([](double) {}, "second", 1.0);
  return scene;
}

size_t node_count(const Node& n) {
  size_t total = 1;
  for (const NodePtr& c : n.children()) total += node_count(*c);
  return total;
}

void BM_FrameStep(benchmark::State& state) {
  ScenePtr scene = build_scene();
  for (auto _ : state) {
    director().step(1.0 / 60.0);
  }
  state.counters["actions"] = static_cast<double>(director().action_manager().total_action_count());
  state.counters["nodes"] = static_cast<double>(node_count(*scene) - 1);
  director().reset();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

// A tap that no listener claims is offered to all 50 of them: the worst case.
void BM_TouchThroughScene(benchmark::State& state) {
  ScenePtr scene = build_scene();
  TouchDispatcher& td = director().touch_dispatcher();
  for (auto _ : state) {
    td.touch_began(-500, -500);
    td.touch_ended(-500, -500);
  }
  director().reset();
}
BENCHMARK(BM_TouchThroughScene)->Unit(benchmark::kMicrosecond);

}  // namespace
