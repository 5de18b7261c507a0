#pragma once
// `finish_layer`: the settlement window at the end of every hand (result title, own score change,
// one row per chair, the winner's melds and hand, the fan panel, the bottom buttons and the ready
// countdown), on the frame's settlement base. Rows are `CUserInfoItem`. Chairs in; the rows are by
// chair (index chair).
//
// The window stands at the screen's centre and is shown and hidden by plain visibility: the
// base's backdrop stays on, so while the window shows, the table under it is dimmed and untouched.
// Everything of a won or lost hand lies on the result panel; a drawn hand shows its image instead.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/uilayer/frame_finish_base.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/game/game_protocol.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/progress.h"

namespace client {

class ready_clock;
class button_event;

// One row of the settlement window, placed by its centre.
class CUserInfoItem : public engine::ImageView {
 public:
  // The rows stand right of the task panel's column, which the window shows at its left edge for
  // its first 2 s, on every screen from 4:3 (whose right edge is 215 left of the window's centre).
  static constexpr double row_width = 535;
  static constexpr double row_height = 62;
  static constexpr double row_x = 57.5;  // the rows' centre from the result panel's centre

  static std::shared_ptr<CUserInfoItem> create(VisibleSize size);
  void init(VisibleSize size);
  // Rows 1 to 3 carry a separator along their bottom edge.
  void initIndex(int index);
  void set_name(const std::string& name);
  void set_zhuang(bool banker);
  void set_status(int64_t status);
  void set_gold(int64_t gold);
  void set_self(bool self);
  // The table's view of the row's chair (3 own, 4 next, 1 opposite, 2 previous; -1 none).
  void set_location(int64_t viewid);
  void set_gold_status(int64_t gold_status);
  // At the end of a touch on the badge: the bubble shows for 4 s between two 0.5 s fades.
  void on_btn_gold_status(engine::TouchEventType touchType);
  void clear();

  // The gold as the row writes it: "+" and the amount, or the amount with its minus sign; in
  // ten-thousands with "万" beyond 100000 either way.
  static std::string gold_text(int64_t gold);
  // The place word of a table view: 4 "下家", 3 "自己", 2 "上家", 1 "对家"; empty for any other.
  static std::string location_word(int64_t viewid);

  engine::Label* name_label() const { return label_name.get(); }
  engine::Label* location_label() const { return label_location.get(); }
  engine::LabelBMFont* gold_label() const { return label_gold.get(); }
  engine::ImageView* banker_mark() const { return img_zhuang.get(); }
  engine::ImageView* status_image() const { return img_status.get(); }
  engine::ImageView* highlight() const { return img_userbg.get(); }
  engine::ImageView* separator() const { return img_line.get(); }
  engine::Button* gold_status_button() const { return btn_gold_status.get(); }
  engine::ImageView* hint_bubble() const { return img_hint_bg.get(); }
  engine::Label* hint_label() const { return label_hint.get(); }
  int64_t gold_status() const { return int_gold_status; }
  bool is_self() const { return bool_self; }

 private:
  std::shared_ptr<engine::ImageView> img_userbg, img_zhuang, img_status, img_line, img_hint_bg;
  std::shared_ptr<engine::Label> label_name, label_location, label_hint;
  std::shared_ptr<engine::LabelBMFont> label_gold;
  std::shared_ptr<engine::UIButtonExSmall> btn_gold_status;
  int64_t int_gold_status = 0;
  bool bool_self = false;
};

class finish_layer : public frame_finish_base {
 public:
  static constexpr double card_scale = 0.6;
  static constexpr double task_scale = 0.85;
  static constexpr double task_seconds = 2;  // the task rows are seen this long, then slide out
  static constexpr int default_ready_seconds = 10;

