#pragma once
// The report windows: one player for an offending avatar or nickname, or two or more players of
// the table for playing together. Both send `SUB_GAME_REPORT` and close.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/image_view.h"
#include "engine/json.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace engine {
class Button;
class Label;
class ScrollView;
class UICustomImage;
}  // namespace engine

namespace client {

class UILabelEx3;

// One reason row of the single window: the whole row takes the touch and toggles its tick.
class frame_report_single_item : public engine::ImageView {
 public:
  using Callback = std::function<void(int64_t select)>;
  static std::shared_ptr<frame_report_single_item> create() { return std::make_shared<frame_report_single_item>(); }
  void init(const std::string& text, Callback callback);
  void set_select(int64_t select);
  int64_t select() const { return m_select; }
  engine::ImageView& mark() const { return *mark_; }

 private:
  int64_t m_select = 0;
  Callback callback;
  std::shared_ptr<engine::ImageView> mark_;
};

class frame_report_win_single : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_report_win_single> create(VisibleSize size) {
    return std::make_shared<frame_report_win_single>(size);
  }
  // Builds the window hidden, both reasons unticked, the report button disabled.
  void init();
  // The name cut to 150 points inside the centred sentence.
  void set_name(const std::string& name);
  void set_userid(int64_t user_id) { m_userid = user_id; }
  void clear();
  // Row 1 the avatar, 2 the nickname.
  void on_select(int64_t index, int64_t select);
  void on_btn_report();
  void on_btn_close();

  int64_t user_id() const { return m_userid; }
  const std::string& name() const { return name_; }
  bool report_enabled() const;
  const std::vector<std::shared_ptr<engine::Label>>& sentence() const { return sentence_; }
  const std::vector<std::shared_ptr<frame_report_single_item>>& reasons() const { return reasons_; }

 private:
  void lay_sentence();

  int64_t m_userid = 0;
  int64_t m_isSelect[3] = {0, 0, 0};  // by reason, from 1
  std::string name_;
  std::vector<std::shared_ptr<engine::Label>> sentence_;  // the five pieces, the name third
  std::vector<std::shared_ptr<frame_report_single_item>> reasons_;
  std::shared_ptr<engine::Button> btn_report_;
};

// One player row of the collusion window.
class frame_report_item : public engine::ImageView {
 public:
  using Callback = std::function<void(int64_t select)>;
  static std::shared_ptr<frame_report_item> create() { return std::make_shared<frame_report_item>(); }
  void init(Callback callback);
  void set_head(int64_t user_id, int64_t face_id, int64_t sex);
  void set_name(const std::string& name);
  void set_gold(int64_t amount);
  int64_t select() const { return m_select; }
  engine::Button& tick_box() const { return *box_; }
  engine::Label& amount() const { return *gold_; }
  UILabelEx3& name_label() const { return *name_; }

 private:
  int64_t m_select = 0;
  Callback callback;
  engine::Color3B m_color_win{255, 144, 0};
  engine::Color3B m_color_lose{211, 66, 8};
  std::shared_ptr<engine::Button> box_;
  std::shared_ptr<engine::ImageView> mark_;
  std::shared_ptr<engine::UICustomImage> head_;
  std::shared_ptr<UILabelEx3> name_;
  std::shared_ptr<engine::Label> gold_;
};

class frame_report_win : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_report_win> create(VisibleSize size) { return std::make_shared<frame_report_win>(size); }
  // Builds the window hidden with an empty list and the report button disabled.
  void init();
  // One row per user record; anything but a list is ignored.
  void set_user_item(const engine::Json& records);
  void set_user_item(const std::vector<engine::Json>& records) { set_user_item(engine::Json(records)); }
  void on_select(size_t index, int64_t select);
  void on_btn_report();
  void on_btn_close();

  const std::vector<engine::Json>& user_items() const { return records_; }
  const std::vector<std::shared_ptr<frame_report_item>>& rows() const { return _user_item; }
  bool report_enabled() const;
  engine::ScrollView& list() const { return *list_; }

 private:
  std::vector<std::shared_ptr<frame_report_item>> _user_item;
  std::vector<int64_t> m_isSelect;
  std::vector<int64_t> m_userid;
  std::vector<engine::Json> records_;
  double _scroll_width = 600;
  std::shared_ptr<engine::ScrollView> list_;
  std::shared_ptr<engine::Button> btn_report_;
};

}  // namespace client
