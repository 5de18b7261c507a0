// The demo: plays a scenario through the simulated host against the table client and prints every
// call between the two as it happens, with the client's debug output between them, then the
// scenario's mismatches.
//
//   demo [scenario.json] [--queries]
//
// Without a file it plays the table story in resources/scenarios/demo.json. --queries also prints the
// host functions that only answer (the clock, the battery, conversions), which a running table asks
// every frame.
#include <cstring>
#include <iostream>
#include <string>

#include "engine/log.h"
#include "sim/scenario.h"

int main(int argc, char** argv) {
  std::string file = TC_RESOURCE_DIR "/scenarios/demo.json";
  bool queries = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--queries") == 0) {
      queries = true;
    } else if (argv[i][0] == '-') {
      std::cerr << "usage: demo [scenario.json] [--queries]\n";
      return 2;
    } else {
      file = argv[i];
    }
  }
  engine::log::set_sink([](std::string_view line) { std::cout << "         debug: " << line << "\n"; });
  try {
    auto scenario = sim::Scenario::load(file);
    std::cout << "scenario " << file << ": " << scenario.doc.value("name", std::string()) << "\n";
    sim::RunOptions options;
    options.prepare = [queries](sim::SimHost& host) {
      host.log().set_listener([queries](const sim::Call& call) {
        if (queries || !call.query) std::cout << sim::CallLog::line_of(call) << "\n";
      });
    };
    sim::Runner runner(scenario, options);
    auto report = runner.run();
    runner.host().log().set_listener(nullptr);
    std::cout << "\n" << scenario.steps().size() << " steps, " << runner.host().log().size() << " calls, "
              << runner.host().now() << " s of table time\n";
    if (report.ok()) {
      std::cout << "no mismatch\n";
      return 0;
    }
    for (const auto& line : report.lines()) std::cout << "mismatch: " << line << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cout << "refused: " << e.what() << "\n";
    return 2;
  }
}
