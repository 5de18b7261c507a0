// The player information windows: the own window with its props, the other player's panel with
// its gifts, and the detail window with the kick-out card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sound.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"
#include "client/frame/src/uilayer/frame_user_info_other.h"
#include "client/frame/src/uilayer/frame_user_info_other_detail.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

namespace text = user_info_text;

// These pure text helpers need no table. Unlike the seat head's short amount, which is cut, these
// counts are rounded.
TEST(UserInfoTextTest, CountsRatesAndTimes) {
  // From 1000 up the value is divided by 1000: 1234 gives 1.234 and keeps two decimals, 12345
  // gives 12.345 and keeps one. 99999 gives 99.999, which rounds at one decimal to 100.0K. Values
  // below 1000, negative ones included, stay as plain digits, so -20000 is not shortened.
  const std::vector<std::pair<int64_t, std::string>> counts = {
      {999, "999"}, {1000, "1.00K"}, {1234, "1.23K"}, {12345, "12.3K"}, {99999, "100.0K"}, {-20000, "-20000"}};
  for (const auto& [value, want] : counts) EXPECT_EQ(text::count_k(value), want) << value;
  // Draws count as games played: 7 of 7 + 2 + 1 is 70 percent. One win in three is 33.3 and shows
  // as 33, and a player without games gets 0 instead of a division by zero.
  EXPECT_EQ(text::win_rate(7, 2, 1), 70);
  EXPECT_EQ(text::win_rate(1, 2, 0), 33);
  EXPECT_EQ(text::win_rate(0, 0, 0), 0);
  EXPECT_EQ(text::win_rate(INT64_MAX, INT64_MAX, 0), 50);  // no overflow on server counts
  // Seconds are dropped, not rounded, so 59 seconds left already read as zero minutes. Hours are
  // not folded into days: 30 hours stay 30.
  EXPECT_EQ(text::time_left(3 * 3600 + 59 * 60 + 59), "3时59分");
  EXPECT_EQ(text::time_left(59), "0时0分");
  EXPECT_EQ(text::time_left(30 * 3600), "30时0分");
  EXPECT_EQ(text::head_frame_file(3000), "../5000/prop_3000.png");
  EXPECT_EQ(text::score_label(-20, ""), "积分:-20");
  EXPECT_EQ(text::score_label(5, "新手"), "积分:5(新手)");
}

// Common base of the window tests. Its helpers feed the simulated host and read back what the
// windows sent to the host, the hall and the sound engine.
class UserInfoTest : public FrameSimTest {
 protected:
  frame_tools& tools() { return get_frame_tools(); }
  // Status times are absolute end times in epoch seconds. A test makes a prop active by adding to
  // this value, and an end time equal to it already counts as expired.
  int64_t now() { return tools().get_epoch_seconds(); }
  // The map is keyed by the prop id written as a string, which is what key() produces. Setting it
  // raises no event, so an open window sees a new count only at its next refresh or redraw.
  void props(const Json& counts) { h.set_value("get_prop_count_by_id", counts); }
  void statuses(const Json& times) { h.set_value("get_status_time_by_id", times); }
  static std::string key(int64_t id) { return std::to_string(id); }
  void route(const std::string& path, const std::string& body) { h.hall().set_route(path, sim::HallRoute{200, body}); }
  // Counts from the start of the host log, so a test that expects no further opening compares with
  // the earlier total, not with 0. Each comparison adds 0 or 1.
  size_t shop_opens() const {
    size_t n = 0;
    for (const auto* call : h.log().to_host("on_do_task")) n += call->args[0] == "open:2";
    return n;
  }
  // Tells only whether a click was recorded, not how many.
  static bool clicked() {
    for (const auto& e : engine::SoundEngine::instance().events()) {
      if (e.name == "frame/sound/click.mp3") return true;
    }
    return false;
  }
  // Counts requests whether or not their replies have been delivered, so it also works while
  // replies are held back.
  size_t hall_requests(const std::string& path) {
    size_t n = 0;
    for (const auto& r : h.hall().requests()) n += r.path == path;
    return n;
  }
};

