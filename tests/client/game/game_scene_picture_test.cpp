// Pictures of the whole table scene, waiting for players and mid-hand, on the design screen, a
// wide screen and a 4:3 screen; every widget of the scene inside the screen and none over another
// it should not cover. The pictures go to a folder of the process's own (TC_PICTURE_DIR when set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "client/src/cards_3d_layout.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/MenuLayer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/table_3d_layout.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using engine::Rect;
using engine::Vec2;

enum class Moment { waiting, mid_hand, full_table };

struct Shot {
  double width;
  Moment moment;
};

class ScenePicture : public GameTest, public ::testing::WithParamInterface<Shot> {
 public:
  ScenePicture() {
    options.screen_width = GetParam().width;
    values["kqversion"] = 113;
    values["get_module_mask"] = 0x00010000 | 0x00000100;  // the task and exchange buttons
    values["get_wifi_status"] = 1;
    values["get_curr_battery"] = 60;
  }

 protected:
  // The seat map of chairs 0..3 at seats 0..3, the own chair 2, and every player seated.
  void seat_everyone() {
    state().isGetSeat = true;
    state().table_user_seat = {0, 1, 2, 3};
    state().selfSeat = 2;
    for (int chair = 0; chair < 4; ++chair) {
      const int view = UIHelper::switch_to_view_id(chair);
      users().show_user(view, true);
      users().set_sex(view, 100 * (chair + 1), chair, chair % 2);
      users().set_identity(view, -1);
    }
  }
  game_user& users() { return *state().game_user; }

  void waiting() {
    seat_everyone();
    users().set_status(1, UserStatus::ready);
    users().set_status(4, UserStatus::ready);
    users().set_clock(2, 12, 15);
    state().ptr_btn_start->set_visible(true);
    state().ptr_btn_start->set_touch_enabled(true);
    state().ptr_btn_changetable->set_visible(true);
    advance(1.2);
  }

  void mid_hand() {
    seat_everyone();
    users().move_head();
    users().set_identity(4, 0);
    users().show_hua_count(true);
    users().set_hua_count(1, 2);
    users().set_hua_count(3, 1);
    get_table_3d_layout().setSelfDirection(2);
    UIHelper::show_clock(3, 12);
    state().left_card_bg->set_visible(true);
    state().left_card_count->set_string("75");
    state().caishen_bg->set_visible(true);
    state().caishen_img->showCard(25, 7);
    state().caishen_img->set_visible(true);
    cards_3d_layout& cards = get_cards_3d_layout();
    namespace U = UserIndex;
    cards.setHandCards(U::down, CardList{25, 11, 12, 13, 22, 23, 24, 31, 32, 33, 41, 41, 45, 46});
    // The side seats with a meld each, so that their rows run from the melds to the hand's end.
    cards.setHandCards(U::left, CardList(13, 0));
    cards.setHandCards(U::right, CardList(13, 0));
    cards.setHandCards(U::up, CardList(13, 0));
    cards.setHeapCards(U::left, {{HandleType::b_peng, 37, U::up}});
    cards.setHeapCards(U::right, {{HandleType::b_chi_mid, 15, U::up}});
    cards.setHeapCards(U::up, {{HandleType::b_peng, 21, U::left}});
    cards.setOutCards(U::down, {47, 19, 29});
    cards.setOutCards(U::left, {43, 11, 39});
    cards.setOutCards(U::right, {44, 37});
    cards.setOutCards(U::up, {42, 15, 38, 21});
    cards.setHuaCards(U::left, {51, 52});
    cards.setHuaCards(U::down, {55});
    // The winning-tiles and card-record buttons beside the chat, as after an own waiting discard.
    state().btn_ting_layer->set_visible(true);
    state().m_pBtnJipaiqi->set_visible(true);
    state().m_pMenuLayer->showMenu();
    advance(2.5);
  }

