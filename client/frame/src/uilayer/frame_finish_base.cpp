/*
 * Builds the shared end-of-hand widgets once, in the constructor, and changes them later from
 * three sides. The room's figures come in through set_base_tax, each "frame_game_result" event
 * runs set_game_result, and the task panel's answer ends in show_task_callback. The strike line,
 * tip and hint are children of the ticket label, so they appear only while that label is visible.
 * m_tax_type carries the case chosen at the last result to the click on the hint.
 */
#include "client/frame/src/uilayer/frame_finish_base.h"

#include <cstdlib>
#include <string>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"

namespace client {

using engine::json::get;
using engine::json::get_int;

namespace {
constexpr const char* kTaxStatus = "frame_tax_status";

std::string tip_image(int n) { return "frame_taifei_tip_" + std::to_string(n) + ".png"; }
std::string hint_image(int n) { return "frame_taifei_hint_" + std::to_string(n) + ".png"; }

void load(engine::ImageView& img, const std::string& frame) { img.load_texture(frame, engine::TextureResType::plist); }
}  // namespace

frame_finish_base::frame_finish_base(VisibleSize size) : frame_window(size), size_(size) { build(); }

// The listener registered in build holds a bare this, so an event after destruction would reach
// widgets that are gone.
frame_finish_base::~frame_finish_base() { stop_listening("frame_game_result", listener_); }

void frame_finish_base::build() {
  frame_tools& tools = get_frame_tools();
  const double gap = tools.get_screen_gap();
  const double half_w = size_.width / 2, half_h = size_.height / 2;

  _btn_report = frame_ui::button(*this, "frame/image/frame_report_btn.png", {half_w - 50 - gap, half_h - 50});
  _btn_report->set_name("finish_report");
  on_click_end(*_btn_report, [this] { on_btn_report(); });

  _task_win = frame_task_win::create(size_);
  _task_win->init();
  _task_win->set_anchor_point(0.5, 0);
  // Positions count from the middle of the window, so this is 170 plus the screen gap in from the
  // left edge: at width 1280 and gap 0, x is -470.
  _task_win->set_position(gap + 170 - half_w, 0);
  add_child(_task_win, 10000);

  report_win = frame_report_win::create(size_);
  report_win->set_position(0, 0);
  report_win->init();
  add_child(report_win, 20000);

  // Only the button is hidden at a table of two or fewer; the report window is still built,
  // because set_game_result fills it without asking.
  if (tools.get_chair_count() <= 2) _btn_report->set_visible(false);

  _difen_label = frame_ui::label(*this, {half_w - 5, -half_h + 50}, 26, engine::Color3B::WHITE, {1, 0.5});
  _difen_label->set_visible(false);
  _taifei_label = frame_ui::label(*this, {half_w - 5, -half_h + 20}, 26, engine::Color3B::WHITE, {1, 0.5});
  _taifei_label->set_local_z_order(100);
  _taifei_label->set_visible(false);
  // Children of the ticket label are placed from its right end on its middle line.
  _delete_line = frame_ui::image(*_taifei_label, "frame_delete_line.png", {0, 0});
  _delete_line->set_anchor_point(1, 0.5);
  // The strike line has no width until set_base_tax knows how wide the ticket text is.
  _delete_line->set_scale_x(0);
  _tips_taifei = frame_ui::image(*_taifei_label, tip_image(3), {-2, 0});
  _tips_taifei->set_anchor_point(1, 0.5);
  _tips_taifei->set_name("finish_tax_tip");
  on_click_end(*_tips_taifei, [this] { on_btn_tax_tips(); });
  _hint_taifei = frame_ui::image(*_taifei_label, hint_image(3), {-18, 25});
  _hint_taifei->set_anchor_point(0.5, 0);
  _hint_taifei->set_name("finish_tax_hint");
  _hint_taifei->set_touch_enabled(true);
  _hint_taifei->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (type == engine::TouchEventType::ended) on_btn_buy_vip();
  });

  set_visible(false);
  m_base = 0;
  m_tax = 0;
  m_tax_type = 0;
  // The base lives as long as its settlement window; the destructor drops the listener.
  listener_ = tools.add_event_listen("frame_game_result", [this](const engine::Json&, const engine::Json&) {
    set_game_result();
    return std::optional<int64_t>();
  });
}

