#pragma once
// The own information window: the player's hall record and his double card, amulet and
// score-clear card. A popup of the window layer, closed only by its close button.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"
#include "client/frame/src/uilayer/frame_user_info_win.h"

namespace engine {
class Button;
class ImageView;
class Label;
class LabelBMFont;
class UICustomImage;
}  // namespace engine

namespace client {

class UILabelEx3;

class frame_user_info_self : public frame_user_info_win {
 public:
  explicit frame_user_info_self(VisibleSize size);
  static std::shared_ptr<frame_user_info_self> create(VisibleSize size) {
    return std::make_shared<frame_user_info_self>(size);
  }

  // Hides the window, reads the two props' captions, builds the widgets and starts listening.
  void init(int64_t game_id);
  void update_second() override;

  void load_prop_info() override;
  void refresh_user_prop() override;
  void refresh_user_data() override;
  void set_vip(int64_t level, int64_t end_time);
  void use_prop(int64_t prop_id);
  void user_prop_callback(int64_t code, int64_t prop_id);

  void on_btn_close();
  void on_btn_double_card();
  void on_btn_amulet();
  void on_btn_score_clear();

  // What the window shows, for its owner and its tests.
  int64_t game_id() const { return m_game_id; }
  int64_t amulet_count() const { return m_amulet; }
  int64_t double_card_count() const { return m_double_card; }
  int64_t score_clear_count() const { return m_score_clear_card; }
  engine::Label& score_label() const { return *view_.score; }
  engine::Label& win_rate_label() const { return *view_.win_rate; }
  engine::Label& record_label() const { return *view_.record; }
  engine::Label& gold_label() const { return *view_.gold; }
  engine::Label& charm_label() const { return *view_.charm; }
  engine::Label& like_label() const { return *view_.like; }
  UILabelEx3& name_label() const { return *view_.name; }
  engine::ImageView& sex_icon() const { return *view_.sex; }
  engine::ImageView& noble_badge() const { return *view_.vip; }
  engine::LabelBMFont& noble_label() const { return *view_.vip_label; }
  engine::ImageView& noble_overlay() const { return *view_.vip_unable; }
  engine::ImageView& head_frame() const { return *view_.head_frame; }
  engine::UICustomImage& portrait() const { return *view_.head; }
  engine::Button& double_card_button() const { return *btn_double_; }
  engine::Button& amulet_button() const { return *btn_amulet_; }
  engine::Button& score_clear_button() const { return *btn_clear_; }
  engine::Label& double_card_text() const { return *double_text_; }
  engine::Label& amulet_text() const { return *amulet_text_; }

 private:
  // One timed prop's button and label by its end time and count.
  void refresh_score_clear();
  void refresh_timed_prop(engine::Button& button, engine::Label& text, int64_t end_time, int64_t count,
                          bool shop, int64_t now);
  void on_timed_prop(int64_t prop_id, int64_t end_time, int64_t count, const char* question);

  int64_t m_game_id = 0;
  int64_t m_amulet = 0, m_double_card = 0, m_score_clear_card = 0;
  int64_t m_amulet_time = 0, m_double_card_time = 0, m_vip_time = 0;
  std::string m_prop_data_amulet, m_prop_data_double_card;

  user_record_view view_;
  std::shared_ptr<engine::Button> btn_double_, btn_amulet_, btn_clear_;
  std::shared_ptr<engine::Label> double_text_, amulet_text_;
};

}  // namespace client
