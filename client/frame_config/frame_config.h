#pragma once
// This game's own frame settings: the debug switch, the score levels, the settings window's
// backgrounds and the exit window's guide to other games. Plain constants, fixed at build time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"

namespace client {

// The chairs at this game's table: the frame plays at these when the room record's own count is
// unusable.
inline constexpr int64_t Frame_Game_Chairs = 4;

// Opens the debug text window at start-up (a developer's switch; off in every shipped build).
inline constexpr bool Frame_Test_Win = false;

// The score levels: rows of at least `score` (the lowest score of the level) and `name`, in
// ascending score. This game has none, so no level is shown.
const engine::Json& Frame_Game_Score_Level();

// The settings window with table backgrounds.
struct Frame_Bg_Row {
  int64_t id;
  std::string pvw;  // thumbnail
  std::string bg;   // the background image
};
struct Frame_Config_Win_Data {
  int64_t game_id;
  int64_t bg_count;  // at most 3
  std::vector<Frame_Bg_Row> bg_config;
};
const Frame_Config_Win_Data& Frame_Config_Win();

// The exit window's guide to other games: the hall's id of each game and its base weight.
struct Frame_Exit_Guide_Row {
  int64_t gameid;
  int64_t chance;
};
const std::vector<Frame_Exit_Guide_Row>& Frame_Exit_Guide();

}  // namespace client