// User 300 is the own player, seated at chair 2. This is why these tests change his record through
// chair 2 and open the window with id 300.
class OwnInfoTest : public UserInfoTest {
 protected:
  // Opens through the tools, as the game does, then runs 0.2 s of simulated time before the test
  // goes on. The reference is to the window kept by windows(), so it stays usable after the window
  // is hidden.
  frame_user_info_self& open() {
    tools().open_user_info_win_with_userid(300);
    h.advance(0.2);
    return *windows().user_info_self();
  }
};

TEST_F(OwnInfoTest, RecordIsDrawnWithItsTexts) {
  frame_user_info_self& win = open();
  EXPECT_TRUE(win.get_show_type());
  EXPECT_EQ(win.game_id(), 228);
  EXPECT_EQ(win.name_label().string(), "张三");
  // The record goes straight to the window and not into the table's stored data, so the expected
  // texts depend on these fields alone. The rate is 7 of 7 + 2 + 1 games, and a head_frame of 4
  // ends up as picture number 3004.
  win.set_user_data(Json{{"user_id", 300}, {"nickname", "张三"}, {"win_count", 7}, {"lose_count", 2},
                         {"draw_count", 1}, {"charm", 12345}, {"praise", 1000}, {"gold", 123}, {"socre", -20},
                         {"sex", 1}, {"head_frame", 4}, {"face_id", 3}});
  EXPECT_EQ(win.win_rate_label().string(), "胜率:70%");
  EXPECT_EQ(win.record_label().string(), "战绩:7胜/2负/1平");
  EXPECT_EQ(win.charm_label().string(), "12.3K");
  EXPECT_EQ(win.like_label().string(), "1.00K");
  EXPECT_EQ(win.gold_label().string(), "123");
  EXPECT_EQ(win.score_label().string(), "积分:-20");  // no score levels: nothing after the score
  EXPECT_EQ(win.sex_icon().picture().name(), "frame_userinfo_man.png");
  EXPECT_EQ(win.head_frame().picture().name(), "../5000/prop_3004.png");  // app version 622
  EXPECT_EQ(win.portrait().user_id(), 300);
  EXPECT_EQ(win.portrait().face_id(), 3);
  // Negative score, no card and the shop bit clear: no score-clear button.
  EXPECT_FALSE(win.score_clear_button().is_visible());

  // A missing record changes nothing.
  win.set_user_data(std::nullopt);
  EXPECT_EQ(win.gold_label().string(), "123");
}

TEST_F(OwnInfoTest, NobleBadgeFollowsLevelAndStatusTime) {
  frame_user_info_self& win = open();
  // Level 2, no status time: the inactive look.
  EXPECT_TRUE(win.noble_badge().is_visible());
  EXPECT_EQ(win.noble_badge().picture().name(), "frame_userinfo_unable_vip2.png");
  EXPECT_FALSE(win.noble_label().is_visible());
  EXPECT_TRUE(win.noble_overlay().is_visible());

  // Level 0 hides the badge whatever the status says. The later step back to level 2 checks that
  // the badge returns and does not stay hidden.
  win.set_user_data(Json{{"user_id", 300}, {"member", 0}});
  EXPECT_FALSE(win.noble_badge().is_visible());

  // The end time must be set before the record is passed again. No simulated time runs between the
  // two, so it is set_user_data itself that reads the status and switches badge, label and
  // overlay.
  statuses({{key(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_NOBLE_ACTIVE), now() + 60}});
  win.set_user_data(Json{{"user_id", 300}, {"member", 2}});
  EXPECT_TRUE(win.noble_badge().is_visible());
  EXPECT_EQ(win.noble_badge().picture().name(), "frame_userinfo_vip2.png");
  EXPECT_EQ(win.noble_label().string(), "贵族2");
  EXPECT_TRUE(win.noble_label().is_visible());
  EXPECT_FALSE(win.noble_overlay().is_visible());
}

