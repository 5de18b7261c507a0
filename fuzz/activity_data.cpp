// The activity module's host data: the input's first three pieces are what the host answers for
// the own user record, the user's props and the system props, the fourth the text handed to init;
// the pieces after them are rule runs and keys:
//   r PROP_ID TYPE INT3 INT4   a rule run (on_url_rule);  b back key;  n menu key;  a MS time passes
#include <string>
#include <vector>

#include "client/activity/src/local_time.h"
#include "fuzz/fuzz_input.h"
#include "sim/activity_host.h"
#include "sim/sim_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  // The rules' time marks are worked out against one fixed instant, so that an input replays alike.
  activity::set_module_clock([] { return int64_t{1767600000}; });
  std::vector<std::string_view> all = fuzz::pieces(data, size);
  std::vector<std::string> given(all.begin(), all.begin() + std::min<size_t>(all.size(), 4));
  given.resize(4);

  sim::SimHost host;
  sim::set_activity_data(host, sim::ActivityData{});
  host.host().get_self_user_data = [&] { return given[0]; };
  host.host().get_user_prop_data = [&] { return given[1]; };
  host.host().get_sys_prop_data = [&] { return given[2]; };
  {
    sim::ActivityScene scene(host);
    scene.init(given[3]);
    size_t played = 0;
    for (size_t i = 4; i < all.size() && played < 32; ++i) {
      if (all[i].empty()) continue;
      ++played;
      const fuzz::Step step = fuzz::read_step(all[i], 4);
      switch (step.kind) {
        case 'r': scene.url_rule(step.number(0), step.number(1), step.number(2), step.number(3)); break;
        case 'b': scene.click_back(); break;
        case 'n': scene.click_menu(); break;
        case 'a': host.advance(static_cast<double>(step.number(0, 0, 3000)) / 1000); break;
        default: break;
      }
    }
  }
  activity::set_module_clock(nullptr);
  return 0;
}
