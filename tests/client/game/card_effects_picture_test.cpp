// Pictures of the table after the card effects of a hand's start: the gold reveal, the consecutive
// banker, flower replacements at every seat and robbing the gold. Each effect shows while it plays
// and leaves nothing behind once it has run, above all not over the side seats' big discard
// tiles. Written to a folder of the process's own (TC_PICTURE_DIR when set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "tests/client/game/flow_fixture.h"

namespace client::testing {
namespace {

class CardEffectsPicture : public FlowTest, public ::testing::WithParamInterface<int> {
 protected:
  CardEffectsPicture() { options.screen_width = GetParam(); }

  // Every card effect made so far, by what it shows.
  std::vector<std::pair<std::string, engine::Armature*>> effects() {
    std::vector<std::pair<std::string, engine::Armature*>> out;
    for (int view = 1; view <= 4; ++view) {
      if (auto* a = cards_overlay().flower_effect(view)) out.emplace_back("flowers of view " + std::to_string(view), a);
    }
    if (auto* a = cards_overlay().kaijin_effect()) out.emplace_back("gold reveal", a);
    if (auto* a = cards_overlay().lianzhuang_effect()) out.emplace_back("consecutive banker", a);
    if (auto* a = cards_overlay().qiangjin_effect()) out.emplace_back("robbing the gold", a);
    return out;
  }

  // The boxes of the pictures an effect draws now: shown, and not faded to nothing.
  static std::vector<engine::Rect> drawn(const engine::Armature& effect) {
    std::vector<engine::Rect> out;
    if (!effect.is_visible_in_tree()) return out;
    for (const auto& bone : effect.bones()) {
      const engine::Node* shown = bone->display_render_node();
      if (shown && shown->is_visible() && shown->displayed_opacity() > 0) out.push_back(shown->world_bounding_box());
    }
    return out;
  }

  void picture(const std::string& name) {
    engine::render::Canvas canvas({static_cast<double>(GetParam()), 750});
    canvas.draw(*engine::director().running_scene());
    canvas.write_png((picture_folder() / (name + "_" + std::to_string(GetParam()) + ".png")).string());
  }
};

TEST_P(CardEffectsPicture, EffectsShowWhileTheyPlayAndLeaveNothingBehind) {
  seat_table();
  deal({11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 41, 45, 51});
  message(MessageType::SUB_S_CAISHEN_CARD, Json{{"caishen", 25}, {"kaijin", true}});
  message(MessageType::SUB_S_LIAN_ZHUANG_COUNT, Json{{"zhuang", 2}, {"ani", true}});
  message(MessageType::SUB_S_ZI_GANG_CARD, Json{{"chair", 2}, {"card", 51}, {"count", 1}, {"buhuaCount", 1}});
  message(MessageType::SUB_S_ZI_GANG_CARD, Json{{"chair", 1}, {"card", 52}, {"count", 1}, {"buhuaCount", 1}});
  message(MessageType::SUB_S_ZI_GANG_CARD, Json{{"chair", 3}, {"card", 53}, {"count", 1}, {"buhuaCount", 1}});
  message(MessageType::SUB_S_ZI_GANG_CARD, Json{{"chair", 0}, {"card", 54}, {"count", 1}, {"buhuaCount", 1}});
  cards_overlay().player_qiangjin(2);
  advance(0.5);
  const auto all = effects();
  ASSERT_EQ(all.size(), 7u);
  for (const auto& [name, effect] : all) EXPECT_FALSE(drawn(*effect).empty()) << name << " shows nothing while it plays";
  picture("card_effects_playing");

  // Later in the hand: the side seats discard, their big tiles stand where the plates were.
  advance(2);
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 1}, {"card", 19}});
  message(MessageType::SUB_S_OUT_CARD, Json{{"chair", 3}, {"card", 29}});
  advance(0.5);
  std::vector<engine::Rect> big_tiles;
  for (int view : {2, 4}) {
    if (cards_overlay().big_card(view)->is_visible()) big_tiles.push_back(cards_overlay().big_card(view)->world_bounding_box());
  }
  ASSERT_FALSE(big_tiles.empty());
  for (const auto& [name, effect] : effects()) {
    const auto boxes = drawn(*effect);
    EXPECT_TRUE(boxes.empty()) << name << " stays on the table";
    for (const engine::Rect& box : boxes) {
      for (const engine::Rect& tile : big_tiles) EXPECT_FALSE(box.intersects(tile)) << name << " covers a big discard";
    }
  }
  picture("card_effects_after");
}

INSTANTIATE_TEST_SUITE_P(Screens, CardEffectsPicture, ::testing::Values(1000, 1334, 1624, 1800));

}  // namespace
}  // namespace client::testing
