#pragma once
// The table's chat at the seats: per view a speech bubble that shows a quick phrase (scrolling it
// when it is too long) and an emotion bubble that plays an animated emotion for 3 seconds. The
// game places the bubbles by view; every chat the server reports goes through here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/armature.h"
#include "engine/image_view.h"
#include "engine/json.h"
#include "engine/label.h"
#include "engine/scroll_view.h"

namespace client {

// The speech bubble: a nine-slice bubble with a text window that clips the phrase.
class frame_chat_item : public engine::ImageView {
 public:
  static std::shared_ptr<frame_chat_item> create() { return std::make_shared<frame_chat_item>(); }
  void init();
  // Image and anchor of the bubble and the place of the text window (FRAME_CHAT_DIRECTION).
  void set_type(int64_t direction);
  void show_text(const std::string& text);

  engine::ImageView* bubble() const { return bubble_.get(); }
  engine::ScrollView* text_window() const { return scroll_.get(); }
  engine::Label* text() const { return text_.get(); }

  static constexpr double m_self_width = 206;
  static constexpr double m_self_height = 86;
  static constexpr double m_scroll_width = 180;
  static constexpr double m_gap = m_self_width - m_scroll_width;

 private:
  std::shared_ptr<engine::ImageView> bubble_;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Label> text_;
};

// The emotion bubble: a nine-slice bubble with the emotion's skeletal animation on it.
class frame_emotion_item : public engine::ImageView {
 public:
  static std::shared_ptr<frame_emotion_item> create() { return std::make_shared<frame_emotion_item>(); }
  void init();
  void set_type(int64_t direction);
  // A normal emotion 1 to 31 or a noble one 1001 to 1009; any other id shows nothing.
  void show_emotion(int64_t emotion_id);

  engine::ImageView* bubble() const { return bubble_.get(); }
  engine::Armature* animation() const { return animation_.get(); }
  int64_t type() const { return m_type_; }

  static constexpr double m_self_width = 150;
  static constexpr double m_self_height = 150;

 private:
  std::shared_ptr<engine::ImageView> bubble_;
  std::shared_ptr<engine::Armature> animation_;
  int64_t m_type_ = 1;
};

class frame_chat_player : public engine::ImageView {
 public:
  static std::shared_ptr<frame_chat_player> create() { return std::make_shared<frame_chat_player>(); }
  void init() {}
  void set_chat_list(std::vector<std::string> str_list) { _str_chat = std::move(str_list); }
  // One entry per view, in view order: `text_x`, `text_y`, `em_x`, `em_y`, `direction`. Every
  // entry is checked before a bubble moves; a malformed one is the runtime error.
  void init_chat_play(const engine::Json& data);
  // Nothing for a view beyond the bubbles or a phrase beyond the list.
  void show_chat_text(int64_t view_id, int64_t chat_id);
  // Nothing for a view beyond the bubbles or a negative emotion.
  void show_emotion_ani(int64_t view_id, int64_t emotion_id);

  const std::vector<std::shared_ptr<frame_chat_item>>& chat_list() const { return _chat_list; }
  const std::vector<std::shared_ptr<frame_emotion_item>>& emotion_list() const { return _emotion_list; }
  const std::vector<std::string>& chat_phrases() const { return _str_chat; }

 private:
  std::vector<std::shared_ptr<frame_chat_item>> _chat_list;
  std::vector<std::shared_ptr<frame_emotion_item>> _emotion_list;
  std::vector<std::string> _str_chat;
};

}  // namespace client
