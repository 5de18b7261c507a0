// The demo: plays a scenario through the simulated host against the table client and prints every
// call between the two as it happens, with the client's debug output between them, then the
// scenario's mismatches and the process's peak memory.
//
//   demo [scenario.json] [--queries]
//   demo activity PROP_ID [TYPE INT3 INT4]
//   demo sample [SECONDS]
//   demo table SCENARIO.json OUT.png [WIDTH]
//
// Without a file it plays the table story in resources/scenarios/demo.json. --queries also prints the
// host functions that only answer (the clock, the battery, conversions), which a running table asks
// every frame. "activity" runs one prop rule through the activity module instead; "sample" plays the engine's sample
// scene on the virtual clock; "table" draws the table state of a scenario's step "table" to a PNG, at
// the scenario's screen or at WIDTH by 750.
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/sample_scene.h"
#include "sim/scenario.h"
#include "sim/table_picture.h"
#include "sim/activity_host.h"

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "activity") == 0) {
    return sim::activity_demo_command(std::cout, std::vector<std::string>(argv + 2, argv + argc));
  }
  if (argc >= 2 && std::strcmp(argv[1], "sample") == 0) {
    double seconds = argc >= 3 ? std::atof(argv[2]) : 4.0;
    if (!(seconds > 0 && seconds <= 600)) seconds = 4.0;
    std::cout << "demo: the engine's sample scene, " << seconds << " s on the virtual clock\n";
    for (const auto& line : engine::sample::run_sample_scene(seconds)) std::cout << line << '\n';
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "table") == 0) {
    if (argc < 4 || argc > 5) {
      std::cerr << "usage: demo table SCENARIO.json OUT.png [WIDTH]\n";
      return 2;
    }
    const double width = argc == 5 ? std::atof(argv[4]) : 0;
    if (argc == 5 && !(width >= 500 && width <= 4000)) {
      std::cerr << "demo: the width must lie from 500 to 4000 points\n";
      return 2;
    }
    try {
      sim::draw_table_file(argv[2], argv[3], width);
      std::cout << "wrote " << argv[3] << "\n";
      return 0;
    } catch (const std::exception& e) {
      std::cout << "refused: " << e.what() << "\n";
      return 2;
    }
  }
  std::string file = TC_RESOURCE_DIR "/scenarios/demo.json";
  bool queries = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--queries") == 0) {
      queries = true;
    } else if (argv[i][0] == '-') {
      std::cerr << "usage: demo [scenario.json] [--queries] | demo activity PROP_ID [TYPE INT3 INT4] | demo sample [SECONDS] | demo table SCENARIO.json OUT.png [WIDTH]\n";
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
      host.log().set_listener([queries, &host](const sim::Call& call) {
        if (queries || !call.query) std::cout << host.log().line_of(call) << "\n";
      });
    };
    sim::Runner runner(scenario, options);
    auto report = runner.run();
    if (!report.played) {
      for (const auto& line : report.lines()) std::cout << "refused: " << line << "\n";
      return 2;
    }
    runner.host().log().set_listener(nullptr);
    std::cout << "\n" << scenario.steps().size() << " steps, " << runner.host().log().size() << " calls, "
              << runner.host().now() << " s of table time\n";
    // The memory a running table takes: the demo's peak resident size (target: under 40 MB).
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) {
      std::cout << "peak memory " << (usage.ru_maxrss + 512) / 1024 << " MB\n";
    }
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
