#pragma once
// The frame's one question box: a line of content and one or two buttons with their callbacks.
// Every confirmation of the frame and the game goes through it; a new question replaces the one
// on screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/label.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

class frame_hint_win : public frame_window {
 public:
  // A question; the defaults are those of a field left out.
  struct Data {
    std::string str_con;
    int64_t type = 1;  // 0 one button, else two
    std::string str_left = "确定";
    std::string str_right = "取消";
    std::function<void()> callback_left;
    std::function<void()> callback_right;
  };

  static std::shared_ptr<frame_hint_win> create() { return std::make_shared<frame_hint_win>(); }
  // Builds the window hidden, both buttons in their two-button places.
  void init();
  // Keeps both callbacks (a missing one clears the kept one), sets the texts and lays the
  // buttons out for the type.
  void set_data(Data data);
  const Data& data() const { return data_; }

  // The buttons' actions after the click: the window hides, then the callback runs, so a
  // callback that asks a new question through this window shows it.
  void press_left();
  void press_right();
  void press_close() { show_window(false); }

  engine::Label* content() const { return content_.get(); }
  engine::Button* btn_left() const { return btn_left_.get(); }
  engine::Button* btn_right() const { return btn_right_.get(); }
  engine::Button* btn_close() const { return btn_close_.get(); }
  engine::LabelBMFont* label_left() const { return label_left_.get(); }
  engine::LabelBMFont* label_right() const { return label_right_.get(); }

 private:
  void answer(const std::function<void()>& callback);

  Data data_;
  std::shared_ptr<engine::ImageView> panel_;
  std::shared_ptr<engine::Label> content_;
  std::shared_ptr<engine::Button> btn_left_, btn_right_, btn_close_;
  std::shared_ptr<engine::LabelBMFont> label_left_, label_right_;
};

}  // namespace client
