// Pictures of the claims and the settlement over a table mid-hand, on screens from 4:3 to the
// widest: the claim bar with its chow and kong panels, the winning-tiles panel, the card record
// and the settlement window for a win and a loss. Each stands clear of what it must not cover.
// Written to a folder of the process's own (TC_PICTURE_DIR when set).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "client/frame/src/uilayer/frame_task_win.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/CardRecordLayer.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "engine/director.h"
#include "engine/render/renderer.h"
#include "engine/scene.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

namespace fs = std::filesystem;
namespace U = UserIndex;
namespace H = HandleType;

class ClaimsPicture : public GameTest, public ::testing::WithParamInterface<int> {
 protected:
  ClaimsPicture() { options.screen_width = GetParam(); }

  double width() const { return GetParam(); }

  // A table mid-hand: the own hand, the others' backs, discards and melds on every side.
  void lay_table() {
    game_layer_state& s = state();
    s.table_user_seat = {0, 1, 2, 3};
    s.selfSeat = 2;
    s.isGetSeat = true;
    game_user& users = *s.game_user;
    for (int chair = 0; chair < 4; ++chair) {
      const int view = UIHelper::switch_to_view_id(chair);
      users.show_user(view, true);
      users.set_sex(view, 100 * (chair + 1), chair, chair % 2);
      users.set_identity(view, chair == 0 ? 0 : -1);
    }
    users.move_head();
    s.byte_caishen_card = 25;
    s.int_residue_cards = 61;
    cards_3d_layout& layout = get_cards_3d_layout();
    layout.setCornerCardValue({{25, 7}});
    layout.setHandCards(U::down, CardList{25, 11, 12, 13, 16, 16, 21, 22, 23, 34, 35, 36, 45, 45});
    for (int seat : {U::left, U::right, U::up}) layout.setHandCards(seat, CardList(13, 0));
    layout.setOutCards(U::left, CardList{41, 19, 28});
    layout.setOutCards(U::right, CardList{47, 14, 33, 38});
    layout.setOutCards(U::up, CardList{42, 29, 16});
    layout.setOutCards(U::down, CardList{43, 18});
    layout.setHeapCards(U::up, {{H::b_peng, 37, U::left}});
    layout.setHeapCards(U::right, {{H::b_chi_mid, 15, U::up}});
    layout.setHeapCards(U::down, {});
    advance(0.6);  // the seat panels at their corners
  }

  fs::path draw(const std::string& name) {
    advance(0.3);
    engine::render::Canvas canvas({width(), 750});
    canvas.draw(*engine::director().running_scene());
    const fs::path file = picture_folder() / (name + "_" + std::to_string(GetParam()) + ".png");
    canvas.write_png(file.string());
    last = std::move(canvas);
    return file;
  }

  engine::render::Canvas last{{1, 1}};
};

TEST_P(ClaimsPicture, ClaimBarPanelRecordAndSettlement) {
  lay_table();
  // The claim bar offering a pung and a win of the 16 just discarded.
  message(MessageType::SUB_S_OPERATION,
          Json{{"card", 16}, {"handle_type", HT_MJ_PENG | HT_MJ_HU}, {"from", 1}, {"to", 2}});
  draw("claim_bar");

  get_cards_3d_layout().hideHandleSelect();
  get_cards_3d_layout().unselectAllHandCards();
  ting_hint_layer& ting = *state().ting_hint_layer;
  ting.set_hu_card({2, 6}, {{14, 17}, {25, 20, 47}}, 5);
  ting.showUI(true, false);
  draw("ting_panel");
  ting.showUI(false);

  game_layer::showCardRecordLayer(true);
  draw("card_record");
  game_layer::showCardRecordLayer(false);

  finish_layer& win = *state().finish_layer;
  state().max_win = 100000;
  state().win_count = 3;
  win.set_liuju(false);
  win.init_user_item({-24000, -8000, 152000, -120000}, {"\xc0\xee\xc4\xc8", "abc", "\xd5\xc5\xce\xb0", "d"},
                     {0, 1, 2, 0}, 2, {0, 1, 2, 3});
  win.set_hu_type(3);
  win.set_fan_count({16, 2, 0, 4, 8, 2});
  win.set_score(18);
  win.set_show_cards({{{23, 23, 23, 23}, HT_MJ_ANGANG}, {{37, 37, 37}, HT_MJ_PENG}},
                     {25, 11, 12, 13, 21, 22, 34, 35, 36, 45, 45}, {0}, true);
  win.play_animation(RESULT_KIND_WIN);
  draw("settlement_win");
  // The window dims the whole screen around it.
  const auto corner = last.pixel(2, 2);
  EXPECT_GT(corner.a, 100);

  // A lost hand: the opposite seat won on the own discard with a chow and an exposed kong.
  win.hide_layer();
  state().win_count = 0;
  win.set_liuju(false);
  win.init_user_item({96000, -16000, -64000, -16000}, {"\xc0\xee\xc4\xc8", "abc", "\xd5\xc5\xce\xb0", "d"},
                     {2, 0, 0, 0}, 0, {0, 0, 0, 0});
  win.set_hu_type(5);
  win.set_fan_count({8, 2, 0, 0, 6});
  win.set_score(-6);
  win.set_show_cards({{{14, 15, 16}, HT_MJ_LEFTCHI}, {{41, 41, 41, 41}, HT_MJ_MINGGANG1}},
                     {25, 11, 11, 22, 23, 24, 33, 34}, {0}, true);
  win.play_animation(RESULT_KIND_LOST);
  draw("settlement_loss");
  win.hide_layer();
  win.set_liuju(true);
  draw("settlement_drawn");
}