TEST_F(OwnInfoTest, TimedPropsShowTimeLeftCountOrOffer) {
  frame_user_info_self& win = open();
  // With neither time left nor a prop held, the text offers to get one. Time left comes first,
  // then the held count, then this offer.
  EXPECT_EQ(win.amulet_text().string(), "获取");
  EXPECT_FALSE(win.amulet_button().is_visible());  // none held, shop bit clear

  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  // The spare 59 seconds keep the expected text stable: 14399 seconds read as 3时59分, and so do
  // 14398 after the one second that runs below.
  statuses({{key(FRAME_USER_PROP_ID::amulet), now() + 3 * 3600 + 59 * 60 + 59},
            {key(FRAME_USER_PROP_ID::double_card), now()}});  // ends exactly now: not active
  props({{key(FRAME_USER_PROP_ID::double_card), 2}});
  h.advance(1);  // the second's refresh
  EXPECT_TRUE(win.amulet_button().is_visible());
  EXPECT_EQ(win.amulet_text().string(), "3时59分");
  EXPECT_EQ(win.double_card_text().string(), "使用(2)");

  // Hidden, the window stops refreshing.
  win.show_window(false);
  // The counts are emptied after hiding, and 1.2 s is longer than the refresh period of one
  // second. If the refresh still ran, the text would lose its 2.
  props(Json::object());
  h.advance(1.2);
  EXPECT_EQ(win.double_card_text().string(), "使用(2)");
}

TEST_F(OwnInfoTest, PropsThatArriveWhileTheWindowIsOpenBringBackTheButtonsTheyHid) {
  // The score-clear button needs a negative score as well as a card or the shop, so the score is
  // set first. What is still missing at opening is then only the card.
  h.user_score(2, Json{{"socre", -50}});
  frame_user_info_self& win = open();  // none held, shop bit clear: the three buttons hidden
  EXPECT_FALSE(win.amulet_button().is_visible());
  EXPECT_FALSE(win.double_card_button().is_visible());
  EXPECT_FALSE(win.score_clear_button().is_visible());
  // No event follows these changes, so only the refresh each second can bring the buttons back.
  // The double card is not held at all: its running time alone is enough to show its button.
  props({{key(FRAME_USER_PROP_ID::amulet), 1}, {key(FRAME_USER_PROP_ID::score_clear_card), 1}});
  statuses({{key(FRAME_USER_PROP_ID::double_card), now() + 600}});
  h.advance(1);
  EXPECT_TRUE(win.amulet_button().is_visible());
  EXPECT_EQ(win.amulet_text().string(), "使用(1)");
  EXPECT_TRUE(win.double_card_button().is_visible());
  EXPECT_TRUE(win.score_clear_button().is_visible());
}

TEST_F(OwnInfoTest, AmuletIsUsedAfterTheQuestionWithTwoToasts) {
  // The record gives the prop a caption. The question and the second toast use the window's own
  // wording for the amulet instead.
  h.set_prop_record(FRAME_USER_PROP_ID::amulet, Json{{"id", FRAME_USER_PROP_ID::amulet}, {"caption", "护身"}});
  props({{key(FRAME_USER_PROP_ID::amulet), 1}});
  frame_user_info_self& win = open();
  ASSERT_TRUE(h.tap_node("user_info_self_amulet"));
  ASSERT_NE(frame().hint_win(), nullptr);
  EXPECT_TRUE(frame().hint_win()->get_show_type());
  EXPECT_EQ(frame().hint_win()->data().str_con, "是否立即使用积分护身符？");
  EXPECT_EQ(frame().hint_win()->data().type, 1);
  // The route has to be there before the left button is pressed, because the press sends the
  // request. The pump afterwards delivers the reply.
  route("/prop/use", R"({"resdata":{}})");
  frame().hint_win()->press_left();
  h.pump();
  EXPECT_EQ(hall_requests("/prop/use"), 1u);
  // The general toast for any used prop comes first, then the one the window adds for this prop.
  EXPECT_EQ(toasts(), (std::vector<std::string>{"道具已使用成功", "护身符使用成功！"}));
  // The test leaves the host's count at 1, so the 0 here comes from the window taking one off its
  // own count when the reply succeeds.
  EXPECT_EQ(win.amulet_count(), 0);
  EXPECT_TRUE(clicked());
}

