// The claim bar and its choice panels: the row of buttons, its geometry on both sides of 16:9,
// the panels for several chows or kongs, and the reported {handle_type, card_value}, all pressed
// through the engine's touch dispatch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "client/src/Controls/3D/CHandleSelect3D.h"
#include "tests/client/tile/tile_fixture.h"

namespace {

using namespace client;
using tile_test::TileFixture;
namespace B = HandleButtonIndex;
namespace T = HandleType;

class ClaimBar : public TileFixture {
 protected:
  void make(double W = 1334, double H = 750) {
    engine::director().set_visible_size(W, H);
    root = engine::Node::create();
    scene->add_child(root);
    bar = CHandleSelect3D::create({W, H});
    root->add_child(bar, LayoutZOrder::HandleSelect);
    bar->setOnResultFunc([this](const HandleResult& r) { results.push_back(r); });
  }
  void offer(const std::vector<HandleChoice>& choices) {
    bar->setHandleData(choices);
    bar->show();
  }
  static void press_at(engine::Vec2 p) {
    auto& t = engine::director().touch_dispatcher();
    t.touch_began(p.x, p.y);
    t.touch_ended(p.x, p.y);
  }
  static engine::Vec2 world(const engine::Node& n) { return n.convert_to_world_space_ar({0, 0}); }
  void press(int index) { press_at(world(*bar->getButton(index))); }
  // The shown buttons, left to right.
  std::vector<int> row() {
    std::vector<std::pair<double, int>> shown;
    for (int i = B::Chi; i <= B::Pass; ++i) {
      if (bar->getButton(i)->is_visible()) shown.push_back({bar->getButton(i)->position_x(), i});
    }
    std::sort(shown.begin(), shown.end());
    std::vector<int> out;
    for (auto& s : shown) out.push_back(s.second);
    return out;
  }
  // The panel's shown tiles as (x, value, dark), in the panel's own coordinates.
  struct Shown {
    double x;
    int value;
    bool dark;
  };
  static std::vector<Shown> tiles(const CHandleHint3D& panel) {
    std::vector<Shown> out;
    for (const auto& t : panel.tiles()) {
      if (t->is_visible()) out.push_back({t->position_x(), t->getCardValue(), t->isDark()});
    }
    return out;
  }

  engine::NodePtr root;
  CHandleSelect3DPtr bar;
  std::vector<HandleResult> results;
};

TEST_F(ClaimBar, RowOrderAndGeometry) {
  make();
  offer({{T::pass, 0}, {T::b_chi_left, 13}, {T::b_chi_right, 13}, {T::b_peng, 13}});
  EXPECT_EQ(row(), (std::vector<int>{B::Pass, B::Chi, B::Peng}));
  // One button width apart, centred on the background.
  EXPECT_DOUBLE_EQ(bar->getButton(B::Pass)->position_x(), -144);
  EXPECT_DOUBLE_EQ(bar->getButton(B::Chi)->position_x(), 0);
  EXPECT_DOUBLE_EQ(bar->getButton(B::Peng)->position_x(), 144);
  EXPECT_DOUBLE_EQ(bar->getButton(B::Peng)->position_y(), 0);
  EXPECT_TRUE(bar->getButton(B::Peng)->is_touch_enabled());
  EXPECT_FALSE(bar->getButton(B::Hu)->is_touch_enabled());
  EXPECT_EQ(picture(bar->background()), "btn_handle_handle_bg.png");
  EXPECT_EQ(bar->getButton(B::Chi)->shown_picture().name(), "btn_handle_btn_1.png");

  const engine::ImageView& bg = *bar->background();
  EXPECT_TRUE(bg.is_scale9_enabled());
  EXPECT_EQ(bg.cap_insets(), engine::Rect(110, 0, 260, 136));
  EXPECT_DOUBLE_EQ(bg.content_size().width, 506);
  EXPECT_DOUBLE_EQ(bg.content_size().height, 136);
  EXPECT_DOUBLE_EQ(bg.scale(), 0.8);
  EXPECT_DOUBLE_EQ(bg.position_y(), 217.6);
  // Wider than 16:9: the scaled right edge 30 plus the gap of 70 from the view's right edge.
  EXPECT_NEAR(bg.position_x() + 506 * 0.4, 1334 - 100, 1e-9);

  // One to six buttons.
  const std::vector<HandleChoice> all = {{T::pass, 0},    {T::b_chi_mid, 14}, {T::b_peng, 14},
                                         {T::b_gang, 14}, {T::hu, 14},        {T::ting, 0}};
  for (size_t n = 1; n <= all.size(); ++n) {
    offer(std::vector<HandleChoice>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(row().size(), n);
    EXPECT_DOUBLE_EQ(bg.content_size().width, 218 + 144.0 * static_cast<double>(n - 1)) << n;
  }
}

TEST_F(ClaimBar, ExactlySixteenByNineHasNoGap) {
  make(1280, 720);
  offer({{T::pass, 0}});
  const engine::ImageView& bg = *bar->background();
  EXPECT_NEAR(bg.position_x() + 218 * 0.4, 1280 - 30, 1e-9);
}

TEST_F(ClaimBar, SeveralChowsOpenAPanelOfRuns) {
  make();
  offer({{T::pass, 0}, {T::b_chi_left, 13}, {T::b_chi_right, 13}, {T::b_peng, 13}});
  CHandleHint3D& chi = *bar->chiPanel();
  EXPECT_EQ(chi.getHintCount(), 2);
  EXPECT_FALSE(chi.is_visible());
  press(B::Chi);
  EXPECT_TRUE(results.empty());
  ASSERT_TRUE(chi.is_visible());
  // The first run (the left chow, 13-14-15) stands rightmost, each run reading upward; the
  // claimed tile is darkened.
  const auto shown = tiles(chi);
  ASSERT_EQ(shown.size(), 6u);
  const double xs[] = {127.4, 82.6, 37.8, -37.8, -82.6, -127.4};
  const int values[] = {15, 14, 13, 13, 12, 11};
  const bool dark[] = {false, false, true, true, false, false};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(shown[i].x, xs[i], 1e-9) << i;
    EXPECT_EQ(shown[i].value, values[i]) << i;
    EXPECT_EQ(shown[i].dark, dark[i]) << i;
  }
  EXPECT_NEAR(chi.content_size().width, 370.4, 1e-9);
  EXPECT_NEAR(chi.content_size().height, 125.6, 1e-9);
  // The Chi button stands right of the screen's middle: the panel opens to its left from the
  // button's top edge (the buttons are 72 high), its near edge 90 past that point and its bottom
  // 25 below it.
  EXPECT_FALSE(chi.isDirLeft());
  EXPECT_EQ(chi.basePosition(), (engine::Vec2{0, 36}));
  EXPECT_NEAR(chi.position_x(), -370.4 / 2 + 90, 1e-9);
  EXPECT_NEAR(chi.position_y(), 36 + 125.6 / 2 - 25, 1e-9);

  // The tile 12 belongs to the right chow: its kind and the offered value come out.
  press_at(world(*chi.tiles()[4]));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (HandleResult{T::b_chi_right, 13}));
  EXPECT_FALSE(bar->is_visible());
  EXPECT_EQ(chi.getHintCount(), 0);
}

