// The menu bar, the help window and the first-run hint.
#include <gtest/gtest.h>

#include "client/src/game/button_event.h"
#include "client/src/overlays/MenuLayer.h"
#include "client/src/overlays/background_layer.h"
#include "client/src/overlays/help_layer.h"
#include "client/src/overlays/new_player_hint.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {
namespace {

using engine::Vec2;

class MenuTest : public GameTest {
 protected:
  MenuLayer& menu() { return *state().m_pMenuLayer; }
  std::string switch_image() { return menu().switch_button()->picture(engine::Button::State::normal).name(); }
  // Taps go through the host at the node's anchor point in world coordinates, so a test hits the
  // node wherever it currently stands. A node still moving or scaling should be given time to
  // settle first.
  void tap(const engine::Node& node) {
    const Vec2 at = node.convert_to_world_space_ar(Vec2());
    h->tap(at.x, at.y);
  }
};

TEST_F(MenuTest, TheSwitchOpensAndClosesTheBar) {
  EXPECT_FALSE(menu().is_open());
  EXPECT_EQ(switch_image(), "img_open.png");
  EXPECT_FALSE(menu().bar()->is_visible());
  EXPECT_EQ(menu().start_pos(), Vec2(50, 700));
  tap(*menu().switch_button());
  EXPECT_TRUE(menu().is_open());
  EXPECT_EQ(switch_image(), "img_close.png");
  EXPECT_TRUE(menu().bar()->is_visible());
  advance(0.5);
  // The bar slides along y only: 59 when open and 177 when closed, a travel of 118. Half a second
  // is enough for either direction.
  EXPECT_EQ(menu().bar()->position(), Vec2(170, 59));
  for (auto* entry : menu().entries()) EXPECT_DOUBLE_EQ(entry->scale(), 1);
  // Help and settings leave the menu open; a tap on the bare table closes it.
  tap(*menu().entries()[1]);
  EXPECT_TRUE(menu().is_open());
  EXPECT_TRUE(state().help_layer->is_visible());
  state().help_layer->hide_layer();
  advance(0.2);
  // Closing flips the open flag, the bar's visibility and the switch picture at once, while the
  // slide and the shrinking of the entries still need time, so those are checked after the next
  // advance.
  menu().closeAll();
  EXPECT_FALSE(menu().is_open());
  EXPECT_FALSE(menu().bar()->is_visible());
  EXPECT_EQ(switch_image(), "img_open.png");
  advance(0.5);
  EXPECT_EQ(menu().bar()->position(), Vec2(170, 177));
  for (auto* entry : menu().entries()) EXPECT_DOUBLE_EQ(entry->scale(), 0);
  menu().closeAll();  // closed: nothing
  EXPECT_FALSE(menu().is_open());
}

TEST_F(MenuTest, TwoQuickTapsLeaveItClosedAndAThirdOpensFromWhereTheEntriesWere) {
  menu().showMenu();
  // 0.12 s is well inside the opening animation, so the second call cuts it off part way.
  advance(0.12);
  menu().showMenu();
  EXPECT_FALSE(menu().is_open());
  EXPECT_EQ(switch_image(), "img_open.png");
  advance(0.05);
  // Read with no time passing before the reopening, so the equality below fails if opening
  // restarts the entries from scale 0.
  const double help_scale = menu().entries()[1]->scale();
  menu().showMenu();
  EXPECT_TRUE(menu().is_open());
  EXPECT_DOUBLE_EQ(menu().entries()[1]->scale(), help_scale);
  advance(0.5);
  EXPECT_DOUBLE_EQ(menu().entries()[1]->scale(), 1);
}

TEST_F(MenuTest, TheBackgroundEntryOpensTheChooserAndClosesTheMenu) {
  menu().showMenu();
  advance(0.5);
  tap(*menu().entries()[3]);
  // A fatal check, because the next line dereferences the pointer.
  ASSERT_TRUE(state().m_pSetBackgroundLayer);
  EXPECT_TRUE(state().m_pSetBackgroundLayer->is_visible());
  EXPECT_FALSE(menu().is_open());
}

class WideMenuTest : public MenuTest {
 public:
  // GoogleTest runs the constructor before SetUp, so the width is already in place when the
  // fixture sets itself up.
  WideMenuTest() { options.screen_width = 1624; }
};

TEST_F(WideMenuTest, OnAWideScreenTheSwitchSits110PointsFromTheLeftEdge) {
  EXPECT_DOUBLE_EQ(menu().switch_button()->convert_to_world_space_ar(Vec2()).x, 110);
}

TEST_F(MenuTest, TheHelpWindowKeepsTheTabLastChosenAndClosesOnTheBackdrop) {
  help_layer& help = *state().help_layer;
  EXPECT_FALSE(help.is_visible());
  EXPECT_EQ(help.shown_tab(), 1);
  help.show_layer();
  EXPECT_DOUBLE_EQ(help.form()->scale(), 0);
  advance(0.2);
  EXPECT_DOUBLE_EQ(help.form()->scale(), 1);
  EXPECT_TRUE(help.tab_view(1)->is_visible());
  EXPECT_FALSE(help.tab_view(0)->is_visible());
  EXPECT_FALSE(help.tab_button(1)->is_touch_enabled());  // the selected tab takes no tap
  tap(*help.tab_button(0));
  EXPECT_EQ(help.shown_tab(), 0);
  EXPECT_TRUE(help.tab_view(0)->is_visible());
  tap(*help.form());  // the window itself does not close
  // Closing would be finished within this wait, so a window that wrongly reacted to the tap would
  // be caught here.
  advance(0.2);
  EXPECT_TRUE(help.is_visible());
  h->tap(20, 20);  // the backdrop does
  advance(0.2);
  EXPECT_FALSE(help.is_visible());
  help.show_layer();
  advance(0.2);
  // The window starts on tab 1, so seeing 0 here proves that hiding and showing again does not
  // reset the choice.
  EXPECT_EQ(help.shown_tab(), 0);
}

TEST_F(MenuTest, TheFirstRunHintShowsItsTwoStepsOneAfterTheOther) {
  new_player_hint& hint = *state().new_player_hint;
  EXPECT_FALSE(hint.hint(1)->is_visible());
  hint.show_hint(1);
  EXPECT_TRUE(hint.hand(1)->is_visible());
  EXPECT_TRUE(hint.hint(1)->is_visible());
  EXPECT_FALSE(hint.hint(2)->is_visible());
  // The first hint is still fading at 6.5 s and gone by 7.1 s, when the second stands at full
  // opacity.
  advance(6.5);
  EXPECT_TRUE(hint.hint(1)->is_visible());  // fading
  advance(0.6);
  EXPECT_FALSE(hint.hint(1)->is_visible());
  EXPECT_TRUE(hint.hint(2)->is_visible());
  EXPECT_EQ(hint.hint(2)->opacity(), 255);
  tap(*hint.hint(2));
  EXPECT_FALSE(hint.hint(2)->is_visible());
  EXPECT_FALSE(hint.hand(2)->is_visible());
  // Longer than a whole hint's run, so a timer left over from either step would show itself by
  // bringing a hint back.
  advance(8);
  EXPECT_FALSE(hint.hint(1)->is_visible());
}

TEST_F(MenuTest, TappingTheFirstHintShowsTheSecondAtOnceWithAFreshWait) {
  new_player_hint& hint = *state().new_player_hint;
  hint.show_hint(1);
  advance(2);
  tap(*hint.hint(1));
  EXPECT_TRUE(hint.hint(2)->is_visible());
  // This is 7.9 s after the first hint appeared but only 5.9 s after the tap. Full opacity means
  // the second hint counts from the tap; 1.3 s later, at 7.2 s, it has gone.
  advance(5.9);
  EXPECT_EQ(hint.hint(2)->opacity(), 255);
  advance(1.3);
  EXPECT_FALSE(hint.hint(2)->is_visible());
}

}  // namespace
}  // namespace client::testing
