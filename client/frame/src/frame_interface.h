#pragma once
// `frame_interface`: what the frame's windows, services and the frame API need of the one frame
// object: its size and layers, its widgets and windows, table chat, gift flights and the debug
// text. The frame object implements it; only the code that makes the frame object sees its class.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {
class Node;
}

namespace client {

class game_layer_base;
class frame_mid_ui;
class frame_gift_play;
class frame_chat_player;
class frame_redpack_rain_hint;
class frame_redpack_rain;
class frame_hint_win;
class frame_exit_win;
class frame_window_services;

class frame_interface {
 public:
  virtual ~frame_interface() = default;

  virtual engine::Size get_visible_size() const = 0;
  virtual double get_screen_gap() const = 0;
  // The game object, null before it is made and after the tear-down.
  virtual game_layer_base* game() const = 0;

  // The layers over the host's scene layer.
  virtual const std::shared_ptr<engine::Node>& get_bg_layout() const = 0;
  virtual const std::shared_ptr<engine::Node>& get_mid_layout() const = 0;
  virtual const std::shared_ptr<engine::Node>& get_window_layout() const = 0;
  virtual const std::shared_ptr<engine::Node>& get_top_layout() const = 0;

  // The frame's widgets (null before start-up), non-owning.
  virtual frame_mid_ui* mid_ui() const = 0;
  virtual frame_gift_play* gift_player() const = 0;
  virtual frame_chat_player* chat_player() const = 0;
  virtual frame_redpack_rain_hint* redpack_rain_hint() const = 0;
  virtual frame_redpack_rain* redpack_rain() const = 0;
  // The windows of the window layer and the window services, made on first use.
  virtual frame_hint_win& get_hint_win() = 0;
  virtual frame_exit_win& get_exit_win() = 0;
  virtual frame_window_services& windows() = 0;

  // Table chat at a view (1 to 4): a quick phrase below 1000, else an emotion.
  virtual void show_chat(int64_t view, int64_t chat) = 0;
  // Gift flights between two views (1 to 4).
  virtual void play_gift(int64_t view_from, int64_t view_to, int64_t gift_id, int64_t gift_count, double scale) = 0;
  // Prints the text and appends it to the debug text window when that window is open.
  virtual void add_test_win_text(const std::string& text) = 0;
  // The frame's back handling.
  virtual void on_menu_btn_back() = 0;
};

}  // namespace client