// The visible part of a box drawn inside a clipping area.
engine::Rect clipped(const engine::Rect& box, const engine::Rect& area) {
  const double x0 = std::max(box.origin.x, area.origin.x), y0 = std::max(box.origin.y, area.origin.y);
  const double x1 = std::min(box.origin.x + box.size.width, area.origin.x + area.size.width);
  const double y1 = std::min(box.origin.y + box.size.height, area.origin.y + area.size.height);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.size.width > 0 && a.size.height > 0 && b.size.width > 0 && b.size.height > 0 && a.intersects(b);
}

// The chow and kong panels open above the bar; on every screen they stay clear of the seat panels'
// gold plates and amounts, the right seat's nearest of all.
TEST_P(ClaimsPicture, ChoicePanelsClearTheSeatPanels) {
  lay_table();
  CHandleSelect3D& bar = *get_cards_3d_layout().handleSelect();
  auto clear_of_heads = [this](const engine::Node& panel, const char* what) {
    ASSERT_TRUE(panel.is_visible_in_tree()) << what;
    const engine::Rect box = panel.world_bounding_box();
    for (int view = 1; view <= 4; ++view) {
      const frame_user_head& head = *state().game_user->player_heads()[static_cast<size_t>(view - 1)];
      EXPECT_FALSE(overlaps(box, head.gold_bg()->world_bounding_box())) << what << " touches the gold plate of view " << view;
      EXPECT_FALSE(overlaps(box, head.gold_label()->world_bounding_box())) << what << " touches the gold of view " << view;
      EXPECT_FALSE(overlaps(box, head.head()->world_bounding_box())) << what << " touches the head of view " << view;
    }
  };
  // Three chows of the 15 just discarded, the Chi button rightmost.
  message(MessageType::SUB_S_OPERATION, Json{{"card", 15},
                                             {"handle_type", HT_MJ_LEFTCHI | HT_MJ_ZHONGCHI | HT_MJ_RIGHTCHI},
                                             {"from", 1},
                                             {"to", 2}});
  // The bar itself stands above the buttons at the lower right.
  state().btn_ting_layer->set_visible(true);
  state().m_pBtnJipaiqi->set_visible(true);
  const engine::Node* corner_buttons[] = {state().btn_chat.get(), state().btn_ting_layer.get(),
                                          state().m_pBtnJipaiqi.get()};
  for (const engine::Node* btn : corner_buttons) {
    EXPECT_FALSE(overlaps(bar.background()->world_bounding_box(), btn->world_bounding_box()))
        << "the claim bar touches a button at " << btn->position_x();
  }
  bar.handleBtnEvent(bar.getButton(HandleButtonIndex::Chi), engine::TouchEventType::ended);
  clear_of_heads(*bar.chiPanel(), "the chow panel");
  draw("chow_panel");
  // Two kongs of the own draw, the Gang button rightmost.
  get_cards_3d_layout().hideHandleSelect();
  get_cards_3d_layout().showHandleSelect({{H::pass, 0}, {H::d_gang, 16}, {H::a_gang, 45}});
  bar.handleBtnEvent(bar.getButton(HandleButtonIndex::Gang), engine::TouchEventType::ended);
  clear_of_heads(*bar.gangPanel(), "the kong panel");
  draw("kong_panel");
}

