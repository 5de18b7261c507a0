#pragma once
// The frame's part of a game's end-of-hand window: the collusion report button and window, the
// task panel that claims finished tasks after each hand, the base-score and ticket labels with
// the ticket-relief hints, and the check whether the payouts still leave the player short of gold.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/json.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace engine {
class Button;
class ImageView;
class Label;
}  // namespace engine

namespace client {

class frame_report_win;
class frame_task_win;

class frame_finish_base : public frame_window {
 public:
  // Builds everything (the base's own `init`) and starts listening to "frame_game_result".
  explicit frame_finish_base(VisibleSize size);
  ~frame_finish_base() override;

  // The room's base score and ticket; nothing for a player below 8 experience points.
  void set_base_tax(std::optional<double> base, std::optional<double> tax);
  // The hand's result arrived: refills the report list and sets the ticket hint.
  void set_game_result();
  void on_btn_tax_tips();
  void on_btn_buy_vip();
  void on_btn_report();
  // Asks the task panel for the game's tasks (the room's game by default).
  void show_task_win(std::optional<int64_t> game_id = std::nullopt);
  void close_task_win();
  void set_task_size(std::optional<double> width, std::optional<double> height);
  frame_task_win* get_task_win() const { return _task_win.get(); }
  frame_report_win* get_report_win() const { return report_win.get(); }
  // The estimate of the gold once every pending payment has come; opens the broke offers when short.
  void show_task_callback(int64_t total_count, int64_t award_count, const engine::Json& award_list);

  engine::Button& report_button() const { return *_btn_report; }
  engine::Label& base_label() const { return *_difen_label; }
  engine::Label& ticket_label() const { return *_taifei_label; }
  engine::ImageView& delete_line() const { return *_delete_line; }
  engine::ImageView& tax_tip() const { return *_tips_taifei; }
  engine::ImageView& tax_hint() const { return *_hint_taifei; }
  int64_t tax_type() const { return m_tax_type; }

 private:
  void build();

  std::shared_ptr<engine::Button> _btn_report;
  std::shared_ptr<frame_task_win> _task_win;
  std::shared_ptr<frame_report_win> report_win;
  std::shared_ptr<engine::Label> _difen_label, _taifei_label;
  std::shared_ptr<engine::ImageView> _delete_line, _tips_taifei, _hint_taifei;
  double m_base = 0, m_tax = 0;
  int64_t m_tax_type = 0;
  std::optional<int64_t> listener_;
  VisibleSize size_;
};

}  // namespace client
