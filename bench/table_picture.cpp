// One picture of a mid-hand table at 1334 by 750: the scene drawn onto a fresh canvas, and the
// same with the PNG written. Target: the drawing under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "sim/scenario.h"
#include "sim/table_picture.h"

namespace {

struct Table {
  engine::ScenePtr scene;
  engine::NodePtr stage;
  Table() {
    const auto sc = sim::Scenario::load(std::filesystem::path(TC_RESOURCE_DIR) / "scenarios" / "table_midhand.json");
    engine::director().reset();
    engine::director().set_visible_size(1334, 750);
    scene = engine::Scene::create();
    engine::director().run_with_scene(scene);
    stage = sim::build_table(*scene, sc.steps()[0]["state"], {1334, 750});
  }
};

void BM_DrawTable(benchmark::State& state) {
  Table table;
  for (auto _ : state) {
    engine::render::Canvas canvas({1334, 750});
    canvas.clear(engine::Color4B(0, 0, 0, 255));
    canvas.draw(*table.scene);
    benchmark::DoNotOptimize(canvas.pixel(667, 375));
  }
}
BENCHMARK(BM_DrawTable)->Unit(benchmark::kMillisecond);

void BM_DrawTableToPng(benchmark::State& state) {
  Table table;
  const auto path = std::filesystem::temp_directory_path() / "tc_bench_table.png";
  for (auto _ : state) engine::render::write_running_scene(path.string());
  std::filesystem::remove(path);
}
BENCHMARK(BM_DrawTableToPng)->Unit(benchmark::kMillisecond);

}  // namespace
