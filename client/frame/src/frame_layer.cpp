/*
 * Runs one table's frame: it builds the layers and widgets over the host's scene, makes the game
 * object, and passes host events on to both. Seat events first refresh the record kept in the
 * frame logic and only then reach the game, so the game reads current data. A clock node under the
 * background layer drives `update`, which ticks the windows, widgets, game and tools. `init` must
 * complete before events are forwarded, because the handlers use the game object unchecked.
 * `destroy` undoes the start-up once, and the destructor covers a frame that never got that call.
 */
#include "client/frame/src/frame_layer.h"

#include <string>

#include "engine/armature_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_resources.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/game_layer_base.h"
#include "client/frame/src/module.h"
#include "client/frame/src/frame_messages.h"
#include "client/frame/src/frame_window_services.h"
#include "client/frame/src/tools/frame_update_clock.h"
#include "engine/screen_ratio.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "client/frame/src/uilayer/frame_bugle_bar.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_gift_play.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/frame/src/uilayer/frame_test_win.h"
#include "client/frame/src/uilayer/frame_exit_win.h"
#include "client/frame/src/uilayer/frame_window.h"
#include "client/frame_config/frame_config.h"

namespace client {
namespace {

// The parent and the returned pointer both hold the layer; the frame keeps its pointer so that it
// can take the layer off the host's scene later.
std::shared_ptr<engine::Node> make_layer(const std::shared_ptr<engine::Node>& parent, int z) {
  auto layer = engine::Node::create();
  parent->add_child(layer, z);
  return layer;
}

}  // namespace

frame_layer::frame_layer() = default;

frame_layer::~frame_layer() {
  // A frame dropped without its tear-down (the client unloaded mid-table) still leaves nothing
  // ticking or hanging on the host's layer.
  if (!destroyed_) {
    // After a normal `destroy` this block is skipped. Here the clock must stop because its
    // callback holds a bare `this`. The null checks matter because an `init` that threw leaves the
    // later members unset.
    if (update_clock) update_clock->destroy();
    for (auto* layer : {&bg_layout, &game_Layout, &game_window_middle_layout, &window_layout, &top_layout}) {
      if (*layer) (*layer)->remove_from_parent();
    }
    if (m_test_win) m_test_win->remove_from_parent();
    if (m_bugle_bar) m_bugle_bar->remove_from_parent();
  }
}

void frame_layer::init(host::Layer layer, VisibleSize size) {
  if (!layer) throw engine::RuntimeError("frame_layer.init: no scene layer");
  // A gap of 60 applies only to screens wider than 17:9 (about 1.89): 1560 x 720 is about 2.17 and
  // gets 60, 1280 x 720 is about 1.78 and gets 0.
  m_screenGap = engine::is_wider_than(size.width, size.height, 17, 9) ? 60 : 0;
  // Atlases and animations are registered before any widget or the game is created, so their
  // start-up can look them up.
  loadPlist();
  frame_tools& tools = get_frame_tools();
  // Hands the tools this frame's address, ahead of the widgets and the game. When `init` throws,
  // the entry callback calls the same method with null so that the address does not dangle.
  tools.init(this, size);
  get_frame_logic().init();
  main_layer = std::move(layer);
  visibleSize = size;
  // Needs `main_layer`, which is set just above. Opening the debug window this early lets errors
  // from the rest of the start-up appear in it.
  if (Frame_Test_Win) start_test_win();

  bg_layout = make_layer(main_layer, LAYER_ZORDER::bg);
  update_clock = frame_update_clock::create();
  update_clock->init();
  bg_layout->add_child(update_clock);
  // The callback is registered while most members are still null, hence the checks in `update`.
  // The id is kept so that `destroy` can unregister it.
  clock_callback_id = update_clock->add_callbcak([this](const engine::Json&) { update(); });

  game_window_middle_layout = make_layer(main_layer, LAYER_ZORDER::window_middle);
  ui_and_btn = frame_mid_ui::create();
  game_window_middle_layout->add_child(ui_and_btn);
  ui_and_btn->init(size, m_screenGap);
  gift_play = frame_gift_play::create();
  game_window_middle_layout->add_child(gift_play);
  gift_play->init();
  chat_play = frame_chat_player::create();
  game_window_middle_layout->add_child(chat_play);
  chat_play->init();

  window_layout = make_layer(main_layer, LAYER_ZORDER::window);
  top_layout = make_layer(main_layer, LAYER_ZORDER::top);

  // Built by hand and not with `make_layer` because it needs the visible size before it joins the
  // scene. Its place among the layers comes from its z value, not from being added after the
  // window layers.
  game_Layout = engine::Node::create();
  game_Layout->set_content_size(engine::Size{size.width, size.height});
  main_layer->add_child(game_Layout, LAYER_ZORDER::game);

  // The layers and the middle widgets exist by now, so the game's own `init` can use them through
  // the frame interface. The loudspeaker bar and the red packet widgets do not exist yet and are
  // null there.
  game_layer = create_game();
  game_layer->init(game_Layout, size);

  // The loudspeaker bar goes on the host's layer itself: over the table, under the popups.
  m_bugle_bar = frame_bugle_bar::create();
  main_layer->add_child(m_bugle_bar, LAYER_ZORDER::window_middle);
  m_bugle_bar->set_position(size.width / 2, size.height - 80);
  m_bugle_bar->init();

  tools.send_data(FRAME_MESSAGE::SUB_GAME_CHECK_EXTRA_DATA, "");

  m_redpack_rain_hint = frame_redpack_rain_hint::create();
  m_redpack_rain_hint->set_position(engine::Vec2{size.width / 2, size.height - 75});
  top_layout->add_child(m_redpack_rain_hint);
  m_redpack_rain_hint->init();
  m_redpack_rain = frame_redpack_rain::create();
  m_redpack_rain->set_position(engine::Vec2{size.width / 2, size.height / 2});
  top_layout->add_child(m_redpack_rain);
  m_redpack_rain->init(size);

  tools.request_game_task(get_frame_logic().get_game_id(), nullptr);
}

void frame_layer::loadPlist() {
  auto& frames = engine::SpriteFrameCache::instance();
  for (const auto& atlas : frame_atlases()) frames.add_sprite_frames(atlas);
  auto& armatures = engine::ArmatureDataManager::instance();
  for (const auto& file : frame_animations()) armatures.add_armature_file_info(file);
  // Registered apart from the `frame_atlases` list, so `unLoadplist` has to name it separately
  // too. Whatever is added here needs its counterpart there.
  frames.add_sprite_frames(kRedpackAtlas);
}

void frame_layer::unLoadplist() {
  auto& frames = engine::SpriteFrameCache::instance();
  for (const auto& atlas : frame_atlases()) frames.remove_sprite_frames_from_file(atlas);
  auto& armatures = engine::ArmatureDataManager::instance();
  for (const auto& file : frame_animations()) armatures.remove_armature_file_info(file);
  frames.remove_sprite_frames_from_file(kRedpackAtlas);
}

// ---- seat records in ----

namespace {
// Reads the seat's record through the tools and stores it in the logic under the chair, replacing
// what was there. The record is returned so that a caller can inspect it without a second read.
Record fetch_and_store(int chairid) {
  Record record = get_frame_tools().get_user_data(chairid);
  get_frame_logic().set_user_data(chairid, record);
  return record;
}
}  // namespace

void frame_layer::on_game_user_enter(int64_t userid, int chairid, bool look) {
  fetch_and_store(chairid);
  game_layer->on_game_user_enter(userid, chairid, look);
}

void frame_layer::on_game_user_left(int64_t userid, int chairid, bool look) {
  // No record is fetched for a leaving player; the seat is marked as left before the game is told.
  get_frame_logic().set_user_left(chairid);
  game_layer->on_game_user_left(userid, chairid, look);
}

void frame_layer::on_game_user_status(int64_t userid, int chairid, bool look, bool offline) {
  Record record = fetch_and_store(chairid);
  frame_logic& logic = get_frame_logic();
  // Read before the status changes below, since the start of a hand is recognised by comparing old
  // and new.
  int64_t before = logic.get_game_status();
  // The table is busy while the own player plays: another player going offline mid-hand does not
  // free it.
  if (chairid == logic.get_self_chair()) {
    // With the status at US_FREE, a record holding 5 (US_PLAY) starts a hand and clears the broke
    // offers. A further 5 during the same hand finds `before` already at US_PLAY and keeps offers
    // that arrived meanwhile.
    if (engine::json::get_int(record, "user_status") == FRAME_USER_STATUS::US_PLAY) {
      logic.set_game_status(FRAME_USER_STATUS::US_PLAY);
      // A new hand begins: the broke offers of the last one are stale.
      if (before != FRAME_USER_STATUS::US_PLAY) logic.set_broke_guide_info(std::nullopt);
    } else {
      // Every status other than US_PLAY counts as free, so sitting (2), ready (3) and the own
      // player's offline (6) all let the back key open the exit window.
      logic.set_game_status(FRAME_USER_STATUS::US_FREE);
    }
  }
  game_layer->on_game_user_status(userid, chairid, look, offline);
}

void frame_layer::on_game_user_data(int64_t userid, int chairid, bool look) {
  fetch_and_store(chairid);
  // Sent after the new record is stored, so whoever answers the event by reading the logic gets
  // the new values. The game is told last, when the frame's windows have been dealt with.
  call_frame_event("update_user_data", userid);
  close_broke_win_with_gold_up();
  game_layer->on_game_user_data(userid, chairid, look);
}

void frame_layer::on_game_user_score(int64_t userid, int chairid, bool look) {
  // Same path as `on_game_user_data`; only the final call to the game differs, so a change to one
  // usually belongs in both.
  fetch_and_store(chairid);
  call_frame_event("update_user_data", userid);
  close_broke_win_with_gold_up();
  game_layer->on_game_user_score(userid, chairid, look);
}

// ---- other host callbacks ----

void frame_layer::on_system_message(int kind, const std::string& chat) {
  // Only kinds 0 and 2 are shown; the rest are dropped here and the game does not hear of them.
  if (kind != 0 && kind != 2) return;
  frame_tools& tools = get_frame_tools();
  // The host's text is GBK, while the hint is given UTF-8.
  tools.show_hinting(tools.gbk_to_utf8(chat));
}

void frame_layer::on_game_scene_message(int status, bool look, const std::string& data) {
  game_layer->on_game_scene_message(status, look, data);
}

void frame_layer::on_click_menu() { game_layer->on_click_menu(); }

void frame_layer::on_tip_data(int param_id, bool bool_show) { game_layer->on_tip_data(param_id, bool_show); }

void frame_layer::on_click_back() {
  // One press, one handling: the game's when it takes the key, else the frame's.
  if (!game_layer->on_click_back()) on_menu_btn_back();
}

// Chooses by the own player's status: free opens the exit window, anything else asks for
// confirmation first. Nothing closes here; the hint window is handed the callback that closes the
// game.
void frame_layer::on_menu_btn_back() {
  // The exit window opens through the service, so it also shows the own changes and the tasks.
  if (get_frame_logic().get_game_status() == FRAME_USER_STATUS::US_FREE) {
    windows().open_exit_win(nullptr, std::nullopt);
    return;
  }
  windows().open_hint_win(engine::Json{{"str_con", "当前正在游戏中，是否返回大厅？"}, {"type", 1}},
                          [] { get_frame_tools().close_game(); });
}

// Frame messages (above 10000) are the frame's own and never reach the game.
void frame_layer::on_game_message(int id, const std::string& data) { dispatch_frame_message(*this, id, data); }

void frame_layer::on_push_data(int param_id, const std::string& param_data) {
  dispatch_push_data(*this, param_id, param_data);
}

void frame_layer::on_push_lobby_data(const std::string& param_id, int64_t userid, const std::string& param_data) {
  dispatch_push_lobby_data(*this, param_id, userid, param_data);
}

// ---- windows ----

frame_hint_win& frame_layer::get_hint_win() {
  // Made on first use and then reused, so callers share one window and its content. It is placed
  // on `window_layout`, which must exist by then, and is ticked from there by `update`.
  if (!m_hint_win) {
    m_hint_win = frame_hint_win::create();
    m_hint_win->init();
    m_hint_win->set_position(visibleSize.width / 2, visibleSize.height / 2);
    window_layout->add_child(m_hint_win);
  }
  return *m_hint_win;
}

frame_exit_win& frame_layer::get_exit_win() {
  if (!m_exit_win) {
    m_exit_win = frame_exit_win::create(visibleSize);
    m_exit_win->set_position(visibleSize.width / 2, visibleSize.height / 2);
    window_layout->add_child(m_exit_win);
    // Unlike the hint window, this one is already on its layer when its `init` runs.
    m_exit_win->init();
  }
  return *m_exit_win;
}

void frame_layer::show_chat(int64_t view, int64_t chat) {
  // One number carries both kinds: 7 shows phrase 7, 999 is still a phrase, 1000 shows emotion 0
  // and 1003 emotion 3.
  if (chat < 1000) {
    chat_play->show_chat_text(view, chat);
  } else {
    chat_play->show_emotion_ani(view, chat - 1000);
  }
}

void frame_layer::play_gift(int64_t view_from, int64_t view_to, int64_t gift_id, int64_t gift_count, double scale) {
  gift_play->play_gift_times(view_from, view_to, gift_id, gift_count, scale);
}

void frame_layer::start_test_win() {
  // A repeated call, or one before the scene layer is set, does nothing.
  if (m_test_win || !main_layer) return;
  m_test_win = frame_test_win::create();
  main_layer->add_child(m_test_win, LAYER_ZORDER::test_win);
  m_test_win->init();
  m_test_win->set_position(170, 160);
}

void frame_layer::add_test_win_text(const std::string& text) {
  engine::log::print(text);
  // Without the debug window the text is only printed, so callers need not check for it.
  if (m_test_win) m_test_win->add_text(text);
}

void frame_layer::close_broke_win_with_gold_up() { windows().close_broke_win_with_gold_up(); }

frame_window_services& frame_layer::windows() {
  // The services keep working on this frame, so they are owned by it. `destroy` tests `m_windows`
  // directly, because calling `windows()` there would create them just to tear them down.
  if (!m_windows) m_windows = std::make_unique<frame_window_services>(*this);
  return *m_windows;
}

// ---- the tick and the tear-down ----

void frame_layer::update() {
  if (window_layout) {
    // A window's tick may add or remove windows: walk a copy of the children.
    std::vector<engine::NodePtr> children = window_layout->children();
    // Because of the copy, a window added during this pass gets its first tick next time, and one
    // removed during it is still ticked once more.
    for (const auto& child : children) {
      // Children that are not frame windows give null from the cast and are skipped.
      if (auto* window = dynamic_cast<frame_window*>(child.get())) window->update_second();
    }
  }
  if (ui_and_btn) ui_and_btn->update_second();
  if (game_layer) game_layer->update();
  if (m_redpack_rain_hint) m_redpack_rain_hint->update_second();
  get_frame_tools().update();
}

void frame_layer::destroy() {
  if (destroyed_) return;
  // Set before the work starts, so a nested or repeated call returns at once and the destructor
  // does not repeat the tear-down.
  destroyed_ = true;
  // A step that fails is reported and the tear-down goes on: the host unloads the client next,
  // so nothing of the frame may stay behind ticking.
  run_guarded("destroy: game", [&] {
    if (game_layer) game_layer->destroy();
  });
  run_guarded("destroy: information windows", [&] {
    if (m_user_info_self) m_user_info_self->destroy();
    for (auto& window : user_info_other_list) {
      if (window) window->destroy();
    }
    // Runs under a guard of its own, so a failing game tear-down does not keep the windows from
    // being destroyed.
    if (m_windows) m_windows->destroy_info_windows();
  });
  unLoadplist();
  if (update_clock) {
    // Unregistered before the clock is destroyed, as the callback points at this frame, which the
    // entry callback deletes right after `destroy`.
    update_clock->delete_callback(clock_callback_id);
    update_clock->destroy();
  }
  engine::TextureCache::instance().remove_all();
  // The host keeps its scene layer; the frame takes its own layers off it, so that no action,
  // timer or touch listener of theirs outlives the frame.
  for (auto* layer : {&bg_layout, &game_Layout, &game_window_middle_layout, &window_layout, &top_layout}) {
    if (*layer) (*layer)->remove_from_parent();
  }
  // This window and the loudspeaker bar hang directly on the host's layer, not under one of the
  // five layers above, so they must be taken off one by one.
  if (m_test_win) m_test_win->remove_from_parent();
  if (m_bugle_bar) m_bugle_bar->remove_from_parent();
}

}  // namespace client
