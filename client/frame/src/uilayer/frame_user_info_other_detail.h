#pragma once
// The other player's detail window: his full hall record, and the kick-out card that asks the
// server to remove him from the room (or offers the shop without a card).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"
#include "client/frame/src/uilayer/frame_user_info_win.h"

namespace client {

class frame_user_info_other_detail : public frame_user_info_win {
 public:
  explicit frame_user_info_other_detail(VisibleSize size);
  static std::shared_ptr<frame_user_info_other_detail> create(VisibleSize size) {
    return std::make_shared<frame_user_info_other_detail>(size);
  }

  // Hides the window, builds the widgets and starts listening.
  void init();
  void update_second() override;

  void load_prop_info() override;
  void refresh_user_prop() override;
  void refresh_user_data() override;
  void set_vip(int64_t level, int64_t end_time) { view_.set_vip(level, end_time); }

  void on_btn_close();
  void on_btn_ti();

  const user_record_view& view() const { return view_; }
  engine::Button& kick_button() const { return *btn_ti_; }
  int64_t kick_cards() const { return m_ti_card; }

 private:
  int64_t m_ti_card = 0;
  int64_t m_vip_time = 0;
  user_record_view view_;
  std::shared_ptr<engine::Button> btn_ti_;
};

}  // namespace client
