#pragma once
// The relief hint: after a granted relief it shows the gold granted and the claims or relief cards
// left, and closes itself after a countdown on the frame's one-second tick. Kinds: 1 the daily
// relief money, 2 a basic relief card, 3 a pro relief card.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/button.h"
#include "engine/label.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace client {

class frame_relief_hint : public frame_window {
 public:
  static constexpr int64_t kDefaultSeconds = 10;

  using frame_window::frame_window;
  static std::shared_ptr<frame_relief_hint> create(VisibleSize size) { return std::make_shared<frame_relief_hint>(size); }
  // Builds the window hidden.
  void init();
  // Fills the window for a kind; false when it cannot be shown (a kind outside 1 to 3, or the
  // daily relief before its data is known).
  bool set_data(int64_t relief_type);
  // Shows the kind with a countdown of `time` seconds (10 when none); 0 does nothing at all.
  void show_hint_windows(int64_t relief_type, std::optional<int64_t> time = std::nullopt);
  // The countdown: one second off while shown, hidden once it stood at 0.
  void update_second() override;
  void on_btn_close() { show_window(false); }

  int64_t seconds_left() const { return m_time; }
  engine::ImageView* kind_image() const { return kind_.get(); }
  engine::LabelBMFont* amount() const { return amount_.get(); }
  engine::Label* tip_lead() const { return tip_lead_.get(); }
  engine::Label* tip_count() const { return tip_count_.get(); }
  engine::Label* seconds_text() const { return seconds_.get(); }
  engine::Button* btn_close() const { return btn_close_.get(); }

 private:
  void set_seconds(int64_t seconds);

  int64_t m_time = kDefaultSeconds;
  std::shared_ptr<engine::ImageView> kind_;
  std::shared_ptr<engine::LabelBMFont> amount_;
  std::shared_ptr<engine::Label> tip_lead_, tip_count_, seconds_;
  std::shared_ptr<engine::Button> btn_close_;
};

}  // namespace client
