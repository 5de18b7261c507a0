// Gift configs ("gift/<id>/config.json"): the input is a config's text. When the reader takes it,
// the gift (the one of five whose pictures it shows follows from the text's length) flies three
// copies 0.2 s apart, at two scales, through its flight and closing frames, and is drawn.
#include <string>

#include "client/frame/src/error_handler.h"
#include "client/frame/src/module.h"
#include "client/src/overlays/gift_play.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_scene.h"
#include "sim/sim_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto config = client::gift_play::parse_config(text, "gift/fuzz/config.json");
  if (!config) return 0;
  sim::SimHost host;
  client::client_module module(host.host());
  client::run_guarded("fuzz", [&] {
    fuzz::FuzzScene scene;
    auto gifts = client::gift_play::create({320, 180});
    scene.scene().add_child(gifts);
    const int64_t gift = static_cast<int64_t>(size % 5);
    for (int copy = 0; copy < 3; ++copy) {
      gifts->fly(*config, {20, 20}, {300, 160}, gift, 0.2 * copy, copy == 2 ? 0.5 : 1);
    }
    scene.play_and_draw(75);
    gifts->remove_from_parent();
  });
  return 0;
}
