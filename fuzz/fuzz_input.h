#pragma once
// How the fuzz targets read their input. An input is a list of pieces separated by NUL bytes (no
// valid JSON text holds one), so that a seed is a few texts one after the other and the fuzzer
// can grow, cut and swap them. Targets that play a sequence read each piece as one step:
//
//   <letter><number> <number> ... <space or not> <text>
//
// for instance "m105 {\"seat\":[0,1,2,3]}" or "a250". Numbers are whole, optionally negative;
// a missing number reads as 0.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

std::vector<std::string_view> pieces(const uint8_t* data, size_t size);

struct Step {
  char kind = 0;
  std::vector<int64_t> numbers;
  std::string text;  // what follows the numbers, less one separating space

  int64_t number(size_t i) const { return i < numbers.size() ? numbers[i] : 0; }
  // The number clamped into [lo, hi].
  int64_t number(size_t i, int64_t lo, int64_t hi) const;
};

// Reads one step: the letter, up to `count` numbers separated by spaces, then the text.
Step read_step(std::string_view piece, size_t count);

// Silences the engine's print sink once, so that a run's millions of error lines cost nothing.
void quiet();

}  // namespace fuzz

// The libFuzzer entry every target defines; the replay program calls it for each corpus file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
