/*
 * Shows another player's full record with a button to remove him from the room. The shared view
 * draws the record, while this window adds the kick button and keeps the card count behind it.
 * While the window is open, update_second reloads that count and then refreshes the button, so the
 * order of the two calls matters.
 */
#include "client/frame/src/uilayer/frame_user_info_other_detail.h"

#include "engine/button.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"

namespace client {

frame_user_info_other_detail::frame_user_info_other_detail(VisibleSize size) : frame_user_info_win(size) {}

void frame_user_info_other_detail::init() {
  set_visible(false);
  view_.build(*this, "user_info_detail_close", [this] { on_btn_close(); });
  btn_ti_ = frame_ui::button(*this, "frame_userinfo_btn_ti.png", {0, -185});
  btn_ti_->set_name("user_info_detail_kick");
  on_click_end(*btn_ti_, [this] { on_btn_ti(); });
  // Listening starts once the view and the button exist, because the refresh methods use both
  // unchecked.
  listen();
}

void frame_user_info_other_detail::load_prop_info() {
  // The cards are the viewer's own, whereas the noble time comes from the shown player's record,
  // so f_ must be set before.
  m_ti_card = get_frame_tools().get_prop_count_by_id(FRAME_USER_PROP_ID::kick_ticket).value_or(0);
  m_vip_time = other_noble_time(f_.m_master_right);
}

void frame_user_info_other_detail::refresh_user_prop() {
  const bool shop = (get_frame_tools().get_module_mask() & FRAME_MASK_MODULE::MASK_MODULE_SHOP) != 0;
  if (!shop && m_ti_card <= 0) btn_ti_->set_visible(false);
  // A card that came while the button was hidden brings it back.
  if (m_ti_card > 0) btn_ti_->set_visible(true);
}

void frame_user_info_other_detail::refresh_user_data() { view_.draw(f_, m_level_name, m_vip_time); }

void frame_user_info_other_detail::update_second() {
  if (!get_show_type()) return;
  load_prop_info();
  refresh_user_prop();
}

void frame_user_info_other_detail::on_btn_close() { show_window(false); }

void frame_user_info_other_detail::on_btn_ti() {
  frame_tools& tools = get_frame_tools();
  // Uses the count last loaded. It is not lowered after sending; the next load_prop_info reads it
  // again.
  if (m_ti_card > 0) {
    tools.send_data(FRAME_MESSAGE::SUB_GAME_KICKOUT,
                    engine::Json{{"userid", tools.get_self_user_id()}, {"touserid", f_.m_userid}});
    return;
  }
  tools.open_hint_win(engine::Json{{"str_con", "您当前没有踢人卡，是否立即购买？"},
                                   {"type", 1},
                                   {"str_left", "立即购买"},
                                   {"str_right", "稍后再说"}},
                      [] { get_frame_tools().open_shop(2); });
}

}  // namespace client
