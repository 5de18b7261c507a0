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

struct Shot {
  double width;
  bool mid_hand;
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
    cards.setHandCards(U::left, CardList(13, 0));
    cards.setHandCards(U::right, CardList(13, 0));
    cards.setHandCards(U::up, CardList(13, 0));
    cards.setOutCards(U::down, {47, 19, 29});
    cards.setOutCards(U::left, {43, 11, 39});
    cards.setOutCards(U::right, {44, 37});
    cards.setOutCards(U::up, {42, 15, 38, 21});
    cards.setHuaCards(U::left, {51, 52});
    cards.setHuaCards(U::down, {55});
    state().m_pMenuLayer->showMenu();
    advance(2.5);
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
      add("head " + std::to_string(view), users().player_heads()[i].get());
      add("banker " + std::to_string(view), users().player_identity()[i].get());
      add("flowers " + std::to_string(view), users().player_hua_bg()[i].get());
      add("ready " + std::to_string(view), users().player_status()[i].get());
    }
    add("start", s.ptr_btn_start.get());
    add("change table", s.ptr_btn_changetable.get());
    add("chat", s.btn_chat.get());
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

// The pairs that may touch: a panel's marks lie on the panel, the gold tile on its plate.
bool may_overlap(const std::string& a, const std::string& b) {
  auto view_of = [](const std::string& n) { return n.back(); };
  const bool panel_a = a.rfind("head", 0) == 0 || a.rfind("banker", 0) == 0 || a.rfind("flowers", 0) == 0;
  const bool panel_b = b.rfind("head", 0) == 0 || b.rfind("banker", 0) == 0 || b.rfind("flowers", 0) == 0;
  if (panel_a && panel_b && view_of(a) == view_of(b)) return true;
  // The logo is printed on the table cloth under everything.
  return a == "logo" || b == "logo";
}

TEST_P(ScenePicture, EveryWidgetRestsInsideTheScreenAndClearOfTheOthers) {
  const Shot& shot = GetParam();
  shot.mid_hand ? mid_hand() : waiting();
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

  engine::render::Canvas canvas({W, H});
  canvas.draw(*engine::director().running_scene());
  canvas.write_png((picture_folder() / ("table_scene_" + std::string(shot.mid_hand ? "midhand_" : "waiting_") +
                              std::to_string(static_cast<int>(W)) + "x750.png"))
                       .string());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScenePicture,
                         ::testing::Values(Shot{1334, false}, Shot{1334, true}, Shot{1624, false}, Shot{1624, true},
                                           Shot{1000, false}, Shot{1000, true}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           return std::string(info.param.mid_hand ? "MidHand" : "Waiting") +
                                  std::to_string(static_cast<int>(info.param.width));
                         });

}  // namespace
}  // namespace client::testing
