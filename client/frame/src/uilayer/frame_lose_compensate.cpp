/*
 * Fills one window from a single `Data` record: `set_data` replaces the record and rewrites the
 * four texts, and the once-a-second `update_ingot` renews only the ingots in it. A tap on the buy
 * button reads that record, so it judges by the ingots last read. It either sends the buy-back key
 * and closes, or picks a pack and hands it to the ingot hint. `init` has to run first, as the
 * other methods write to labels that it creates.
 */
#include "client/frame/src/uilayer/frame_lose_compensate.h"

#include "engine/armature.h"
#include "engine/armature_animation.h"
#include "engine/math.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

constexpr const char* kPending = "kq_fight_fail";
// Upper bound for the search in `cheapest_pack`; the comparison is strict, so a product priced
// 99999 or more is never picked.
constexpr double kPriceStart = 99999;
constexpr const char* kTipBefore = "今日剩余";
constexpr const char* kTipGap = "  ";
constexpr const char* kTipAfter = "次";

}  // namespace

void frame_lose_compensate::init() {
  using namespace frame_widgets;
  add_child(image("frame/image/frame_lose_compensate/frame_lose_compensate_bg.png"));

  btn_close_ = button("frame_lose_compensate_close.png");
  btn_close_->set_position(320, 195);
  on_release(*btn_close_, [this] { close_win(); });
  add_child(btn_close_);

  if (auto mascot = engine::Armature::create("hall_pochan")) {
    mascot->set_position(-270, -160);
    mascot->get_animation()->play_with_index(0);
    add_child(mascot);
  }

  auto tips = image("frame_lose_compensate_tips.png");
  tips->set_position(-155, 40);
  auto sentence = label(std::string(kTipBefore) + kTipGap + kTipAfter, 22, engine::Color3B(116, 70, 16));
  count_ = label("", 22, engine::Color3B(255, 87, 48));
  // The sentence is one label with blanks in the middle, and the number is a child label centred
  // over those blanks, which lets it have its own colour. The texts and the size 22 given here
  // must match those of the sentence, or the number drifts off the gap.
  count_->set_position(gap_centre_x(kTipBefore, kTipGap, kTipAfter, 22), 0);
  sentence->add_child(count_);
  tips->add_child(sentence);
  add_child(tips);

  gold_ = label("", 32, engine::Color3B(252, 247, 203));
  gold_->set_position(0, -85);
  add_child(gold_);

  btn_buy_ = button("frame_lose_compensate_btn.png");
  btn_buy_->set_position(0, -165);
  price_ = engine::LabelBMFont::create("", "frame/image/frame_lose_compensate/wz2.fnt");
  btn_buy_->add_child(price_);
  on_release(*btn_buy_, [this] { on_btn_buy(); });
  add_child(btn_buy_);

  ingot_ = label("", 22);
  ingot_->set_position(200, -175);
  add_child(ingot_);
}

void frame_lose_compensate::set_data(int64_t count, int64_t gold, int64_t ingot, int64_t cost, std::string key) {
  // A loss may arrive as a negative number and is kept as its amount, -5000 becoming 5000; the
  // saturating subtraction keeps the lowest int64 from overflowing when its sign is turned.
  data_ = Data{count, gold < 0 ? engine::saturating_sub(0, gold) : gold, ingot, cost, std::move(key)};
  count_->set_string(std::to_string(data_.times_left));
  gold_->set_string(std::to_string(data_.gold) + "金币");
  ingot_->set_string(std::to_string(data_.ingots) + "元宝");
  price_->set_string(std::to_string(data_.price) + "元宝");
}

void frame_lose_compensate::update_ingot() {
  data_.ingots = get_frame_tools().get_self_ingot();
  ingot_->set_string(std::to_string(data_.ingots) + "元宝");
}

void frame_lose_compensate::close_win() {
  get_frame_tools().set_config_value(kPending, "");
  show_window(false);
}

const engine::Json* frame_lose_compensate::cheapest_pack(const engine::Json& products, int64_t shortfall) {
  const engine::Json* best = nullptr;
  double lowest = kPriceStart;
  for (const auto& product : products) {
    if (!product.is_object() || engine::json::get_int(product, "type") != 2) continue;
    const engine::Json& price = engine::json::get(product, "price");
    if (!price.is_number()) continue;
    double p = price.get<double>();
    // A price counts as ten ingots per unit. With a shortfall of 60, a price of 6 gives 60 and is
    // passed over, while 12 gives 120 and qualifies.
    if (p * 10 > static_cast<double>(shortfall) && p < lowest) {
      lowest = p;
      best = &product;
    }
  }
  return best;
}

void frame_lose_compensate::on_btn_buy() {
  frame_tools& tools = get_frame_tools();
  if (data_.price <= data_.ingots) {
    tools.requestBuyAward(data_.key);
    close_win();
    return;
  }
  // This copy has to live until the end of the method, because `pack` points into it.
  engine::Json products = tools.get_products();
  if (!products.is_array() || products.empty()) {
    tools.show_hinting("元宝不足");
    return;
  }
  int64_t shortfall = engine::saturating_sub(data_.price, data_.ingots);
  const engine::Json* pack = cheapest_pack(products, shortfall);
  if (pack == nullptr) {
    tools.show_hinting("未找到商品");
    return;
  }
  if (!ingot_hint_) {
    ingot_hint_ = frame_ingot_hint::create();
    add_child(ingot_hint_);
    ingot_hint_->init();
  }
  ingot_hint_->set_item(engine::json::get_int(*pack, "id"), data_.gold, data_.key);
  // The price is read as a number without a check because `cheapest_pack` has already skipped
  // products whose price is none.
  ingot_hint_->set_data(engine::json::get(*pack, "price").get<double>(), shortfall, data_.price,
                        engine::json::get_string(*pack, "name"));
  ingot_hint_->show_window(true);
}

}  // namespace client
