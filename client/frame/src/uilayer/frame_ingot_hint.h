#pragma once
// The ingot shortfall offer of the defeat compensation: the cheapest ingot pack that covers the
// ingots missing for a buy-back. Buying it writes the pending buy-back to the saved settings and
// starts the host's payment.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/button.h"
#include "client/frame/src/uilayer/frame_label_ex.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

class frame_ingot_hint : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_ingot_hint> create() { return std::make_shared<frame_ingot_hint>(); }
  // Builds the window hidden.
  void init();
  void set_item(int64_t id, int64_t gold, std::string key);
  // The pack's price, the shortfall, the buy-back's full price and the pack's name.
  void set_data(double price, int64_t ingot, int64_t cost, const std::string& desc);
  // Writes {id: the buy-back key, cost, gold} to the saved setting "kq_fight_fail".
  void save_key_value();
  // The buy button's action after the click: save, pay the pack, hide.
  void on_btn_buy();

  int64_t product_id() const { return m_id; }
  frame_label_ex* line_1() const { return line_1_.get(); }
  frame_label_ex* line_2() const { return line_2_.get(); }
  engine::Button* btn_buy() const { return btn_buy_.get(); }
  engine::Button* btn_close() const { return btn_close_.get(); }

 private:
  int64_t m_id = 0;
  double m_price = 0;
  int64_t m_ingot = 0;
  int64_t m_cost = 0;
  int64_t m_gold = 0;
  std::string m_key;
  std::shared_ptr<frame_label_ex> line_1_, line_2_;
  std::shared_ptr<engine::Button> btn_buy_, btn_close_;
};

}  // namespace client
