#pragma once
// The chat windows: one slides in from the left edge, its mirror image from the right. Two pages
// under two tabs: the game's quick phrases, and the emotions, 31 normal and 9 noble ones (the noble
// ones from noble level 2, under a lock below it). A tap on an item sends the chat and closes the
// window at once; what was sent shows when the server reports it, in the seats' bubbles.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/scroll_view.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

class UILabelEx3;

class frame_chat_win : public frame_window {
 public:
  // `side` -1 for the left window, 1 for the right one: the x positions of the parts mirror.
  frame_chat_win(VisibleSize visible_size, int side);
  // Builds the hidden window with its parts, the two emotion grids and the lock.
  void init();
  // Lays the phrase page out, one 82-point row per phrase; rows of a longer list before are hidden.
  void set_text_list(std::vector<std::string> list_text);
  // A level of 2 or more lifts the noble lock.
  void set_type(int64_t noble_level);

  const std::vector<std::string>& text_list() const { return m_str_text; }
  engine::Button* phrases_tab() const { return btn_text_.get(); }
  engine::Button* emotions_tab() const { return btn_emotion_.get(); }
  engine::Button* normal_kind() const { return btn_normal_.get(); }
  engine::Button* noble_kind() const { return btn_noble_.get(); }
  engine::ScrollView* phrase_page() const { return scroll_text_.get(); }
  engine::ImageView* emotion_page() const { return emotion_page_.get(); }
  engine::ScrollView* normal_grid() const { return scroll_emotion_.get(); }
  engine::ScrollView* noble_grid() const { return scroll_noble_.get(); }
  engine::Button* noble_lock() const { return noble_lock_.get(); }
  // The tap area of phrase row k (from 1), the image of normal emotion i (1 to 31), of noble emotion
  // i (1 to 9); null outside.
  engine::ImageView* phrase_row(size_t k) const;
  engine::ImageView* normal_emotion(size_t i) const;
  engine::ImageView* noble_emotion(size_t i) const;
  const std::vector<std::shared_ptr<UILabelEx3>>& phrase_labels() const { return _list_text_label; }

  static constexpr double m_width_scroll = 390;
  static constexpr double m_emotion_scroll_height = 360;

 private:
  struct Grid {
    int count, per_row;
    double row, width, content;  // row height, image width, content height
    const char* prefix;
    int64_t wire;  // the wire id of item i is wire + i
  };
  void build_grids();
  void fill_grid(engine::ScrollView& grid, const Grid& g, std::vector<std::shared_ptr<engine::ImageView>>& images);
  // Selects one of a pair: dim and untouchable; the other bright and touchable.
  static void select(engine::Button& on, engine::Button& off);
  // Two tabs over two pages: a tap on one selects it and shows its page only.
  static void pair_tabs(engine::Button& a, engine::Node& page_a, engine::Button& b, engine::Node& page_b);
  // Sends the chat of that wire id and closes the window.
  void send(int64_t wire_id);

  int side_;
  std::vector<std::string> m_str_text;
  std::vector<std::shared_ptr<UILabelEx3>> _list_text_label;
  std::vector<std::shared_ptr<engine::ImageView>> _list_text_btn;
  std::vector<std::shared_ptr<engine::ImageView>> _list_text_line;
  std::vector<std::shared_ptr<engine::ImageView>> _list_emotion_label;
  std::vector<std::shared_ptr<engine::ImageView>> _list_emotion_line;
  std::vector<std::shared_ptr<engine::ImageView>> _list_noble_label;
  double m_emotion_noble_height = 360;

  std::shared_ptr<engine::ImageView> bg_;
  std::shared_ptr<engine::Button> btn_text_;
  std::shared_ptr<engine::Button> btn_emotion_;
  std::shared_ptr<engine::ScrollView> scroll_text_;
  std::shared_ptr<engine::ImageView> emotion_page_;
  std::shared_ptr<engine::Button> btn_normal_;
  std::shared_ptr<engine::Button> btn_noble_;
  std::shared_ptr<engine::ScrollView> scroll_emotion_;
  std::shared_ptr<engine::ScrollView> scroll_noble_;
  std::shared_ptr<engine::Button> noble_lock_;
};

class frame_chat_left_win : public frame_chat_win {
 public:
  explicit frame_chat_left_win(VisibleSize visible_size) : frame_chat_win(visible_size, -1) {}
  static std::shared_ptr<frame_chat_left_win> create(VisibleSize size) {
    return std::make_shared<frame_chat_left_win>(size);
  }
};

class frame_chat_right_win : public frame_chat_win {
 public:
  explicit frame_chat_right_win(VisibleSize visible_size) : frame_chat_win(visible_size, 1) {}
  static std::shared_ptr<frame_chat_right_win> create(VisibleSize size) {
    return std::make_shared<frame_chat_right_win>(size);
  }
};

}  // namespace client
