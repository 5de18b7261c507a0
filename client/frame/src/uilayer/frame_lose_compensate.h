#pragma once
// Defeat compensation: after a lost hand the server offers to buy back the lost gold for ingots.
// The window shows the offers left today, the gold, the own ingots and the price; with ingots
// enough a tap collects the buy-back, else the ingot hint offers the cheapest pack that covers
// the shortfall.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/json.h"
#include "engine/label.h"
#include "client/frame/src/uilayer/frame_ingot_hint.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

class frame_lose_compensate : public frame_window {
 public:
  struct Data {
    int64_t times_left = 0;  // offers left today
    int64_t gold = 0;        // to win back, never negative
    int64_t ingots = 0;      // own ingots as last read
    int64_t price = 0;       // in ingots
    std::string key;         // the buy-back key
  };

  using frame_window::frame_window;
  static std::shared_ptr<frame_lose_compensate> create(VisibleSize size) {
    return std::make_shared<frame_lose_compensate>(size);
  }
  // Builds the window; it stays visible, as its owner shows it at once.
  void init();
  void set_data(int64_t count, int64_t gold, int64_t ingot, int64_t cost, std::string key);
  // Reads the own ingots from the host.
  void update_ingot();
  // Once a second, shown or not: the own ingots.
  void update_second() override { update_ingot(); }
  // Empties the pending buy-back and hides the window.
  void close_win();
  // The buy button's action after the click.
  void on_btn_buy();

  const Data& data() const { return data_; }
  frame_ingot_hint* ingot_hint() const { return ingot_hint_.get(); }
  engine::Label* count_text() const { return count_.get(); }
  engine::Label* gold_text() const { return gold_.get(); }
  engine::Label* ingot_text() const { return ingot_.get(); }
  engine::LabelBMFont* price_text() const { return price_.get(); }
  engine::Button* btn_buy() const { return btn_buy_.get(); }
  engine::Button* btn_close() const { return btn_close_.get(); }

 private:
  // The product of type 2 worth strictly more than the shortfall at the lowest price, the first
  // listed on a tie; null when none.
  static const engine::Json* cheapest_pack(const engine::Json& products, int64_t shortfall);

  Data data_;
  std::shared_ptr<frame_ingot_hint> ingot_hint_;
  std::shared_ptr<engine::Label> count_, gold_, ingot_;
  std::shared_ptr<engine::LabelBMFont> price_;
  std::shared_ptr<engine::Button> btn_buy_, btn_close_;
};

}  // namespace client