void frame_finish_base::set_base_tax(std::optional<double> base, std::optional<double> tax) {
  // The return comes before any change, so both labels stay hidden for a player who never reaches
  // the limit.
  if (get_int(get_frame_tools().get_self_user_data(), "exp") < 8) return;
  m_base = base.value_or(0);
  m_tax = tax.value_or(0);
  _difen_label->set_string("底分:" + frame_ui::number_text(m_base));
  _taifei_label->set_string("门票:" + frame_ui::number_text(m_tax));
  const double w = _taifei_label->content_size().width;
  // The label is anchored at its right end and grows to the left, so its children move out by the
  // text width. A text 60 wide puts the tip at -77 and the hint at -93, and scales the strike line
  // to 0.5.
  _tips_taifei->set_position(-w - 17, 0);
  _hint_taifei->set_position(-w - 33, 25);
  _delete_line->set_scale_x(w / 120);
  _difen_label->set_visible(true);
  _taifei_label->set_visible(m_tax != 0);
}

// Tries three cases in order: a waived ticket, then an active VIP prop, then the offer. The first
// two show their hint only if the saved status differs from their own number. One key holds both
// numbers, so a change from one case to the other shows the hint again.
void frame_finish_base::set_game_result() {
  const frame_logic& logic = get_frame_logic();
  frame_tools& tools = get_frame_tools();
  const int64_t self = logic.get_self_chair();
  engine::Json others = engine::Json::array();
  const auto& all = logic.get_all_user_data();
  for (size_t chair = 0; chair < all.size(); ++chair) {
    if (static_cast<int64_t>(chair) == self) continue;
    // An empty chair can be a non-object or an empty object; neither goes into the report list.
    if (!all[chair].is_object() || all[chair].empty()) continue;
    others.push_back(all[chair]);
  }
  report_win->set_user_item(others);

  double waived = 0;
  const engine::Json& deducted = get(logic.get_game_result(), "free_tax_deducted");
  // The sign of the chair is tested before the cast, since a negative one would turn into a huge
  // index. A missing or non-numeric entry leaves the waived amount at 0.
  if (deducted.is_array() && self >= 0 && static_cast<size_t>(self) < deducted.size() &&
      deducted[static_cast<size_t>(self)].is_number()) {
    waived = deducted[static_cast<size_t>(self)].get<double>();
  }
  const std::string saved = tools.get_config_value(kTaxStatus, "0");
  // Text that is not a number reads as 0, which matches neither case, so the hint counts as not
  // yet shown.
  const int64_t status = std::strtoll(saved.c_str(), nullptr, 10);

  _delete_line->set_visible(false);
  _hint_taifei->set_visible(false);
  // Cleared for the two early returns below, where a click on the hint must not open anything.
  m_tax_type = 0;
  if (waived > 0) {
    _delete_line->set_visible(true);
    load(*_tips_taifei, tip_image(2));
    load(*_hint_taifei, hint_image(2));
    if (status != 1) {
      _hint_taifei->set_visible(true);
      tools.set_config_value(kTaxStatus, "1");
    }
    return;
  }
  bool vip = false;
  // Relies on the VIP prop ids being consecutive from silver to diamond; the first active one ends
  // the loop.
  for (int64_t id = FRAME_USER_PROP_ID::vip_silver; id <= FRAME_USER_PROP_ID::vip_diamond && !vip; ++id) {
    vip = tools.get_prop_status(id).value_or(false);
  }
  if (vip) {
    load(*_tips_taifei, tip_image(1));
    load(*_hint_taifei, hint_image(1));
    if (status != 2) {
      _hint_taifei->set_visible(true);
      tools.set_config_value(kTaxStatus, "2");
    }
    return;
  }
  // -1 keeps the hint a plain notice. It becomes 3, the one value on_btn_buy_vip accepts, only
  // with the shop module's bit set and version 622 or later. This case saves no status, so its
  // hint appears after every such result.
  m_tax_type = -1;
  if ((tools.get_module_mask() & FRAME_MASK_MODULE::MASK_MODULE_SHOP) != 0 && tools.get_version() >= 622) {
    m_tax_type = 3;
    load(*_hint_taifei, hint_image(3));
  } else {
    load(*_hint_taifei, hint_image(4));
  }
  load(*_tips_taifei, tip_image(3));
  _hint_taifei->set_visible(true);
}

