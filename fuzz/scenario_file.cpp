// Scenario files of the simulated host: a file is read and checked whole before anything plays;
// whatever it holds, the reader answers a scenario or the scenario error.
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "sim/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  try {
    sim::Scenario::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const sim::ScenarioError&) {
  }
  return 0;
}
