/*
 * Runs a countdown banner and a rain in two phases. `setStartTime` gives the banner its time and
 * text, and each tick redraws it until the start has passed. `play_redpack` stores the packet id,
 * plays the rain and queues an action that swaps in the packet and the tap target; the tap then
 * sends the stored id and hides everything. In both classes `init` has to run before any other
 * call that draws.
 */
#include "client/frame/src/uilayer/frame_redpack_rain.h"

#include <cstdio>

#include "engine/actions.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

constexpr const char* kAnimation = "hall_hongbao_2";

std::string two_digits(int64_t n) {
  // Room for any 64-bit number with its sign and the terminator; numbers above 99 keep all their
  // digits.
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
  return text;
}

}  // namespace

// ---- the banner ----

void frame_redpack_rain_hint::init() {
  back()->set_visible(false);
  bg_ = frame_widgets::image("frame/image/frame_redpack_rain/redpacket_bg.png");
  add_child(bg_);
  label_ = engine::LabelBMFont::create("", "frame/image/frame_redpack_rain/fnt_redpacket.fnt");
  label_->set_position(10, 0);
  add_child(label_);
  set_visible(false);
}

void frame_redpack_rain_hint::setStartTime(int64_t time, std::string text) {
  startTime = time;
  msg = std::move(text);
  redraw();
}

void frame_redpack_rain_hint::update_second() {
  // A hidden banner is not woken by the tick; only `setStartTime` can bring it back.
  if (is_visible()) redraw();
}

void frame_redpack_rain_hint::redraw() {
  frame_tools& tools = get_frame_tools();
  int64_t now = tools.get_epoch_seconds();
  // At the start second itself the banner still shows 00:00, and it hides one second later.
  if (startTime < now) {
    set_visible(false);
    return;
  }
  int64_t gap = startTime - now;
  // A gap of 125 s reads 02:05. Minutes don't roll over into hours, so 3700 s reads 61:40.
  label_->set_string(tools.string_replace_key(msg, "{TIME}", two_digits(gap / 60) + ":" + two_digits(gap % 60)));
  set_visible(true);
}

// ---- the rain ----

void frame_redpack_rain::init(VisibleSize visible_size) {
  scroll_ = engine::ScrollView::create();
  scroll_->set_direction(engine::ScrollDirection::vertical);
  scroll_->set_touch_enabled(false);
  scroll_->set_anchor_point(0.5, 0.5);
  add_child(scroll_);
  rain_ = engine::Armature::create(kAnimation);
  // Either armature may be null; the phases and the claim then go on without its picture.
  if (rain_) {
    rain_->set_scale(1.8);
    rain_->set_visible(false);
    scroll_->add_child(rain_);
  }
  set_win_size(visible_size.width, visible_size.height);
  // `set_win_size` has just stored the screen size in these two members. From here they hold 600
  // by 400, the base size of the tap target below, while the scroll view keeps the screen size.
  m_scroll_width = 600;
  m_scroll_height = 400;

  packet_ = engine::Armature::create(kAnimation);
  if (packet_) {
    packet_->set_visible(false);
    add_child(packet_);
  }

  tap_ = get_frame_tools().get_a_btn();
  frame_widgets::load_button(*tap_, "frame/image/lucency.png");
  tap_->ignore_content_adapt_with_size(false);
  tap_->set_content_size(engine::Size(m_scroll_width, m_scroll_height));
  // Stretches the 600 by 400 button to 6000 by 5200, so that a tap anywhere on the screen hits it.
  tap_->set_scale(10, 13);
  tap_->set_visible(false);
  add_child(tap_);
  frame_widgets::on_release(*tap_, [this] { claim(); });

  set_visible(false);
}

void frame_redpack_rain::set_win_size(double width, double height) {
  m_scroll_width = width;
  m_scroll_height = height;
  scroll_->set_content_size(engine::Size(width, height));
  scroll_->set_inner_container_size(engine::Size(width, height));
  if (rain_) rain_->set_position(width / 2, height / 2);
}

void frame_redpack_rain::play_redpack(const engine::Json& redpacketid) {
  // Clears what an earlier packet phase left showing, as `claim` hides the tap target only through
  // its parent.
  if (packet_) packet_->set_visible(false);
  tap_->set_visible(false);
  m_redpack_rain_id = redpacketid;
  set_visible(true);
  scroll_->set_visible(true);
  if (rain_) {
    rain_->get_animation()->stop();
    rain_->set_visible(true);
    rain_->get_animation()->play_with_index(1);
  }
  // Every rain starts from its rain phase, a later one at the same table too.
  stop_all_actions();
  // The switch is queued on this node itself, which is why `stop_all_actions` here and in
  // `hide_rain` cancels it.
  run_action(engine::Sequence::create({engine::DelayTime::create(2), engine::CallFunc::create([this] {
                                         get_frame_tools().playEffect(std::string(frame_widgets::kClickSound));
                                         if (rain_) {
                                           rain_->get_animation()->stop();
                                           rain_->set_visible(false);
                                         }
                                         if (packet_) {
                                           packet_->set_visible(true);
                                           packet_->get_animation()->play_with_index(0);
                                         }
                                         scroll_->set_visible(false);
                                         tap_->set_visible(true);
                                       })}));
}

void frame_redpack_rain::hide_rain() {
  // Without this, a rain hidden within its first 2 s would still play the click sound and turn the
  // tap target on.
  stop_all_actions();
  if (rain_) {
    rain_->get_animation()->stop();
    rain_->set_visible(false);
  }
  if (packet_) {
    packet_->get_animation()->stop();
    packet_->set_visible(false);
  }
  tap_->set_visible(false);
  set_visible(false);
}

void frame_redpack_rain::claim() {
  const frame_logic& logic = get_frame_logic();
  // Sends the id kept by the last `play_redpack`, together with the game and room at the time of
  // the tap.
  get_frame_tools().send_redpacket_request(logic.get_game_id(), logic.get_room_id(), m_redpack_rain_id);
  if (packet_) {
    packet_->get_animation()->stop();
    packet_->set_visible(false);
  }
  set_visible(false);
}

}  // namespace client
