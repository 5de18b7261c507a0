// The broke offers as frame message 10019 opens them: offer places for one to three small
// offers, the one big offer, payments only for products the host sells, the dim area closing the
// window, and the gold that closes both windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_broke_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class FrameBrokeWinTest : public FrameSimTest {
 protected:
  void guide(const Json& answer) { message(10019, answer.dump()); }
  std::vector<std::string> tasks() const {
    std::vector<std::string> out;
    for (const auto* call : h.log().to_host("on_do_task")) out.push_back(call->args[0].get<std::string>());
    return out;
  }
};

TEST_F(FrameBrokeWinTest, SmallOffersTakeThePlacesOfTheirCount) {
  guide(Json{{"type", 1}, {"list", {3001, 3002}}});
  frame_broke_win_1& win = *windows().broke_win_1();
  EXPECT_EQ(win.position(), engine::Vec2(667, 375));
  EXPECT_TRUE(win.get_show_type());
  EXPECT_EQ(win.offers(), (std::vector<int64_t>{3001, 3002}));
  EXPECT_EQ(win.offer_button(0)->position(), engine::Vec2(-150, -35));
  EXPECT_EQ(win.offer_button(1)->position(), engine::Vec2(150, -35));
  EXPECT_FALSE(win.offer_button(2)->is_visible());
  EXPECT_EQ(win.offer_button(1)->picture(engine::Button::State::normal).name(),
            "../7000/products/small/small_3002.png");

  guide(Json{{"type", 1}, {"list", {3011, 3012, 3013, 3014}}});
  EXPECT_EQ(win.offers(), (std::vector<int64_t>{3011, 3012, 3013}));
  const std::vector<engine::Vec2> three = {{-235, -35}, {0, -35}, {235, -35}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(win.offer_button(i)->is_visible());
    EXPECT_EQ(win.offer_button(i)->position(), three[i]);
  }
  guide(Json{{"type", 1}, {"list", {3021}}});
  EXPECT_EQ(win.offer_button(0)->position(), engine::Vec2(0, -35));
  EXPECT_FALSE(win.offer_button(1)->is_visible());

  // An empty list keeps the offer on show and still shows the window.
  win.show_window(false, false);
  guide(Json{{"type", 1}, {"list", Json::array()}});
  EXPECT_EQ(win.offers(), (std::vector<int64_t>{3021}));
  EXPECT_TRUE(win.get_show_type());
}

TEST_F(FrameBrokeWinTest, PaymentsOnlyForProductsInTheSellingRange) {
  guide(Json{{"type", 1}, {"list", {1000, 3999, 4000}}});
  frame_broke_win_1& win = *windows().broke_win_1();
  for (size_t i = 0; i < 4; ++i) win.on_btn_offer(i);  // the fourth is beyond the offers
  EXPECT_EQ(tasks(), (std::vector<std::string>{"pay:3999"}));
  EXPECT_TRUE(win.get_show_type());  // stays open after a payment starts

  guide(Json{{"type", 0}, {"list", Json::array()}});
  frame_broke_win_2& big = *windows().broke_win_2();
  big.on_btn_buy();  // nothing on show
  EXPECT_EQ(tasks().size(), 1u);
  guide(Json{{"type", 0}, {"list", {2001, 2002}}});
  EXPECT_EQ(big.panel()->picture().name(), "../7000/products/big/big_2001.png");
  big.on_btn_buy();
  EXPECT_EQ(tasks().back(), "pay:2001");
}

TEST_F(FrameBrokeWinTest, WithoutTheHostsTaskCommandAnOfferOnlyClicks) {
  h.unload_client();
  h.switch_off("on_do_task");
  start();
  guide(Json{{"type", 1}, {"list", {3001}}});
  windows().broke_win_1()->on_btn_offer(0);
  EXPECT_EQ(h.log().count("show_shop"), 0u);
  EXPECT_TRUE(tasks().empty());
}

TEST_F(FrameBrokeWinTest, TheDimAreaClosesAndEnoughGoldClosesBoth) {
  guide(Json{{"type", 0}, {"list", {3001}}});
  guide(Json{{"type", 1}, {"list", {3002}}});
  h.advance(0.2);
  h.tap(10, 10);
  h.advance(0.2);
  EXPECT_FALSE(windows().broke_win_1()->get_show_type());
  EXPECT_TRUE(windows().broke_win_2()->get_show_type());
  h.tap(10, 10);
  h.advance(0.2);
  EXPECT_FALSE(windows().broke_win_2()->is_visible());

  guide(Json{{"type", 0}, {"list", {3001}}});
  h.user_data(2, Json{{"gold", 0}});
  h.pump();
  EXPECT_TRUE(windows().broke_win_2()->get_show_type());  // gold 0 never closes them
  h.user_data(2, Json{{"gold", 10}});
  h.pump();
  EXPECT_FALSE(windows().broke_win_2()->get_show_type());
}

}  // namespace
}  // namespace client::testing