// Two props used at once, their replies in the other order: each spends its own prop.
TEST_F(OwnInfoTest, PropUsesAnsweredOutOfOrderEachSpendTheirOwnProp) {
  for (int64_t id : {FRAME_USER_PROP_ID::amulet, FRAME_USER_PROP_ID::double_card}) {
    h.set_prop_record(id, Json{{"id", id}, {"caption", "道具"}});
  }
  // Different starting counts make a mix-up visible: the right result is 2 - 1 = 1 and 3 - 1 = 2,
  // while charging both uses to one prop would give 0 and 3 or 2 and 1.
  props({{key(FRAME_USER_PROP_ID::amulet), 2}, {key(FRAME_USER_PROP_ID::double_card), 3}});
  frame_user_info_self& win = open();
  route("/prop/use", R"({"resdata":{}})");
  // Holding starts before the first tap, so that neither reply can arrive before both requests are
  // out.
  h.hold_replies(true);
  for (const char* button : {"user_info_self_amulet", "user_info_self_double"}) {
    ASSERT_TRUE(h.tap_node(button)) << button;
    ASSERT_NE(frame().hint_win(), nullptr);
    frame().hint_win()->press_left();
  }
  // The requests must have been answered by the hall before the pending replies are counted,
  // otherwise there may be fewer than two to release.
  wait_for_hall();
  ASSERT_EQ(h.pending_replies(), 2u);
  // The second request, for the double card, is answered first. Its two toasts therefore come
  // before both of the amulet's, each pair staying together.
  h.release_replies({2, 1});
  h.hold_replies(false);
  EXPECT_EQ(win.amulet_count(), 1);
  EXPECT_EQ(win.double_card_count(), 2);
  EXPECT_EQ(toasts(), (std::vector<std::string>{"道具已使用成功", "双倍积分卡使用成功！", "道具已使用成功", "护身符使用成功！"}));
}

TEST_F(OwnInfoTest, PropTapsOfferTheShopOrDoNothingWhileActive) {
  // An end time of 0 lies in the past, so the card counts as inactive, and no count is set for it.
  statuses({{key(FRAME_USER_PROP_ID::double_card), 0}});
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  open();
  ASSERT_TRUE(h.tap_node("user_info_self_double"));  // none held: the shop
  EXPECT_EQ(shop_opens(), 1u);

  statuses({{key(FRAME_USER_PROP_ID::double_card), now() + 600}});
  // The window learns of the new end time at its refresh, so a second must pass before the tap.
  // Without it the tap could still see the inactive state and open the shop again.
  h.advance(1);
  ASSERT_TRUE(h.tap_node("user_info_self_double"));  // active: nothing but the click
  EXPECT_EQ(shop_opens(), 1u);
  // No question window was made in the whole test, so the first tap went to the shop directly,
  // unlike the missing kick-out card, which asks first.
  EXPECT_EQ(frame().hint_win(), nullptr);
}

TEST_F(OwnInfoTest, ScoreClearCardIsUsedOnTheGameWithoutAsking) {
  props({{key(FRAME_USER_PROP_ID::score_clear_card), 1}});
  h.user_score(2, Json{{"socre", -50}});
  frame_user_info_self& win = open();
  EXPECT_TRUE(win.score_clear_button().is_visible());
  route("/prop/use", R"({"resdata":{}})");
  ASSERT_TRUE(h.tap_node("user_info_self_clear"));
  // The host's count is lowered after the tap, which needs the card, and before the pump, which
  // delivers the reply. The window then ends at 0.
  props({{key(FRAME_USER_PROP_ID::score_clear_card), 0}});  // the hall spends the card
  h.pump();
  ASSERT_EQ(hall_requests("/prop/use"), 1u);
  for (const auto& r : h.hall().requests()) {
    if (r.path == "/prop/use") {
      EXPECT_EQ(r.query.at("propid"), key(FRAME_USER_PROP_ID::score_clear_card));
      // The parameter is the id of the game whose score is cleared, the same 228 that the window
      // reports as its game_id.
      EXPECT_EQ(r.query.at("param"), "228");
    }
  }
  EXPECT_EQ(win.score_clear_count(), 0);
  // Only the general toast appears; this card adds none of its own, unlike the amulet and the
  // double card.
  EXPECT_EQ(toasts(), (std::vector<std::string>{"道具已使用成功"}));
}

