#pragma once
// `frame_layer`: the one frame object while the client sits at a table. The entry callback `init`
// makes it and every other host callback is forwarded to it. It stacks its layers over the host's
// scene layer, starts the host wrapper and the frame state, creates the game, refreshes the seat
// records when the host reports players, handles the back key, ticks once a second and fans the
// tick out. It owns the game object and the frame's widgets; the scene graph owns the nodes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "client/frame/src/frame_interface.h"
#include "client/frame/src/frame_tools.h"
#include "host/entry.h"

namespace engine {
class Node;
}

namespace client {

class game_layer_base;
class frame_update_clock;
class frame_mid_ui;
class frame_gift_play;
class frame_chat_player;
class frame_redpack_rain_hint;
class frame_redpack_rain;
class frame_test_win;
class frame_bugle_bar;
class frame_hint_win;
class frame_exit_win;
class frame_window;
class frame_window_services;

// The z-orders of the frame's layers over the host's scene layer.
namespace LAYER_ZORDER {
inline constexpr int bg = 0;
inline constexpr int game = 2;
inline constexpr int window_middle = 3;
inline constexpr int window = 4;
inline constexpr int top = 5;
inline constexpr int test_win = 6;
}  // namespace LAYER_ZORDER

class frame_layer : public frame_interface {
 public:
  frame_layer();
  ~frame_layer() override;
  frame_layer(const frame_layer&) = delete;
  frame_layer& operator=(const frame_layer&) = delete;

  // Start-up over the host's scene layer.
  void init(host::Layer layer, VisibleSize visibleSize);
  void loadPlist();
  void unLoadplist();

  // Host callbacks.
  void on_game_user_enter(int64_t userid, int chairid, bool look);
  void on_game_user_left(int64_t userid, int chairid, bool look);
  void on_game_user_status(int64_t userid, int chairid, bool look, bool offline);
  void on_game_user_data(int64_t userid, int chairid, bool look);
  void on_game_user_score(int64_t userid, int chairid, bool look);
  void on_system_message(int kind, const std::string& chat);
  void on_game_scene_message(int status, bool look, const std::string& data);
  void on_click_back();
  void on_click_menu();
  void on_tip_data(int param_id, bool bool_show);
  void on_game_message(int id, const std::string& data);
  void on_push_data(int param_id, const std::string& param_data);
  void on_push_lobby_data(const std::string& param_id, int64_t userid, const std::string& param_data);

  // Tear-down: the game first, then the windows, the atlases, the clock and the textures.
  void destroy();
  // The one-second fan-out.
  void update();

  // The frame's back handling: the exit window while the table is free, else the question
  // whether to return to the hall.
  void on_menu_btn_back() override;
  // Table chat at a view (1 to 4): a quick phrase below 1000, else an emotion.
  void show_chat(int64_t view, int64_t chat) override;
  // Gift flights between two views (1 to 4).
  void play_gift(int64_t view_from, int64_t view_to, int64_t gift_id, int64_t gift_count, double scale) override;
  // The debug text window, made once over everything (at start-up only when switched on).
  void start_test_win();
  // Prints the text and appends it to the debug text window when that window is open.
  void add_test_win_text(const std::string& text) override;
  // Closes the broke offers once the own gold is back (the offers are made on first use).
  void close_broke_win_with_gold_up();

  double get_screen_gap() const override { return m_screenGap; }
  VisibleSize get_visible_size() const override { return visibleSize; }
  game_layer_base* game() const override { return game_layer.get(); }

  // The layers, for the game's additions and for inspection.
  const std::shared_ptr<engine::Node>& get_main_layer() const { return main_layer; }
  const std::shared_ptr<engine::Node>& get_bg_layout() const override { return bg_layout; }
  const std::shared_ptr<engine::Node>& get_game_layout() const { return game_Layout; }
  const std::shared_ptr<engine::Node>& get_mid_layout() const override { return game_window_middle_layout; }
  const std::shared_ptr<engine::Node>& get_window_layout() const override { return window_layout; }
  const std::shared_ptr<engine::Node>& get_top_layout() const override { return top_layout; }

  // The frame's widgets (null before `init`), non-owning.
  frame_update_clock* clock() const { return update_clock.get(); }
  frame_mid_ui* mid_ui() const override { return ui_and_btn.get(); }
  frame_gift_play* gift_player() const override { return gift_play.get(); }
  frame_chat_player* chat_player() const override { return chat_play.get(); }
  frame_redpack_rain_hint* redpack_rain_hint() const override { return m_redpack_rain_hint.get(); }
  frame_redpack_rain* redpack_rain() const override { return m_redpack_rain.get(); }
  frame_hint_win* hint_win() const { return m_hint_win.get(); }
  frame_exit_win* exit_win() const { return m_exit_win.get(); }
  frame_test_win* test_win() const { return m_test_win.get(); }
  frame_bugle_bar* bugle_bar() const { return m_bugle_bar.get(); }

  // The windows of the window layer, made on first use.
  frame_hint_win& get_hint_win() override;
  frame_exit_win& get_exit_win() override;
  // The window services (the frame's popups beyond the hint and exit windows), made on first use.
  frame_window_services& windows() override;

 private:
  double m_screenGap = 0;
  std::shared_ptr<engine::Node> main_layer;
  VisibleSize visibleSize;
  std::shared_ptr<engine::Node> bg_layout;
  std::shared_ptr<engine::Node> game_Layout;
  std::shared_ptr<engine::Node> game_window_middle_layout;
  std::shared_ptr<engine::Node> window_layout;
  std::shared_ptr<engine::Node> top_layout;

  std::unique_ptr<game_layer_base> game_layer;
  std::shared_ptr<frame_update_clock> update_clock;
  std::optional<int64_t> clock_callback_id;
  std::shared_ptr<frame_mid_ui> ui_and_btn;
  std::shared_ptr<frame_gift_play> gift_play;
  std::shared_ptr<frame_chat_player> chat_play;
  std::shared_ptr<frame_redpack_rain_hint> m_redpack_rain_hint;
  std::shared_ptr<frame_redpack_rain> m_redpack_rain;
  std::shared_ptr<frame_test_win> m_test_win;
  std::shared_ptr<frame_bugle_bar> m_bugle_bar;
  std::shared_ptr<frame_hint_win> m_hint_win;
  std::shared_ptr<frame_exit_win> m_exit_win;

  std::vector<std::string> m_char_str_list;
  // Information windows of other players, one slot per chair (made on first use).
  std::vector<std::shared_ptr<frame_window>> user_info_other_list;
  std::shared_ptr<frame_window> m_user_info_self;
  std::unique_ptr<frame_window_services> m_windows;
  bool destroyed_ = false;
};

}  // namespace client
