// The demo program. Until the simulated host and the client exist it runs the engine's sample
// scene on the virtual clock and prints what happened (there is no window here).
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/sample_scene.h"

int main(int argc, char** argv) {
  double seconds = 4.0;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--seconds") == 0) seconds = std::atof(argv[i + 1]);
  }
  if (!(seconds > 0 && seconds <= 600)) seconds = 4.0;
  std::cout << "demo: the engine's sample scene, " << seconds << " s on the virtual clock\n";
  for (const auto& line : engine::sample::run_sample_scene(seconds)) std::cout << line << '\n';
  return 0;
}
