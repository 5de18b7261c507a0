/*
 * Shows the player's changes in charm, gold and score when leaving a game, with one of four panels
 * below them and buttons to leave or go on. init builds it all hidden, draws up to two game
 * suggestions by weight and listens for update_self_change, which feeds the counts. open_window
 * picks the panel anew at each call from the streak and the tasks, while the suggestions stay
 * those drawn in init. Following a suggestion raises its saved bonus by 10, which a later draw
 * adds to its weight.
 */
#include "client/frame/src/uilayer/frame_exit_win.h"

#include <algorithm>
#include <cstdlib>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/math.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/hall_file.h"
#include "client/frame/src/tools/frame_random.h"
#include "client/frame/src/uilayer/frame_user_info_common.h"
#include "client/frame_config/frame_config.h"

namespace client {

using engine::json::get;
using engine::json::get_int;
using engine::json::get_string;
using frame_ui::kBrown;

namespace {
constexpr engine::Color3B kTaskBrown{121, 57, 21};
constexpr engine::Color3B kRewardOrange{244, 107, 24};
constexpr double kColumnY = 115;

// Text without a leading number gives 0 and a number too large stops at the end of the range, so a
// damaged saved value raises no error.
int64_t number_in(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

// Strings pass unchanged; a value that is neither string nor number, such as an object, becomes
// "0".
std::string shown(const engine::Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return frame_ui::number_text(value.get<double>());
  return "0";
}
}  // namespace

// ---- guide item ----

void frame_exit_guide_item::init() {
  btn_ = frame_ui::button(*this, "frame_exit_guide_0.png", {0, 15});
  // Callback and game id are read at the time of the tap, so both may be set after init.
  on_click_end(*btn_, [this] {
    if (m_callback) m_callback(m_game_id);
  });
  name_ = frame_ui::label(*this, {0, -45}, 22, kBrown, {0.5, 0.5});
}

// No id becomes 0, which on_guide ignores. A game without a name shows the prefix alone. The
// button and label come from init, so that has to run first.
void frame_exit_guide_item::set_game_id(std::optional<int64_t> id) {
  m_game_id = id.value_or(0);
  set_btn_img("frame_exit_guide_" + std::to_string(m_game_id) + ".png");
  const char* name = FRAME_GAME_ID_NAME(m_game_id);
  set_name(std::string("去") + (name ? name : ""));
}

void frame_exit_guide_item::set_btn_img(const std::string& image) {
  btn_->load_textures(image, image, image, engine::TextureResType::plist);
  const double width = btn_->content_size().width;
  // Brings the image to 80 points across: one 160 wide gets 0.5. The width is read after loading
  // because it depends on the image, and a width of 0 keeps scale 1.
  btn_->set_scale(width > 0 ? 80 / width : 1);
}

void frame_exit_guide_item::set_name(const std::string& name) {
  m_name = name;
  name_->set_string(name);
}

// ---- exit window ----

frame_exit_win::~frame_exit_win() { stop_listening("update_self_change", listener_); }

void frame_exit_win::init() {
  set_visible(false);
  auto bg = frame_ui::image(*this, "frame/image/frame_exit_win/frame_exit_bg.png", {0, 0});
  bg->set_touch_enabled(true);
  auto title = frame_ui::image(*this, "frame_hint_title_bg.png", {0, 205});
  frame_ui::image(*title, "frame_exit_title.png", {0, 0});
  auto close = frame_ui::button(*this, "frame_hint_btn_close.png", {290, 195}, false);
  close->set_name("exit_close");
  on_click_end(*close, [this] { on_btn_close(); });

  // `colour` belongs to the count, and `centre` is the offset from `x` around which caption and
  // count are centred together: -220 + 15 = -205 for charm.
  struct Column {
    const char* icon;
    double x;
    const char* caption;
    engine::Color3B colour;
    double centre;
  };
  const Column columns[] = {{"frame_exit_charm.png", -220, "魅力值", {123, 56, 38}, 15},
                            {"frame_exit_gold.png", -10, "金币", {255, 144, 0}, 21},
                            {"frame_exit_score.png", 190, "积分", {211, 66, 8}, 21}};
  // The order charm, gold, score is fixed: set_change uses one index for its values and for the
  // four vectors filled here.
  for (const auto& c : columns) {
    frame_ui::image(*this, c.icon, {c.x, kColumnY});
    arrows_.push_back(frame_ui::image(*this, "frame_exit_no.png", {c.x + 50, kColumnY}));
    // The caption is anchored at its right edge and the count at its left, so giving both the same
    // point makes them meet there.
    captions_.push_back(frame_ui::label(*this, {c.x, kColumnY - 45}, 24, kBrown, {1, 0.5}, c.caption));
    counts_.push_back(frame_ui::label(*this, {c.x, kColumnY - 45}, 24, c.colour, {0, 0.5}, "+0"));
    line_centres_.push_back(c.x + c.centre);
  }

  // The four panels share one spot, and set_type shows one of them at a time.
  auto panel = [this] {
    auto p = engine::Node::create();
    p->set_position(0, -30);
    add_child(p);
    return p;
  };
  task_panel_ = panel();
  task_icon_ = frame_ui::image(*task_panel_, "../5000/task_icon_1.png", {-200, 0});
  task_text_ = frame_ui::label(*task_panel_, {-120, 20}, 26, kTaskBrown, {0, 0.5});
  frame_ui::label(*task_panel_, {-120, -20}, 26, kTaskBrown, {0, 0.5}, "奖励:");
  reward_text_ = frame_ui::label(*task_panel_, {-50, -20}, 26, kRewardOrange, {0, 0.5});
  guide_panel_ = panel();
  frame_ui::image(*guide_panel_, "frame/image/frame_exit_win/frame_exit_hot.png", {-232, 43});
  hint_panel_ = panel();
  frame_ui::image(*hint_panel_, "frame_exit_hint.png", {0, 0});
  text_panel_ = panel();
  text_ = frame_ui::label(*text_panel_, {0, 0}, 28, kTaskBrown, {0.5, 0.5});

  auto out = frame_ui::button(*this, "frame_exit_btn_out.png", {-150, -150});
  out->set_name("exit_leave");
  on_click_end(*out, [this] { on_btn_exit(); });
  auto go_on = frame_ui::button(*this, "frame_exit_go_on.png", {150, -150});
  go_on->set_name("exit_continue");
  on_click_end(*go_on, [this] { on_btn_continue(); });

  // These calls need the columns and all four panels, so they follow their creation.
  set_change(0, 0, 0);
  set_type(hint);
  draw_guide();
  if (!listener_) {
    listener_ = get_frame_tools().add_event_listen(
        "update_self_change", [this](const engine::Json& change, const engine::Json&) -> std::optional<int64_t> {
          set_change_data(change);
          return std::nullopt;
        });
  }
}

void frame_exit_win::destroy() { stop_listening("update_self_change", listener_); }

// The bonus is kept per pair of games, the current one first: a suggestion of game 7 inside game 5
// uses add_chance_5_7.
std::string frame_exit_win::guide_key(int64_t game_id) const {
  return "add_chance_" + std::to_string(get_frame_logic().get_game_id()) + "_" + std::to_string(game_id);
}

void frame_exit_win::draw_guide() {
  frame_tools& tools = get_frame_tools();
  const auto& table = Frame_Exit_Guide();
  // Returning here leaves _guide_list empty, and open_window then passes over the guide panel.
  if (table.empty() || !tools.is_func("on_do_task")) return;
  struct Entry {
    int64_t game_id;
    int64_t weight;
  };
  std::vector<Entry> eligible;
  int64_t total = 0;
  for (const auto& row : table) {
    if (!tools.find_game_list(row.gameid)) continue;
    const int64_t add = number_in(tools.get_config_value(guide_key(row.gameid), "0"));
    // Kept as read, before the limit at 0, because on_guide adds its 10 to this value.
    _guide_add_chance.push_back({row.gameid, add});
    // A saved bonus is outside input: no weight below 0 may break the draw.
    const int64_t weight = std::max<int64_t>(0, engine::saturating_add(row.chance, add));
    eligible.push_back({row.gameid, weight});
    total = engine::saturating_add(total, weight);
  }
  if (eligible.empty()) return;
  const size_t k = std::min<size_t>(2, eligible.size());
  frame_random::seed(static_cast<uint64_t>(tools.get_epoch_seconds()));
  std::vector<int64_t> drawn;
  // Stops early when the remaining weights are all 0, so fewer than k games may be drawn.
  for (size_t draw = 0; draw < k && total > 0; ++draw) {
    int64_t r = frame_random::uniform(1, total);
    for (auto it = eligible.begin(); it != eligible.end(); ++it) {
      // r walks along the weights until it falls within one. With weights 10, 30 and 60 and r =
      // 35, the first leaves 25, which fits into 30, so the second is drawn. As r stays at 1 or
      // more, a weight of 0 is never drawn.
      if (r > it->weight) {
        r -= it->weight;
        continue;
      }
      drawn.push_back(it->game_id);
      // Taking the entry out of the total and the list keeps the second draw from repeating it.
      // The loop must end after the erase, which makes `it` invalid.
      total -= it->weight;
      eligible.erase(it);
      break;
    }
  }
  for (size_t i = 0; i < drawn.size(); ++i) {
    auto item = frame_exit_guide_item::create();
    item->init();
    item->set_callback([this](int64_t game_id) { on_guide(game_id); });
    item->button().set_name("exit_guide_" + std::to_string(i + 1));
    // A single suggestion stands in the middle, two stand at -110 and 110.
    item->set_position(drawn.size() == 1 ? 0 : (i == 0 ? -110 : 110), 0);
    guide_panel_->add_child(item);
    item->set_game_id(drawn[i]);
    _guide_list.push_back(item);
  }
}

void frame_exit_win::set_change_data(const std::optional<engine::Json>& change) {
  // Without an object the counts stay as they are. Inside an object, a key that is missing or not
  // a number counts as 0, so {"gold": 50} resets charm and score to 0.
  if (!change || !change->is_object()) return;
  auto number = [&](const char* key) -> std::optional<double> {
    const engine::Json& v = get(*change, key);
    if (v.is_number()) return v.get<double>();
    return std::nullopt;
  };
  set_change(number("charm"), number("gold"), number("score"));
}

void frame_exit_win::set_change(std::optional<double> charm, std::optional<double> gold, std::optional<double> score) {
  const double values[] = {charm.value_or(0), gold.value_or(0), score.value_or(0)};
  change_ = engine::Json{{"charm", values[0]}, {"gold", values[1]}, {"score", values[2]}};
  for (size_t i = 0; i < 3; ++i) {
    const double v = values[i];
    counts_[i]->set_string((v >= 0 ? "+" : "") + frame_ui::number_text(v));
    arrows_[i]->load_texture(v < 0 ? "frame_exit_down.png" : (v > 0 ? "frame_exit_up.png" : "frame_exit_no.png"),
                             engine::TextureResType::plist);
    // Caption and count meet without a gap and are centred together.
    const double wc = captions_[i]->content_size().width;
    // Both widths are read after the new text is set, since the count's width depends on it.
    const double wn = counts_[i]->content_size().width;
    // The point where the caption ends and the count begins. With centre -205, a caption of 72 and
    // a count of 28, it is -205 - 50 + 72 = -183, so the pair spans -255 to -155.
    const double meet = line_centres_[i] - (wc + wn) / 2 + wc;
    captions_[i]->set_position(meet, kColumnY - 45);
    counts_[i]->set_position(meet, kColumnY - 45);
  }
}

void frame_exit_win::update_task(std::optional<int64_t> game_id) {
  if (game_id) get_frame_tools().request_game_task(*game_id);
}

void frame_exit_win::set_type(int64_t type) {
  // A type other than task, guide or hint falls back to the text panel, so one panel is always
  // visible.
  panel_ = type == task || type == guide || type == hint ? type : text;
  task_panel_->set_visible(panel_ == task);
  guide_panel_->set_visible(panel_ == guide);
  hint_panel_->set_visible(panel_ == hint);
  text_panel_->set_visible(panel_ == text);
}

// Fills the task panel without showing it; open_window calls set_type afterwards.
void frame_exit_win::set_task_data(const engine::Json& r) {
  m_task = read_task_record(r);
  task_icon_->load_texture(task_logo_file(m_task.m_logo), engine::TextureResType::local);
  task_text_->set_string(m_task.m_str_task + "(" + std::to_string(m_task.m_curr_count) + "/" +
                         std::to_string(m_task.m_complate_count) + ")");
  reward_text_->set_string(m_task.m_str_reward);
}

// The first match wins: a long streak, a task at most 5 steps from its end, the suggestions, a
// shorter streak, the nearest remaining task, and last the plain hint.
void frame_exit_win::open_window(const std::optional<engine::Json>& win_data) {
  show_window(true);
  const engine::Json data = win_data && win_data->is_object() ? *win_data : engine::Json::object();
  const int64_t now_win = get_int(data, "now_win");
  const int64_t next_win = get_int(data, "next_win");
  const std::string streak = std::to_string(next_win) + "连胜(还差" +
                             std::to_string(engine::saturating_sub(next_win, now_win)) + "局) 奖励：" +
                             (engine::json::has(data, "next_award") ? shown(get(data, "next_award")) : "0");
  auto show_text = [&] {
    text_->set_string(streak);
    set_type(text);
  };
  // 4 wins with the next award at 6 show the streak at once; 3 wins go on to the tasks first.
  if (now_win > 3 && next_win > now_win) return show_text();

  // Held in a local for the whole call, because `nearest` points into it.
  const engine::Json tasks = get_frame_logic().get_task_data(get_frame_logic().get_game_id());
  const engine::Json* nearest = nullptr;
  int64_t nearest_gap = 0;
  if (tasks.is_array()) {
    for (const auto& t : tasks) {
      if (get_int(t, "_int_status") != 1) continue;
      const int64_t gap = engine::saturating_sub(get_int(t, "_complete_count"), get_int(t, "_cur_count"));
      // A task with 999 or more steps left is not offered at all, even when no other is found.
      if (gap >= 999) continue;
      // The strict comparison keeps the earlier of two tasks with equal gaps.
      if (!nearest || gap < nearest_gap) {
        nearest = &t;
        nearest_gap = gap;
      }
    }
  }
  auto show_task = [&] {
    set_task_data(*nearest);
    set_type(task);
  };
  if (nearest && nearest_gap <= 5) return show_task();
  if (!_guide_list.empty()) return set_type(guide);
  if (next_win > now_win) return show_text();
  if (nearest) return show_task();
  set_type(hint);
}

void frame_exit_win::on_guide(int64_t game_id) {
  if (game_id == 0) return;
  int64_t add = 0;
  for (const auto& c : _guide_add_chance) {
    if (c.game_id == game_id) add = c.add;
  }
  frame_tools& tools = get_frame_tools();
  // Saved before on_do_task runs, so the bonus is stored whatever that call leads to: 20 becomes
  // 30.
  tools.set_config_value(guide_key(game_id), std::to_string(engine::saturating_add(add, 10)));
  tools.on_do_task("enter:" + std::to_string(game_id));
  show_window(false);
}

void frame_exit_win::on_btn_close() { show_window(false); }

void frame_exit_win::on_btn_continue() { show_window(false); }

void frame_exit_win::on_btn_exit() {
  // The copy keeps the function alive while it runs, even if the call replaces m_callback. The
  // game is closed afterwards with or without a callback.
  auto callback = m_callback;
  if (callback) callback();
  get_frame_tools().close_game();
}

}  // namespace client
