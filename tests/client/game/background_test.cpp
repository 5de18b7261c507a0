// Table backgrounds and festival skins: the chooser's paging, selection, purchase and ownership
// report, the purchase replies, the table dressed for a background, the saved index, and the
// festival offer with its date window and its once-a-day mark.
#include <gtest/gtest.h>

#include <string>

#include "engine/armature.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/background_layer.h"
#include "client/src/table_3d_layout.h"
#include "tests/client/game/extras_fixture.h"

namespace client::testing {
namespace {

using engine::Vec2;

class Backgrounds : public ExtrasTest {
 protected:
  background_layer& chooser() {
    if (!state().m_pSetBackgroundLayer) game_layer::showSetBackgroundLayer(true);
    return *state().m_pSetBackgroundLayer;
  }
  void page_to(int index) {
    while (chooser().current_index() != index) chooser().onSwitchBackground(true);
  }
  std::string saved() { return h->settings().get("228_background").value_or("(none)"); }
  size_t saves() { return h->log().count("set_config_value"); }
  void ingots(int64_t n) { h->set_value("get_self_ingot", n); }
  void report(const Json& entries) { message(MessageType::SUB_S_MID_AUTUMN, Json{{"data", entries}}); }
  void reply(int64_t status, int64_t index) {
    message(MessageType::SUB_S_BUY_MID_AUTUMN, Json{{"status", status}, {"index", index}});
  }
  // The client again, on the same table, with a host function missing.
  void reload_without(const char* function) {
    h->unload_client();
    h->switch_off(function);
    h->load_client();
    h->init_client();
    h->pump();
  }
};

TEST_F(Backgrounds, PagingWrapsAndNeverChangesTheSelection) {
  background_layer& c = chooser();
  EXPECT_TRUE(c.is_visible());
  EXPECT_EQ(c.current_index(), 0);
  EXPECT_EQ(c.name_label()->string(), "默认");
  tap(*c.page_button(false));
  EXPECT_EQ(c.current_index(), 7);
  EXPECT_EQ(c.name_label()->string(), "虎年贺岁");
  EXPECT_EQ(c.thumbnail()->picture().name(), "back_mini_8.png");
  EXPECT_TRUE(c.lock_mask()->is_visible());
  EXPECT_FALSE(c.tick()->is_visible());
  EXPECT_EQ(c.lock_button_number(), 8);
  tap(*c.page_button(true));
  EXPECT_EQ(c.current_index(), 0);
  EXPECT_TRUE(c.tick()->is_visible());
  EXPECT_FALSE(c.lock_mask()->is_visible());
  EXPECT_EQ(state().m_nSelectBackground, 0);

  // Reopened, it shows the page last viewed, not the selected background.
  tap(*c.page_button(true));
  tap(*c.page_button(true));
  tap(*c.close_button());
  EXPECT_FALSE(c.is_visible());
  game_layer::showSetBackgroundLayer();
  EXPECT_TRUE(c.is_visible());
  EXPECT_EQ(c.current_index(), 2);
  EXPECT_EQ(c.name_label()->string(), "夏日海滨");
  // The backdrop swallows taps outside the dialog and closes nothing.
  h->tap(10, 10);
  EXPECT_TRUE(c.is_visible());
}

TEST_F(Backgrounds, OnlyAnOwnedPageIsSelectedAndSelectingItDressesTheTable) {
  background_layer& c = chooser();
  page_to(2);
  const int clicks = played(kClick);
  tap(*c.select_area());
  EXPECT_EQ(played(kClick), clicks + 1);
  EXPECT_EQ(state().m_nSelectBackground, 2);
  EXPECT_EQ(saved(), "2");
  EXPECT_TRUE(c.tick()->is_visible());
  EXPECT_EQ(get_table_3d_layout().background()->picture().name(), "layout3d/table/3/room_bg1.jpg");

  // The page already selected: no sound, nothing saved.
  const size_t before = saves();
  tap(*c.select_area());
  EXPECT_EQ(played(kClick), clicks + 1);
  EXPECT_EQ(saves(), before);

  // A skin not owned: the toast, and the selection stays.
  page_to(5);
  tap(*c.select_area());
  EXPECT_EQ(toasts().back(), "您还未拥有该物品，请解锁后更换");
  EXPECT_EQ(state().m_nSelectBackground, 2);
  EXPECT_EQ(saved(), "2");
}

TEST_F(Backgrounds, TheTableWearsItsBackgroundsLogoDecorationAndTable) {
  struct Case {
    int index;
    const char* logo;
    double logo_up;
    const char* decoration;  // none: hidden
    const char* table;
  };
  const Case cases[] = {
      {0, "logo_1.png", 110, nullptr, "layout3d/table/1/room_bg1.jpg"},
      {1, "logo_2.png", 20, nullptr, "layout3d/table/2/room_bg1.jpg"},
      {2, "logo_3.png", 20, nullptr, "layout3d/table/3/room_bg1.jpg"},
      {4, "logo_5.png", 110, nullptr, "layout3d/table/5/room_bg1.jpg"},
      {5, "logo_6.png", 110, "decorate_6.png", "layout3d/table/6/room_bg1.jpg"},
      {6, "logo_7.png", 110, "decorate_7.png", "layout3d/table/7/room_bg1.jpg"},
      {7, "logo_8.png", 110, "decorate_8.png", "layout3d/table/8/room_bg1.jpg"},
  };
  const game_layer_state& s = state();
  for (const Case& c : cases) {
    state().m_nSelectBackground = c.index;
    game_layer::updateBackground();
    EXPECT_EQ(s.m_pImgLogo->picture().name(), c.logo) << c.index;
    EXPECT_EQ(s.m_pImgLogo->position(), Vec2(667, 375 + c.logo_up)) << c.index;
    EXPECT_EQ(s.m_pImgDecorate->is_visible(), c.decoration != nullptr) << c.index;
    if (c.decoration) {
      EXPECT_EQ(s.m_pImgDecorate->picture().name(), c.decoration);
    }
    EXPECT_EQ(s.m_pImgDecorate->position(), Vec2(667, 375));
    EXPECT_EQ(get_table_3d_layout().background()->picture().name(), c.table) << c.index;
  }
}

TEST_F(Backgrounds, TheSavedIndexIsReadAsANumberFromZeroToSeven) {
  const std::pair<const char*, int> cases[] = {{"0", 0},  {"5", 5},   {"7", 7},  {"8", 0},   {"-1", 0},
                                               {"3abc", 0}, {" 3", 0}, {"", 0},  {"abc", 0}, {"99999999999999999999", 0},
                                               {"2.0", 0}};
  for (const auto& [text, index] : cases) {
    h->settings().set("228_background", text);
    state().m_nSelectBackground = 4;
    game_layer::getBackgroundIndex();
    EXPECT_EQ(state().m_nSelectBackground, index) << '"' << text << '"';
  }
  // Without the host's saved settings (as on a fresh install) the default 0 holds.
  reload_without("get_config_value");
  EXPECT_EQ(state().m_nSelectBackground, 0);
}

TEST_F(Backgrounds, TheUnlockButtonBuysWithTenIngotsAndOtherwiseLeadsToTheIngotShop) {
  background_layer& c = chooser();
  page_to(4);
  ASSERT_TRUE(c.lock_mask()->is_visible());
  ingots(9);
  tap(*c.lock_button());
  EXPECT_EQ(toasts().back(), "元宝不足");
  EXPECT_EQ(h->log().last("on_do_task")->args.at(0), "open:3");
  EXPECT_TRUE(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).empty());

