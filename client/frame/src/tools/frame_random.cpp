/*
 * Keeps one generator and one optional replacement source in a slot of the client module;
 * `uniform` chooses between them at each draw, and `fraction` goes through it.
 */
#include "client/frame/src/tools/frame_random.h"

#include <random>

#include "client/frame/src/module.h"

namespace client::frame_random {
namespace {

struct random_state {
  std::mt19937_64 generator;
  std::function<int64_t(int64_t, int64_t)> source;
};

random_state& state() { return client_module::get().slot<random_state>(); }

}  // namespace

void seed(uint64_t value) { state().generator.seed(value); }

int64_t uniform(int64_t lo, int64_t hi) {
  // A range of one value returns here too, so it neither advances the generator nor calls the
  // source.
  if (hi <= lo) return lo;
  random_state& s = state();
  if (s.source) return s.source(lo, hi);
  return std::uniform_int_distribution<int64_t>(lo, hi)(s.generator);
}

double fraction() { return static_cast<double>(uniform(0, 1'000'000)) / 1e6; }

void set_source(std::function<int64_t(int64_t, int64_t)> source) { state().source = std::move(source); }

}  // namespace client::frame_random