TEST_F(OwnInfoTest, FollowsUpdatesForItsUserOnlyAndClosesByItsButton) {
  frame_user_info_self& win = open();
  h.user_data(2, Json{{"gold", 5555}});
  h.pump();
  EXPECT_EQ(win.gold_label().string(), "5555");
  // A gold of 1 that differs from the stored 5555 works as a marker: it survives until the window
  // redraws itself from the table's record. The event for user 100 must leave it, and -1, which
  // means everyone, must replace it.
  win.set_user_data(Json{{"user_id", 300}, {"gold", 1}});
  tools().call_event("update_user_data", 100);  // another user
  EXPECT_EQ(win.gold_label().string(), "1");
  tools().call_event("update_user_data", -1);
  EXPECT_EQ(win.gold_label().string(), "5555");

  ASSERT_TRUE(h.tap_node("user_info_self_close"));
  // The window counts as closed at once but stays visible until its closing movement has run, so
  // visibility is checked only after 0.2 s.
  EXPECT_FALSE(win.get_show_type());
  h.advance(0.2);
  EXPECT_FALSE(win.is_visible());
  win.destroy();
  EXPECT_FALSE(win.listening());
}

class OtherPanelTest : public UserInfoTest {
 protected:
  // The panel of chair 0 (user 100), placed at the screen centre and opened.
  frame_user_info_other& open() {
    // Panels belong to chairs, and their places must be known before one is opened. Calling this
    // again in the same test still leads to the same panel, so state such as the ten-shot tick
    // carries over.
    tools().init_other_user_info_win_data(Json::array({{{"chair", 0}, {"x", 667}, {"y", 375}, {"scale", 1}}}));
    tools().open_user_info_win_with_userid(100);
    return *windows().user_info_other(0);
  }
  // Joins amount and icon so that one comparison covers both the price and its currency. A hidden
  // icon adds nothing, since its picture may be left from an earlier price.
  static std::vector<std::string> prices(const frame_user_info_other& win) {
    std::vector<std::string> out;
    for (const auto& g : win.gifts()) {
      out.push_back(g->price_label().string() + (g->price_icon().is_visible() ? " " + g->price_icon().picture().name() : ""));
    }
    return out;
  }
  // Picks the gifts out of everything sent to the server, in the order of sending, so back() is
  // the latest one.
  std::vector<Json> gifts_sent() const {
    std::vector<Json> out;
    for (const auto& m : h.sent()) {
      if (m.id == FRAME_MESSAGE::SUB_GAME_GIFT) out.push_back(Json::parse(m.text));
    }
    return out;
  }
};

TEST_F(OtherPanelTest, DefaultGiftsArePricedInGoldTicketsOrOwnProps) {
  frame_user_info_other& win = open();
  EXPECT_TRUE(win.get_show_type());
  EXPECT_FALSE(win.back()->is_visible());
  EXPECT_EQ(win.name_label().string(), "东家");
  const std::string gold = " frame_userinfo_gift_gold.png";
  // With no tickets or gift props each gift costs 1000 gold per point of charm, whatever its sign:
  // -5 costs 5000 and +2 costs 2000.
  EXPECT_EQ(prices(win), (std::vector<std::string>{"1000" + gold, "2000" + gold, "5000" + gold, "1000" + gold,
                                                    "2000" + gold}));
  std::vector<std::string> badges;
  for (const auto& g : win.gifts()) badges.push_back(g->charm_label().string());
  EXPECT_EQ(badges, (std::vector<std::string>{"-1", "-2", "-5", "+1", "+2"}));
  EXPECT_EQ(win.gifts()[2]->gift_image().picture().name(), "frame/hudongbiaoqing/move_img/2.png");
  // Four gifts fit in a line, so five need two lines.
  EXPECT_EQ(win.gift_grid().inner_container_size().height, 230);

  // Two tickets and one of gift prop 3.
  props({{key(FRAME_USER_PROP_ID::gift_card), 2}, {key(FRAME_USER_PROP_ID::egg + 2), 1}});
  // The changed counts are read when the prices are redrawn, which this event for the shown user
  // brings about.
  tools().call_event("update_user_data", 100);
  const std::string ticket = " frame_userinfo_ticket.png";
  // A ticket stands for one point of charm, so the two tickets held are enough for the gifts of 1
  // and 2 but not for the one of 5. That one is paid with the single prop of its own kind, and its
  // price icon is the gift's own picture, scaled down to 0.3.
  EXPECT_EQ(prices(win), (std::vector<std::string>{"1" + ticket, "2" + ticket,
                                                    "1 frame/hudongbiaoqing/move_img/2.png", "1" + ticket,
                                                    "2" + ticket}));
  EXPECT_EQ(win.gifts()[2]->price_icon().scale_x(), 0.3);
  EXPECT_EQ(win.ticket_label().string(), "2");
}

