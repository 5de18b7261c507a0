#pragma once
// Stand-in for the hall's task service until its HTTP client lands: a request is noted and
// answered by nothing, so the task list stays empty and no new-player task shows.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/json.h"

namespace client {

using task_reply = std::function<void(const engine::Json& tasks)>;

// Asks for the task list of a game.
void request_game_task(int64_t game_id, task_reply callback);

// The game ids asked for since the client was loaded.
const std::vector<int64_t>& requested_game_tasks();

}  // namespace client
