#pragma once
// The broke offers: recharge products chosen by the server for a player short of gold.
// `frame_broke_win_1` shows one to three small offers side by side, `frame_broke_win_2` one big
// offer; a tap on an offer starts the host's payment, a tap beside the panel closes the window.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/button.h"
#include "engine/json.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

class frame_broke_win_1 : public frame_window {
 public:
  static constexpr size_t kMaxOffers = 3;

  using frame_window::frame_window;
  static std::shared_ptr<frame_broke_win_1> create(VisibleSize size) { return std::make_shared<frame_broke_win_1>(size); }
  // Builds the window hidden; a tap on the dim backdrop closes it.
  void init();
  // Shows the first three product ids of a non-empty list; anything else changes nothing.
  void set_guide_info(const engine::Json& list);
  // The action of offer `index` (from 0) after the click: pays that product when the host takes
  // hall commands; nothing beyond the offers on show.
  void on_btn_offer(size_t index);

  const std::vector<int64_t>& offers() const { return m_id_list; }
  engine::Button* offer_button(size_t index) const { return index < kMaxOffers ? m_btn_list[index].get() : nullptr; }

 private:
  std::vector<int64_t> m_id_list;
  std::array<std::shared_ptr<engine::Button>, kMaxOffers> m_btn_list;
};

class frame_broke_win_2 : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_broke_win_2> create(VisibleSize size) { return std::make_shared<frame_broke_win_2>(size); }
  // Builds the window hidden; a tap on the dim backdrop closes it.
  void init();
  // Shows the first product id of a non-empty list; anything else changes nothing.
  void set_guide_info(const engine::Json& list);
  // The buy button's action after the click: pays the product on show, if any.
  void on_btn_buy();

  std::vector<int64_t> offers() const { return m_id ? std::vector<int64_t>{*m_id} : std::vector<int64_t>{}; }
  engine::ImageView* panel() const { return panel_.get(); }
  engine::Button* btn_buy() const { return btn_buy_.get(); }

 private:
  std::optional<int64_t> m_id;
  std::shared_ptr<engine::ImageView> panel_;
  std::shared_ptr<engine::Button> btn_buy_;
};

}  // namespace client
