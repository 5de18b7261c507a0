/*
 * Keeps a bounded queue of texts and rebuilds the labels from it on each added text, so the labels
 * hold no state of their own. init() has to run before add_text(), because it creates the scroll
 * area that the redraw fills. The button only flips visibility, so texts are still collected and
 * drawn while the area is hidden.
 */
#include "client/frame/src/uilayer/frame_test_win.h"

#include <algorithm>

#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {

void frame_test_win::init() {
  scroll_ = engine::ScrollView::create();
  scroll_->set_direction(engine::ScrollDirection::vertical);
  scroll_->set_anchor_point(0.5, 0.5);
  scroll_->set_content_size(engine::Size(kWidth, kHeight));
  scroll_->set_inner_container_size(engine::Size(kWidth, kHeight));
  scroll_->set_touch_enabled(true);
  add_child(scroll_);

  btn_open_ = frame_widgets::button("frame/image/frame_task_win/frame_task_open_btn.png");
  btn_open_->set_position(-kWidth / 2, 0);
  frame_widgets::on_release(*btn_open_, [this] { on_btn_open(); });
  add_child(btn_open_);
}

void frame_test_win::add_text(const std::string& text) {
  _text_list.push_back(text);
  if (_text_list.size() > kMaxTexts) _text_list.pop_front();
  show_text();
}

void frame_test_win::show_text() {
  if (_text_list.empty()) return;
  scroll_->remove_all_children();
  // Stacked upwards from the bottom: the oldest text lowest, the newest on top.
  double y = 0;
  double last_height = 0;
  for (const auto& text : _text_list) {
    auto line = UILabelEx3::create();
    line->setTextEx(text, kTextWidth, UILabelEx3::MODE_WRAP);
    last_height = line->content_size().height;
    line->set_position(kWidth / 2, y + last_height / 2);
    y += last_height;
    scroll_->add_child(line);
  }
  // Half the newest text's height stays free above it: 30 texts of height 20 give 600 + 10 = 610,
  // while two give 50 and fall back to 300.
  scroll_->set_inner_container_size(engine::Size(kWidth, std::max(kHeight, y + last_height / 2)));
  scroll_->jump_to_top();
}

void frame_test_win::on_btn_open() { scroll_->set_visible(!scroll_->is_visible()); }

}  // namespace client
