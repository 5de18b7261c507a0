#pragma once
// Pictures of the table. The scenario step "picture" writes a PNG of the running scene; the step
// "table" sets the tile table up in a state that the scenario describes, through the client's own
// table view and layout object (the loaded client's one, when a client is loaded), so that a
// picture shows a table mid-hand before the game drives the table from the server's messages. The
// demo's command "table" does both at once.
//
// A table state:
//   {"background": 0,          background index 0..7 (default 0)
//    "feng": 1,                own table wind: 1 east, 2 north, 3 west, 4 south (0 none)
//    "turn": "right",          seat whose turn it is: its wind is lit; at "down" the own tiles
//                              may be discarded (they always answer touches)
//    "countdown": 12,          seconds on the clock (absent: none shown)
//    "gold": 35,               the gold tile: marked on every tile of its value, shown beside the table
//    "last_out": "left",       seat whose last discard carries the pointer
//    "claims": [{"type": "b_peng", "value": 23}, {"type": "hu"}],   the claim bar, shown with these
//    "seats": {"down": {...}, "left": {...}, "right": {...}, "up": {...}}}
// A seat: "hand" (tile values, 0 a hidden tile; or a number of hidden tiles), "out" (discards),
// "hua" (flowers), "melds" ([{"type": "b_peng", "value": 23, "from": "left"}]; a chow's value is its
// claimed tile, "from" absent for a concealed kong). A claim's "type" is a meld's or "hu", "ting" or
// "pass", which name no tile.
//
// Once a table is laid out, the scenario steps "tap_tile" and "drag_tile" find the own hand's tiles
// where the layout object's own-hand controller shows them (the hand hooks of the registry).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/json.h"
#include "engine/math.h"
#include "engine/node.h"

namespace sim {

class StepRegistry;

// Adds the step kinds "table" {"state": a table state} and "picture" {"file": "name.png",
// "scale": pixels per point, default 1} to a registry, and its hand hooks. "table" replaces the
// table a former step laid out; it lies below the client's own layers.
void use_table_pictures(StepRegistry& registry);

// Lays the table out in a node added to `parent` (the running scene, or a full-screen layer of it)
// for a visible size, and answers that node, which owns every widget of the table; throws
// engine::RuntimeError with what is wrong for a state that does not describe a table.
engine::NodePtr build_table(engine::Node& parent, const engine::Json& state, const engine::Size& visible);

// Checks a table state without building it; throws engine::RuntimeError.
void check_table_state(const engine::Json& state);

// Where the step "picture" writes; the current folder until set.
void set_picture_folder(const std::filesystem::path& folder);
const std::filesystem::path& picture_folder();

// The file a picture step names, inside the picture folder: a plain file name ending in ".png",
// without folders, so that a scenario cannot write elsewhere; throws engine::RuntimeError.
std::filesystem::path picture_path(const std::string& name);

// The demo's command: draws the "table" of a scenario file at the scenario's screen size (or the
// width given, height 750) and writes it to `out`. Throws engine::RuntimeError.
void draw_table_file(const std::filesystem::path& scenario, const std::filesystem::path& out, double width = 0);

}  // namespace sim
