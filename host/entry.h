#pragma once
// The entry-callback tables by which a host drives a loaded module. The host calls them by name, one
// at a time, on the main thread; an empty slot is a callback the module does not define. Like the
// host's functions, each table is listed once (X-macro) so that lookup by name follows the members.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "host/host.h"

namespace engine {
class Node;
}

namespace host {

// The host's scene layer that a module builds on.
using Layer = std::shared_ptr<engine::Node>;

// The table client's callbacks. `G_TRACKBACK` is the global error handler, called by its name
// "__G__TRACKBACK__" (a C++ member may not carry that name).
#define CLIENT_CALLBACKS(X)                                                                  \
  X(init, "init", void(Layer layer))                                                         \
  X(destroy, "destroy", void())                                                              \
  X(on_game_message, "on_game_message", void(int id, const Text& json))                      \
  X(on_game_scene_message, "on_game_scene_message", void(int status, bool look, const Text& json)) \
  X(on_game_user_enter, "on_game_user_enter", void(int64_t userid, int chairid, bool look))  \
  X(on_game_user_left, "on_game_user_left", void(int64_t userid, int chairid, bool look))    \
  X(on_game_user_status, "on_game_user_status",                                              \
    void(int64_t userid, int chairid, bool look, bool offline))                              \
  X(on_game_user_data, "on_game_user_data", void(int64_t userid, int chairid, bool look))    \
  X(on_game_user_score, "on_game_user_score", void(int64_t userid, int chairid, bool look))  \
  X(on_game_user_chat, "on_game_user_chat", void(int64_t userid, int chairid, const Text& chat)) \
  X(on_system_message, "on_system_message", void(int kind, const Text& gbk_text))            \
  X(on_click_back, "on_click_back", void())                                                  \
  X(on_click_menu, "on_click_menu", void())                                                  \
  X(on_push_data, "on_push_data", void(int param_id, const Text& json))                      \
  X(on_push_lobby_data, "on_push_lobby_data",                                                \
    void(const Text& param_id, int64_t userid, const Text& param_data))                      \
  X(on_tip_data, "on_tip_data", void(int param_id, bool bool_show))                          \
  X(initScreenshot, "initScreenshot", void(Layer layer, const Text& param_string))           \
  X(G_TRACKBACK, "__G__TRACKBACK__", void(const Text& msg))

// The activity module's callbacks.
#define ACTIVITY_CALLBACKS(X)                                                                \
  X(init, "init", void(Layer layer, const Text& param_string))                               \
  X(on_url_rule, "on_url_rule", void(int64_t prop_id, int64_t type, int64_t int3, int64_t int4)) \
  X(on_click_back, "on_click_back", void())                                                  \
  X(on_click_menu, "on_click_menu", void())                                                  \
  X(destroy, "destroy", void())

#define HOST_ENTRY_SLOT(member, name, signature) std::function<signature> member;
#define HOST_ENTRY_NAME(member, name, signature) std::string_view(name),
#define HOST_ENTRY_HAS(member, name_text, signature) \
  if (name == name_text) return static_cast<bool>(member);

struct ClientCallbacks {
  CLIENT_CALLBACKS(HOST_ENTRY_SLOT)
  static constexpr std::array names = {CLIENT_CALLBACKS(HOST_ENTRY_NAME)};
  // Whether the module defines the callback of that name.
  bool has(std::string_view name) const {
    CLIENT_CALLBACKS(HOST_ENTRY_HAS)
    return false;
  }
};

struct ActivityCallbacks {
  ACTIVITY_CALLBACKS(HOST_ENTRY_SLOT)
  static constexpr std::array names = {ACTIVITY_CALLBACKS(HOST_ENTRY_NAME)};
  bool has(std::string_view name) const {
    ACTIVITY_CALLBACKS(HOST_ENTRY_HAS)
    return false;
  }
};

#undef HOST_ENTRY_SLOT
#undef HOST_ENTRY_NAME
#undef HOST_ENTRY_HAS

}  // namespace host
