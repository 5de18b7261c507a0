#pragma once
// What the table benchmarks share: per-iteration timings with their median set beside the target
// as counters, runs in a fresh process, and the tables they measure.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "sim/scenario.h"
#include "sim/sim_host.h"
#include "sim/table_picture.h"

namespace bench {

// A frame at 60 fps, in microseconds.
inline constexpr double kFrameUs = 1e6 / 60;

using Clock = std::chrono::steady_clock;
inline double micros_since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Timings of one benchmark, one per iteration, in microseconds.
class Timings {
 public:
  void add(double us) { us_.push_back(us); }
  double median() const {
    if (us_.empty()) return 0;
    std::vector<double> sorted = us_;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    return sorted[sorted.size() / 2];
  }

 private:
  std::vector<double> us_;
};

// Sets the median beside the target, and the median's share of a 60 fps frame in percent.
inline void report(benchmark::State& state, const Timings& t, double target_us, const std::string& prefix = "") {
  const double median = t.median();
  state.counters[prefix + "median_us"] = median;
  state.counters[prefix + "target_us"] = target_us;
  state.counters[prefix + "frame_pct"] = median / kFrameUs * 100;
}

// Times `timed` in each iteration, after `untimed`, and reports the median beside the target.
template <class Untimed, class Timed>
void timed_loop(benchmark::State& state, double target_us, Untimed untimed, Timed timed) {
  Timings times;
  for (auto _ : state) {
    untimed();
    const auto start = Clock::now();
    timed();
    const double us = micros_since(start);
    times.add(us);
    state.SetIterationTime(us / 1e6);
  }
  report(state, times, target_us);
}

// Debug output is silenced, as in a release build: what the sink drops costs nothing to print.
inline void quiet() { engine::log::silence(); }

// Runs `work` in a child process made for it (nothing of this process's caches warmed, the client
// not loaded yet) and hands back the numbers it wrote; empty when the child failed.
template <size_t N>
std::vector<double> in_fresh_process(const std::function<std::array<double, N>()>& work) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    close(fds[0]);
    std::array<double, N> out{};
    int code = 0;
    try {
      out = work();
    } catch (...) {
      code = 1;
    }
    if (code == 0 && write(fds[1], out.data(), sizeof out) != static_cast<ssize_t>(sizeof out)) code = 1;
    close(fds[1]);
    _exit(code);
  }
  close(fds[1]);
  std::array<double, N> got{};
  const ssize_t n = read(fds[0], got.data(), sizeof got);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (n != static_cast<ssize_t>(sizeof got) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return std::vector<double>(got.begin(), got.end());
}

// Runs `work` once in a fresh process per iteration and sets the median of each of its parts
// (milliseconds) under its name, and of their sum over the parts the target counts, beside the
// target; the iteration's time is that sum.
template <size_t N>
void run_fresh(benchmark::State& state, std::array<double, N> (*work)(), const std::array<const char*, N>& names,
               const std::array<bool, N>& counted, double target_ms) {
  std::array<Timings, N> parts;
  Timings total;
  for (auto _ : state) {
    const auto got = in_fresh_process<N>(work);
    if (got.empty()) {
      state.SkipWithError("the run failed in its process");
      return;
    }
    double sum = 0;
    for (size_t i = 0; i < N; ++i) {
      parts[i].add(got[i]);
      if (counted[i]) sum += got[i];
    }
    total.add(sum);
    state.SetIterationTime(sum / 1000);
  }
  for (size_t i = 0; i < N; ++i) state.counters[names[i]] = parts[i].median();
  state.counters["counted_ms"] = total.median();
  if (target_ms > 0) state.counters["target_ms"] = target_ms;
}

inline engine::Json scenario_table(const char* file) {
  const auto sc = sim::Scenario::load(std::filesystem::path(TC_RESOURCE_DIR) / "scenarios" / file);
  for (const auto& step : sc.steps()) {
    if (step.value("step", std::string()) == "table") return step["state"];
  }
  throw engine::RuntimeError(std::string(file) + ": no table step");
}

// The simulated host with a table of four seated (the own player at chair 2) and the client
// loaded, not yet started.
inline void seat_table(sim::SimHost& h) {
  h.set_room(engine::Json{{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}, {"rule", ""}, {"room_kind", 0}});
  h.seat(0, engine::Json{{"user_id", 100}, {"nickname", "east"}, {"gold", 5000}, {"user_status", 1}});
  h.seat(1, engine::Json{{"user_id", 200}, {"nickname", "south"}, {"gold", 7000}, {"user_status", 1}});
  h.seat(2, engine::Json{{"user_id", 300}, {"nickname", "self"}, {"gold", 900}, {"user_status", 1}});
  h.seat(3, engine::Json{{"user_id", 400}, {"nickname", "north"}, {"gold", 3000}, {"user_status", 1}});
  h.set_self_chair(2);
  h.load_client();
}

}  // namespace bench