TEST_F(OtherPanelTest, FreeGiftAndTheGridOfFour) {
  auto win = frame_user_info_other::create(tools().get_visibleSize());
  frame().get_mid_layout()->add_child(win);
  // A list given directly to init replaces the table's default gifts. The height follows from the
  // count divided by four, plus one line: 4 gives two lines and 230 points, 3 gives one line.
  win->init({0, 1, 2, 3});
  EXPECT_EQ(win->gift_grid().inner_container_size().height, 230);  // a second, empty line
  const auto& free = *win->gifts()[0];
  // A gift of 0 charm has no currency, so its price is a word and the icon is hidden. Its badge
  // still carries a plus sign.
  EXPECT_EQ(free.price_label().string(), "免费");
  EXPECT_FALSE(free.price_icon().is_visible());
  EXPECT_EQ(free.charm_label().string(), "+0");
  auto three = frame_user_info_other::create(tools().get_visibleSize());
  frame().get_mid_layout()->add_child(three);
  three->init({1, 2, 3});
  EXPECT_EQ(three->gift_grid().inner_container_size().height, 150);  // one line, at least 150
  EXPECT_EQ(three->gifts()[2]->position(), engine::Vec2(300, 60));
}

TEST_F(OtherPanelTest, TenShotGiftIsSentAtOnceAndTheFlagSurvivesHiding) {
  frame_user_info_other& win = open();
  ASSERT_TRUE(h.tap_node("user_info_other_ten"));
  EXPECT_TRUE(win.select_tick().is_visible());
  // Node names count from 1 while gift ids start at egg, so gift_2 is egg + 1.
  ASSERT_TRUE(h.tap_node("user_info_other_gift_2"));
  ASSERT_EQ(gifts_sent().size(), 1u);
  // Ten gifts travel as one message with a count of 10, not as ten messages. The ids and chairs
  // name the receiver, user 100 at chair 0, and the own player, user 300 at chair 2.
  EXPECT_EQ(gifts_sent()[0], (Json{{"to_chair_id", 0}, {"from_chair_id", 2}, {"to", 100}, {"from", 300},
                                   {"gift_id", FRAME_USER_PROP_ID::egg + 1}, {"count", 10}}));
  EXPECT_FALSE(win.is_visible());
  EXPECT_TRUE(clicked());

  open();
  EXPECT_TRUE(win.select_tick().is_visible());
  // The tick was still set from the first opening, so this tap clears it and the next gift goes
  // out with a count of 1.
  ASSERT_TRUE(h.tap_node("user_info_other_ten"));
  ASSERT_TRUE(h.tap_node("user_info_other_gift_1"));
  EXPECT_EQ(gifts_sent().back()["count"], 1);
  EXPECT_EQ(gifts_sent().back()["gift_id"], FRAME_USER_PROP_ID::egg);
}

TEST_F(OtherPanelTest, TicketBoxOpensTheShopOnlyWhileTheShopCanSell) {
  frame_user_info_other& win = open();
  EXPECT_FALSE(win.add_ticket_button().is_visible());
  // The result of the tap is not checked, because what matters is only that no shop opens, whether
  // or not the node could be hit.
  h.tap_node("user_info_other_ticket");
  EXPECT_EQ(shop_opens(), 0u);

  auto fresh = frame_user_info_other::create(tools().get_visibleSize());
  fresh->set_position(667, 375);
  frame().get_mid_layout()->add_child(fresh);
  fresh->init(logic().get_gift_info());
  // The shop bit is set after init and before the record is passed, so the button's state is not
  // fixed when the panel is built.
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  fresh->set_user_data(logic().get_user_data_with_userid(200));
  // Both panels lie at the same place and have nodes of the same names, so the first is hidden
  // before the tap to leave only the fresh one to hit.
  win.show_window(false, false);
  fresh->show_window(true, false);
  EXPECT_TRUE(fresh->add_ticket_button().is_visible());
  ASSERT_TRUE(h.tap_node("user_info_other_ticket"));
  EXPECT_EQ(shop_opens(), 1u);
}

