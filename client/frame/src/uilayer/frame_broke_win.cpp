/*
 * Builds two windows that sell products by id, both along the same path. `init` makes the widgets
 * and leaves the window hidden, `set_guide_info` takes the usable ids from the list and swaps the
 * images, and a released button pays the stored id through the frame tools. `init` must come
 * first, because `set_guide_info` works on the widgets it made. Filling a window doesn't show it;
 * that is left to the caller.
 */
#include "client/frame/src/uilayer/frame_broke_win.h"

#include <string>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

const std::string kProducts = "../7000/products/";
constexpr int64_t kFirstProduct = 3021;

std::string small_image(int64_t id) { return kProducts + "small/small_" + std::to_string(id) + ".png"; }
std::string big_image(int64_t id) { return kProducts + "big/big_" + std::to_string(id) + ".png"; }

// The offer places for one, two and three offers, from the panel's centre.
engine::Vec2 offer_place(size_t count, size_t index) {
  static const std::vector<std::vector<engine::Vec2>> places = {
      {{0, -35}}, {{-150, -35}, {150, -35}}, {{-235, -35}, {0, -35}, {235, -35}}};
  // `count` must be 1 to 3 and `index` below it, as nothing is checked here; a count of 0 would
  // wrap round.
  return places[count - 1][index];
}

// The product ids of a guide list that are numbers, in order.
std::vector<int64_t> product_ids(const engine::Json& list, size_t most) {
  std::vector<int64_t> ids;
  if (!list.is_array()) return ids;
  for (const auto& id : list) {
    // The limit counts accepted ids, not entries: with `most` 3, [null, 3021, 3022, 3023, 3024]
    // gives 3021, 3022 and 3023.
    if (ids.size() == most) break;
    if (auto n = engine::json::as_int(id)) ids.push_back(*n);
  }
  return ids;
}

void pay_if_offered(int64_t id) {
  frame_tools& tools = get_frame_tools();
  if (tools.is_func("on_do_task")) tools.pay(id);
}

// A tap on the dim area around the panel closes the window.
void close_on_backdrop(frame_window& win) {
  // The handler holds a plain reference, so it must not fire once the window is gone.
  frame_widgets::on_release(*win.back(), [&win] { win.show_window(false); });
}

}  // namespace

// ---- small offers ----

void frame_broke_win_1::init() {
  auto panel = frame_widgets::image(kProducts + "small/bg.png");
  panel->set_touch_enabled(true);
  add_child(panel);
  for (size_t i = 0; i < kMaxOffers; ++i) {
    auto& btn = m_btn_list[i];
    // The first product's image only stands in until `set_guide_info` loads the real ones.
    btn = frame_widgets::button(small_image(kFirstProduct));
    btn->set_position(offer_place(kMaxOffers, i));
    frame_widgets::on_release(*btn, [this, i] { on_btn_offer(i); });
    panel->add_child(btn);
  }
  close_on_backdrop(*this);
  set_visible(false);
}

void frame_broke_win_1::set_guide_info(const engine::Json& list) {
  std::vector<int64_t> ids = product_ids(list, kMaxOffers);
  // Returning before any change keeps the earlier offers, both on show and payable.
  if (ids.empty()) return;
  m_id_list = std::move(ids);
  // All are hidden first because a shorter list leaves buttons over: after three offers, a list of
  // one shows button 0 at (0, -35) and the other two stay hidden.
  for (auto& btn : m_btn_list) btn->set_visible(false);
  for (size_t i = 0; i < m_id_list.size(); ++i) {
    engine::Button& btn = *m_btn_list[i];
    frame_widgets::load_button(btn, small_image(m_id_list[i]));
    btn.set_position(offer_place(m_id_list.size(), i));
    btn.set_visible(true);
  }
}

void frame_broke_win_1::on_btn_offer(size_t index) {
  if (index < m_id_list.size()) pay_if_offered(m_id_list[index]);
}

// ---- big offer ----

void frame_broke_win_2::init() {
  panel_ = frame_widgets::image(big_image(kFirstProduct));
  panel_->set_touch_enabled(true);
  add_child(panel_);
  auto title = frame_widgets::image(kProducts + "big/img_broke.png");
  title->set_position(0, 220);
  add_child(title);
  btn_buy_ = frame_widgets::button(kProducts + "big/guide_btn.png");
  btn_buy_->set_position(0, -175);
  frame_widgets::on_release(*btn_buy_, [this] { on_btn_buy(); });
  add_child(btn_buy_);
  close_on_backdrop(*this);
  set_visible(false);
}

void frame_broke_win_2::set_guide_info(const engine::Json& list) {
  std::vector<int64_t> ids = product_ids(list, 1);
  if (ids.empty()) return;
  m_id = ids.front();
  panel_->load_texture(big_image(*m_id));
}

void frame_broke_win_2::on_btn_buy() {
  // Empty until a list has given an id, so an early tap pays nothing.
  if (m_id) pay_if_offered(*m_id);
}

}  // namespace client
