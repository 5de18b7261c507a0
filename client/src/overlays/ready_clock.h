#pragma once
// `ready_clock`: a badge that counts whole seconds down to 0 with a warning tick in each of the
// last five seconds and, when asked, leaves the table at 0 (`game_event::on_start_time_over`).
// The settlement window shows one; the game keeps another off screen as the table-lock timer.
#include <cstdint>
#include <memory>
#include <optional>

#include "client/frame/src/frame_tools.h"
#include "engine/image_view.h"
#include "engine/label.h"

namespace client {

class ready_clock : public engine::ImageView {
 public:
  static constexpr const char* kBadge = "finish_time.png";
  static constexpr const char* kFont = "resources/number_gold/sorvik_nzdjs.fnt";
  // The warning tick sounds once the count stands at this many seconds or fewer.
  static constexpr int64_t kWarnFrom = 5;

  // The size is not used.
  static std::shared_ptr<ready_clock> create(VisibleSize size = {});
  void init(VisibleSize size = {});
  // Seconds above 0 start (or restart) the count; none or not above 0 hide and stop it. The leave
  // at 0 runs only with `exit`.
  void set_ready_clock(std::optional<int64_t> seconds, bool exit = false);

  int64_t int_time() const { return int_time_; }
  bool counting() const { return counting_; }
  bool exits() const { return exit_; }
  engine::LabelBMFont* clock_num() const { return clock_num_.get(); }
  void update(double dt) override;

 private:
  void stop_warning();

  std::shared_ptr<engine::LabelBMFont> clock_num_;
  int64_t int_time_ = -1;
  // Time gathered towards the next step; a restart keeps what a stopped run left over.
  double fTimer_ = 0;
  bool exit_ = false;
  bool counting_ = false;
  std::optional<int> warning_;  // the handle of the last warning tick started
};

}  // namespace client
