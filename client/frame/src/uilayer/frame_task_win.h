#pragma once
// The task window: the player's unclaimed tasks as a column of rows at the left edge that slide in,
// the automatic claim of every finished task with one summary toast, and the open button that
// brings the column back after it slid out. It uses none of its base's backdrop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_task_record.h"
#include "client/frame/src/uilayer/frame_window.h"

namespace engine {
class Button;
class ImageView;
class Label;
class Layout;
class LoadingBar;
class ScrollView;
}  // namespace engine

namespace client {

// One task row: name marquee, progress bar, reward text, logo and the finished mark.
class frame_task_item : public engine::Node {
 public:
  using ClaimCallback = std::function<void(int64_t task_id, const engine::Json& model)>;
  using TapCallback = std::function<void()>;
  static std::shared_ptr<frame_task_item> create() { return std::make_shared<frame_task_item>(); }
  void init(ClaimCallback claim, TapCallback tap);
  void set_data(const engine::Json& record);
  // Claims only a row of status 2.
  void on_get_award();
  void show_award_ani(const engine::Json& awards);
  void show_text(const std::string& text);

  int64_t status() const { return m_task.m_int_status; }
  int64_t task_id() const { return m_task.m_task_id; }
  engine::Button& button() const { return *btn_; }
  engine::Label& name_label() const { return *name_; }
  engine::Label& count_label() const { return *count_; }
  engine::Label& reward_label() const { return *reward_; }
  engine::LoadingBar& bar() const { return *bar_; }
  engine::ImageView& logo() const { return *logo_; }
  engine::ImageView& finish_mark() const { return *finish_; }

 private:
  frame_task_record m_task;
  double m_scroll_width = 200;
  ClaimCallback claim_;
  TapCallback tap_;
  std::shared_ptr<engine::Button> btn_;
  std::shared_ptr<engine::Layout> name_clip_;
  std::shared_ptr<UILabelEx3> name_;
  std::shared_ptr<engine::Label> count_, reward_;
  std::shared_ptr<engine::LoadingBar> bar_;
  std::shared_ptr<engine::ImageView> logo_, finish_;
};

class frame_task_win : public frame_window {
 public:
  // (rows shown, rows claimable, their rewards), once per answer.
  using Callback = std::function<void(int64_t total_count, int64_t award_count, const engine::Json& award_list)>;

  explicit frame_task_win(VisibleSize size) : frame_window(size) {}
  static std::shared_ptr<frame_task_win> create(VisibleSize size) { return std::make_shared<frame_task_win>(size); }

  // Builds the window hidden without its backdrop: the list area and the open button.
  void init();
  // Widths below 330 (or none) become 330, no height 300; the content follows from the next answer.
  void set_win_size(std::optional<double> width, std::optional<double> height = std::nullopt);
  // Nothing without a game id; otherwise asks the task service anew.
  void show_task(std::optional<int64_t> game_id, Callback callback = nullptr,
                 std::optional<bool> is_change_zorder = std::nullopt);
  // Hides the window at once and lets go of the lists still asked for: when their answers come,
  // they show nothing, claim nothing and call no callback. The next `show_task` asks anew.
  void close_window();
  // Slides the shown rows out; the open button brings them back.
  void on_btn_task();
  void on_btn_open();

  int64_t item_count() const { return m_item_count; }
  int64_t outstanding_claims() const { return m_get_award_count; }
  const engine::Json& award_data() const { return m_award_data; }
  const std::vector<std::shared_ptr<frame_task_item>>& rows() const { return _task_list; }
  engine::ScrollView& area() const { return *scroll_; }
  engine::Button& open_button() const { return *btn_open_; }
  int64_t game_id() const { return m_gameid; }

 private:
  void load_answer(uint64_t request, const engine::Json& answer);
  void claim_all();
  void on_claim(size_t row, uint64_t answer, const engine::Json& reply);
  engine::Vec2 hidden_place(size_t n) const;
  engine::Vec2 shown_place(size_t n) const;

  int64_t m_gameid = 0;
  std::vector<std::shared_ptr<frame_task_item>> _task_list;
  int64_t m_item_count = 0;
  int64_t m_get_award_count = 0;
  // Counts the answers loaded; a claim reply carries the one whose claims it answers, and a reply
  // to an earlier answer's claim is let go.
  uint64_t m_answer = 0;
  // Counts the task-list requests sent, and names the newest one whose answer came: the answer of an
  // earlier request that comes after it is let go, so that older statuses do not replace newer ones
  // (nor claim again what was claimed).
  uint64_t m_request = 0;
  uint64_t m_request_loaded = 0;
  // The newest request sent before the window was last closed: it and every earlier one are let go.
  uint64_t m_request_closed = 0;
  engine::Json m_award_data = engine::Json::array();
  Callback m_callback;
  bool m_is_change_zorder = true;
  std::shared_ptr<engine::ScrollView> scroll_;
  std::shared_ptr<engine::Button> btn_open_;
};

}  // namespace client
