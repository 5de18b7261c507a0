/*
 * Opens, fills and closes the pop-up windows of the game table, from settings and player
 * information to chat, tasks, reports and offers for a player short of gold. Windows held here are
 * made on first use, kept in a member, and from then on only refilled and shown again, so data
 * that can change is set on each open. The frame supplies the screen size, the layers and a few
 * shared windows, while the logic object supplies player and room state. Broke offers can take two
 * steps: a request goes out when none are cached, and set_broke_guide_data chooses the window from
 * the offers it is given.
 */
#include "client/frame/src/frame_window_services.h"

#include "engine/actions.h"
#include "engine/image_view.h"
#include "engine/log.h"
#include "engine/node.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_interface.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_broke_win.h"
#include "client/frame/src/uilayer/frame_config_win.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_lose_compensate.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_chat_win.h"
#include "client/frame/src/uilayer/frame_gift_play.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/frame/src/uilayer/frame_relief_hint.h"
#include "client/frame/src/uilayer/frame_report_win.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "client/frame/src/uilayer/frame_user_info_other.h"
#include "client/frame/src/uilayer/frame_user_info_other_detail.h"
#include "client/frame/src/uilayer/frame_user_info_self.h"
#include "client/frame_config/frame_config.h"

namespace client {
namespace {

using engine::json::as_int;
using engine::json::get;

constexpr const char* kBrokeTitle = "金币不足";

}  // namespace

// Makes no window; it only ties the object to the frame, which must stay alive as long as this
// object is used.
frame_window_services::frame_window_services(frame_interface& frame) : frame_(frame) {}
frame_window_services::~frame_window_services() = default;

engine::Vec2 frame_window_services::centre() const {
  VisibleSize size = frame_.get_visible_size();
  return engine::Vec2{size.width / 2, size.height / 2};
}

// Made once, initialised, then added to the window layer at the centre.
template <class W>
W& frame_window_services::in_window_layer(std::shared_ptr<W>& slot) {
  // The slot is filled last, so an exception from create or init leaves it empty and the next call
  // starts again instead of returning a half-made window.
  if (!slot) {
    auto made = W::create(frame_.get_visible_size());
    made->init();
    made->set_position(centre());
    frame_.get_window_layout()->add_child(made);
    slot = std::move(made);
  }
  return *slot;
}

// ---- settings and the background ----

void frame_window_services::open_config_win(int64_t win_type) {
  // win_type and the background count matter only on the first open. After that the existing
  // window is shown again, whatever type is asked for.
  if (config_win_) {
    config_win_->show_window(true);
    return;
  }
  const Frame_Config_Win_Data& config = Frame_Config_Win();
  VisibleSize size = frame_.get_visible_size();
  // The variant with a background choice needs both type 2 and more than one background: type 2
  // with a bg_count of 1 still gets the plain window.
  if (win_type == 2 && config.bg_count > 1) {
    // Background numbers start at 1, so an absent or zero choice becomes the first one before the
    // window is told which to mark.
    if (!bg_index_ || *bg_index_ == 0) bg_index_ = 1;
    auto win = frame_config_win_2::create(size);
    // The callback holds a plain pointer to this object, so the window must not report a choice
    // after this object is gone.
    win->init(config, [this](int64_t index) { on_btn_select_bg(index); });
    win->set_switch_bg(*bg_index_);
    config_win_ = win;
  } else {
    config_win_ = frame_config_win::create(size);
    config_win_->init();
  }
  config_win_->set_position(centre());
  frame_.get_window_layout()->add_child(config_win_);
  config_win_->show_window(true);
}

void frame_window_services::on_btn_select_bg(int64_t index) {
  const Frame_Config_Win_Data& config = Frame_Config_Win();
  // The number is checked against the list itself, before the choice, the picture or the saved
  // setting changes. With three backgrounds, 1 to 3 pass, while 0 and 4 throw.
  if (index < 1 || index > static_cast<int64_t>(config.bg_config.size())) {
    throw engine::RuntimeError("on_btn_select_bg: background " + std::to_string(index) + " out of range");
  }
  bg_index_ = index;
  // The choice counts from 1 and the vector from 0, so background 1 is read from element 0.
  set_bg_img(config.bg_config[static_cast<size_t>(index - 1)].bg);
  // The game id is part of the key, so each game keeps its own choice: background 2 in game 7 is
  // stored as "frame_bg_select_7" with the value "2".
  get_frame_tools().set_config_value("frame_bg_select_" + std::to_string(config.game_id), std::to_string(index));
}

void frame_window_services::set_bg_img(const std::string& path) {
  // One image view serves every background; a later call only swaps its texture and makes it
  // visible again.
  if (!bg_img_) {
    bg_img_ = engine::ImageView::create();
    bg_img_->set_position(centre());
    frame_.get_bg_layout()->add_child(bg_img_, -1);
  }
  bg_img_->load_texture(path);
  bg_img_->set_visible(true);
}

// ---- hint ----

void frame_window_services::open_hint_win(const engine::Json& data, std::function<void()> callback_left,
                                          std::function<void()> callback_right) {
  // Fields missing from the data fall back to type 1 and to the button texts for "confirm" and
  // "cancel". The data is complete before the window gets it, and the window is shown last.
  frame_hint_win::Data d;
  d.str_con = engine::json::get_string(data, "str_con");
  d.type = engine::json::get_int(data, "type", 1);
  d.str_left = engine::json::get_string(data, "str_left", "确定");
  d.str_right = engine::json::get_string(data, "str_right", "取消");
  d.callback_left = std::move(callback_left);
  d.callback_right = std::move(callback_right);
  frame_hint_win& hint = frame_.get_hint_win();
  hint.set_data(std::move(d));
  hint.show_window(true);
}

// ---- information windows ----

void frame_window_services::open_self_user_info() {
  if (!user_info_self_) {
    user_info_self_ = frame_user_info_self::create(frame_.get_visible_size());
    user_info_self_->set_position(centre());
    frame_.get_window_layout()->add_child(user_info_self_);
    // The game id is handed over once, when the window is made, whereas the player's own data is
    // read afresh on every open.
    user_info_self_->init(get_frame_logic().get_game_id());
  }
  user_info_self_->set_user_data(get_frame_logic().get_self_user_data());
  user_info_self_->show_window(true);
}

// Looks a window up without making one. Slots are shifted by one, so chair -1 maps to slot 0 and
// chair 3 to slot 4; a chair below -1 or past the end of the list gives null, as does a slot not
// yet filled.
frame_user_info_other* frame_window_services::user_info_other(int64_t chair) const {
  size_t slot = static_cast<size_t>(chair + 1);
  if (chair < -1 || slot >= user_info_other_list_.size()) return nullptr;
  return user_info_other_list_[slot].get();
}

// The chair's window, made in the window-middle layer on first use; a chair outside the table is
// the runtime error.
frame_user_info_other& frame_window_services::other_win(int64_t chair) {
  int64_t chairs = get_frame_logic().get_user_count();
  if (chair < 0 || chair >= chairs) {
    throw engine::RuntimeError("information window: chair " + std::to_string(chair) + " outside the table");
  }
  size_t slot = static_cast<size_t>(chair + 1);
  // The list grows only as far as the highest chair used, and new slots start out null. The
  // reference below is taken after the resize, because growing the vector can move its elements.
  if (user_info_other_list_.size() <= slot) user_info_other_list_.resize(slot + 1);
  auto& win = user_info_other_list_[slot];
  if (!win) {
    win = frame_user_info_other::create(frame_.get_visible_size());
    frame_.get_mid_layout()->add_child(win);
    win->init(get_frame_logic().get_gift_info());
  }
  return *win;
}

void frame_window_services::init_other_user_info_win_data(const engine::Json& list) {
  if (!list.is_array()) return;
  // Every entry is checked before any window is made or moved.
  struct Place {
    int64_t chair;
    double x, y;
    std::optional<double> scale;
  };
  std::vector<Place> places;
  int64_t chairs = get_frame_logic().get_user_count();
  for (const auto& entry : list) {
    // Both bounds are inclusive: a table of four accepts chairs 0 to 3.
    int64_t chair = engine::json::need_int_in(entry, "chair", 0, chairs - 1);
    double x = engine::json::need_number(entry, "x");
    double y = engine::json::need_number(entry, "y");
    std::optional<double> scale;
    // A missing or non-numeric scale is no error. It stays empty and is passed on that way to
    // set_win_scale.
    if (get(entry, "scale").is_number()) scale = get(entry, "scale").get<double>();
    places.push_back(Place{chair, x, y, scale});
  }
  // Windows not made yet are made here, ahead of their first opening. If a chair is listed twice,
  // the later entry's position and scale are applied last.
  for (const auto& p : places) {
    frame_user_info_other& win = other_win(p.chair);
    win.set_position(p.x, p.y);
    win.set_win_scale(p.scale);
  }
}

void frame_window_services::hide_other_windows(std::optional<int64_t> except) {
  for (size_t slot = 0; slot < user_info_other_list_.size(); ++slot) {
    auto& win = user_info_other_list_[slot];
    // Subtracting 1 turns the slot back into a chair, so an exception for chair 2 spares slot 3.
    // With no exception, every window made so far is hidden.
    if (win && (!except || static_cast<int64_t>(slot) - 1 != *except)) win->show_window(false, false);
  }
}

void frame_window_services::open_other_user_info_with_chair(int64_t chair) {
  // Fetched before the others are hidden, so a chair outside the table throws while the open
  // windows are still untouched.
  frame_user_info_other& win = other_win(chair);
  hide_other_windows(chair);
  win.set_user_data(get_frame_logic().get_user_data(chair));
  win.show_window(true, false);
}

void frame_window_services::open_other_user_info_with_userid(int64_t user_id) {
  auto record = get_frame_logic().get_user_data_with_userid(user_id);
  if (!record) {
    engine::log::print("frame_log:do not find user data when open user info window");
    return;
  }
  auto chair = as_int(get(*record, "chair_id"));
  // A player without a valid seat is passed over quietly here; other_win would throw for the same
  // chair.
  if (!chair || *chair < 0 || *chair >= get_frame_logic().get_user_count()) return;
  frame_user_info_other& win = other_win(*chair);
  hide_other_windows(*chair);
  win.set_user_data(record);
  win.show_window(true, false);
}

bool frame_window_services::is_user_info_win_open(int64_t chair) const {
  frame_user_info_other* win = user_info_other(chair);
  // The test for a chair of 0 or more is needed because the lookup also accepts -1.
  return win != nullptr && chair >= 0 && win->is_visible();
}

void frame_window_services::close_other_user_info_win(std::optional<int64_t> chair) {
  // No chair and chair -1 both mean all windows. For another chair, a window that was never made
  // is simply skipped.
  if (!chair || *chair == -1) {
    hide_other_windows(std::nullopt);
    return;
  }
  if (frame_user_info_other* win = user_info_other(*chair); win && *chair >= 0) win->show_window(false, false);
}

void frame_window_services::open_other_user_info_detail(int64_t user_id) {
  auto record = get_frame_logic().get_user_data_with_userid(user_id);
  // Opened on the player it showed before, its kick-out would go to that player.
  if (!record) {
    engine::log::print("frame_log:do not find user data when open user detail info window");
    return;
  }
  // Called for its effect: it makes sure the slot is filled before the next two lines use it.
  in_window_layer(user_info_other_detail_);
  user_info_other_detail_->set_user_data(record);
  user_info_other_detail_->show_window(true);
}

// ---- chat ----

namespace {
// Slides a chat window in from `from` to `to`, shown at once without the popup animation.
void slide_in(frame_chat_win& win, engine::Vec2 from, engine::Vec2 to) {
  std::optional<engine::Json> self = get_frame_logic().get_self_user_data();
  win.set_position(from);
  // Without a record of the player's own, the type falls back to 0.
  win.set_type(self ? engine::json::get_int(*self, "member") : 0);
  win.show_window(true, false);
  // Clears whatever the window is still running, so no earlier action competes with the slide for
  // its position.
  win.stop_all_actions();
  win.run_action(engine::MoveTo::create(0.2, to));
}
}  // namespace

void frame_window_services::open_chat_left_win() {
  if (!chat_win_left_) {
    chat_win_left_ = frame_chat_left_win::create(frame_.get_visible_size());
    frame_.get_mid_layout()->add_child(chat_win_left_);
    chat_win_left_->init();
    // Hands over the list stored by init_game_chat, which may have been called before this window
    // existed.
    chat_win_left_->set_text_list(m_char_str_list);
  }
  // A window already on screen is left alone, otherwise it would jump back to the edge and slide
  // in again.
  if (chat_win_left_->is_visible()) return;
  VisibleSize size = frame_.get_visible_size();
  double gap = frame_.get_screen_gap();
  // With a height of 720 and a gap of 40, the window moves from x -240 to x 280, at y 360.
  slide_in(*chat_win_left_, {-240, size.height / 2}, {gap + 240, size.height / 2});
}

void frame_window_services::open_chat_right_win() {
  if (!chat_win_right_) {
    chat_win_right_ = frame_chat_right_win::create(frame_.get_visible_size());
    frame_.get_mid_layout()->add_child(chat_win_right_);
    chat_win_right_->init();
    chat_win_right_->set_text_list(m_char_str_list);
  }
  if (chat_win_right_->is_visible()) return;
  VisibleSize size = frame_.get_visible_size();
  double gap = frame_.get_screen_gap();
  // Mirrors the left side: with a width of 1280 and a gap of 40, x goes from 1520 to 1000.
  slide_in(*chat_win_right_, {size.width + 240, size.height / 2}, {size.width - gap - 240, size.height / 2});
}

void frame_window_services::close_chat_win() {
  VisibleSize size = frame_.get_visible_size();
  auto slide_out = [](frame_chat_win* win, engine::Vec2 to) {
    if (!win) return;
    win->stop_all_actions();
    // Hiding is the last step of the sequence, so the window stays visible during the slide and
    // is_chat_win_open still counts it until then.
    win->run_action(engine::Sequence::create(
        {engine::MoveTo::create(0.2, to), engine::CallFunc::create([win] { win->show_window(false, false); })}));
  };
  slide_out(chat_win_left_.get(), {-240, size.height / 2});
  slide_out(chat_win_right_.get(), {size.width + 240, size.height / 2});
}

// Answers a sum of flags: 0 for none, 1 for left, 2 for right, 3 for both.
int64_t frame_window_services::is_chat_win_open() const {
  int64_t open = 0;
  if (chat_win_left_ && chat_win_left_->is_visible()) open += 1;
  if (chat_win_right_ && chat_win_right_->is_visible()) open += 2;
  return open;
}

void frame_window_services::init_game_chat(std::vector<std::string> list) {
  frame_.chat_player()->set_chat_list(list);
  if (chat_win_left_) chat_win_left_->set_text_list(list);
  if (chat_win_right_) chat_win_right_->set_text_list(list);
  // The move comes last because it empties the argument, which the calls above still read. Chat
  // windows made later take their texts from this member.
  m_char_str_list = std::move(list);
}

void frame_window_services::init_chat_play(const engine::Json& list) { frame_.chat_player()->init_chat_play(list); }

void frame_window_services::init_gift_pos(std::optional<std::vector<engine::Vec2>> places) {
  frame_.gift_player()->init_gift_pos(std::move(places));
}

// ---- tasks, exit and reports ----

void frame_window_services::open_task_win(double scale, int64_t game_id) {
  if (!task_win_) {
    task_win_ = frame_task_win::create(frame_.get_visible_size());
    task_win_->init();
    task_win_->set_anchor_point(0.5, 0);
    frame_.get_window_layout()->add_child(task_win_);
  }
  // Scale and place are set on each open, since the caller may pass another scale. The offset
  // follows the scale: with a gap of 40, x is 210 at scale 1 and 125 at scale 0.5.
  task_win_->set_scale(scale);
  task_win_->set_position(frame_.get_screen_gap() + 170 * scale, frame_.get_visible_size().height / 2);
  task_win_->show_task(game_id);
}

void frame_window_services::close_task_win() {
  if (task_win_) task_win_->close_window();
}

void frame_window_services::open_exit_win(std::function<void()> exit_callback, std::optional<engine::Json> data) {
  frame_exit_win& win = frame_.get_exit_win();
  // The window comes from the frame and is reused, so callback, changed data and tasks are all
  // renewed before it opens.
  win.set_exit_callback(exit_callback);
  win.set_change_data(get_frame_logic().get_self_data_changed());
  win.update_task(get_frame_logic().get_game_id());
  win.open_window(data);
}

void frame_window_services::open_single_report_win(int64_t user_id, const std::string& name) {
  frame_report_win_single& win = in_window_layer(single_report_win_);
  // Clearing comes first, so it cannot wipe the name and id set for this player.
  win.clear();
  win.set_name(name);
  win.set_userid(user_id);
  win.show_window(true);
}

void frame_window_services::open_report_win() {
  frame_report_win& win = in_window_layer(report_win_);
  const frame_logic& logic = get_frame_logic();
  std::vector<engine::Json> rows;
  const auto& all = logic.get_all_user_data();
  for (size_t chair = 0; chair < all.size(); ++chair) {
    // The index in the list is the chair number. The player's own chair and empty seats are left
    // out: with four chairs, own chair 1 and chair 3 empty, the rows are chairs 0 and 2.
    if (static_cast<int64_t>(chair) == logic.get_self_chair()) continue;
    if (!all[chair].is_object() || all[chair].empty()) continue;
    rows.push_back(all[chair]);
  }
  win.set_user_item(std::move(rows));
  win.show_window(true);
}

// ---- relief ----

bool frame_window_services::get_relief_gold() {
  // Returns true when a request was sent, which does not yet mean that gold was granted.
  const frame_logic& logic = get_frame_logic();
  const engine::Json& alms = logic.get_alms_data();
  if (!alms.is_object() || alms.empty()) return false;
  // Every part of the relief data is optional; without the threshold or the counts no relief can
  // be judged due, so none is asked for.
  auto threshold = as_int(get(alms, "threshold"));
  auto total = as_int(get(alms, "total"));
  auto times = as_int(get(alms, "times"));
  if (!threshold || !total || !times) return false;
  // Gold must be strictly below the threshold: with a threshold of 1000, 999 goes on and 1000
  // stops here.
  if (*threshold <= logic.get_self_all_gold()) return false;
  // At least one relief must be left: a total of 3 with 2 used goes on, with 3 used it stops. The
  // saturating subtraction keeps extreme values from overflowing.
  if (engine::saturating_sub(*total, *times) <= 0) return false;
  get_frame_tools().send_data(FRAME_MESSAGE::SUB_GAME_OBTAIN_AWARD, engine::Json{{"type", 1}});
  return true;
}

void frame_window_services::open_relief_hint(int64_t type) {
  // Tested before the window is fetched, so score games never create it through this call.
  if (get_frame_logic().is_score_kind()) return;
  in_window_layer(relief_win_).show_hint_windows(type, 5);
}

// ---- broke offers ----

void frame_window_services::simple_shop_broke() const {
  frame_tools& tools = get_frame_tools();
  // Does nothing when is_func does not report the shop function, so callers need no test of their
  // own.
  if (tools.is_func("show_simple_shop")) tools.show_simple_shop(kBrokeTitle, "");
}

void frame_window_services::open_broke_win() {
  if (get_frame_logic().is_score_kind()) return;
  frame_tools& tools = get_frame_tools();
  // Versions below 112 go straight to the simple shop and neither read the cached offers nor
  // request any.
  if (tools.kqversion() < 112) {
    simple_shop_broke();
    return;
  }
  if (const auto& cached = get_frame_logic().get_broke_guide_info()) {
    set_broke_guide_data(*cached);
  } else {
    // No window opens on this path; the call ends once the request is sent.
    tools.send_data(FRAME_MESSAGE::SUB_GAME_BROKEN_GUIDE, "");
  }
}

void frame_window_services::set_broke_guide_data(const engine::Json& offers) {
  auto type = as_int(get(offers, "type"));
  const engine::Json& list = get(offers, "list");
  // The type is optional, and an empty one equals neither 0 nor 1, so offers without a type end in
  // the simple shop. Mind the crossed numbering: type 0 opens broke_win_2_ and type 1 opens
  // broke_win_1_.
  if (type == 0) {
    frame_broke_win_2& win = in_window_layer(broke_win_2_);
    win.set_guide_info(list);
    win.show_window(true);
  } else if (type == 1) {
    frame_broke_win_1& win = in_window_layer(broke_win_1_);
    win.set_guide_info(list);
    win.show_window(true);
  } else {
    simple_shop_broke();
  }
}

void frame_window_services::close_broke_win_with_gold_up() {
  int64_t gold = get_frame_logic().get_self_gold();
  // With no gold at all the offers stay open, even in a room without a minimum.
  if (gold == 0) return;
  Record room = get_frame_tools().get_room_data();
  // The room's min_gold counts only when its bit is set in limit_mask. With the bit set and a
  // minimum of 500, 300 gold keeps the windows open and 500 closes them; without the bit, 300 is
  // enough.
  bool floor = (engine::json::get_int(room, "limit_mask") & Frame_Room_Limit::gold_min) != 0;
  if (!floor || gold >= engine::json::get_int(room, "min_gold")) close_broke_win();
}

void frame_window_services::close_broke_win() {
  // Hidden, not released, so the next offers reuse the same windows. Both are tried because each
  // type has its own.
  if (broke_win_1_) broke_win_1_->show_window(false);
  if (broke_win_2_) broke_win_2_->show_window(false);
}

// ---- defeat compensation ----

void frame_window_services::open_lose_compensate(int64_t times_left, int64_t gold, int64_t ingots, int64_t price,
                                                 const std::string& key) {
  frame_lose_compensate& win = in_window_layer(lose_compensate_);
  win.set_data(times_left, gold, ingots, price, key);
  win.show_window(true);
}

// ---- red packets ----

void frame_window_services::set_redpack_win_size(double width, double height) {
  frame_.redpack_rain()->set_win_size(width, height);
}

void frame_window_services::set_redpack_win_pos(double x, double y) { frame_.redpack_rain()->set_position(x, y); }

void frame_window_services::set_redpack_hint_pos(double x, double y) {
  frame_.redpack_rain_hint()->set_position(x, y);
}

// ---- tear-down ----

void frame_window_services::destroy_info_windows() {
  if (user_info_self_) user_info_self_->destroy();
  for (auto& win : user_info_other_list_) {
    // The list can hold null slots: slot 0, which other_win never fills, and chairs whose window
    // was never made.
    if (win) win->destroy();
  }
  if (user_info_other_detail_) user_info_other_detail_->destroy();
}

}  // namespace client