TEST_F(ClaimBar, SeveralKongsHighestFirstAndPanelsToggle) {
  make();
  offer({{T::pass, 0}, {T::b_chi_left, 13}, {T::b_chi_right, 13}, {T::a_gang, 15}, {T::d_gang, 23}});
  EXPECT_EQ(row(), (std::vector<int>{B::Pass, B::Chi, B::Gang}));
  CHandleHint3D& gang = *bar->gangPanel();
  CHandleHint3D& chi = *bar->chiPanel();
  press(B::Gang);
  ASSERT_TRUE(gang.is_visible());
  const auto shown = tiles(gang);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].value, 23);
  EXPECT_NEAR(shown[0].x, 32.2, 1e-9);
  EXPECT_EQ(shown[1].value, 15);
  EXPECT_NEAR(shown[1].x, -32.2, 1e-9);
  EXPECT_NEAR(gang.content_size().width, 168.8, 1e-9);
  // Twice: open, then closed, the choices kept.
  press(B::Gang);
  EXPECT_FALSE(gang.is_visible());
  EXPECT_EQ(gang.getHintCount(), 2);
  // Chi while the kong panel is open switches panels.
  press(B::Gang);
  press(B::Chi);
  EXPECT_FALSE(gang.is_visible());
  EXPECT_TRUE(chi.is_visible());
  EXPECT_TRUE(results.empty());
  press(B::Gang);
  press_at(world(*gang.tiles()[1]));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], (HandleResult{T::a_gang, 15}));
}

TEST_F(ClaimBar, ButtonsReportTheirClaim) {
  make();
  struct Case {
    std::vector<HandleChoice> offer;
    int button;
    HandleResult expected;
  };
  const Case cases[] = {
      {{{T::pass, 0}, {T::b_gang, 27}}, B::Gang, {T::b_gang, 27}},  // a single kong at once
      {{{T::pass, 0}, {T::d_gang, 31}}, B::Gang, {T::d_gang, 31}},
      {{{T::pass, 0}, {T::b_chi_mid, 22}}, B::Chi, {T::b_chi_mid, 22}},
      {{{T::hu, 19}}, B::Hu, {T::hu, 0}},  // the win reports no value
      {{{T::ting, 19}}, B::Ting, {T::ting, 0}},
      {{{T::pass, 17}}, B::Pass, {T::pass, 0}},
      {{{T::b_peng, 11}, {T::b_peng, 12}}, B::Peng, {T::b_peng, 12}},  // the later value wins
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    results.clear();
    offer(c.offer);
    press(c.button);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], c.expected);
    EXPECT_FALSE(bar->is_visible());
  }
  offer({{T::b_peng, 11}, {T::b_peng, 12}});
  EXPECT_EQ(row(), (std::vector<int>{B::Peng}));
}

TEST_F(ClaimBar, WithoutAutoHideTheBarStaysAndReportsAgain) {
  LayoutConfig().auto_hide_handle_select = false;
  make();
  offer({{T::pass, 0}, {T::b_peng, 14}});
  press(B::Peng);
  EXPECT_TRUE(bar->is_visible());
  press(B::Pass);
  EXPECT_EQ(results, (std::vector<HandleResult>{{T::b_peng, 14}, {T::pass, 0}}));
}

TEST_F(ClaimBar, NothingToOfferHidesTheBarAndANewOfferClearsThePanels) {
  make();
  offer({{T::b_chi_left, 13}, {T::b_chi_mid, 14}});
  press(B::Chi);
  EXPECT_TRUE(bar->chiPanel()->is_visible());
  bar->setHandleData({{T::jiang, 11}, {T::d_chi, 12}, {T::null, 0}, {77, 5}});
  EXPECT_FALSE(bar->is_visible());
  EXPECT_FALSE(bar->chiPanel()->is_visible());
  EXPECT_EQ(bar->chiPanel()->getHintCount(), 0);
  // A result callback that is no function keeps the one before.
  bar->setOnResultFunc(nullptr);
  offer({{T::pass, 0}});
  press(B::Pass);
  EXPECT_EQ(results.size(), 1u);
  // Hidden: the buttons take no touch.
  press(B::Pass);
  EXPECT_EQ(results.size(), 1u);
}

}  // namespace
