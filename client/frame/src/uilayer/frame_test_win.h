#pragma once
// The on-screen log of development builds: the last 30 texts of the frame's debug-text service in
// a scroll area, newest at the top, and a button that hides and shows that area. No popup: it sits
// on the host's scene layer above the frame's layers for the frame's whole life.
#include <deque>
#include <memory>
#include <string>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/scroll_view.h"

namespace client {

class frame_test_win : public engine::ImageView {
 public:
  static constexpr size_t kMaxTexts = 30;
  static constexpr double kWidth = 330;
  static constexpr double kHeight = 300;
  static constexpr double kTextWidth = 310;

  static std::shared_ptr<frame_test_win> create() { return std::make_shared<frame_test_win>(); }
  // The scroll area, shown and empty, and the toggle button at its left edge.
  void init();
  // Appends the text (dropping the oldest beyond 30) and redraws.
  void add_text(const std::string& text);
  // The toggle's action after the click: the text area flips between shown and hidden.
  void on_btn_open();

  // Oldest first.
  const std::deque<std::string>& text_list() const { return _text_list; }
  engine::ScrollView* scroll() const { return scroll_.get(); }
  engine::Button* btn_open() const { return btn_open_.get(); }

 private:
  void show_text();

  std::deque<std::string> _text_list;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Button> btn_open_;
};

}  // namespace client
