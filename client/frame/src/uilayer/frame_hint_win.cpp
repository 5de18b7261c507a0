/*
 * Builds one reusable question box and refills it for each question. set_data stores the question
 * and lays out the buttons but does not show the window, which is left to the caller. A press on
 * either answer button goes through answer, while the close button hides the window and runs
 * neither callback.
 */
#include "client/frame/src/uilayer/frame_hint_win.h"

#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

const engine::Vec2 kLeftTwo{-150, -120}, kLeftOne{0, -120}, kRightTwo{150, -120};

}  // namespace

void frame_hint_win::init() {
  using namespace frame_widgets;
  panel_ = image("frame/image/frame_hint_win/frame_hint_bg.png");
  panel_->set_touch_enabled(true);
  add_child(panel_);

  btn_close_ = button("frame_hint_btn_close.png");
  btn_close_->set_position(270, 170);
  on_release(*btn_close_, [this] { press_close(); });
  add_child(btn_close_);

  auto title_bg = image("frame_hint_title_bg.png");
  title_bg->set_position(0, 180);
  title_bg->add_child(image("frame_hint_title.png"));
  add_child(title_bg);

  content_ = label("", 30, engine::Color3B(121, 57, 21));
  content_->set_position(0, 30);
  add_child(content_);

  // The buttons wear each other's resources: the left one the "right" image and font.
  btn_left_ = button("frame_hint_btn_right.png");
  label_left_ = engine::LabelBMFont::create("", "frame/image/frame_hint_win/right/1.fnt");
  btn_left_->add_child(label_left_);
  btn_left_->set_position(kLeftTwo);
  on_release(*btn_left_, [this] { press_left(); });
  add_child(btn_left_);

  btn_right_ = button("frame_hint_btn_left.png");
  label_right_ = engine::LabelBMFont::create("", "frame/image/frame_hint_win/left/1.fnt");
  btn_right_->add_child(label_right_);
  btn_right_->set_position(kRightTwo);
  on_release(*btn_right_, [this] { press_right(); });
  add_child(btn_right_);

  set_visible(false);
}

void frame_hint_win::set_data(Data data) {
  data_ = std::move(data);
  content_->set_string(data_.str_con);
  label_left_->set_string(data_.str_left);
  label_right_->set_string(data_.str_right);
  const bool one = data_.type == 0;
  // Both places are set each time because the box is reused: after a one-button question the left
  // button stands at x 0 and must return to -150. With one button the right one is hidden, so only
  // callback_left can be reached.
  btn_left_->set_position(one ? kLeftOne : kLeftTwo);
  btn_right_->set_position(kRightTwo);
  btn_right_->set_visible(!one);
}

void frame_hint_win::answer(const std::function<void()>& callback) {
  // The callback is copied first: it may ask the next question, which replaces the kept one.
  std::function<void()> call = callback;
  show_window(false);
  // A question may come without a callback, and calling an empty std::function would throw.
  if (call) call();
}

void frame_hint_win::press_left() { answer(data_.callback_left); }
void frame_hint_win::press_right() { answer(data_.callback_right); }

}  // namespace client