  ingots(10);
  const int clicks = played(kClick);
  tap(*c.lock_button());
  EXPECT_EQ(played(kClick), clicks + 1);
  ASSERT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 1u);
  EXPECT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN)[0], (Json{{"index", 4}}));
  // Nothing changes until the reply; the chooser stays open.
  EXPECT_TRUE(c.is_visible());
  EXPECT_FALSE(c.is_owned(4));
  EXPECT_EQ(state().m_nSelectBackground, 0);

  // Without the hall command, the host's shop.
  reload_without("on_do_task");
  background_layer& again = chooser();
  page_to(3);
  ingots(0);
  tap(*again.lock_button());
  EXPECT_EQ(h->log().count("show_shop"), 1u);
}

TEST_F(Backgrounds, AQueueRoomWaitingForPlayersRefusesAPurchase) {
  background_layer& c = chooser();
  page_to(6);
  ingots(50);
  auto& wait = *state().wait_armature;
  wait.set_visible(true);
  // Not a queue room: the purchase goes out.
  tap(*c.lock_button());
  EXPECT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 1u);
  for (const auto& t : toasts()) EXPECT_NE(t, "购买失败，请游戏开始后再来购买");

  room["room_kind"] = ROOM_KIND_LINEUP;
  h->set_room(room);
  const int clicks = played(kClick);
  tap(*c.lock_button());
  EXPECT_EQ(toasts().back(), "购买失败，请游戏开始后再来购买");
  EXPECT_EQ(played(kClick), clicks);  // no sound
  EXPECT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 1u);
  // Once the waiting is over, or the hand runs, it goes out.
  wait.set_visible(false);
  tap(*c.lock_button());
  EXPECT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 2u);
  wait.set_visible(true);
  get_frame_tools().set_game_status(GameStatus::playing);
  tap(*c.lock_button());
  EXPECT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 3u);
}

