#pragma once
// Placeholder art of the claims and the settlement: the settlement window, the winning-tile hints
// and the card record.
#include "tools/game_art/game_art.h"

namespace game_art {

inline Art claims_art() {
  Art art;
  return art;
}

}  // namespace game_art
