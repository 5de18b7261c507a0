#pragma once
// The choices this game makes on the tile table when its table scene lays the table out: the
// switches it sets right after the layout object's set-up, and where the gold tile rests.
#include "engine/math.h"

namespace client {

struct LayoutSwitches;

// Melds show the arrow to their giver, flowers are stacked, and another seat's concealed kong
// shows four backs (the own one still shows its fourth tile through the own-hand switch).
void set_table_scene_switches(LayoutSwitches& switches);

// Where a free tile rests: its centre and its scale.
struct tile_place {
  engine::Vec2 position;
  double scale = 1;
};

// The gold tile in the upper right corner of a screen of `visible` size, moved inwards by the
// frame's screen gap (0, or 60 on a screen wider than 17:9).
tile_place gold_tile_place(const engine::Size& visible, double screen_gap);

}  // namespace client