TEST_F(Backgrounds, TheOwnershipReportMarksOnlyTheEightBackgrounds) {
  // The first report makes the chooser, hidden.
  report(Json::array({{{"index", 4}, {"status", 1}, {"ingot", 10}},
                      {{"index", 9}, {"status", 1}, {"ingot", 10}},
                      {{"index", 5}, {"status", 1}, {"ingot", 10}}}));
  ASSERT_TRUE(state().m_pSetBackgroundLayer);
  background_layer& c = *state().m_pSetBackgroundLayer;
  EXPECT_FALSE(c.is_visible());
  EXPECT_TRUE(c.is_owned(4));
  EXPECT_FALSE(c.is_owned(5));  // after index 9 the report is not read on

  // A negative index names no background; the entries after it still count.
  report(Json::array({{{"index", -1}, {"status", 1}}, {{"index", 6}, {"status", 1}}}));
  EXPECT_TRUE(c.is_owned(6));
  for (int i = 0; i < 8; ++i) EXPECT_EQ(c.is_owned(i), i <= 2 || i == 4 || i == 6) << i;

  // An owned page shown loses its lock at once; ownership taken away shows it at the next refresh.
  page_to(7);
  ASSERT_TRUE(c.lock_mask()->is_visible());
  report(Json::array({{{"index", 7}, {"status", 2}}}));
  EXPECT_FALSE(c.lock_mask()->is_visible());
  report(Json::array({{{"index", 7}, {"status", 0}}}));
  EXPECT_FALSE(c.lock_mask()->is_visible());
  c.showUI(true);
  EXPECT_TRUE(c.lock_mask()->is_visible());
}

