/*
 * Shows what is missing for a buy-back and starts the payment for the pack that covers it.
 * set_item and set_data must both run before the buy button is pressed, since on_btn_buy reads the
 * product, key, cost and gold they store.
 */
#include "client/frame/src/uilayer/frame_ingot_hint.h"

#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

const engine::Color3B kPlain(127, 54, 22), kStrong(254, 79, 25);

// The parts must exist before they can be sized and coloured. Three colours are always given; a
// line of two parts takes the first two.
std::shared_ptr<frame_label_ex> line(size_t parts, double y) {
  auto made = frame_label_ex::create();
  made->setColorCount(parts);
  made->setFontSize(30);
  made->setColor({kPlain, kStrong, kPlain});
  made->set_position(0, y);
  return made;
}

}  // namespace

void frame_ingot_hint::init() {
  using namespace frame_widgets;
  add_child(image("frame_ingot_hint.png"));
  btn_close_ = button("frame_ingot_hint_close.png");
  btn_close_->set_position(250, 150);
  on_release(*btn_close_, [this] { show_window(false); });
  add_child(btn_close_);
  btn_buy_ = button("frame_ingot_but.png");
  btn_buy_->set_position(0, -105);
  on_release(*btn_buy_, [this] { on_btn_buy(); });
  add_child(btn_buy_);
  line_1_ = line(3, 15);
  add_child(line_1_);
  line_2_ = line(2, -15);
  add_child(line_2_);
  set_visible(false);
}

void frame_ingot_hint::set_item(int64_t id, int64_t gold, std::string key) {
  m_id = id;
  m_gold = gold;
  m_key = std::move(key);
}

void frame_ingot_hint::set_data(double price, int64_t ingot, int64_t cost, const std::string& desc) {
  m_price = price;
  m_ingot = ingot;
  m_cost = cost;
  line_1_->setText({"还差", std::to_string(ingot) + "元宝", "即可购买超值金币"});
  line_2_->setText({"是否购买", frame_widgets::number_text(price) + "元" + desc});
}

void frame_ingot_hint::save_key_value() {
  frame_tools& tools = get_frame_tools();
  // The "id" written here is the buy-back key, not the product id that is paid.
  tools.set_config_value("kq_fight_fail", tools.encode(engine::Json{{"id", m_key}, {"cost", m_cost}, {"gold", m_gold}}));
}

void frame_ingot_hint::on_btn_buy() {
  // Saved before the payment starts, so the record already exists whatever the payment does next.
  save_key_value();
  get_frame_tools().pay(m_id);
  show_window(false);
}

}  // namespace client