  // Late in a hand: every pile as long as it gets, the side rows from most melds to none.
  void full_table() {
    mid_hand();
    cards_3d_layout& cards = get_cards_3d_layout();
    namespace U = UserIndex;
    namespace H = HandleType;
    CardList discards;
    for (int suit : {10, 20, 30}) {
      for (int n = 1; n <= 9; ++n) discards.push_back(suit + n);
    }
    for (int n = 41; n <= 47; ++n) discards.push_back(n);
    discards.push_back(11);
    discards.push_back(12);
    for (int seat : {U::down, U::left, U::right, U::up}) {
      cards.setOutCards(seat, discards);
      cards.setHuaCards(seat, {51, 52, 53, 54, 55, 56, 57, 58});
    }
    cards.setHeapCards(U::left, {});
    cards.setHandCards(U::left, CardList(16, 0));
    const std::vector<HeapDescription> five = {{H::b_peng, 11, U::up},     {H::b_peng, 22, U::left},
                                               {H::b_chi_mid, 33, U::up}, {H::b_peng, 41, U::down},
                                               {H::b_peng, 45, U::left}};
    cards.setHeapCards(U::right, five);
    cards.setHandCards(U::right, CardList(1, 0));
    cards.setHeapCards(U::up, {five.begin(), five.begin() + 4});
    cards.setHandCards(U::up, CardList(4, 0));
    // The own seat with two melds, its first tile nearest the own panel.
    cards.setHeapCards(U::down, {{H::b_peng, 19, U::left}, {H::b_chi_left, 27, U::left}});
    cards.setHandCards(U::down, CardList{25, 11, 12, 13, 22, 23, 31, 32});
    advance(0.5);
  }

  // The scene's own widgets, by name, that must lie inside the screen.
  std::vector<std::pair<std::string, const engine::Node*>> widgets() {
    game_layer_state& s = state();
    std::vector<std::pair<std::string, const engine::Node*>> out;
    auto add = [&out](std::string name, const engine::Node* node) {
      if (node != nullptr && node->is_visible_in_tree()) out.emplace_back(std::move(name), node);
    };
    for (int view = 1; view <= 4; ++view) {
      const auto i = static_cast<size_t>(view - 1);
      // The head node itself has no size: its portrait and its gold plate stand for it.
      add("head " + std::to_string(view), users().player_heads()[i]->head());
      add("plate " + std::to_string(view), users().player_heads()[i]->gold_bg());
      add("banker " + std::to_string(view), users().player_identity()[i].get());
      add("flowers " + std::to_string(view), users().player_hua_bg()[i].get());
      add("ready " + std::to_string(view), users().player_status()[i].get());
    }
    add("start", s.ptr_btn_start.get());
    add("change table", s.ptr_btn_changetable.get());
    add("chat", s.btn_chat.get());
    add("winning tiles", s.btn_ting_layer.get());
    add("card record", s.m_pBtnJipaiqi.get());
    add("tiles left", s.left_card_bg.get());
    add("clock plate", s.time_bg.get());
    add("gold plate", s.caishen_bg.get());
    add("task", s.btn_game_task.get());
    add("exchange", s.img_loot.get());
    add("menu switch", s.m_pMenuLayer->switch_button());
    add("menu bar", s.m_pMenuLayer->bar());
    add("logo", s.m_pImgLogo.get());
    return out;
  }
};

const char* name_of(Moment m) {
  return m == Moment::waiting ? "waiting" : m == Moment::mid_hand ? "midhand" : "fulltable";
}

// A bitmap label's glyphs: its box less the font's line spacing above and below.
Rect glyph_box(const engine::LabelBMFont& label) {
  Rect box = label.world_bounding_box();
  const auto& font = label.font();
  if (!font || font->line_height <= 0) return box;
  const double inset = box.size.height * (1 - font->size / font->line_height) / 2;
  box.origin.y += inset;
  box.size.height -= 2 * inset;
  return box;
}

// Where a panel draws: its own pictures and those below it that are shown (a bitmap label by its
// glyphs).
void drawn_boxes(const engine::Node& node, std::vector<Rect>& out) {
  if (!node.is_visible()) return;
  const auto* label = dynamic_cast<const engine::LabelBMFont*>(&node);
  const Rect box = label ? glyph_box(*label) : node.world_bounding_box();
  if (box.size.width > 0 && box.size.height > 0) out.push_back(box);
  for (const auto& child : node.children()) drawn_boxes(*child, out);
}

// The pairs that may touch: a panel's marks lie on the panel, the gold tile on its plate.
bool may_overlap(const std::string& a, const std::string& b) {
  auto view_of = [](const std::string& n) { return n.back(); };
  auto on_panel = [](const std::string& n) {
    return n.rfind("head", 0) == 0 || n.rfind("plate", 0) == 0 || n.rfind("banker", 0) == 0 ||
           n.rfind("flowers", 0) == 0;
  };
  const bool panel_a = on_panel(a), panel_b = on_panel(b);
  if (panel_a && panel_b && view_of(a) == view_of(b)) return true;
  // The logo is printed on the table cloth under everything.
  return a == "logo" || b == "logo";
}