TEST_F(Backgrounds, APurchaseReplyToastsAndAnOwnedSkinIsSelectedAndSaved) {
  reply(-1, 3);
  EXPECT_EQ(toasts().back(), "元宝不足");
  EXPECT_FALSE(state().m_pSetBackgroundLayer);

  reply(1, 3);  // already owned: still selected
  EXPECT_EQ(toasts().back(), "您已购买过该背景");
  ASSERT_TRUE(state().m_pSetBackgroundLayer);
  background_layer& c = *state().m_pSetBackgroundLayer;
  EXPECT_FALSE(c.is_visible());
  EXPECT_TRUE(c.is_owned(3));
  EXPECT_EQ(state().m_nSelectBackground, 3);
  EXPECT_EQ(saved(), "3");
  EXPECT_EQ(state().m_pImgLogo->picture().name(), "logo_4.png");

  page_to(6);
  reply(0, 6);
  EXPECT_EQ(toasts().back(), "购买成功");
  EXPECT_FALSE(c.lock_mask()->is_visible());
  EXPECT_TRUE(c.tick()->is_visible());
  EXPECT_EQ(saved(), "6");
  EXPECT_TRUE(state().m_pImgDecorate->is_visible());

  for (int64_t index : {8, -1, 100}) {
    reply(0, index);
    EXPECT_EQ(state().m_nSelectBackground, 6) << index;
  }
}

// The reply comes by message order only: the chooser may have been closed meanwhile, and two
// purchases may be answered in the other order.
TEST_F(Backgrounds, AReplyAfterTheChooserClosedStillSelectsTheSkin) {
  background_layer& c = chooser();
  ingots(30);
  page_to(3);
  tap(*c.lock_button());
  page_to(5);
  tap(*c.lock_button());
  ASSERT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 2u);
  tap(*c.close_button());
  ASSERT_FALSE(c.is_visible());

  reply(0, 5);
  reply(1, 3);
  EXPECT_FALSE(c.is_visible());
  EXPECT_TRUE(c.is_owned(3) && c.is_owned(5));
  EXPECT_EQ(state().m_nSelectBackground, 3);  // the reply that came last
  EXPECT_EQ(saved(), "3");
  EXPECT_EQ(state().m_pImgLogo->picture().name(), "logo_4.png");
  game_layer::showSetBackgroundLayer();
  EXPECT_EQ(c.current_index(), 5);
  EXPECT_FALSE(c.lock_mask()->is_visible());
  EXPECT_FALSE(c.tick()->is_visible());
  c.onSwitchBackground(false);
  c.onSwitchBackground(false);
  EXPECT_TRUE(c.tick()->is_visible());
}

TEST_F(Backgrounds, TheFestivalRunsFromItsFirstDayToItsLastBothIncluded) {
  const std::pair<int, bool> days[] = {{20220126, false}, {20220127, true}, {20220210, true},
                                       {20220216, true},  {20220217, false}, {20230201, false}};
  for (const auto& [date, open] : days) {
    set_clock(date / 10000, date / 100 % 100, date % 100, 0, 12, 0);
    EXPECT_EQ(game_layer::isFestivalOpen(), open) << date;
  }
}

TEST_F(Backgrounds, TheOfferShowsAtTheDaysFirstHandStartInTheWindow) {
  game_layer_state& s = state();
  auto hand_starts = [this] { message(MessageType::SUB_S_GAME_START, Json::object()); };
  auto close = [&s] { s.m_pBuyBackground->set_visible(false); };
  set_clock(2022, 1, 26, 3, 20, 0);  // the day before the window
  hand_starts();
  EXPECT_FALSE(s.m_pBuyBackground->is_visible());
  set_clock(2022, 1, 27, 4, 9, 0);
  hand_starts();
  ASSERT_TRUE(s.m_pBuyBackground->is_visible());
  EXPECT_EQ(s.festival_bg->picture().name(), "festival_bg_8.png");
  close();
  set_clock(2022, 1, 27, 4, 23, 59);
  hand_starts();
  EXPECT_FALSE(s.m_pBuyBackground->is_visible());
  // The next day, once more; and once for another player of the device.
  set_clock(2022, 1, 28, 5, 0, 5);
  hand_starts();
  EXPECT_TRUE(s.m_pBuyBackground->is_visible());
  close();
  (*h->player(self_chair))["user_id"] = 777;
  hand_starts();
  EXPECT_TRUE(s.m_pBuyBackground->is_visible());
  close();
  hand_starts();
  EXPECT_FALSE(s.m_pBuyBackground->is_visible());
  set_clock(2022, 2, 17, 4, 9, 0);  // the day after the window
  (*h->player(self_chair))["user_id"] = 300;
  hand_starts();
  EXPECT_FALSE(s.m_pBuyBackground->is_visible());
}

