// Defeat compensation as frame message 10022 opens it: what the window shows, the buy-back when
// the ingots suffice, the ingot hint with the cheapest pack that covers the shortfall, the pending
// buy-back in the saved settings, and the multi-colour line of the hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_label_ex.h"
#include "client/frame/src/uilayer/frame_lose_compensate.h"
#include "client/frame/src/uilayer/frame_ingot_hint.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// Takes defeat compensation from message 10022 through the offer window to a buy-back or to the
// ingot hint. offer() puts the own ingots at the host first, sends the message and returns the
// window it opened; a test then presses the buy button and checks the requests, the toasts and the
// text saved under kq_fight_fail. SetUp sets the module bit before any message, because without it
// no window opens and offer() would dereference null. products() must run before the press, which
// is when the packs are looked up. The label test at the end needs no client.
class FrameLoseCompensateTest : public FrameSimTest {
 protected:
  void SetUp() override {
    FrameSimTest::SetUp();
    h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  }
  // A negative price leaves the ingot entry out of the cost, so the offer has no ingot price; the
  // gold entry of the cost stays in either case. The gold arrives as a negative reward, the amount
  // lost.
  frame_lose_compensate& offer(int64_t price, int64_t gold, int64_t ingots) {
    h.set_value("get_self_ingot", ingots);
    Json cost = Json::array({{{"id", FRAME_USER_PROP_ID::gold}, {"cnt", 1}}});
    if (price >= 0) cost.push_back({{"id", FRAME_USER_PROP_ID::ingot}, {"cnt", price}});
    message(10022, Json{{"key", "K9"},
                        {"cost", cost},
                        {"reward", {{{"id", FRAME_USER_PROP_ID::gold}, {"cnt", gold}}}},
                        {"timesleft", 2}}
                       .dump());
    return *windows().lose_compensate();
  }
  void products(const Json& list) { h.set_value("get_products", list.dump()); }
  std::string pending() { return h.settings().get("kq_fight_fail").value_or("<none>"); }
  // Counts over the host's whole log, so callers compare with a count taken earlier. Each
  // comparison adds 0 or 1.
  size_t buy_backs() const {
    size_t n = 0;
    for (const auto* call : h.log().to_host("http_request_get")) {
      n += call->args[1].get<std::string>().find("/award/buy") != std::string::npos;
    }
    return n;
  }
  std::vector<std::string> texts(const frame_label_ex& line) const {
    std::vector<std::string> out;
    for (const auto& part : line.parts()) out.push_back(part->string());
    return out;
  }
};

TEST_F(FrameLoseCompensateTest, ShowsTheOffer) {
  frame_lose_compensate& win = offer(30, -5000, 12);
  EXPECT_TRUE(win.get_show_type());
  EXPECT_EQ(win.position(), engine::Vec2(667, 375));
  EXPECT_EQ(win.count_text()->string(), "2");
  EXPECT_EQ(win.gold_text()->string(), "5000金币");
  EXPECT_EQ(win.ingot_text()->string(), "12元宝");
  EXPECT_EQ(win.price_text()->string(), "30元宝");
  // The own ingots are read again every second.
  h.set_value("get_self_ingot", 50);
  // Slightly more than one second, so that one full tick of the window has passed.
  h.advance(1.05);
  EXPECT_EQ(win.ingot_text()->string(), "50元宝");
}

TEST_F(FrameLoseCompensateTest, EnoughIngotsBuyBackAtOnce) {
  // With price -1 there is nothing to pay, so 0 ingots suffice; 40 against 40 shows that equality
  // is enough.
  for (auto [price, ingots] : {std::pair{-1, 0}, std::pair{40, 40}}) {  // no ingot price; exactly enough
    frame_lose_compensate& win = offer(price, -100, ingots);
    size_t before = buy_backs();
    // A text is stored beforehand, so the empty value below proves that the buy-back clears it.
    h.settings().set("kq_fight_fail", "left over");
    win.on_btn_buy();
    h.pump();
    EXPECT_EQ(buy_backs(), before + 1) << price;
    EXPECT_FALSE(win.get_show_type());
    EXPECT_EQ(pending(), "");
  }
}