  explicit finish_layer(VisibleSize size);
  // Builds the window, hidden.
  void init(VisibleSize size);
  // Shows the window with its countdown (not in friend rooms) and the drawn-hand image or the
  // result panel; outside friend rooms the task panel shows the finished tasks for 2 s.
  void set_liuju(bool drawn);
  // Friend rooms: 1 only the play-again button, 2 only the record button; 0 all four; none or any
  // other value changes nothing.
  void set_window_type(std::optional<int> type);
  void init_user_item(const std::array<int64_t, GAME_PLAYER>& gold, const std::array<std::string, GAME_PLAYER>& name,
                      const std::array<int64_t, GAME_PLAYER>& status, int banker_chair,
                      const std::array<int64_t, GAME_PLAYER>& gold_status);
  void set_hu_type(int64_t hu_statu);
  // The total first, then up to five item counts; a missing or 0 item hides its row.
  void set_fan_count(const std::vector<int64_t>& fan);
  void set_score(int64_t score);
  // The winner's melds and standing tiles; `king_places` are 0-based places of gold tiles.
  void set_show_cards(const std::vector<Meld>& melds, const std::vector<int>& tiles,
                      const std::vector<int>& king_places, bool set_apart);
  // 0 win, 1 loss, 2 draw: the panel's look; any other kind hides the titles only.
  void play_animation(int kind);
  // Hidden, task panel closed, countdown stopped, the task timer cancelled.
  void hide_layer();
  // The countdown stopped and the task timer cancelled.
  void shut_clock();

  // ---- for inspection ----
  ready_clock* end_clock() const { return end_clock_.get(); }
  engine::ImageView* liuju_image() const { return img_liuju.get(); }
  engine::ImageView* panel() const { return back_ground.get(); }
  engine::ImageView* result_title() const { return img_result.get(); }
  engine::LabelBMFont* win_title() const { return img_result_win.get(); }
  engine::Node* bottom_bar() const { return ui_bottom.get(); }
  button_event* change_table_button() const { return btn_changetable.get(); }
  button_event* continue_button() const { return btn_continue.get(); }
  button_event* again_button() const { return btn_again.get(); }
  button_event* grade_button() const { return btn_grade.get(); }
  engine::Button* back_button() const { return btn_back.get(); }
  engine::ImageView* hu_type_image() const { return img_hu_type.get(); }
  engine::Label* fan_total() const { return label_fan_total.get(); }
  engine::Label* fan_row(int row) const;  // rows 1..5
  engine::Label* score_label() const { return label_score.get(); }
  engine::Label* level_label() const { return label_level.get(); }
  engine::ImageView* level_image() const { return img_score_level.get(); }
  engine::ProgressTimer* level_bar() const { return bar_level.get(); }
  engine::ImageView* level_bar_background() const { return img_bar_bg.get(); }
  engine::UICustomImage* avatar() const { return img_head.get(); }
  const std::array<std::shared_ptr<CUserInfoItem>, GAME_PLAYER>& rows() const { return table_user_item; }
  const std::vector<CSelfHandCard3DPtr>& heap_tiles() const { return table_heap_cards; }
  const std::vector<CSelfHandCard3DPtr>& hand_tiles() const { return table_hand_cards; }
  const std::vector<CSelfHandCard3DPtr>& free_tiles() const { return table_free_cards; }
  bool task_timer_pending() const;

 private:
  void build_top_group();
  void build_fan_panel();
  void build_bottom_bar();
  CSelfHandCard3DPtr take_tile();
  void cancel_task_timer();
  void on_task_timer();

  VisibleSize size_;
  std::shared_ptr<engine::ImageView> img_liuju, back_ground, img_result, img_hu_type;
  std::shared_ptr<engine::LabelBMFont> img_result_win;
  std::shared_ptr<engine::UICustomImage> img_head;
  std::shared_ptr<engine::ImageView> img_head_frame, img_score_level, img_bar_bg;
  std::shared_ptr<engine::ProgressTimer> bar_level;
  std::shared_ptr<engine::Label> label_score, label_level;
  std::shared_ptr<engine::ImageView> img_fan;
  std::shared_ptr<engine::Label> label_fan_total;
  std::array<std::shared_ptr<engine::Label>, 5> label_fan_rows{};
  std::array<std::shared_ptr<CUserInfoItem>, GAME_PLAYER> table_user_item{};
  std::shared_ptr<engine::ImageView> ui_bottom;
  std::shared_ptr<button_event> btn_changetable, btn_continue, btn_again, btn_grade;
  std::shared_ptr<ready_clock> end_clock_;
  std::shared_ptr<engine::UIButtonExSmall> btn_back;
  std::vector<CSelfHandCard3DPtr> table_heap_cards, table_hand_cards, table_free_cards;
  bool task_timer_ = false;
};

}  // namespace client