TEST_F(Backgrounds, TheOfferIsMarkedOncePerPlayerAndDay) {
  set_clock(2022, 2, 1, 2, 10, 0);
  EXPECT_EQ(game_layer::getFirstBackground(SPRING_FESTIVAL), 0);
  game_layer::setFirstBackground(SPRING_FESTIVAL);
  EXPECT_EQ(game_layer::getFirstBackground(SPRING_FESTIVAL), 1);
  EXPECT_EQ(h->settings().get("300_228_firstBackground202202018"), "1");
  EXPECT_EQ(game_layer::getFirstBackground(MID_AUTUMN), 0);
  // The next day, and another player on the same device, see it again.
  set_clock(2022, 2, 2, 3, 10, 0);
  EXPECT_EQ(game_layer::getFirstBackground(SPRING_FESTIVAL), 0);
  set_clock(2022, 2, 1, 2, 10, 0);
  (*h->player(self_chair))["user_id"] = 777;
  EXPECT_EQ(game_layer::getFirstBackground(SPRING_FESTIVAL), 0);
}

TEST_F(Backgrounds, TheFestivalOfferBuysTheSkinItShows) {
  game_layer_state& s = state();
  ASSERT_TRUE(s.m_pBuyBackground);
  EXPECT_FALSE(s.m_pBuyBackground->is_visible());
  EXPECT_EQ(s.m_pBuyBackground->local_z_order(), LAYER_ZORDER::TOP + 1);
  game_layer::show_festival(SPRING_FESTIVAL);
  ASSERT_TRUE(s.m_pBuyBackground->is_visible());
  EXPECT_EQ(s.festival_bg->picture().name(), "festival_bg_8.png");
  EXPECT_EQ(s.festival_close->position(), Vec2(320, 180));
  EXPECT_EQ(s.festival_buy->position(), Vec2(0, -176));
  // The offer takes every touch: a tap on the table beneath reaches nothing there.
  EXPECT_TRUE(s.m_pBuyBackground->is_touch_enabled());

  ingots(9);
  tap(*s.festival_buy);
  EXPECT_FALSE(s.m_pBuyBackground->is_visible());
  EXPECT_EQ(toasts().back(), "元宝不足");
  EXPECT_TRUE(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).empty());

  ingots(10);
  game_layer::show_festival(SPRING_FESTIVAL);
  tap(*s.festival_buy);
  ASSERT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 1u);
  EXPECT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN)[0], (Json{{"index", 7}}));

  // In a queue room waiting for players the offer refuses and stays open.
  room["room_kind"] = ROOM_KIND_LINEUP;
  h->set_room(room);
  s.wait_armature->set_visible(true);
  game_layer::show_festival(SPRING_FESTIVAL);
  tap(*s.festival_buy);
  EXPECT_EQ(toasts().back(), "购买失败，请游戏开始后再来购买");
  EXPECT_TRUE(s.m_pBuyBackground->is_visible());
  EXPECT_EQ(sent_of(MessageType::SUB_C_BUY_MID_AUTUMN).size(), 1u);

  tap(*s.festival_close);
  EXPECT_FALSE(s.m_pBuyBackground->is_visible());
  // The earlier skins keep their close button lower.
  game_layer::show_festival(NATIONAL_DAY);
  EXPECT_EQ(s.festival_close->position(), Vec2(320, 120));
  EXPECT_EQ(s.festival_close->picture(engine::Button::State::normal).name(), "festival_close_5.png");
  game_layer::show_festival(3);  // no festival skin: nothing changes
  EXPECT_EQ(s.festival_bg->picture().name(), "festival_bg_5.png");
}

}  // namespace
}  // namespace client::testing
