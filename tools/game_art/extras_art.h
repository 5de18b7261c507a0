#pragma once
// Placeholder art of the gifts, the win streak and the table backgrounds: the gift flights, the
// win-streak challenge, the background chooser and the festival offer.
#include "tools/game_art/game_art.h"

namespace game_art {

inline Art extras_art() {
  Art art;
  return art;
}

}  // namespace game_art