// Lets the player bring back a hint that set_game_result left hidden because its status was
// already saved.
void frame_finish_base::on_btn_tax_tips() { _hint_taifei->set_visible(!_hint_taifei->is_visible()); }

void frame_finish_base::on_btn_buy_vip() {
  if (m_tax_type != 3) return;
  play_click();
  get_frame_tools().on_do_task("open:" + std::to_string(8));
}

void frame_finish_base::on_btn_report() { report_win->show_layer(); }

void frame_finish_base::show_task_win(std::optional<int64_t> game_id) {
  _task_win->show_task(game_id.value_or(get_frame_tools().get_game_id()),
                       [this](int64_t total, int64_t awards, const engine::Json& list) {
                         show_task_callback(total, awards, list);
                       },
                       false);
}

void frame_finish_base::close_task_win() { _task_win->show_window(false, false); }

void frame_finish_base::set_task_size(std::optional<double> width, std::optional<double> height) {
  _task_win->set_win_size(width, height);
}

// Works on an estimate only; no balance is changed here. With 300 gold, a threshold of 1000, a
// value of 500 and one alms payment left, g becomes 800, and a gold award of 100 makes it 900. A
// room that requires 1000 then opens the broke window. The additions saturate, so large amounts
// cannot wrap around.
void frame_finish_base::show_task_callback(int64_t /*total_count*/, int64_t award_count,
                                           const engine::Json& award_list) {
  frame_tools& tools = get_frame_tools();
  const frame_logic& logic = get_frame_logic();
  const auto self = logic.get_self_user_data();
  int64_t g = self ? get_int(*self, "gold") : 0;
  const engine::Json& alms = logic.get_alms_data();
  const int64_t t = get_int(alms, "threshold", 1000);
  const int64_t v = get_int(alms, "value");
  const auto total = engine::json::as_int(get(alms, "total"));
  const auto times = engine::json::as_int(get(alms, "times"));
  // If either count is missing, no alms are taken to be left and the relief cards are tried
  // instead.
  const int64_t u = total && times ? engine::saturating_sub(*total, *times) : 0;
  // At most one source of relief is added, in the order alms, pro card, plain card, even if the
  // sum is still below the threshold.
  if (t > g) {
    if (u > 0) {
      g = engine::saturating_add(g, v);
    } else if (tools.get_prop_count_by_id(FRAME_USER_PROP_ID::relief_crad_pro).value_or(0) > 0) {
      g = engine::saturating_add(g, FRAME_RELIEF_CARD_PRO_GODL);
    } else if (tools.get_prop_count_by_id(FRAME_USER_PROP_ID::relief_crad).value_or(0) > 0) {
      g = engine::saturating_add(g, FRAME_RELIEF_CARD_GODL);
    }
  }
  if (award_count > 0 && award_list.is_array()) {
    for (const auto& award : award_list) {
      if (get_int(award, "id") == FRAME_USER_PROP_ID::gold) g = engine::saturating_add(g, get_int(award, "cnt"));
    }
  }
  const engine::Json room = tools.get_room_data();
  // No gold at all opens the window whatever the room's limits are; the return keeps the check
  // below from opening it a second time.
  if (g <= 0) {
    tools.open_broke_win();
    return;
  }
  // The minimum counts only when the room's mask has the gold_min bit set.
  if ((get_int(room, "limit_mask") & Frame_Room_Limit::gold_min) != 0 && g < get_int(room, "min_gold")) {
    tools.open_broke_win();
  }
}

}  // namespace client
