#pragma once
// Placeholder art of the hand's flow: the card layer, the ready countdown and the suggested
// discard.
#include <string>

#include "tools/game_art/game_art.h"

namespace game_art {

inline Art flow_art() {
  Art art;
  // The big discard tile's backdrop and the suggested-discard panel with its close strip.
  art.atlases.push_back({"resources/table.plist",
                         {{"big_card_bg.png", 100, 136, ""},
                          {"out_hint_bg.png", 120, 150, "建议出牌"},
                          {"out_hint_1.png", 20, 20, ""},
                          {"out_hint_2.png", 20, 20, "✓"},
                          {"out_hint_3.png", 80, 20, "不再提示"}}});
  // The ready countdown's badge.
  art.atlases.push_back({"resources/finish.plist", {{"finish_time.png", 90, 60, " "}}});
  // The win's strike and flash, frame by frame.
  AtlasFrames flash{"resources/flash.plist", {}};
  for (int n = 1; n <= 12; ++n) flash.frames.push_back({"FX_SD_" + std::to_string(n) + ".png", 120, 240, "闪" + std::to_string(n)});
  for (int n = 1; n <= 8; ++n) {
    flash.frames.push_back({"hupai_diansi" + std::to_string(n) + ".png", 220, 120, "电" + std::to_string(n)});
  }
  art.atlases.push_back(std::move(flash));
  art.fonts = {{"resources/number_gold/sorvik_nzdjs.fnt", kDigits}};
  return art;
}

}  // namespace game_art