TEST_F(OtherPanelTest, DetailAndReportButtonsOpenTheirWindowsAndHideThePanel) {
  frame_user_info_other& win = open();
  ASSERT_TRUE(h.tap_node("user_info_other_detail"));
  EXPECT_FALSE(win.is_visible());
  ASSERT_NE(windows().user_info_other_detail(), nullptr);
  EXPECT_TRUE(windows().user_info_other_detail()->get_show_type());
  // Closed without its movement, so that it is out of the way before the panel is opened and
  // tapped again.
  windows().user_info_other_detail()->show_window(false, false);

  open();
  ASSERT_TRUE(h.tap_node("user_info_other_report"));
  EXPECT_FALSE(win.is_visible());
  ASSERT_NE(windows().single_report_win(), nullptr);
  EXPECT_TRUE(windows().single_report_win()->get_show_type());
}

class DetailTest : public UserInfoTest {
 protected:
  // One detail window serves all players: a later call with another id fills the same window, and
  // references from earlier calls then show the new player.
  frame_user_info_other_detail& open(int64_t user_id) {
    tools().open_other_user_info_detail(user_id);
    h.advance(0.2);
    return *windows().user_info_other_detail();
  }
  // Collects the kick-out requests sent so far, so a test can check both their number and whom
  // they name.
  std::vector<Json> kicks() const {
    std::vector<Json> out;
    for (const auto& m : h.sent()) {
      if (m.id == FRAME_MESSAGE::SUB_GAME_KICKOUT) out.push_back(Json::parse(m.text));
    }
    return out;
  }
};

TEST_F(DetailTest, EachOpeningShowsOnlyThatPlayerWithHisNobleLook) {
  // Only chair 1 gets a noble level, and before any opening. User 100 is shown first without a
  // badge, so the badge seen later must come from user 200's record.
  h.user_data(1, Json{{"member", 3}, {"praise", 12345}});
  frame_user_info_other_detail& win = open(100);
  EXPECT_EQ(win.view().name->string(), "东家");
  EXPECT_EQ(win.view().gold->string(), "5000");
  EXPECT_FALSE(win.view().vip->is_visible());
  ASSERT_TRUE(h.tap_node("user_info_detail_close"));
  h.advance(0.2);
  EXPECT_FALSE(win.is_visible());

  // The returned reference is ignored because win already refers to this same window.
  open(200);
  EXPECT_EQ(win.view().name->string(), "李四");
  EXPECT_EQ(win.view().like->string(), "12.3K");
  EXPECT_TRUE(win.view().vip->is_visible());  // no activated bit: the inactive look
  EXPECT_EQ(win.view().vip->picture().name(), "frame_userinfo_unable_vip3.png");
  EXPECT_FALSE(win.view().vip_label->is_visible());

  // For other players the activation bit in master_right decides the look, not a status time as in
  // the own window. The open window follows the change without being opened again.
  h.user_data(1, Json{{"master_right", MASTER_RIGHT_MASK::UMR_MASK_NOBLE_ACTIVATED}});
  h.pump();
  EXPECT_EQ(win.view().vip->picture().name(), "frame_userinfo_vip3.png");
  EXPECT_EQ(win.view().vip_label->string(), "贵族3");
}

TEST_F(DetailTest, AUserWithNoRecordOpensNothingSoNoCardGoesToThePlayerShownBefore) {
  // Cards are held so that the kick button would be offered if the window did appear; without them
  // its absence would prove nothing.
  props({{key(FRAME_USER_PROP_ID::kick_ticket), 2}});
  tools().open_other_user_info_detail(999);  // nobody: the window is not even made
  EXPECT_EQ(windows().user_info_other_detail(), nullptr);
  // Now the window exists and still holds user 100's record. Opening it for an unknown id must not
  // bring it back, or a tap on the kick button would send user 100's id.
  frame_user_info_other_detail& win = open(100);
  win.show_window(false, false);
  h.advance(0.2);
  tools().open_other_user_info_detail(999);
  h.advance(0.2);
  EXPECT_FALSE(win.is_visible());
  EXPECT_FALSE(h.tap_node("user_info_detail_kick"));
  EXPECT_TRUE(kicks().empty());
}

