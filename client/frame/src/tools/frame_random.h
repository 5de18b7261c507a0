#pragma once
// The frame's one source of random draws. Each use seeds it with the current time in whole
// seconds; a test can put a source of its own in place.
#include <cstdint>
#include <functional>

namespace client::frame_random {

// Seeds the generator (the draws that follow repeat for the same seed).
void seed(uint64_t value);
// A uniform whole number from `lo` to `hi`, both included; `lo` when `hi` is below it.
int64_t uniform(int64_t lo, int64_t hi);
// A uniform fraction from 0 up to 1, in millionths, drawn through `uniform`.
double fraction();
// Replaces the generator until it is set back to none; seeding then changes nothing.
void set_source(std::function<int64_t(int64_t lo, int64_t hi)> source);

}  // namespace client::frame_random
