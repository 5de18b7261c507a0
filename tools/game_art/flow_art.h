#pragma once
// Placeholder art of the hand's flow: the card layer, the ready countdown and the suggested
// discard.
#include "tools/game_art/game_art.h"

namespace game_art {

inline Art flow_art() {
  Art art;
  // The ready countdown's digits.
  art.fonts = {{"resources/number_gold/sorvik_nzdjs.fnt", kDigits}};
  return art;
}

}  // namespace game_art