// The winning-tiles panel is an opaque plate: nothing of the table shows through it.
TEST_P(ClaimsPicture, WinningTilesPanelHidesTheTableUnderIt) {
  lay_table();
  ting_hint_layer& ting = *state().ting_hint_layer;
  ting.set_hu_card({2, 6}, {{14, 17}, {25, 20, 47}}, 5);
  ting.showUI(true, false);
  draw("ting_panel_over_discards");
  // The plate alone, on a clear canvas: every pixel inside its rounded rim is fully covered, the
  // lines where its nine slices meet too.
  engine::render::Canvas plate({width(), 750});
  plate.draw(*ting.background());
  const engine::Rect box = ting.background()->world_bounding_box();
  const int rim = 30;
  const int x0 = static_cast<int>(box.origin.x) + rim, x1 = static_cast<int>(box.origin.x + box.size.width) - rim;
  const int y0 = static_cast<int>(box.origin.y) + rim, y1 = static_cast<int>(box.origin.y + box.size.height) - rim;
  int clear = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x : {x0, (x0 + x1) / 2, x1}) clear += plate.pixel(x, y).a < 255;
  }
  for (int x = x0; x <= x1; ++x) {
    for (int y : {y0, (y0 + y1) / 2, y1}) clear += plate.pixel(x, y).a < 255;
  }
  EXPECT_EQ(clear, 0) << "pixels of the panel the table shows through";
}

// In its first 2 s the settlement shows the finished tasks at its left edge; they cover neither a
// row's banker mark nor its name, and the report and back buttons stand clear of the result panel.
TEST_P(ClaimsPicture, SettlementFirstSecondsLeaveTheRowsReadable) {
  lay_table();
  Json tasks = Json::array();
  for (int id = 1; id <= 2; ++id) {
    tasks.push_back(Json{{"gameid", 228},
                         {"task_id", id},
                         {"status", 2},
                         {"complete_count", 5},
                         {"curr_count", 5},
                         {"task_name", "对局" + std::to_string(id) + "次"},
                         {"reward_name", "金币x100"},
                         {"task_logo_url", "task_icon_1.png"}});
  }
  h->hall().set_route("/task/list", sim::HallRoute{200, Json{{"resdata", tasks}}.dump()});
  finish_layer& win = *state().finish_layer;
  win.set_liuju(false);
  win.init_user_item({-24000, -8000, 152000, -120000}, {"\xc0\xee\xc4\xc8", "abc", "\xd5\xc5\xce\xb0", "d"},
                     {0, 1, 2, 0}, 0, {0, 1, 2, 3});
  win.set_show_cards({{{37, 37, 37}, HT_MJ_PENG}}, {25, 11, 12, 13, 21, 22, 34, 35, 36, 45, 45}, {0}, true);
  win.play_animation(RESULT_KIND_WIN);
  h->pump();
  advance(0.4);  // the rows have slid in
  frame_task_win& task = *win.get_task_win();
  ASSERT_TRUE(task.is_visible_in_tree());
  ASSERT_GE(task.rows().size(), 2u);
  const engine::Rect area = task.area().world_bounding_box();
  std::vector<engine::Rect> shown;
  for (const auto& row : task.rows()) {
    if (row->is_visible_in_tree()) shown.push_back(clipped(row->button().world_bounding_box(), area));
  }
  ASSERT_FALSE(shown.empty());
  for (size_t i = 0; i < win.rows().size(); ++i) {
    const CUserInfoItem& row = *win.rows()[i];
    const bool banker = row.banker_mark()->is_visible_in_tree();
    for (const engine::Rect& t : shown) {
      EXPECT_FALSE(banker && overlaps(t, row.banker_mark()->world_bounding_box())) << "a task covers the banker of row " << i;
      EXPECT_FALSE(overlaps(t, row.name_label()->world_bounding_box())) << "a task covers the name of row " << i;
      EXPECT_FALSE(overlaps(t, row.location_label()->world_bounding_box())) << "a task covers the place of row " << i;
    }
  }
  // The result panel drawn alone: nothing of it lies under the report and back buttons.
  engine::render::Canvas panel({width(), 750});
  panel.draw(*win.panel());
  auto covered = [&panel, this](const engine::Node& button) {
    const engine::Rect box = button.world_bounding_box();
    const int x0 = std::max(0, static_cast<int>(box.origin.x));
    const int x1 = std::min(static_cast<int>(width()), static_cast<int>(box.origin.x + box.size.width));
    const int y0 = std::max(0, static_cast<int>(box.origin.y));
    const int y1 = std::min(750, static_cast<int>(box.origin.y + box.size.height));
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += panel.pixel(x, y).a > 0;
    }
    return n;
  };
  EXPECT_EQ(covered(win.report_button()), 0) << "the report button sits on the panel";
  EXPECT_EQ(covered(*win.back_button()), 0) << "the back button sits on the panel";
  draw("settlement_first_seconds");
}

INSTANTIATE_TEST_SUITE_P(Screens, ClaimsPicture, ::testing::Values(1334, 1000, 1280, 1500, 1624, 1800));

}  // namespace
}  // namespace client::testing
