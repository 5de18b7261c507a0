#pragma once
// The loudspeaker bar: a strip near the top of the table with an animated loudspeaker, through
// which one line of text scrolls from right to left before the strip fades away. Hidden until a
// text is shown on it.
#include <memory>
#include <string>

#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"

namespace client {

class frame_bugle_bar : public engine::ImageView {
 public:
  static std::shared_ptr<frame_bugle_bar> create() { return std::make_shared<frame_bugle_bar>(); }
  // Builds the parts and hides the bar.
  void init();
  // The text fades in at the window's right edge, crosses it at 80 points a second and fades out;
  // the bar fades in and out around it and hides.
  void show_text(const std::string& str_text);

  engine::ImageView* bar() const { return bar_.get(); }
  engine::Sprite* icon() const { return icon_.get(); }
  engine::ScrollView* text_window() const { return scroll_.get(); }
  engine::Label* text() const { return text_.get(); }

 private:
  std::shared_ptr<engine::ImageView> bar_;
  std::shared_ptr<engine::Sprite> icon_;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Label> text_;
};

}  // namespace client