TEST_F(DetailTest, AKickOutCardThatArrivesWhileTheWindowIsOpenShowsItsButton) {
  frame_user_info_other_detail& win = open(100);
  EXPECT_FALSE(win.kick_button().is_visible());  // none held, shop bit clear
  props({{key(FRAME_USER_PROP_ID::kick_ticket), 1}});
  // Only the refresh each second picks up the new card, since no event was raised.
  h.advance(1);
  EXPECT_TRUE(win.kick_button().is_visible());
  ASSERT_TRUE(h.tap_node("user_info_detail_kick"));
  // The first id is the own player who spends the card, the second the player shown in the window.
  EXPECT_EQ(kicks(), (std::vector<Json>{Json{{"userid", 300}, {"touserid", 100}}}));
}

TEST_F(DetailTest, KickOutCardSendsTheRequestAndKeepsTheWindowOpen) {
  // Two cards cover the two taps. Each tap sends a request of its own at once, without a question,
  // and neither closes the window.
  props({{key(FRAME_USER_PROP_ID::kick_ticket), 2}});
  frame_user_info_other_detail& win = open(100);
  ASSERT_TRUE(h.tap_node("user_info_detail_kick"));
  ASSERT_TRUE(h.tap_node("user_info_detail_kick"));
  EXPECT_EQ(kicks(), (std::vector<Json>{Json{{"userid", 300}, {"touserid", 100}}, Json{{"userid", 300}, {"touserid", 100}}}));
  EXPECT_TRUE(win.get_show_type());
  EXPECT_TRUE(win.is_visible());
}

TEST_F(DetailTest, WithoutACardTheShopIsOfferedOrTheButtonHidden) {
  frame_user_info_other_detail& win = open(100);
  EXPECT_FALSE(win.kick_button().is_visible());  // shop bit clear

  // The shop bit is set before the fresh window is made and filled, so that its button is offered
  // although no card is held.
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  auto fresh = frame_user_info_other_detail::create(tools().get_visibleSize());
  fresh->set_position(667, 375);
  frame().get_window_layout()->add_child(fresh);
  fresh->init();
  fresh->set_user_data(logic().get_user_data_with_userid(200));
  // The first window is hidden because its kick button has the same node name as the fresh one's.
  win.show_window(false, false);
  fresh->show_window(true, false);
  ASSERT_TRUE(h.tap_node("user_info_detail_kick"));
  EXPECT_TRUE(kicks().empty());
  ASSERT_NE(frame().hint_win(), nullptr);
  EXPECT_EQ(frame().hint_win()->data().str_con, "您当前没有踢人卡，是否立即购买？");
  EXPECT_EQ(frame().hint_win()->data().str_left, "立即购买");
  EXPECT_EQ(frame().hint_win()->data().str_right, "稍后再说");
  // The right button has no action attached, so declining leads nowhere; only the left one goes on
  // to the shop.
  EXPECT_FALSE(frame().hint_win()->data().callback_right);
  frame().hint_win()->press_left();
  EXPECT_EQ(shop_opens(), 1u);
  // This window was made by the test and is not the one windows() keeps, so the test ends it
  // itself.
  fresh->destroy();
}

TEST_F(DetailTest, FollowsItsPlayerAlsoWhileHidden) {
  frame_user_info_other_detail& win = open(100);
  win.show_window(false, false);
  // Hidden windows keep listening, so the record is already current when the window is shown
  // again. The change to chair 1 afterwards must not touch the text, as the window still belongs
  // to user 100.
  h.user_data(0, Json{{"gold", 4321}});
  h.pump();
  EXPECT_EQ(win.view().gold->string(), "4321");
  h.user_data(1, Json{{"gold", 1}});
  h.pump();
  EXPECT_EQ(win.view().gold->string(), "4321");
  // Hiding leaves the listeners in place; destroy is what removes them.
  win.destroy();
  EXPECT_FALSE(win.listening());
}

}  // namespace
}  // namespace client::testing
