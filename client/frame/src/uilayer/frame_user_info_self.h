#pragma once
// The own information window: the player's hall record and his double card, amulet and
// score-clear card. A popup of the window layer, closed only by its close button.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/json.h"
#include "frame/src/frame_tools.h"
#include "frame/src/uilayer/frame_user_info_common.h"
#include "frame/src/uilayer/frame_window.h"

namespace engine {
class Button;
class ImageView;
class Label;
class LabelBMFont;
class UICustomImage;
}  // namespace engine

namespace client {

class UILabelEx3;

class frame_user_info_self : public frame_window {
 public:
  explicit frame_user_info_self(VisibleSize size);
  ~frame_user_info_self() override;
  static std::shared_ptr<frame_user_info_self> create(VisibleSize size) {
    return std::make_shared<frame_user_info_self>(size);
  }

  // Hides the window, reads the two props' captions, builds the widgets and starts listening.
  void init(int64_t game_id);
  // None is ignored.
  void set_user_data(const std::optional<engine::Json>& record);
  void destroy() override;
  void update_second() override;

  void update_user_data(int64_t user_id);
  void load_prop_info();
  void refresh_user_prop();
  void refresh_user_data();
  void set_vip(int64_t level, int64_t end_time);
  void use_prop(int64_t prop_id);
  void user_prop_callback(int64_t code, int64_t prop_id);

  void on_btn_close();
  void on_btn_double_card();
  void on_btn_amulet();
  void on_btn_score_clear();

  // What the window shows, for its owner and its tests.
  const engine::Json& user_data() const { return record_; }
  const user_info_fields& fields() const { return f_; }
  int64_t game_id() const { return m_game_id; }
  const std::string& level_name() const { return m_level_name; }
  int64_t amulet_count() const { return m_amulet; }
  int64_t double_card_count() const { return m_double_card; }
  int64_t score_clear_count() const { return m_score_clear_card; }
  bool listening() const { return listener_.has_value(); }
  engine::Label& score_label() const { return *score_; }
  engine::Label& win_rate_label() const { return *win_rate_; }
  engine::Label& record_label() const { return *record_label_; }
  engine::Label& gold_label() const { return *gold_; }
  engine::Label& charm_label() const { return *charm_; }
  engine::Label& like_label() const { return *like_; }
  UILabelEx3& name_label() const { return *name_; }
  engine::ImageView& sex_icon() const { return *sex_; }
  engine::ImageView& noble_badge() const { return *vip_; }
  engine::LabelBMFont& noble_label() const { return *vip_label_; }
  engine::ImageView& noble_overlay() const { return *vip_unable_; }
  engine::ImageView& head_frame() const { return *head_frame_; }
  engine::UICustomImage& portrait() const { return *head_; }
  engine::Button& double_card_button() const { return *btn_double_; }
  engine::Button& amulet_button() const { return *btn_amulet_; }
  engine::Button& score_clear_button() const { return *btn_clear_; }
  engine::Label& double_card_text() const { return *double_text_; }
  engine::Label& amulet_text() const { return *amulet_text_; }

 private:
  // One timed prop's button and label by its end time and count.
  void refresh_timed_prop(engine::Button& button, engine::Label& text, int64_t end_time, int64_t count,
                          bool shop, int64_t now);
  void on_timed_prop(int64_t prop_id, int64_t end_time, int64_t count, const char* question);

  engine::Json record_ = engine::Json::object();
  user_info_fields f_;
  int64_t m_game_id = 0;
  std::string m_level_name;
  int64_t m_amulet = 0, m_double_card = 0, m_score_clear_card = 0;
  int64_t m_amulet_time = 0, m_double_card_time = 0, m_vip_time = 0;
  std::string m_prop_data_amulet, m_prop_data_double_card;
  std::optional<int64_t> listener_;

  std::shared_ptr<engine::ImageView> bg_, vip_, vip_unable_, head_frame_, sex_;
  std::shared_ptr<engine::LabelBMFont> vip_label_;
  std::shared_ptr<engine::UICustomImage> head_;
  std::shared_ptr<engine::Button> btn_close_, btn_double_, btn_amulet_, btn_clear_;
  std::shared_ptr<engine::Label> double_text_, amulet_text_, gold_, score_, win_rate_, record_label_, charm_, like_;
  std::shared_ptr<UILabelEx3> name_;
};

}  // namespace client
