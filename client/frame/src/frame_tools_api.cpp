// The frame's own services for the game and the frame windows: sound, named events, the frame's
// layers and windows, chat and gift display, the gold-shortage check, relief and the score level.
// Most forward to the frame object or the frame state, so that a game needs to know only
// `frame_tools`.
#include <ctime>
#include <limits>

#include "engine/button.h"
#include "engine/host_widgets.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sound.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_interface.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/frame_window_services.h"
#include "client/frame/src/tools/frame_event_switch.h"
#include "client/frame/src/uilayer/frame_user_head.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/frame/src/uilayer/frame_task_win.h"
#include "client/frame_config/frame_config.h"
#include "client/src/g_tools/game_tools.h"

namespace client {
namespace {

using engine::Json;

// Every forwarder below that needs the frame object goes through here, so a call made before
// `init` has set `frame_` ends in a runtime error instead of a null dereference. The reference is
// good only as long as the frame object lives; nothing here owns it.
frame_interface& frame_of(frame_interface* frame) {
  if (frame == nullptr) throw engine::RuntimeError("frame_tools: no frame object");
  return *frame;
}

// Looks the frame state up through the module accessor on each call. This is not the `logic_`
// pointer given to the constructor, which may be null.
frame_logic& logic() { return get_frame_logic(); }

}  // namespace

// ---- sound ----

std::optional<int64_t> frame_tools::playEffect(const std::optional<std::string>& path, bool loop) const {
  // No path means no sound and no id; the sound engine is not even asked for its instance.
  if (!path) return std::nullopt;
  return engine::SoundEngine::instance().play_effect(*path, loop);
}

void frame_tools::playBackground(const std::optional<std::string>& path) const {
  if (path) engine::SoundEngine::instance().play_music(*path, true);
}

void frame_tools::endBackground() const { engine::SoundEngine::instance().stop_music(); }
void frame_tools::stopAllEffects() const { engine::SoundEngine::instance().stop_all_effects(); }

void frame_tools::stopEffect(int64_t id) const {
  // The sound engine takes a plain int, so the range is tested before the cast. Unchecked,
  // 4294967297 would typically narrow to 1 and stop some other effect. Zero, negative and too
  // large ids are ignored.
  if (id > 0 && id <= std::numeric_limits<int>::max()) engine::SoundEngine::instance().stop_effect(static_cast<int>(id));
}

// ---- named events ----

int64_t frame_tools::add_event_listen(std::string_view event_name, EventCallback callback, Json param) {
  // The registry exists only from `init` on. Registering has to hand back an id, so a missing
  // registry is an error here, while removing a listener or calling an event without one does
  // nothing.
  if (!events_) throw engine::RuntimeError("add_event_listen: the frame tools are not started");
  return events_->add_event_listen(event_name, std::move(callback), std::move(param));
}

void frame_tools::delete_event_listen(std::string_view event_name, int64_t listener_id) {
  if (events_) events_->delete_event_listen(event_name, listener_id);
}

void frame_tools::call_event(std::string_view event_name, const Json& data) {
  // The switch is tested first so that the text is not built for every event while logging is off.
  // The line is printed even when no registry exists.
  if (engine::log::enabled()) engine::log::print("call_event:" + std::string(event_name));
  if (events_) events_->call_event(event_name, data);
}

// ---- frame data ----

double frame_tools::get_screen_gap() const { return frame_of(frame_).get_screen_gap(); }
// This and the next two getters read the frame state, so unlike `get_screen_gap` they do not need
// the frame object.
int64_t frame_tools::get_game_id() const { return logic().get_game_id(); }
int64_t frame_tools::get_chair_count() const { return logic().get_chair_count(); }
bool frame_tools::is_score_kind() const { return logic().is_score_kind(); }

std::shared_ptr<engine::Button> frame_tools::get_a_btn() const {
  // The host's small button is used only where the host offers that widget; otherwise the engine's
  // plain button takes its place. Callers see the common base type in both cases.
  if (host_.widgets.UIButtonExSmall) return engine::UIButtonExSmall::create();
  return engine::Button::create();
}

std::string frame_tools::encode(const std::optional<Json>& value) const {
  // Only an absent value becomes the empty text; a value that is present goes through the JSON
  // writer, whatever it holds.
  if (!value) return "";
  return engine::json::dump(*value);
}

Json frame_tools::decode(const std::optional<std::string>& text) const {
  // The view points into the caller's string, which outlives this call, so no copy of the text is
  // made.
  return game_tools::decode(text ? std::optional<std::string_view>(*text) : std::nullopt, "decode");
}

std::optional<Json> frame_tools::get_score_level(int64_t score) const {
  return get_score_level(score, Frame_Game_Score_Level());
}

// Walks the whole table and keeps the last entry that fits, so the entries must be sorted by
// rising `score`. With scores 0, 100 and 500, a score of 250 matches the first two and returns the
// second with `id` 2; a score of -5 matches none and returns the first with `id` 1.
std::optional<Json> frame_tools::get_score_level(int64_t score, const Json& levels) {
  if (!levels.is_array() || levels.empty()) return std::nullopt;
  // `level` is a copy, so writing `id` leaves the level table itself unchanged.
  Json level = levels[0];
  level["id"] = 1;
  for (size_t i = 0; i < levels.size(); ++i) {
    // An entry whose `score` cannot be read as an integer is passed over but still counts as a
    // position for the ids after it.
    auto at = engine::json::as_int(engine::json::get(levels[i], "score"));
    if (at && *at <= score) {
      level = levels[i];
      level["id"] = static_cast<int64_t>(i + 1);
    }
  }
  return level;
}

// Puts the broken-down time into a `tm` and lets `mktime` read it in the device's time zone.
// Milliseconds are dropped, and a missing date part falls back to 1 January 1970.
int64_t frame_tools::get_epoch_seconds() const {
  Json now = get_current_time();
  std::tm local{};
  // `tm` counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4.
  local.tm_year = static_cast<int>(engine::json::get_int(now, "year", 1970)) - 1900;
  local.tm_mon = static_cast<int>(engine::json::get_int(now, "month", 1)) - 1;
  local.tm_mday = static_cast<int>(engine::json::get_int(now, "day", 1));
  local.tm_hour = static_cast<int>(engine::json::get_int(now, "hour"));
  local.tm_min = static_cast<int>(engine::json::get_int(now, "minute"));
  local.tm_sec = static_cast<int>(engine::json::get_int(now, "second"));
  // A negative value makes `mktime` work out itself whether daylight saving applies; 0 would put
  // summer times an hour off in zones that use it.
  local.tm_isdst = -1;
  // `mktime` answers -1 for a time it cannot represent, and that value is passed on as it is.
  return static_cast<int64_t>(std::mktime(&local));
}

// ---- layers ----

void frame_tools::addChild_to_window_layout(const std::shared_ptr<engine::Node>& node) const {
  frame_of(frame_).get_window_layout()->add_child(node);
}

void frame_tools::addChild_to_top_layout(const std::shared_ptr<engine::Node>& node, std::optional<int> z) const {
  const auto& layer = frame_of(frame_).get_top_layout();
  // An explicit 0 is still a given order; only an absent one leaves the choice to the one-argument
  // `add_child`.
  z ? layer->add_child(node, *z) : layer->add_child(node);
}

void frame_tools::addChild_to_mid_layout(const std::shared_ptr<engine::Node>& node, std::optional<int> z) const {
  const auto& layer = frame_of(frame_).get_mid_layout();
  z ? layer->add_child(node, *z) : layer->add_child(node);
}

// ---- windows and widgets ----

void frame_tools::set_bg_img(const std::string& path) const { frame_of(frame_).windows().set_bg_img(path); }
void frame_tools::open_config_win(int64_t win_type) const { frame_of(frame_).windows().open_config_win(win_type); }

void frame_tools::open_hint_win(const Json& data, std::function<void()> callback_left,
                                std::function<void()> callback_right) const {
  frame_of(frame_).windows().open_hint_win(data, std::move(callback_left), std::move(callback_right));
}

void frame_tools::open_user_info_win_with_chair(int64_t chair) const {
  frame_window_services& w = frame_of(frame_).windows();
  // The player's own chair opens the player's own window; any other number goes on to the window
  // for other players.
  if (chair == logic().get_self_chair()) return w.open_self_user_info();
  w.open_other_user_info_with_chair(chair);
}

void frame_tools::open_user_info_win_with_userid(int64_t user_id) const {
  frame_window_services& w = frame_of(frame_).windows();
  if (user_id == logic().get_self_user_id()) return w.open_self_user_info();
  w.open_other_user_info_with_userid(user_id);
}

bool frame_tools::is_user_info_win_open(int64_t chair) const {
  return frame_of(frame_).windows().is_user_info_win_open(chair);
}

void frame_tools::close_other_user_info_win(std::optional<int64_t> chair) const {
  frame_of(frame_).windows().close_other_user_info_win(chair);
}

void frame_tools::open_other_user_info_detail(int64_t user_id) const {
  frame_of(frame_).windows().open_other_user_info_detail(user_id);
}

void frame_tools::init_other_user_info_win_data(const Json& list) const {
  frame_of(frame_).windows().init_other_user_info_win_data(list);
}

void frame_tools::open_chat_win(int64_t side) const {
  // 1 is the left window and 2 the right. Any other side does nothing, and then a missing frame
  // object raises no error either.
  if (side == 1) frame_of(frame_).windows().open_chat_left_win();
  if (side == 2) frame_of(frame_).windows().open_chat_right_win();
}

int64_t frame_tools::is_chat_win_open() const { return frame_of(frame_).windows().is_chat_win_open(); }
void frame_tools::close_chat_win() const { frame_of(frame_).windows().close_chat_win(); }

void frame_tools::open_task_win(std::optional<double> scale, std::optional<int64_t> game_id) const {
  // The default game id is computed even when the caller gives one, so the frame state is
  // consulted on every call.
  frame_of(frame_).windows().open_task_win(scale.value_or(1), game_id.value_or(logic().get_game_id()));
}

void frame_tools::close_task_win() const { frame_of(frame_).windows().close_task_win(); }

std::shared_ptr<frame_task_win> frame_tools::get_task_win() const {
  // The window is initialised but not put on a layer; that is left to the caller. It takes its
  // size from `visible_size_`, so `init` must have run before.
  auto win = frame_task_win::create(visible_size_);
  win->init();
  return win;
}

void frame_tools::open_exit_win(std::function<void()> exit_callback, std::optional<Json> data) const {
  frame_of(frame_).windows().open_exit_win(std::move(exit_callback), std::move(data));
}

void frame_tools::open_single_report_win(int64_t user_id, const std::string& name) const {
  frame_of(frame_).windows().open_single_report_win(user_id, name);
}

void frame_tools::open_report_win() const { frame_of(frame_).windows().open_report_win(); }
void frame_tools::open_broke_win() const { frame_of(frame_).windows().open_broke_win(); }
void frame_tools::close_broke_win_with_gold_up() const { frame_of(frame_).windows().close_broke_win_with_gold_up(); }
void frame_tools::get_relief_gold() const { frame_of(frame_).windows().get_relief_gold(); }
void frame_tools::init_chat_play(const Json& list) const { frame_of(frame_).windows().init_chat_play(list); }

void frame_tools::init_game_chat(std::vector<std::string> list, int64_t wait_seconds) {
  frame_of(frame_).windows().init_game_chat(std::move(list));
  // Zero or a negative wait keeps the time set earlier, so a game can change its chat list without
  // touching the cool-down.
  if (wait_seconds > 0) set_chat_wait_time(wait_seconds);
}

void frame_tools::init_gift_pos(std::optional<std::vector<engine::Vec2>> places) const {
  frame_of(frame_).windows().init_gift_pos(std::move(places));
}

void frame_tools::show_chat(int64_t view, int64_t chat_id) const { frame_of(frame_).show_chat(view, chat_id); }

void frame_tools::play_gift(int64_t view_from, int64_t view_to, int64_t gift, int64_t count,
                            std::optional<double> scale) const {
  frame_of(frame_).play_gift(view_from, view_to, gift, count, scale.value_or(1));
}

std::shared_ptr<frame_user_head> frame_tools::create_head_item() const { return frame_user_head::create(); }

void frame_tools::set_redpack_win_size(double width, double height) const {
  frame_of(frame_).windows().set_redpack_win_size(width, height);
}

void frame_tools::set_redpack_win_pos(double x, double y) const { frame_of(frame_).windows().set_redpack_win_pos(x, y); }
void frame_tools::set_redpack_hint_pos(double x, double y) const { frame_of(frame_).windows().set_redpack_hint_pos(x, y); }

void frame_tools::reset_btn_new_player(std::optional<std::string> path, std::optional<double> x,
                                       std::optional<double> y, std::optional<double> scale) const {
  frame_of(frame_).mid_ui()->reset_btn_new_player(std::move(path), x, y, scale);
}

void frame_tools::set_btn_new_player_visible(bool shown) const {
  frame_of(frame_).mid_ui()->set_btn_new_player_visible(shown);
}

void frame_tools::set_qiu_qian_btn_pos(std::optional<double> x, std::optional<double> y,
                                       std::optional<double> scale) const {
  frame_of(frame_).mid_ui()->set_btn_qiu_qian_pos(x, y, scale);
}

void frame_tools::set_btn_qiu_qian_visible(bool shown) const {
  frame_of(frame_).mid_ui()->set_btn_qiu_qian_visible(shown);
}

void frame_tools::play_oracle_gold_ani(std::optional<engine::Vec2> end) const {
  frame_mid_ui* ui = frame_of(frame_).mid_ui();
  // The animation starts at the button's present position; an absent end point is handed on for
  // the mid layer to deal with.
  ui->play_gold_ani(ui->get_btn_qiu_qian_pos(), end);
}

void frame_tools::add_test_win_text(const std::optional<std::string>& text) const {
  if (!text) return;
  // Tests the pointer itself instead of using `frame_of`, so that without a frame object the text
  // goes to the log and raises no error.
  if (frame_ != nullptr) {
    frame_->add_test_win_text(*text);
  } else {
    engine::log::print(*text);
  }
}

void frame_tools::on_menu_btn_back() const { frame_of(frame_).on_menu_btn_back(); }

// Not a pure query: each path that answers true has also opened the broke window, so calling it
// repeatedly asks for that window repeatedly.
bool frame_tools::is_short_of_gold() const {
  const frame_logic& state = logic();
  // Rooms of the score kind are never short of gold, whatever the player holds.
  if (state.is_score_kind()) return false;
  int64_t gold = state.get_self_gold();
  // No gold at all counts as short in every other room, before the room record is fetched and
  // whatever its limits say.
  if (gold == 0) {
    open_broke_win();
    return true;
  }
  Record room = get_room_data();
  // `min_gold` counts only when its bit is set in `limit_mask`; without the bit the amount in the
  // record is ignored.
  if ((engine::json::get_int(room, "limit_mask") & Frame_Room_Limit::gold_min) == 0) return false;
  // The minimum itself is enough: with `min_gold` 1000, a player holding 999 is short and one
  // holding 1000 is not.
  if (gold < engine::json::get_int(room, "min_gold")) {
    open_broke_win();
    return true;
  }
  return false;
}

void frame_tools::test_add_broke_log(const std::string& handle) const {
  engine::log::print("broke_log:" + handle + ",userid:" + std::to_string(get_self_user_id()));
}

}  // namespace client
