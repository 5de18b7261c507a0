#pragma once
// `frame_user_head`: the seat portrait of one screen position: avatar, head frame, noble badge,
// nickname and the gold (score in a score room) in short form. The game binds it to a seated
// player by user id; from then on it follows the frame events: new user data, gift charm, the
// oracle award and noble redraws. A tap opens the player's information window, or closes the
// other player's panel when it is already open.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/image_view.h"
#include "engine/json.h"
#include "engine/label.h"

namespace engine {
class UICustomImage;
}

namespace client {

class UILabelEx3;

class frame_user_head : public engine::ImageView {
 public:
  // Builds every part and starts listening; the head is unbound (user id -1).
  frame_user_head();
  static std::shared_ptr<frame_user_head> create();

  // Scales the portrait group (1 when none is given); name and amount keep their size.
  void set_head_scale(std::optional<double> scale);
  // Binds the head to that user and shows his record; an id the frame state does not hold leaves
  // the head as it was.
  void set_userid(int64_t userid);
  // Shows a record: ids, amount, name, sex, badge, avatar and head frame.
  void set_user_data(const engine::Json& user_data);

  // The short amount text: whole 万 above 10,000,000, one decimal of 万 from 100,000, two from
  // 10,000, the plain number below; digits beyond are cut, never rounded.
  static std::string gold_text(int64_t amount);

  // Parts the game reaches directly (its clock goes on the avatar, it dresses the amount's
  // background, hides the icon and moves the name), and the others for inspection.
  engine::ImageView* head() const { return head_.get(); }
  engine::ImageView* gold_bg() const { return gold_bg_.get(); }
  engine::ImageView* gold_img() const { return gold_img_.get(); }
  UILabelEx3* name_label() const { return name_label_.get(); }
  engine::ImageView* head_bg() const { return head_bg_.get(); }
  engine::ImageView* head_fg() const { return head_fg_.get(); }
  engine::ImageView* name_bg() const { return name_bg_.get(); }
  engine::LabelBMFont* gold_label() const { return gold_label_.get(); }
  // Corner slot 1 to 4 (slot 4 holds the noble badge); null outside.
  engine::ImageView* img_corner(int slot) const;
  engine::ImageView* img_charm_up() const { return img_charm_up_.get(); }
  engine::Label* label_charm_up() const { return label_charm_up_.get(); }
  engine::LabelBMFont* gold_up_label() const { return gold_up_label_.get(); }

  int64_t userid() const { return m_userid_; }
  int64_t faceid() const { return m_faceid_; }
  int64_t sex() const { return m_sex_; }
  int64_t gold() const { return m_gold_; }
  const std::string& name() const { return m_name_; }
  int64_t vip() const { return m_vip_; }
  double head_scale() const { return m_head_scale_; }
  int64_t chair_id() const { return m_chair_id_; }
  int64_t vip_time() const { return m_vip_time_; }
  std::optional<int64_t> head_frame_id() const { return m_head_frame_id_; }

 private:
  void listen();
  void draw_noble(const engine::Json& user_data);
  void redraw();
  void place_amount();
  // Rises a label from the avatar's centre to just above it, then fades it away.
  void rise(engine::Node& label);
  void rise_charm(double charm);
  void rise_gold(double gold);
  void on_tap();
  void on_gift_charm(const engine::Json& data);
  void on_oracle_gold(const engine::Json& data);

  std::shared_ptr<engine::ImageView> head_bg_;
  std::shared_ptr<engine::ImageView> head_;
  engine::UICustomImage* custom_head_ = nullptr;  // the host's avatar widget when it offers one
  std::shared_ptr<engine::ImageView> img_charm_up_;
  std::shared_ptr<engine::Label> label_charm_up_;
  std::shared_ptr<engine::LabelBMFont> gold_up_label_;
  std::shared_ptr<engine::ImageView> head_fg_;
  std::array<std::shared_ptr<engine::ImageView>, 4> img_corner_;
  std::shared_ptr<engine::ImageView> name_bg_;
  std::shared_ptr<UILabelEx3> name_label_;
  std::shared_ptr<engine::ImageView> gold_bg_;
  std::shared_ptr<engine::ImageView> gold_img_;
  std::shared_ptr<engine::LabelBMFont> gold_label_;

  int64_t m_userid_ = -1;
  int64_t m_faceid_ = -1;
  int64_t m_sex_ = -1;
  int64_t m_gold_ = 0;
  std::string m_name_;
  int64_t m_vip_ = 0;
  double m_head_scale_ = 1;
  double m_name_length_ = 150;
  int64_t m_chair_id_ = -1;
  int64_t m_vip_time_ = 0;
  std::optional<int64_t> m_head_frame_id_;

  // The listeners hold this only weakly: once the head is gone they ask to be removed.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace client
