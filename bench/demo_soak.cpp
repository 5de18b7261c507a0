// The demo's story played over and over through the simulated host, in one host and one client: the
// players sit down once, then the story's two hands (a drawn one, and one with a pung, a chow,
// another seat's kong and the own win with its settlement) repeat, each pair on after the last,
// frame by frame at 60 fps. A long session must hold steady memory: the heap in use, the resident
// size and the peak are printed after the first pair, after 100 hands and then every 300; the counters set
// those after 100 hands (once the host's logs have filled their bounded tails) beside those at the
// end. Busy frames are those in which some action runs.
//
//   build/default/bench/bench_demo_soak --benchmark_filter=/2100/   4,200 hands, a day of table time
//   build/default/bench/bench_demo_soak --benchmark_filter=/5/      a short run
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/json.h"
#include "engine/log.h"
#include "sim/scenario.h"
#include "sim/sim_host.h"

namespace {

using engine::Json;

struct Memory {
  double heap_mb = 0;  // allocated and not freed
  double rss_mb = 0;   // resident now
  double peak_mb = 0;  // resident at most, so far
};

Memory memory_now() {
  Memory m;
  m.heap_mb = static_cast<double>(mallinfo2().uordblks) / (1 << 20);
  long pages = 0, resident = 0;
  if (std::ifstream statm("/proc/self/statm"); statm >> pages >> resident) {
    m.rss_mb = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
  }
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) == 0) m.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024;
  return m;
}

// The demo's story with its two hands in a "hands" step that plays them `pairs` times: from the
// first hand's start up to the third hand's, which ends the story as before.
Json soak_story(int pairs) {
  const auto demo = sim::Scenario::load(TC_RESOURCE_DIR "/scenarios/demo.json");
  Json doc = demo.doc;
  const Json& steps = demo.steps();
  std::size_t first = steps.size(), third = steps.size();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Json& s = steps[i];
    if (first == steps.size() && s.value("step", "") == "status" && s.value("user_status", 0) == 5) first = i;
    if (s.value("step", "") == "server" && s.value("id", Json()) == "SUB_S_GAME_START") third = i;
  }
  if (first >= third) throw engine::RuntimeError("demo.json: the story's hands are not where the soak looks for them");
  Json before = Json::array(), hands = Json::array(), after = Json::array();
  for (std::size_t i = 0; i < steps.size(); ++i) (i < first ? before : i < third ? hands : after).push_back(steps[i]);
  // The ready that starts the third hand is the one that starts the next pair.
  doc["steps"] = before;
  doc["steps"].push_back(Json{{"step", "hands"}, {"times", pairs}, {"steps", hands}});
  for (auto& s : after) doc["steps"].push_back(s);
  return doc;
}

void demo_soak(benchmark::State& state) {
  engine::log::silence();
  const int pairs = static_cast<int>(state.range(0));
  // The registry of every scenario, with the step that plays the hands again and again.
  sim::StepRegistry registry = sim::StepRegistry::global();
  Memory start, end;
  double busy_seconds = 0;
  const sim::StepRegistry* inner = &registry;
  registry.add("hands", {{"times", "steps"}, {}, nullptr, [&](const Json& s, sim::StepContext& ctx) {
                           const int times = s["times"].get<int>();
                           for (int pair = 1; pair <= times; ++pair) {
                             for (const Json& step : s["steps"]) {
                               const sim::StepKind* kind = inner->find(step["step"].get<std::string>());
                               if (!kind || !kind->run) throw engine::RuntimeError("a step of the hands has no kind");
                               kind->run(step, ctx);
                               ctx.host().pump();
                               ctx.runner().after_step(ctx.step());
                             }
                             const Memory m = memory_now();
                             if (pair == std::min(times, 50)) start = m;
                             end = m;
                             if (pair == 1 || pair % 150 == 0 || pair == 50 || pair == times) {
                               std::fprintf(stderr,
                                            "%5d hands  %7.0f s of table time  %6.1f min busy  heap %6.1f MB  "
                                            "resident %6.1f MB  peak %6.1f MB  calls %zu (kept %zu)  sent %zu (kept %zu)\n",
                                            2 * pair, ctx.host().now(), busy_seconds / 60, m.heap_mb, m.rss_mb,
                                            m.peak_mb, ctx.host().log().size(), ctx.host().log().calls().size(), ctx.host().sent_count(),
                                            ctx.host().sent().size());
                             }
                           }
                         }});
  const std::string text = soak_story(pairs).dump();
  for (auto _ : state) {
    const auto scenario = sim::Scenario::parse(text, "demo soak", registry);
    sim::RunOptions options;
    options.engine_step = [&busy_seconds](double dt) {
      engine::director().step(dt);
      if (engine::director().action_manager().total_action_count() > 0) busy_seconds += dt;
    };
    sim::Runner runner(scenario, options, registry);
    const auto report = runner.run();
    state.counters["hands"] = 2.0 * pairs;
    state.counters["table_hours"] = runner.host().now() / 3600;
    state.counters["busy_minutes"] = busy_seconds / 60;
    state.counters["mismatches"] = static_cast<double>(report.mismatches.size());
    for (const auto& line : report.lines()) std::fprintf(stderr, "mismatch: %s\n", line.c_str());
  }
  state.counters["heap_start_mb"] = start.heap_mb;
  state.counters["heap_end_mb"] = end.heap_mb;
  state.counters["peak_start_mb"] = start.peak_mb;
  state.counters["peak_end_mb"] = end.peak_mb;
}
BENCHMARK(demo_soak)->Arg(2100)->Arg(5)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
