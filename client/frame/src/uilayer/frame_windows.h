#pragma once
// The frame's windows and seat widgets as the frame core needs them, in their least form: each
// keeps the operations and the state that the frame object and the game's defaults call, shows
// and hides itself, and draws only a placeholder. The full windows replace them one by one.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/touch.h"
#include "frame/src/frame_tools.h"
#include "frame/src/uilayer/frame_window.h"

namespace client {

// The new-player-task and oracle buttons of the window-middle layer.
class frame_mid_ui : public engine::Node {
 public:
  static std::shared_ptr<frame_mid_ui> create() { return std::make_shared<frame_mid_ui>(); }
  void init(VisibleSize size, double screen_gap);
  // Re-checks both buttons on the first call and then on every third.
  void update_second();
  int64_t check_count() const { return checks_; }
  int64_t update_count() const { return calls_; }
  // The oracle button: scaled when a scale is given, placed when both coordinates are.
  void set_btn_qiu_qian_pos(std::optional<double> x, std::optional<double> y, std::optional<double> scale);
  void set_btn_qiu_qian_visible(bool shown);
  engine::Vec2 get_btn_qiu_qian_pos() const { return btn_qiu_qian_->position(); }
  bool btn_qiu_qian_visible() const { return btn_qiu_qian_->is_visible(); }
  // Ten coins from the start to the end; nothing without both or while the oracle button is hidden.
  void play_gold_ani(std::optional<engine::Vec2> start, std::optional<engine::Vec2> end);
  int64_t gold_animations() const { return gold_anis_; }
  // The new-player button: image, scale and place (each coordinate defaulting to its first place).
  void reset_btn_new_player(std::optional<std::string> path, std::optional<double> x, std::optional<double> y,
                            std::optional<double> scale);
  void set_btn_new_player_visible(bool shown);
  const engine::Node& btn_new_player() const { return *btn_new_player_; }

 private:
  std::shared_ptr<engine::Node> btn_new_player_;
  std::shared_ptr<engine::Node> btn_qiu_qian_;
  VisibleSize size_;
  int64_t gold_anis_ = 0;
  int64_t calls_ = 0;
  int64_t checks_ = 0;
};

// Gift flights between the views' gift places.
class frame_gift_play : public engine::Node {
 public:
  struct Flight {
    int64_t from_view, to_view, gift, count;
    double scale;
  };
  static std::shared_ptr<frame_gift_play> create() { return std::make_shared<frame_gift_play>(); }
  void init() {}
  // One place per view; none clears them.
  void init_gift_pos(std::optional<std::vector<engine::Vec2>> places);
  // Nothing without places, for a view beyond them or for a gift outside 0 to 4.
  void play_gift_times(int64_t from_view, int64_t to_view, int64_t gift, int64_t count, double scale = 1);
  const std::vector<Flight>& flights() const { return flights_; }

 private:
  std::vector<engine::Vec2> places_;
  std::vector<Flight> flights_;
};

// The speech and emotion bubbles of the views.
class frame_chat_player : public engine::Node {
 public:
  struct Shown {
    int64_t view;
    std::string text;  // the phrase, or "emotion N"
  };
  static std::shared_ptr<frame_chat_player> create() { return std::make_shared<frame_chat_player>(); }
  void init() {}
  // One bubble pair per entry, in view order.
  void init_chat_play(const engine::Json& list);
  void set_chat_list(std::vector<std::string> phrases) { phrases_ = std::move(phrases); }
  // Nothing when the view exceeds the bubbles or the phrase number the phrases.
  void show_chat_text(int64_t view, int64_t phrase);
  // Nothing for a view beyond the bubbles or a negative emotion.
  void show_emotion_ani(int64_t view, int64_t emotion);
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  int64_t bubbles_ = 0;
  std::vector<std::string> phrases_;
  std::vector<Shown> shown_;
};

// The red-packet countdown banner of the top layer.
class frame_redpack_rain_hint : public engine::Node {
 public:
  static std::shared_ptr<frame_redpack_rain_hint> create() { return std::make_shared<frame_redpack_rain_hint>(); }
  void init() { set_visible(false); }
  // Shows the text, "{TIME}" as the remaining mm:ss, while the start time has not passed; else hides.
  void setStartTime(int64_t start_time, std::string text);
  void update_second();
  int64_t update_count() const { return calls_; }
  int64_t start_time() const { return start_time_; }
  const std::string& shown_text() const { return shown_; }

 private:
  void refresh();
  int64_t start_time_ = 0;
  std::string text_;
  std::string shown_;
  int64_t calls_ = 0;
};

// The red-packet rain of the top layer.
class frame_redpack_rain : public engine::Node {
 public:
  static std::shared_ptr<frame_redpack_rain> create() { return std::make_shared<frame_redpack_rain>(); }
  void init(VisibleSize size);
  void set_win_size(double width, double height) { set_content_size(width, height); }
  void play_redpack(int64_t packet_id);
  int64_t packet_id() const { return packet_id_; }

 private:
  int64_t packet_id_ = 0;
};

}  // namespace client
