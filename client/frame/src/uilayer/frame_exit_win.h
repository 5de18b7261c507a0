#pragma once
// The exit window: the gains since taking the seat, one panel that gives a reason to stay (the
// next win-streak target, the nearest unfinished task, a guide to other games of the hall or a
// plain hint) and the buttons to leave for the hall or to go on playing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image_view.h"
#include "engine/json.h"
#include "client/frame/src/uilayer/frame_task_record.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace client {

// One game of the guide: its icon button and "去" with its name.
class frame_exit_guide_item : public engine::ImageView {
 public:
  static std::shared_ptr<frame_exit_guide_item> create() { return std::make_shared<frame_exit_guide_item>(); }
  void init();
  void set_callback(std::function<void(int64_t game_id)> callback) { m_callback = std::move(callback); }
  void set_game_id(std::optional<int64_t> id);
  void set_btn_img(const std::string& image);
  void set_name(const std::string& name);
  int64_t get_game_id() const { return m_game_id; }
  engine::Button& button() const { return *btn_; }
  engine::Label& name_label() const { return *name_; }

 private:
  int64_t m_game_id = 0;
  std::string m_name;
  std::function<void(int64_t)> m_callback;
  std::shared_ptr<engine::Button> btn_;
  std::shared_ptr<engine::Label> name_;
};

class frame_exit_win : public frame_window {
 public:
  static constexpr int64_t task = 1, guide = 2, hint = 3, text = 4;  // the panels
  struct guide_chance {
    int64_t game_id;
    int64_t add;
  };

  using frame_window::frame_window;
  ~frame_exit_win() override;
  static std::shared_ptr<frame_exit_win> create(VisibleSize size) { return std::make_shared<frame_exit_win>(size); }

  // Builds the window hidden, draws the guide and follows "update_self_change".
  void init();
  void destroy() override;
  void set_exit_callback(std::function<void()> exit_callback) { m_callback = std::move(exit_callback); }
  // A gains record {charm, gold, score}; none does nothing.
  void set_change_data(const std::optional<engine::Json>& change);
  void set_change(std::optional<double> charm, std::optional<double> gold, std::optional<double> score);
  // Asks the task service anew; nothing without a game id.
  void update_task(std::optional<int64_t> game_id);
  // Shows the window and chooses its panel from the streak data, the tasks and the guide.
  void open_window(const std::optional<engine::Json>& win_data);
  void set_type(int64_t type);
  void set_task_data(const engine::Json& record);

  void on_btn_close();
  void on_btn_continue();
  void on_btn_exit();
  void on_guide(int64_t game_id);

  int64_t shown_panel() const { return panel_; }
  const engine::Json& change_data() const { return change_; }
  const std::vector<std::shared_ptr<frame_exit_guide_item>>& guide_items() const { return _guide_list; }
  const std::vector<guide_chance>& guide_chances() const { return _guide_add_chance; }
  engine::Label& text_label() const { return *text_; }
  engine::Label& task_label() const { return *task_text_; }
  engine::Label& reward_label() const { return *reward_text_; }
  engine::ImageView& task_icon() const { return *task_icon_; }
  // Charm, gold and score: the signed count and its arrow.
  engine::Label& count_label(size_t column) const { return *counts_.at(column); }
  engine::ImageView& arrow(size_t column) const { return *arrows_.at(column); }
  engine::Label& caption_label(size_t column) const { return *captions_.at(column); }

 private:
  void draw_guide();
  std::string guide_key(int64_t game_id) const;

  std::function<void()> m_callback;
  std::vector<std::shared_ptr<frame_exit_guide_item>> _guide_list;
  std::vector<guide_chance> _guide_add_chance;
  frame_task_record m_task;
  int64_t panel_ = 0;
  engine::Json change_ = engine::Json::object();
  std::optional<int64_t> listener_;

  std::shared_ptr<engine::Node> task_panel_, guide_panel_, hint_panel_, text_panel_;
  std::shared_ptr<engine::ImageView> task_icon_;
  std::shared_ptr<engine::Label> task_text_, reward_text_, text_;
  std::vector<std::shared_ptr<engine::Label>> captions_, counts_;
  std::vector<std::shared_ptr<engine::ImageView>> arrows_;
  std::vector<double> line_centres_;
};

}  // namespace client