TEST_F(FrameLoseCompensateTest, TheCheapestPackThatCoversTheShortfall) {
  struct Case {
    Json list;
    int64_t id;  // 0: none offered
    std::string toast;
  };
  // Ten ingots come per unit of price, so 12 gives 120 and covers 60. Of two equal prices the
  // first listed wins. A type 1 pack is passed over, and so is the one priced 99999 although it
  // would cover the shortfall. An empty list has its own toast.
  const std::vector<Case> cases = {
      // A shortfall of 60: a pack of 6 (worth exactly 60) does not count.
      {Json::array({{{"id", 11}, {"type", 2}, {"price", 6}}, {{"id", 12}, {"type", 2}, {"price", 12}}}), 12, ""},
      {Json::array({{{"id", 21}, {"type", 2}, {"price", 30}}, {{"id", 22}, {"type", 2}, {"price", 30}}}), 21, ""},
      {Json::array({{{"id", 31}, {"type", 1}, {"price", 30}}, {{"id", 32}, {"type", 2}, {"price", 99999}}}), 0, "未找到商品"},
      {Json::array(), 0, "元宝不足"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.dump());
    frame_lose_compensate& win = offer(100, -3000, 40);
    products(c.list);
    // Toasts pile up over the cases, so the count before the press tells a new one from an old
    // one.
    size_t toasts_before = toasts().size();
    win.on_btn_buy();
    EXPECT_TRUE(win.get_show_type());
    if (c.id == 0) {
      ASSERT_EQ(toasts().size(), toasts_before + 1);
      EXPECT_EQ(toasts().back(), c.toast);
      continue;
    }
    ASSERT_NE(win.ingot_hint(), nullptr);
    EXPECT_TRUE(win.ingot_hint()->get_show_type());
    EXPECT_EQ(win.ingot_hint()->product_id(), c.id);
    // Hidden again, or the next case could find the hint still showing from this one.
    win.ingot_hint()->show_window(false, false);
  }
}

TEST_F(FrameLoseCompensateTest, TheIngotHintPaysAndLeavesTheBuyBackPending) {
  frame_lose_compensate& win = offer(100, -3000, 40);
  // The shortfall is 100 - 40 = 60. The pack at 6.5 gives 65 and is the cheaper of the two that
  // cover it; its fraction must survive into the text.
  products(Json::array({{{"id", 3005}, {"type", 2}, {"price", 6.5}, {"name", "超值元宝"}},
                        {{"id", 3006}, {"type", 2}, {"price", 12}, {"name", "大份元宝"}}}));
  win.on_btn_buy();
  frame_ingot_hint& hint = *win.ingot_hint();
  EXPECT_EQ(hint.parent(), &win);
  EXPECT_GT(hint.local_z_order(), 0);
  EXPECT_EQ(texts(*hint.line_1()), (std::vector<std::string>{"还差", "60元宝", "即可购买超值金币"}));
  EXPECT_EQ(texts(*hint.line_2()), (std::vector<std::string>{"是否购买", "6.5元超值元宝"}));

  hint.on_btn_buy();
  // The full price of 100 is saved, not the shortfall of 60, and the gold without its sign.
  EXPECT_EQ(Json::parse(pending()), (Json{{"id", "K9"}, {"cost", 100}, {"gold", 3000}}));
  EXPECT_EQ(h.log().last("on_do_task")->args[0], "pay:3005");
  EXPECT_FALSE(hint.get_show_type());
  EXPECT_TRUE(win.get_show_type());

  // Closing without buying back empties the pending buy-back.
  win.close_win();
  EXPECT_EQ(pending(), "");
  EXPECT_FALSE(win.get_show_type());
}

TEST(FrameLabelEx, PartsSitSideBySideCentredOnTheAnchor) {
  auto line = frame_label_ex::create();
  line->setText({"a"});  // no parts yet: nothing to set
  EXPECT_TRUE(line->parts().empty());
  line->setColorCount(2);
  line->setFontSize(30);
  line->setColorCount(3);  // a later part takes the remembered size
  line->setColorCount(1);  // never removes
  ASSERT_EQ(line->parts().size(), 3u);
  EXPECT_EQ(line->parts()[2]->system_font_size(), 30);
  line->setColor({engine::Color3B(1, 2, 3)});
  EXPECT_EQ(line->parts()[0]->text_color(), engine::Color4B(1, 2, 3, 255));
  line->setText({"还差", "60元宝", "即可"});
  double width = line->content_size().width;
  EXPECT_EQ(width, line->whole_line().content_size().width);
  EXPECT_DOUBLE_EQ(line->parts()[0]->position().x, -width / 2);
  // Each part starts where the one before it ends, and the first starts half the total width left
  // of the anchor.
  EXPECT_DOUBLE_EQ(line->parts()[1]->position().x, -width / 2 + line->parts()[0]->content_size().width);
  double end = line->parts()[2]->position().x + line->parts()[2]->content_size().width;
  // Compared with a tolerance, since the right edge is a sum of several widths and may carry
  // rounding.
  EXPECT_NEAR(end, width / 2, 1e-9);
  line->setText({});  // changes nothing
  EXPECT_EQ(line->parts()[0]->string(), "还差");
}

}  // namespace
}  // namespace client::testing
