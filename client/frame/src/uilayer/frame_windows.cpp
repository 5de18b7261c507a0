/*
 * Keeps the state behind the frame's seat and layer widgets: button places, gift flights, chat
 * bubbles and the red-packet countdown. Gift and chat requests are checked against what an earlier
 * call set up, such as places or phrases; one that fails is dropped without a report, and an
 * accepted one is appended to a list. The buttons of frame_mid_ui exist only after its init, so
 * that has to come before the methods that place or show them.
 */
#include "frame/src/uilayer/frame_windows.h"

#include <cstdio>
#include <string>

#include "engine/actions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "frame/src/module.h"

namespace client {
// ---- frame_mid_ui ----

void frame_mid_ui::init(VisibleSize size, double screen_gap) {
  size_ = size;
  btn_new_player_ = engine::Node::create();
  btn_new_player_->set_position(size.width - 60, 250);
  btn_new_player_->set_visible(false);
  add_child(btn_new_player_);
  btn_qiu_qian_ = engine::Node::create();
  btn_qiu_qian_->set_position(300 + screen_gap, size.height - 45);
  btn_qiu_qian_->set_visible(false);
  add_child(btn_qiu_qian_);
}

void frame_mid_ui::update_second() {
  // The checks ask the host for versions, masks and status props; both buttons stay hidden until
  // the features behind them exist at this table.
  if (calls_ % 3 == 0) ++checks_;
  // Raised after the test, so the first call checks: calls_ is 0, 3 and 6 at calls 1, 4 and 7.
  ++calls_;
}

void frame_mid_ui::set_btn_qiu_qian_pos(std::optional<double> x, std::optional<double> y, std::optional<double> scale) {
  if (scale) btn_qiu_qian_->set_scale(*scale);
  if (x && y) btn_qiu_qian_->set_position(*x, *y);
}

void frame_mid_ui::set_btn_qiu_qian_visible(bool shown) { btn_qiu_qian_->set_visible(shown); }

void frame_mid_ui::play_gold_ani(std::optional<engine::Vec2> start, std::optional<engine::Vec2> end) {
  if (!start || !end || !btn_qiu_qian_->is_visible()) return;
  ++gold_anis_;
}

void frame_mid_ui::reset_btn_new_player(std::optional<std::string> /*path*/, std::optional<double> x,
                                        std::optional<double> y, std::optional<double> scale) {
  if (scale) btn_new_player_->set_scale(*scale);
  // A lacking coordinate is filled in on its own, while the other button moves only when both are
  // given.
  btn_new_player_->set_position(x.value_or(size_.width - 60), y.value_or(250));
}

void frame_mid_ui::set_btn_new_player_visible(bool shown) { btn_new_player_->set_visible(shown); }

// ---- frame_gift_play ----

void frame_gift_play::init_gift_pos(std::optional<std::vector<engine::Vec2>> places) {
  places_ = places ? std::move(*places) : std::vector<engine::Vec2>{};
}

void frame_gift_play::play_gift_times(int64_t from_view, int64_t to_view, int64_t gift, int64_t count, double scale) {
  const auto n = static_cast<int64_t>(places_.size());
  // Views count from 1, so four places accept views 1 to 4.
  if (n == 0 || from_view < 1 || to_view < 1 || from_view > n || to_view > n) return;
  if (gift < 0 || gift > 4 || count <= 0) return;
  flights_.push_back(Flight{from_view, to_view, gift, count, scale});
}

// ---- frame_chat_player ----

void frame_chat_player::init_chat_play(const engine::Json& list) {
  // Anything but an array leaves no bubbles, and later texts and emotions are then refused.
  bubbles_ = list.is_array() ? static_cast<int64_t>(list.size()) : 0;
}

void frame_chat_player::show_chat_text(int64_t view, int64_t phrase) {
  if (view < 1 || view > bubbles_ || phrase < 1 || phrase > static_cast<int64_t>(phrases_.size())) return;
  // Phrase numbers start at 1: phrase 1 reads index 0.
  shown_.push_back(Shown{view, phrases_[static_cast<size_t>(phrase - 1)]});
}

void frame_chat_player::show_emotion_ani(int64_t view, int64_t emotion) {
  if (view < 1 || view > bubbles_ || emotion < 0) return;
  shown_.push_back(Shown{view, "emotion " + std::to_string(emotion)});
}

// ---- red packets ----

void frame_redpack_rain_hint::setStartTime(int64_t start_time, std::string text) {
  start_time_ = start_time;
  text_ = std::move(text);
  refresh();
}

void frame_redpack_rain_hint::update_second() {
  ++calls_;
  // Once the time has run out the banner is hidden and ticks no longer refresh it; setStartTime
  // does.
  if (is_visible()) refresh();
}

void frame_redpack_rain_hint::refresh() {
  // Taken from the clock each time rather than counted down, so late or skipped ticks cause no
  // drift.
  int64_t left = start_time_ - get_frame_tools().get_epoch_seconds();
  if (left <= 0) {
    shown_.clear();
    set_visible(false);
    return;
  }
  char clock[32];
  // 125 seconds give 02:05; minutes do not roll over into hours, so 3700 seconds give 61:40.
  std::snprintf(clock, sizeof clock, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
  shown_ = text_;
  // The clock text is at least five characters long and holds no brace, so resuming five further
  // on skips no later placeholder and cannot match the inserted time.
  for (size_t at = shown_.find("{TIME}"); at != std::string::npos; at = shown_.find("{TIME}", at + 5)) {
    shown_.replace(at, 6, clock);
  }
  set_visible(true);
}

void frame_redpack_rain::init(VisibleSize size) {
  set_content_size(size.width, size.height);
  set_anchor_point(0.5, 0.5);
  set_visible(false);
}

void frame_redpack_rain::play_redpack(int64_t packet_id) {
  packet_id_ = packet_id;
  set_visible(true);
  engine::log::print("red-packet rain " + std::to_string(packet_id));
}

}  // namespace client