TEST_P(ScenePicture, EveryWidgetRestsInsideTheScreenAndClearOfTheOthers) {
  const Shot& shot = GetParam();
  switch (shot.moment) {
    case Moment::waiting: waiting(); break;
    case Moment::mid_hand: mid_hand(); break;
    case Moment::full_table: full_table(); break;
  }
  const double W = shot.width, H = 750;
  const auto list = widgets();
  for (const auto& [name, node] : list) {
    const Rect box = node->world_bounding_box();
    EXPECT_GE(box.origin.x, -0.5) << name;
    EXPECT_GE(box.origin.y, -0.5) << name;
    EXPECT_LE(box.origin.x + box.size.width, W + 0.5) << name;
    EXPECT_LE(box.origin.y + box.size.height, H + 0.5) << name;
  }
  for (size_t i = 0; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (may_overlap(list[i].first, list[j].first)) continue;
      EXPECT_FALSE(list[i].second->world_bounding_box().intersects(list[j].second->world_bounding_box()))
          << list[i].first << " covers " << list[j].first;
    }
  }

  // On each panel the flower counter reads below the gold plate and its amount.
  for (int view = 1; view <= 4; ++view) {
    const auto i = static_cast<size_t>(view - 1);
    const auto& counter = *users().player_hua_bg()[i];
    const frame_user_head& head = *users().player_heads()[i];
    if (!counter.is_visible_in_tree() || head.gold_bg() == nullptr) continue;
    const Rect plate = head.gold_bg()->world_bounding_box(), amount = glyph_box(*head.gold_label());
    for (const Rect& part : {counter.world_bounding_box(), glyph_box(*users().player_hua_label()[i])}) {
      EXPECT_FALSE(part.intersects(plate)) << "flowers " << view << " covers the gold plate";
      EXPECT_FALSE(part.intersects(amount)) << "flowers " << view << " covers the gold amount";
    }
  }
  // No tile lies under a seat panel at rest.
  const cards_3d_layout& cards = get_cards_3d_layout();
  std::vector<std::pair<std::string, const engine::Node*>> tiles;
  for (int seat : {UserIndex::left, UserIndex::right, UserIndex::up, UserIndex::down}) {
    const std::string side = std::to_string(seat);
    for (const auto& t : cards.handWidgets(seat)) tiles.emplace_back("hand tile of seat " + side, t.get());
    for (const auto& t : cards.outWidgets(seat)) tiles.emplace_back("discard of seat " + side, t.get());
    for (const auto& t : cards.huaWidgets(seat)) tiles.emplace_back("flower of seat " + side, t.get());
    for (const auto& m : cards.heapWidgets(seat)) {
      if (m == nullptr) continue;
      for (const auto& t : m->tiles()) tiles.emplace_back("meld tile of seat " + side, t.get());
    }
  }
  for (const auto& t : cards.selfHandWidgets()) tiles.emplace_back("own hand tile", t.get());
  for (int view = 1; view <= 4; ++view) {
    std::vector<Rect> panel;
    drawn_boxes(*users().player_background()[static_cast<size_t>(view - 1)], panel);
    for (const auto& [name, tile] : tiles) {
      if (tile == nullptr || !tile->is_visible_in_tree()) continue;
      const Rect t = tile->world_bounding_box();
      for (const Rect& part : panel) EXPECT_FALSE(t.intersects(part)) << "panel " << view << " covers a " << name;
    }
  }

  engine::render::Canvas canvas({W, H});
  canvas.draw(*engine::director().running_scene());
  canvas.write_png((picture_folder() / ("table_scene_" + std::string(name_of(shot.moment)) + "_" +
                              std::to_string(static_cast<int>(W)) + "x750.png"))
                       .string());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScenePicture,
                         ::testing::Values(Shot{1334, Moment::waiting}, Shot{1334, Moment::mid_hand},
                                           Shot{1334, Moment::full_table}, Shot{1624, Moment::waiting},
                                           Shot{1624, Moment::mid_hand}, Shot{1624, Moment::full_table},
                                           Shot{1000, Moment::waiting}, Shot{1000, Moment::mid_hand},
                                           Shot{1000, Moment::full_table}, Shot{1200, Moment::full_table},
                                           Shot{1280, Moment::mid_hand}, Shot{1500, Moment::mid_hand},
                                           Shot{1500, Moment::full_table}, Shot{1800, Moment::mid_hand},
                                           Shot{1800, Moment::full_table}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           const Moment m = info.param.moment;
                           return std::string(m == Moment::waiting    ? "Waiting"
                                              : m == Moment::mid_hand ? "MidHand"
                                                                      : "FullTable") +
                                  std::to_string(static_cast<int>(info.param.width));
                         });

}  // namespace
}  // namespace client::testing
