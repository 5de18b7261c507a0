#pragma once
// The frame object's window services: how each frame window is made (once, on first use), placed,
// fed and shown or hidden, and the relief, broke and background flows that run through them. The
// frame object owns this part of itself; games reach it only through `frame_tools`.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"
#include "client/frame/src/frame_tools.h"

namespace engine {
class Node;
class ImageView;
}  // namespace engine

namespace client {

class frame_interface;
class frame_config_win;
class frame_user_info_self;
class frame_user_info_other;
class frame_user_info_other_detail;
class frame_chat_win;
class frame_task_win;
class frame_report_win_single;
class frame_report_win;
class frame_relief_hint;
class frame_broke_win_1;
class frame_broke_win_2;
class frame_lose_compensate;

class frame_window_services {
 public:
  explicit frame_window_services(frame_interface& frame);
  ~frame_window_services();
  frame_window_services(const frame_window_services&) = delete;
  frame_window_services& operator=(const frame_window_services&) = delete;

  // Settings: 1 plain, 2 with the table backgrounds; the first call's type decides for good.
  void open_config_win(int64_t win_type);
  void on_btn_select_bg(int64_t index);
  void set_bg_img(const std::string& path);

  // Hint data: `str_con`, `type` (0 one button), `str_left`, `str_right`; the callbacks beside.
  void open_hint_win(const engine::Json& data, std::function<void()> callback_left = nullptr,
                     std::function<void()> callback_right = nullptr);

  // Information windows.
  void open_self_user_info();
  void init_other_user_info_win_data(const engine::Json& list);
  void open_other_user_info_with_chair(int64_t chair);
  void open_other_user_info_with_userid(int64_t user_id);
  bool is_user_info_win_open(int64_t chair) const;
  // None or -1: every other player's window.
  void close_other_user_info_win(std::optional<int64_t> chair);
  void open_other_user_info_detail(int64_t user_id);

  // Chat windows and the table's bubbles and gifts.
  void open_chat_left_win();
  void open_chat_right_win();
  void close_chat_win();
  // 1 when the left window is visible, plus 2 when the right one is.
  int64_t is_chat_win_open() const;
  void init_game_chat(std::vector<std::string> list);
  void init_chat_play(const engine::Json& list);
  void init_gift_pos(std::optional<std::vector<engine::Vec2>> places);

  // Tasks, exit and reports.
  void open_task_win(double scale, int64_t game_id);
  void close_task_win();
  void open_exit_win(std::function<void()> exit_callback, std::optional<engine::Json> data);
  void open_single_report_win(int64_t user_id, const std::string& name);
  void open_report_win();

  // Relief money: true when a request was sent.
  bool get_relief_gold();
  void open_relief_hint(int64_t type);

  // Broke offers.
  void open_broke_win();
  // Offers {`type`, `list`}: 0 one large offer, 1 up to three small ones, else the simple shop.
  void set_broke_guide_data(const engine::Json& offers);
  void close_broke_win_with_gold_up();
  void close_broke_win();

  // Defeat compensation (frame message 10022).
  void open_lose_compensate(int64_t times_left, int64_t gold, int64_t ingots, int64_t price, const std::string& key);

  // Seat-side buttons and the red-packet views.
  void set_redpack_win_size(double width, double height);
  void set_redpack_win_pos(double x, double y);
  void set_redpack_hint_pos(double x, double y);

  // Tear-down: the information windows stop listening.
  void destroy_info_windows();

  // The windows made so far (null until first use), non-owning.
  frame_config_win* config_win() const { return config_win_.get(); }
  frame_user_info_self* user_info_self() const { return user_info_self_.get(); }
  frame_user_info_other* user_info_other(int64_t chair) const;
  frame_user_info_other_detail* user_info_other_detail() const { return user_info_other_detail_.get(); }
  frame_chat_win* chat_win_left() const { return chat_win_left_.get(); }
  frame_chat_win* chat_win_right() const { return chat_win_right_.get(); }
  frame_task_win* task_win() const { return task_win_.get(); }
  frame_report_win_single* single_report_win() const { return single_report_win_.get(); }
  frame_report_win* report_win() const { return report_win_.get(); }
  frame_relief_hint* relief_win() const { return relief_win_.get(); }
  frame_broke_win_1* broke_win_1() const { return broke_win_1_.get(); }
  frame_broke_win_2* broke_win_2() const { return broke_win_2_.get(); }
  frame_lose_compensate* lose_compensate() const { return lose_compensate_.get(); }
  engine::ImageView* bg_img() const { return bg_img_.get(); }
  std::optional<int64_t> bg_index() const { return bg_index_; }
  const std::vector<std::string>& chat_phrases() const { return m_char_str_list; }

 private:
  engine::Vec2 centre() const;
  template <class W>
  W& in_window_layer(std::shared_ptr<W>& slot);
  frame_user_info_other& other_win(int64_t chair);
  void hide_other_windows(std::optional<int64_t> except);
  void simple_shop_broke() const;

  frame_interface& frame_;
  std::shared_ptr<frame_config_win> config_win_;
  std::shared_ptr<frame_user_info_self> user_info_self_;
  std::vector<std::shared_ptr<frame_user_info_other>> user_info_other_list_;  // slot chair + 1
  std::shared_ptr<frame_user_info_other_detail> user_info_other_detail_;
  std::shared_ptr<frame_chat_win> chat_win_left_;
  std::shared_ptr<frame_chat_win> chat_win_right_;
  std::shared_ptr<frame_task_win> task_win_;
  std::shared_ptr<frame_report_win_single> single_report_win_;
  std::shared_ptr<frame_report_win> report_win_;
  std::shared_ptr<frame_relief_hint> relief_win_;
  std::shared_ptr<frame_broke_win_1> broke_win_1_;
  std::shared_ptr<frame_broke_win_2> broke_win_2_;
  std::shared_ptr<frame_lose_compensate> lose_compensate_;
  std::shared_ptr<engine::ImageView> bg_img_;
  std::optional<int64_t> bg_index_;
  std::vector<std::string> m_char_str_list;
};

}  // namespace client
