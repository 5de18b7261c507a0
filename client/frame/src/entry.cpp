/*
 * Builds the table of callbacks the host drives the client with, and holds the one loaded module
 * that owns the table. `load_client` must come first; the host's `init` callback then makes the
 * frame object, the message callbacks forward to it, and `destroy` drops it again. Almost all
 * callbacks run through `guarded`, so an exception ends that one call and is reported instead of
 * reaching the host. The frame can come and go while the module stays, which is why the callbacks
 * look it up when they run.
 */
#include "client/frame/src/entry.h"

#include <memory>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/callback.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/texture_cache.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_layer.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"

namespace client {
namespace {

// Sole owner of the module; non-null is what "loaded" means to `load_client` and `unload_client`.
std::unique_ptr<client_module> g_loaded;

// The frame object that `init` made: the entry callbacks make it, so they alone know its class.
frame_layer& frame() {
  frame_interface* f = get_frame_layer();
  // Thrown inside a guarded callback, this turns a host call made too early or after `destroy`
  // into one error report.
  if (f == nullptr) throw engine::RuntimeError("frame object: not made (init has not run)");
  return static_cast<frame_layer&>(*f);
}

// Each callback forwards to the frame object under the guard named after it.
template <class F>
auto guarded(const char* name, F f) {
  // `name` is kept as a bare pointer, here and in the entry trace, so it must outlive the table:
  // pass string literals.
  return [name, f](auto&&... args) { run_guarded(name, [&] { f(args...); }); };
}

host::ClientCallbacks make_callbacks() {
  host::ClientCallbacks cb;
  cb.init = guarded("init", [](host::Layer layer) {
    entry_state& entry = client_module::get().entry();
    // Thrown before the `try`, so a second `init` leaves the running frame untouched.
    if (entry.m_frame_layer) throw engine::RuntimeError("init: the frame object exists already");
    const engine::Size& size = engine::director().visible_size();
    const VisibleSize visible{size.width, size.height};
    auto made = std::make_unique<frame_layer>();
    frame_layer& f = *made;
    // Stored before its `init` runs, so an error reported from inside the start-up already finds
    // the frame through `m_frame_layer`. `f` stays valid because only the pointer moves.
    entry.m_frame_layer = std::move(made);
    try {
      f.init(std::move(layer), visible);
    } catch (...) {
      // A frame whose start-up failed half-way is dropped with its layers and clock, and the
      // wrapper forgets it: later callbacks meet "not made" instead of a game that does not exist.
      entry.m_frame_layer.reset();
      get_frame_tools().init(nullptr, visible);
      throw;
    }
  });
  cb.destroy = guarded("destroy", [] {
    entry_state& entry = client_module::get().entry();
    // Without a frame this still empties the two caches, so `destroy` may follow a failed `init`
    // or be repeated.
    if (entry.m_frame_layer) {
      frame().destroy();
      entry.m_frame_layer.reset();
    }
    engine::BitmapFontCache::instance().remove_all();
    engine::TextureCache::instance().remove_all();
  });
  cb.on_game_message = guarded("on_game_message", [](int id, const std::string& data) { frame().on_game_message(id, data); });
  cb.on_game_scene_message = guarded("on_game_scene_message", [](int status, bool look, const std::string& data) {
    frame().on_game_scene_message(status, look, data);
  });
  cb.on_game_user_enter = guarded("on_game_user_enter", [](int64_t userid, int chairid, bool look) {
    frame().on_game_user_enter(userid, chairid, look);
  });
  cb.on_game_user_left = guarded("on_game_user_left", [](int64_t userid, int chairid, bool look) {
    frame().on_game_user_left(userid, chairid, look);
  });
  cb.on_game_user_status = guarded("on_game_user_status", [](int64_t userid, int chairid, bool look, bool offline) {
    frame().on_game_user_status(userid, chairid, look, offline);
  });
  cb.on_game_user_data = guarded("on_game_user_data", [](int64_t userid, int chairid, bool look) {
    frame().on_game_user_data(userid, chairid, look);
  });
  cb.on_game_user_score = guarded("on_game_user_score", [](int64_t userid, int chairid, bool look) {
    frame().on_game_user_score(userid, chairid, look);
  });
  // Table chat reaches the client as a frame message instead.
  cb.on_game_user_chat = [](int64_t, int, const std::string&) {};
  cb.on_system_message = guarded("on_system_message", [](int kind, const std::string& chat) {
    frame().on_system_message(kind, chat);
  });
  cb.on_click_back = guarded("on_click_back", [] { frame().on_click_back(); });
  cb.on_click_menu = guarded("on_click_menu", [] { frame().on_click_menu(); });
  cb.on_push_data = guarded("on_push_data", [](int param_id, const std::string& param_data) {
    // The id is printed ahead of the forward, so it is logged even when there is no frame and the
    // call ends in an error.
    if (engine::log::enabled()) engine::log::print("param_id:" + std::to_string(param_id));
    frame().on_push_data(param_id, param_data);
  });
  cb.on_push_lobby_data = guarded("on_push_lobby_data", [](const std::string& param_id, int64_t userid,
                                                           const std::string& param_data) {
    frame().on_push_lobby_data(param_id, userid, param_data);
  });
  cb.on_tip_data = guarded("on_tip_data", [](int param_id, bool bool_show) { frame().on_tip_data(param_id, bool_show); });
  cb.initScreenshot = guarded("initScreenshot", [](host::Layer layer, const std::string&) {
    entry_state& entry = client_module::get().entry();
    entry.g_room_screenshot = std::move(layer);
    // Needs no frame object; a null layer just replaces the one held.
    if (entry.g_room_screenshot) entry.g_room_screenshot->set_visible(false);
  });
  // Left without a guard: the handler is noexcept already, and a guard would add its own name to
  // the trace being printed.
  cb.G_TRACKBACK = [](const std::string& msg) { global_error_handler(msg); };
  return cb;
}

}  // namespace

host::ClientCallbacks* load_client(host::Host& host) {
  if (g_loaded) throw engine::RuntimeError("client: already loaded");
  auto module = std::make_unique<client_module>(host);
  host::ClientCallbacks& table = module->slot<host::ClientCallbacks>(
      [](client_module&) { return std::make_unique<host::ClientCallbacks>(make_callbacks()); });
  // Every engine callback into the client (actions, timers, per-frame updates, touches) runs
  // under the same guard as the host's callbacks.
  engine::set_callback_guard([](const std::function<void()>& call) { run_guarded("engine callback", call); });
  // Assigned last, so a failure while building the table leaves no client loaded. `table` still
  // refers to the same object, since moving the pointer does not move the module.
  g_loaded = std::move(module);
  return &table;
}

void unload_client() {
  if (!g_loaded) return;
  // The guard is taken off before the module goes, so engine callbacks fired during or after its
  // destruction no longer report through the client.
  engine::set_callback_guard(nullptr);
  g_loaded.reset();
}

}  // namespace client
