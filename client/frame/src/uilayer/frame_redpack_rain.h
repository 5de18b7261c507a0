#pragma once
// The hall's timed red-packet rains: the banner that counts down to a rain inside the hall's own
// text, and the rain itself: a 2 s rain animation, then one packet that a tap anywhere on the
// screen claims through the host. Both live in the frame's top layer, above the popups.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/armature.h"
#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/json.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

// Shown and hidden by plain visibility, never through the window base's stacking.
class frame_redpack_rain_hint : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_redpack_rain_hint> create() { return std::make_shared<frame_redpack_rain_hint>(); }
  // Builds the banner hidden.
  void init();
  // Keeps the start (epoch seconds) and the text, whose "{TIME}" takes the countdown, and redraws.
  void setStartTime(int64_t time, std::string msg);
  // Counts down once a second while shown; hides on the first tick after the start.
  void update_second() override;

  int64_t start_time() const { return startTime; }
  std::string shown_text() const { return label_ ? label_->string() : std::string(); }

 private:
  void redraw();
  int64_t startTime = 0;
  std::string msg;
  std::shared_ptr<engine::ImageView> bg_;
  std::shared_ptr<engine::LabelBMFont> label_;
};

class frame_redpack_rain : public engine::ImageView {
 public:
  static std::shared_ptr<frame_redpack_rain> create() { return std::make_shared<frame_redpack_rain>(); }
  // Builds the rain hidden; its scroll area is as large as the visible screen.
  void init(VisibleSize visible_size);
  void set_win_size(double width, double height);
  // The rain phase for 2 s, then the packet with the screen-wide tap target.
  void play_redpack(const engine::Json& redpacketid);
  // The rain is over: hidden, and its switch to the tap target no longer pending.
  void hide_rain();

  const engine::Json& packet_id() const { return m_redpack_rain_id; }
  engine::ScrollView* rain_area() const { return scroll_.get(); }
  engine::Armature* rain_ani() const { return rain_.get(); }
  engine::Armature* packet_ani() const { return packet_.get(); }
  engine::Button* tap_target() const { return tap_.get(); }
  double m_scroll_width = 600;
  double m_scroll_height = 400;

 private:
  void claim();
  engine::Json m_redpack_rain_id = 0;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Armature> rain_;
  std::shared_ptr<engine::Armature> packet_;
  std::shared_ptr<engine::Button> tap_;
};

}  // namespace client
