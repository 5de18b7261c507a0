/*
 * Builds a fixed set of resource names for tests, grouped as frames, fonts, files and armatures.
 * The names are literals or numbered series, so the list does not follow the client's own tables.
 */
#include "tests/client/game/resource_names.h"

#include <string>

namespace client::testing {

ResourceNames flow_resource_names() {
  ResourceNames names;
  names.frames = {"big_card_bg.png", "out_hint_bg.png", "out_hint_1.png", "out_hint_2.png", "out_hint_3.png",
                  "finish_time.png"};
  // Both loops append, so they must follow the assignment to frames, which replaces the list.
  // Bounds are inclusive.
  for (int n = 1; n <= 12; ++n) names.frames.push_back("FX_SD_" + std::to_string(n) + ".png");
  for (int n = 1; n <= 8; ++n) names.frames.push_back("hupai_diansi" + std::to_string(n) + ".png");
  names.fonts = {"resources/number_gold/sorvik_nzdjs.fnt"};
  names.files = {"resources/sound/get_hand_cards.mp3", "resources/sound/heap_out_card.mp3",
                 "resources/sound/time_soon.mp3", "resources/sound/out_cards.mp3",
                 "resources/sound/get_a_hand_card.mp3", "resources/sound/shudian.mp3",
                 "resources/sound/huandian.mp3"};
  names.armatures = {{"dh_jn_minglou", {}, 2},
                     {"velmarmajiang_animation", {"velmar_kaijin", "velmar_qiangjin", "velmar_lianzhuang"}, 0}};
  return names;
}

}  // namespace client::testing
