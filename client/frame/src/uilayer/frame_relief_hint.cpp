/*
 * Shows a relief notice that closes by itself. `show_hint_windows` fills the texts through
 * `set_data`, sets the countdown and only then shows the window, so a type or alms record that
 * can't be used never opens it. `update_second` lowers the countdown while the window is visible.
 * `init` must run first, since it creates the labels these methods write to.
 */
#include "client/frame/src/uilayer/frame_relief_hint.h"

#include <string>

#include "engine/json.h"
#include "engine/math.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

const engine::Color3B kTipLead(132, 51, 16), kTipCount(255, 111, 15), kSeconds(249, 203, 104);
constexpr const char* kBefore = "界面将在";
constexpr const char* kGap = "    ";
constexpr const char* kAfter = "后自动关闭";
// Where the tip's two parts meet, from the tip plate's centre.
constexpr double kTipMeetX = 20;

}  // namespace

void frame_relief_hint::init() {
  using namespace frame_widgets;
  add_child(image("frame_relief_hint_bg.png"));

  kind_ = image("frame_relief_hint_1.png");
  kind_->set_position(0, 100);
  add_child(kind_);

  amount_ = engine::LabelBMFont::create("", "frame/image/frame_relief_hint/gold/1.fnt");
  add_child(amount_);

  btn_close_ = button("frame_relief_hint_btn.png");
  btn_close_->set_position(0, -120);
  on_release(*btn_close_, [this] { on_btn_close(); });
  add_child(btn_close_);

  auto tips = image("frame_relief_hint_tips.png");
  tips->set_position(0, -55);
  tip_lead_ = label("", 18, kTipLead);
  // The lead is anchored at its right edge and the count at its left, both at `kTipMeetX`, so the
  // two texts meet there however long they are.
  tip_lead_->set_anchor_point(1, 0.5);
  tip_lead_->set_position(kTipMeetX, 0);
  tips->add_child(tip_lead_);
  tip_count_ = label("", 18, kTipCount);
  tip_count_->set_anchor_point(0, 0.5);
  tip_count_->set_position(kTipMeetX, 0);
  tips->add_child(tip_count_);
  add_child(tips);

  auto sentence = label(std::string(kBefore) + kGap + kAfter, 22);
  sentence->set_position(0, -200);
  seconds_ = label("", 22, kSeconds);
  // The seconds lie over the blanks of the sentence as a child label in their own colour; the
  // parts and the size must be the same as those of the sentence.
  seconds_->set_position(gap_centre_x(kBefore, kGap, kAfter, 22), 0);
  sentence->add_child(seconds_);
  add_child(sentence);

  set_visible(false);
}

bool frame_relief_hint::set_data(int64_t relief_type) {
  // The type becomes part of the image name below, so only 1 to 3 are let through.
  if (relief_type < 1 || relief_type > 3) return false;
  kind_->load_texture("frame_relief_hint_" + std::to_string(relief_type) + ".png", engine::TextureResType::plist);
  if (relief_type == 1) {
    const engine::Json& alms = get_frame_logic().get_alms_data();
    auto total = engine::json::as_int(engine::json::get(alms, "total"));
    auto times = engine::json::as_int(engine::json::get(alms, "times"));
    // Both numbers are needed for the remaining count, and without them the caller doesn't show
    // the window. With a total of 3 and 1 used, the tip says 2.
    if (!total || !times) return false;
    tip_lead_->set_string("今日剩余");
    tip_count_->set_string(std::to_string(engine::saturating_sub(*total, *times)) + "次");
    amount_->set_string(std::to_string(engine::json::get_int(alms, "value", 2000)) + "金币");
    return true;
  }
  frame_tools& tools = get_frame_tools();
  // Both kinds of card are added up whichever type is shown, and an unknown count is taken as 0:
  // two of one and one of the other give 3.
  int64_t cards = engine::saturating_add(tools.get_prop_count_by_id(FRAME_USER_PROP_ID::relief_crad).value_or(0),
                                         tools.get_prop_count_by_id(FRAME_USER_PROP_ID::relief_crad_pro).value_or(0));
  tip_lead_->set_string("当前还剩");
  tip_count_->set_string(std::to_string(cards) + "张");
  int64_t gold = relief_type == 2 ? FRAME_RELIEF_CARD_GODL : FRAME_RELIEF_CARD_PRO_GODL;
  amount_->set_string(std::to_string(gold) + "金币");
  return true;
}

void frame_relief_hint::set_seconds(int64_t seconds) {
  m_time = seconds;
  seconds_->set_string(std::to_string(seconds) + "秒");
}

void frame_relief_hint::show_hint_windows(int64_t relief_type, std::optional<int64_t> time) {
  // A time of 0 asks for no window at all, while a missing time takes the default.
  if (time && *time == 0) return;
  if (!set_data(relief_type)) return;
  set_seconds(time.value_or(kDefaultSeconds));
  show_window(true);
}

void frame_relief_hint::update_second() {
  if (!is_visible()) return;
  // The 0 stays on screen for one tick: a countdown from 2 shows 1, then 0, and closes on the
  // third tick.
  if (m_time > 0) {
    set_seconds(m_time - 1);
  } else {
    show_window(false);
  }
}

}  // namespace client
