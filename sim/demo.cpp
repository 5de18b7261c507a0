// The demo program. Until the simulated host and the client exist it runs the engine's sample scene.
#include <iostream>

int main() {
  std::cout << "demo: nothing to show yet\n";
  return 0;
}
