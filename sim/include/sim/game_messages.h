#pragma once
// The table's game messages in scenarios: their names (`SUB_S_OUT_CARD`), and the check of every
// payload a scenario gives for one and of every one the client sends. The scenarios' default
// registry uses them.
#include "sim/scenario.h"

namespace sim {

// Gives `registry` the game messages' names and checks.
void use_game_messages(StepRegistry& registry);

}  // namespace sim
