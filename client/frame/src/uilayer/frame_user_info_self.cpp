/*
 * Shows the player's own record and lets him use his double card, amulet and score-clear card.
 * load_prop_info copies counts and end times into members; the refresh methods and the click
 * handlers work from these copies, which update_second renews while the window is open. A timed
 * card goes from the click through a question to use_prop, the score-clear card straight to the
 * request. Both end in user_prop_callback, which lowers the local count on success. Answers may
 * come after the window is gone, so the callbacks hold a weak pointer and check it before touching
 * the object.
 */
#include "client/frame/src/uilayer/frame_user_info_self.h"

#include "engine/button.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/UILabelEx3.h"

namespace client {

using engine::Vec2;
using frame_ui::kBrown;

frame_user_info_self::frame_user_info_self(VisibleSize size) : frame_user_info_win(size) {}

void frame_user_info_self::init(int64_t game_id) {
  set_visible(false);
  frame_tools& tools = get_frame_tools();
  // Only whether the captions are empty matters later: without one, user_prop_callback shows no
  // success hint for that prop.
  m_prop_data_amulet = engine::json::get_string(tools.get_prop_data_by_id(FRAME_USER_PROP_ID::amulet), "caption");
  m_prop_data_double_card =
      engine::json::get_string(tools.get_prop_data_by_id(FRAME_USER_PROP_ID::double_card), "caption");
  m_game_id = game_id;

  view_.build(*this, "user_info_self_close", [this] { on_btn_close(); });

  btn_double_ = frame_ui::button(*this, "frame_userinfo_btn_get_double.png", {-120, -185});
  frame_ui::image(*btn_double_, "frame_userinfo_double_card.png", {-45, 0});
  double_text_ = frame_ui::label(*btn_double_, {20, 0}, 22, engine::Color3B::WHITE, {0.5, 0.5}, "获取");
  btn_double_->set_name("user_info_self_double");
  on_click_end(*btn_double_, [this] { on_btn_double_card(); });
  btn_amulet_ = frame_ui::button(*this, "frame_userinfo_btn_amulet.png", {120, -185});
  frame_ui::image(*btn_amulet_, "frame_userinfo_amulet.png", {-45, 0});
  amulet_text_ = frame_ui::label(*btn_amulet_, {20, 0}, 22, engine::Color3B::WHITE, {0.5, 0.5}, "获取");
  btn_amulet_->set_name("user_info_self_amulet");
  on_click_end(*btn_amulet_, [this] { on_btn_amulet(); });

  btn_clear_ = frame_ui::button(*this, "frame_userinfo_clear_score.png", {250, 40});
  btn_clear_->set_name("user_info_self_clear");
  on_click_end(*btn_clear_, [this] { on_btn_score_clear(); });

  // Kept last, since the refresh methods use the buttons and labels created above without checking
  // them.
  listen();
}

void frame_user_info_self::load_prop_info() {
  frame_tools& tools = get_frame_tools();
  m_amulet = tools.get_prop_count_by_id(FRAME_USER_PROP_ID::amulet).value_or(0);
  m_double_card = tools.get_prop_count_by_id(FRAME_USER_PROP_ID::double_card).value_or(0);
  m_score_clear_card = tools.get_prop_count_by_id(FRAME_USER_PROP_ID::score_clear_card).value_or(0);
  // End times are absolute and compared with get_epoch_seconds, not remaining durations. The noble
  // time comes from the player's own status here, not from the rights in a record.
  m_amulet_time = tools.get_status_time_by_id(FRAME_USER_PROP_ID::amulet);
  m_double_card_time = tools.get_status_time_by_id(FRAME_USER_PROP_ID::double_card);
  m_vip_time = tools.get_status_time_by_id(FRAME_STATUS_PROP_ID::ID_PROP_STATUS_NOBLE_ACTIVE);
}

namespace {
bool shop_enabled() { return (get_frame_tools().get_module_mask() & FRAME_MASK_MODULE::MASK_MODULE_SHOP) != 0; }
}  // namespace

// A running effect wins over held cards: with 14340 s left and two cards the text is "3时59分", and
// "使用(2)" appears only once the time is up. An end time equal to now counts as over.
void frame_user_info_self::refresh_timed_prop(engine::Button& button, engine::Label& text, int64_t end_time,
                                              int64_t count, bool shop, int64_t now) {
  if (end_time > 0 && end_time > now) {
    button.set_visible(true);
    text.set_string(user_info_text::time_left(end_time - now));
  } else if (count > 0) {
    // A prop that came while the button was hidden brings it back.
    button.set_visible(true);
    text.set_string("使用(" + std::to_string(count) + ")");
  } else {
    text.set_string("获取");
    // Without the shop there is no way to get the prop, so the button goes. With it, the button
    // stays and leads there.
    if (!shop) button.set_visible(false);
  }
}

void frame_user_info_self::refresh_user_prop() {
  // One clock reading serves both props, so their remaining times are measured from the same
  // second.
  const int64_t now = get_frame_tools().get_epoch_seconds();
  const bool shop = shop_enabled();
  refresh_timed_prop(*btn_amulet_, *amulet_text_, m_amulet_time, m_amulet, shop, now);
  refresh_timed_prop(*btn_double_, *double_text_, m_double_card_time, m_double_card, shop, now);
  // Counted every second too, so a card that comes while the window is open shows its button.
  refresh_score_clear();
}

// Depends on the record as well as on the card count, which is why both refresh methods call it. A
// score of -20 with one card shows the button; a score of 0 hides it.
void frame_user_info_self::refresh_score_clear() {
  if (f_.m_score >= 0) {
    btn_clear_->set_visible(false);
  } else if (m_score_clear_card > 0) {
    btn_clear_->set_visible(true);
  } else if (!shop_enabled()) {
    btn_clear_->set_visible(false);
  }
}

void frame_user_info_self::refresh_user_data() {
  refresh_score_clear();
  view_.draw(f_, m_level_name, m_vip_time);
}

void frame_user_info_self::set_vip(int64_t level, int64_t end_time) { view_.set_vip(level, end_time); }

void frame_user_info_self::update_second() {
  // A hidden window skips the work; its members may then be old until load_prop_info runs again.
  if (!get_show_type()) return;
  load_prop_info();
  refresh_user_prop();
}

void frame_user_info_self::on_btn_close() { show_window(false); }

// Shared click path of the two timed props. A tap during a running effect does nothing, so no
// second card is spent on it; without a card the shop opens; otherwise the player is asked first.
void frame_user_info_self::on_timed_prop(int64_t prop_id, int64_t end_time, int64_t count, const char* question) {
  frame_tools& tools = get_frame_tools();
  if (end_time > 0 && end_time > tools.get_epoch_seconds()) return;
  if (count <= 0) {
    tools.open_shop(2);
    return;
  }
  // weak_from_this works only on an object owned by a shared_ptr, as create() makes it. On any
  // other object the pointer counts as expired and the confirmation would do nothing.
  std::weak_ptr<engine::Node> alive = weak_from_this();
  tools.open_hint_win(engine::Json{{"str_con", question}, {"type", 1}, {"str_left", "确定"}, {"str_right", "取消"}},
                      [this, alive, prop_id] {
                        if (!alive.expired()) use_prop(prop_id);
                      });
}

void frame_user_info_self::on_btn_double_card() {
  on_timed_prop(FRAME_USER_PROP_ID::double_card, m_double_card_time, m_double_card, "是否立即使用双倍积分卡？");
}

void frame_user_info_self::on_btn_amulet() {
  on_timed_prop(FRAME_USER_PROP_ID::amulet, m_amulet_time, m_amulet, "是否立即使用积分护身符？");
}

void frame_user_info_self::on_btn_score_clear() {
  if (f_.m_score > 0) return;
  frame_tools& tools = get_frame_tools();
  if (m_score_clear_card <= 0) {
    tools.open_shop(2);
    return;
  }
  std::weak_ptr<engine::Node> alive = weak_from_this();
  // Unlike the timed props, this one passes the game id along with the request and asks no
  // question first.
  tools.request_use_prop(FRAME_USER_PROP_ID::score_clear_card, std::to_string(m_game_id),
                         [this, alive](const engine::Json& code) {
                           if (!alive.expired()) {
                             // An answer that is not a whole number becomes -1 and is then handled
                             // as a failure.
                             user_prop_callback(engine::json::as_int(code).value_or(-1),
                                                FRAME_USER_PROP_ID::score_clear_card);
                           }
                         });
}

void frame_user_info_self::use_prop(int64_t prop_id) {
  std::weak_ptr<engine::Node> alive = weak_from_this();
  get_frame_tools().request_use_prop(prop_id, std::string(), [this, alive, prop_id](const engine::Json& code) {
    if (!alive.expired()) user_prop_callback(engine::json::as_int(code).value_or(-1), prop_id);
  });
}

void frame_user_info_self::user_prop_callback(int64_t code, int64_t prop_id) {
  // Only code 1 means success; any other code leaves the counts alone and shows nothing.
  if (code != 1) return;
  frame_tools& tools = get_frame_tools();
  if (prop_id == FRAME_USER_PROP_ID::amulet) {
    // Keeps the count right until load_prop_info overwrites it. The labels are not redrawn here;
    // refresh_user_prop does that.
    --m_amulet;
    if (!m_prop_data_amulet.empty()) tools.show_hinting("护身符使用成功！");
  } else if (prop_id == FRAME_USER_PROP_ID::double_card) {
    --m_double_card;
    if (!m_prop_data_double_card.empty()) tools.show_hinting("双倍积分卡使用成功！");
  } else if (prop_id == FRAME_USER_PROP_ID::score_clear_card) {
    --m_score_clear_card;
  }
}

}  // namespace client
