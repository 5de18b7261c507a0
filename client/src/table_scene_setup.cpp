/*
 * Writes three fixed layout switches into the caller's object and measures the gold tile's place
 * from the right and top edges.
 */
#include "client/src/table_scene_setup.h"

#include "client/src/cards_3d_config.h"

namespace client {

void set_table_scene_switches(LayoutSwitches& switches) {
  switches.show_heap_arrow = true;
  switches.tile_hua_card = true;
  switches.show_card_value_on_dark_gang = false;
}

tile_place gold_tile_place(const engine::Size& visible, double screen_gap) {
  // A 1334 by 750 screen without a gap gives (1286, 590).
  return {{visible.width - 48 - screen_gap, visible.height - 160}, 0.8};
}

}  // namespace client
