/*
 * Shows a game's open tasks as sliding rows and claims the finished ones by itself. show_task
 * sends a numbered request, load_answer fills the rows and schedules claim_all, and each row of
 * status 2 then sends its own claim. on_claim gathers the replies and shows one toast when none is
 * outstanding. Rows are kept and reused between answers, so each load has to stop old animations
 * and reset what they changed. The request and answer numbers keep late replies from touching
 * newer data.
 */
#include "client/frame/src/uilayer/frame_task_win.h"

#include <algorithm>
#include <utility>

#include "engine/actions.h"
#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/progress.h"
#include "engine/scroll_view.h"
#include "engine/text_metrics.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/hall_file.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"

namespace client {

using engine::json::get;
using engine::json::get_int;
using engine::json::get_string;

namespace {
constexpr double kRowHeight = 112;
// Half of the 330 minimum width: a row rests at x 165 and hides at x -165.
constexpr double kRowHalfWidth = 165;
constexpr double kMinWidth = 330;
constexpr double kDefaultHeight = 300;
constexpr double kNameBottom = -15;  // 10 above the bottom of the 50 high name area
}  // namespace

// ---- one row ----

void frame_task_item::init(ClaimCallback claim, TapCallback tap) {
  claim_ = std::move(claim);
  tap_ = std::move(tap);
  btn_ = get_frame_tools().get_a_btn();
  btn_->load_textures("frame_task_item_bg1.png", "frame_task_item_bg1.png", "frame_task_item_bg1.png",
                      engine::TextureResType::plist);
  add_child(btn_);
  on_click_end(*btn_, [this] {
    if (tap_) tap_();
  });

  // Clips the name to a window of m_scroll_width, so that show_text can slide a longer name
  // through it.
  name_clip_ = engine::Layout::create();
  name_clip_->set_clipping_enabled(true);
  name_clip_->set_content_size(engine::Size(m_scroll_width, 50));
  name_clip_->set_anchor_point(0, 0.5);
  name_clip_->set_position(-50, 30);
  btn_->add_child(name_clip_);
  name_ = UILabelEx3::create();
  name_->set_system_font_size(24);
  name_->set_text_color(engine::Color4B(engine::Color3B{121, 57, 21}, 255));
  name_->set_anchor_point(0, 0);
  name_->set_position(0, kNameBottom);
  name_clip_->add_child(name_);

  auto bar_bg = frame_ui::image(*btn_, "frame_task_progress_bg.png", {35, 2});
  bar_ = engine::LoadingBar::create("frame_task_progress_fg.png", engine::TextureResType::plist, 0);
  bar_bg->add_child(bar_);
  count_ = frame_ui::label(*bar_bg, {0, 0}, 20, engine::Color3B::WHITE, {0.5, 0.5}, "0/0");
  reward_ = frame_ui::label(*btn_, {-50, -25}, 22, engine::Color3B{244, 107, 24}, {0, 0.5});
  logo_ = frame_ui::image(*btn_, "../5000/task_icon_1.png", {-115, 0});
  finish_ = frame_ui::image(*btn_, "frame_task_finish.png", {125, 21});
  finish_->set_visible(false);
}

// Fills a row that may have shown another task before, so everything the record decides is set
// anew.
void frame_task_item::set_data(const engine::Json& r) {
  m_task = read_task_record(r);
  const frame_task_record& t = m_task;
  show_text(t.m_str_task);
  count_->set_string(std::to_string(t.m_curr_count) + "/" + std::to_string(t.m_complate_count));
  // An empty target shows an empty bar; the count text still tells the numbers.
  double fill = t.m_complate_count > 0 ? static_cast<double>(t.m_curr_count) / static_cast<double>(t.m_complate_count) : 0;
  // The clamp keeps the bar within 0 to 100: a count of 3 out of 5 gives 60, and 7 out of 5 gives
  // 100 although the text says "7/5".
  bar_->set_percent(std::clamp(fill, 0.0, 1.0) * 100);
  reward_->set_string(t.m_str_reward);
  logo_->load_texture(task_logo_file(t.m_logo), engine::TextureResType::local);
  // Status 2 (finished, award not yet claimed) and 4 share the finished background, but only 4
  // shows the mark.
  const bool finished = t.m_int_status == 2 || t.m_int_status == 4;
  const char* back = finished ? "frame_task_item_bg2.png" : "frame_task_item_bg1.png";
  btn_->load_textures(back, back, back, engine::TextureResType::plist);
  // An award animation may still be running on a reused row; it is stopped and its scale and
  // opacity are put back before the mark is shown or hidden.
  finish_->stop_all_actions();
  finish_->set_scale(1);
  finish_->set_opacity(255);
  finish_->set_visible(t.m_int_status == 4);
}

void frame_task_item::on_get_award() {
  if (m_task.m_int_status == 2 && claim_) claim_(m_task.m_task_id, m_task.m_model);
}

// Stamps the mark on: it starts at 20 times its size and invisible, then shrinks and fades in
// together within 0.3 seconds.
void frame_task_item::show_award_ani(const engine::Json& /*awards*/) {
  finish_->stop_all_actions();
  finish_->set_scale(20);
  finish_->set_opacity(0);
  finish_->set_visible(true);
  finish_->run_action(engine::Spawn::create({engine::EaseSineIn(engine::ScaleTo::create(0.3, 1)),
                                             engine::EaseSineIn(engine::FadeIn::create(0.3))}));
}

void frame_task_item::show_text(const std::string& text) {
  // A reused row may be halfway through a scroll, so the old loop is stopped and the label put
  // back before the new text is measured.
  name_->stop_all_actions();
  name_->set_position(0, kNameBottom);
  name_->set_string(text);
  const double width = name_->content_size().width;
  if (width <= m_scroll_width) return;
  // The distance the name must travel to show its end: a name 320 wide in the 200 window moves 120
  // left and then 120 back. The two moves must cancel out, or the name would drift with each
  // round.
  const double run = width - m_scroll_width;
  // At rest the name is cut, its "..." inside the window, as names are cut elsewhere; it scrolls
  // whole, and is cut again once back at its start.
  const double room = m_scroll_width - engine::text::text_width("...", name_->system_font_size());
  auto cut = [this, text, room] { name_->setTextEx(text, room); };
  auto whole = [this, text] { name_->set_string(text); };
  cut();
  name_->run_action(engine::RepeatForever::create(engine::Sequence::create(
      {engine::DelayTime::create(1), engine::CallFunc::create(whole), engine::MoveBy::create(3, {-run, 0}),
       engine::DelayTime::create(1), engine::MoveBy::create(3, {run, 0}), engine::CallFunc::create(cut)})));
}

// ---- the window ----

void frame_task_win::init() {
  set_visible(false);
  back()->set_visible(false);
  scroll_ = engine::ScrollView::create();
  scroll_->set_direction(engine::ScrollDirection::vertical);
  scroll_->set_content_size(engine::Size(kMinWidth, kDefaultHeight));
  scroll_->set_anchor_point(0.5, 0.5);
  scroll_->set_clipping_enabled(true);
  add_child(scroll_);
  btn_open_ = frame_ui::button(*this, "frame/image/frame_task_win/frame_task_open_btn.png", {-kMinWidth / 2 + 35, 0});
  btn_open_->set_name("task_open");
  btn_open_->set_visible(false);
  on_click_end(*btn_open_, [this] { on_btn_open(); });
}

void frame_task_win::set_win_size(std::optional<double> width, std::optional<double> height) {
  const double w = width && *width >= kMinWidth ? *width : kMinWidth;
  scroll_->set_content_size(engine::Size(w, height.value_or(kDefaultHeight)));
  // Keeps the open button 35 inside the left edge: x -130 at width 330, x -215 at width 500.
  btn_open_->set_position(-w / 2 + 35, 0);
}

void frame_task_win::show_task(std::optional<int64_t> game_id, Callback callback,
                               std::optional<bool> is_change_zorder) {
  if (!game_id) return;
  m_callback = std::move(callback);
  m_is_change_zorder = is_change_zorder.value_or(true);
  m_gameid = *game_id;
  // The answer may come after the window is gone; the weak pointer is tested before `this` is
  // used.
  std::weak_ptr<engine::Node> alive = weak_from_this();
  const uint64_t request = ++m_request;
  get_frame_tools().request_game_task(*game_id, [this, alive, request](const engine::Json& answer) {
    if (!alive.expired()) load_answer(request, answer);
  });
}

// Row n counts from 1 at the bottom of the list: its y is 56 for row 1, 168 for row 2.
engine::Vec2 frame_task_win::hidden_place(size_t n) const {
  return {-kRowHalfWidth, kRowHeight * (static_cast<double>(n) - 0.5)};
}

engine::Vec2 frame_task_win::shown_place(size_t n) const {
  return {kRowHalfWidth, kRowHeight * (static_cast<double>(n) - 0.5)};
}

void frame_task_win::close_window() {
  show_window(false, false);
  m_request_closed = m_request;
}

void frame_task_win::load_answer(uint64_t request, const engine::Json& answer) {
  // If requests 1 and 2 are sent and 2 is answered first, 1 is dropped. If the window closes after
  // request 3, answers up to 3 are dropped and 4 is loaded.
  if (request <= m_request_closed || request < m_request_loaded) return;
  m_request_loaded = request;
  const engine::Json none = engine::Json::array();
  // An empty or malformed answer reports zeros to the callback and leaves the present rows as they
  // are.
  if (!answer.is_array() || answer.empty()) {
    if (m_callback) m_callback(0, 0, none);
    return;
  }
  // From here on, replies to claims of the previous answer no longer match, so the count and the
  // awards can start afresh.
  ++m_answer;
  m_get_award_count = 0;
  m_award_data = engine::Json::array();
  btn_open_->set_visible(false);
  scroll_->set_visible(true);
  // Rows beyond the new count stay hidden but are kept for a later, longer list.
  for (const auto& row : _task_list) row->set_visible(false);

  size_t n = 0;
  int64_t claimable = 0;
  engine::Json rewards = engine::Json::array();
  for (const auto& record : answer) {
    // Skipped before n is raised, so claimed tasks leave no gap in the column.
    if (get_int(record, "_int_status") == 4) continue;
    ++n;
    // A row is created once and then serves the same place in every later answer, which is why its
    // captured index stays right.
    if (_task_list.size() < n) {
      auto row = frame_task_item::create();
      const size_t index = n - 1;
      row->init([this, index](int64_t task_id, const engine::Json& model) {
                  std::weak_ptr<engine::Node> alive = weak_from_this();
                  ++m_get_award_count;
                  // Read when the claim is sent, not when the row is built, as the row outlives
                  // many answers.
                  const uint64_t answer = m_answer;
                  get_frame_tools().request_task_award(
                      task_id,
                      [this, alive, index, answer](const engine::Json& reply) {
                        if (!alive.expired()) on_claim(index, answer, reply);
                      },
                      model);
                },
                [this] { on_btn_task(); });
      row->button().set_name("task_row_" + std::to_string(n));
      scroll_->add_child(row);
      _task_list.push_back(row);
    }
    frame_task_item& row = *_task_list[n - 1];
    row.stop_all_actions();
    row.set_position(hidden_place(n));
    row.set_data(record);
    row.set_visible(true);
    // The rows start one after another: row 1 after 0.1 seconds, row 3 after 0.3.
    row.run_action(engine::Sequence::create(
        {engine::DelayTime::create(0.1 * static_cast<double>(n)), engine::MoveTo::create(0.2, shown_place(n))}));
    if (row.status() == 2) {
      ++claimable;
      for (const auto& reward : get(record, "_reward")) rewards.push_back(reward);
    }
  }
  const auto shown = static_cast<int64_t>(n);
  // Stopping the window's actions drops a claim_all still waiting from an earlier answer. The new
  // one runs 0.1 seconds after the last row starts to slide, at 0.4 seconds for three rows.
  stop_all_actions();
  run_action(engine::Sequence::create({engine::DelayTime::create(0.1 * static_cast<double>(shown) + 0.1),
                                       engine::CallFunc::create([this] { claim_all(); })}));
  // The content is never lower than the visible area: at the default height 2 rows need 224 and
  // get 300, while 5 rows get 560.
  scroll_->set_inner_container_size(engine::Size(
      scroll_->content_size().width, std::max(kRowHeight * static_cast<double>(shown), scroll_->content_size().height)));
  // Row 1 lies at the bottom, so this is where the list begins.
  scroll_->jump_to_bottom();
  m_item_count = shown;
  if (shown > 0) {
    if (m_is_change_zorder) {
      show_window(true, false);
    } else {
      set_visible(true);
    }
  }
  if (m_callback) m_callback(shown, claimable, rewards);
}

void frame_task_win::claim_all() {
  for (int64_t i = 0; i < m_item_count && static_cast<size_t>(i) < _task_list.size(); ++i) {
    _task_list[static_cast<size_t>(i)]->on_get_award();
  }
}

void frame_task_win::on_claim(size_t row, uint64_t answer, const engine::Json& reply) {
  // The rows, the count and the awards now belong to a later answer.
  if (answer != m_answer) return;
  // Taken off before the reply is looked at, so a claim counts as answered whatever its reply
  // holds.
  --m_get_award_count;
  if (!reply.is_object() || reply.empty() || !get(reply, "prop_award").is_array()) return;
  if (row < _task_list.size()) _task_list[row]->show_award_ani(get(reply, "prop_award"));
  for (const auto& award : get(reply, "prop_award")) m_award_data.push_back(award);
  // Awards are only gathered while other claims are still out; the last reply goes on to the
  // toast.
  if (m_get_award_count > 0) return;
  // One entry per prop id, in the order the ids first came.
  std::vector<std::pair<int64_t, int64_t>> sums;
  // Adds up equal ids: (1, 100), (2, 5), (1, 50) become (1, 150), (2, 5). A sum too large for the
  // type stops at its limit instead of overflowing.
  for (const auto& award : m_award_data) {
    const int64_t id = get_int(award, "id");
    const int64_t cnt = get_int(award, "cnt");
    auto it = std::find_if(sums.begin(), sums.end(), [id](const auto& s) { return s.first == id; });
    if (it == sums.end()) {
      sums.emplace_back(id, cnt);
    } else {
      it->second = engine::saturating_add(it->second, cnt);
    }
  }
  std::string text = "完成任务,获得";
  for (const auto& [id, cnt] : sums) {
    // An id without a name is left out of the text.
    if (const char* name = FRAME_USER_PROP_NAME(id)) text += std::to_string(cnt) + name;
  }
  get_frame_tools().show_hinting(text);
}

void frame_task_win::on_btn_task() {
  if (m_item_count <= 0) return;
  const auto last = static_cast<size_t>(m_item_count);
  for (size_t i = 1; i <= last && i <= _task_list.size(); ++i) {
    frame_task_item& row = *_task_list[i - 1];
    // All rows slide for the same 0.2 seconds, so the last one alone swaps the list for the open
    // button at the end.
    if (i == last) {
      row.run_action(engine::Sequence::create({engine::MoveTo::create(0.2, hidden_place(i)), engine::CallFunc::create([this] {
                                                 scroll_->set_visible(false);
                                                 btn_open_->set_visible(true);
                                               })}));
    } else {
      row.run_action(engine::MoveTo::create(0.2, hidden_place(i)));
    }
  }
}

void frame_task_win::on_btn_open() {
  btn_open_->set_visible(false);
  scroll_->set_visible(true);
  // A negative count would turn into a huge number when cast to size_t, so it is raised to 0
  // first.
  for (size_t i = 1; i <= static_cast<size_t>(std::max<int64_t>(m_item_count, 0)) && i <= _task_list.size(); ++i) {
    frame_task_item& row = *_task_list[i - 1];
    // Cancels a slide-out still running, including its final step, which would hide the list
    // again.
    row.stop_all_actions();
    row.run_action(engine::MoveTo::create(0.2, shown_place(i)));
  }
}

}  // namespace client
