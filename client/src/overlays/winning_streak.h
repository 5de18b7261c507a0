#pragma once
// `winning_streak`: the win-streak challenge: progress under the challenge button, a tip bubble, a
// progress window with the target, the time left and the rewards, and the reward animations.
// Points are screen points (the panel stands at the window layer's origin).
//
// The tip bubble and the window take turns: a tip cuts an open window short with a fade-out and an
// opening window cuts a tip short; `show_type` says which of them is showing (a stopped sequence
// never sets it back, the new one sets its own value).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/math.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class winning_streak : public engine::Widget {
 public:
  // What is showing.
  static constexpr int SHOW_NONE = 0;
  static constexpr int SHOW_TIP = 1;
  static constexpr int SHOW_WINDOW = 2;
  static constexpr int kCoins = 10;
  static constexpr const char* kFont = "resources/number_gold/majiang-lstz.fnt";

  static std::shared_ptr<winning_streak> create(VisibleSize size);
  void init(VisibleSize size);
  // The hours between which the time label counts down.
  void set_time(int64_t start_hour, int64_t end_hour);
  // Where the challenge button stands: the panel hangs on it.
  void set_btn_position(engine::Vec2 point);
  // Where won gold and tickets fly and rise.
  void set_self_head_position(engine::Vec2 point);
  // After 2 s "金币+" gold and "奖券+" ticket (each only above 0) rise over the own head.
  void play_text(int64_t gold, int64_t ticket);
  // Ten coins bounce around the button, then leave for the own head a tenth of a second apart.
  void play_gold_ani();
  void show_tips_string(const std::string& tips);
  // The tip of a type: 1 "连胜挑战已开启", 2 "再胜一局 豪礼加码", 3 "今日" count "次挑战奖励已领完",
  // 4 count "连胜达成", 5 "连胜中断 再接再厉"; any other type keeps the text shown last. Without a
  // count, tips 3 and 4 leave the number out.
  void show_tips(int64_t type, std::optional<int64_t> count = std::nullopt);
  // The progress window for 5 s; false hides it at once.
  void show_windows(bool show = true);
  void set_win_count(int64_t count);
  void set_aim_count(int64_t aim);
  // A missing or zero amount hides its reward item; with both missing nothing changes.
  void set_award_count(std::optional<int64_t> gold, std::optional<int64_t> ticket);

  // The per-frame step: the time label, once per whole second gathered.
  void update(double dt) override;

  // ---- for inspection ----
  engine::Vec2 btn_pos() const { return btn_pos_; }
  engine::Vec2 head_pos() const { return head_pos_; }
  int show_type() const { return show_type_; }
  int64_t number_win_count() const { return number_win_count_; }
  int64_t number_aim_count() const { return number_aim_count_; }
  int64_t start_time() const { return start_time_; }
  int64_t end_time() const { return end_time_; }
  engine::ImageView* bg() const { return bg_.get(); }
  engine::LabelBMFont* label_lian_sheng() const { return label_lian_sheng_.get(); }
  engine::ImageView* tip_lian_sheng_bg() const { return tip_lian_sheng_bg_.get(); }
  engine::Label* label_tip_lian_sheng() const { return label_tip_lian_sheng_.get(); }
  engine::ImageView* window_lian_sheng() const { return window_lian_sheng_.get(); }
  engine::LabelBMFont* label_lian_sheng_count() const { return label_lian_sheng_count_.get(); }
  engine::Label* label_lian_sheng_time() const { return label_lian_sheng_time_.get(); }
  // Reward items: 0 gold, 1 ticket; their labels; the plus sign between them.
  engine::ImageView* award_item(int i) const { return award_items_.at(static_cast<size_t>(i)).get(); }
  engine::Label* award_label(int i) const { return award_labels_.at(static_cast<size_t>(i)).get(); }
  engine::ImageView* add_sign() const { return add_sign_.get(); }
  // The texts over the head: 0 gold, 1 ticket.
  engine::LabelBMFont* label_head_gift(int i) const { return label_head_gift_.at(static_cast<size_t>(i)).get(); }
  const std::array<std::shared_ptr<engine::ImageView>, kCoins>& gold() const { return gold_; }

 private:
  // Writes both progress texts from the stored streak and target.
  void refresh_progress();
  // The bubble with its text, faded in for 5 s.
  void show_tip_text();
  // Shows the node, faded in over `fade`, for 5 s and fades it out again; `type` shows meanwhile.
  void show_for(engine::Node& node, double fade, int type);
  // Cuts the node short with a half-second fade-out.
  static void cut_short(engine::Node& node);
  void refresh_time();

  int64_t number_win_count_ = 0, number_aim_count_ = 0;
  int show_type_ = SHOW_NONE;
  int64_t start_time_ = 0, end_time_ = 0;
  engine::Vec2 btn_pos_, head_pos_;
  double time_gathered_ = 0;

  std::shared_ptr<engine::ImageView> bg_;
  std::shared_ptr<engine::LabelBMFont> label_lian_sheng_;
  std::shared_ptr<engine::ImageView> tip_lian_sheng_bg_;
  std::shared_ptr<engine::Label> label_tip_lian_sheng_;
  std::shared_ptr<engine::ImageView> window_lian_sheng_;
  std::shared_ptr<engine::LabelBMFont> label_lian_sheng_count_;
  std::shared_ptr<engine::Label> label_lian_sheng_time_;
  std::array<std::shared_ptr<engine::ImageView>, 2> award_items_;
  std::array<std::shared_ptr<engine::Label>, 2> award_labels_;
  std::shared_ptr<engine::ImageView> add_sign_;
  std::array<std::shared_ptr<engine::LabelBMFont>, 2> label_head_gift_;
  std::array<std::shared_ptr<engine::ImageView>, kCoins> gold_;
};

}  // namespace client
